// Questions about the player's own marches (GameData::MyTownInfo's march list) and the troop of
// the next automatic hunt.
//
//   if (rules::GameUtils::CheckExistGatherMarch()) ...;
//   auto units = rules::GameUtils::GetAutoHuntUnitLIst(storedRequest.Units);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace packet_client2continent {
struct SingleMarchInfo;
struct SearchFOPos;
struct UnitObj;
}  // namespace packet_client2continent

namespace rules::GameUtils {

bool CheckExistGatherMarch();
// One of my marches would break my shield (the march start-condition sheets say which).
bool CheckExistBreakShieldMarch();
bool CheckFoodCollectMarchExist(const std::vector<int32_t>& _coordinate);
// False also when my march is there but no alliance farm record is.
bool CheckExistGatherMarchInAllianceFarm(const std::vector<int32_t>& _Coordinate);
bool CheckMarchWhichFaceToMe(const std::vector<float>& tableIndex);
const packet_client2continent::SingleMarchInfo* GetRuinExploreMarchCoordinate();
// My march exploring the first ruin of the staying reply; empty without one.
std::string GetRuinExploreMarchUUID();
// Where my marches head, singles first, without unset destinations (x = -1).
std::vector<packet_client2continent::SearchFOPos> GetMarchDspPosList();

// The troop for the next hunt, trimmed to the town's units and to `maxUnits` (smallest types
// lose first). Counts lowered here are lowered in the stored request as well, as it shares them.
std::vector<packet_client2continent::UnitObj> GetAutoHuntUnitLIst(
    std::vector<packet_client2continent::UnitObj>& _BeforeUnitList,
    const std::vector<packet_client2continent::UnitObj>& townUnits, int maxUnits);
std::vector<packet_client2continent::UnitObj> GetAutoHuntUnitLIst(
    std::vector<packet_client2continent::UnitObj>& _BeforeUnitList);

template <class Entry>
const Entry* AutoHuntEntry(const Entry& e) {
  return &e;
}
template <class Entry>
const Entry* AutoHuntEntry(const std::shared_ptr<Entry>& e) {
  return e.get();
}
// The pending automatic hunts, over the field's entries (each with marchUUID and troopUUID,
// held directly or by pointer; empty pointers are skipped).
template <class Entries>
bool CheckExistAutoHunt(const Entries& _List, std::string_view _SingleMarchUUID) {
  for (const auto& e : _List)
    if (const auto* p = AutoHuntEntry(e); p && p->marchUUID == _SingleMarchUUID) return true;
  return false;
}
template <class Entries>
bool CheckExistAutoHuntUseTroopUUID(const Entries& _List, std::string_view _TroopUUID) {
  for (const auto& e : _List)
    if (const auto* p = AutoHuntEntry(e); p && p->troopUUID == _TroopUUID) return true;
  return false;
}
// The same over GameData::FieldInfo's pending hunts.
bool CheckExistAutoHunt(std::string_view _SingleMarchUUID);
bool CheckExistAutoHuntUseTroopUUID(std::string_view _TroopUUID);

// Asks whether to stop the march's automatic hunt; OK runs `_Remove` with the march and tells
// that it stopped. Closing the popup otherwise keeps the hunt.
void OpenPopupForStopAutoHunt(const std::string& _SingleMarchUUID,
                              std::function<void(const std::string&)> _Remove);

}  // namespace rules::GameUtils
