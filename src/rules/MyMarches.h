// Questions about the player's own marches (GameData::MyTownInfo's march list) and the troop of
// the next automatic hunt.
//
//   if (rules::GameUtils::CheckExistGatherMarch()) ...;
//   auto units = rules::GameUtils::GetAutoHuntUnitLIst(storedRequest.Units);
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace packet_client2continent {
struct SingleMarchInfo;
struct SearchFOPos;
struct UnitObj;
}  // namespace packet_client2continent

namespace rules::GameUtils {

bool CheckExistGatherMarch();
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

}  // namespace rules::GameUtils
