/*
 * Turns the numbered column pairs of a raid monster row into packet records, the army from a
 * composition row and the basic rewards from a reward row. Both helpers use just the row they are
 * given and no list of the container. The header only forward-declares the packet types, so their
 * full definitions have to be included here.
 */
#include "tables/groups/RaidMonsterTable.h"

#include "protocol/CoreRecords.h"
#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(RaidMonster)

namespace nDataTables {

std::vector<::packet_client2continent::UnitObj> cRaidMonsterTable::GetCompositionUnitObj(
    const cRaidMonster_Composition& row) {
  const std::pair<UnitType, int32_t> pairs[] = {
      {row.UnitType1, row.UnitType1Count}, {row.UnitType2, row.UnitType2Count},
      {row.UnitType3, row.UnitType3Count}, {row.UnitType4, row.UnitType4Count},
      {row.UnitType5, row.UnitType5Count}, {row.UnitType6, row.UnitType6Count},
      {row.UnitType7, row.UnitType7Count}, {row.UnitType8, row.UnitType8Count}};
  std::vector<::packet_client2continent::UnitObj> units;
  for (const auto& [type, count] : pairs) {
    // Gaps close up: counts 5, 0, 3 give two units, so an index is not a column number.
    if (count == 0) continue;
    ::packet_client2continent::UnitObj unit;
    unit.Type = static_cast<uint16_t>(type);
    unit.Count = count;
    units.push_back(unit);
  }
  return units;
}

std::vector<::packet_client2continent::InvenItem> cRaidMonsterTable::GetRaidMonsterBaseRewardItem(
    const cRaidMonster_Reward& row) {
  const std::pair<ItemType, int32_t> pairs[] = {{row.BasicRewardItem1, row.BasicRewardItem1Count},
                                                {row.BasicRewardItem2, row.BasicRewardItem2Count},
                                                {row.BasicRewardItem3, row.BasicRewardItem3Count}};
  std::vector<::packet_client2continent::InvenItem> items;
  // Zero counts stay, so the result has three items and index 0 is BasicRewardItem1.
  for (const auto& [type, count] : pairs) {
    ::packet_client2continent::InvenItem item;
    item.ItemType = static_cast<uint16_t>(type);
    item.ItemCount = count;
    items.push_back(item);
  }
  return items;
}

}  // namespace nDataTables
