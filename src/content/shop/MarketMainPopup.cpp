/*
 * Draws the market's slots and runs buying and refreshing in them. The ids and sale grades of the
 * goods come from the town's market data, their names, base prices and refresh costs from the
 * market tables; a goods id joins the two. A tap checks the balance and leads to a request through
 * the hub, and the cells wait for the answer before they change. MarketObserver passes that answer
 * on: a purchase turns one cell over to its replacement, a refresh or reset turns the cells over
 * one after another. These turns are routines of the popup counted in flipping_, and input is
 * released when the count returns to zero.
 */
#include "content/shop/MarketMainPopup.h"

#include <string>

#include "base/Format.h"
#include "content/items/ItemUseBuyPopups.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/services/HubPopups.h"
#include "core/services/HubTown.h"
#include "protocol/CoreRecords.h"
#include "protocol/ItemShopCommands.h"
#include "routine/HubAccess.h"
#include "routine/HubNet.h"
#include "routine/item/HubWallet.h"
#include "routine/session/HubDailyReset.h"
#include "routine/session/HubHudRequests.h"
#include "rules/item/IconWidgets.h"
#include "rules/item/ItemUtils.h"
#include "rules/text/TextFormat.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/TownHolder.h"
#include "tables/readers/ShopReaders.h"
#include "ui/Popups.h"
#include "ui/UIText.h"
#include "widgets/Tween.h"

namespace content {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
using nDataTables::MarketSaleGradeType;
using nDataTables::StackableType;

namespace {

constexpr std::string_view kMarketSheet = "String_UI_Market";

// Null for an id the table does not have; callers check for it and hide the cell or do without the
// row.
const nDataTables::cMarket_ItemList* MarketRow(int32_t goods) {
  return datatables::FindMarketGoods(datatables::MarketTable()->Market_ItemList, goods);
}

// Null when any link of the chain is absent, so callers need a single check. The pointer leads
// into the live town data: copy what is needed before a routine waits, as FlipAll does with the
// ids.
const std::vector<pc::TownMarketGoodsInfo>* MarketGoods() {
  const auto& town = core::GameData::MyTownInfo;
  if (!town || !town->marketInfo || !town->marketInfo->Info || !town->marketInfo->Info->GoodsList)
    return nullptr;
  return &*town->marketInfo->Info->GoodsList;
}

// The flag of each sale grade; NotSaleType and unknown grades show none.
// The goods of each slot, in slot order: a slot number is its goods' index here.
std::vector<int32_t> SlotGoodsIds() {
  const auto& town = core::GameData::MyTownInfo;
  return town ? town->GetPermissionMarketItem() : std::vector<int32_t>{};
}

// The result is never null, only possibly empty, so SetInfo can test its first character to decide
// whether to show the flag.
const char* SaleFlag(MarketSaleGradeType grade) {
  switch (grade) {
    case MarketSaleGradeType::MSGT_Normal:
      return "flag_brown";
    case MarketSaleGradeType::MSGT_Special:
      return "flag_green";
    case MarketSaleGradeType::MSGT_Big:
      return "flag_pink";
    case MarketSaleGradeType::MSGT_SpecialBig:
      return "flag_red";
    case MarketSaleGradeType::MSGT_SuperSpecial:
      return "flag_blue";
    case MarketSaleGradeType::MSGT_TodaySale:
      return "flag_yellow";
    default:
      return "";
  }
}

// The one effect object of each sale grade; unknown grades light none.
int SaleEffect(MarketSaleGradeType grade) {
  switch (grade) {
    case MarketSaleGradeType::MSGT_NotSaleType:
      return 0;
    case MarketSaleGradeType::MSGT_Normal:
      return 1;
    case MarketSaleGradeType::MSGT_Special:
      return 2;
    case MarketSaleGradeType::MSGT_SuperSpecial:
      return 3;
    case MarketSaleGradeType::MSGT_Big:
      return 4;
    case MarketSaleGradeType::MSGT_SpecialBig:
      return 5;
    case MarketSaleGradeType::MSGT_TodaySale:
      return 6;
    default:
      return -1;
  }
}

// Turns 0 to 255 channels into the sprite's 0 to 1 range, so a channel of 51 becomes 0.2. An item
// without display data leaves the former colour in place.
void TintByGrade(widgets::UISprite* sprite, nDataTables::ItemType item) {
  const auto* display = GU::GetItem_Display(item);
  if (!sprite || !display) return;
  const rules::Color32 c = GU::GetItemBGColor(display->ItemIconGrade);
  sprite->color = {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f};
}

// Does nothing without a UI manager, so it can also be called while the popup is being disabled.
void BlockInput(bool on) {
  if (ui::UIManager::HasInstance()) ui::UIManager::instance()->SetBlockInput(on);
}

// Maps the currency of a goods row to the kind the buy popup expects; a type outside these six
// becomes BCRT_None.
nDataTables::BuyConditionResourceType CurrencyKind(StackableType type) {
  using B = nDataTables::BuyConditionResourceType;
  switch (type) {
    case StackableType::ST_GoldCoin:
      return B::BCRT_GoldCoin;
    case StackableType::RT_Food:
      return B::BCRT_Food;
    case StackableType::RT_Wood:
      return B::BCRT_Wood;
    case StackableType::RT_Stone:
      return B::BCRT_Stone;
    case StackableType::RT_Iron:
      return B::BCRT_Iron;
    case StackableType::RT_SilverCoin:
      return B::BCRT_SilverCoin;
    default:
      return B::BCRT_None;
  }
}

}  // namespace

// ---- One slot --------------------------------------------------------------------------------

void MarketMainList::Awake() {
  View::Awake();
  widgets::EventDelegate::Set(button->onClick, [this] { OnBuy(); });
  // The observer is added once per object, so waking an object that already carries one does not
  // make it reprice twice.
  if (!GetObject().GetComponent<MarketCellObserver>())
    GetObject().AddComponent<MarketCellObserver>();
}

// Reports the background colour and, during a turn, the current angle, interpolated between the
// tween's ends: at factor 0.25 a turn from 0 to 360 reads 90.00.
std::string MarketMainList::DumpText() const {
  auto* self = const_cast<MarketMainList*>(this);
  std::string text;
  if (auto* bg = self->spItemBG.Get()) text = "bg=" + bg->color.ToHex();
  if (const auto* t = GetObject().GetComponent<widgets::TweenRotation>(); t && t->IsPlaying())
    text += " turn=" + widgets::DumpFixed2(t->from.x + (t->to.x - t->from.x) * t->Factor());
  return text;
}

// A goods id of 0 marks a cell that SetInfo has not filled yet; it has no price to draw.
void MarketCellObserver::OnUpdateWalletInfo() {
  if (auto* cell = GetObject().GetComponent<MarketMainList>();
      cell && cell->marketItemList.MarketGoodsIDX)
    cell->SetPrice();
}

// Worked out from the row and the grade on every call, so both must be set before the price is
// drawn or charged.
int64_t MarketMainList::Price() const {
  return datatables::MarketGoodsPrice(datatables::MarketTable()->Market_SaleApplyRate,
                                      marketItemList, marketSaleGradeType);
}

// Fills the cell from the table row and looks up the sale grade by goods id in the town's current
// list. Cells are reused for other goods, so everything the previous good could have left behind
// is set again here. The row is copied, so the cell does not depend on the caller's reference.
void MarketMainList::SetInfo(const nDataTables::cMarket_ItemList& row) {
  marketItemList = row;
  marketSaleGradeType = MarketSaleGradeType::MSGT_None;
  if (const auto* goods = MarketGoods())
    for (const auto& g : *goods)
      if (g.GoodsID == row.MarketGoodsIDX) {
        marketSaleGradeType = static_cast<MarketSaleGradeType>(g.MarketSaleGradeType);
        break;
      }
  // Renaming the object means a cell can no longer be found by its first name, which is why Cell
  // goes by child index.
  GetObject().SetName(std::to_string(row.MarketGoodsIDX));
  GU::SetItemIconSprite(ItemIconSprite.Get(), row.ItemType);
  AmountLabel->SetText(GU::GetItemAmount(row.ItemType));
  itemNameLabel->SetText(GU::GetItemName(row.ItemType).value_or(std::string()));
  itemCountLabel->SetText(std::to_string(row.ItemCount));
  TintByGrade(spItemBG.Get(), row.ItemType);
  valueSprite->SetSpriteName(GU::GetResourceIcon(row.StackableType));
  const bool sale = marketSaleGradeType != MarketSaleGradeType::MSGT_NotSaleType;
  saleSprite->GetObject().SetActive(sale && *SaleFlag(marketSaleGradeType));
  objPriceCancel->SetActive(sale);
  saleSprite->SetSpriteName(SaleFlag(marketSaleGradeType));
  const int effect = SaleEffect(marketSaleGradeType);
  // Lights at most one effect: MSGT_Big gives 4, so only index 4 is active, and -1 matches no
  // index and turns all of them off.
  for (int i = 0; i < kEffectCount; ++i)
    if (engine::Object* e = effectList[i].Get()) e->SetActive(i == effect);
  // Cleared first, so a grade without a table row does not keep the text of the cell's previous
  // good.
  saleLabel->SetText({});
  for (const auto& g : datatables::MarketTable()->Market_SaleGrade)
    if (g.MarketSaleGradeType == marketSaleGradeType) {
      saleLabel->SetText(ui::LocalText(kMarketSheet, g.StringIDX));
      break;
    }
  beforeValeLabel->SetText(base::Format("{0:##,##0}", row.ItemPrice));
  SetPrice();
  // A sold slot is refilled at once, so the mark never shows.
  gSoldOut->SetActive(false);
}

// Kept apart from SetInfo so that a wallet change can redraw the affordable or unaffordable look
// without filling the whole cell again.
void MarketMainList::SetPrice() {
  afterValueLabel->SetText(GU::CheckNeedAmountStr(marketItemList.StackableType, Price(), false));
}

// Price and currency are read once at the tap, and the popups opened from here work with those
// values.
void MarketMainList::OnBuy() {
  const int64_t price = Price();
  const StackableType currency = marketItemList.StackableType;
  // Owning exactly the price is enough: 500 owned against a price of 500 goes on to the purchase.
  if (GU::GetMyTotalResourceAmount(currency) < price) {
    if (currency == StackableType::ST_GoldCoin) {
      if (auto* hub = routine::Hub<routine::HubWallet>()) hub->OpenUI_BuyGoldCoinPopup();
      return;
    }
    auto* ok = ui::UIManager::instance()->MakePopup<ui::OKPopup>(ui::PopupType::OK);
    if (!ok) return;
    // The button closes this popup before opening the resource shop, and passes on the whole
    // price, not the shortfall: with 300 owned of 500 it hands over 500.
    ok->SetPopupTitle(ui::LocalText(kMarketSheet, 40018), ui::LocalText(kMarketSheet, 40017),
                      ui::LocalText("String_UI_OK", 50004), [currency, price] {
                        if (ui::UIManager::HasInstance())
                          ui::UIManager::instance()->ClosePopup(ui::PopupType::OK);
                        if (auto* hub = routine::Hub<routine::HubWallet>())
                          hub->OpenResourcesShop(core::services::NeededResource{currency, price});
                      });
    return;
  }
  auto* buy = ui::UIManager::instance()->MakePopup<ItemBuyUI>(ui::PopupType::OneItemBuy);
  if (!buy) return;
  // The callback keeps the id by value and not the cell, because the cell may show another good,
  // or be gone, by the time the player confirms.
  const int32_t goods = marketItemList.MarketGoodsIDX;
  // One purchase buys the whole slot: the count the popup offers is not used.
  buy->SetDataForMarketItem(CurrencyKind(currency), marketItemList.ItemType,
                            static_cast<int>(marketItemList.ItemCount), price, [goods](int) {
                              // The slot is looked up at confirmation, not at the tap, since the
                              // goods may have moved while the popup was open.
                              const std::vector<int32_t> ids = SlotGoodsIds();
                              int32_t slot = 0;
                              for (std::size_t i = 0; i < ids.size(); ++i)
                                if (ids[i] == goods) slot = static_cast<int32_t>(i);
                              if (auto* hub = routine::Hub<routine::HubHudRequests>())
                                hub->ReqBuyTownMarketItem(goods, slot);
                            });
}

// ---- The popup -------------------------------------------------------------------------------

void MarketMainPopup::Awake() {
  PopupController::Awake();
  widgets::EventDelegate::Set(refreshButton->onClick, [this] { OnShowOtherGoods(); });
  widgets::EventDelegate::Set(backButton->onClick, [this] { OnClickBackButton(); });
  BindCloseAll(closeAllButton.Get());
  if (!GetObject().GetComponent<MarketObserver>()) GetObject().AddComponent<MarketObserver>();
}

void MarketMainPopup::Start() {
  PopupController::Start();
  Init();
}

// Runs once; built_ turns later calls into no-ops, so neither the first fill nor the tutorial is
// repeated.
void MarketMainPopup::Init() {
  if (built_) return;
  built_ = true;
  ReadMarketInfo();
  spSelectItemIamgeBGFrame->GetObject().SetActive(false);
  BlockInput(false);
  SetItemList();
  // Sets the refresh cost that OnShowOtherGoods compares with the player's gold, so it has to run
  // before the refresh button is used.
  SetPopup();
  if (auto* town = core::services::Get<core::services::HubTown>())
    town->PlayContentsTuto(nDataTables::ContentsTutorialGroupType::CTGT_UIMarket);
}

// Takes the town's current market info again; handlers call it first, because the member may still
// refer to the state before the server's answer.
void MarketMainPopup::ReadMarketInfo() {
  const auto& town = core::GameData::MyTownInfo;
  marketInfo = town ? town->marketInfo : nullptr;
}

// Returns the cell at a child index and creates it past the end: with four children, slot 4 makes
// "slot4". Callers go up from slot 0, which keeps child index and slot number equal.
MarketMainList* MarketMainPopup::Cell(std::size_t slot) {
  engine::Object* o = nullptr;
  // Cells keep their slot order; each takes its good's id as name once filled.
  if (slot < cells->GetObject().Children().size())
    o = cells->GetObject().Children()[slot];
  else
    o = widgets::FindOrCreatePath(cells->GetObject(), "slot" + std::to_string(slot));
  if (!o) return nullptr;
  auto* cell = o->GetComponent<MarketMainList>();
  return cell ? cell : o->AddComponent<MarketMainList>();
}

// Fills the cells at once, without turning them. Slots beyond the list and goods without a table
// row are hidden: with 5 ids and room for 8, slots 5 to 7 go dark.
void MarketMainPopup::SetItemList() {
  ReadMarketInfo();
  const std::vector<int32_t> ids = SlotGoodsIds();
  for (std::size_t slot = 0; slot < static_cast<std::size_t>(core::GameConst::MaxMarketGoodsCount);
       ++slot) {
    MarketMainList* cell = Cell(slot);
    if (!cell) continue;
    const nDataTables::cMarket_ItemList* row = slot < ids.size() ? MarketRow(ids[slot]) : nullptr;
    cell->GetObject().SetActive(row != nullptr);
    if (row) cell->SetInfo(*row);
  }
  // Comes after the loop because the grid has to see which cells ended up active.
  cells->Reposition();
}

void MarketMainPopup::SetPopup() {
  // Missing market info counts as no refresh done yet, which selects the cost row for zero
  // refreshes.
  const int32_t done = marketInfo && marketInfo->Info ? marketInfo->Info->RefreshCount : 0;
  const nDataTables::cMarketrenewalCost* next =
      datatables::MarketRenewalRow(datatables::MarketTable()->MarketrenewalCost, done);
  if (next) {
    iMarketItemResetValue = next->GoldCoinCost;
    // A cost of zero gets a text instead of a number.
    lbMarketItemResetValue->SetText(
        iMarketItemResetValue == 0
            ? ui::LocalText(kMarketSheet, 40006)
            : GU::CheckNeedAmountStr(StackableType::ST_GoldCoin, iMarketItemResetValue, false));
  } else {
    // Past the last row its cost applies, shown as plain digits.
    const auto& rows = datatables::MarketTable()->MarketrenewalCost;
    iMarketItemResetValue = rows.empty() ? 0 : rows.back().GoldCoinCost;
    lbMarketItemResetValue->SetText(std::to_string(iMarketItemResetValue));
  }
}

// Recomputed every frame from the server's time, so a wrong device clock does not shift the
// countdown.
void MarketMainPopup::Update() {
  PopupController::Update();
  const base::DateTime next =
      GU::GetNextResetDateTime(nDataTables::RepeatWorkType::RWT_MarketGoodsResetTime);
  const base::DateTime now = GU::ConvertNanoToUTCDateTime(routine::HubNet::CurrentServerTime());
  lbMarketItemResetRemainTime->SetText(GU::GetTimeText(next - now));
}

// Sends the refresh request only; the new goods are drawn when OnNewGoods is called.
void MarketMainPopup::OnShowOtherGoods() {
  auto* hub = routine::Hub<routine::HubHudRequests>();
  if (!hub) return;
  // When the guard reports a delayed reset, the tap ends here and no paid refresh is requested.
  if (auto* reset = routine::Hub<routine::HubDailyReset>();
      reset && reset->GuardDelayedResetData(nDataTables::RepeatWorkType::RWT_MarketGoodsResetTime))
    return;
  if (GU::GetMyTotalResourceAmount(StackableType::ST_GoldCoin) < iMarketItemResetValue) {
    if (auto* wallet = routine::Hub<routine::HubWallet>()) wallet->OpenUI_BuyGoldCoinPopup();
    return;
  }
  hub->ReqTownMarketRefresh();
  if (auto* wallet = routine::Hub<routine::HubWallet>()) wallet->UpdateWalletInfo();
}

// A sold good missing from the table still goes through EffectBuy, so its cell is replaced or
// hidden; only the display of the bought item is skipped.
void MarketMainPopup::OnBought(int32_t goodsID, int32_t slot) {
  const auto* row = MarketRow(goodsID);
  EffectBuy(goodsID, slot, row ? row->ItemType : nDataTables::ItemType{}, row ? row->ItemCount : 0);
}

// Expects the town data to hold the list after the purchase already. The cell is found by the sold
// id, its new good by the slot: if good 7 was sold from slot 2 and index 2 now holds 9, the cell
// showing 7 turns into 9.
void MarketMainPopup::EffectBuy(int32_t goodsID, int32_t slot, nDataTables::ItemType itemType,
                                int64_t count) {
  ReadMarketInfo();
  if (GU::GetItem_Display(itemType)) {
    spSelectItemIamgeBGFrame->GetObject().SetActive(true);
    TintByGrade(spSelectItemIamgeBGFrame.Get(), itemType);
    boughtCountLabel->SetText("x " + base::Format("{0:##,##0}", count));
    GU::SetItemIconSprite(boughtIconSprite.Get(), itemType);
  }
  const auto* goods = MarketGoods();
  // The sign is tested before the cast, since a negative slot would become a huge unsigned index.
  const bool refilled = goods && slot >= 0 && static_cast<std::size_t>(slot) < goods->size();
  for (engine::Object* o : cells->GetObject().Children()) {
    auto* cell = o->GetComponent<MarketMainList>();
    if (!cell || cell->marketItemList.MarketGoodsIDX != goodsID) continue;
    if (refilled)
      StartRoutine(Flip(this, (*goods)[slot].GoodsID, cell, false));
    else
      o->SetActive(false);  // nothing left to draw: the sold good must not stay on offer
    break;
  }
}

void MarketMainPopup::OnNewGoods() {
  ReadMarketInfo();
  BlockInput(false);
  SetPopup();
  StopAllRoutines();
  // Stopped flips gave up their input block above.
  flipping_ = 0;
  StartRoutine(FlipAll(this));
}

// Starts the cells' turns 0.3 seconds apart; a cell shows its old good until its turn comes.
engine::Routine MarketMainPopup::FlipAll(MarketMainPopup* self) {
  if (auto* ui = core::services::Get<core::services::HubPopups>())
    ui->PlaySE("shop_product_refrash");
  // The ids are copied because this routine waits between cells and the town's list may be
  // replaced meanwhile.
  std::vector<int32_t> ids;
  if (const auto* goods = MarketGoods())
    for (const auto& g : *goods) ids.push_back(g.GoodsID);
  const std::size_t n =
      std::min(ids.size(), static_cast<std::size_t>(core::GameConst::MaxMarketGoodsCount));
  // A slot the new list no longer fills shows nothing rather than a stale good.
  for (std::size_t i = n; i < static_cast<std::size_t>(core::GameConst::MaxMarketGoodsCount); ++i)
    if (MarketMainList* cell = self->Cell(i)) cell->GetObject().SetActive(false);
  for (std::size_t i = 0; i < n; ++i) {
    MarketMainList* cell = self->Cell(i);
    if (!cell) continue;
    cell->GetObject().SetActive(false);
    // Only the final cell is marked as last, so the grid is laid out once, at the end of the
    // sequence.
    self->StartRoutine(Flip(self, ids[i], cell, i + 1 == n));
    // With six goods the turns start at 0, 0.3, and so on up to 1.5 seconds; no wait follows the
    // sixth.
    if (i + 1 < n) co_await engine::WaitSeconds{0.3};
  }
}

// One full turn of a cell, with its content swapped halfway. It must be started on the popup, so
// that StopAllRoutines there ends it together with the count it holds.
engine::Routine MarketMainPopup::Flip(MarketMainPopup* self, int32_t goodsID, MarketMainList* cell,
                                      bool last) {
  BlockInput(true);
  // Turns overlap, so a count is needed: of three running, the first two to finish leave input
  // blocked and the third releases it.
  ++self->flipping_;
  const nDataTables::cMarket_ItemList* row = MarketRow(goodsID);
  engine::Object& o = cell->GetObject();
  o.SetActive(true);
  auto* tween = o.GetComponent<widgets::TweenRotation>();
  if (!tween) tween = o.AddComponent<widgets::TweenRotation>();
  tween->from = {0, 0, 0};
  tween->to = {360, 0, 0};
  tween->duration = MarketMainList::kFlipSeconds;
  // The tween is reused between turns and has to be rewound, or it would start from where the
  // previous turn ended.
  tween->ResetToBeginning();
  tween->PlayForward();
  // Until the swap the cell still holds the old good, so its button must not start a purchase.
  widgets::SetButtonEnabled(cell->button.Get(), false);
  co_await engine::WaitSeconds{MarketMainList::kFlipSeconds / 2};
  if (row)
    cell->SetInfo(*row);
  else
    o.SetActive(false);  // a good the sheets do not know cannot be sold
  widgets::SetButtonEnabled(cell->button.Get(), true);
  co_await engine::WaitSeconds{MarketMainList::kFlipSeconds / 2};
  // A cell hidden or shown again by the new goods moves the others.
  if (last) self->cells->Reposition();
  if (--self->flipping_ == 0) BlockInput(false);
}

// Redraws the cells after an interrupted turn, since some may still show the old good or be
// hidden.
void MarketMainPopup::OnEnable() {
  PopupController::OnEnable();
  if (!cutShort_) return;
  cutShort_ = false;
  SetItemList();
}

void MarketMainPopup::OnDisable() {
  // Routines die with the popup's activity: a flip cut short must not leave input blocked.
  if (flipping_ > 0) {
    flipping_ = 0;
    cutShort_ = true;
    BlockInput(false);
  }
  PopupController::OnDisable();
}

void MarketMainPopup::OnClickBackButton() {
  if (ui::UIManager::HasInstance())
    ui::UIManager::instance()->ClosePopup(ui::PopupType::MarketMain);
}

void MarketObserver::OnRefreshTownMarketInfo() {
  if (auto* popup = GetObject().GetComponent<MarketMainPopup>()) popup->OnNewGoods();
}
// A timed reset replaces the whole list just as a paid refresh does, so it takes the same path.
void MarketObserver::OnResetTownMarkInfo() { OnRefreshTownMarketInfo(); }
void MarketObserver::OnBuyTownMarketItem(int32_t goodsID, int32_t slot) {
  if (auto* popup = GetObject().GetComponent<MarketMainPopup>()) popup->OnBought(goodsID, slot);
}
void MarketObserver::OnUpdateWalletInfo() {
  // The cells recolour their own prices; the refresh cost turns red or back here.
  if (auto* popup = GetObject().GetComponent<MarketMainPopup>()) popup->SetPopup();
}

// Has to run before the market popup is first opened, so that the UI manager knows which
// controller belongs to its type.
void RegisterMarketPopup() {
  ui::UIManager::RegisterPopupController<MarketMainPopup>(ui::PopupType::MarketMain);
}

}  // namespace content
