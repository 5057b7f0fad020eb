/*
 * Combines table rows with event and alliance records to find the running nation-change sale and
 * each nation's treasure bonus. GetAllianceNationalEffectInfo sums one nation, and the list
 * version repeats it for all nations and ranks them. The remaining functions are row lookups that
 * return null when nothing matches.
 */
#include "rules/town/NationTreasureRules.h"

#include <algorithm>

#include "protocol/AllianceRecords.h"
#include "protocol/QuestEventRecords.h"
#include "rules/device/TableCache.h"
#include "rules/event/EventRules.h"
#include "tables/enums/BuffEnums.h"
#include "tables/enums/ItemEnums.h"
#include "tables/groups/EffectTable.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/NationTable.h"
#include "tables/groups/NationalTreasureTable.h"
#include "tables/readers/ContentReaders.h"

namespace rules::GameUtils {

namespace pc = packet_client2continent;
using nDataTables::NationType;

std::optional<NationChangeSale> GetNationChangeSale(int64_t now) {
  const auto buff = nDataTables::BuffEffectIDType::BEIT_ChangeNationCost_99;
  const pc::SeasonalEventInfo* event = GetSeasonalEventInfo(buff);
  // The end is exclusive: at exactly EndTime the sale is over. `now` must be in the same unit as
  // EndTime.
  if (!event || now >= event->EndTime) return std::nullopt;
  // A running event whose buff has no row still counts as a sale, at 0 percent.
  NationChangeSale sale{event, 0.0f};
  for (const auto& row : datatables::EffectTable()->Buff_Attribute)
    if (row.BuffEffectIDType == buff) {
      sale.percent = row.BuffEffectValue;
      break;
    }
  return sale;
}

int64_t GetChangeNationFullPrice() {
  const auto* row = GetItem_List(nDataTables::ItemType::IT_ChangeNation);
  return row ? row->GoldCoinCost : 0;
}

AllianceNationalEffectInfo GetAllianceNationalEffectInfo(
    NationType nation, const std::vector<pc::AllianceNationalTreasure>& list) {
  AllianceNationalEffectInfo info;
  info.nationType = nation;
  // Filled with this one nation's entries only, which is why the front of the sums below is that
  // nation's result. With no entry kept, both totals stay 0.
  std::vector<datatables::HeldNationalTreasure> held;
  for (const auto& entry : list) {
    if (entry.Nation != static_cast<uint16_t>(nation)) continue;
    // Treasures of a level the sheet does not know count no members either.
    if (!GetNationalTreasureAttribute(nation, entry.Level)) continue;
    // Counts members per level: 3 at one known level and 2 at another give 5.
    info.userCount += entry.Count;
    held.push_back({nation, entry.Level, entry.Count});
  }
  const auto sums = datatables::AllianceTreasureSums(
      datatables::NationalTreasureTable()->NationalTreasureAttribute, held);
  if (!sums.empty()) {
    info.totalValue1 = sums.front().value1;
    info.totalValue2 = sums.front().value2;
  }
  return info;
}

std::vector<AllianceNationalEffectInfo> GetAllianceNationalEffectInfoList(
    const std::vector<pc::AllianceNationalTreasure>& list) {
  std::vector<AllianceNationalEffectInfo> out;
  // Walks the enum by number, so the nations must stay consecutive from NT_Korea to NT_Persia; one
  // placed outside that range would be left out.
  for (int n = static_cast<int>(NationType::NT_Korea); n <= static_cast<int>(NationType::NT_Persia);
       ++n)
    out.push_back(GetAllianceNationalEffectInfo(static_cast<NationType>(n), list));
  // Being stable, the sort keeps enum order between equal counts: 3, 7, 3 becomes 7 and then the
  // two 3s in their former order.
  std::stable_sort(out.begin(), out.end(),
                   [](const auto& a, const auto& b) { return a.userCount > b.userCount; });
  return out;
}

// Needs both nation and level to match. The null result doubles as the test for levels the sheet
// does not know.
const nDataTables::cNationalTreasureAttribute* GetNationalTreasureAttribute(NationType nation,
                                                                            int32_t level) {
  for (const auto& row : datatables::NationalTreasureTable()->NationalTreasureAttribute)
    if (row.NationType == nation && row.BuildingLevel == level) return &row;
  return nullptr;
}

const nDataTables::cNationalTreasure_Display* GetNationalTreasureDisplay(NationType nation) {
  for (const auto& row : datatables::NationalTreasureTable()->NationalTreasure_Display)
    if (row.NationType == nation) return &row;
  return nullptr;
}

const nDataTables::cNation* GetNationRow(NationType nation) {
  for (const auto& row : datatables::NationTable()->Nation)
    if (row.NationType == nation) return &row;
  return nullptr;
}

}  // namespace rules::GameUtils
