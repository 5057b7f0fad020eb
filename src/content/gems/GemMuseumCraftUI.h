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

#include <functional>
#include <optional>
#include <vector>

#include "protocol/CoreRecords.h"
#include "tables/enums/EffectEnums.h"
#include "tables/enums/HeroEnums.h"
#include "ui/CommonList.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"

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
  // The gem's picture on its grade's colour, and its grade with the name: the designs of one
  // gem differ by grade alone.
  widgets::Part<widgets::UISprite> bg{this, "SlotEQBG"};
  widgets::Part<widgets::UISprite> icon{this, "SlotEQIcon"};
  widgets::Part<widgets::UILabel> nameGrade{this, "SlotEQNameGrade"};
};

// One material cell ("<grid>/<n>"): the item's icon on its grade's colour and the count owned
// against the count needed (or the needed count alone); or a buy-package button in its place.
class GemMuseumMaterialItem : public widgets::View {
 public:
  widgets::Part<widgets::UIButton> buyPackageBtnObj{this, "BuyPackageButton"};
  widgets::Part<widgets::UIButton> materialItemObj{this, "Item"};
  widgets::Part<widgets::UISprite> bgSprite{this, "Item/BG"};
  widgets::Part<widgets::UISprite> iconSprite{this, "Item/Icon"};
  widgets::Part<widgets::UILabel> countLabel{this, "Count"};

  packet_client2continent::InvenItem needItem;
  std::function<void()> CB;

  void SetInfo(const packet_client2continent::InvenItem& need) { SetInfo(need, true); }
  void SetInfo(const packet_client2continent::InvenItem& need, bool showHaveCnt);
  void SetBuyPackageBtn(std::function<void()> cb);
  void OnClickIcon();

 protected:
  void Awake() override;
};

// One effect row of the upgrade board: the effect's name, its value now and one level up.
// The value that `list` gives the effect type `id`, 0 when it has none.
float EffectValueIn(const std::vector<packet_client2continent::Effect>& list, uint16_t id);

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
  widgets::Part<widgets::UIGrid> craftGrid{this, "Craft"};
  widgets::Part<widgets::UIGrid> inventoryGrid{this, "Inventory"};
  // Each list scrolls on its own grid, clipped to its area.
  widgets::Part<widgets::UIScrollView> craftScrollView{this, "Craft"};
  widgets::Part<widgets::UIScrollView> inventoryScrollView{this, "Inventory"};
  widgets::Part<engine::Object> emptyInvenLabelObj{this, "EmptyInventory"};
  widgets::Part<engine::Object> infoObj_Common{this, "Board"};
  widgets::Part<widgets::UILabel> boardName{this, "Board/Name"};
  widgets::Part<engine::Object> gemItem_Common{this, "Board/Item"};
  widgets::Part<widgets::UIGrid> effectGrid{this, "Board/Effects"};
  widgets::Part<widgets::UIScrollView> effectScroll_Common{this, "Board/Effects"};
  // Below the top level: the entry now and one level up, each effect with both values.
  widgets::Part<engine::Object> infoObj_Upgrade{this, "UpgradeBoard"};
  widgets::Part<widgets::UILabel> befGemName{this, "UpgradeBoard/Before/Name"};
  widgets::Part<widgets::UILabel> aftGemName{this, "UpgradeBoard/After/Name"};
  widgets::Part<engine::Object> befGemItem_Upgrade{this, "UpgradeBoard/Before/Item"};
  widgets::Part<engine::Object> aftGemItem_Upgrade{this, "UpgradeBoard/After/Item"};
  widgets::Part<widgets::UIGrid> effectGrid_Upgrade{this, "UpgradeBoard/Effects"};
  widgets::Part<widgets::UIScrollView> effectScroll_Upgrade{this, "UpgradeBoard/Effects"};
  widgets::Part<widgets::UILabel> materialTitleLabel{this, "MaterialTitle"};
  widgets::Part<widgets::UIGrid> materialGrid{this, "Materials"};
  widgets::Part<widgets::UIScrollView> materialScrollView{this, "Materials"};
  // A design whose technique is still locked: what unlocks it (owned and needed) and what each
  // craft will then take (needed only).
  widgets::Part<engine::Object> unlockMaterialScrollObj{this, "UnlockMaterials"};
  widgets::Part<widgets::UIGrid> unlockMaterialGrid{this, "UnlockMaterials/Unlock"};
  widgets::Part<widgets::UIGrid> craftMaterailGrid{this, "UnlockMaterials/Craft"};
  widgets::Part<widgets::UIScrollView> unlockMaterailScrollView{this, "UnlockMaterials/Unlock"};
  widgets::Part<widgets::UIScrollView> craftMaterialScrollView{this, "UnlockMaterials/Craft"};
  widgets::Part<engine::Object> maxLevelInfoObj{this, "MaxLevelInfo"};
  // A design's buttons and an owned gem's buttons, each row laid out after its buttons show.
  widgets::Part<widgets::UIGrid> craftBtnGrid{this, "CraftButtons"};
  widgets::Part<widgets::UIButton> buyPackageBtn{this, "CraftButtons/BuyPackageButton"};
  widgets::Part<widgets::UIButton> craftBtn{this, "CraftButtons/CraftButton"};
  widgets::Part<widgets::UILabel> craftBtnLabel{this, "CraftButtons/CraftButton/Label"};
  widgets::Part<widgets::UIGrid> itemBtnGrid{this, "ItemButtons"};
  widgets::Part<widgets::UIButton> decompositionBtn{this, "ItemButtons/DecompositionButton"};
  widgets::Part<widgets::UIButton> equipBtn{this, "ItemButtons/EquipButton"};
  widgets::Part<widgets::UILabel> equipBtnLabel{this, "ItemButtons/EquipButton/Label"};
  widgets::Part<widgets::UIButton> levelUpBtn{this, "ItemButtons/LevelUpButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeAllButton{this, "CloseAllButton"};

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
  void SetItemIcons(bool scrollReset);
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
  void OnClickCloseAllPopup();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SetInventoryList(bool scrollReset);
  void SetCraftList(bool scrollReset);
  GemCell* AddGemIcon(const ui::ClaSlotEQItemInfo& record, size_t index);
  void SetBoard();
  void SetUpgradeBoard();
  void SetMaterialList();
  // Fills `grid` with a cell per item, hiding the cells left over; returns the cell count.
  size_t FillMaterials(engine::Object& grid,
                       const std::vector<packet_client2continent::InvenItem>& items,
                       bool showHaveCnt);
  void SetButtons();
  void Select(const ui::ClaSlotEQItemInfo& record, GemCell* cell);
  const packet_client2continent::OpenSlotEQItemInfo* Slot() const;
  size_t inventoryCells_ = 0;
  size_t craftCells_ = 0;
};

}  // namespace content
