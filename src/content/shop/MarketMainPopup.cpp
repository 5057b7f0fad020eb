#include "content/shop/MarketMainPopup.h"

#include <string>

#include "base/Format.h"
#include "content/items/ItemUseBuyPopups.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/services/HubPopups.h"
#include "protocol/CoreRecords.h"
#include "protocol/ItemShopCommands.h"
#include "routine/HubAccess.h"
#include "routine/item/HubWallet.h"
#include "routine/session/HubDailyReset.h"
#include "routine/session/HubHudRequests.h"
#include "rules/item/IconWidgets.h"
#include "rules/item/ItemUtils.h"
#include "rules/text/TextFormat.h"
#include "rules/town/TownHolder.h"
#include "tables/readers/ShopReaders.h"
#include "ui/Popups.h"
#include "ui/UIText.h"

namespace content {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
using nDataTables::MarketSaleGradeType;
using nDataTables::StackableType;

namespace {

constexpr std::string_view kMarketSheet = "String_UI_Market";

const nDataTables::cMarket_ItemList* MarketRow(int32_t goods) {
  return datatables::FindMarketGoods(datatables::MarketTable()->Market_ItemList, goods);
}

const std::vector<pc::TownMarketGoodsInfo>* MarketGoods() {
  const auto& town = core::GameData::MyTownInfo;
  if (!town || !town->marketInfo || !town->marketInfo->Info || !town->marketInfo->Info->GoodsList)
    return nullptr;
  return &*town->marketInfo->Info->GoodsList;
}

// The flag of each sale grade; NotSaleType and unknown grades show none.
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
}

int64_t MarketMainList::Price() const {
  return datatables::MarketGoodsPrice(datatables::MarketTable()->Market_SaleApplyRate,
                                      marketItemList, marketSaleGradeType);
}

void MarketMainList::SetInfo(const nDataTables::cMarket_ItemList& row) {
  marketItemList = row;
  marketSaleGradeType = MarketSaleGradeType::MSGT_None;
  if (const auto* goods = MarketGoods())
    for (const auto& g : *goods)
      if (g.GoodsID == row.MarketGoodsIDX) {
        marketSaleGradeType = static_cast<MarketSaleGradeType>(g.MarketSaleGradeType);
        break;
      }
  GetObject().SetName(std::to_string(row.MarketGoodsIDX));
  GU::SetItemIconSprite(ItemIconSprite.Get(), row.ItemType);
  itemNameLabel->SetText(GU::GetItemName(row.ItemType).value_or(std::string()));
  itemCountLabel->SetText(std::to_string(row.ItemCount));
  valueSprite->SetSpriteName(GU::GetResourceIcon(row.StackableType));
  const bool sale = marketSaleGradeType != MarketSaleGradeType::MSGT_NotSaleType;
  saleSprite->GetObject().SetActive(sale && *SaleFlag(marketSaleGradeType));
  objPriceCancel->SetActive(sale);
  saleSprite->SetSpriteName(SaleFlag(marketSaleGradeType));
  saleLabel->SetText({});
  for (const auto& g : datatables::MarketTable()->Market_SaleGrade)
    if (g.MarketSaleGradeType == marketSaleGradeType) {
      saleLabel->SetText(ui::LocalText(kMarketSheet, g.StringIDX));
      break;
    }
  beforeValeLabel->SetText(base::Format("{0:##,##0}", row.ItemPrice));
  SetPrice();
}

void MarketMainList::SetPrice() {
  afterValueLabel->SetText(GU::CheckNeedAmountStr(marketItemList.StackableType, Price(), false));
}

void MarketMainList::OnBuy() {
  const int64_t price = Price();
  const StackableType currency = marketItemList.StackableType;
  if (GU::GetMyTotalResourceAmount(currency) < price) {
    if (currency == StackableType::ST_GoldCoin) {
      if (auto* hub = routine::Hub<routine::HubWallet>()) hub->OpenUI_BuyGoldCoinPopup();
      return;
    }
    auto* ok = ui::UIManager::instance()->MakePopup<ui::OKPopup>(ui::PopupType::OK);
    if (!ok) return;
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
  const int32_t goods = marketItemList.MarketGoodsIDX;
  // One purchase buys the whole slot: the count the popup offers is not used.
  buy->SetDataForMarketItem(CurrencyKind(currency), marketItemList.ItemType,
                            static_cast<int>(marketItemList.ItemCount), price, [goods](int) {
                              int32_t slot = 0;
                              if (const auto* list = MarketGoods())
                                for (std::size_t i = 0; i < list->size(); ++i)
                                  if ((*list)[i].GoodsID == goods) slot = static_cast<int32_t>(i);
                              if (auto* hub = routine::Hub<routine::HubHudRequests>())
                                hub->ReqBuyTownMarketItem(goods, slot);
                            });
}

// ---- The popup -------------------------------------------------------------------------------

void MarketMainPopup::Awake() {
  PopupController::Awake();
  widgets::EventDelegate::Set(refreshButton->onClick, [this] { OnShowOtherGoods(); });
  widgets::EventDelegate::Set(backButton->onClick, [this] { OnClickBackButton(); });
  if (!GetObject().GetComponent<MarketObserver>()) GetObject().AddComponent<MarketObserver>();
  Init();
}

void MarketMainPopup::Init() {
  if (built_) return;
  built_ = true;
  spSelectItemIamgeBGFrame->GetObject().SetActive(false);
  SetItemList();
  SetPopup();
}

void MarketMainPopup::SetItemList() {
  const auto& town = core::GameData::MyTownInfo;
  marketInfo = town ? town->marketInfo : nullptr;
  const auto* goods = MarketGoods();
  for (int slot = 0; slot < core::GameConst::MaxMarketGoodsCount; ++slot) {
    engine::Object* o = nullptr;
    // Cells keep their slot order; each takes its good's id as name once filled.
    if (static_cast<std::size_t>(slot) < cells->Children().size())
      o = cells->Children()[slot];
    else
      o = widgets::FindOrCreatePath(*cells, "slot" + std::to_string(slot));
    if (!o) continue;
    auto* cell = o->GetComponent<MarketMainList>();
    if (!cell) cell = o->AddComponent<MarketMainList>();
    const nDataTables::cMarket_ItemList* row =
        goods && static_cast<std::size_t>(slot) < goods->size() ? MarketRow((*goods)[slot].GoodsID)
                                                                : nullptr;
    o->SetActive(row != nullptr);
    if (row) cell->SetInfo(*row);
  }
}

void MarketMainPopup::SetPopup() {
  const int32_t done = marketInfo && marketInfo->Info ? marketInfo->Info->RefreshCount : 0;
  const nDataTables::cMarketrenewalCost* next =
      datatables::MarketRenewalRow(datatables::MarketTable()->MarketrenewalCost, done);
  if (next) {
    iMarketItemResetValue = next->GoldCoinCost;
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

void MarketMainPopup::OnShowOtherGoods() {
  auto* hub = routine::Hub<routine::HubHudRequests>();
  if (!hub) return;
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

void MarketMainPopup::OnBought(int32_t goodsID, int32_t slot) {
  const auto* row = MarketRow(goodsID);
  if (row) {
    spSelectItemIamgeBGFrame->GetObject().SetActive(true);
    boughtCountLabel->SetText("x " + base::Format("{0:##,##0}", row->ItemCount));
    GU::SetItemIconSprite(boughtIconSprite.Get(), row->ItemType);
  }
  const auto& town = core::GameData::MyTownInfo;
  marketInfo = town ? town->marketInfo : nullptr;
  const auto* goods = MarketGoods();
  if (!goods || slot < 0 || static_cast<std::size_t>(slot) >= goods->size()) return;
  const auto* next = MarketRow((*goods)[slot].GoodsID);
  for (engine::Object* o : cells->Children()) {
    auto* cell = o->GetComponent<MarketMainList>();
    if (cell && cell->marketItemList.MarketGoodsIDX == goodsID && next) {
      cell->SetInfo(*next);
      break;
    }
  }
}

void MarketMainPopup::OnClickBackButton() {
  if (ui::UIManager::HasInstance())
    ui::UIManager::instance()->ClosePopup(ui::PopupType::MarketMain);
}

void MarketObserver::OnRefreshTownMarketInfo() {
  if (auto* popup = GetObject().GetComponent<MarketMainPopup>()) {
    popup->SetItemList();
    popup->SetPopup();
  }
}
void MarketObserver::OnResetTownMarkInfo() { OnRefreshTownMarketInfo(); }
void MarketObserver::OnBuyTownMarketItem(int32_t goodsID, int32_t slot) {
  if (auto* popup = GetObject().GetComponent<MarketMainPopup>()) popup->OnBought(goodsID, slot);
}
void MarketObserver::OnUpdateWalletInfo() {
  if (auto* popup = GetObject().GetComponent<MarketMainPopup>()) {
    for (engine::Object* o : popup->cells->Children())
      if (auto* cell = o->GetComponent<MarketMainList>()) cell->SetPrice();
    popup->SetPopup();
  }
}

void RegisterMarketPopup() {
  ui::UIManager::RegisterPopupController<MarketMainPopup>(ui::PopupType::MarketMain);
}

}  // namespace content
