#include "core/FieldMarches.h"

#include <nlohmann/json.hpp>

namespace core {

namespace pc = packet_client2continent;

namespace {

FieldSingleMarch_Cla FromMonster(const pc::FieldMonsterMarch& monster) {
  FieldSingleMarch_Cla march;
  march.MarchUUID = monster.MonsterMarchUUID;
  march.Line = monster.Line;
  if (monster.MonsterMarchJson) {
    // A server text: an unreadable one leaves the stage at 0.
    auto json = nlohmann::json::parse(*monster.MonsterMarchJson, nullptr, false);
    if (json.is_object()) {
      auto it = json.find("InvadeStage");
      if (it != json.end() && it->is_number_integer()) march.InvadeStage = it->get<int32_t>();
    }
  }
  return march;
}

}  // namespace

std::vector<FieldSingleMarch_Cla> GetFieldSingleMarch_ClaList(
    const std::vector<pc::FieldSingleMarch>& marches,
    const std::vector<pc::FieldMonsterMarch>& monsters) {
  std::vector<FieldSingleMarch_Cla> out;
  out.reserve(marches.size() + monsters.size());
  for (const pc::FieldSingleMarch& m : marches) out.emplace_back(m);
  for (const pc::FieldMonsterMarch& m : monsters) out.push_back(FromMonster(m));
  return out;
}

}  // namespace core
