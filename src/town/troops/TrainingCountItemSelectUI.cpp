/*
 * Fills a grid with one row per item and keeps the popup's currentSelectInvenItem as the one
 * record of the choice, from which the look of the rows is derived. SetInfo only stores the
 * callback and the starting type, so it has to run before Start, which builds and marks the rows.
 * A tap travels from the row's button through SelectCB to OnSelectMaxTroopItem, which changes the
 * choice, repaints the rows and then calls the opener's callback.
 */
#include "town/troops/TrainingCountItemSelectUI.h"

#include <algorithm>
#include <string>

#include "rules/march/MarchAndTraining.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/ItemTable.h"
#include "ui/CommonList.h"
#include "ui/UIText.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/View.h"

namespace town {

namespace pc = packet_client2continent;

void TrainingCountItemSelectList::Awake() {
  View::Awake();
  auto weak = WeakAs<TrainingCountItemSelectList>();
  // The handler holds a weak handle, so a click that arrives after the row is gone does nothing.
  widgets::EventDelegate::Set(button->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClickSelectButton();
  });
}

void TrainingCountItemSelectList::SetInfo(const pc::InvenItem& item, OnSelectMaxTroopItemCB cb) {
  invenItem = item;
  SelectCB = std::move(cb);
  // A row made in code has no item cell or button face of its own: give it the parts the item
  // cell fills and the sprite the chosen state colours.
  engine::Object& cell = commonList->GetObject();
  if (!widgets::FindByPath(cell, "ItemIcon"))
    widgets::FindOrCreatePath(cell, "ItemIcon")->AddComponent<widgets::UISprite>();
  for (const char* part : {"ItemName", "ItemCount"})
    if (!widgets::FindByPath(cell, part))
      widgets::FindOrCreatePath(cell, part)->AddComponent<widgets::UILabel>();
  if (!button->GetObject().GetComponent<widgets::UISprite>())
    button->GetObject().AddComponent<widgets::UISprite>();
  // Comes last because it fills the icon, name and count parts ensured above.
  commonList->SetInfoForItem(item);
}

void TrainingCountItemSelectList::SetSelectState(bool selected) {
  isSelect = selected;
  SetButton();
}

void TrainingCountItemSelectList::SetButton() {
  buttonLabel->SetText(ui::LocalText("String_UI_Barrack", isSelect ? 50005 : 50004));
  button->SetNormalSprite(isSelect ? "button_red" : "button_blue");
}

void TrainingCountItemSelectList::OnClickSelectButton() {
  if (SelectCB) SelectCB(invenItem);
}

void TrainingCountItemSelectUI::Awake() {
  PopupController::Awake();
  auto weak = WeakAs<TrainingCountItemSelectUI>();
  widgets::EventDelegate::Set(CloseButton->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClickBackButton();
  });
}

void TrainingCountItemSelectUI::Start() {
  PopupController::Start();
  Init();
}

void TrainingCountItemSelectUI::SetInfo(const pc::InvenItem& selected, OnSelectMaxTroopItemCB cb) {
  onSelectMaxTroopItemCB = std::move(cb);
  currentSelectInvenItem = static_cast<nDataTables::ItemType>(selected.ItemType);
}

void TrainingCountItemSelectUI::Init() {
  SetList();
  SetListState();
}

void TrainingCountItemSelectUI::SetList() {
  // Iterates over a copy of the child list, so destroying a child cannot disturb the loop.
  const std::vector<engine::Object*> old = listGrid->Children();
  for (engine::Object* o : old) GetEngine().Destroy(o);
  listScriptList.clear();
  const auto& rows = datatables::ItemTable()->Item_List;
  itemList = rules::GameUtils::GetMyTrainingCountItemList(rows, rules::GameUtils::MyInventories());
  // An item without a table row gets order 0 and so sorts ahead of items with a positive order.
  const auto order = [&](const pc::InvenItem& item) {
    for (const auto& r : rows)
      if (static_cast<uint16_t>(r.ItemTypeNum) == item.ItemType) return r.ItemSortingOrder;
    return 0;
  };
  // Stable, so equal orders keep the sequence of itemList: orders 3, 1, 3 become 1, 3, 3 with the
  // earlier 3 still first.
  std::stable_sort(itemList.begin(), itemList.end(),
                   [&](const auto& a, const auto& b) { return order(a) < order(b); });
  auto weak = WeakAs<TrainingCountItemSelectUI>();
  for (const pc::InvenItem& item : itemList) {
    engine::Object* o = listGrid->CreateChild(std::to_string(item.ItemType));
    auto* row = o->AddComponent<TrainingCountItemSelectList>();
    row->SetInfo(item, [weak](const pc::InvenItem& chosen) {
      if (auto* self = weak.Get()) self->OnSelectMaxTroopItem(chosen);
    });
    row->isSelect = static_cast<nDataTables::ItemType>(item.ItemType) == currentSelectInvenItem;
    row->SetButton();
    listScriptList.push_back(row->WeakAs<TrainingCountItemSelectList>());
  }
}

void TrainingCountItemSelectUI::SetListState() {
  for (auto& h : listScriptList)
    if (auto* row = h.Get())
      row->SetSelectState(static_cast<nDataTables::ItemType>(row->invenItem.ItemType) ==
                          currentSelectInvenItem);
}

// Toggles by item type, not by row. With type A chosen, tapping A clears the choice and reports a
// default InvenItem; tapping B instead moves the choice to B and reports B's item.
void TrainingCountItemSelectUI::OnSelectMaxTroopItem(const pc::InvenItem& item) {
  pc::InvenItem reported = item;
  if (static_cast<nDataTables::ItemType>(item.ItemType) == currentSelectInvenItem) {
    currentSelectInvenItem = nDataTables::ItemType::IT_None;
    reported = pc::InvenItem{};
  } else {
    currentSelectInvenItem = static_cast<nDataTables::ItemType>(item.ItemType);
  }
  // Repaints before the callback, so the rows already show the new choice when the opener reacts.
  SetListState();
  if (onSelectMaxTroopItemCB) onSelectMaxTroopItemCB(reported);
}

}  // namespace town
