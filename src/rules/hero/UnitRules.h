// The lord's units: the power of unit lists, marches and the army, head counts, the units that
// left the field between two march lists, which units a barrack may train, the display order of
// unit lists, unit tiers and names, and the VIP level of faster monster marches.
//
//   float p = rules::GameUtils::GetPower(unit);        // Power × Count, single precision
//   std::sort(list.begin(), list.end(),
//             [](auto& a, auto& b) { return rules::GameUtils::SortUnitObj(a, b) < 0; });
//
// These read the unit tables of the store and GameData's town holder; a unit type without its
// row has power 0, tier 0 and sorts after the known ones of its tier.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/CoreRecords.h"
#include "tables/enums/TownEnums.h"
#include "tables/enums/UnitEnums.h"

namespace packet_client2continent {
struct OccupyingMarchInfo;
struct RspMyMarchList_data;
}  // namespace packet_client2continent
namespace nDataTables {
struct cUnitLineUp;
struct cUnit_Attribute;
}  // namespace nDataTables

namespace rules::GameUtils {

using packet_client2continent::UnitObj;

float GetPower(const UnitObj& unit);
float GetPower(const std::optional<std::vector<UnitObj>>& units);
float GetPower(const packet_client2continent::OccupyingMarchInfo* march);
// The army: town, single marches and the marches being sent, floored.
double GetTroopPower();
// Leaves out UT_None entries.
int GetUnitCount(const std::vector<UnitObj>& units);
int GetUnitCount(const std::vector<packet_client2continent::OccupyingMarchInfo>* marches);
int GetUnitCountForMaxAttackAllianceBuilding(
    const packet_client2continent::OccupyingMarchInfo* leader);
// Per type of the earlier list: earlier count minus the new list's count of the type.
std::vector<UnitObj> GetSubFieldTroops(const packet_client2continent::RspMyMarchList_data& earlier,
                                       const packet_client2continent::RspMyMarchList_data& now);
std::string GetUnitGrade(nDataTables::UnitType type);
// The unit group's localized name; empty without the group's row.
std::string GetUnitGroupName(nDataTables::UnitGroupType group);
nDataTables::BuildingType UnitGroupTypeToTrainingBuildingType(nDataTables::UnitGroupType group);
bool IsTrainingAbleUnit(const packet_client2continent::BuildingObj& barrack,
                        const nDataTables::cUnitLineUp& lineUp,
                        const nDataTables::cUnit_Attribute& unit);
std::vector<nDataTables::cUnit_Attribute> GetTrainingAbleUnitList(
    nDataTables::BuildingType barrack);
// Negative when a comes first: higher tier, then nation units, then the lower line-up slot.
int SortUnitObj(const UnitObj& a, const UnitObj& b);
// Higher cargo capacity first, then SortUnitObj.
int SortResourceUnitObj(const UnitObj& a, const UnitObj& b);
// Forgets the last trained unit of the four barracks (the lord's nation changed).
void ResetLastTrainedUnit();
int GetVipLvIncreaseMonsterMarchSpeed();
int GetVipLvIncreaseRaidmonsterMarchSpeed();

}  // namespace rules::GameUtils
