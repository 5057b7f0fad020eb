/*
 * Picks the building, build point, button or unit that a quest's navigation should lead to. Most
 * functions are pure choices over lists passed in; the short overloads feed them the lord's own
 * buildings, owned point groups and tables. The candidates are filtered first and then sorted, so
 * the order of the sort keys decides which one wins. When nothing fits, the result is an empty
 * optional, 0 or the enum's none value.
 */
#include "rules/town/QuestNaviRules.h"

#include <algorithm>
#include <charconv>

#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/LoginCommands.h"
#include "protocol/TownCommands.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/UnitTable.h"

namespace rules::GameUtils {

namespace {

namespace pc = packet_client2continent;
using nDataTables::ActionButtonType;
using nDataTables::BuildingState;
using nDataTables::BuildingType;

const BuildingList& LordBuildings() {
  // The static empty list gives the function something lasting to refer to when town data is
  // missing, so callers need no null check.
  static const BuildingList none;
  const auto& town = core::GameData::MyTownInfo;
  return town && town->MyBuildingInfo_data && town->MyBuildingInfo_data->Buildings
             ? *town->MyBuildingInfo_data->Buildings
             : none;
}

}  // namespace

// Idle covers the resource-producing and gathering states as well as none; any other state counts
// as busy.
bool IsIdleForQuestNavi(uint16_t state) {
  switch (static_cast<BuildingState>(state)) {
    case BuildingState::BuildingState_None:
    case BuildingState::BuildingState_ProduceResource:
    case BuildingState::BuildingState_ResourceGatheringAble:
    case BuildingState::BuildingState_ProduceResourcehalf:
      return true;
    default:
      return false;
  }
}

// Prefers a busy building among those of the highest level, and otherwise takes the one with the
// lowest position. With level 5 at positions 3 (idle) and 7 (busy) and level 4 at position 1
// (busy), position 7 is chosen.
std::optional<pc::BuildingObj> GetTargetBuildingForQuestNavi(const BuildingList& buildings,
                                                             BuildingType type) {
  // Pointers into `buildings` avoid copying while sorting; only the chosen record is copied out.
  std::vector<const pc::BuildingObj*> same;
  for (const auto& b : buildings)
    if (b.Type == static_cast<uint16_t>(type)) same.push_back(&b);
  if (same.empty()) return std::nullopt;
  std::stable_sort(same.begin(), same.end(),
                   [](const pc::BuildingObj* a, const pc::BuildingObj* b) {
                     // Highest level first, then lowest position, so the result does not depend on
                     // the order in which the buildings arrive.
                     return a->Level != b->Level ? a->Level > b->Level : a->Pos < b->Pos;
                   });
  const uint8_t top = same.front()->Level;
  for (const auto* b : same) {
    // The list is sorted by level, so the first lower one ends the search.
    if (b->Level != top) break;
    if (!IsIdleForQuestNavi(b->State)) return *b;
  }
  return *same.front();
}

std::optional<pc::BuildingObj> GetTargetBuildingForQuestNavi(BuildingType type) {
  return GetTargetBuildingForQuestNavi(LordBuildings(), type);
}

// Gathers the points that belong to the building's group and to a point group the lord owns, and
// returns the lowest one with no building on it. A result of 0 means the type has no row or no
// such point is owned.
int32_t FindFreeBuildPoint(BuildingType type, const BuildingList& buildings,
                           const std::vector<uint16_t>& ownedPointGroups,
                           const std::vector<nDataTables::cBuilding_Attribute>& buildingRows,
                           const std::vector<nDataTables::cBuildingPoint_Attribute>& pointRows) {
  const auto row = std::find_if(buildingRows.begin(), buildingRows.end(),
                                [type](const auto& r) { return r.BuildingType == type; });
  if (row == buildingRows.end()) return 0;
  std::vector<int32_t> points;
  for (const auto& p : pointRows)
    if (p.BuildingGroup == row->BuildingGroup &&
        std::find(ownedPointGroups.begin(), ownedPointGroups.end(),
                  static_cast<uint16_t>(p.BuildingPointGroup)) != ownedPointGroups.end())
      points.push_back(p.Buildpoint_IDX);
  if (points.empty()) return 0;
  std::sort(points.begin(), points.end());
  for (int32_t point : points)
    if (std::none_of(buildings.begin(), buildings.end(),
                     [point](const pc::BuildingObj& b) { return b.Pos == point; }))
      return point;
  // With every point taken, the lowest is returned all the same, so a non-zero result does not
  // prove that the point is free. For points 11 and 12, a building on 11 gives 12, and buildings
  // on both give 11.
  return points.front();
}

int32_t FindFreeBuildPoint(BuildingType type) {
  // Stays empty when the lord's data is missing, which makes the search return 0.
  std::vector<uint16_t> owned;
  const auto& town = core::GameData::MyTownInfo;
  if (town && town->MyLordInfo_data && town->MyLordInfo_data->LordInfo &&
      town->MyLordInfo_data->LordInfo->OwnedBuildingPointList)
    owned = *town->MyLordInfo_data->LordInfo->OwnedBuildingPointList;
  // The local keeps the table alive for the whole call, which uses its rows by reference.
  const auto table = datatables::BuildingTable();
  return FindFreeBuildPoint(type, LordBuildings(), owned, table->Building_Attribute,
                            table->BuildingPoint_Attribute);
}

ActionButtonType BarrackTypeToTrainActionButtonType(BuildingType type) {
  switch (type) {
    case BuildingType::BT_FootmanBarrack:
      return ActionButtonType::ABT_FootmanTrain;
    case BuildingType::BT_ArcheryBarrack:
      return ActionButtonType::ABT_ArcheryTrain;
    case BuildingType::BT_RiderBarrack:
      return ActionButtonType::ABT_RiderTrain;
    case BuildingType::BT_SiegeBarrack:
      return ActionButtonType::ABT_SiegeTrain;
    default:
      return ActionButtonType::ABT_None;
  }
}

BuildingType ResourceBuildingOf(nDataTables::StackableType type) {
  using S = nDataTables::StackableType;
  switch (type) {
    case S::RT_Food:
      return BuildingType::BT_Farm;
    case S::RT_Wood:
      return BuildingType::BT_LumberCamp;
    case S::RT_Stone:
      return BuildingType::BT_Quarry;
    case S::RT_Iron:
      return BuildingType::BT_IronMine;
    default:
      return BuildingType::BT_None;
  }
}

// ABT_None also marks a building that is no resource building; PickBoostableResourceBuilding
// filters by it.
ActionButtonType ResourceBoostButtonOf(BuildingType type) {
  switch (type) {
    case BuildingType::BT_Farm:
      return ActionButtonType::ABT_FoodBoost;
    case BuildingType::BT_LumberCamp:
      return ActionButtonType::ABT_WoodBoost;
    case BuildingType::BT_Quarry:
      return ActionButtonType::ABT_StoneBoost;
    case BuildingType::BT_IronMine:
      return ActionButtonType::ABT_IronBoost;
    default:
      return ActionButtonType::ABT_None;
  }
}

std::optional<int32_t> PickBoostableResourceBuilding(const BuildingList& buildings,
                                                     const std::function<bool(int32_t)>& canBoost) {
  BuildingList list;
  for (const auto& b : buildings) {
    const auto s = static_cast<nDataTables::BuildingState>(b.State);
    // Drops non-resource buildings, those being upgraded or demolished, and those the callback
    // refuses. An empty callback refuses nothing; testing it first matters because calling an
    // empty std::function throws.
    if (ResourceBoostButtonOf(static_cast<nDataTables::BuildingType>(b.Type)) ==
            nDataTables::ActionButtonType::ABT_None ||
        s == nDataTables::BuildingState::BuildingState_Upgrading ||
        s == nDataTables::BuildingState::BuildingState_Demolishing ||
        (canBoost && !canBoost(b.Pos)))
      continue;
    list.push_back(b);
  }
  if (list.empty()) return std::nullopt;
  // Between equal levels the stable sort keeps the incoming order, so the earlier building wins.
  std::stable_sort(list.begin(), list.end(),
                   [](const auto& a, const auto& b) { return a.Level > b.Level; });
  return list.front().Pos;
}

// Takes the list by value because it sorts it. Only units of the highest tier are considered.
nDataTables::UnitType PickUnitForQuestNavi(std::vector<nDataTables::cUnit_Attribute> trainable,
                                           nDataTables::NationType townNation) {
  if (trainable.empty()) return nDataTables::UnitType::UT_None;
  std::stable_sort(trainable.begin(), trainable.end(),
                   [](const auto& a, const auto& b) { return a.UnitTier > b.UnitTier; });
  const int32_t top = trainable.front().UnitTier;
  // Two passes rank the nations: a unit of the town's own nation beats a nationless one wherever
  // they stand in the list.
  for (nDataTables::NationType wanted : {townNation, nDataTables::NationType::NT_None})
    for (const auto& u : trainable) {
      if (u.UnitTier != top) break;
      if (u.NationType == wanted) return u.UnitTypeName;
    }
  // Reached when the top tier holds only units of other nations; lower tiers are not tried.
  return nDataTables::UnitType::UT_None;
}

std::optional<int32_t> ParsePurposeNumber(const std::string& purpose) {
  int32_t v = 0;
  const char* end = purpose.data() + purpose.size();
  const auto [ptr, ec] = std::from_chars(purpose.data(), end, v);
  // The whole text must be a number that fits: "12" and "-3" pass, while an empty text, "12a", "
  // 12", "+5" or an overflowing value give none.
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return v;
}

int32_t ExtendBuildPointOfGroup(int64_t group,
                                const std::vector<nDataTables::cBuildingPoint_Attribute>& rows) {
  std::vector<int32_t> points;
  for (const auto& row : rows)
    if (static_cast<int64_t>(row.BuildingPointGroup) == group) points.push_back(row.Buildpoint_IDX);
  if (points.empty()) return 0;
  std::sort(points.begin(), points.end());
  // Takes the third-lowest point, or the highest when there are fewer: 14, 11, 13, 12 gives 13,
  // and 11, 12 gives 12. The empty case has to return earlier, as size() - 1 would wrap around.
  return points[std::min<size_t>(2, points.size() - 1)];
}

}  // namespace rules::GameUtils
