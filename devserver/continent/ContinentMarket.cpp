/*
 * Answers the three town market commands from a small shelf of goods. Reply first lets TurnPeriod
 * restock a shelf whose period has ended, then lists, redraws or sells from slots_. DrawOne picks
 * a good that no slot holds yet, and Draw repeats it until the shelf is full or nothing more fits.
 * Every pick comes from random_, so the order of requests decides which goods a given seed brings.
 */
#include "devserver/continent/ContinentMarket.h"

#include <algorithm>

#include "core/Resmanager.h"
#include "devserver/continent/ContinentItems.h"
#include "tables/DataTables.h"
#include "tables/groups/MarketTable.h"
#include "tables/groups/repeatperiodTable.h"
#include "tables/readers/ShopReaders.h"
#include "tables/readers/WorldReaders.h"

namespace devserver {

using packet_client2continent::CommandID;

struct ContinentMarket::Tables {
  datatables::DataTables::ThreadStore store;
};

namespace {

constexpr uint16_t kGoldCoin = 1;  // StackableType ST_GoldCoin

base::Json Refused(const char* error) { return base::Json{{"Error", error}}; }

}  // namespace

ContinentMarket::ContinentMarket() : tables_(std::make_unique<Tables>()) {}
// Defined here because unique_ptr needs the complete Tables type to delete it, and the header only
// declares that type.
ContinentMarket::~ContinentMarket() = default;

std::string ContinentMarket::Load(const base::Json& market) {
  if (!market.is_object()) return "the market is not an object";
  random_.seed(market.value("seed", 1u));
  slots_.clear();
  for (const base::Json& g : market.value("goods", base::Json::array())) {
    if (!g.is_object() || !g.contains("GoodsID")) return "a good lacks \"GoodsID\"";
    // Tested before the push, so with kSlots at 4 the fifth good is refused.
    if (slots_.size() == kSlots) return "more goods than slots";
    slots_.push_back({g.value("GoodsID", 0), g.value("MarketSaleGradeType", 1)});
  }
  refreshes_ = market.value("RefreshCount", 0);
  return {};
}

// Returns a slot with goods 0 when no row fits, which callers must check. A MaxTownLevel below 1
// means no upper bound: a row with levels 5 and 0 fits castle 5 and higher.
ContinentMarket::Slot ContinentMarket::DrawOne(int castleLevel) {
  std::vector<const nDataTables::cMarket_ItemList*> fit;
  for (const auto& row : datatables::MarketTable()->Market_ItemList)
    if (row.MinTownLevel <= castleLevel &&
        (row.MaxTownLevel < 1 || castleLevel <= row.MaxTownLevel) &&
        std::none_of(slots_.begin(), slots_.end(),
                     [&row](const Slot& s) { return s.goods == row.MarketGoodsIDX; }))
      fit.push_back(&row);
  if (fit.empty()) return {};
  const auto* row = fit[random_() % fit.size()];
  std::vector<int> grades;
  // Grades are gathered per row, so one listed twice for the category is drawn twice as often.
  for (const auto& r : datatables::MarketTable()->Market_SaleApplyRate)
    if (r.MarketGoodsCategoryType == row->MarketGoodsCategoryType)
      grades.push_back(static_cast<int>(r.SaleGrade));
  const int grade = grades.empty() ? 5 : grades[random_() % grades.size()];  // MSGT_NotSaleType
  return {row->MarketGoodsIDX, grade};
}

void ContinentMarket::Draw(int castleLevel, bool all) {
  if (all) slots_.clear();
  // DrawOne sees the slots pushed so far, which keeps the goods distinct. The break matters: with
  // too few fitting goods the shelf stays short instead of looping forever.
  while (slots_.size() < kSlots) {
    const Slot s = DrawOne(castleLevel);
    if (s.goods == 0) break;
    slots_.push_back(s);
  }
}

void ContinentMarket::TurnPeriod(int castleLevel, int64_t now) {
  const auto periods = datatables::repeatperiodTable();
  const auto type = nDataTables::RepeatWorkType::RWT_MarketGoodsResetTime;
  if (!periods) return;
  // The first request finds periodEnd_ at 0, so it only sets the end and keeps the fixture's goods
  // and refresh count. Both tests must see the old end, so it is moved on last.
  if (periodEnd_ != 0 && now >= periodEnd_) {
    refreshes_ = 0;
    Draw(castleLevel, true);
  }
  if (periodEnd_ == 0 || now >= periodEnd_)
    periodEnd_ = datatables::NextRepeatReset(*periods, type, now);
}

std::optional<base::Json> ContinentMarket::Reply(CommandID cmd, const base::Json& request,
                                                 base::Json& wallet, ContinentItems* items,
                                                 int castleLevel, int64_t now) {
  if (cmd != CommandID::TownMarketInfo && cmd != CommandID::TownMarketRefresh &&
      cmd != CommandID::BuyTownMarketItem)
    return std::nullopt;
  // Without the sheets there is no market to play: the default replies answer.
  if (!core::Resmanager::BuiltInResources()) return std::nullopt;
  // Must outlive all the table reads below, including those in TurnPeriod and Draw.
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  TurnPeriod(castleLevel, now);
  if (cmd == CommandID::TownMarketInfo) {
    Draw(castleLevel, false);
    base::Json goods = base::Json::array();
    for (const Slot& s : slots_)
      goods.push_back({{"GoodsID", s.goods}, {"MarketSaleGradeType", s.grade}});
    return base::Json{{"Info", {{"GoodsList", goods}, {"RefreshCount", refreshes_}}}};
  }
  if (cmd == CommandID::TownMarketRefresh) {
    // Priced by the redraws already used, so the count goes up only after payment; the period's
    // first redraw is priced at count 0.
    const int64_t cost =
        datatables::MarketRefreshCost(datatables::MarketTable()->MarketrenewalCost, refreshes_);
    if (!PayGoldFrom(wallet, cost)) return Refused("EC_InsufficientWallet");
    ++refreshes_;
    Draw(castleLevel, true);
    return base::Json::object();
  }
  const int32_t goods = request.value("GoodsID", 0);
  const int32_t slot = request.value("Slot", -1);
  // The range test has to come before the index. Slot and good must both match, as TurnPeriod may
  // just have replaced the shelf the client saw.
  if (slot < 0 || slot >= static_cast<int32_t>(slots_.size()) || slots_[slot].goods != goods)
    return Refused("EC_InvalidParam");
  const auto* row = datatables::FindMarketGoods(datatables::MarketTable()->Market_ItemList, goods);
  if (!row) return Refused("EC_InvalidParam");
  const int64_t price = datatables::MarketGoodsPrice(
      datatables::MarketTable()->Market_SaleApplyRate, *row,
      static_cast<nDataTables::MarketSaleGradeType>(slots_[slot].grade));
  const auto currency = static_cast<uint16_t>(row->StackableType);
  if (currency == kGoldCoin) {
    if (!PayGoldFrom(wallet, price)) return Refused("EC_InsufficientWallet");
  } else {
    if (WalletAmount(wallet, currency) < price) return Refused("EC_InsufficientWallet");
    AddToWallet(wallet, currency, -price);
  }
  if (items) items->Grant(static_cast<uint16_t>(row->ItemType), row->ItemCount);
  // DrawOne skips goods found in slots_, so the sold one must be cleared first to be drawable
  // again.
  slots_[slot].goods = 0;  // the sold good may come back, but never twice on the shelf
  slots_[slot] = DrawOne(castleLevel);
  // Erasing moves later goods down one slot; the next TownMarketInfo tries to fill the shelf again
  // at its end.
  if (slots_[slot].goods == 0) slots_.erase(slots_.begin() + slot);
  return base::Json::object();
}

}  // namespace devserver
