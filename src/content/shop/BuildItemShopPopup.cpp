/*
 * Sells the items that building upgrades need, grouped in tabs taken from the shop table. Opening
 * with an item type finds the tab that sells it and switches that tab's toggle on; the toggle's
 * handler then fills the goods list and the held count. Goods rows and item types are joined
 * through Item_Goods_Mapping, which the tab search, the cells and the castle level check all rely
 * on. An observer on the popup's object refreshes the held count when the inventory changes.
 */
#include "content/shop/BuildItemShopPopup.h"

#include <string>

#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "rules/item/IconWidgets.h"
#include "rules/item/ItemUtils.h"
#include "rules/text/DisplayNames.h"
#include "rules/text/TextFormat.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/ItemTable.h"
#include "town/MyTownUI.h"
#include "town/TownCamera.h"
#include "ui/UIText.h"
#include "ui/UseBuyButton.h"
#include "widgets/ClippedScroll.h"
#include "widgets/ScreenDump.h"

namespace content {

namespace GU = rules::GameUtils;
using nDataTables::BuildingUpgradeItemShopTapType;

namespace {

// Returns the first mapping for the goods, or null when there is none. The pointer refers to the
// table's own row, so callers must not keep it beyond the table's life.
const nDataTables::cItem_Goods_Mapping* BuildItemGoodsMapping(nDataTables::GoodsType goods) {
  for (const auto& row : datatables::ShopTable()->Item_Goods_Mapping)
    if (row.GoodsType == goods) return &row;
  return nullptr;
}

// Copies the tab's goods in table order. That order matters twice: it is the display order, and
// the first row decides the tab's castle level requirement.
std::vector<nDataTables::cBuildingUpgradeItemShop_Attribute> BuildItemRowsOf(
    BuildingUpgradeItemShopTapType tab) {
  std::vector<nDataTables::cBuildingUpgradeItemShop_Attribute> out;
  for (const auto& row : datatables::ShopTable()->BuildingUpgradeItemShop_Attribute)
    if (row.TapMove == tab) out.push_back(row);
  return out;
}

// Falls back to the default ItemType when the tab is empty or its first goods has no mapping.
nDataTables::ItemType FirstItemOfTab(BuildingUpgradeItemShopTapType tab) {
  const auto rows = BuildItemRowsOf(tab);
  const auto* mapping = rows.empty() ? nullptr : BuildItemGoodsMapping(rows.front().GoodsType);
  return mapping ? mapping->ItemType : nDataTables::ItemType{};
}

}  // namespace

BuildingUpgradeItemShopTapType BuildItemTabOfItem(nDataTables::ItemType itemType) {
  const auto shop = datatables::ShopTable();
  for (const auto& mapping : shop->Item_Goods_Mapping) {
    if (mapping.ItemType != itemType) continue;
    const auto tab = GU::GetBuildingUpgradeItemShopTapType(shop->BuildingUpgradeItemShop_Attribute,
                                                           static_cast<int32_t>(mapping.GoodsType));
    // An item may be mapped to several goods, so a goods without a tab does not end the search. If
    // an item maps to goods 10 and 20 and just 20 is on a tab, the first pass gives BUST_None and
    // the second returns the tab.
    if (tab != BuildingUpgradeItemShopTapType::BUST_None) return tab;
  }
  return BuildingUpgradeItemShopTapType::BUST_None;
}

// --- Cells ------------------------------------------------------------------------------------

widgets::UIToggle* BuildItemTabList::Toggle() {
  // Creates the toggle on first use and puts it in the shared group, so the tabs act as one set of
  // choices. Later calls return the same toggle.
  auto* t = GetObject().GetComponent<widgets::UIToggle>();
  if (!t) {
    t = GetObject().AddComponent<widgets::UIToggle>();
    t->group = BuildItemShopPopup::kTabGroup;
  }
  return t;
}

void BuildItemTabList::SetInfo(const nDataTables::cBuildingUpgradeItemShop_Display& row) {
  tab = row.BuildingUpgradeItemShopTapType;
  GU::SetBuildingUpgradeShopTabSprite(sprite.Get(), tab);
  label->SetText(
      GU::GetBuilingUpgradeTabName(datatables::ShopTable()->BuildingUpgradeItemShop_Display, tab));
}

ui::UseBuyButton* BuildItemShopList::Button() {
  engine::Object* o = widgets::FindOrCreatePath(GetObject(), "UseBuy");
  auto* b = o->GetComponent<ui::UseBuyButton>();
  return b ? b : o->AddComponent<ui::UseBuyButton>();
}

// Goods without a mapping still get a buy button, but their count is left blank and the item falls
// back to the default type.
void BuildItemShopList::SetInfo(nDataTables::GoodsType goods) {
  goodsType = goods;
  const auto* mapping = BuildItemGoodsMapping(goods);
  const auto item = mapping ? mapping->ItemType : nDataTables::ItemType{};
  GU::SetItemIconSprite(itemIcon.Get(), item);
  // An item without a name gives an empty label.
  itemName->SetText(GU::GetItemName(item).value_or(std::string()));
  itemCount->SetText(mapping ? GU::GetNumberString(int64_t{mapping->Amount}, true) : std::string());
  Button()->SetButtonForGoods(static_cast<int32_t>(goods));
}

// --- Popup ------------------------------------------------------------------------------------

void BuildItemShopPopup::Awake() {
  PopupController::Awake();
  widgets::EventDelegate::Set(backButton->onClick, [this] { OnClickBackButton(); });
  widgets::EventDelegate::Set(closeAllButton->onClick, [this] { OnCloseAllPopup(); });
  // Added once, so an inventory change is not handled twice by the same popup.
  if (!GetObject().GetComponent<BuildItemShopObserver>())
    GetObject().AddComponent<BuildItemShopObserver>();
  widgets::MakeVerticalScroll(*contentsScrollView, 600, 300);
  widgets::ShowScrollOnDump(contentsScrollView->GetObject());
}

void BuildItemShopPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  // The pointer form of any_cast gives null instead of throwing when the type differs. The
  // argument must be stored as exactly uint16_t; a plain int would be treated as no item.
  const auto* item = args.empty() ? nullptr : std::any_cast<uint16_t>(&args[0]);
  SetInfo(item ? static_cast<nDataTables::ItemType>(*item) : nDataTables::ItemType{});
}

void BuildItemShopPopup::SetInfo(nDataTables::ItemType itemType) {
  tabType = BuildItemTabOfItem(itemType);
  SetTab();
}

void BuildItemShopPopup::SetTab() {
  // The tabs and their handlers are built on the first call; later calls just choose among them.
  if (!tabsMade_) {
    tabsMade_ = true;
    for (const auto& row : datatables::ShopTable()->BuildingUpgradeItemShop_Display) {
      const std::string name = std::to_string(static_cast<int>(row.BuildingUpgradeItemShopTapType));
      engine::Object* o = widgets::FindOrCreatePath(tabGrid->GetObject(), name);
      auto* cell = o->AddComponent<BuildItemTabList>();
      cell->SetInfo(row);
      widgets::UIToggle* t = cell->Toggle();
      widgets::EventDelegate::Set(t->onChange, [weak = WeakAs<BuildItemShopPopup>(), t,
                                                tab = row.BuildingUpgradeItemShopTapType] {
        auto* self = weak.Get();
        // Switching tabs changes two toggles, the old one off and the new one on. Acting on the
        // one that is now on fills the list for the new tab and ignores the other.
        if (self && t->Value()) self->OnToggle(tab);
      });
    }
  }
  if (tabType != BuildingUpgradeItemShopTapType::BUST_None) {
    for (engine::Object* o : tabGrid->GetObject().Children()) {
      auto* cell = o->GetComponent<BuildItemTabList>();
      if (!cell) continue;
      // Switching the toggle off first makes the next line a real change even if this tab was
      // already selected. The list is filled by the toggle's handler, so reopening the shop on the
      // same tab would otherwise risk showing old contents.
      cell->Toggle()->Set(false, false);
      if (cell->tab == tabType) cell->Toggle()->Set(true, true);
    }
  }
  tabGrid->Reposition();
}

// tabType must be set first, because both calls below read it.
void BuildItemShopPopup::OnToggle(BuildingUpgradeItemShopTapType tab) {
  tabType = tab;
  SetList();
  SetHaveItem();
}

void BuildItemShopPopup::SetList() {
  // Hides the cells of the previous tab before anything else, so a shorter list leaves no stale
  // goods and the early return below shows none at all.
  for (engine::Object* child : listGrid->GetObject().Children()) child->SetActive(false);
  const auto rows = BuildItemRowsOf(tabType);
  const auto* first = GU::GetItem_List(FirstItemOfTab(tabType));
  const int limit = first ? first->UseItemLimitTownLevel : 0;
  const auto& town = core::GameData::MyTownInfo;
  // Missing town info counts as level 0, and a first item without a list entry sets no limit. With
  // a limit of 5, a level 4 castle gets the notice and a level 5 castle gets the goods.
  if ((town ? town->GetCastleLevel() : 0) < limit) {
    help->SetActive(true);
    const std::string tabName = GU::GetBuilingUpgradeTabName(
        datatables::ShopTable()->BuildingUpgradeItemShop_Display, tabType);
    helpLabel->SetText(ui::LocalFormat("String_UI_Common", 7, tabName, limit));
    return;
  }
  help->SetActive(false);
  std::size_t n = 0;
  for (const auto& row : rows) {
    // Cells are named from "1" because the counter rises before use, and they are reused between
    // tabs.
    engine::Object* o = widgets::FindOrCreatePath(listGrid->GetObject(), std::to_string(++n));
    o->SetActive(true);
    auto* cell = o->GetComponent<BuildItemShopList>();
    if (!cell) cell = o->AddComponent<BuildItemShopList>();
    cell->SetInfo(row.GoodsType);
  }
  // Runs after the cells are shown and filled, so the grid lays out the current set before the
  // scroll returns to its start.
  listGrid->Reposition();
  contentsScrollView->ResetPosition();
}

// Also called by the observer, so it updates the icon and count without rebuilding the list or
// moving the scroll.
void BuildItemShopPopup::SetHaveItem() {
  GU::SetBuildingUpgradeShopTabSprite(curItemSprite.Get(), tabType);
  const auto shop = datatables::ShopTable();
  const int64_t held = GU::GetItemCount(shop->BuildingUpgradeItemShop_Attribute,
                                        shop->Item_Goods_Mapping, GU::MyInventories(), tabType);
  haveItemCountLabel->SetText(GU::GetNumberString(held, true));
}

void BuildItemShopPopup::OnClickBackButton() {
  if (ui::UIManager::HasInstance())
    ui::UIManager::instance()->ClosePopup(ui::PopupType::BuildItemShop);
}

// Unlike the back button, which closes this popup alone, this returns the camera and clears the
// whole popup stack. Without a current town screen or camera, the move is skipped and the popups
// still close.
void BuildItemShopPopup::OnCloseAllPopup() {
  // The shop is reached from an upgrade that zoomed onto its building.
  if (town::MyTownUI* town = town::MyTownUI::Current())
    if (auto* cam = town->TownCamera()) cam->MoveToOriginPos();
  if (ui::UIManager::HasInstance()) ui::UIManager::instance()->CloseAllPopup();
}

// Refreshes the held amount after a purchase or any other inventory change; the goods cells are
// left as they are.
void BuildItemShopObserver::OnChangeInvenItem() {
  if (auto* p = GetObject().GetComponent<BuildItemShopPopup>()) {
    p->SetHaveItem();
  }
}

// Must run before the shop is opened by its popup type.
void RegisterBuildItemShopPopup() {
  ui::UIManager::RegisterPopupController<BuildItemShopPopup>(ui::PopupType::BuildItemShop);
}

}  // namespace content
