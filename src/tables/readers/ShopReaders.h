// How the shop screens read the package, shop, bank and speed-up sheets: pure functions over
// the rows, the castle level and the server's figures, so screens and tests apply one rule.
//
//   auto row = datatables::FindOriginalPrice(cash->OriginalPriceString, pid, storeCurrency);
//   label.text = datatables::PriceText(row);               // "$ 4.99 " ... always two blanks
//   int64_t payout = datatables::BankPayout(1000, 3);       // 1030
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Random.h"
#include "tables/groups/CashPackageTable.h"
#include "tables/groups/IntegratedShopTable.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/MarketTable.h"
#include "tables/groups/MiniGameTable.h"
#include "tables/groups/ShopTable.h"

namespace datatables {

// Store product identifier of a package row on a market type (1 Google, 2 iOS, 3 OneStore);
// none on another market.
template <class PackageRow>
std::optional<std::string> GetProductID(const PackageRow& row, int marketType) {
  switch (marketType) {
    case 1:
      return row.GoogleProudctID;
    case 2:
      return row.IOSProductID;
    case 3:
      return row.OneStoreProudctID;
    default:
      return std::nullopt;
  }
}

// The price row of a product: its row in the store's currency (upper-cased; "USD" when the
// store lists no such product), else its "USD" row; null without either.
const nDataTables::cOriginalPriceString* FindOriginalPrice(
    std::span<const nDataTables::cOriginalPriceString> rows, std::string_view pid,
    std::optional<std::string_view> storeCurrency);
// "{BefSign} {Amount:#,0.##} {AftSign}"; empty without a row.
std::string PriceText(const nDataTables::cOriginalPriceString* row);
// The store's own price text wrapped in the row's signs; the store's text alone without a row.
std::string WrapStorePrice(const nDataTables::cOriginalPriceString* row,
                           std::string_view storeText);

// The remaining time a package shows: modulo the countdown period when it is at least a day.
int64_t PackageDisplayRemaining(int64_t remainingTicks, int32_t displayStandardTime_Day);

// What a normal package's offer depends on besides its rows.
struct NormalPackageState {
  int castleLevel = 0;
  int32_t purchaseCount = 0;  // the server's count for this package
  bool inAlliance = false;
  // The server's purchase count of another package.
  std::function<int32_t(nDataTables::NormalCashPackageType)> purchaseCountOf;
};
// Whether the package shop offers a package the server lists as on sale.
bool IsNormalPackageOffered(const nDataTables::cCashPackageTable& table,
                            nDataTables::NormalCashPackageType type,
                            const NormalPackageState& state);
// Whether a row may take part in the representative rotation.
bool IsRepresentativeCandidate(
    const nDataTables::cCashPackageTable& table,
    const nDataTables::cRepresentativePackage_Data& row,
    const std::function<bool(nDataTables::NormalCashPackageType)>& boughtOnce);

// The representative rotation: the candidates by ascending sales group, then sales order.
std::vector<const nDataTables::cRepresentativePackage_Data*> RepresentativeRotation(
    const nDataTables::cCashPackageTable& table,
    const std::function<bool(nDataTables::NormalCashPackageType)>& boughtOnce);
// When the rotation starts again from its first group: the saved start plus the current group's
// schedule minutes; kNeverDueTick without a schedule row. Ticks are nanoseconds.
int64_t RepresentativeRestartTick(
    const std::vector<nDataTables::cRepresentativePackageSchedule>& rows, int32_t salesGroup,
    int64_t savedStartTick);

// The payout of a bank deposit: the amount plus its interest in percent, the fraction dropped.
int64_t BankPayout(int64_t amount, int32_t interest);

// The kinds of work a speed-up popup is opened for.
enum class AccelerationWork {
  BuildBuilding,
  DemolishBuilding,
  TrainingUnit,
  TreatmentUnit,
  ResearchTech,
  DefenseWeaponCraft,
  ArtifactRestoration,
  GreatmanResearch,
};
// The speed-up kinds usable on that work: the rows whose column for it holds exactly 1.
std::vector<nDataTables::AccelerationType> AccelerationTypesFor(
    const std::vector<nDataTables::cAccelerationITEM_UseAttribute>& rows, AccelerationWork work);

// The rows an item shop tab lists, in file order: ShopUISign not 0.
template <class GoodsRow>
std::vector<const GoodsRow*> ShopTabRows(const std::vector<GoodsRow>& rows) {
  std::vector<const GoodsRow*> listed;
  for (const GoodsRow& row : rows) {
    if (row.ShopUISign != 0) listed.push_back(&row);
  }
  return listed;
}
// The resource tab also needs the castle level to reach VisibleTownLevel.
std::vector<const nDataTables::cShop_Resource*> ShopTabRows(
    const std::vector<nDataTables::cShop_Resource>& rows, int castleLevel);
// The row a purchase prices with: the first of the goods type, listed or not.
template <class GoodsRow>
const GoodsRow* FindGoodsRow(const std::vector<GoodsRow>& rows, nDataTables::GoodsType goods) {
  for (const GoodsRow& row : rows) {
    if (row.GoodsType == goods) return &row;
  }
  return nullptr;
}

// The gold of a gold package: the first main row and the first bonus row (0 without one).
struct GoldPackageAmounts {
  int32_t main = 0;
  int32_t bonus = 0;
};
GoldPackageAmounts GoldPackageGold(const std::vector<nDataTables::cGoldCashPackageReward>& rows,
                                   nDataTables::GoldCashPackageType type);
// The reward steps of a growth package: its distinct castle levels in row order.
std::vector<int32_t> GrowthRewardSteps(
    const std::vector<nDataTables::cGrowthCashPackageTownLevelReward>& rows,
    nDataTables::GrowthCashPackageType type);

// Whether an integrated-shop product allows another purchase this period (LimitedCount below
// 1: unlimited).
bool IntegratedShopAllows(const nDataTables::cIntegratedShop_Attribute& product,
                          int64_t boughtThisPeriod);
// The renewal row for the refresh after refreshesDone; none past the sheet or at the top of range.
const nDataTables::cMarketrenewalCost* MarketRenewalRow(
    const std::vector<nDataTables::cMarketrenewalCost>& rows, int32_t refreshesDone);
// The gold price of the next market refresh: the row of the refresh count plus 1, past the
// last row the last row's cost; 0 (free) for an empty sheet.
int32_t MarketRefreshCost(const std::vector<nDataTables::cMarketrenewalCost>& rows,
                          int32_t refreshesDone);
// A market good's price after its sale rate in percent, the fraction dropped.
int64_t MarketSalePrice(int64_t itemPrice, float saleRate);
// The first market row of a good's id, or none.
const nDataTables::cMarket_ItemList* FindMarketGoods(
    const std::vector<nDataTables::cMarket_ItemList>& rows, int32_t goodsIDX);
// A good drawn at random from the market's Today's Goods rows, shown by the free-reset effect;
// none when the sheet has no such rows.
const nDataTables::cMarket_ItemList* PickTodaysGoods(
    const std::vector<nDataTables::cMarket_ItemList>& rows, base::Random& random);
// A market good's price to pay at a sale grade: the sale rate of the first row of its category
// and grade (none taken off without a row).
int64_t MarketGoodsPrice(const std::vector<nDataTables::cMarket_SaleApplyRate>& rates,
                         const nDataTables::cMarket_ItemList& good,
                         nDataTables::MarketSaleGradeType grade);
// What a unit of shop goods holds: the first goods-to-item row of the goods; none without.
const nDataTables::cItem_Goods_Mapping* GoodsMapping(const nDataTables::cShopTable& shop,
                                                     nDataTables::GoodsType goods);
// The ribbon and price of goods on an item shop tab: the first row of the tab's sheet with the
// goods (the gift shop's sheet for STT_GoodsPopup); none for another tab or goods not in it.
struct GoodsTabPrice {
  nDataTables::GoodsRibbonType ribbon{};
  int64_t price = 0;
};
std::optional<GoodsTabPrice> GoodsPriceOnTab(const nDataTables::cShopTable& shop,
                                             nDataTables::ShopTapType tab,
                                             nDataTables::GoodsType goods);
// The free-ticket row of a mini-game: its first row; none for a game without free tickets.
const nDataTables::cMiniGame_Free* FreeTicketRow(
    const std::vector<nDataTables::cMiniGame_Free>& rows, nDataTables::MiniGameType game);
// The slot machine's bonus multiplier of a ticket row: (AdditionalRewardPer + 100) x 0.01.
float SlotMachineBonusMultiplier(const nDataTables::cMiniGame_Ticket& row);

}  // namespace datatables
