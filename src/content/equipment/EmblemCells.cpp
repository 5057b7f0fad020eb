/*
 * Fills three nested levels of emblem widgets from the game tables and the town's state: a kind
 * holds its buildings, a building holds its slots, and a cell shows either one slot or one item
 * entry. Each SetInfo rewrites the rows from number 1 up, hides the rest and keeps the count,
 * which the ForEach methods later use to visit the same rows. Taps either send an unlock request
 * to the hub or open another popup. SetInfo has to run before the buttons and toggles are used,
 * because their callbacks pass on the building or slot it stored.
 */
#include "content/equipment/EmblemCells.h"

#include <algorithm>
#include <string>

#include "base/Enum.h"
#include "content/equipment/BuildingInsigniaUI.h"
#include "content/equipment/EmblemScreens.h"
#include "content/equipment/EquipmentKit.h"
#include "content/gems/GemMuseum.h"
#include "content/gems/SlotEquipmentNotiObj.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/SmallHolders.h"
#include "engine/Log.h"
#include "protocol/SocialRecords.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "routine/item/HubSlotEquipment.h"
#include "rules/hero/SlotEquipmentCrafting.h"
#include "rules/hero/SlotEquipmentRules.h"
#include "rules/town/BuildingRules.h"
#include "rules/town/TownUtils.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/InsigniaTable.h"
#include "tables/groups/OpenConditionalUseTable.h"
#include "tables/groups/SlotEquipmentTable.h"
#include "town/QuestNaviTown.h"
#include "town/buildings/BuildingsCommon.h"
#include "ui/Popups.h"
#include "ui/UIText.h"

namespace content {

namespace pc = packet_client2continent;
namespace G = rules::GameUtils;
using nDataTables::BuildingType;
using nDataTables::SlotContentCategoryType;
using nDataTables::SlotEquipItemType;
using nDataTables::SlotEquipmentGroupType;
using nDataTables::SlotEquipmentSlotType;

namespace {

// Null when there is no town data as well as when the town returns no such building, so callers
// need a single test.
const pc::BuildingObj* CellTownBuilding(BuildingType type) {
  const auto& town = core::GameData::MyTownInfo;
  return town ? town->GetBuildingObj(type) : nullptr;
}

std::string CellEmptyImage(SlotEquipItemType kind) {
  for (const auto& row : datatables::SlotEquipmentTable()->SlotEquipment_Display)
    if (row.SlotEquipItemType == kind) return row.EmptySlotImage;
  return {};
}

}  // namespace

// A name that doesn't parse becomes BT_None, so a bad or empty table cell never yields an
// arbitrary building.
BuildingType EmblemBuildingNamed(const std::string& name) {
  return base::ParseEnum<BuildingType>(name).value_or(BuildingType::BT_None);
}

// Gives the building in the text form that CategoryUseType has in the tables, so rows can be
// compared by string.
std::string EmblemMemberName(BuildingType b) {
  return G::ConvertSlotEQCategoryUseTypeToString(kEmblemCategory, static_cast<uint16_t>(b));
}

// The first matching row of the emblem group decides; a slot without a row gives BT_None.
BuildingType EmblemSlotBuilding(SlotEquipmentSlotType slot) {
  for (const auto& row : datatables::SlotEquipmentTable()->SlotEquipment_SlotAttribute)
    if (row.SlotEquipmentGroupType == kEmblemGroup && row.SlotEquipmentSlotType == slot)
      return EmblemBuildingNamed(row.CategoryUseType);
  return BuildingType::BT_None;
}

SlotEquipItemType EmblemSlotKind(SlotEquipmentSlotType slot) {
  for (const auto& row : datatables::SlotEquipmentTable()->SlotEquipment_SlotAttribute)
    if (row.SlotEquipmentGroupType == kEmblemGroup && row.SlotEquipmentSlotType == slot)
      return row.SlotEquipItemType;
  return SlotEquipItemType::SEQT_None;
}

// The start type is set as soon as the popup is made, since the screen needs it before it starts.
void OpenBuildingInsignia(BuildingType building) {
  if (ui::UIManager* m = GemPopupManager())
    if (auto* p = m->MakePopup<BuildingInsigniaUI>(ui::PopupType::BuildingInsignia))
      p->SetStartBuildingType(building);
}

void OpenEmblemMain(SlotEquipmentSlotType slot) {
  if (ui::UIManager* m = GemPopupManager())
    if (auto* p = m->MakePopup<EmblemMainPopup>(ui::PopupType::EmblemMain)) p->SetInfo(slot);
}

// ---- A slot or an entry ------------------------------------------------------------------

ui::CommonList& EmblemEquipmentList::Row() { return ComponentOf<ui::CommonList>(*infoObj); }

// Both SetInfo forms call this first, so a cell works whichever way it is filled.
void EmblemEquipmentList::BindOwnButtons() {
  OnClick(*openButton, this, [](auto& s) { s.OnOpen(); });
  OnClick(*lockedButton, this, [](auto& s) { s.OnLocked(); });
  // The equipped mark is a picture the player reads; a bare template object would show nothing.
  auto& mark = ComponentOf<widgets::UISprite>(*equipedMark);
  // Only an empty name is replaced; a picture the layout already set stays.
  if (mark.SpriteName().empty()) mark.SetSpriteName("icon_equipped");
}

// Shows a slot in one of four states: filled, open but empty, ready to unlock, or locked. Clearing
// slotInfo matters as much as setting the slot, because OnLocked takes a cell that has it for an
// item entry and ignores the tap.
void EmblemEquipmentList::SetInfo(SlotEquipmentSlotType slot, SlotEquipmentGroupType group) {
  BindOwnButtons();
  slotType = slot;
  groupType = group;
  slotInfo.reset();
  state = EmblemEntryState::None;
  const nDataTables::cSlotEquipment_SlotAttribute* row = nullptr;
  for (const auto& r : datatables::SlotEquipmentTable()->SlotEquipment_SlotAttribute)
    if (r.SlotEquipmentGroupType == group && r.SlotEquipmentSlotType == slot) {
      row = &r;
      break;
    }
  // Without a table row the cell still gets a state: the building is BT_None and the use string is
  // empty in the checks below.
  buildingType = row ? EmblemBuildingNamed(row->CategoryUseType) : BuildingType::BT_None;
  const std::string use = row ? row->CategoryUseType : std::string();
  const bool open = G::CheckSlotUnLockState(group, kEmblemCategory, use, slot);
  // Asked only for a slot that is still closed, so an open slot can never also count as openable.
  const bool openable = !open && G::CheckPossibleSlotUnLock(group, kEmblemCategory, use, slot);
  // Cells are reused, so every mark is hidden first; otherwise one from the previous slot could
  // stay visible beside the new state.
  for (engine::Object* o : {opened.Get(), infoObj.Get(), openableLocked.Get(), locked.Get(),
                            equipedMark.Get(), effect.Get(), &countLabel->GetObject()})
    ShowObject(o, false);
  if (open) {
    const pc::OpenSlotEQItemInfo* s =
        G::GetSlotInfo(group, kEmblemCategory, static_cast<uint16_t>(buildingType), slot);
    // A slot record alone doesn't mean an item is in it: an EquipItemType of 0 is shown as an
    // empty slot.
    if (s && s->EquipItemType != 0) {
      infoObj->SetActive(true);
      Row().SetInfoForSlotEQItem(ui::ClaSlotEQItemInfo(*s));
      equipedMark->SetActive(false);
      countLabel->GetObject().SetActive(false);
      return;
    }
    if (row) emptySprite->SetSpriteName(CellEmptyImage(row->SlotEquipItemType));
    opened->SetActive(true);
    return;
  }
  ShowObject(openable ? openableLocked.Get() : locked.Get(), true);
}

// Shows an item entry instead of a slot. The stored slot, group and building are not touched;
// slotInfo and state are what mark the cell as an entry.
void EmblemEquipmentList::SetInfo(const ui::ClaSlotEQItemInfo& entry, EmblemEntryState entryState) {
  BindOwnButtons();
  slotInfo = entry;
  Row().SetInfoForSlotEQItem(entry);
  state = entryState;
  infoObj->SetActive(true);
  for (engine::Object* o :
       {opened.Get(), openableLocked.Get(), equipedMark.Get(), locked.Get(), effect.Get()})
    ShowObject(o, false);
  // Switched on again before the cases, because a cell last used for Craft had it off. Only Craft
  // turns it off again.
  SetLockedCollider(true);
  switch (entryState) {
    case EmblemEntryState::Craft:
      // The lock shows while crafting this item type at this grade is not yet unlocked.
      locked->SetActive(!G::CheckSlotEQCraftUnLockState(entry.slotEquipItemType, entry.grade));
      countLabel->GetObject().SetActive(false);
      SetLockedCollider(false);  // a tap on the lock mark reaches the toggle under it
      break;
    case EmblemEntryState::Inven:
      countLabel->GetObject().SetActive(true);
      break;
    case EmblemEntryState::EquipedInven:
      countLabel->GetObject().SetActive(false);
      equipedMark->SetActive(true);
      break;
    case EmblemEntryState::None:
      break;
  }
}

void EmblemEquipmentList::SetLockedCollider(bool on) {
  if (auto* b = lockedButton.Get()) town::buildings::SetButtonEnabled(b, on);
}

void EmblemEquipmentList::SetToggleGroupNum(int group) { toggle->group = group; }

// Switching the object off first gives a new activation even if the effect is already showing.
void EmblemEquipmentList::SetOnEffect() {
  if (engine::Object* e = effect.Get()) {
    e->SetActive(false);
    e->SetActive(true);
  }
}

// The weak handle keeps a late click from reaching a destroyed cell. The slot is read at the
// click, so a cell refilled after this call reports its new slot.
void EmblemEquipmentList::SetButton(std::function<void(SlotEquipmentSlotType)> cb) {
  auto weak = WeakAs<EmblemEquipmentList>();
  widgets::EventDelegate::Set(button->onClick, [weak, cb] {
    if (auto* self = weak.Get(); self && cb) cb(self->slotType);
  });
}

// A change that leaves the toggle off is dropped, so the callback runs only for the cell that
// becomes selected.
void EmblemEquipmentList::SetToggle(std::function<void()> cb) {
  auto weak = WeakAs<EmblemEquipmentList>();
  widgets::EventDelegate::Set(toggle->onChange, [weak, cb] {
    auto* self = weak.Get();
    if (self && self->toggle->Value() && cb) cb();
  });
}

// Only sends the request; the cell keeps its look until SetInfo is called again.
void EmblemEquipmentList::OnOpen() {
  if (auto* hub = routine::Hub<routine::HubSlotEquipment>())
    hub->ReqSlotOpenSlotEQItem(groupType, kEmblemCategory, static_cast<uint16_t>(buildingType),
                               slotType);
}

// Explains why a slot is locked and, if the building is high enough, offers the way to the
// insignia screen. A slot with no open condition in the table does nothing.
void EmblemEquipmentList::OnLocked() {
  if (slotInfo) return;  // an entry's lock mark
  const nDataTables::cSlotEquipment_SlotOpenConditionalAttribute* condition = nullptr;
  for (const auto& r : datatables::SlotEquipmentTable()->SlotEquipment_SlotOpenConditionalAttribute)
    if (r.SlotEquipmentGroupType == groupType && r.SlotEquipmentSlotType == slotType) {
      condition = &r;
      break;
    }
  if (!condition) return;
  const pc::BuildingObj* building = CellTownBuilding(buildingType);
  // The condition's value is used as an insignia level. With a value of 5 and a level 5 row that
  // needs building level 10, a building at level 9 gets only the notice, while one at level 10
  // gets the popup leading to the insignia screen.
  const nDataTables::cInsignia_Attribute* insignia = nullptr;
  for (const auto& r : datatables::InsigniaTable()->Insignia_Attribute)
    if (r.BuildingType == buildingType && r.Level == condition->ConditionalValue) {
      insignia = &r;
      break;
    }
  // Without the insignia row there is nothing the insignia screen could offer.
  const bool tooLow = !building || !insignia || building->Level < insignia->NeedBuildingLevel;
  const std::string explain = G::GetOpenConditionExplainString(
      datatables::OpenConditionalUseTable()->OpenConditionalUse_Data, *datatables::BuildingTable(),
      condition->OpenConditionalType, condition->SlotOpenPurpose, condition->ConditionalValue);
  const std::string message = ui::LocalFormat(
      "String_UI_GemMuseum", 5,
      G::GetSlotName(groupType, kEmblemCategory, static_cast<uint16_t>(buildingType), slotType),
      explain);
  if (tooLow) {
    if (auto* hub = routine::Hub<routine::HubCore>()) hub->OpenNotifyPopup(message);
    return;
  }
  ui::UIManager* m = GemPopupManager();
  if (!m) return;
  // The callback holds a copy of the building, not the cell, so it still works if the cell is gone
  // when OK is pressed.
  const BuildingType b = buildingType;
  if (auto* ok = m->MakePopup<ui::OKPopup>(ui::PopupType::OK))
    ok->SetPopupTitle(ui::LocalText("String_UI_Emblem", 15), message,
                      ui::LocalText("String_UI_Emblem", 40), [b] { OpenBuildingInsignia(b); });
}

// ---- A building --------------------------------------------------------------------------

void EmblemEquipmentGroup::SetInfo(SlotEquipItemType kind, BuildingType building) {
  // Stored first because SetNoti, at the end, builds its list from these two fields.
  itemType = kind;
  buildingType = building;
  OnClick(*needBuildingButton, this, [](auto& s) { s.OnMoveBuilding(); });
  OnClick(*insigniaButton, this, [](auto& s) { s.OnBuildingInsignia(); });
  OnClick(*emblemButton, this, [](auto& s) { s.OnMoveEmblemPopup(); });
  // Null here changes three things: the name gets a different format, no slot rows are filled, and
  // the needBuilding object is shown.
  const pc::BuildingObj* b = CellTownBuilding(building);
  std::string name = G::GetBuildingName(building);
  if (!b) name = ui::LocalFormat("String_UI_Emblem", 39, name);
  buildingNameLabel->SetText(name);
  insigniaLvLabel->SetText(
      ui::LocalFormat("String_UI_Emblem", 3, G::GetCurBuildingInsigniaLevel(building)));
  needBuilding->SetActive(false);
  needInsignia->SetActive(false);
  const std::string member = EmblemMemberName(building);
  // Collects the building's slots that have an open condition; the lowest by enum value becomes
  // the one the emblem button opens. Rows with values 12, 10 and 11 give 10, whatever their order
  // in the table, and no rows give SEST_None.
  std::vector<SlotEquipmentSlotType> conditionSlots;
  const auto table = datatables::SlotEquipmentTable();
  for (const auto& r : table->SlotEquipment_SlotOpenConditionalAttribute)
    if (r.SlotEquipmentGroupType == kEmblemGroup && r.CategoryUseType == member)
      conditionSlots.push_back(r.SlotEquipmentSlotType);
  std::sort(conditionSlots.begin(), conditionSlots.end());
  firstSlotType =
      conditionSlots.empty() ? SlotEquipmentSlotType::SEST_None : conditionSlots.front();
  size_t n = 0;
  if (b) {
    for (const auto& r : table->SlotEquipment_SlotAttribute) {
      if (r.SlotEquipItemType != kind ||
          G::ConvertSlotEQCategoryUseTypeToUshort(r.SlotContentCategoryType, r.CategoryUseType) !=
              static_cast<uint16_t>(building))
        continue;
      // Row numbers start at 1 and rise only for matching table rows, so the names have no gaps.
      // Three matches fill rows 1 to 3.
      auto& cell = ComponentOf<EmblemEquipmentList>(ShownRow(slots->GetObject(), ++n));
      cell.BindParts();
      cell.SetInfo(r.SlotEquipmentSlotType, kEmblemGroup);
    }
  } else {
    needBuilding->SetActive(true);
  }
  // Without the building n is still 0, so slot rows left from an earlier building are all hidden.
  HideRowsAfter(slots->GetObject(), n);
  slots->Reposition();
  slotCount_ = n;
  SetNoti();
}

// Gives the red dot the building's slots of this kind and has it work out its own state. The list
// comes from the table, not from the shown cells, so it is also filled when the building is
// missing.
void EmblemEquipmentGroup::SetNoti() {
  engine::Object* dotObj = noti.Get();
  if (!dotObj) return;
  auto& dot = ComponentOf<SlotEquipmentNotiObj>(*dotObj);
  dot.notiType = SlotEquipmentNotiObj::SlotEQNotiType::Slot;
  dot.slotUnLockNoti = dot.possibleEquipNoti = true;
  engine::Object* mark = widgets::FindOrCreatePath(*dotObj, "Dot");
  ComponentOf<widgets::UISprite>(*mark).SetSpriteName("icon_reddot");
  dot.notiObj = mark->Weak();
  std::vector<SlotEquipmentNotiObj::SlotInfo> list;
  const std::string member = EmblemMemberName(buildingType);
  for (const auto& r : datatables::SlotEquipmentTable()->SlotEquipment_SlotAttribute)
    if (r.SlotEquipItemType == itemType && r.CategoryUseType == member)
      list.push_back({kEmblemGroup, kEmblemCategory, static_cast<uint16_t>(buildingType),
                      r.SlotEquipmentSlotType});
  // The slots have to be handed over before UpdateNoti, which would otherwise judge the previous
  // list.
  dot.SetSlotInfo(std::move(list));
  dot.UpdateNoti();
}

// Reads the building at the click, so a reused group passes on the one it shows now.
void EmblemEquipmentGroup::SetButton(std::function<void(BuildingType)> cb) {
  auto weak = WeakAs<EmblemEquipmentGroup>();
  widgets::EventDelegate::Set(button->onClick, [weak, cb] {
    if (auto* self = weak.Get(); self && cb) cb(self->buildingType);
  });
}

void EmblemEquipmentGroup::SetToggle(std::function<void(BuildingType)> cb) {
  auto weak = WeakAs<EmblemEquipmentGroup>();
  widgets::EventDelegate::Set(toggle->onChange, [weak, cb] {
    auto* self = weak.Get();
    if (self && self->toggle->Value() && cb) cb(self->buildingType);
  });
}

// Asks first, then closes the popups and takes the player to the building's upgrade button.
void EmblemEquipmentGroup::OnMoveBuilding() {
  ui::UIManager* m = GemPopupManager();
  if (!m) return;
  const BuildingType b = buildingType;
  if (auto* ok = m->MakePopup<ui::OKPopup>(ui::PopupType::OK))
    ok->SetPopupTitle(ui::LocalText("String_UI_Emblem", 8), ui::LocalText("String_UI_Emblem", 9),
                      ui::LocalText("String_UI_Emblem", 4), [b] {
                        // Closing every popup can take this group with it, so the callback uses
                        // only its copied building and fetches the manager afresh.
                        if (ui::UIManager* mm = GemPopupManager()) mm->CloseAllPopup();
                        G::MoveToBuildingAndActionButtonEffectOn(
                            b, nDataTables::ActionButtonType::ABT_Upgrade);
                      });
}

void EmblemEquipmentGroup::OnBuildingInsignia() { OpenBuildingInsignia(buildingType); }

// Opens at the lowest slot with an open condition, or with SEST_None if SetInfo found none.
void EmblemEquipmentGroup::OnMoveEmblemPopup() { OpenEmblemMain(firstSlotType); }

// Visits only the rows the last SetInfo filled; hidden rows past slotCount_ keep old data and are
// left out. A row that is missing or has no cell component is skipped.
void EmblemEquipmentGroup::ForEachSlot(const std::function<void(EmblemEquipmentList&)>& fn) {
  for (size_t i = 1; i <= slotCount_; ++i)
    if (engine::Object* o = widgets::FindByPath(slots->GetObject(), std::to_string(i)))
      if (auto* c = o->GetComponent<EmblemEquipmentList>()) fn(*c);
}

// ---- A kind ------------------------------------------------------------------------------

void EmblemEquipmentGrid::SetInfo(SlotEquipItemType kind) {
  type = kind;
  kindLabel->SetText(G::GetSlotEQName(kind, 1));
  // The table can list a building more than once for a kind. Each is kept at its first place, so
  // A, B, A gives the groups A, B.
  std::vector<BuildingType> seen;
  for (const auto& r : datatables::SlotEquipmentTable()->SlotEquipment_BuildingList)
    if (r.SlotEquipItemType == kind &&
        std::find(seen.begin(), seen.end(), r.BuildingType) == seen.end())
      seen.push_back(r.BuildingType);
  size_t n = 0;
  for (BuildingType b : seen) {
    // Uses the same numbering from 1 as the slot rows, which ForEachGroup relies on to find the
    // groups by name.
    auto& group = ComponentOf<EmblemEquipmentGroup>(ShownRow(buildings->GetObject(), ++n));
    group.BindParts();
    group.SetInfo(kind, b);
  }
  HideRowsAfter(buildings->GetObject(), n);
  buildings->Reposition();
  groupCount_ = n;
}

// Covers the groups from the last SetInfo; before the first one has run, the result depends on the
// initial count.
void EmblemEquipmentGrid::ForEachGroup(const std::function<void(EmblemEquipmentGroup&)>& fn) {
  for (size_t i = 1; i <= groupCount_; ++i)
    if (engine::Object* o = widgets::FindByPath(buildings->GetObject(), std::to_string(i)))
      if (auto* g = o->GetComponent<EmblemEquipmentGroup>()) fn(*g);
}

}  // namespace content
