// Where the quest navigation sends the town camera: the building of a type it aims at, the
// free build point where a missing building would stand, and the small mappings of the town
// branch (a barracks' train button, a resource's building, a unit group's barracks and unit).
//
//   auto target = rules::GameUtils::GetTargetBuildingForQuestNavi(BuildingType::BT_Farm);
//   int32_t point = rules::GameUtils::FindFreeBuildPoint(BuildingType::BT_University);
//
// Pure over the records passed in; the short forms read the town holder and the sheets.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "protocol/CoreRecords.h"
#include "tables/enums/TownEnums.h"
#include "tables/enums/UnitEnums.h"

namespace nDataTables {
struct cBuilding_Attribute;
struct cBuildingPoint_Attribute;
struct cUnit_Attribute;
}  // namespace nDataTables

namespace rules::GameUtils {

using BuildingList = std::vector<packet_client2continent::BuildingObj>;

// None, producing, gathering-able and half-produced count as idle; every other state is busy.
bool IsIdleForQuestNavi(uint16_t state);

// Of the buildings of the type, those of the highest level; the first busy one by build point,
// else the first one.
std::optional<packet_client2continent::BuildingObj> GetTargetBuildingForQuestNavi(
    const BuildingList& buildings, nDataTables::BuildingType type);
std::optional<packet_client2continent::BuildingObj> GetTargetBuildingForQuestNavi(
    nDataTables::BuildingType type);

// The smallest build point of the type's building group among the owned point groups that no
// building holds; all held: the smallest of them; none owned (or no row for the type): 0.
int32_t FindFreeBuildPoint(nDataTables::BuildingType type, const BuildingList& buildings,
                           const std::vector<uint16_t>& ownedPointGroups,
                           const std::vector<nDataTables::cBuilding_Attribute>& buildingRows,
                           const std::vector<nDataTables::cBuildingPoint_Attribute>& pointRows);
int32_t FindFreeBuildPoint(nDataTables::BuildingType type);

nDataTables::ActionButtonType BarrackTypeToTrainActionButtonType(nDataTables::BuildingType type);
// RT_Food farm, RT_Wood lumber camp, RT_Stone quarry, RT_Iron iron mine; BT_None otherwise.
nDataTables::BuildingType ResourceBuildingOf(nDataTables::StackableType type);
// The boost button of a resource building; ABT_None for any other building.
nDataTables::ActionButtonType ResourceBoostButtonOf(nDataTables::BuildingType type);
// The build point of the highest resource building that may take a boost now (`canBoost` of its
// point) and is neither upgrading nor being demolished; none: nullopt.
std::optional<int32_t> PickBoostableResourceBuilding(const BuildingList& buildings,
                                                     const std::function<bool(int32_t)>& canBoost);
// Of the trainable units, the highest tier only: the first of the town's nation, else the first
// without a nation, else UT_None.
nDataTables::UnitType PickUnitForQuestNavi(std::vector<nDataTables::cUnit_Attribute> trainable,
                                           nDataTables::NationType townNation);

// The purpose as a whole decimal number within int32; empty, partial or out-of-range text gives
// nullopt.
std::optional<int32_t> ParsePurposeNumber(const std::string& purpose);
// The build point a point group's extension aims at: the third of the group's points in number
// order, the last one of a smaller group; 0 for a group without points.
int32_t ExtendBuildPointOfGroup(int64_t group,
                                const std::vector<nDataTables::cBuildingPoint_Attribute>& rows);

}  // namespace rules::GameUtils
