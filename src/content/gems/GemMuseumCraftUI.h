// The gem workshop (PopupType::GemMuseumCraft) on one museum slot: the gems the lord owns for
// it ("Inventory/<n>": the placed gem first, then the stacks) and the designs it accepts
// ("Craft/<n>"); the selected entry's board, materials ("Materials/<n>") and buttons (unlock,
// craft, level up, equip or unequip, decompose). Replies come back as hub hooks: the lists are
// rebuilt around the entry the hook names and the result popup opens.
//
//   auto* w = ui::UIManager::instance()->MakePopup<content::GemMuseumCraftUI>(
//       ui::PopupType::GemMuseumCraft);
//   w->SetInfo(SlotEquipmentGroupType::SEGT_GemMuseum, SlotEquipmentSlotType::SEST_01);
#pragma once

#include <optional>
#include <vector>

#include "tables/enums/EffectEnums.h"
#include "tables/enums/HeroEnums.h"
#include "ui/CommonList.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"

namespace content {

// One list cell: a slot-equipment row (CommonList) with a button.
class GemCell : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> name{this, "SlotEQNameLevel"};
  widgets::Part<widgets::UILabel> count{this, "SlotEQCount"};
  widgets::Part<engine::Object> equipped{this, "SlotEQEquipped"};
  widgets::Part<engine::Object> locked{this, "SlotEQUnLock"};
  widgets::Part<engine::Object> selected{this, "Selected"};
  widgets::Part<widgets::UIButton> button{this, "Button"};
  widgets::Part<engine::Object> redDot{this, "RedDot"};
};

// One effect row of the upgrade board: the effect's name, its value now and one level up.
class GemMuseumUpgradeEffectList : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> effectNameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> befEffectValueLabel{this, "Before"};
  widgets::Part<widgets::UILabel> aftEffectValueLabel{this, "After"};
  widgets::Part<engine::Object> arrowObj{this, "Arrow"};

  // A single value: shown as the after value, without the before value and the arrow.
  void SetInfo(nDataTables::EffectTypeID effectTypeID, float value, bool useBefColorCode);
  void SetInfo(nDataTables::EffectTypeID effectTypeID, float befValue, float aftValue,
               bool useBefColorCode, bool useAftColorCode);
};

class GemMuseumCraftUI : public ui::PopupController {
 public:
  widgets::Part<engine::Object> craftGrid{this, "Craft"};
  widgets::Part<engine::Object> inventoryGrid{this, "Inventory"};
  widgets::Part<engine::Object> emptyInvenLabelObj{this, "EmptyInventory"};
  widgets::Part<engine::Object> infoObj_Common{this, "Board"};
  widgets::Part<widgets::UILabel> boardName{this, "Board/Name"};
  widgets::Part<engine::Object> effectGrid{this, "Board/Effects"};
  // Below the top level: the entry now and one level up, each effect with both values.
  widgets::Part<engine::Object> infoObj_Upgrade{this, "UpgradeBoard"};
  widgets::Part<widgets::UILabel> befGemName{this, "UpgradeBoard/Before/Name"};
  widgets::Part<widgets::UILabel> aftGemName{this, "UpgradeBoard/After/Name"};
  widgets::Part<engine::Object> effectGrid_Upgrade{this, "UpgradeBoard/Effects"};
  widgets::Part<widgets::UILabel> materialTitleLabel{this, "MaterialTitle"};
  widgets::Part<engine::Object> materialGrid{this, "Materials"};
  widgets::Part<engine::Object> maxLevelInfoObj{this, "MaxLevelInfo"};
  widgets::Part<widgets::UIButton> craftBtn{this, "CraftButton"};
  widgets::Part<widgets::UILabel> craftBtnLabel{this, "CraftButton/Label"};
  widgets::Part<widgets::UIButton> buyPackageBtn{this, "BuyPackageButton"};
  widgets::Part<widgets::UIButton> equipBtn{this, "EquipButton"};
  widgets::Part<widgets::UILabel> equipBtnLabel{this, "EquipButton/Label"};
  widgets::Part<widgets::UIButton> levelUpBtn{this, "LevelUpButton"};
  widgets::Part<widgets::UIButton> decompositionBtn{this, "DecompositionButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  nDataTables::SlotEquipmentGroupType slotEquipmentGroupType{};
  nDataTables::SlotEquipmentSlotType slotEquipmentSlotType{};
  std::vector<nDataTables::SlotEquipItemType> slotAttriList;
  nDataTables::SlotEquipItemType startToggleItemType{};
  bool startToggleIsCraft = false;
  bool startToggleIsEquip = false;
  int32_t startToggleGrade = 0;
  int32_t startToggleLevel = 0;
  std::optional<ui::ClaSlotEQItemInfo> selectItem;
  bool selectIsMaxLevel = false;

  void SetInfo(nDataTables::SlotEquipmentGroupType group, nDataTables::SlotEquipmentSlotType slot);
  void Init();
  void SetStartToggleIcon(bool isCraft, bool isEquip, nDataTables::SlotEquipItemType type,
                          int32_t grade, int32_t level);
  void ResetStartToggleIcon();
  void SetItemIcons();
  void OnClickItemCB(const ui::ClaSlotEQItemInfo& record);

  void OnClickCraftUnLock();
  void OnClickCraft();
  void OnClickLevelUp();
  void OnClickEquip();
  void OnClickUnEquip();
  void OnClickDecomposition();
  void OnClickCraftUnLockPackage();
  void OnClickCraftPackage();
  void OnClickLevelUpPackage();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SetInventoryList();
  void SetCraftList();
  GemCell* AddGemIcon(const ui::ClaSlotEQItemInfo& record, size_t index);
  void SetBoard();
  void SetUpgradeBoard();
  void SetMaterialList();
  void SetButtons();
  void Select(const ui::ClaSlotEQItemInfo& record, GemCell* cell);
  const packet_client2continent::OpenSlotEQItemInfo* Slot() const;
  size_t inventoryCells_ = 0;
  size_t craftCells_ = 0;
};

}  // namespace content
