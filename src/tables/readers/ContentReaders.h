// How the world-conquest, world-treasure, town-content, slot-equipment and statue screens read
// their sheets: pure functions over the rows and the server's figures.
//
//   int32_t power = datatables::NextExplorationPower(wc->WorldConquestArea_Explorations, area, n);
//   auto islands = datatables::AreaIslands(wc->WorldConquestArea_Island, area);
//   auto order = datatables::StatueSkillOrder(statue->StatueAttribute, secondsLeft);
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tables/groups/NationalTreasureTable.h"
#include "tables/groups/SlotEquipmentTable.h"
#include "tables/groups/StatueTable.h"
#include "tables/groups/ThiefTable.h"
#include "tables/groups/WorldConquestTable.h"
#include "tables/groups/WorldTreasureTable.h"
#include "tables/groups/WreckBoxTable.h"

namespace datatables {

// ---- World conquest

// The power the next exploration of an area needs: the row of the explore count plus one (a
// lord without information for the area counts 1); 0 without that row.
int32_t NextExplorationPower(const std::vector<nDataTables::cWorldConquestArea_Explorations>& rows,
                             nDataTables::WorldConquestAreaType area,
                             std::optional<int32_t> exploreCount);
// The exploration row whose count equals the explore count (its daily reward and label); null
// when none.
const nDataTables::cWorldConquestArea_Explorations* ExplorationRewardRow(
    const std::vector<nDataTables::cWorldConquestArea_Explorations>& rows,
    nDataTables::WorldConquestAreaType area, int32_t exploreCount);
// The ship's movement row for a path length: the first row reaching it, else the last row;
// null for an empty sheet.
const nDataTables::cWorldConquest_TileMoveDisplay* ShipMoveRow(
    const std::vector<nDataTables::cWorldConquest_TileMoveDisplay>& rows, float pathLength);
// Whether a tile lies in the used part of an area's grid.
bool IsOnConquestMap(const nDataTables::cWorldConquest_AreaAttribute& area, int32_t x, int32_t y);

struct ConquestIsland {
  nDataTables::WorldConquestIslandType island{};
  std::vector<const nDataTables::cWorldConquestArea_Island*> tiles;  // by y, then x
};
// An area's islands in order of first appearance, each with its tiles.
std::vector<ConquestIsland> AreaIslands(
    const std::vector<nDataTables::cWorldConquestArea_Island>& rows,
    nDataTables::WorldConquestAreaType area);
// The island of an area that holds a tile; none when no row names the tile.
std::optional<nDataTables::WorldConquestIslandType> IslandAtTile(
    const std::vector<nDataTables::cWorldConquestArea_Island>& rows,
    nDataTables::WorldConquestAreaType area, int32_t x, int32_t y);
// The island list of one category: open islands first, then ascending display order.
std::vector<const nDataTables::cWorldConquestArea_IslandAttribute*> IslandListOrder(
    const std::vector<nDataTables::cWorldConquestArea_IslandAttribute>& rows,
    nDataTables::WorldConquestAreaType area, nDataTables::IslandInfoCategoryType category,
    const std::function<bool(nDataTables::WorldConquestIslandType)>& isOpen);
// The map legend: rows with a display order other than 0, ascending by it.
std::vector<const nDataTables::cWorldConquestArea_MapDisplay*> MapLegend(
    const std::vector<nDataTables::cWorldConquestArea_MapDisplay>& rows);

// ---- World treasure

// The skill in a treasure's slot; null when none.
const nDataTables::cWorldTreasure_SkillMapping* TreasureSkillInSlot(
    const std::vector<nDataTables::cWorldTreasure_SkillMapping>& rows,
    nDataTables::WorldTreasureType treasure, nDataTables::WorldTreasureSkillSlotType slot);
// Passive skills cannot be used; the other groups can.
bool IsUsableTreasureSkill(nDataTables::WorldTreasureSkillTypeGroup group);
// The treasures ordered for the map and the treasure screens (ascending icon order, stable).
std::vector<const nDataTables::cWorldTreasure_Attribute*> TreasureDisplayOrder(
    const std::vector<nDataTables::cWorldTreasure_Attribute>& rows);
// The end of a buff skill's effect from its cooldown end: the moment of use plus the
// duration. Ticks are nanoseconds.
int64_t TreasureBuffEndTick(const nDataTables::cWorldTreasureSkill_Buff& row,
                            int64_t cooldownEndTick);

// ---- Town content

// The thief view templates of an age: the non-empty names of its first row, as asset paths.
std::vector<std::string> ThiefTemplates(const std::vector<nDataTables::cThiefSpawn_DATA>& rows,
                                        nDataTables::AgeType age);
// The shore object group of a wreck reward: the first row of that type; none without one.
std::optional<nDataTables::WreckItemGroupType> WreckGroupOf(
    const std::vector<nDataTables::cWreck_Attribute>& rows, nDataTables::WreckItemType item);
// A bottle asks for the great-man document collection again.
bool WreckRefreshesDocuments(nDataTables::WreckItemGroupType group);

// ---- Slot equipment

// The four values that name a slot.
struct SlotKey {
  nDataTables::SlotEquipmentGroupType group{};
  nDataTables::SlotContentCategoryType category{};
  std::string categoryUse;
  nDataTables::SlotEquipmentSlotType slot{};
};
// Whether a slot row names the slot: group and slot alone without a category, all four (the
// use text exactly) with one.
template <class Row>
bool MatchesSlot(const Row& row, const SlotKey& key) {
  if (row.SlotEquipmentGroupType != key.group || row.SlotEquipmentSlotType != key.slot)
    return false;
  if (key.category == nDataTables::SlotContentCategoryType::SCCT_None) return true;
  return row.SlotContentCategoryType == key.category && row.CategoryUseType == key.categoryUse;
}
// The items a slot accepts, in file order.
std::vector<nDataTables::SlotEquipItemType> SlotAcceptedItems(
    const std::vector<nDataTables::cSlotEquipment_SlotAttribute>& rows, const SlotKey& key);

struct EquippedSlotItem {
  nDataTables::SlotEquipItemType item{};
  int32_t grade = 0;
  int32_t level = 0;
};
// The power of a group: the sum of its occupied slots' item powers (0 for an item without a row).
int64_t SlotGroupPower(const std::vector<nDataTables::cSlotEquipment_Attribute>& rows,
                       nDataTables::SlotEquipmentGroupType group,
                       std::span<const EquippedSlotItem> equipped);

// ---- Statue and national treasure

// The statue screen's order: running skills first, most time left first, then the idle ones
// by ascending OrderIDX. `secondsLeft` gives a skill's remaining time, 0 when idle.
std::vector<const nDataTables::cStatueAttribute*> StatueSkillOrder(
    const std::vector<nDataTables::cStatueAttribute>& rows,
    const std::function<int64_t(nDataTables::StatueBuffSkillType)>& secondsLeft);

// An alliance's national treasures as the server lists them.
struct HeldNationalTreasure {
  nDataTables::NationType nation{};
  int32_t level = 0;
  int32_t count = 0;
};
struct NationalTreasureSum {
  nDataTables::NationType nation{};
  float value1 = 0.0f;
  float value2 = 0.0f;
};
// The alliance effect values per nation, in order of first appearance: count times the values
// of the nation's row of that level (treasures without a row add nothing).
std::vector<NationalTreasureSum> AllianceTreasureSums(
    const std::vector<nDataTables::cNationalTreasureAttribute>& rows,
    std::span<const HeldNationalTreasure> held);

}  // namespace datatables
