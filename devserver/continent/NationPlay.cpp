/*
 * Prices a lord's change of nation from the data tables and tallies an alliance's national
 * treasures for the client. The price comes from an item row first and is then cut by a buff row
 * when the caller says the sale is on; the tally is a free function that reads no tables and keeps
 * no state.
 */
#include "devserver/continent/NationPlay.h"

#include <map>
#include <utility>

#include "core/Resmanager.h"
#include "rules/town/NationTreasureRules.h"
#include "tables/DataTables.h"
#include "tables/enums/BuffEnums.h"
#include "tables/enums/ItemEnums.h"
#include "tables/groups/EffectTable.h"
#include "tables/groups/ItemTable.h"

namespace devserver {

struct NationPlay::Tables {
  datatables::DataTables::ThreadStore store;
};

NationPlay::NationPlay() : tables_(std::make_unique<Tables>()) {}
NationPlay::~NationPlay() = default;

int64_t NationPlay::ChangePrice(bool onSale) {
  if (!core::Resmanager::BuiltInResources()) return 0;
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  int64_t price = 0;
  for (const auto& row : datatables::ItemTable()->Item_List)
    if (row.ItemTypeNum == nDataTables::ItemType::IT_ChangeNation) price = row.GoldCoinCost;
  if (!onSale) return price;
  // The first matching buff row decides and ends the search; without one the full price stands.
  for (const auto& row : datatables::EffectTable()->Buff_Attribute)
    if (row.BuffEffectIDType == nDataTables::BuffEffectIDType::BEIT_ChangeNationCost_99)
      return rules::GameUtils::GetChangeNationSalePrice(price, row.BuffEffectValue);
  return price;
}

base::Json NationalTreasureReply(const std::vector<TreasureHolder>& members) {
  constexpr uint16_t kFirstNation = 3, kLastNation = 10;  // NT_Korea .. NT_Persia
  // Keyed by nation, then level, so the list comes out in that order: members at (3, 5), (4, 1)
  // and (3, 5) give (3, 5) twice, then (4, 1) once.
  std::map<std::pair<uint16_t, int32_t>, int32_t> counts;
  for (const auto& m : members)
    if (m.level > 0 && m.nation >= kFirstNation && m.nation <= kLastNation)
      ++counts[{m.nation, m.level}];
  base::Json list = base::Json::array();
  for (const auto& [key, count] : counts)
    list.push_back({{"Nation", key.first}, {"Level", key.second}, {"Count", count}});
  return base::Json{{"TreasureList", list}};
}

}  // namespace devserver
