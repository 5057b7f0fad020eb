// What the integrated shop's screens ask of the open shops the hub keeps
// (GameData::integratedShopInfo) and of the shop and seasonal-event sheets: is a shop open, how
// long until it closes, its name, a product's purchases and how many more can be bought now.
//
//   if (rules::GameUtils::CheckOpenIntegratedShop(IST_AllianceCoin)) {
//     int64_t most = rules::GameUtils::GetBuyableIntegratedProductCount(IST_AllianceCoin, 3);
//   }
//
// Nothing here keeps state; a closed or unknown shop reads as closed and never bought. "Now" is
// the server time, read at each call (the forms taking it are the pure ones).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "protocol/QuestEventRecords.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/groups/IntegratedShopTable.h"

namespace rules::GameUtils {

using nDataTables::IntegrateShopType;

// The first row of each sheet for a shop or a product, null without one.
const nDataTables::cIntegratedShop_GroupMatch* GetIntegratedShopGroupMatch(IntegrateShopType _Type);
const nDataTables::cIntegratedShop_Attribute* GetIntegratedShopAttribute(int32_t _ProductIDX);
const nDataTables::cIntegratedShop_ScheduleMatch* GetIntegratedShopScheduleMatch(
    nDataTables::IntegrateShopGroupType _Group);
// The kept record of a shop, null when the server has not named it open.
const packet_client2continent::IntegratedShopInfo* GetIntegratedShopInfo(IntegrateShopType _Type);

bool CheckOpenSeasonalEvent(IntegrateShopType _Type);
std::string GetSeasonalEventName(IntegrateShopType _Type);
std::string GetIntegratedShopName(IntegrateShopType _Type);
bool CheckOpenIntegratedShop(IntegrateShopType _Type);
// Nanoseconds until the shop closes; 0 when closed or past its time.
int64_t GetRemainTimeIntegratedShop(IntegrateShopType _Type, int64_t now);
int64_t GetRemainTimeIntegratedShop(IntegrateShopType _Type);
std::optional<packet_client2continent::IntegratedPurchaseInfo> GetIntegratedPuchaseInfo(
    IntegrateShopType _Type, int32_t _ProductIDX);
int64_t GetIntegratedPurchaseCount(IntegrateShopType _Type, int32_t _ProductIDX);
// How many of a product can be bought with `held` cost items after `purchased` this period:
// the held items over the cost (none for a cost of 0), capped by what the limit leaves (a limit
// below 1 is none); never below 0.
int64_t BuyableIntegratedProductCount(const nDataTables::cIntegratedShop_Attribute& _Product,
                                      int64_t held, int64_t purchased);
int64_t GetBuyableIntegratedProductCount(IntegrateShopType _Type, int32_t _ProductIDX);
std::string GetIntegratedProductName(int32_t _ProductIDX);
std::string GetIntegratedProductCostName(int32_t _ProductIDX);

}  // namespace rules::GameUtils
