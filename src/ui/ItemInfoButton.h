// The information button of an item cell or row: shown only for items whose information can be
// previewed, and opening that preview when pressed.
//
//   ui::SetItemInfoButton(row->GetObject(), ItemType(30));   // the first button under the row
#pragma once

#include "engine/Component.h"
#include "tables/enums/ItemEnums.h"
#include "widgets/Controls.h"

namespace ui {

class ItemInfoButton : public engine::Clonable<ItemInfoButton> {
 public:
  ItemInfoButton() = default;
  ItemInfoButton(const ItemInfoButton&) = default;

  nDataTables::ItemType type{};
  bool isSet = false;
  widgets::UIButton* button = nullptr;  // the one on the same object when not set

  void SetInfo(nDataTables::ItemType _Type);
  // Shows the button only for a previewable item and binds its tap.
  void SetIcon();
  // The item's resource-mapping row of the integrated shop lists it for purchase.
  bool CheckOpenablePreview() const;
  void OnInfo();

 protected:
  void Start() override;
};

// Hands the item type to the first information button under `obj`, inactive ones included;
// nothing without an object or a button.
void SetItemInfoButton(engine::Object* obj, nDataTables::ItemType type);

// Opens the great-man fragment preview on the item.
void OpenGreatmanFragmentPreview(nDataTables::ItemType type);

}  // namespace ui
