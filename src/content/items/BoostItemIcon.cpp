/*
 * Builds a strip of owned speed-up items and keeps one selected item and one use count in step
 * with the controls. SelectItems narrows the item table first; SetBoostItemList then copies the
 * owned stock, fills the cells and picks a default. A tap, an arrow or centring selects by turning
 * on a cell's toggle, which leads to OnSelectBoostItem and a new bound. The buttons, slider and
 * text field all meet in ChangeUseNum, which writes the accepted number back. Callbacks hold weak
 * handles, so one that fires after its object is gone does nothing.
 */
#include "content/items/BoostItemIcon.h"

#include <algorithm>
#include <cmath>

#include "core/services/HubTutorial.h"
#include "core/services/Services.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "rules/device/TableCache.h"
#include "rules/item/BoostItems.h"
#include "rules/item/IconUtils.h"
#include "rules/item/IconWidgets.h"
#include "rules/item/ItemCounts.h"
#include "rules/item/ItemUtils.h"
#include "rules/town/TownHolder.h"
#include "tables/enums/ItemEnums.h"
#include "tables/groups/ItemTable.h"
#include "ui/UIText.h"
#include "widgets/ClippedScroll.h"
#include "widgets/UICamera.h"

namespace content {

namespace pc = packet_client2continent;
using nDataTables::AccelerationType;
using nDataTables::cAccelerationITEM_UseAttribute;
using nDataTables::cItem_AccelerationItem;

namespace {

constexpr uint16_t kBoostForcedTutorialItem = 5961;  // IT_Acc5m

widgets::Color BoostGradeColor(nDataTables::ItemGradeType grade) {
  const rules::Color32 c = rules::GameUtils::GetItemBGColor(grade);
  return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f};
}

int32_t BoostSortingOrder(uint16_t itemType) {
  const auto* row = rules::GameUtils::GetItem_List(static_cast<nDataTables::ItemType>(itemType));
  // An item without a list row sorts as 0.
  return row ? row->ItemSortingOrder : 0;
}

template <class T>
void BoostOnClick(widgets::UIButton* button, T* self, void (T::*method)()) {
  if (!button) return;
  auto weak = self->template WeakAs<T>();
  widgets::EventDelegate::Set(button->onClick, [weak, method] {
    if (T* s = weak.Get()) (s->*method)();
  });
}

}  // namespace

// --- the cell ---

void BoostItemIcon::SetData(const pc::InvenItem& item, OnSelectCallback onSelect, int toggleGroup) {
  // Runs again each time a cell is reused. The toggle and its handler are made only once, while
  // the item, callback and group are replaced on every call.
  invenItem = item;
  OnSelect = std::move(onSelect);
  curToggle = GetObject().GetComponent<widgets::UIToggle>();
  if (!curToggle) {
    if (!GetObject().GetComponent<widgets::BoxCollider>())
      GetObject().AddComponent<widgets::BoxCollider>();
    curToggle = GetObject().AddComponent<widgets::UIToggle>();
    auto weak = WeakAs<BoostItemIcon>();
    widgets::EventDelegate::Set(curToggle->onChange, [weak] {
      if (auto* s = weak.Get()) s->OnChangeToggle();
    });
  }
  curToggle->group = toggleGroup;
  // A reused cell may still be on from the last build, so it starts off here and the default is
  // chosen later.
  curToggle->Set(false, false);
  InitIcon();
}

void BoostItemIcon::InitIcon() {
  auto table = datatables::ItemTable();
  const auto* display = table ? table->GetItemDisplay(invenItem.ItemType) : nullptr;
  if (!display) return;
  rules::GameUtils::SetItemIconSprite(IconSprite.Get(), display->ItemIconName);
  BGSprite->color = BoostGradeColor(display->ItemIconGrade);
  NameLabel->SetText(ui::LocalText("String_Name_Item", display->ItemNameStringKey));
  CountLabel->SetText(std::to_string(invenItem.ItemCount));
  AmountLabel->SetText(rules::GameUtils::GetItemAmount(display));
}

void BoostItemIcon::OnChangeToggle() {
  // The toggle also reports being switched off, which happens to the old cell when another is
  // picked; only the on state selects.
  if (curToggle && curToggle->Value() && OnSelect) OnSelect(*this);
}

// --- the carousel ---

void BoostItemCarousel::Awake() {
  PopupController::Awake();
  widgets::MakeClippedScroll(*ItemScrollView, widgets::Movement::Horizontal, 600, 200);
  BoostOnClick(LeftButton.Get(), this, &BoostItemCarousel::SelectLeftBtn);
  BoostOnClick(RightButton.Get(), this, &BoostItemCarousel::SelectRightBtn);
  BoostOnClick(SubButton.Get(), this, &BoostItemCarousel::SelectSubBtn);
  BoostOnClick(AddButton.Get(), this, &BoostItemCarousel::SelectAddBtn);
  BoostOnClick(UseButton.Get(), this, &BoostItemCarousel::SelectUseBtn);
  if (BackButton.Get()) {
    widgets::EventDelegate::Set(BackButton->onClick, [weak = WeakAs<BoostItemCarousel>()] {
      if (auto* s = weak.Get()) s->OnClickBackButton();
    });
  }
  auto weak = WeakAs<BoostItemCarousel>();
  widgets::EventDelegate::Set(ItemCountSlider->onChange, [weak] {
    if (auto* s = weak.Get()) s->OnChangeSlider();
  });
  widgets::EventDelegate::Set(ItemCountInput->onSubmit, [weak] {
    if (auto* s = weak.Get()) s->OnChangeInput();
  });
}

void BoostItemCarousel::SelectItems(const std::vector<nDataTables::AccelerationType>& kinds) {
  AccelerationITEM_UseAttributeList.clear();
  accItemList.clear();
  auto table = datatables::ItemTable();
  if (!table) return;
  for (const auto& row : table->AccelerationITEM_UseAttribute)
    if (std::find(kinds.begin(), kinds.end(), row.AccelerationType) != kinds.end())
      AccelerationITEM_UseAttributeList.push_back(row);
  // The outer loop runs over the use attributes, so items are grouped by kind in that table's
  // order, and by item table order within a kind.
  for (const auto& use : AccelerationITEM_UseAttributeList)
    for (const auto& item : table->Item_AccelerationItem)
      if (item.AccelerationItem == use.AccelerationType) accItemList.push_back(item);
}

bool BoostItemCarousel::UpdateInvenItemList() {
  invenItemList.clear();
  const auto& inv = rules::GameUtils::MyInventories();
  for (const auto& row : accItemList) {
    const auto* slot = rules::GameUtils::GetInvenSlot(inv, row.ItemTypeNum);
    // Stores copies of the inventory records. The list is a snapshot: later stock changes show up
    // only after another call.
    if (slot && slot->Item && slot->Item->ItemCount > 0) invenItemList.push_back(*slot->Item);
  }
  // Items with equal sorting order stay in the order of accItemList.
  std::stable_sort(invenItemList.begin(), invenItemList.end(),
                   [](const pc::InvenItem& a, const pc::InvenItem& b) {
                     return BoostSortingOrder(a.ItemType) < BoostSortingOrder(b.ItemType);
                   });
  return !invenItemList.empty();
}

void BoostItemCarousel::CloseForNoItem() {
  OnClickBackButton();
  if (auto* hub = routine::Hub<routine::HubCore>())
    hub->OpenNotifyPopup(ui::LocalText("String_UI_InventoryShop", 10041));
}

bool BoostItemCarousel::ForcedTutorial() const {
  auto* tutorial = core::services::Get<core::services::HubTutorial>();
  return tutorial && tutorial->IsForcedTutoState();
}

void BoostItemCarousel::SetBoostItemList() {
  // The flag is set before the stock is checked, so it also stays set when nothing is owned. It
  // has to be cleared before the cells can be built again.
  if (bSetList) return;
  bSetList = true;
  if (!UpdateInvenItemList()) {
    CloseForNoItem();
    return;
  }
  BoostItemIconList.clear();
  auto weak = WeakAs<BoostItemCarousel>();
  std::vector<rules::BoostCell> cells;
  size_t n = 0;
  for (; n < invenItemList.size(); ++n) {
    engine::Object* o = widgets::FindOrCreatePath(ItemGrid->GetObject(), std::to_string(n + 1));
    o->SetActive(true);
    auto* cell = o->GetComponent<BoostItemIcon>();
    if (!cell) cell = o->AddComponent<BoostItemIcon>();
    cell->SetData(
        invenItemList[n],
        [weak](BoostItemIcon& icon) {
          if (auto* s = weak.Get()) s->OnSelectBoostItem(icon);
        },
        toggleGroup());
    BoostItemIconList.push_back(cell);
    // Dereferencing the result relies on invenItemList having been built from accItemList in
    // UpdateInvenItemList, so each owned item has its row here.
    const auto row = std::find_if(accItemList.begin(), accItemList.end(), [&](const auto& r) {
      return static_cast<uint16_t>(r.ItemTypeNum) == invenItemList[n].ItemType;
    });
    cells.push_back({CellAmount(*row), row->AccelerationItem == AccelerationType::AIT_All});
  }
  // Here n equals the number of items, so n + 1 is the first unused cell name. With 3 items after
  // an earlier build of 5, cells "4" and "5" are hidden and the search ends at the missing "6".
  // Cell names must therefore have no gaps.
  for (size_t i = n + 1;; ++i) {
    engine::Object* o = widgets::FindByPath(ItemGrid->GetObject(), std::to_string(i));
    if (!o) break;
    o->SetActive(false);
  }
  ItemGrid->Reposition();
  std::optional<size_t> pick = rules::DefaultBoostCell(cells, Remaining());
  // The tutorial's item replaces the usual default. If it is not owned, pick stays empty and the
  // method ends without selecting a cell.
  if (ForcedTutorial()) {
    pick.reset();
    for (size_t i = 0; i < invenItemList.size(); ++i)
      if (invenItemList[i].ItemType == kBoostForcedTutorialItem) pick = i;
  }
  if (!pick) return;
  // The fresh record of the selected item stands for the one used before the rebuild.
  curInvenItem.reset();
  BoostItemIcon* chosen = BoostItemIconList[*pick];
  chosen->curToggle->startsActive = true;
  // Centring reports the cell, whose toggle then selects it.
  ItemCenterOnChild->CenterOn(&chosen->GetObject());
  // Covers the case where centring did not turn the toggle on, for instance because onCenter is
  // not bound.
  if (!chosen->curToggle->Value()) chosen->curToggle->Set(true, true);
  // Applies the bound and the full count once more after the selection. If no cell was selected,
  // curInvenItem is still empty and ChangeUseNum does nothing.
  useInvenItemMaxNum = CalcBound();
  ChangeUseNum(useInvenItemMaxNum);
}

void BoostItemCarousel::OnSelectBoostItem(BoostItemIcon& itemIcon) {
  // A repeated report of the same item with the same stock is dropped, so the count the player has
  // set survives. A changed stock counts as a new selection and sets the count to the bound again.
  if (curInvenItem && curInvenItem->ItemType == itemIcon.invenItem.ItemType &&
      curInvenItem->ItemCount == itemIcon.invenItem.ItemCount)
    return;
  curInvenItem = itemIcon.invenItem;
  useInvenItem = pc::InvenItem();
  useInvenItem.ItemType = itemIcon.invenItem.ItemType;
  useInvenItem.ItemCount = 0;
  const auto it = std::find(BoostItemIconList.begin(), BoostItemIconList.end(), &itemIcon);
  curItemIconIdx =
      it == BoostItemIconList.end() ? 0 : static_cast<int>(it - BoostItemIconList.begin());
  // Set before CalcBound and ChangeUseNum: the explanation is written from this row, and a popup's
  // CalcBound can rely on the new selection.
  useItemData.reset();
  for (const auto& row : accItemList)
    if (static_cast<uint16_t>(row.ItemTypeNum) == useInvenItem.ItemType) useItemData = row;
  useInvenItemMaxNum = CalcBound();
  ChangeUseNum(useInvenItemMaxNum);
}

// Each count change ends here. The number is clamped first and then shown, so a typed 500 with a
// bound of 20 appears as 20 in the field. Without a selected item the controls are left alone.
void BoostItemCarousel::ChangeUseNum(int64_t num) {
  if (!curInvenItem) return;
  useInvenItem.ItemCount = rules::ClampUseNum(num, useInvenItemMaxNum);
  // Setting the slider can fire its change handler, which would turn the rounded position back
  // into a count and call this method again. The flag makes both handlers return while the
  // controls are being written.
  showingCount_ = true;
  ItemCountSlider->SetValue(
      rules::SliderPosition(useInvenItem.ItemCount, useInvenItemMaxNum, 1.0f));
  ItemCountInput->Set(std::to_string(useInvenItem.ItemCount), false);
  showingCount_ = false;
  if (useItemData) ItemExplainLabel->SetText(ExplainText(*useItemData, useInvenItem.ItemCount));
}

void BoostItemCarousel::SelectSubBtn() { ChangeUseNum(useInvenItem.ItemCount - 1); }
void BoostItemCarousel::SelectAddBtn() { ChangeUseNum(useInvenItem.ItemCount + 1); }

void BoostItemCarousel::OnChangeSlider() {
  if (showingCount_ || !curInvenItem) return;
  ChangeUseNum(rules::SliderCount(ItemCountSlider->Value(), useInvenItemMaxNum));
}

void BoostItemCarousel::OnChangeInput() {
  if (showingCount_) return;
  ChangeUseNum(rules::ParseCount64(ItemCountInput->Value()));
}

// Awake does not do this, so a derived popup has to call it before centring can select a cell.
void BoostItemCarousel::BindCentring() {
  auto weak = WeakAs<BoostItemCarousel>();
  ItemCenterOnChild->onCenter = [weak](engine::Object* centred) {
    if (auto* s = weak.Get()) s->OnCenterItem(centred);
  };
}

void BoostItemCarousel::OnCenterItem(engine::Object* centred) {
  auto* cell = centred ? centred->GetComponent<BoostItemIcon>() : nullptr;
  if (cell && cell->curToggle) cell->curToggle->Set(true, true);
}

// Moves the strip only as far as needed to bring the current cell fully into view; a cell already
// inside gives dx 0.
void BoostItemCarousel::SpringToCurrentCell() {
  widgets::UIScrollView* scroll = ItemScrollView.Get();
  widgets::UIPanel* panel = scroll ? scroll->Panel() : nullptr;
  if (!panel || curItemIconIdx >= static_cast<int>(BoostItemIconList.size())) return;
  engine::Object& view = scroll->GetObject();
  engine::Object* parent = view.Parent();
  if (!parent) return;
  float dx = 0;
  if (panel->HasClipping()) {
    // The visible area's side edges and the cell's, both in the scroll view's parent.
    const float centre = panel->baseClipRegion.x + view.LocalPosition().x + panel->ClipOffset().x;
    const float left = centre - panel->baseClipRegion.width / 2;
    const float right = centre + panel->baseClipRegion.width / 2;
    const widgets::Bounds cell = widgets::CalculateRelativeWidgetBounds(
        *parent, BoostItemIconList[curItemIconIdx]->GetObject());
    if (cell.Min().x < left)
      dx = left - cell.Min().x;
    else if (cell.Max().x > right)
      dx = right - cell.Max().x;
  }
  engine::Vec3 to = view.LocalPosition() + engine::Vec3{dx, 0, 0};
  // Rounds the target so that the strip comes to rest on whole coordinates.
  to.x = std::nearbyint(to.x);
  to.y = std::nearbyint(to.y);
  widgets::SpringPanel::Begin(view, to, 20.0f);
}

void BoostItemCarousel::SelectLeftBtn() {
  if (BoostItemIconList.empty()) return;
  // The ends do not wrap: at index 0 a step left stays at 0. The list must not be empty here, as
  // the upper limit would be -1, below the lower one.
  curItemIconIdx =
      std::clamp(curItemIconIdx - 1, 0, static_cast<int>(BoostItemIconList.size()) - 1);
  // The toggle leads to OnSelectBoostItem, which finds the same index again from the cell's place
  // in the list.
  BoostItemIconList[curItemIconIdx]->curToggle->Set(true, true);
  SpringToCurrentCell();
}

void BoostItemCarousel::SelectRightBtn() {
  if (BoostItemIconList.empty()) return;
  curItemIconIdx =
      std::clamp(curItemIconIdx + 1, 0, static_cast<int>(BoostItemIconList.size()) - 1);
  BoostItemIconList[curItemIconIdx]->curToggle->Set(true, true);
  SpringToCurrentCell();
}

void BoostItemCarousel::SelectUseBtn() {
  // The count is 0 until ChangeUseNum accepts one, so a request needs both a selected item and a
  // count of at least 1.
  if (!useItemData || !curInvenItem || useInvenItem.ItemCount < 1) return;
  StartUseAccelerationItem();
}

}  // namespace content
