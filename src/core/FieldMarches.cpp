/*
 * Turns march records from the protocol into the client's form. One function wraps a list of
 * player marches, and the other pulls the invasion stage out of a monster march's JSON text;
 * neither keeps any state or calls the other.
 */
#include "core/FieldMarches.h"

#include <nlohmann/json.hpp>

namespace core {

namespace pc = packet_client2continent;

// The result holds copies, so it stays valid after `marches` is replaced. An empty input gives an
// empty list.
std::vector<FieldSingleMarch_Cla> GetFieldSingleMarch_ClaList(
    const std::vector<pc::FieldSingleMarch>& marches) {
  std::vector<FieldSingleMarch_Cla> out;
  out.reserve(marches.size());
  // The converting constructor is explicit, so emplace_back is needed here; it copies the protocol
  // part and leaves InvadeStage at its default of 0.
  for (const pc::FieldSingleMarch& m : marches) out.emplace_back(m);
  return out;
}

int32_t ReadMonsterInvadeStage(const std::optional<std::string>& json) {
  if (!json) return 0;
  // A server text: an unreadable one leaves the stage at 0.
  const auto doc = nlohmann::json::parse(*json, nullptr, false);
  // With exceptions switched off, a failed parse gives a discarded value, which is not an object
  // and so ends here. A valid array or bare number ends here too, before find looks for a key.
  if (!doc.is_object()) return 0;
  const auto it = doc.find("InvadeStage");
  // The type is tested before get, which would throw on a text value. {"InvadeStage": 3} gives 3,
  // while "3" in quotes, 3.0 or null gives 0.
  return it != doc.end() && it->is_number_integer() ? it->get<int32_t>() : 0;
}

}  // namespace core
