/*
 * Shows an item's information button only if the shop's mapping table allows a preview, and on a
 * press opens the preview popup with the item type queued as its argument.
 */
#include "ui/ItemInfoButton.h"

#include "engine/Object.h"
#include "tables/groups/IntegratedShopTable.h"
#include "ui/UIManager.h"

namespace ui {

void ItemInfoButton::SetInfo(nDataTables::ItemType _Type) {
  type = _Type;
  isSet = true;
  SetIcon();
}

bool ItemInfoButton::CheckOpenablePreview() const {
  // The zero type, which a button has until it is set, is never previewable.
  if (type == nDataTables::ItemType{}) return false;
  // The first row for the type decides; later rows are not looked at.
  for (const auto& r : datatables::IntegratedShopTable()->IntegratedShop_ResourceMapping)
    if (r.ItemType == type) return r.IsShowBuyItemList != 0;
  return false;
}

void ItemInfoButton::SetIcon() {
  GetObject().SetActive(CheckOpenablePreview());
  if (!button) button = GetObject().GetComponent<widgets::UIButton>();
  if (!button) return;
  auto weak = WeakAs<ItemInfoButton>();
  widgets::EventDelegate::Set(button->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnInfo();
  });
}

void ItemInfoButton::OnInfo() {
  if (!CheckOpenablePreview()) return;
  OpenGreatmanFragmentPreview(type);
}

void OpenGreatmanFragmentPreview(nDataTables::ItemType type) {
  if (!UIManager::HasInstance()) return;
  engine::Object* o = UIManager::instance()->MakePopup(PopupType::GreatmanFragmentPreview);
  if (auto* preview = o ? o->GetComponent<PopupController>() : nullptr)
    preview->SetQueuedArgs({std::any(type)});
}

void ItemInfoButton::Start() {
  // A button nobody set hides itself.
  if (!isSet) SetIcon();
}

void SetItemInfoButton(engine::Object* obj, nDataTables::ItemType type) {
  if (!obj) return;
  if (auto* b = obj->GetComponentInChildren<ItemInfoButton>(true)) b->SetInfo(type);
}

}  // namespace ui
