/*
 * Shows the goods of one popup type, one tab at a time. SetInfo is the centre: it collects the
 * display rows of the type, settles the tab, and then redraws title, tabs, goods and owned count
 * from displayList and tabType. A tapped tab finds the open popup through the UI manager and calls
 * SetInfo again, so a switch takes the same path as the first opening. Between switches the
 * observer on the same object redraws only the part that a change concerns. Tab and goods objects
 * are named by their table numbers and are hidden and reused rather than destroyed.
 */
#include "content/shop/GoodsShopPopup.h"

#include <string>

#include "content/items/ItemShopProduct.h"
#include "routine/HubAccess.h"
#include "routine/item/HubItemBuy.h"
#include "rules/item/IconWidgets.h"
#include "rules/text/TextFormat.h"
#include "rules/town/TownHolder.h"
#include "tables/enums/TownEnums.h"
#include "ui/UIText.h"

namespace content {

namespace GU = rules::GameUtils;
using nDataTables::GoodsPopupTabType;
using nDataTables::GoodsPopupType;

namespace {

// Sheet names match without regard to case: the title and the tabs read the same sheet.
constexpr std::string_view kGoodsShopSheet = "String_UI_Goodsshop";

// Null when there is no manager, no popup object or no such component on it, so a tab that reports
// late finds nothing to act on.
GoodsShopPopup* OpenGoodsShop() {
  if (!ui::UIManager::HasInstance()) return nullptr;
  engine::Object* o = ui::UIManager::instance()->GetPopupObj(ui::PopupType::GoodsShop);
  return o ? o->GetComponent<GoodsShopPopup>() : nullptr;
}

}  // namespace

widgets::UIToggle* GoodsShopTabList::Toggle() {
  auto* t = GetObject().GetComponent<widgets::UIToggle>();
  // Only a toggle made here gets the group and the handler, so later calls, one for each SetInfo,
  // add nothing.
  if (!t) {
    t = GetObject().AddComponent<widgets::UIToggle>();
    t->group = GoodsShopPopup::kTabGroup;
    widgets::EventDelegate::Set(t->onChange, [weak = WeakAs<GoodsShopTabList>()] {
      if (auto* self = weak.Get()) self->OnToggleTab();
    });
  }
  return t;
}

void GoodsShopTabList::SetInfo(const nDataTables::cShop_GoodsPopupDisplay& row, bool on) {
  // Copied, because the popup clears its own rows on each SetInfo while the tab needs its types at
  // the next tap.
  info = row;
  sprite->SetSpriteName(row.TabSpriteName);
  label->SetText(ui::LocalText(kGoodsShopSheet, row.TabNameCSV));
  // Set silently: the popup is already in the middle of its own SetInfo, and a change told from
  // here would lead back into it.
  Toggle()->Set(on, false);
}

void GoodsShopTabList::OnToggleTab() {
  auto* t = GetObject().GetComponent<widgets::UIToggle>();
  // Only the toggle whose change is being told, and which has just gone on, may switch the tab.
  // The one going off in the same group stops here.
  if (!t || widgets::UIToggle::current != t || !t->Value()) return;
  auto* shop = OpenGoodsShop();
  // The tab already shown is not built again. Both types are passed by value, which matters
  // because SetInfo writes this tab's info again while it runs.
  if (shop && shop->tabType != info.GoodsPopupTabType)
    shop->SetInfo(info.GoodsPopupType, info.GoodsPopupTabType);
}

void GoodsShopPopup::Awake() {
  PopupController::Awake();
  widgets::EventDelegate::Set(backButton->onClick, [this] { OnClickBackButton(); });
  BindCloseAll(closeAllButton.Get());
  // Must sit on the same object, since the observer finds the popup with GetComponent.
  if (!GetObject().GetComponent<GoodsShopObserver>()) GetObject().AddComponent<GoodsShopObserver>();
}

void GoodsShopObserver::Owned() {
  if (auto* shop = GetObject().GetComponent<GoodsShopPopup>()) shop->SetHaveItem();
}

void GoodsShopObserver::OnUpdateWalletInfo() {
  // The price colours are set only in SetGoods, so a change of gold goes through all cells of the
  // tab.
  if (auto* shop = GetObject().GetComponent<GoodsShopPopup>()) shop->SetGoods();
}

void GoodsShopPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  if (args.size() < 2) return;
  // The pointer form of any_cast gives null on another type instead of throwing. A short or
  // mistyped list therefore leaves the popup unchanged.
  const auto* type = std::any_cast<GoodsPopupType>(&args[0]);
  const auto* tab = std::any_cast<GoodsPopupTabType>(&args[1]);
  if (type && tab) SetInfo(*type, *tab);
}

const nDataTables::cShop_GoodsPopupDisplay* GoodsShopPopup::TabRow() const {
  // The result points into displayList and is valid only until the next SetInfo clears that list.
  // It is null when the type has no row for the tab.
  for (const auto& row : displayList)
    if (row.GoodsPopupTabType == tabType) return &row;
  return nullptr;
}

void GoodsShopPopup::SetInfo(GoodsPopupType type, GoodsPopupTabType tab) {
  popupType = type;
  displayList.clear();
  for (const auto& row : datatables::ShopTable()->Shop_GoodsPopupDisplay)
    if (row.GoodsPopupType == type) displayList.push_back(row);
  tabType = tab;
  // Without a named tab the first row in table order is opened. A tab that is named but has no row
  // keeps its value, and the title is then empty.
  if (tabType == GoodsPopupTabType::GPTT_None && !displayList.empty())
    tabType = displayList.front().GoodsPopupTabType;
  const auto* row = TabRow();
  titleLabel->SetText(row ? ui::LocalText(kGoodsShopSheet, row->TabNameCSV) : std::string());
  SetTabs();
  SetGoods();
  SetHaveItem();
}

void GoodsShopPopup::SetTabs() {
  // Everything is hidden first and the wanted tabs are shown again, so tabs left from another
  // popup type disappear while their objects stay for reuse.
  for (engine::Object* child : tabGrid->GetObject().Children()) child->SetActive(false);
  for (const auto& row : displayList) {
    const std::string name = std::to_string(static_cast<int>(row.GoodsPopupTabType));
    engine::Object* o = widgets::FindOrCreatePath(tabGrid->GetObject(), name);
    if (!o) continue;
    o->SetActive(true);
    auto* tab = o->GetComponent<GoodsShopTabList>();
    if (!tab) tab = o->AddComponent<GoodsShopTabList>();
    tab->SetInfo(row, row.GoodsPopupTabType == tabType);
  }
  tabGrid->Reposition();
}

void GoodsShopPopup::SetGoods() {
  for (engine::Object* child : goodsGrid->GetObject().Children()) child->SetActive(false);
  const int64_t gold = GU::GetMyTotalResourceAmount(nDataTables::StackableType::ST_GoldCoin);
  for (const auto& row : datatables::ShopTable()->Shop_PublicStore) {
    if (row.GoodsPopupTabType != tabType) continue;
    // The goods number names the cell, so the same goods find their own cell again after a tab
    // change or a wallet update.
    const std::string name = std::to_string(static_cast<int>(row.GoodsType));
    engine::Object* o = widgets::FindOrCreatePath(goodsGrid->GetObject(), name);
    if (!o) continue;
    o->SetActive(true);
    auto* cell = o->GetComponent<ItemShopProduct>();
    if (!cell) {
      cell = o->AddComponent<ItemShopProduct>();
      // Bound once, when the cell is made. The goods arrive as an argument and nothing is
      // captured, so refilling the cell needs no new handler.
      cell->SetOnClick([](nDataTables::GoodsType goods, auto, int, int, auto*) {
        if (auto* hub = routine::Hub<routine::HubItemBuy>()) hub->OpenPopupItemShopBuy(goods);
      });
    }
    cell->SetData(row.GoodsType, row.GoodsRibbonType, row.DiscountRate, row.SalesPrice);
    // Only the known ribbons show; another type keeps the sprite hidden.
    const bool ribbon = row.GoodsRibbonType == nDataTables::GoodsRibbonType::GRT_HotSale ||
                        row.GoodsRibbonType == nDataTables::GoodsRibbonType::GRT_New ||
                        row.GoodsRibbonType == nDataTables::GoodsRibbonType::GRT_Discount;
    cell->RibbonSprite->GetObject().SetActive(ribbon);
    cell->PriceLabel->SetText(GU::GetNumberString(static_cast<int64_t>(row.SalesPrice), true));
    // Having exactly the price is enough: at a price of 100, 100 gold shows white and 99 shows
    // red.
    cell->PriceLabel->color =
        gold >= row.SalesPrice ? widgets::Color::White() : widgets::Color{1, 0, 0, 1};
  }
  goodsGrid->Reposition();
}

void GoodsShopPopup::SetHaveItem() {
  const auto* row = TabRow();
  // Without a display row the previous icon and count stay.
  if (!row) return;
  haveCountLabel->SetText(GU::GetNumberString(GU::GetItemCount(row->DisplayItemType), true));
  GU::SetItemIconSprite(itemSprite.Get(), row->DisplayItemType);
}

void GoodsShopPopup::OnClickBackButton() {
  if (ui::UIManager::HasInstance()) ui::UIManager::instance()->ClosePopup(ui::PopupType::GoodsShop);
}

void RegisterGoodsShopPopup() {
  ui::UIManager::RegisterPopupController<GoodsShopPopup>(ui::PopupType::GoodsShop);
}

}  // namespace content
