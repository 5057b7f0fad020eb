/*
 * Answers what an integrated shop page shows and how much of a product can still be bought. The
 * shipped tables give names, costs and limits, while the shop info held in GameData gives the
 * close time and the purchases made. CheckOpenIntegratedShop is the gate: remaining time and
 * purchase lookups go through it before they read the held info. The buyable count then joins the
 * product row, the items held and the purchase count.
 */
#include "rules/shop/IntegratedShopRules.h"

#include <algorithm>

#include "core/GameData.h"
#include "core/SmallHolders.h"
#include "rules/event/EventRules.h"
#include "rules/item/ItemUtils.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/SeasonalEventTable.h"
#include "tables/readers/QuestReaders.h"
#include "text/QorLocal.h"

namespace rules::GameUtils {

namespace pc = packet_client2continent;
using nDataTables::IntegrateShopGroupType;

const nDataTables::cIntegratedShop_GroupMatch* GetIntegratedShopGroupMatch(
    IntegrateShopType _Type) {
  for (const auto& row : datatables::IntegratedShopTable()->IntegratedShop_GroupMatch)
    if (row.IntegrateShopType == _Type) return &row;
  return nullptr;
}

const nDataTables::cIntegratedShop_Attribute* GetIntegratedShopAttribute(int32_t _ProductIDX) {
  for (const auto& row : datatables::IntegratedShopTable()->IntegratedShop_Attribute)
    if (row.ProductIDX == _ProductIDX) return &row;
  return nullptr;
}

const nDataTables::cIntegratedShop_ScheduleMatch* GetIntegratedShopScheduleMatch(
    IntegrateShopGroupType _Group) {
  for (const auto& row : datatables::IntegratedShopTable()->IntegratedShop_ScheduleMatch)
    if (row.IntegrateShopGroupType == _Group) return &row;
  return nullptr;
}

// The result points into the held list, so it should be used at once and not kept across an update
// of that list.
const pc::IntegratedShopInfo* GetIntegratedShopInfo(IntegrateShopType _Type) {
  const auto& holder = core::GameData::integratedShopInfo;
  if (!holder) return nullptr;
  for (const auto& info : holder->integrateShopInfoList)
    if (info.ShopType == static_cast<uint16_t>(_Type)) return &info;
  return nullptr;
}

bool CheckOpenSeasonalEvent(IntegrateShopType _Type) {
  std::vector<int32_t> running;
  // Only the display types of the enabled events are passed on; the page lookup matches them
  // against the display rows.
  for (const auto& event : GetEnableSeasonalEventInfoList()) running.push_back(event.DisplayType);
  return datatables::IsSeasonalPageRunning(datatables::SeasonalEventTable()->SeasonalEvent_Display,
                                           _Type, running);
}

std::string GetSeasonalEventName(IntegrateShopType _Type) {
  const auto* row =
      datatables::SeasonalPageEvent(datatables::SeasonalEventTable()->SeasonalEvent_Display, _Type);
  return row ? text::QorLocal::Get("String_Name_Event", row->EventName) : std::string();
}

std::string GetIntegratedShopName(IntegrateShopType _Type) {
  const auto* row = GetIntegratedShopGroupMatch(_Type);
  return row ? text::QorLocal::Get("String_Name_IntegratedShop", row->ShopName) : std::string();
}

bool CheckOpenIntegratedShop(IntegrateShopType _Type) {
  const pc::IntegratedShopInfo* info = GetIntegratedShopInfo(_Type);
  if (!info) return false;
  // Outside the seasonal group, held info alone makes the shop open. A seasonal page must also be
  // offered by the display table. CloseTime plays no part here, so an open shop can have 0 time
  // remaining.
  if (info->ShopGroupType != static_cast<uint16_t>(IntegrateShopGroupType::ISGT_Seasonal))
    return true;
  return datatables::IsSeasonalPageOffered(datatables::SeasonalEventTable()->SeasonalEvent_Display,
                                           _Type);
}

int64_t GetRemainTimeIntegratedShop(IntegrateShopType _Type, int64_t now) {
  if (!CheckOpenIntegratedShop(_Type)) return 0;
  // The lookup is not tested again because the open check has already failed on null info. A close
  // time that has passed gives 0, not a negative rest.
  return std::max<int64_t>(0, GetIntegratedShopInfo(_Type)->CloseTime - now);
}

int64_t GetRemainTimeIntegratedShop(IntegrateShopType _Type) {
  return GetRemainTimeIntegratedShop(_Type, GetEventServerTime());
}

// Hands out a copy of the record. An empty result can mean a closed shop, no purchase list, or no
// purchase of this product.
std::optional<pc::IntegratedPurchaseInfo> GetIntegratedPuchaseInfo(IntegrateShopType _Type,
                                                                   int32_t _ProductIDX) {
  if (!CheckOpenIntegratedShop(_Type)) return std::nullopt;
  const auto& list = GetIntegratedShopInfo(_Type)->PurchaseInfo;
  if (!list) return std::nullopt;
  for (const auto& p : *list)
    if (p.ProductIDX == _ProductIDX) return p;
  return std::nullopt;
}

int64_t GetIntegratedPurchaseCount(IntegrateShopType _Type, int32_t _ProductIDX) {
  const auto p = GetIntegratedPuchaseInfo(_Type, _ProductIDX);
  return p ? p->PurchasedCount : 0;
}

int64_t BuyableIntegratedProductCount(const nDataTables::cIntegratedShop_Attribute& _Product,
                                      int64_t held, int64_t purchased) {
  // A cost of 0 or less counts as nothing affordable, which also keeps the division away from
  // zero. Negative holdings are treated as 0.
  const int64_t affordable =
      _Product.CostCount > 0 ? std::max<int64_t>(0, held) / _Product.CostCount : 0;
  // A limit below 1 means unlimited, so only the holdings decide.
  if (_Product.LimitedCount < 1) return affordable;
  // Holding 1050 at a cost of 100 affords 10; with a limit of 5 and 2 already bought, 3 remain.
  // Purchases above the limit give 0.
  return std::max<int64_t>(0, std::min(_Product.LimitedCount - purchased, affordable));
}

int64_t GetBuyableIntegratedProductCount(IntegrateShopType _Type, int32_t _ProductIDX) {
  const auto* product = GetIntegratedShopAttribute(_ProductIDX);
  if (!product) return 0;
  return BuyableIntegratedProductCount(*product, GetItemCount(product->CostItemType),
                                       GetIntegratedPurchaseCount(_Type, _ProductIDX));
}

std::string GetIntegratedProductName(int32_t _ProductIDX) {
  const auto* product = GetIntegratedShopAttribute(_ProductIDX);
  // A missing product row and an item without a name both end as the empty text.
  return product ? GetItemName(product->BuyItemType).value_or(std::string()) : std::string();
}

std::string GetIntegratedProductCostName(int32_t _ProductIDX) {
  const auto* product = GetIntegratedShopAttribute(_ProductIDX);
  return product ? GetItemName(product->CostItemType).value_or(std::string()) : std::string();
}

}  // namespace rules::GameUtils
