/*
 * Builds the crown-coin page once, then refills only its goods as the player moves between tabs.
 * SetUI makes a toggle per tab row, lists the goods of the all tab and fills the ticket strip. A
 * tab that goes on calls back into SetItem, which drops the old rows and makes new ones from
 * GoodsOf. A click on a row compares its price with the coins owned, opens the count popup, and
 * the count chosen there goes to the hub as a purchase request. The callbacks hold weak handles,
 * because a row can be destroyed while its popup is still open.
 */
#include "content/shop/CrownCoinExchangeShop.h"

#include <algorithm>
#include <string>

#include "content/items/ItemUseBuyPopups.h"
#include "routine/GameRoutine.h"
#include "rules/device/TableCache.h"
#include "rules/item/IconUtils.h"
#include "rules/item/IconWidgets.h"
#include "rules/item/ItemUtils.h"
#include "rules/shop/CrownCoinGoods.h"
#include "rules/town/TownHolder.h"
#include "text/QorLocal.h"
#include "ui/CommonList.h"
#include "ui/Popups.h"
#include "ui/UIManager.h"
#include "ui/UseBuyButton.h"
#include "widgets/Layout.h"
#include "widgets/Markup.h"
#include "widgets/ScreenDump.h"

namespace content {

namespace G = rules::GameUtils;
using nDataTables::CrownCoinShopTapType;
using nDataTables::ItemType;
using ui::PopupType;

namespace {

// The notice shown when the player has too few crown coins is read from this sheet.
constexpr std::string_view kSlotMachineSheet = "String_UI_SlotMachine";

// Null while no routine instance exists, so callers test the result before they use it.
routine::GameRoutine* Hub() {
  return routine::GameRoutine::HasInstance() ? routine::GameRoutine::instance() : nullptr;
}

}  // namespace

// --- Tabs -----------------------------------------------------------------------------------

widgets::UIToggle* CrownCoinExchangeTabItem::toggle() {
  // Group and handler are set only when the toggle is made here, so repeated calls do not bind the
  // handler again.
  auto* t = GetObject().GetComponent<widgets::UIToggle>();
  if (!t) {
    t = GetObject().AddComponent<widgets::UIToggle>();
    // One above the group of the shop tabs, so that choosing a category does not compete with the
    // tab of the shop around it.
    t->group = IntegratedShopPopup::kTabGroup + 1;
    widgets::EventDelegate::Set(t->onChange, [weak = WeakAs<CrownCoinExchangeTabItem>()] {
      if (auto* self = weak.Get()) self->ChangeToggle();
    });
  }
  return t;
}

void CrownCoinExchangeTabItem::SetTabType(const nDataTables::cCrownCoinShop_TapDisplay& row,
                                          std::function<void(CrownCoinShopTapType)> callback) {
  tabType = row.CrownCoinShopTapType;
  toggleChangeCB = std::move(callback);
  lbTabName->SetText(
      text::QorLocal::Get("String_Name_CrownCoinShopTap", row.CrownCoinShopTapNameStringKey));
  // The all tab starts on; the page lists its goods itself, so no change is told.
  toggle()->startsActive = tabType == CrownCoinShopTapType::CCSTT_All;
  toggle()->Set(toggle()->startsActive, false);
}

void CrownCoinExchangeTabItem::ChangeToggle() {
  auto* t = toggle();
  // Moving from one tab to another changes two toggles. The one that goes off stops here, so the
  // goods are listed once for each move.
  if (!t->Value()) return;
  if (toggleChangeCB) toggleChangeCB(tabType);
}

// --- Goods rows -----------------------------------------------------------------------------

void CrownCoinExchangeShopItem::SetData(const nDataTables::cCrownCoinShop_GoodsMapping& row) {
  // Kept as a copy: the list that SetItem walks is a temporary from GoodsOf, while the click
  // handlers read this row much later.
  shopData = row;
  // Cleared before the lookup, so goods without a mapping cannot show the item of a row set
  // earlier.
  mappingData.reset();
  if (const auto* m = rules::GameUtils::GetCrownCoinGoods(row.GoodsType).mapping) mappingData = *m;
  SetUI();
  auto* button = GetObject().GetComponent<widgets::UIButton>();
  if (!button) button = GetObject().AddComponent<widgets::UIButton>();
  widgets::EventDelegate::Set(button->onClick, [weak = WeakAs<CrownCoinExchangeShopItem>()] {
    if (auto* self = weak.Get()) self->OnClickProduct();
  });
}

void CrownCoinExchangeShopItem::SetUI() {
  lbCost->SetText(std::to_string(shopData.CrownCoin));
  // Without a mapping only the cost and an empty name are written; the item parts are left as they
  // are.
  if (!mappingData) {
    lbItemName->SetText({});
    return;
  }
  const ItemType item = mappingData->ItemType;
  const auto* display = G::GetItem_Display(item);
  G::SetItemIconSprite(spItem.Get(), display, item);
  if (display) {
    const rules::Color32 c = G::GetItemBGColor(display->ItemIconGrade);
    // Turns byte channels into the 0 to 1 range of the sprite: 255 gives 1.0 and 51 gives 0.2. The
    // float divisor keeps this from being an integer division.
    spGrade->color = {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f};
  }
  // This text belongs to the item's display row, while the count below is how many of the item one
  // purchase gives.
  lbItemAmount->SetText(display && display->ItemIconStringKey != 0 ? G::GetItemAmount(display)
                                                                   : std::string());
  lbItemCount->SetText(std::to_string(mappingData->Amount));
  lbItemName->SetText(G::GetItemName(item).value_or(""));
}

void CrownCoinExchangeShopItem::OnClickProduct() {
  auto* hub = Hub();
  // A price of zero or less ends here, which also keeps the division further down from dividing by
  // zero.
  if (!hub || shopData.CrownCoin <= 0) return;
  const int64_t owned = G::GetItemCount(ItemType::IT_CrownCoin);
  // Past this check the player can pay for at least one, so the largest count given to the popup
  // is never below 1.
  if (owned < shopData.CrownCoin) {
    hub->OpenNotifyPopup(text::QorLocal::Get(kSlotMachineSheet, 25));
    return;
  }
  auto* m = ui::UIManager::HasInstance() ? ui::UIManager::instance() : nullptr;
  auto* buy = m ? m->MakePopup<ItemBuyUI>(PopupType::ManyItemBuy) : nullptr;
  if (!buy) return;
  // The fourth argument is the largest count the coins allow, rounded down: 250 coins at a price
  // of 100 give 2.
  buy->SetData(nDataTables::BuyConditionResourceType::BCRT_CrownCoin, shopData.GoodsType,
               shopData.CrownCoin, owned / shopData.CrownCoin,
               [weak = WeakAs<CrownCoinExchangeShopItem>()](int count) {
                 if (auto* self = weak.Get()) self->OnSelectBuyBtn(count);
               });
}

void CrownCoinExchangeShopItem::OnSelectBuyBtn(int count) {
  if (auto* hub = Hub()) hub->ReqBuyAtShopByCrownCoin(shopData.GoodsType, count);
}

// --- Page -----------------------------------------------------------------------------------

std::vector<nDataTables::cCrownCoinShop_GoodsMapping> CrownCoinExchangeShopPopup::GoodsOf(
    CrownCoinShopTapType tab, int castleLevel) {
  std::vector<nDataTables::cCrownCoinShop_GoodsMapping> out;
  for (const auto& row : datatables::ShopTable()->CrownCoinShop_GoodsMapping) {
    // Goods appear from their own level upwards: with the castle at 5, a row for level 5 is kept
    // and one for level 6 is left out.
    if (row.VisibleTownLevel > castleLevel) continue;
    if (tab != CrownCoinShopTapType::CCSTT_All && row.CrownCoinShopTapType != tab) continue;
    out.push_back(row);
  }
  // A stable sort, so rows with the same SortingOrder stay in table order.
  std::stable_sort(out.begin(), out.end(),
                   [](const auto& a, const auto& b) { return a.SortingOrder < b.SortingOrder; });
  return out;
}

void CrownCoinExchangeShopPopup::SetUI() {
  // SetPage runs again on every refresh of the popup's pages. Returning here keeps the tab the
  // player chose and the rows already made.
  if (built_) return;
  built_ = true;
  // A copy of the table's rows, so sorting them leaves the shared table in its own order.
  auto rows = datatables::ShopTable()->CrownCoinShop_TapDisplay;
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto& a, const auto& b) { return a.TapLIstOrder < b.TapLIstOrder; });
  for (const auto& row : rows) {
    engine::Object* o = widgets::FindOrCreatePath(
        *tabGrid, std::to_string(static_cast<int>(row.CrownCoinShopTapType)));
    if (!o) continue;
    auto* tab = o->GetComponent<CrownCoinExchangeTabItem>();
    if (!tab) tab = o->AddComponent<CrownCoinExchangeTabItem>();
    tab->SetTabType(row, [weak = WeakAs<CrownCoinExchangeShopPopup>()](CrownCoinShopTapType t) {
      if (auto* self = weak.Get()) self->SetItem(t);
    });
  }
  if (auto* grid = tabGrid->GetComponent<widgets::UIGrid>()) grid->Reposition();
  SetItem(CrownCoinShopTapType::CCSTT_All);
  SetTickets();
}

void CrownCoinExchangeShopPopup::SetTickets() {
  GetEngine().DestroyChildren(ticketGrid.Get());
  std::size_t n = 0;
  for (const auto& row : datatables::ShopTable()->Item_Goods_Mapping) {
    if (row.ItemType != nDataTables::ItemType::IT_SlotMachineTicket) continue;
    // The number goes up only for ticket rows, so the cells are named 1, 2, 3 without gaps
    // whatever other goods lie between them.
    ticketGrid->CreateChild(std::to_string(++n))->AddComponent<CrownCoinBuyItem>()->SetInfo(row);
  }
  if (auto* grid = ticketGrid->GetComponent<widgets::UIGrid>()) grid->Reposition();
}

ui::CommonList* CrownCoinBuyItem::List() {
  // A list from the template is used as it is. Otherwise each part is added only where missing, so
  // a partly filled template keeps its own.
  engine::Object* o = widgets::FindOrCreatePath(GetObject(), "Item");
  if (auto* list = o->GetComponent<ui::CommonList>()) return list;
  // Without a template the item cell gets the parts it fills.
  for (const char* part : {"ItemBG", "ItemIcon"})
    if (!widgets::FindByPath(*o, part))
      widgets::FindOrCreatePath(*o, part)->AddComponent<widgets::UISprite>();
  for (const char* part : {"ItemName", "ItemCount"})
    if (!widgets::FindByPath(*o, part))
      widgets::FindOrCreatePath(*o, part)->AddComponent<widgets::UILabel>();
  return o->AddComponent<ui::CommonList>();
}

ui::UseBuyButton* CrownCoinBuyItem::Button() {
  engine::Object* o = widgets::FindOrCreatePath(GetObject(), "UseBuy");
  auto* b = o->GetComponent<ui::UseBuyButton>();
  return b ? b : o->AddComponent<ui::UseBuyButton>();
}

void CrownCoinBuyItem::SetInfo(const nDataTables::cItem_Goods_Mapping& row) {
  goodsType = row.GoodsType;
  packet_client2continent::InvenItem item;
  // The item cell takes an inventory packet, so the goods row is dressed up as one. The type is
  // narrowed to 16 bits and must therefore not exceed 65535.
  item.ItemType = static_cast<uint16_t>(row.ItemType);
  item.ItemCount = row.Amount;
  List()->SetInfoForItem(item);
  Button()->SetButtonForGoods(static_cast<int32_t>(row.GoodsType));
}

void CrownCoinExchangeShopPopup::SetItem(CrownCoinShopTapType tab) {
  int castle = G::GetBuildingLevel(nDataTables::BuildingType::BT_Castle);
  // A level below 1 counts as 1, so goods meant for level 1 are listed even then.
  if (castle < 1) castle = 1;
  // Detached at once, so the new rows take their names.
  GetEngine().DestroyChildren(itemGrid.Get());
  std::size_t n = 0;
  for (const auto& row : GoodsOf(tab, castle)) {
    engine::Object* o = itemGrid->CreateChild(std::to_string(++n));
    auto* item = o->AddComponent<CrownCoinExchangeShopItem>();
    item->SetData(row);
  }
  // Laid out once after the last row is added, and before the scroll view is put back to its
  // start.
  if (auto* grid = itemGrid->GetComponent<widgets::UIGrid>()) grid->Reposition();
  // Every tab's goods start from the first row.
  widgets::ShowScrollOnDump(scrollView->GetObject());
  scrollView->ResetPosition();
}

}  // namespace content
