/*
 * Fills the rows of a use-item popup from the item tables and the player's inventory. AddList
 * copies the hidden template into the grid and hands the new row its type through SetInfo, which
 * draws it with SetUI. The popup stores no list of rows: Rows() reads them back from the grid's
 * children on each call. A wallet change reaches a row through the observer on the same object.
 */
#include "content/items/BaseUseItemPopup.h"

#include <string>

#include "rules/device/TableCache.h"
#include "rules/item/IconUtils.h"
#include "rules/item/IconWidgets.h"
#include "rules/item/ItemUtils.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/ItemTable.h"
#include "ui/UIText.h"

namespace content {

using IT = nDataTables::ItemType;

void UseItemList::Awake() {
  View::Awake();
  if (!GetObject().GetComponent<UseItemListObserver>())
    GetObject().AddComponent<UseItemListObserver>();
}

void UseItemList::SetInfo(IT _ItemType, const UseItemCallBack& _CallBack) {
  (void)_CallBack;
  if (_ItemType != IT{}) itemType = _ItemType;
  SetUI();
}

void UseItemList::SetUI() {
  const auto* row = rules::GameUtils::GetItem_Display(itemType);
  lbItemName->SetText(rules::GameUtils::GetItemName(row).value_or(std::string()));
  lbItemExplain->SetText(rules::GameUtils::GetItemExplain(itemType));
  lbItemValue->SetText(rules::GameUtils::GetItemAmount(row));
  if (row) {
    // The grade colour needs the display row; without one the sprite keeps its last colour.
    const rules::Color32 c = rules::GameUtils::GetItemBGColor(row->ItemIconGrade);
    spItemGrade->color = {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f};
  }
  rules::GameUtils::SetItemIconSprite(spItemIcon.Get(), itemType);
  const int64_t held = rules::GameUtils::GetItemCount(rules::GameUtils::MyInventories(), itemType);
  lbItemCount->GetObject().SetActive(held > 0);
  if (held > 0) lbItemCount->SetText(ui::LocalFormat("String_UI_InventoryShop", 10090, held));
  if (goodsType != 0)
    m_UseBuyButton->SetButtonForGoods(goodsType);
  else
    m_UseBuyButton->SetButton(static_cast<int32_t>(itemType));
}

void UseItemListObserver::OnUpdateWalletInfo() {
  if (auto* row = GetObject().GetComponent<UseItemList>()) row->OnUpdateWalletInfo();
}

void BaseUseItemPopup::Awake() {
  PopupController::Awake();
  useItemListObj->SetActive(false);
}

UseItemList::UseItemCallBack BaseUseItemPopup::UseCallback() {
  // The callback holds a weak handle, so a copy that outlives the popup finds null and does
  // nothing.
  engine::WeakHandle<BaseUseItemPopup> self = WeakAs<BaseUseItemPopup>();
  return [self](IT type, bool exist) {
    if (auto* p = self.Get()) p->OnUse(type, exist);
  };
}

UseItemList* BaseUseItemPopup::AddList(IT _ItemType) {
  ItemType = _ItemType;
  engine::Object& parent = grid->GetObject();
  // Counted before the copy: a row template without its component is not a row yet.
  const std::size_t index = Rows().size();
  engine::Object* o = GetEngine().Instantiate(*useItemListObj, &parent);
  o->SetName(std::to_string(index));
  o->SetActive(true);
  auto* row = o->GetComponent<UseItemList>();
  if (!row) row = o->AddComponent<UseItemList>();
  row->SetInfo(_ItemType, UseCallback());
  grid->Reposition();
  return row;
}

std::vector<UseItemList*> BaseUseItemPopup::Rows() const {
  std::vector<UseItemList*> out;
  engine::Object& parent = const_cast<BaseUseItemPopup*>(this)->grid->GetObject();
  for (engine::Object* c : parent.Children()) {
    // Passes over children that are destroyed but still listed under the grid.
    if (c && !c->IsDestroyed())
      if (auto* row = c->GetComponent<UseItemList>()) out.push_back(row);
  }
  return out;
}

// Each row gets its own type back, so this redraws it without changing its item. The loop ends at
// the first match: with rows A, B, C and type B, row C is not redrawn.
void BaseUseItemPopup::Reflesh(nDataTables::ItemType type) {
  for (UseItemList* row : Rows()) {
    row->SetInfo(row->itemType, UseCallback());
    if (row->itemType == type) break;
  }
}

void BaseUseItemPopup::OnUpdate() {
  // Rows() returns its own vector, so destroying the objects cannot disturb this loop.
  for (UseItemList* row : Rows()) GetEngine().Destroy(&row->GetObject());
  AddList(ItemType);
}

}  // namespace content
