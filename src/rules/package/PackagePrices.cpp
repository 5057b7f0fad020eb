/*
 * Maps cash packages to store product ids and back, and builds the price texts shown for them.
 * From row to id, PickStoreProductId takes the one column that fits the market; from id to row,
 * TypeOfId accepts a match in any of the three columns. PackagePriceText prefers the store's own
 * price over the Pid table, while ProductOriPriceText and WrapCurrencyCode share OriginalRow to
 * choose their table row. GetPackagePriceStr and GetProductOriPrice give empty text outside the
 * three store markets.
 */
#include "rules/package/PackagePrices.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Text.h"
#include "core/GameData.h"
#include "rules/device/DeviceSettings.h"
#include "tables/readers/ShopReaders.h"

namespace rules::GameUtils {

namespace {

using namespace nDataTables;

// A bare number as a store without a currency sign writes it: a digit, then digits, commas
// and points.
bool IsBareNumber(std::string_view price) {
  // The empty test must come first, since front() on an empty view is undefined. "1,200" passes,
  // while "$4.99" and ",500" fail on their first character.
  if (price.empty() || price.front() < '0' || price.front() > '9') return false;
  return std::all_of(price.begin(), price.end(),
                     [](char c) { return (c >= '0' && c <= '9') || c == ',' || c == '.'; });
}

// The result points into the caller's store list and is valid only as long as that list is; null
// means the store does not list the product.
const platform::SdkProduct* StoreEntry(std::span<const platform::SdkProduct> store,
                                       std::string_view productId) {
  auto it = std::find_if(store.begin(), store.end(),
                         [&](const auto& p) { return p.ProductId == productId; });
  return it == store.end() ? nullptr : &*it;
}

// Works for any row type that has the three id columns under these exact names. The picked view is
// copied into a string, so the result does not depend on the row's lifetime.
template <class Row>
std::string RowId(const Row& row) {
  return std::string(PickStoreProductId(GetMarketType(), row.GoogleProudctID, row.OneStoreProudctID,
                                        row.IOSProductID));
}

// The column is a member pointer, so one search serves sheets whose type columns differ in name
// and enum. Empty text can mean no such row or a market without an id column.
template <class Row, class Type>
std::string IdOfType(const std::vector<Row>& rows, Type Row::*column, int type) {
  for (const auto& r : rows) {
    if (static_cast<int>(r.*column) == type) return RowId(r);
  }
  return {};
}

// The market plays no part: an id from any of the three stores finds its row, and the first
// matching row wins.
template <class Row, class Type>
int TypeOfId(const std::vector<Row>& rows, Type Row::*column, std::string_view id) {
  for (const auto& r : rows) {
    if (r.GoogleProudctID == id || r.OneStoreProudctID == id || r.IOSProductID == id)
      return static_cast<int>(r.*column);
  }
  return -1;
}

// The store's currency code is passed along when the product is listed there; otherwise the row is
// looked up with no currency given.
const cOriginalPriceString* OriginalRow(std::string_view productId,
                                        std::span<const platform::SdkProduct> store,
                                        std::span<const cOriginalPriceString> rows) {
  const auto* entry = StoreEntry(store, productId);
  return datatables::FindOriginalPrice(
      rows, productId, entry ? std::optional<std::string_view>(entry->CurrencyCode) : std::nullopt);
}

// Names the same three markets as the switch in PickStoreProductId. A market added to only one of
// them would either get no price text or get it for an empty id.
bool IsStoreMarket(AppMarketType market) {
  return market == AppMarketType::AMT_Android_Google || market == AppMarketType::AMT_IOS ||
         market == AppMarketType::AMT_Android_OneStore;
}

}  // namespace

// The result is a view of one of the arguments, so the text behind them must outlive it.
std::string_view PickStoreProductId(AppMarketType market, std::string_view googlePid,
                                    std::string_view onePid, std::string_view iosPid) {
  switch (market) {
    case AppMarketType::AMT_Android_Google:
      return googlePid;
    case AppMarketType::AMT_IOS:
      return iosPid;
    case AppMarketType::AMT_Android_OneStore:
      return onePid;
    default:
      return {};
  }
}

std::string GetProductId(const cGoldCashPackage& row) { return RowId(row); }
std::string GetProductId(const cNormalCashPackage& row) { return RowId(row); }
std::string GetProductId(const cGrowthCashPackage& row) { return RowId(row); }
std::string GetProductId(const cActionCashPackage& row) { return RowId(row); }
std::string GetProductId(const cVoucherCashPackage& row) { return RowId(row); }
std::string GetProductId(const cGroupCashPackage& row) { return RowId(row); }

// The type is searched only in the sheet its group names, so both values are needed to identify a
// package.
std::string GetProductId(CashSalesGroupType groupType, int type) {
  const auto t = datatables::CashPackageTable();
  switch (groupType) {
    case CashSalesGroupType::CSGT_GoldCashPackage:
      return IdOfType(t->GoldCashPackage, &cGoldCashPackage::GoldCashPackageType, type);
    case CashSalesGroupType::CSGT_NormalCashPackage:
      return IdOfType(t->NormalCashPackage, &cNormalCashPackage::NormalCashPackageType, type);
    case CashSalesGroupType::CSGT_GrowthCashPackage:
      return IdOfType(t->GrowthCashPackage, &cGrowthCashPackage::GrowthCashPackageType, type);
    case CashSalesGroupType::CSGT_VoucherCashPackage:
      return IdOfType(t->VoucherCashPackage, &cVoucherCashPackage::VoucherCashPackageType, type);
    case CashSalesGroupType::CSGT_ActionCashPackage:
      return IdOfType(t->ActionCashPackage, &cActionCashPackage::ActionCashPackageType, type);
    case CashSalesGroupType::CSGT_GroupCashPackage:
      return IdOfType(t->GroupCashPackage, &cGroupCashPackage::GroupCashPackageType, type);
    default:
      return {};
  }
}

// The reverse of GetProductId by group. A sales group added to one switch needs its case in the
// other, or ids resolve in one direction only.
int GetCashPackageType(const cCashPackageTable& t, CashSalesGroupType groupType,
                       std::string_view id) {
  switch (groupType) {
    case CashSalesGroupType::CSGT_GoldCashPackage:
      return TypeOfId(t.GoldCashPackage, &cGoldCashPackage::GoldCashPackageType, id);
    case CashSalesGroupType::CSGT_NormalCashPackage:
      return TypeOfId(t.NormalCashPackage, &cNormalCashPackage::NormalCashPackageType, id);
    case CashSalesGroupType::CSGT_GrowthCashPackage:
      return TypeOfId(t.GrowthCashPackage, &cGrowthCashPackage::GrowthCashPackageType, id);
    case CashSalesGroupType::CSGT_VoucherCashPackage:
      return TypeOfId(t.VoucherCashPackage, &cVoucherCashPackage::VoucherCashPackageType, id);
    case CashSalesGroupType::CSGT_ActionCashPackage:
      return TypeOfId(t.ActionCashPackage, &cActionCashPackage::ActionCashPackageType, id);
    case CashSalesGroupType::CSGT_GroupCashPackage:
      return TypeOfId(t.GroupCashPackage, &cGroupCashPackage::GroupCashPackageType, id);
    default:
      return -1;
  }
}

int GetCashPackageType(CashSalesGroupType groupType, std::string_view productId) {
  return GetCashPackageType(*datatables::CashPackageTable(), groupType, productId);
}

CashSalesGroupType GetCashSalesGroupType(std::string_view productId) {
  for (const auto& r : datatables::CashPackageTable()->CashPackage_Pid) {
    if (r.PID == productId) return r.CashSalesGroupType;
  }
  return CashSalesGroupType::CSGT_None;
}

// The store's text is returned as it stands unless it is a bare won amount: "1,200" with code
// "krw" becomes the won sign plus "1,200", while a price that already carries a sign is left
// alone. Empty text means neither list holds the id.
std::string PackagePriceText(std::string_view productId, AppMarketType market,
                             std::span<const platform::SdkProduct> store,
                             std::span<const cCashPackage_Pid> pids) {
  // Spelled as UTF-8 bytes, the signs do not depend on the encoding the compiler assumes for the
  // source.
  static constexpr std::string_view kWon = "\xEF\xBF\xA6";     // U+FFE6
  static constexpr std::string_view kDollar = "\xEF\xBC\x84";  // U+FF04
  if (const auto* entry = StoreEntry(store, productId)) {
    // A OneStore price is taken as won whatever its currency code says.
    const bool won = base::ToUpper(entry->CurrencyCode) == "KRW" ||
                     market == AppMarketType::AMT_Android_OneStore;
    if (won && IsBareNumber(entry->Price)) return std::string(kWon) + entry->Price;
    return entry->Price;
  }
  for (const auto& r : pids) {
    if (r.PID != productId) continue;
    // The table stores amount and currency apart, so the sign is added here: the won sign for
    // exactly "KRW", the dollar sign for the rest.
    return base::Format("{0}{1}", r.Currency == "KRW" ? kWon : kDollar, r.Amount);
  }
  return {};
}

std::string ProductOriPriceText(std::string_view productId,
                                std::span<const platform::SdkProduct> store,
                                std::span<const cOriginalPriceString> rows) {
  return datatables::PriceText(OriginalRow(productId, store, rows));
}

std::string WrapCurrencyCode(std::string_view productId, std::string_view price,
                             std::span<const platform::SdkProduct> store,
                             std::span<const cOriginalPriceString> rows) {
  return datatables::WrapStorePrice(OriginalRow(productId, store, rows), price);
}

// The ids go Google, OneStore, iOS; all are string_view, so the compiler will not catch a swap.
// The picked id is a view of one of them and is used only within this call.
std::string GetPackagePriceStr(std::string_view g, std::string_view o, std::string_view i) {
  const auto market = GetMarketType();
  const auto id = PickStoreProductId(market, g, o, i);
  if (!IsStoreMarket(market)) return {};
  return PackagePriceText(id, market, core::GameData::SDKPurchaseItem,
                          datatables::CashPackageTable()->CashPackage_Pid);
}

std::string GetProductOriPrice(std::string_view g, std::string_view o, std::string_view i) {
  const auto market = GetMarketType();
  const auto id = PickStoreProductId(market, g, o, i);
  if (!IsStoreMarket(market)) return {};
  // The table is reached through a temporary that lasts until the end of this statement; the
  // result is an owned string, so no view of the rows gets out.
  return ProductOriPriceText(id, core::GameData::SDKPurchaseItem,
                             datatables::CashPackageTable()->OriginalPriceString);
}

}  // namespace rules::GameUtils
