// Store product ids and price texts of the cash packages: the id a package has in the store this
// build was made for, the package behind a store id, the price on the buy button and the struck
// original price.
//
//   label.text = rules::GameUtils::GetPackagePriceStr(row.GoogleProudctID,
//                                                     row.OneStoreProudctID, row.IOSProductID);
//   auto group = GameUtils::GetCashSalesGroupType(pid);        // from CashPackage_Pid
//   int type = GameUtils::GetCashPackageType(group, pid);      // any of the three id columns
//
// The store's own list (GameData::SDKPurchaseItem) may lack products; a missing entry only moves
// the price to the table's amount. The forms with the market, the store list and the rows are
// the rules themselves; the short forms read the build's market, the SDK list and the tables.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/PlatformSdk.h"
#include "tables/groups/CashPackageTable.h"

namespace rules::GameUtils {

using nDataTables::AppMarketType;
using nDataTables::CashSalesGroupType;

// The id of the market's store among a row's three; empty for a market of none of them.
std::string_view PickStoreProductId(AppMarketType market, std::string_view googlePid,
                                    std::string_view onePid, std::string_view iosPid);

std::string GetProductId(CashSalesGroupType groupType, int cashProductType);
std::string GetProductId(const nDataTables::cGoldCashPackage& row);
std::string GetProductId(const nDataTables::cNormalCashPackage& row);
std::string GetProductId(const nDataTables::cGrowthCashPackage& row);
std::string GetProductId(const nDataTables::cActionCashPackage& row);
std::string GetProductId(const nDataTables::cVoucherCashPackage& row);
std::string GetProductId(const nDataTables::cGroupCashPackage& row);

// -1 for a group outside the six or an id no row holds.
int GetCashPackageType(CashSalesGroupType groupType, std::string_view productId);
int GetCashPackageType(const nDataTables::cCashPackageTable& tables, CashSalesGroupType groupType,
                       std::string_view productId);
// CSGT_None for an id without a CashPackage_Pid row.
CashSalesGroupType GetCashSalesGroupType(std::string_view productId);

std::string GetPackagePriceStr(std::string_view _GooglePID, std::string_view _OnePID,
                               std::string_view _IOSPID);
std::string GetProductOriPrice(std::string_view _GooglePID, std::string_view _OnePID,
                               std::string_view _IOSPID);

// The single-id rules.
std::string PackagePriceText(std::string_view productId, AppMarketType market,
                             std::span<const platform::SdkProduct> store,
                             std::span<const nDataTables::cCashPackage_Pid> pids);
std::string ProductOriPriceText(std::string_view productId,
                                std::span<const platform::SdkProduct> store,
                                std::span<const nDataTables::cOriginalPriceString> rows);
std::string WrapCurrencyCode(std::string_view productId, std::string_view price,
                             std::span<const platform::SdkProduct> store,
                             std::span<const nDataTables::cOriginalPriceString> rows);

}  // namespace rules::GameUtils
