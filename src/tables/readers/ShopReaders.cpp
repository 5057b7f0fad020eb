/*
 * Applies the shop sheets' rules to the server's figures: which packages are offered and in what
 * rotation, which price text and cost to show, what a deposit pays and which speed-ups fit a kind
 * of work. Lookups take the first matching row, so sheet order matters wherever rows repeat a key.
 * Row pointers returned here point into the caller's tables and must not outlive them. The
 * functions hold no state of their own; only PickTodaysGoods draws on something that changes, the
 * caller's random generator. Money and tick sums saturate or are checked first, so large inputs do
 * not wrap.
 */
#include "tables/readers/ShopReaders.h"

#include <algorithm>

#include <limits>
#include "base/Format.h"

#include "base/NanoTicks.h"
#include "base/SaturatingCast.h"
#include "base/Text.h"
#include "tables/readers/WorldReaders.h"

namespace datatables {

using namespace nDataTables;

const cOriginalPriceString* FindOriginalPrice(std::span<const cOriginalPriceString> rows,
                                              std::string_view pid,
                                              std::optional<std::string_view> storeCurrency) {
  // Only the store's code is upper-cased, so "eur" finds an "EUR" row, while a lower-case code in
  // the sheet would not be matched.
  const std::string currency = storeCurrency ? base::ToUpper(*storeCurrency) : "USD";
  const cOriginalPriceString* usd = nullptr;
  for (const cOriginalPriceString& row : rows) {
    if (row.PID != pid) continue;
    if (row.Currency == currency) return &row;
    // The first USD row is only remembered, since a row in the store's own currency may still
    // follow.
    if (!usd && row.Currency == "USD") usd = &row;
  }
  return usd;
}

std::string PriceText(const cOriginalPriceString* row) {
  if (!row) return {};
  // The blanks are part of the pattern, so an empty sign still leaves its blank in the text.
  return base::Format("{0} {1:#,0.##} {2}", row->BefSign, row->Amount, row->AftSign);
}

std::string WrapStorePrice(const cOriginalPriceString* row, std::string_view storeText) {
  if (!row) return std::string(storeText);
  return base::Format("{0} {1} {2}", row->BefSign, storeText, row->AftSign);
}

int64_t PackageDisplayRemaining(int64_t remainingTicks, int32_t displayStandardTime_Day) {
  // This guard also keeps the modulo below from dividing by zero.
  if (displayStandardTime_Day < 1) return remainingTicks;
  // The days are widened before multiplying, because from 24,856 days on the seconds no longer fit
  // in 32 bits.
  const int64_t period = base::SecToNano(static_cast<int64_t>(displayStandardTime_Day) * 86'400);
  // With a period of 1 day, 2.5 days left show as half a day, and exactly 2 days left show as 0. A
  // remainder shorter than the period is unchanged.
  return remainingTicks % period;
}

namespace {

// Shared by the package sheets, whose row types differ but all carry NormalCashPackageType. Later
// rows of the same type are ignored.
template <class Row>
const Row* FirstOf(const std::vector<Row>& rows, NormalCashPackageType type) {
  for (const Row& row : rows) {
    if (row.NormalCashPackageType == type) return &row;
  }
  return nullptr;
}

bool SoldOut(const cNormalCashPackage& row, int32_t purchaseCount) {
  // MaxBuyCount limits purchases only when LimitBuy is 1; with another value the package never
  // sells out here.
  return row.LimitBuy == 1 && purchaseCount >= row.MaxBuyCount;
}

}  // namespace

// Runs through the conditions in turn, and the first that fails withholds the package. It needs a
// row in both the package and the display sheet, then a castle level within the inclusive range,
// purchases left, the preceding package bought up, and alliance membership where the package has
// alliance rewards.
bool IsNormalPackageOffered(const cCashPackageTable& table, NormalCashPackageType type,
                            const NormalPackageState& state) {
  const cNormalCashPackage* row = FirstOf(table.NormalCashPackage, type);
  if (!row || !FirstOf(table.NormalCashPackageDisplay, type)) return false;
  if (state.castleLevel < row->TownLevelMin || state.castleLevel > row->TownLevelMax) return false;
  if (SoldOut(*row, state.purchaseCount)) return false;
  if (row->LimitBuyCondition == 1) {
    // Offered only once the package it follows is bought up to its own limit.
    const cNormalCashPackage* before =
        FirstOf(table.NormalCashPackage, row->LimitBuyConditionPackage);
    const int32_t bought =
        state.purchaseCountOf ? state.purchaseCountOf(row->LimitBuyConditionPackage) : 0;
    // A preceding package without a row blocks the offer. Without a callback bought is 0, so a
    // MaxBuyCount of 1 or more blocks it too.
    if (!before || bought < before->MaxBuyCount) return false;
  }
  for (const cAllianceCashPackageMapping& reward : table.AllianceCashPackageMapping) {
    // The last condition, so membership alone decides here: one mapping row is enough to tie the
    // package to an alliance.
    if (reward.NormalCashPackageType == type) return state.inAlliance;
  }
  return true;
}

bool IsRepresentativeCandidate(const cCashPackageTable& table,
                               const cRepresentativePackage_Data& row,
                               const std::function<bool(NormalCashPackageType)>& boughtOnce) {
  // A sales order of 0 keeps the row out of the rotation.
  if (row.RepresentativePackageSalesOder == 0) return false;
  if (!FirstOf(table.RepresentativePackageDisplay, row.NormalCashPackageType)) return false;
  for (NormalCashPackageType condition :
       {row.ExposureConditionPackage1, row.ExposureConditionPackage2}) {
    if (condition == NormalCashPackageType::NCPAT_None) continue;
    // Both named packages must have been bought. Without a callback, a row that names a condition
    // is refused, while a row with none still passes.
    if (!boughtOnce || !boughtOnce(condition)) return false;
  }
  return true;
}

std::vector<const cRepresentativePackage_Data*> RepresentativeRotation(
    const cCashPackageTable& table, const std::function<bool(NormalCashPackageType)>& boughtOnce) {
  std::vector<const cRepresentativePackage_Data*> out;
  for (const auto& row : table.RepresentativePackage_Data)
    if (IsRepresentativeCandidate(table, row, boughtOnce)) out.push_back(&row);
  // Stable, so rows with the same group and order stay in sheet order.
  std::stable_sort(out.begin(), out.end(), [](const auto* a, const auto* b) {
    if (a->RepresentativePackageSalesGroup != b->RepresentativePackageSalesGroup)
      return a->RepresentativePackageSalesGroup < b->RepresentativePackageSalesGroup;
    return a->RepresentativePackageSalesOder < b->RepresentativePackageSalesOder;
  });
  return out;
}

int64_t RepresentativeRestartTick(const std::vector<cRepresentativePackageSchedule>& rows,
                                  int32_t salesGroup, int64_t savedStartTick) {
  constexpr int64_t kMinute = base::SecToNano(60);
  for (const auto& row : rows) {
    if (row.RepresentativePackageSalesGroup != salesGroup) continue;
    const int64_t minutes = std::max<int64_t>(0, row.RepresentativePackageScheduleMin);
    // The division comes first so that minutes * kMinute in the second test cannot overflow. A
    // restart that would pass kNeverDueTick is held at it.
    if (minutes > kNeverDueTick / kMinute || savedStartTick > kNeverDueTick - minutes * kMinute)
      return kNeverDueTick;
    return savedStartTick + minutes * kMinute;
  }
  return kNeverDueTick;
}

int64_t BankPayout(int64_t amount, int32_t interest) {
  // The screens compute the interest in single precision; the server pays the same figure.
  const float gain = static_cast<float>(amount) * static_cast<float>(interest) / 100.f;
  return base::SaturatingAdd(amount, base::TruncSaturate<int64_t>(gain));
}

std::vector<AccelerationType> AccelerationTypesFor(
    const std::vector<cAccelerationITEM_UseAttribute>& rows, AccelerationWork work) {
  std::vector<AccelerationType> kinds;
  for (const cAccelerationITEM_UseAttribute& row : rows) {
    // Reset for each row. The switch has no default, so a new AccelerationWork value without a
    // case leaves this at 0 and yields no kinds.
    int32_t flag = 0;
    switch (work) {
      case AccelerationWork::BuildBuilding:
        flag = row.BuildBuilding;
        break;
      case AccelerationWork::DemolishBuilding:
        flag = row.DemolishBuilding;
        break;
      case AccelerationWork::TrainingUnit:
        flag = row.TrainingUnit;
        break;
      case AccelerationWork::TreatmentUnit:
        flag = row.TreatmentUnit;
        break;
      case AccelerationWork::ResearchTech:
        flag = row.ResearchTech;
        break;
      case AccelerationWork::DefenseWeaponCraft:
        flag = row.DefenseWeaponCraft;
        break;
      case AccelerationWork::ArtifactRestoration:
        flag = row.ArtifactRestoration;
        break;
      case AccelerationWork::GreatmanResearch:
        flag = row.GreatmanResearch;
        break;
    }
    if (flag == 1) kinds.push_back(row.AccelerationType);
  }
  return kinds;
}

std::vector<const cShop_Resource*> ShopTabRows(const std::vector<cShop_Resource>& rows,
                                               int castleLevel) {
  std::vector<const cShop_Resource*> listed;
  for (const cShop_Resource& row : rows) {
    if (row.ShopUISign != 0 && castleLevel >= row.VisibleTownLevel) listed.push_back(&row);
  }
  return listed;
}

GoldPackageAmounts GoldPackageGold(const std::vector<cGoldCashPackageReward>& rows,
                                   GoldCashPackageType type) {
  GoldPackageAmounts gold;
  // Separate flags record that a row was found, since its GoldAmount may itself be 0 and a later
  // row must not replace it.
  bool main = false;
  bool bonus = false;
  for (const cGoldCashPackageReward& row : rows) {
    if (row.GoldCashPackageType != type) continue;
    if (!main && row.CashUItype == CashUItype::CUT_Main) {
      gold.main = row.GoldAmount;
      main = true;
    } else if (!bonus && row.CashUItype == CashUItype::CUT_Bounus) {
      gold.bonus = row.GoldAmount;
      bonus = true;
    }
  }
  return gold;
}

std::vector<int32_t> GrowthRewardSteps(const std::vector<cGrowthCashPackageTownLevelReward>& rows,
                                       GrowthCashPackageType type) {
  std::vector<int32_t> steps;
  for (const auto& row : rows) {
    if (row.GrowthCashPackageType != type) continue;
    // A level can have several reward rows but makes one step: levels 5, 5, 10, 5 give 5, 10.
    if (std::find(steps.begin(), steps.end(), row.TownLevel) == steps.end()) {
      steps.push_back(row.TownLevel);
    }
  }
  return steps;
}

bool IntegratedShopAllows(const cIntegratedShop_Attribute& product, int64_t boughtThisPeriod) {
  // With LimitedCount 3, a third purchase is allowed at 2 bought and a fourth refused at 3.
  return product.LimitedCount < 1 || boughtThisPeriod < product.LimitedCount;
}

const cMarketrenewalCost* MarketRenewalRow(const std::vector<cMarketrenewalCost>& rows,
                                           int32_t refreshesDone) {
  // A count at the top of its range has no next refresh (the sum would wrap to the first row).
  if (refreshesDone == std::numeric_limits<int32_t>::max()) return nullptr;
  const int32_t next = refreshesDone + 1;
  for (const cMarketrenewalCost& row : rows)
    if (row.MaketrenewalCount == next) return &row;
  return nullptr;
}

int32_t MarketRefreshCost(const std::vector<cMarketrenewalCost>& rows, int32_t refreshesDone) {
  if (const cMarketrenewalCost* row = MarketRenewalRow(rows, refreshesDone))
    return row->GoldCoinCost;
  // Also reached when the next count is missing within the sheet. The fallback is the last row in
  // file order, not the one with the highest count, so the sheet should be in ascending order.
  // With costs 10, 20, 30 for counts 1 to 3, one refresh done costs 20 and three or more cost 30.
  return rows.empty() ? 0 : rows.back().GoldCoinCost;
}

int64_t MarketSalePrice(int64_t itemPrice, float saleRate) {
  // Computed in double, so prices beyond float precision keep their digits. An item price of 99 at
  // a rate of 10 gives 89.1, charged as 89.
  return base::TruncSaturate<int64_t>(static_cast<double>(itemPrice) * (100.0 - saleRate) / 100.0);
}

const cMarket_ItemList* FindMarketGoods(const std::vector<cMarket_ItemList>& rows,
                                        int32_t goodsIDX) {
  for (const cMarket_ItemList& row : rows)
    if (row.MarketGoodsIDX == goodsIDX) return &row;
  return nullptr;
}

const cMarket_ItemList* PickTodaysGoods(const std::vector<cMarket_ItemList>& rows,
                                        base::Random& random) {
  std::vector<const cMarket_ItemList*> today;
  for (const cMarket_ItemList& row : rows)
    if (row.MarketGoodsCategoryType == MarketGoodsCategoryType::MGCT_TodaysGoods)
      today.push_back(&row);
  if (today.empty()) return nullptr;
  // The size is one past the last index, so this relies on Range leaving out its upper bound. The
  // empty check above guarantees at least one row.
  return today[static_cast<size_t>(random.Range(0, static_cast<int32_t>(today.size())))];
}

int64_t MarketGoodsPrice(const std::vector<cMarket_SaleApplyRate>& rates,
                         const cMarket_ItemList& good, MarketSaleGradeType grade) {
  for (const cMarket_SaleApplyRate& r : rates)
    if (r.MarketGoodsCategoryType == good.MarketGoodsCategoryType && r.SaleGrade == grade)
      return MarketSalePrice(good.ItemPrice, r.SaleRate);
  // A rate of 0 leaves the price whole but goes through the same conversion as a discounted one.
  return MarketSalePrice(good.ItemPrice, 0);
}

const cItem_Goods_Mapping* GoodsMapping(const cShopTable& shop, GoodsType goods) {
  for (const cItem_Goods_Mapping& row : shop.Item_Goods_Mapping)
    if (row.GoodsType == goods) return &row;
  return nullptr;
}

namespace {
// Lets the tab sheets share one lookup although their row types differ; each row type needs
// GoodsType, GoodsRibbonType and SalesPrice. FindGoodsRow ignores ShopUISign, so goods that
// ShopTabRows leaves out still get a price.
template <class Row>
std::optional<GoodsTabPrice> PriceIn(const std::vector<Row>& rows, GoodsType goods) {
  const Row* row = FindGoodsRow(rows, goods);
  if (!row) return std::nullopt;
  return GoodsTabPrice{row->GoodsRibbonType, row->SalesPrice};
}
}  // namespace

std::optional<GoodsTabPrice> GoodsPriceOnTab(const cShopTable& shop, ShopTapType tab,
                                             GoodsType goods) {
  switch (tab) {
    case ShopTapType::STT_HotSale:
      return PriceIn(shop.Shop_HotSale, goods);
    case ShopTapType::STT_Resource:
      return PriceIn(shop.Shop_Resource, goods);
    case ShopTapType::STT_Battle:
      return PriceIn(shop.Shop_Battle, goods);
    case ShopTapType::STT_Buff:
      return PriceIn(shop.Shop_Buff, goods);
    case ShopTapType::STT_Etc:
      return PriceIn(shop.Shop_Etc, goods);
    case ShopTapType::STT_GoodsPopup:
      return PriceIn(shop.Shop_PublicStore, goods);
    // A tab without a sheet here gives the same empty result as goods missing from a sheet, so
    // callers cannot tell the two apart.
    default:
      return std::nullopt;
  }
}

const cMiniGame_Free* FreeTicketRow(const std::vector<cMiniGame_Free>& rows, MiniGameType game) {
  for (const cMiniGame_Free& row : rows)
    if (row.MiniGameType == game) return &row;
  return nullptr;
}

float SlotMachineBonusMultiplier(const cMiniGame_Ticket& row) {
  // The value is a percentage on top of the base 100: 0 gives a multiplier of about 1 and 50 about
  // 1.5.
  return static_cast<float>(row.AdditionalRewardPer + 100) * 0.01f;
}

}  // namespace datatables
