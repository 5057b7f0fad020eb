// The developers' slot-equipment test screens (the test group, opened from the HUD's developer
// panel only): the slot list (PopupType::SlotEquipmentTest: every test slot with its state and
// the gem museum's summed effects) and the test workshop (PopupType::SlotEquipmentTestCraft),
// which offers every action of the family, the grade-ups included, and names in fixed Korean
// labels what an action lacks. A red button still sends its request.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tables/enums/HeroEnums.h"
#include "tables/enums/ShopEventEnums.h"
#include "ui/CommonList.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"

namespace content {

// One cell of the slot list, tied to a slot by group, category, use type and slot number together.
// Its parts are bound by child path under the view, so renaming a node in the template means
// changing the path here as well.
class SlotEquipmentTestSlot : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> slotNameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> gemItem{this, "Item/SlotEQNameLevel"};
  widgets::Part<engine::Object> lockObj{this, "Lock"};
  widgets::Part<engine::Object> effectObj{this, "Ready"};
  widgets::Part<widgets::UIButton> button{this, "Button"};

  // These four values are the cell's key, the same four the workshop popup takes in its own
  // SetInfo. They start as zero enumerators and an empty string, which stand for no slot until
  // SetInfo has run.
  nDataTables::SlotEquipmentGroupType group{};
  nDataTables::SlotContentCategoryType category{};
  std::string useType;
  nDataTables::SlotEquipmentSlotType slot{};

  void SetInfo(nDataTables::SlotEquipmentGroupType g, nDataTables::SlotContentCategoryType c,
               const std::string& use, nDataTables::SlotEquipmentSlotType s);
  void OnClickSlot();
  // A change of the slot with this number (of any group) redraws the view.
  void OnChangeSlotInfo(const packet_client2continent::OpenSlotEQItemInfo& changed);
};

// The list popup. It declares no slot data of its own, only the two grids, their scroll views and
// the buttons; what a cell stands for is kept in the cell's own key fields.
class SlotEquipmentTestUI : public ui::PopupController {
 public:
  widgets::Part<engine::Object> slotGrid{this, "Slots"};
  widgets::Part<engine::Object> effectGrid{this, "Effects"};
  // Bound to the same node as slotGrid: one handle reaches the object that holds the cells, the
  // other its scroll component. The effects pair below is built the same way, so each path has to
  // change in both places.
  widgets::Part<widgets::UIScrollView> slotScrollView{this, "Slots"};
  widgets::Part<widgets::UIScrollView> effectScrollView{this, "Effects"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeButton{this, "CloseButton"};
  void Init();
  void OnClickCloseButton();

 protected:
  void Awake() override;
  // The first fill waits for Start, which comes after Awake, so the handlers are wired before Init
  // builds anything.
  void Start() override { Init(); }
};

// The workshop for a single slot, chosen by the same four values as a cell of the list. One item
// is selected at a time, and the board, the materials and the buttons are separate steps, so a
// change can redraw just the part it touches.
class SlotEquipmentTestCraftUI : public ui::PopupController {
 public:
  widgets::Part<engine::Object> craftGrid{this, "Craft"};
  widgets::Part<engine::Object> inventoryGrid{this, "Inventory"};
  widgets::Part<widgets::UIScrollView> craftIconScrollView{this, "Craft"};
  widgets::Part<widgets::UIScrollView> invenIconScrollView{this, "Inventory"};
  widgets::Part<widgets::UILabel> befName{this, "Board/Before"};
  widgets::Part<widgets::UILabel> aftName{this, "Board/After"};
  widgets::Part<engine::Object> boardEffects{this, "Board/Effects"};
  widgets::Part<widgets::UILabel> levelGradeChangeBtnLabel{this, "ChangeButton/Label"};
  widgets::Part<widgets::UIButton> levelGradeChangeBtn{this, "ChangeButton"};
  widgets::Part<widgets::UILabel> materialExplainLabel{this, "MaterialExplain"};
  widgets::Part<engine::Object> materialGrid{this, "Materials"};
  // The two craft buttons have paths that run through this node, so hiding it takes both of them
  // and their labels off the screen together.
  widgets::Part<engine::Object> craftBtnObj{this, "CraftButtons"};
  widgets::Part<widgets::UIButton> btn1_craft{this, "CraftButtons/1"};
  widgets::Part<widgets::UILabel> btn1_craft_label{this, "CraftButtons/1/Label"};
  widgets::Part<widgets::UIButton> btn2_craft{this, "CraftButtons/2"};
  widgets::Part<widgets::UILabel> btn2_craft_label{this, "CraftButtons/2/Label"};
  // Parent of the four item buttons in the same way, which lets the craft set and the item set be
  // switched as whole groups.
  widgets::Part<engine::Object> invenBtnObj{this, "ItemButtons"};
  widgets::Part<widgets::UIButton> btn1_inven{this, "ItemButtons/1"};
  widgets::Part<widgets::UILabel> btn1_inven_label{this, "ItemButtons/1/Label"};
  widgets::Part<widgets::UIButton> btn2_inven{this, "ItemButtons/2"};
  widgets::Part<widgets::UILabel> btn2_inven_label{this, "ItemButtons/2/Label"};
  widgets::Part<widgets::UIButton> btn3_inven{this, "ItemButtons/3"};
  widgets::Part<widgets::UILabel> btn3_inven_label{this, "ItemButtons/3/Label"};
  widgets::Part<widgets::UIButton> btn4_inven{this, "ItemButtons/4"};
  widgets::Part<widgets::UILabel> btn4_inven_label{this, "ItemButtons/4/Label"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeButton{this, "CloseButton"};

  nDataTables::SlotEquipmentGroupType slotEquipmentGroupType{};
  nDataTables::SlotContentCategoryType slotContentCategoryType{};
  std::string categoryUseType;
  nDataTables::SlotEquipmentSlotType slotEquipmentSlotType{};
  std::vector<nDataTables::SlotEquipItemType> slotAttriList;
  // Empty while nothing is selected, so test it before reading. It holds a copy of the record, not
  // a link to the inventory: after a level or grade change the copy keeps the old numbers until it
  // is assigned again.
  std::optional<ui::ClaSlotEQItemInfo> selectItem;
  bool selectIsMaxLevel = false;
  bool levelUpInfoTab = false;

  void SetInfo(nDataTables::SlotEquipmentGroupType g, nDataTables::SlotContentCategoryType c,
               const std::string& use, nDataTables::SlotEquipmentSlotType s);
  void Init();
  void OnClickItemCB(const ui::ClaSlotEQItemInfo& record);
  void OnClickEquip();
  void OnClickUnEquip();
  void OnClickLevelUp();
  void OnClickGradeUp();
  void OnClickDecomposition();
  void OnClickLevelUpgradeChangeBtn();
  void OnClickCraftUnLock();
  void OnClickCraft();
  void OnClickCloseButton();

 protected:
  void Awake() override;
  void Start() override { Init(); }

 private:
  void SetCraftList();
  void SetInventoryList();
  // The grid is a parameter, so one routine can fill the craft grid as well as the inventory grid.
  void AddCell(engine::Object& grid, size_t index, const ui::ClaSlotEQItemInfo& record);
  void SetBoard();
  void SetMaterials();
  void SetButtons();
  // Gives read access only: the popup can look at the slot's record through this pointer but
  // cannot change it.
  const packet_client2continent::OpenSlotEQItemInfo* Slot() const;
};

// The developer panel's button that opens the slot list (component kind
// "SlotEquipmentTestOpenBtn").
class SlotEquipmentTestOpenBtn : public widgets::View {
 protected:
  void Awake() override;
};

void RegisterSlotEquipmentTestScreens();

}  // namespace content
