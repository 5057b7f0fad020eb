// The emblem list cells. EmblemEquipmentGrid is one emblem kind: a building cell per building
// that carries slots for it ("Buildings/<n>"). EmblemEquipmentGroup is one building: its name,
// insignia level, red dot and slot cells ("Slots/<n>"). EmblemEquipmentList is either a
// building slot (locked, openable, open and empty, or holding an emblem) or one emblem entry
// of the workbench's lists (a design, a stack, the emblem in the slot).
//
//   grid->SetInfo(SlotEquipItemType::SEQT_BuildingSymbol01);
//   grid->ForEachGroup([&](EmblemEquipmentGroup& g) { g.SetButton(this, onBuilding); });
//
// The cells read the slot-equipment holder and the sheets directly; the only request they
// send is the opening of a slot (no cost, no confirmation).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "tables/enums/HeroEnums.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/enums/TownEnums.h"
#include "ui/CommonList.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"

namespace content {

class SlotEquipmentNotiObj;

// Emblem slots: their group and the category whose use type is the building.
inline constexpr auto kEmblemGroup = nDataTables::SlotEquipmentGroupType::SEGT_BuildingSymbol;
inline constexpr auto kEmblemCategory = nDataTables::SlotContentCategoryType::SCCT_Building;

// The workbench's kinds of entry.
enum class EmblemEntryState { None = 0, Craft = 1, Inven = 2, EquipedInven = 3 };

class EmblemEquipmentList : public widgets::View {
 public:
  widgets::Part<engine::Object> infoObj{this, "Info"};
  widgets::Part<widgets::UILabel> nameLabel{this, "Info/SlotEQNameLevel"};
  widgets::Part<widgets::UILabel> countLabel{this, "Info/SlotEQCount"};
  widgets::Part<engine::Object> equipedMark{this, "Info/SlotEQEquipped"};
  widgets::Part<engine::Object> opened{this, "Opened"};
  widgets::Part<widgets::UISprite> emptySprite{this, "Opened/Empty"};
  widgets::Part<engine::Object> openableLocked{this, "OpenableLocked"};
  widgets::Part<widgets::UIButton> openButton{this, "OpenableLocked/Button"};
  widgets::Part<engine::Object> locked{this, "Locked"};
  widgets::Part<widgets::UIButton> lockedButton{this, "Locked/Button"};
  widgets::Part<engine::Object> effect{this, "Effect"};
  widgets::Part<widgets::UIButton> button{this, "Button"};
  widgets::Part<widgets::UIToggle> toggle{this, "Toggle"};

  nDataTables::SlotEquipmentSlotType slotType{};
  nDataTables::BuildingType buildingType{};
  std::optional<ui::ClaSlotEQItemInfo> slotInfo;
  EmblemEntryState state = EmblemEntryState::None;
  nDataTables::SlotEquipmentGroupType groupType{};

  void SetInfo(nDataTables::SlotEquipmentSlotType slot, nDataTables::SlotEquipmentGroupType group);
  void SetInfo(const ui::ClaSlotEQItemInfo& entry, EmblemEntryState entryState);
  void SetLockedCollider(bool on);
  void SetToggleGroupNum(int group);
  void SetOnEffect();
  void SetButton(std::function<void(nDataTables::SlotEquipmentSlotType)> cb);
  // The change reaches `cb` only while the toggle is on.
  void SetToggle(std::function<void()> cb);
  void OnOpen();
  void OnLocked();

 private:
  void BindOwnButtons();
  ui::CommonList& Row();
};

class EmblemEquipmentGroup : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> buildingNameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> insigniaLvLabel{this, "InsigniaLevel"};
  widgets::Part<engine::Object> needBuilding{this, "NeedBuilding"};
  widgets::Part<widgets::UIButton> needBuildingButton{this, "NeedBuilding/Button"};
  widgets::Part<engine::Object> needInsignia{this, "NeedInsignia"};
  widgets::Part<widgets::UIButton> insigniaButton{this, "InsigniaButton"};
  widgets::Part<widgets::UIButton> emblemButton{this, "EmblemButton"};
  widgets::Part<widgets::UIGrid> slots{this, "Slots"};
  widgets::Part<widgets::UIButton> button{this, "Button"};
  widgets::Part<widgets::UIToggle> toggle{this, "Toggle"};
  widgets::Part<engine::Object> noti{this, "RedDot"};

  nDataTables::BuildingType buildingType{};
  nDataTables::SlotEquipItemType itemType{};
  nDataTables::SlotEquipmentSlotType firstSlotType{};

  void SetInfo(nDataTables::SlotEquipItemType kind, nDataTables::BuildingType building);
  void SetNoti();
  void SetButton(std::function<void(nDataTables::BuildingType)> cb);
  void SetToggle(std::function<void(nDataTables::BuildingType)> cb);
  void OnMoveBuilding();
  void OnBuildingInsignia();
  void OnMoveEmblemPopup();
  // Every slot cell shown.
  void ForEachSlot(const std::function<void(EmblemEquipmentList&)>& fn);

 private:
  size_t slotCount_ = 0;
};

class EmblemEquipmentGrid : public widgets::View {
 public:
  widgets::Part<widgets::UIGrid> buildings{this, "Buildings"};
  widgets::Part<widgets::UILabel> kindLabel{this, "Kind"};
  nDataTables::SlotEquipItemType type{};

  void SetInfo(nDataTables::SlotEquipItemType kind);
  void ForEachGroup(const std::function<void(EmblemEquipmentGroup&)>& fn);

 private:
  size_t groupCount_ = 0;
};

// The building type a slot row's use type names (BT_None for none), and back.
nDataTables::BuildingType EmblemBuildingNamed(const std::string& name);
std::string EmblemMemberName(nDataTables::BuildingType building);
// The building of an emblem slot (its first slot row), BT_None without one.
nDataTables::BuildingType EmblemSlotBuilding(nDataTables::SlotEquipmentSlotType slot);
// The kind of an emblem slot (its first slot row).
nDataTables::SlotEquipItemType EmblemSlotKind(nDataTables::SlotEquipmentSlotType slot);
// Opens the insignia screen at the building.
void OpenBuildingInsignia(nDataTables::BuildingType building);
// Opens the workbench on the slot.
void OpenEmblemMain(nDataTables::SlotEquipmentSlotType slot);

}  // namespace content
