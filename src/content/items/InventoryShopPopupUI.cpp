/*
 * Runs one popup with two pages, the lord's items in a scrolling grid and the shop's products,
 * plus a selector mode that hands one item to mail. Start builds the entries, then InitPopupType
 * turns on a page toggle whose handler calls SetInventory or SetShop. The grid is virtual:
 * SetInventory lists the entries of a category in curVisibleItems, and HideOutOfScrollviewItem
 * places the cells near the scroll position and hides the rest. A tapped cell opens the shared
 * info panel, whose buttons lead to use, combine or select. Any inventory change rebuilds the
 * entries and redraws the current page.
 */
#include "content/items/InventoryShopPopupUI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/items/ComposeItemPopups.h"
#include "content/items/ComposeRequests.h"
#include "content/items/GreatmanFragmentPopups.h"
#include "content/items/ItemUseBuyPopups.h"
#include "core/EventInfo.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/DataLoadCommands.h"
#include "routine/HubAccess.h"
#include "routine/item/HubItemBuy.h"
#include "routine/item/HubItemPopups.h"
#include "routine/item/HubItemUse.h"
#include "rules/device/TableCache.h"
#include "rules/item/ItemCounts.h"
#include "rules/item/ItemGroups.h"
#include "rules/item/ItemUtils.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/ShopTable.h"
#include "tables/groups/SoundTable.h"
#include "tables/readers/ShopReaders.h"
#include "ui/ListWidgets.h"
#include "ui/MainUI.h"
#include "ui/Popups.h"
#include "ui/Sound.h"
#include "ui/UIText.h"
#include "widgets/UICamera.h"

namespace content {

namespace pc = packet_client2continent;
using nDataTables::InventoryItemGroupType;
using nDataTables::ItemType;
using nDataTables::ItemUseType;
using nDataTables::ShopTapType;
using IIGT = nDataTables::InventoryItemGroupType;
using STT = nDataTables::ShopTapType;
using Page = InventoryShopPopupUI::PopupToggleType;

// --- geometry ---

namespace InventoryGrid {

// The table width passed in is kColumns cells with their gaps, which is what makes a row break
// after kColumns cells. The other functions here count rows on that basis.
std::vector<engine::Vec3> Positions(int count) {
  return ui::UITable_UsingWidth::GetCalculatedPositionList(count, kColumns * (kCellSize + kGapX),
                                                           kCellSize, kCellSize, {kGapX, kGapY});
}

// Gives the first index of the row after cell i, which is where the info panel opens. With four
// columns, i = 5 gives 5 - 1 + 4 = 8, and so do 4, 6 and 7.
int PanelIndex(int i) { return i - i % kColumns + kColumns; }

// Counts the blank cells that fill up the last row. With four columns, 6 items give 4 - 2 = 2. The
// outer modulo matters for full rows: 8 items would otherwise give 4 blanks instead of 0.
int BlankCount(int visible) { return (kColumns - visible % kColumns) % kColumns; }

// Places cell i, making room for an open panel. Cells from panelIndex on take the position one row
// later and then drop by kPanelExtra, which leaves a gap for the panel. An index past the list
// gets the last position, and an empty list gives the origin.
engine::Vec3 CellPosition(const std::vector<engine::Vec3>& positions, int i,
                          std::optional<int> panelIndex) {
  const bool below = panelIndex && i >= *panelIndex;
  const std::size_t at = static_cast<std::size_t>(std::max(0, below ? i + kColumns : i));
  if (at >= positions.size()) return positions.empty() ? engine::Vec3{} : positions.back();
  engine::Vec3 p = positions[at];
  if (below) p.y -= kPanelExtra;
  return p;
}

// Returns the half-open range of visible-list indices, first up to but not including end, that
// should have live cells. An open panel pushes later rows down by kPanelExtra, so that height is
// taken off before the offset is turned into a row number; without it the window would run ahead
// of the cells on screen.
Window LiveWindow(float scrollOffset, bool panelOpen) {
  const float extra = panelOpen ? kPanelExtra : 0;
  const int r0 = static_cast<int>(std::trunc((scrollOffset - extra) / kRowHeight));
  return {kColumns * (r0 + kStartRow), kColumns * (r0 + kEndRow)};
}

// Tells whether the list is pulled more than one row above its top or past its last row. The
// factor 0.25 means four items per row: 10 items allow an offset of up to 2.5 row heights. An open
// panel's extra height is not counted.
bool OutOfRange(float scrollOffset, int visible) {
  return scrollOffset < -kRowHeight ||
         scrollOffset > static_cast<float>(visible) * 0.25f * kRowHeight;
}

}  // namespace InventoryGrid

namespace {

// Ties one category toggle to both pages: the same toggle filters the inventory by category and
// the shop by tab.
struct CategoryRow {
  const char* name;
  IIGT category;
  STT tab;
};
// In the layout grid's order; index 5 (the great men) has no shop tab and hides there.
constexpr CategoryRow kCategories[] = {{"All", IIGT::IIGT_None, STT::STT_None},
                                       {"Special", IIGT::IIGT_Special, STT::STT_HotSale},
                                       {"Resource", IIGT::IIGT_Resource, STT::STT_Resource},
                                       {"Battle", IIGT::IIGT_Battle, STT::STT_Battle},
                                       {"Buff", IIGT::IIGT_Buff, STT::STT_Buff},
                                       {"Greatman", IIGT::IIGT_GreatmanFragment, STT::STT_None},
                                       {"Etc", IIGT::IIGT_Etc, STT::STT_Etc}};
// Index into kCategories. It must follow that table if rows are added or moved, because
// SetInventory and SetShop use it to show and hide the toggle.
constexpr int kGreatmanToggle = 5;
// The toggle state's indices (0 all .. 5 etc) name these toggles.
constexpr int kStateToggles[] = {0, 1, 2, 3, 4, 6};

ui::UIManager* InventoryUi() {
  return ui::UIManager::HasInstance() ? ui::UIManager::instance() : nullptr;
}

// Decides whether a use goes out at once with no cell animation. Gacha boxes do. A fixed reward
// box does when the first table row for its type names an expression. Other items, and items
// without a row, are animated.
bool ItemSkipsAnimation(ItemType type) {
  const auto* row = rules::GameUtils::GetItem_List(type);
  if (!row) return false;
  if (row->ItemUseType == ItemUseType::IUT_GachaBox) return true;
  if (row->ItemUseType != ItemUseType::IUT_RandomFixRewardBox) return false;
  for (const auto& r : datatables::ItemTable()->Item_RandomFixRewardBox)
    if (r.ItemTypeNum == type) return r.ExpressionType != nDataTables::ExpressionType::EPT_None;
  return false;
}

// Final step of each use started here. Without a hub for item use the request is dropped and
// nothing is reported to the caller.
void SendUse(ItemType type, int64_t count) {
  if (auto* hub = routine::Hub<routine::HubItemUse>())
    hub->ReqUseItem_AfterCheck(static_cast<uint16_t>(type), count);
}

// Lays the grid out again each frame during a drag. The loop has no exit of its own, so it runs
// until StopDragRoutine stops it.
engine::Routine RelayoutWhileDragging(InventoryShopPopupUI* self) {
  for (;;) {
    self->HideOutOfScrollviewItem();
    co_await engine::NextFrame{};
  }
}

// Plays the sound of the first table row that matches the type, or "use_item" when no row does.
void PlayItemSound(ItemType type) {
  std::string name = "use_item";
  for (const auto& row : datatables::SoundTable()->Sound_Item)
    if (row.ItemType == type) {
      name = row.SoundName;
      break;
    }
  if (ui::Sound::HasInstance()) ui::Sound::instance()->PlaySEOneShot(name);
}

}  // namespace

// --- set-up ---

void InventoryShopPopupUI::Awake() {
  // The templates are hidden and given their components here, before anything is instantiated from
  // them. The code that makes copies still checks for the component and adds it when it is absent.
  PopupController::Awake();
  for (engine::Object* t : {objInvenItem.Get(), objInvenInfoItem.Get(), objScrollAssistor.Get(),
                            ItemUseEffObj.Get(), shopProductObj.Get()})
    t->SetActive(false);
  // A template without its own art still shows the use pulse's burst.
  if (!ItemUseEffObj->GetComponent<widgets::UIWidget>())
    ItemUseEffObj->AddComponent<widgets::UISprite>()->SetSpriteName("fx_item_use");
  if (!objInvenItem->GetComponent<ItemSlot>()) objInvenItem->AddComponent<ItemSlot>();
  if (!objInvenInfoItem->GetComponent<InventoryItemInfo>())
    objInvenInfoItem->AddComponent<InventoryItemInfo>();
  if (!shopProductObj->GetComponent<ItemShopProduct>())
    shopProductObj->AddComponent<ItemShopProduct>();
  InvenScrollView->movement = widgets::Movement::Vertical;
  shopScrollView->movement = widgets::Movement::Vertical;
  inventoryToggle->group = shopToggle->group = 184;
  widgets::EventDelegate::Set(inventoryToggle->onChange, [this] { OnPopupToggle_Inventory(); });
  widgets::EventDelegate::Set(shopToggle->onChange, [this] { OnPopupToggle_Shop(); });
  for (const CategoryRow& row : kCategories) {
    engine::Object* o = widgets::FindOrCreatePath(gridCategoryToggle->GetObject(), row.name);
    auto* t = o->GetComponent<widgets::UIToggle>();
    if (!t) t = o->AddComponent<widgets::UIToggle>();
    widgets::FindOrCreatePath(*o, "On");
    widgets::FindOrCreatePath(*o, "Off");
    const IIGT category = row.category;
    const STT tab = row.tab;
    // The handler also runs when the toggle is switched off, so it acts just on the one that is
    // now on; otherwise a change of category would also load the one being left.
    widgets::EventDelegate::Set(t->onChange, [this, t, category, tab] {
      if (t->Value()) CategoryToggleUpdated(category, tab);
    });
  }
  widgets::EventDelegate::Set(objResourceBtn->onClick, [this] { OnClickResourceInfoBtn(); });
  widgets::EventDelegate::Set(backButton->onClick, [this] { OnClickBackButton(); });
  if (!GetObject().GetComponent<InventoryShopObserver>())
    GetObject().AddComponent<InventoryShopObserver>();
}

// Entries must exist before InitPopupType, because that call ends in SetInventory or SetShop and
// SetInventory reads them. Setting started_ lets OnChangeInvenItem rebuild from now on.
void InventoryShopPopupUI::Start() {
  PopupController::Start();
  started_ = true;
  InvenItemSetting();
  InitPopupType();
}

// One hook shared by all instances, returned by reference so the caller can assign it.
// InfoBtn_OnSelect calls it with the chosen item. Nothing in this class clears it, so a function
// set here stays until it is replaced.
std::function<void(const pc::InvenItem&)>& InventoryShopPopupUI::attachToMail() {
  static std::function<void(const pc::InvenItem&)> hook;
  return hook;
}

// Reuses an open inventory popup by switching its state and redrawing it. For a new popup just the
// page is set; Start reads it, so it has to be in place before Start runs.
void InventoryShopPopupUI::OpenItemSelector() {
  ui::UIManager* m = InventoryUi();
  if (!m) return;
  if (auto* open = m->GetPopupObj<InventoryShopPopupUI>(ui::PopupType::InventoryShop)) {
    open->SetStartPopupState(Page::ItemSelector, IIGT::IIGT_None);
    open->ResetPopup();
    return;
  }
  if (auto* p = m->MakePopup<InventoryShopPopupUI>(ui::PopupType::InventoryShop))
    p->SetStartPopupTap(Page::ItemSelector);
}

void InventoryShopPopupUI::SetStartPopupTap(PopupToggleType _type) { curPopupType = _type; }

// Both overloads just record the page and the category. Nothing changes on screen until Start or
// ResetPopup runs.
void InventoryShopPopupUI::SetStartPopupState(PopupToggleType _type, STT _shopCategoryType) {
  curPopupType = _type;
  curShopCategoryType = _shopCategoryType;
}

void InventoryShopPopupUI::SetStartPopupState(PopupToggleType _type, IIGT _curInvenCategoryType) {
  curPopupType = _type;
  curInvenCategoryType = _curInvenCategoryType;
}

void InventoryShopPopupUI::ResetPopup() {
  // Tapping the selected cell again closes its panel. This has to come before InvenItemSetting,
  // which destroys the cell that curSelectedInfoItem points to.
  if (curSelectedInfoItem) OnClickItemIcon(*curSelectedInfoItem);
  if (curPopupType == Page::Shop) {
    SetShop(curShopCategoryType);
  } else {
    InvenItemSetting();
    SetInventory(curInvenCategoryType, false);
  }
  InitPopupType();
}

// Sets the parts that depend on the page, then switches the page toggle so that its handler fills
// the content. In selector mode the shop toggle, the resource button and the crown counter are
// hidden and the present counter is shown instead.
void InventoryShopPopupUI::InitPopupType() {
  const bool selector = curPopupType == Page::ItemSelector;
  shopToggle->GetObject().SetActive(!selector);
  objResourceBtn->GetObject().SetActive(!selector);
  objCrownCounter->SetActive(!selector);
  objPresentCounter->SetActive(selector);
  switch (curPopupType) {
    case Page::Inventory:
      lbNpcExplain->SetText(ui::LocalText("String_UI_InventoryShop", 10021));
      break;
    case Page::Shop:
      lbNpcExplain->SetText(ui::LocalText("String_UI_InventoryShop", 10005));
      break;
    case Page::ItemSelector:
      lbNpcExplain->SetText(ui::LocalText("String_UI_Mail", 10119));
      break;
  }
  // Selector mode has no toggle of its own and uses the inventory one.
  widgets::UIToggle& on = curPopupType == Page::Shop ? *shopToggle : *inventoryToggle;
  widgets::UIToggle& off = curPopupType == Page::Shop ? *inventoryToggle : *shopToggle;
  // The second argument false keeps the handler from running, so the page being left is not loaded
  // on the way.
  off.Set(false, false);
  if (on.Value()) {
    // Already on: its handler would not run again.
    if (curPopupType == Page::Shop) {
      SetShop(curShopCategoryType);
    } else {
      SetInventory(curInvenCategoryType, true);
    }
    PopupTypeToggleUpdated();
  } else {
    on.Set(true, true);
  }
}

void InventoryShopPopupUI::OnPopupToggle_Inventory() {
  if (!inventoryToggle->Value()) return;
  // Just the shop page is changed to Inventory here. Selector mode uses the same toggle and must
  // survive this call, or the panel would offer use and combine in place of select.
  if (curPopupType == Page::Shop) curPopupType = Page::Inventory;
  curInvenCategoryType = IIGT::IIGT_None;
  SetInventory(IIGT::IIGT_None, true);
  PopupTypeToggleUpdated();
}

void InventoryShopPopupUI::OnPopupToggle_Shop() {
  if (!shopToggle->Value()) return;
  curPopupType = Page::Shop;
  curShopCategoryType = STT::STT_None;
  SetShop(STT::STT_None);
  PopupTypeToggleUpdated();
}

// Picks the filter for the page on show: the shop compares the tab, the inventory and the selector
// compare the category. Choosing the current one again does nothing, so the scroll position is
// kept.
void InventoryShopPopupUI::CategoryToggleUpdated(IIGT category, STT tab) {
  if (curPopupType == Page::Shop) {
    if (tab != curShopCategoryType) SetShop(tab);
    return;
  }
  if (category != curInvenCategoryType) SetInventory(category, true);
}

// Works out a toggle state from 0 to 5 for the current page and shows that toggle as chosen.
// kStateToggles then turns the state into a row of kCategories, which skips the great men:
// IIGT_Etc gives state 5, and that leads to row 6, "Etc".
void InventoryShopPopupUI::PopupTypeToggleUpdated() {
  int chosen = 0;
  if (curPopupType == Page::Shop) {
    // The tab's enum value is used directly as the state, so ShopTapType must keep the order of
    // kStateToggles. A value outside the range falls back to 0, all.
    const int v = static_cast<int>(curShopCategoryType);
    chosen = v >= 0 && v <= static_cast<int>(STT::STT_Etc) ? v : 0;
  } else {
    switch (curInvenCategoryType) {
      case IIGT::IIGT_Special:
        chosen = 1;
        break;
      case IIGT::IIGT_Resource:
        chosen = 2;
        break;
      case IIGT::IIGT_Battle:
        chosen = 3;
        break;
      case IIGT::IIGT_Buff:
        chosen = 4;
        break;
      case IIGT::IIGT_Etc:
        chosen = 5;
        break;
      default:
        chosen = 0;
    }
  }
  for (int i = 0; i < static_cast<int>(std::size(kCategories)); ++i) {
    engine::Object* o = widgets::FindByPath(gridCategoryToggle->GetObject(), kCategories[i].name);
    auto* t = o ? o->GetComponent<widgets::UIToggle>() : nullptr;
    if (!t) continue;
    const bool isChosen = kStateToggles[chosen] == i;
    // Set without notifying, as the content is already loaded by the caller. The On and Off art is
    // switched by hand for the same reason.
    t->Set(isChosen, false);
    widgets::FindOrCreatePath(*o, "On")->SetActive(isChosen);
    widgets::FindOrCreatePath(*o, "Off")->SetActive(!isChosen);
  }
}

// --- the grid ---

ItemSlot* InventoryShopPopupUI::MakeCell(int entry) {
  // Makes the cell of one entry and stores it in the entry, so it is made once per rebuild. The
  // index must be valid for the sorted invenItemData. The new cell has no grid position yet; the
  // layout pass gives it one.
  InventoryItemData& data = invenItemData[static_cast<std::size_t>(entry)];
  engine::Object* o = GetEngine().Instantiate(*objInvenItem, objItemParent.Get());
  o->SetName(std::to_string(entry));
  o->SetActive(true);
  auto* cell = o->GetComponent<ItemSlot>();
  if (!cell) cell = o->AddComponent<ItemSlot>();
  // In selector mode, items whose row says they cannot be attached to mail get a cover. Items
  // without a row get none.
  const bool cover =
      curPopupType == Page::ItemSelector && data.item_List && data.item_List->MailAttachable == 0;
  cell->SetData(data.invenSlot, cover);
  cell->SetOnClickCallBack([this](ItemSlot& c) { OnClickItemIcon(c); });
  data.itemObject = cell;
  return cell;
}

// Throws away all cells and entries and rebuilds them from the town's data. It leaves
// curVisibleItems empty, so SetInventory must follow before the grid can show anything.
void InventoryShopPopupUI::InvenItemSetting() {
  // The drag routine lays out the cells about to be destroyed, so it is stopped first.
  StopDragRoutine();
  // Walks a copy of the child list, so that destroying children cannot disturb the loop.
  for (engine::Object* c : std::vector<engine::Object*>(objItemParent->Children()))
    GetEngine().Destroy(c);
  invenItemData.clear();
  curVisibleItems.clear();
  emptyItemSlotList.clear();
  curSelectedInfoItem = nullptr;
  std::vector<pc::InvenSlot> slots;
  // Ordinary and material slots are merged into one list. With no town loaded the list stays empty
  // and the grid is still built, with blanks, panel and scroll assistor.
  if (const auto& town = core::GameData::MyTownInfo) {
    if (town->Inventory_data && town->Inventory_data->Inven) slots = *town->Inventory_data->Inven;
    slots.insert(slots.end(), town->SlotMaterialInventoryList.begin(),
                 town->SlotMaterialInventoryList.end());
  }
  InvenScrollView->onDragStarted = [this] {
    StopDragRoutine();
    dragRoutine_ = StartRoutine(RelayoutWhileDragging(this));
  };
  InvenScrollView->onDragFinished = [this] { StopDragRoutine(); };
  InvenScrollView->onMomentumMove = [this] { HideOutOfScrollviewItem(); };
  InvenScrollView->onStoppedMoving = [this] { HideOutOfScrollviewItem(); };
  // The 8 spare positions cover what lies past the last item: a row of four for the shift below an
  // open panel and four for the blank cells. They also guarantee that gridPosList[0] exists when
  // the inventory is empty.
  gridPosList = InventoryGrid::Positions(static_cast<int>(slots.size()) + 8);
  for (const pc::InvenSlot& slot : slots) {
    if (!slot.Item) continue;
    InventoryItemData data;
    // The entry owns a copy of the slot, so the cell and the panel do not point into the town's
    // list, which may change before the next rebuild.
    data.invenSlot = std::make_shared<pc::InvenSlot>(slot);
    data.item_List = rules::GameUtils::GetItem_List(static_cast<ItemType>(slot.Item->ItemType));
    invenItemData.push_back(std::move(data));
  }
  // Sorting must come before any cell is made, because cells and curVisibleItems refer to entries
  // by index. The stable sort keeps the incoming order for equal sort values, and an entry without
  // a row sorts as 0.
  std::stable_sort(invenItemData.begin(), invenItemData.end(), [](const auto& a, const auto& b) {
    return (a.item_List ? a.item_List->ItemSortingOrder : 0) <
           (b.item_List ? b.item_List->ItemSortingOrder : 0);
  });
  // Makes cells for at most the first 20 entries now. HideOutOfScrollviewItem makes the others
  // when they scroll into the window.
  for (int i = 0; i < std::min<int>(20, static_cast<int>(invenItemData.size())); ++i) MakeCell(i);
  for (int k = 0; k < 4; ++k) {
    engine::Object* o = GetEngine().Instantiate(*objInvenItem, objItemParent.Get());
    o->SetName("Blank" + std::to_string(k));
    auto* cell = o->GetComponent<ItemSlot>();
    if (!cell) cell = o->AddComponent<ItemSlot>();
    cell->SetBlank();
    o->SetActive(false);
    emptyItemSlotList.push_back(cell);
  }
  engine::Object* info = GetEngine().Instantiate(*objInvenInfoItem, objItemParent.Get());
  info->SetName("Info");
  info->SetActive(false);
  itemInfoObj = info->GetComponent<InventoryItemInfo>();
  if (!itemInfoObj) itemInfoObj = info->AddComponent<InventoryItemInfo>();
  itemInfoObj->SetOnClickCallBack([this](const InventoryItemData& d) { InfoBtn_OnUse(d); },
                                  [this](const InventoryItemData& d) { InfoBtn_OnCombine(d); },
                                  [this](const InventoryItemData& d) { InfoBtn_OnSelect(d); });
  addedObjScrollAssistor = GetEngine().Instantiate(*objScrollAssistor, objItemParent.Get());
  addedObjScrollAssistor->SetName("ScrollAssistor");
  addedObjScrollAssistor->SetActive(true);
}

// Filters the entries into curVisibleItems and lays out the grid again with the panel closed. With
// scrollReset false the list stays where it is, unless that offset no longer fits the new
// category.
void InventoryShopPopupUI::SetInventory(IIGT category, bool scrollReset) {
  gridCategoryToggle->GetObject().SetActive(true);
  if (engine::Object* g =
          widgets::FindByPath(gridCategoryToggle->GetObject(), kCategories[kGreatmanToggle].name))
    g->SetActive(true);
  gridCategoryToggle->Reposition();
  curInvenCategoryType = category;
  // A list rebuilt while pulled past its end would show no cells at all: start it at the top.
  const int inCategory = static_cast<int>(std::count_if(
      invenItemData.begin(), invenItemData.end(), [category](const InventoryItemData& d) {
        return category == IIGT::IIGT_None ||
               (d.item_List && d.item_List->InventoryItemGroupType == category);
      }));
  if (InventoryGrid::OutOfRange(ScrollOffset(), inCategory)) scrollReset = true;
  if (scrollReset) {
    // A running spring would pull the list away again, so it is stopped first. The view's position
    // and the panel's clip offset are then cleared together, because ScrollOffset reads the clip
    // offset while the cells move with the view.
    InvenScrollView->DisableSpring();
    engine::Vec3 p = InvenScrollView->GetObject().LocalPosition();
    p.y = 0;
    InvenScrollView->GetObject().SetLocalPosition(p);
    invenPanel->SetClipOffset({0, 0});
  }
  InvenScrollView->GetObject().SetActive(true);
  shopScrollView->GetObject().SetActive(false);
  curVisibleItems.clear();
  for (std::size_t i = 0; i < invenItemData.size(); ++i) {
    InventoryItemData& d = invenItemData[i];
    const bool in = category == IIGT::IIGT_None ||
                    (d.item_List && d.item_List->InventoryItemGroupType == category);
    d.isInCurCategory = in;
    // Every existing cell is hidden first; the layout pass at the end turns on those inside the
    // live window.
    if (d.itemObject) d.itemObject->GetObject().SetActive(false);
    if (!in) continue;
    if (d.itemObject)
      d.itemObject->GetObject().SetLocalPosition(gridPosList[curVisibleItems.size()]);
    curVisibleItems.push_back(static_cast<int>(i));
  }
  for (std::size_t k = 0; k < emptyItemSlotList.size(); ++k)
    emptyItemSlotList[k]->GetObject().SetLocalPosition(gridPosList[curVisibleItems.size() + k]);
  // The panel's index refers to the old visible list, so it is closed before the layout pass,
  // which would otherwise leave a gap at a stale place.
  ClosePanel();
  HideOutOfScrollviewItem();
}

// Clears the panel's state but does not move any cells. The caller must run
// HideOutOfScrollviewItem afterwards to close the gap.
void InventoryShopPopupUI::ClosePanel() {
  curSelectedInfoItem = nullptr;
  infoItemPosCorrection = false;
  if (itemInfoObj) itemInfoObj->GetObject().SetActive(false);
}

// The clip offset goes negative as the list scrolls down; the sign is turned so that a larger
// result means further down.
float InventoryShopPopupUI::ScrollOffset() { return -invenPanel->ClipOffset().y; }

// The grid's layout pass, run after each scroll step, filter change and tap. It places the panel,
// shows the cells in the live window, hides the others, and then places blanks and scroll
// assistor. It needs the lists and objects that InvenItemSetting makes.
void InventoryShopPopupUI::HideOutOfScrollviewItem() {
  const int visible = static_cast<int>(curVisibleItems.size());
  const float a = ScrollOffset();
  // While the list is pulled too far, the last layout is left as it is.
  if (InventoryGrid::OutOfRange(a, visible)) return;
  const bool open = PanelOpen();
  std::optional<int> panelAt;
  if (open) {
    panelAt = itemInfoObjIdx;
    // y0 is the unshifted height of the row after the tapped one. That row moves down to make the
    // gap, and the panel is centred in the space it leaves.
    const float y0 = gridPosList[static_cast<std::size_t>(itemInfoObjIdx)].y;
    const engine::Vec3 at{InventoryGrid::kPanelWidth * 0.5f, y0 - InventoryGrid::kPanelExtra * 0.5f,
                          0};
    itemInfoObj->GetObject().SetLocalPosition(at);
    const auto& clip = invenPanel->baseClipRegion;
    // The sum is the panel's centre relative to the view, and the test asks whether its lower edge
    // is cut off. With a clip height of 1000, softness 20 and panel height 300, the limit is
    // -(1000 - 20 - 150) = -830, so a centre at -900 scrolls the list.
    if (infoItemPosCorrection && a + at.y < -(clip.height - invenPanel->clipSoftness.y -
                                              InventoryGrid::kPanelHeight * 0.5f)) {
      // Cleared before the nested call, so the list is corrected at most once per opened panel and
      // the recursion ends there. It also lets the player scroll the panel out of view later.
      infoItemPosCorrection = false;
      // Scrolls so that y0 ends at -360 whatever the old offset was. With y0 = -1000 and an offset
      // of 100, the move is 640 - 100 = 540, the new offset is 640, and -1000 + 640 = -360. The
      // offset has then changed, so the layout starts over.
      InvenScrollView->MoveRelative({0, -(y0 + 360) - a, 0});
      HideOutOfScrollviewItem();
      return;
    }
  }
  const InventoryGrid::Window window = InventoryGrid::LiveWindow(a, open);
  std::vector<bool> live(invenItemData.size(), false);
  for (int v = 0; v < visible; ++v) {
    const int entry = curVisibleItems[static_cast<std::size_t>(v)];
    if (v < window.first || v >= window.end) continue;
    live[static_cast<std::size_t>(entry)] = true;
    InventoryItemData& d = invenItemData[static_cast<std::size_t>(entry)];
    ItemSlot* cell = d.itemObject ? d.itemObject : MakeCell(entry);
    cell->GetObject().SetActive(true);
    cell->GetObject().SetLocalPosition(InventoryGrid::CellPosition(gridPosList, v, panelAt));
  }
  // Cells outside the window, and those of other categories, are hidden and kept for reuse.
  for (std::size_t e = 0; e < invenItemData.size(); ++e)
    if (!live[e] && invenItemData[e].itemObject)
      invenItemData[e].itemObject->GetObject().SetActive(false);
  const int blanks = InventoryGrid::BlankCount(visible);
  // Blanks belong to the last row and move down just when the panel opens above that row. With
  // four columns and 6 items, tapping cell 1 puts the panel at index 4 and the blanks follow;
  // tapping cell 5 puts it at 8 and they stay.
  const bool panelBeforeEnd = open && itemInfoObjIdx <= visible;
  for (int k = 0; k < static_cast<int>(emptyItemSlotList.size()); ++k) {
    engine::Object& o = emptyItemSlotList[static_cast<std::size_t>(k)]->GetObject();
    o.SetActive(k < blanks);
    o.SetLocalPosition(InventoryGrid::CellPosition(gridPosList, visible + k,
                                                   panelBeforeEnd ? panelAt : std::nullopt));
  }
  // The assistor stays active at the last item's position even while that item's cell is hidden or
  // not yet made, so the content still reaches down to the end of the list.
  addedObjScrollAssistor->SetLocalPosition(
      visible > 0 ? InventoryGrid::CellPosition(gridPosList, visible - 1, panelAt)
                  : gridPosList[0]);
}

void InventoryShopPopupUI::StopDragRoutine() { dragRoutine_.Stop(); }

// Opens the panel for a tapped cell, or closes it when the cell is already selected. There is one
// panel, so tapping another cell moves it there with new data.
void InventoryShopPopupUI::OnClickItemIcon(ItemSlot& _selectedItem) {
  if (curSelectedInfoItem == &_selectedItem) {
    ClosePanel();
    // The first pass closes the gap, which shortens the list. Restricting to the bounds may then
    // scroll it, so a second pass brings the live cells in line with the new offset.
    HideOutOfScrollviewItem();
    InvenScrollView->UpdateScrollbars();
    InvenScrollView->RestrictWithinBounds(true);
    HideOutOfScrollviewItem();
    return;
  }
  // An unknown cell leaves entry at -1, which is never in curVisibleItems, so the tap is ignored
  // and an open panel stays as it was.
  int entry = -1;
  for (std::size_t e = 0; e < invenItemData.size(); ++e)
    if (invenItemData[e].itemObject == &_selectedItem) entry = static_cast<int>(e);
  const auto at = std::find(curVisibleItems.begin(), curVisibleItems.end(), entry);
  if (at == curVisibleItems.end()) return;
  // Panel row and arrow follow the place among the visible items, not the entry index. With four
  // columns, visible place 6 gives panel index 8 and arrow 2.
  const int i = static_cast<int>(at - curVisibleItems.begin());
  itemInfoObjIdx = InventoryGrid::PanelIndex(i);
  curSelectedInfoItem = &_selectedItem;
  infoItemPosCorrection = true;
  itemInfoObj->GetObject().SetActive(true);
  itemInfoObj->SetData(invenItemData[static_cast<std::size_t>(entry)], i % ITEM_COLUMN_COUNT,
                       curPopupType == Page::ItemSelector);
  HideOutOfScrollviewItem();
}

// --- the panel's buttons ---

void InventoryShopPopupUI::InfoBtn_OnUse(const InventoryItemData& _data) {
  const ItemType type = _data.Type();
  const auto* row = _data.item_List;
  if (!row) return;
  // The popups opened below can call back after this one is gone, so the callbacks hold a weak
  // handle and check it before use.
  engine::WeakHandle<InventoryShopPopupUI> self = WeakAs<InventoryShopPopupUI>();
  auto useCallback = [self](const pc::InvenSlot* slot, int64_t count) {
    auto* p = self.Get();
    if (!p || !slot || !slot->Item) return;
    if (auto* m = InventoryUi()) m->ClosePopup(ui::PopupType::ManyItemUse);
    p->StartUseItemUseAnimation(static_cast<ItemType>(slot->Item->ItemType), count);
  };
  auto* popups = routine::Hub<routine::HubItemPopups>();
  const pc::InvenSlot* slot = _data.invenSlot.get();
  switch (row->ItemUseType) {
    case ItemUseType::IUT_Timebuff:
      if (popups) popups->OpenPopupItemUseBuy(static_cast<uint16_t>(type));
      return;
    case ItemUseType::IUT_Exp:
      if (popups) popups->UseOrBuyLordEXPItem(*row, slot, true, useCallback);
      return;
    case ItemUseType::IUT_VIPpoint:
      if (popups) popups->UseOrBuyVIPPointItem(*row, slot, true, useCallback);
      return;
    case ItemUseType::IUT_RandomRewardBox:
    case ItemUseType::IUT_RandomFixRewardBox:
    case ItemUseType::IUT_GachaBox:
      // Boxes that can be opened several at once ask for an amount; the others are used right
      // away, one at a time, without a confirmation.
      if (row->DuplicatedUse == 1) {
        if (popups) popups->OpenPopupForItemUsePopup(static_cast<uint16_t>(type), useCallback);
      } else {
        StartUseItemUseAnimation(type, 1);
      }
      return;
    case ItemUseType::IUT_IntegratedShop:
      if (ui::UIManager* m = InventoryUi())
        if (auto* p = m->MakePopup<GreatmanFragmentExchangePopup>(
                ui::PopupType::GreatmanFragmentExchange))
          p->SetInfo(type);
      return;
    default:
      break;
  }
  ui::UIManager* m = InventoryUi();
  if (!m) return;
  if (row->DuplicatedUse == 1) {
    auto* use = m->MakePopup<ItemUsePopupUI>(ui::PopupType::ManyItemUse);
    if (use)
      use->SetData(_data.invenSlot, [useCallback](std::shared_ptr<pc::InvenSlot> s, int64_t n) {
        useCallback(s.get(), n);
      });
    return;
  }
  auto* ok = m->MakePopup<ui::OKPopup>(ui::PopupType::OK);
  if (!ok) return;
  // The callback captures the type and not the entry, since the inventory may be rebuilt while the
  // question is on screen.
  ok->SetPopup(ui::LocalFormat("String_UI_InventoryShop", 10028,
                               rules::GameUtils::GetItemName(type).value_or(std::string())),
               [self, type] {
                 if (auto* mm = InventoryUi()) mm->ClosePopup(ui::PopupType::OK);
                 if (auto* p = self.Get()) p->StartUseItemUseAnimation(type, 1);
               });
}

namespace {

// Blocks input, plays the cell's burst for one second, lifts the block and then sends the use. The
// entry is looked up after the first frame, by type, because the caller passes no cell.
engine::Routine UseAnimation(InventoryShopPopupUI* self, ItemType type, int64_t count) {
  self->inputBlocked = true;
  if (auto* m = InventoryUi()) m->SetBlockInput(true);
  co_await engine::NextFrame{};
  ItemSlot* cell = nullptr;
  int64_t held = 0;
  for (auto& d : self->invenItemData)
    if (d.Type() == type) {
      cell = d.itemObject;
      held = d.invenSlot && d.invenSlot->Item ? d.invenSlot->Item->ItemCount : 0;
      break;
    }
  auto lift = [self] {
    self->inputBlocked = false;
    if (auto* m = InventoryUi()) m->SetBlockInput(false);
  };
  // No cell means the entry is gone or has not been scrolled into view yet. The use is still sent,
  // without animation.
  if (!cell) {
    lift();
    SendUse(type, count);
    co_return;
  }
  // A rebuild during the waits below destroys the cell, so each later step fetches it again
  // through the weak handle.
  engine::WeakHandle<ItemSlot> weak = cell->WeakAs<ItemSlot>();
  // The copy stands in for what remains in the slot while the icon bursts. Using 3 of 5 shows it;
  // using all 5 does not.
  cell->IconSprite_copy->GetObject().SetActive(count < held);
  engine::Object* eff =
      self->GetEngine().Instantiate(*self->ItemUseEffObj, &cell->BGSprite->GetObject());
  eff->SetName("UseEff");
  eff->SetActive(true);
  cell->tweenScale->SetEnabled(true);
  co_await engine::WaitSeconds{1.0};
  if (ItemSlot* c = weak.Get()) {
    c->IconSprite->GetObject().SetActive(false);
    c->tweenScale->SetEnabled(false);
    c->tweenScale->ResetToBeginning();
  }
  self->GetEngine().Destroy(eff);
  // Lifted before the use: a use that opens a screen hides the inventory, and a hidden popup's
  // routine no longer steps, so a lift after it would never come.
  lift();
  SendUse(type, count);
  // Waits a frame and then restores the icon for the case where the same cell is still there.
  // After a rebuild the handle is empty and there is nothing to restore.
  co_await engine::NextFrame{};
  if (ItemSlot* c = weak.Get()) {
    c->IconSprite->GetObject().SetActive(true);
    c->IconSprite_copy->GetObject().SetActive(false);
  }
}

}  // namespace

// Common end of each use path: the sound plays first, then the use is sent at once or at the end
// of the animation.
void InventoryShopPopupUI::StartUseItemUseAnimation(ItemType type, int64_t count) {
  PlayItemSound(type);
  if (ItemSkipsAnimation(type)) {
    SendUse(type, count);
    SetBlock(false);
    return;
  }
  StartRoutine(UseAnimation(this, type, count));
}

void InventoryShopPopupUI::SetBlock(bool on) {
  inputBlocked = on;
  if (auto* m = InventoryUi()) m->SetBlockInput(on);
}

void InventoryShopPopupUI::InfoBtn_OnCombine(const InventoryItemData& _data) {
  const ItemType type = _data.Type();
  const auto& events = core::GameData::EventInfo;
  const auto list =
      events ? rules::GameUtils::GetComposeItemInfoList(events->composeItemEventList, type)
             : std::vector<pc::ComposeItemEventInfo>{};
  // One running event for the item opens its compose popup directly. None or several lead to the
  // selection popup.
  if (list.size() == 1) {
    OpenPopupForComposeItem(list[0].EventUUID.value_or(std::string()), type);
    return;
  }
  if (auto* m = InventoryUi())
    if (auto* p = m->MakePopup<ComposeItemSelectPopup>(ui::PopupType::ComposeItemSelect))
      p->SetInfo(type);
}

void InventoryShopPopupUI::InfoBtn_OnSelect(const InventoryItemData& _data) {
  // Selecting hands over a count of 1, however many are owned. With no hook set the popup just
  // closes.
  pc::InvenItem item;
  item.ItemType = static_cast<uint16_t>(_data.Type());
  item.ItemCount = 1;
  if (const auto& attach = attachToMail()) attach(item);
  OnClickBackButton();
}

void InventoryShopPopupUI::OnClickResourceInfoBtn() {
  if (auto* m = InventoryUi()) m->MakePopup(ui::PopupType::InventoryResourcesInfo);
}

// Clears the marks in the town's own data, not in the copies held by the entries, and then has the
// HUD refresh its mark from the result. Slots in SlotMaterialInventoryList are not touched.
void InventoryShopPopupUI::ClearNewMarks() {
  if (const auto& town = core::GameData::MyTownInfo)
    if (town->Inventory_data && town->Inventory_data->Inven)
      for (pc::InvenSlot& slot : *town->Inventory_data->Inven) slot.New = false;
  if (ui::MainUI* hud = ui::MainUI::Current()) hud->SetNewItem();
  // Closing in the middle of a use animation stops the routine that would lift the block, so it is
  // lifted here; otherwise the whole UI would stay blocked.
  if (inputBlocked) SetBlock(false);
}

void InventoryShopPopupUI::OnClickBackButton() {
  ClearNewMarks();
  if (auto* m = InventoryUi()) m->ClosePopup(ui::PopupType::InventoryShop);
}

void InventoryShopPopupUI::OnCloseAllPopup() {
  ClearNewMarks();
  if (auto* m = InventoryUi()) m->CloseAllPopup();
}

void InventoryShopPopupUI::OnChangeInvenItem() {
  // Before Start there are no cells to refresh, and Start will read the current data itself.
  if (!started_) return;
  // The entries are rebuilt on the shop page too, so the inventory is current when the player goes
  // back to it. An open panel closes with the rebuild.
  InvenItemSetting();
  if (curPopupType == Page::Shop) {
    SetShop(curShopCategoryType);
  } else {
    SetInventory(curInvenCategoryType, false);
  }
}

// --- the shop page ---

namespace {

// `listed` holds the tab's rows the shop shows (datatables::ShopTabRows), in file order.
template <class Row>
void AddProducts(std::vector<InventoryShopPopupUI::ShopProductInfo>& out,
                 const std::vector<const Row*>& listed, STT tab) {
  for (const Row* row : listed) {
    InventoryShopPopupUI::ShopProductInfo p;
    p.GoodsLineUp = row->GoodsLineUp;
    p.GoodsType = row->GoodsType;
    p.GoodsRibbonType = row->GoodsRibbonType;
    p.DiscountRate = row->DiscountRate;
    p.SalesPrice = row->SalesPrice;
    // Copies the town level just for row types that have such a column, so one template serves all
    // the shop tables.
    if constexpr (requires { row->VisibleTownLevel; }) p.VisibleTownLevel = row->VisibleTownLevel;
    // The tab is kept with each product because SetShop filters by it and the purchase request
    // needs it.
    p.shopTapType = tab;
    out.push_back(p);
  }
}

}  // namespace

std::vector<InventoryShopPopupUI::ShopProductInfo> InventoryShopPopupUI::GetShopProductInfoList(
    STT tab) {
  std::vector<ShopProductInfo> out;
  const auto shop = datatables::ShopTable();
  const auto& town = core::GameData::MyTownInfo;
  // Without a town the castle level counts as 0. Of the five tabs, the resource tab is the one
  // whose rows depend on it.
  const int castle = town ? town->GetCastleLevel() : 0;
  const auto add = [&](STT t) {
    switch (t) {
      case STT::STT_HotSale:
        AddProducts(out, datatables::ShopTabRows(shop->Shop_HotSale), t);
        break;
      case STT::STT_Resource:
        AddProducts(out, datatables::ShopTabRows(shop->Shop_Resource, castle), t);
        break;
      case STT::STT_Battle:
        AddProducts(out, datatables::ShopTabRows(shop->Shop_Battle), t);
        break;
      case STT::STT_Buff:
        AddProducts(out, datatables::ShopTabRows(shop->Shop_Buff), t);
        break;
      case STT::STT_Etc:
        AddProducts(out, datatables::ShopTabRows(shop->Shop_Etc), t);
        break;
      default:
        break;
    }
  };
  // STT_None joins the five tabs in this order, and the shop's "All" view shows the products in
  // the same order. An unknown tab gives an empty list.
  if (tab == STT::STT_None) {
    for (STT t :
         {STT::STT_HotSale, STT::STT_Resource, STT::STT_Battle, STT::STT_Buff, STT::STT_Etc})
      add(t);
  } else {
    add(tab);
  }
  return out;
}

// Shows one tab of the shop. The products of all tabs are made on the first call and kept; later
// calls just switch them on and off, so the castle level that filters the resource rows is the one
// at the time of that first build.
void InventoryShopPopupUI::SetShop(STT tab) {
  if (engine::Object* g =
          widgets::FindByPath(gridCategoryToggle->GetObject(), kCategories[kGreatmanToggle].name))
    g->SetActive(false);
  // The layout runs after the great men toggle is hidden, so the remaining toggles can close up.
  gridCategoryToggle->Reposition();
  curShopCategoryType = tab;
  shopScrollView->GetObject().SetActive(true);
  shopScrollView->ResetPosition();
  InvenScrollView->GetObject().SetActive(false);
  if (shopProductInfoList.empty()) {
    shopProductInfoList = GetShopProductInfoList(STT::STT_None);
    int n = 0;
    for (ShopProductInfo& info : shopProductInfoList) {
      engine::Object* o = GetEngine().Instantiate(*shopProductObj, &shopGrid->GetObject());
      o->SetName(std::to_string(n++));
      o->SetActive(true);
      auto* product = o->GetComponent<ItemShopProduct>();
      if (!product) product = o->AddComponent<ItemShopProduct>();
      product->SetData(info.GoodsType, info.GoodsRibbonType, info.DiscountRate, info.SalesPrice);
      product->SetOnClick(
          [this](nDataTables::GoodsType g, nDataTables::GoodsRibbonType r, int d, int p,
                 widgets::UISprite* icon) { OnClickShopProductItem(g, r, d, p, icon); });
      info.itemShopProduct = product;
    }
  }
  for (ShopProductInfo& info : shopProductInfoList)
    if (info.itemShopProduct)
      info.itemShopProduct->GetObject().SetActive(tab == STT::STT_None || info.shopTapType == tab);
  shopGrid->Reposition();
  // Filtering and laying out again changes the height of the content, so the scroll position is
  // reset once more.
  shopScrollView->ResetPosition();
}

void InventoryShopPopupUI::OnClickShopProductItem(nDataTables::GoodsType _GoodsType,
                                                  nDataTables::GoodsRibbonType _GoodsRibbonType,
                                                  int _DiscountRate, int _SalesPrice,
                                                  widgets::UISprite* _IconSprite) {
  ui::UIManager* m = InventoryUi();
  auto* buy = m ? m->MakePopup<ItemBuyUI>(ui::PopupType::ManyItemBuy) : nullptr;
  if (!buy) return;
  // The gold owned now sets the highest amount the popup offers for this price.
  const int64_t gold =
      rules::GameUtils::GetMyTotalResourceAmount(nDataTables::StackableType::ST_GoldCoin);
  engine::WeakHandle<InventoryShopPopupUI> self = WeakAs<InventoryShopPopupUI>();
  buy->SetData(nDataTables::BuyConditionResourceType::BCRT_GoldCoin, _GoodsType, _GoodsRibbonType,
               _DiscountRate, _SalesPrice, rules::AffordableCount(gold, _SalesPrice),
               [self, _GoodsType](int count) {
                 auto* p = self.Get();
                 if (!p) return;
                 // The click passes no tab, so it is looked up by goods type when the purchase is
                 // confirmed. If no product matches, nothing is sent.
                 for (const ShopProductInfo& info : p->shopProductInfoList) {
                   if (info.GoodsType != _GoodsType) continue;
                   if (auto* hub = routine::Hub<routine::HubItemBuy>())
                     hub->ReqBuyAtShopByGoldCoin(info.shopTapType, _GoodsType, count);
                   return;
                 }
               });
  if (_IconSprite)
    buy->PlayAni(_IconSprite->GetObject().Position(), static_cast<float>(_IconSprite->Width()));
}

// --- hooks ---

void InventoryShopObserver::OnChangeInvenItem() {
  // Ordinary and material items share one grid, so both observer calls lead to the same rebuild.
  if (auto* p = GetObject().GetComponent<InventoryShopPopupUI>()) p->OnChangeInvenItem();
}

void InventoryShopObserver::OnChangeSlotMaterialtInvenItem() {
  if (auto* p = GetObject().GetComponent<InventoryShopPopupUI>()) p->OnChangeInvenItem();
}

}  // namespace content
