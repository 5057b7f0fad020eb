// The emblem screens. EmblemEquipmentPopup (PopupType::EmblemEquipment) lists every emblem
// kind ("Grids/<n>") with its buildings and their slots; a building or a slot opens the
// workbench there. EmblemEquipmentEffectPopup sums the effects of every placed emblem.
// EmblemMainPopup (PopupType::EmblemMain) is the workbench: kind ("Kinds/<n>"), building and
// slot (the grid), and entry (designs "Craft/<n>", the slot's emblem and the stacks
// "Inven/<n>"), with the selected entry's panel and actions. EmblemUpLevelPopup and
// EmblemDecompositionPopup raise one emblem a level and break a chosen number down.
//
//   auto* main = manager->MakePopup<content::EmblemMainPopup>(ui::PopupType::EmblemMain);
//   main->SetInfo(SlotEquipmentSlotType::SEST_03);   // the slot it opens on
//
// The selected entry is never stored: it is the entry cell whose toggle is on. Steps that
// must wait for toggles and rebuilds to settle run one frame later through the hub.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "content/equipment/EmblemCells.h"
#include "protocol/CoreRecords.h"
#include "tables/enums/ShopEventEnums.h"
#include "ui/CommonList.h"
#include "ui/UIManager.h"
#include "widgets/UIInput.h"

namespace content {

class EmblemEquipmentPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UIGrid> objectPool{this, "Grids"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeAllButton{this, "CloseAllButton"};
  widgets::Part<widgets::UIButton> dictionaryButton{this, "DictionaryButton"};
  widgets::Part<widgets::UIButton> effectButton{this, "EffectButton"};

  void Init();
  void OnBuildingGroup(nDataTables::BuildingType building);
  void OnListInBuildingGroup(nDataTables::SlotEquipmentSlotType slot);
  void OnDictionary();
  void OnEffectInfo();

 protected:
  void Awake() override;
  void Start() override { Init(); }
};

class EmblemEquipmentEffectPopup : public ui::PopupController {
 public:
  widgets::Part<ui::EffectListGroup> effectListGroup{this, "Effects"};
  widgets::Part<engine::Object> emptyObj{this, "Empty"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

 protected:
  void Awake() override;
  void Start() override;
};

class EmblemMainEmptyList : public widgets::View {
 public:
  widgets::Part<widgets::UIToggle> toggle{this, "Toggle"};
  widgets::Part<widgets::UISprite> sprite{this, "Sprite"};
  widgets::Part<widgets::UILabel> nameLabel{this, "Name"};
  nDataTables::SlotEquipItemType itemType{};

  void SetInfo(nDataTables::SlotEquipItemType kind);
  void SetToggle(std::function<void(nDataTables::SlotEquipItemType)> cb);
};

class EmblemMainPopup : public ui::PopupController {
 public:
  enum class ButtonState { Active_True = 0, Active_False = 1, Enable_True = 2, Enable_False = 3 };
  static constexpr int listInBuildingGroupGroupNum = 15;
  static constexpr int invenNCraftGroupNum = 17;

  widgets::Part<widgets::UIGrid> emptyGroup{this, "Kinds"};
  widgets::Part<widgets::UIGrid> craftGroup{this, "Craft"};
  widgets::Part<widgets::UIGrid> invenGroup{this, "Inven"};
  // The craft and owned lists scroll on their own grids; each rebuild starts at the top.
  widgets::Part<widgets::UIScrollView> craftScrollView{this, "Craft"};
  widgets::Part<widgets::UIScrollView> invenScrollView{this, "Inven"};
  widgets::Part<engine::Object> emptyInven{this, "EmptyInven"};
  widgets::Part<widgets::UIScrollView> gridScrollView{this, "Scroll"};
  widgets::Part<engine::Object> emblemGridObj{this, "Scroll/Grid"};
  widgets::Part<widgets::UIScrollView> infoScrollView{this, "Panel"};
  // Stacks the panel's sections.
  widgets::Part<widgets::UITable> table{this, "Panel"};
  widgets::Part<engine::Object> needItemInfo{this, "Panel/NeedItemInfo"};
  widgets::Part<widgets::UILabel> needItemTitleLabel{this, "Panel/NeedItemInfo/Title"};
  widgets::Part<engine::Object> needItemGroup{this, "Panel/NeedItemInfo/Items"};
  widgets::Part<engine::Object> needItemMovePackageGroup{this, "Panel/NeedItemInfo/Packages"};
  widgets::Part<engine::Object> emblemInfo{this, "Panel/EmblemInfo"};
  widgets::Part<widgets::UILabel> lvNameLabel{this, "Panel/EmblemInfo/LvName"};
  widgets::Part<widgets::UILabel> emptyLabel{this, "Panel/EmblemInfo/Empty"};
  widgets::Part<engine::Object> effectInfo{this, "Panel/EffectInfo"};
  widgets::Part<ui::EffectListGroup> effectListGroup{this, "Panel/EffectInfo/Effects"};
  widgets::Part<engine::Object> craftMaterialInfo{this, "Panel/CraftMaterialInfo"};
  widgets::Part<widgets::UIGrid> craftMaterialLineGroup{this, "Panel/CraftMaterialInfo/Line"};
  widgets::Part<widgets::UIButton> decompositionButton{this, "Buttons/Decomposition"};
  widgets::Part<widgets::UIButton> upLevelButton{this, "Buttons/UpLevel"};
  widgets::Part<widgets::UIButton> unEquipButton{this, "Buttons/UnEquip"};
  widgets::Part<widgets::UIButton> equipButton{this, "Buttons/Equip"};
  widgets::Part<widgets::UIButton> changeEquipButton{this, "Buttons/ChangeEquip"};
  widgets::Part<widgets::UIButton> craftButton{this, "Buttons/Craft"};
  widgets::Part<widgets::UIButton> craftTechButton{this, "Buttons/CraftTech"};
  widgets::Part<engine::Object> slotOpenEffect{this, "SlotOpenEffect"};
  widgets::Part<engine::Object> upLevelEffect{this, "UpLevelEffect"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeAllButton{this, "CloseAllButton"};
  widgets::Part<widgets::UIButton> dictionaryButton{this, "DictionaryButton"};

  nDataTables::BuildingType selectedBuildingType = nDataTables::BuildingType::BT_None;
  nDataTables::SlotEquipmentSlotType selectedSlotType{};
  nDataTables::SlotEquipItemType selectedSlotItemType = nDataTables::SlotEquipItemType::SEQT_None;
  bool inited = false;

  void SetInfo(nDataTables::SlotEquipmentSlotType slot);
  void SetType(nDataTables::SlotEquipmentSlotType slot);
  void SetList_Empty();
  void SetList_BuildingGroup();
  void SetList_InBuildingGroup();
  void SetList_Craft();
  void SetList_Inven();
  void SetToggle_Empty();
  void SetToggle_BuildingGroup();
  void SetToggle_InBuildingGroup();
  void SetToggle_Craft();
  void SetToggle_Inven();
  void OnToggle_Empty(nDataTables::SlotEquipItemType kind);
  void OnToggle_BuildingGroup(nDataTables::BuildingType building);
  void OnToggle_InBuildingGroup(nDataTables::SlotEquipmentSlotType slot);
  void OnToggle_Entry();
  EmblemEquipmentList* GetInvenNCraftList();
  void SetFirstInvenToggleList();
  void SetScroll();

  void SetSelectedItemInfo();
  void SetSelectedItemInfo_Equiped();
  void SetSelectedItemInfo_Craft(const ui::ClaSlotEQItemInfo& record);
  void SetSelectedItemInfo_CraftTech(const ui::ClaSlotEQItemInfo& record);
  void SetUpLevelButton(ButtonState state);
  void SetButton(widgets::UIButton& button, ButtonState state);
  void SetLvNameLabel();
  void SetList_Effect(nDataTables::BuildingType building, nDataTables::SlotEquipmentSlotType slot,
                      nDataTables::SlotEquipItemType kind, int grade, int level);
  void SetActiveEffect(bool active, engine::Object& object);
  // Each shown effect row's highlight goes off, then to `active` (restarted after a level-up).
  void SetActiveEffectListEffect(bool active);
  void SetNeedItemObjectPool(const std::vector<packet_client2continent::InvenItem>& items,
                             const std::string& title, nDataTables::BuyGoldActionType type);

  void OnCraftTech();
  void OnCraft();
  void OnEquip();
  void OnChangeEquip();
  void OnUnEquip();
  void OnUpLevel();
  void OnDecomposition();
  void OnMovePackage(nDataTables::BuyGoldActionType type);
  void OnCloseAllPopup();
  void OnDictionary();

 protected:
  void Awake() override;

 private:
  EmblemEquipmentGrid& Grid();
  const packet_client2continent::OpenSlotEQItemInfo* Slot() const;
  // Every entry cell shown, craft list first.
  std::vector<EmblemEquipmentList*> Entries();
  // Runs `fn` on a later frame while the popup lives.
  void Later(std::function<void(EmblemMainPopup&)> fn);
  // The owned cell of that kind, grade and level, turned on; false without one.
  bool SelectOwned(nDataTables::SlotEquipItemType kind, int grade, int level);
  void RefreshAll();
  size_t kindCount_ = 0, craftCount_ = 0, invenCount_ = 0;
};

class EmblemUpLevelPopup : public ui::PopupController {
 public:
  widgets::Part<engine::Object> beforeCommonList{this, "Before"};
  widgets::Part<widgets::UILabel> beforeName{this, "Before/SlotEQNameLevel"};
  widgets::Part<engine::Object> afterCommonList{this, "After"};
  widgets::Part<widgets::UILabel> afterName{this, "After/SlotEQNameLevel"};
  widgets::Part<ui::EffectListGroup> beforeEffectListGroup{this, "BeforeEffects"};
  widgets::Part<ui::EffectListGroup> afterEffectListGroup{this, "AfterEffects"};
  widgets::Part<widgets::UIGrid> materialGroup{this, "Materials"};
  widgets::Part<engine::Object> materialPackageGroup{this, "Packages"};
  widgets::Part<widgets::UIButton> button{this, "LevelUpButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  ui::ClaSlotEQItemInfo info, afterInfo;
  nDataTables::BuildingType buildingType{};
  nDataTables::SlotEquipmentSlotType slotType{};

  void SetInfo(const ui::ClaSlotEQItemInfo& record, nDataTables::BuildingType building,
               nDataTables::SlotEquipmentSlotType slot);
  void OnUpLevel();
  void OnUpLevel_CB();

 protected:
  void Awake() override;
};

class EmblemDecompositionPopup : public ui::PopupController {
 public:
  widgets::Part<engine::Object> commonList{this, "Emblem"};
  widgets::Part<widgets::UILabel> emblemName{this, "Emblem/SlotEQNameLevel"};
  widgets::Part<widgets::UIGrid> listGroup{this, "Results"};
  widgets::Part<widgets::UILabel> haveCountLabel{this, "HaveCount"};
  widgets::Part<widgets::UIInput> input{this, "Input"};
  widgets::Part<widgets::UISlider> slider{this, "Slider"};
  widgets::Part<widgets::UIButton> plus{this, "Plus"};
  widgets::Part<widgets::UIButton> minus{this, "Minus"};
  widgets::Part<widgets::UIButton> allSelect{this, "AllSelect"};
  widgets::Part<widgets::UIButton> decompose{this, "DecompositionButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  ui::ClaSlotEQItemInfo info;
  nDataTables::BuildingType buildingType{};
  nDataTables::SlotEquipmentSlotType slotType{};
  static constexpr int initCount = 1;
  int32_t selectedCount = 1;
  int32_t haveCount = 0;
  std::vector<packet_client2continent::InvenItem> resultItemList;

  void SetInfo(const ui::ClaSlotEQItemInfo& record, nDataTables::BuildingType building,
               nDataTables::SlotEquipmentSlotType slot);
  void SetNum(int64_t n);
  void OnIncrease() { SetNum(int64_t{selectedCount} + 1); }
  void OnDecrease() { SetNum(int64_t{selectedCount} - 1); }
  void OnAllSelect();
  void OnSlider();
  void OnInput();
  void OnDecomposition();
  void OnDecomposition_CB();

 protected:
  void Awake() override;

 private:
  bool drawing_ = false;
};

// The emblem screens' controllers, registered once before the town's popups open.
void RegisterEmblemPopups();

}  // namespace content
