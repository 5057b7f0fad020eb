// Two small views the emblem screens share. SlotItemInfoPopup (opened as
// PopupType::EmblemFinishCraft after a craft) shows one slot-equipment item and the effects it
// grants in a given slot; it closes by its own popup type. SlotEquipmentCraftList is one row of
// a material list: the item with its owned and needed counts (text 39 marks a shortfall).
//
//   auto* p = manager->MakePopup<content::SlotItemInfoPopup>(ui::PopupType::EmblemFinishCraft);
//   p->SetInfo(record, SlotEquipmentGroupType::SEGT_BuildingSymbol,
//   SlotEquipmentSlotType::SEST_01);
#pragma once

#include <cstdint>

#include "tables/enums/HeroEnums.h"
#include "tables/enums/ShopEventEnums.h"
#include "ui/CommonList.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"

namespace content {

class SlotItemInfoPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> name{this, "Item/SlotEQNameLevel"};
  widgets::Part<ui::EffectListGroup> effectListGroup{this, "Effects"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  void SetInfo(const ui::ClaSlotEQItemInfo& record, nDataTables::SlotEquipmentGroupType group,
               nDataTables::SlotEquipmentSlotType slot);
  // Closes the popup type the view's name stands for (exact letters).
  void OnClickBackButton() override;

 protected:
  void Awake() override;
};

class SlotEquipmentCraftList : public widgets::View {
 public:
  // The item's list row (icon, background, name).
  widgets::Part<engine::Object> commonList{this, "Item"};
  widgets::Part<widgets::UILabel> countLabel{this, "Count"};

  void SetInfo(nDataTables::ItemType type, int64_t need);
  // A template's package button: the gold-coin offer of that action, when one is offered.
  void OnMovePackage(nDataTables::BuyGoldActionType type);
};

}  // namespace content
