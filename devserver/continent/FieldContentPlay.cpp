/*
 * Decides which marches need no troops, removes collected boxes from the viewport JSON and picks
 * ruin reward indexes; the functions keep no state of their own.
 */
#include "devserver/continent/FieldContentPlay.h"

namespace devserver::fieldcontent {

namespace {
constexpr uint16_t kScout = 2;           // SingleMarchPurpose SMPP_Scout
constexpr uint16_t kFoTreasureBox = 12;  // FieldObjType FO_TreasureBox
}  // namespace

bool GoesWithoutUnits(uint16_t purpose, uint16_t foType) {
  return purpose == kScout || foType == kFoTreasureBox;
}

bool TakeTreasureBox(nlohmann::ordered_json& viewport, const std::vector<int32_t>& cell) {
  auto it = viewport.find("FieldTreasureBoxObjs");
  if (it == viewport.end() || !it->is_array()) return false;
  for (auto box = it->begin(); box != it->end(); ++box) {
    const auto pos = box->value("Pos", nlohmann::ordered_json::array());
    if (pos.is_array() && pos.size() == 2 && pos[0] == cell.at(0) && pos[1] == cell.at(1)) {
      // Erasing invalidates box, so the loop must end here; one call removes one box at most.
      it->erase(box);
      return true;
    }
  }
  return false;
}

int32_t RuinRewardStart(const nlohmann::ordered_json& starts, int64_t n) {
  if (!starts.is_array() || starts.empty() || n < 0) return 0;
  // The list wraps: with starts [3, 7], n = 5 gives 5 % 2 = 1, hence 7.
  const auto& v = starts[static_cast<std::size_t>(n % static_cast<int64_t>(starts.size()))];
  return v.is_number_integer() ? v.get<int32_t>() : 0;
}

}  // namespace devserver::fieldcontent
