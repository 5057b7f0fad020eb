/*
 * Draws the emblem overview, its effect summary and the workbench's lists and selection from the
 * slot equipment tables and the player's game data. A press in the overview only picks a slot and
 * opens the workbench on it. In the workbench a choice of kind, building or slot updates three
 * selection fields first, rebuilds the lists that depend on them, and sets the toggles on a later
 * frame. That order matters: setting a toggle calls its handler again, and the handlers for
 * building and slot stop when the value already matches the field. Observer hooks redraw the same
 * lists when slots, stacks or materials change.
 */
#include "content/equipment/EmblemScreens.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/Enum.h"
#include "content/equipment/BuildingInsigniaUI.h"
#include "content/equipment/EquipmentKit.h"
#include "content/gems/GemMuseum.h"
#include "content/gems/GemMuseumPopups.h"
#include "content/gems/SlotEQItemDictionaryUI.h"
#include "content/gems/SlotItemInfoPopup.h"
#include "core/Debug.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/SmallHolders.h"
#include "core/services/HubRules.h"
#include "core/services/HubTutorial.h"
#include "core/services/Services.h"
#include "engine/Log.h"
#include "protocol/SocialRecords.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "routine/item/HubSlotEquipment.h"
#include "routine/item/HubWallet.h"
#include "rules/hero/SlotEquipmentCrafting.h"
#include "rules/hero/SlotEquipmentRules.h"
#include "rules/item/ItemUtils.h"
#include "rules/text/TextFormat.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/SlotEquipmentTable.h"
#include "ui/UIText.h"
#include "widgets/ClippedScroll.h"
#include "widgets/Label.h"
#include "widgets/View.h"

namespace content {

namespace pc = packet_client2continent;
namespace G = rules::GameUtils;
using nDataTables::BuildingType;
using nDataTables::BuyGoldActionType;
using nDataTables::SlotContentCategoryType;
using nDataTables::SlotEquipItemType;
using nDataTables::SlotEquipmentGroupType;
using nDataTables::SlotEquipmentSlotType;
using ui::ClaSlotEQItemInfo;

namespace {

// Radio groups of the template's own making.
constexpr int kMainKindGroup = 13;
// Kinds use 13, slots 15 and entries 17, so each list has its own radio group. Reusing a number
// would make a choice in one list switch off the choice in another.
constexpr int kMainBuildingGroup = 16;

// Returns void so that a handler can log and leave in one statement, as in return MainDebug("the
// same kind").
void MainDebug(const std::string& line) { core::Debug::Log("emblem: " + line); }

}  // namespace

// ---- The overview ------------------------------------------------------------------------

void EmblemEquipmentPopup::Awake() {
  PopupController::Awake();
  OnClick(*backButton, this, [](auto& s) { s.OnClickBackButton(); });
  OnClick(*closeAllButton, this, [](auto&) {
    if (ui::UIManager* m = GemPopupManager()) m->CloseAllPopup();
  });
  OnClick(*dictionaryButton, this, [](auto& s) { s.OnDictionary(); });
  OnClick(*effectButton, this, [](auto& s) { s.OnEffectInfo(); });
  // The hooks hold only a weak reference, so an event that arrives after the popup is gone does
  // nothing. This screen keeps no selection, so running Init again is a full refresh.
  auto* obs = EquipObserverOf(GetObject());
  auto weak = WeakAs<EmblemEquipmentPopup>();
  auto again = [weak] {
    if (auto* s = weak.Get()) s->Init();
  };
  obs->onInsignia = [again](BuildingType) { again(); };
  auto slotHook = [again](const pc::OpenSlotEQItemInfo&) { again(); };
  auto stackHook = [again](const pc::SlotEQItemInvenInfo&) { again(); };
  // These five hooks take the slot record and the two below take the stack record. The contents
  // are ignored, because Init redraws from the tables and game data.
  obs->onChangeSlotInfo = obs->onUnLockSlot = obs->onLevelUpInSlot = obs->onEquip = obs->onUnEquip =
      slotHook;
  obs->onChangeInven = obs->onLevelUpInInven = stackHook;
  obs->onAllInfo = again;
}

// Runs from Start and again on each hooked event, so whatever is added here must bear repeating.
// The tutorial request is repeated too.
void EmblemEquipmentPopup::Init() {
  if (auto* tutor = core::services::Get<core::services::HubTutorial>())
    tutor->PlayContentsTuto(nDataTables::ContentsTutorialGroupType::CTGT_Emblem);
  // Each kind is kept once, in the order of its first table row: rows of kinds A, A, B give two
  // grids, A then B.
  std::vector<SlotEquipItemType> kinds;
  for (const auto& r : datatables::SlotEquipmentTable()->SlotEquipment_BuildingList)
    if (std::find(kinds.begin(), kinds.end(), r.SlotEquipItemType) == kinds.end())
      kinds.push_back(r.SlotEquipItemType);
  size_t n = 0;
  auto weak = WeakAs<EmblemEquipmentPopup>();
  for (SlotEquipItemType kind : kinds) {
    // Rows are pooled and numbered from 1. A rebuild reuses them, so contents and button handlers
    // are set anew each time, and HideRowsAfter puts away rows left from a longer list.
    auto& grid = ComponentOf<EmblemEquipmentGrid>(ShownRow(objectPool->GetObject(), ++n));
    grid.BindParts();
    grid.SetInfo(kind);
    grid.ForEachGroup([weak](EmblemEquipmentGroup& g) {
      g.SetButton([weak](BuildingType b) {
        if (auto* s = weak.Get()) s->OnBuildingGroup(b);
      });
      g.ForEachSlot([weak](EmblemEquipmentList& cell) {
        cell.SetButton([weak](SlotEquipmentSlotType slot) {
          if (auto* s = weak.Get()) s->OnListInBuildingGroup(slot);
        });
      });
    });
  }
  HideRowsAfter(objectPool->GetObject(), n);
  objectPool->Reposition();
}

// A building opens the workbench on its lowest slot value, whatever the table order: rows for
// SEST_05 and SEST_03 open SEST_03.
void EmblemEquipmentPopup::OnBuildingGroup(BuildingType building) {
  const std::string member = EmblemMemberName(building);
  std::vector<SlotEquipmentSlotType> slots;
  for (const auto& r : datatables::SlotEquipmentTable()->SlotEquipment_SlotAttribute)
    if (r.CategoryUseType == member) slots.push_back(r.SlotEquipmentSlotType);
  // A building without slot rows opens nothing. The check must stay ahead of min_element, whose
  // result on an empty list cannot be dereferenced.
  if (slots.empty()) return;
  OpenEmblemMain(*std::min_element(slots.begin(), slots.end()));
}

void EmblemEquipmentPopup::OnListInBuildingGroup(SlotEquipmentSlotType slot) {
  OpenEmblemMain(slot);
}

void EmblemEquipmentPopup::OnDictionary() {
  if (ui::UIManager* m = GemPopupManager())
    if (auto* d = m->MakePopup<SlotEQItemDictionaryUI>(ui::PopupType::EmblemDictionary))
      d->SetInfo(kEmblemGroup);
}

void EmblemEquipmentPopup::OnEffectInfo() {
  if (ui::UIManager* m = GemPopupManager()) m->MakePopup(ui::PopupType::EmblemEquipmentEffect);
}

void EmblemEquipmentEffectPopup::Awake() {
  PopupController::Awake();
  OnClick(*backButton, this, [](auto& s) { s.OnClickBackButton(); });
  LabelAt(*emptyObj.Get(), "Label").SetText(ui::LocalText("String_UI_Emblem", 62));
  emptyObj->SetActive(false);  // until the effects are summed
}

void EmblemEquipmentEffectPopup::Start() {
  // The group is given the empty notice before it is filled, so that it has the object at hand
  // when SetInfo runs. Awake has already hidden the notice.
  effectListGroup->empty = emptyObj.Get();
  effectListGroup->SetInfo(G::GetSlotEQAllPassiveEffect(kEmblemGroup));
}

// ---- The workbench: selection and lists ------------------------------------------------

void EmblemMainEmptyList::SetInfo(SlotEquipItemType kind) {
  // Kept for later: the toggle handler passes it on, and SetToggle_Empty looks for it to find the
  // cell of the selected kind.
  itemType = kind;
  // The table can hold several rows for one kind, one for each grade, so the picture comes from
  // the first match.
  for (const auto& r : datatables::SlotEquipmentTable()->SlotEquipment_Display)
    if (r.SlotEquipItemType == kind) {
      sprite->SetSpriteName(r.EmptySlotImage);
      break;
    }
  nameLabel->SetText(G::GetSlotEQName(kind, 1));
  toggle->group = kMainKindGroup;
}

// The change event comes for both on and off, and only the cell that is now on reports. Moving
// from kind A to kind B therefore gives one call, with B.
void EmblemMainEmptyList::SetToggle(std::function<void(SlotEquipItemType)> cb) {
  auto weak = WeakAs<EmblemMainEmptyList>();
  widgets::EventDelegate::Set(toggle->onChange, [weak, cb] {
    auto* self = weak.Get();
    if (self && self->toggle->Value() && cb) cb(self->itemType);
  });
}

void EmblemMainPopup::Awake() {
  PopupController::Awake();
  widgets::MakeVerticalScroll(*craftScrollView, 460, 420);
  widgets::MakeVerticalScroll(*invenScrollView, 460, 420);
  OnClick(*backButton, this, [](auto& s) { s.OnClickBackButton(); });
  OnClick(*closeAllButton, this, [](auto& s) { s.OnCloseAllPopup(); });
  OnClick(*dictionaryButton, this, [](auto& s) { s.OnDictionary(); });
  OnClick(*craftTechButton, this, [](auto& s) { s.OnCraftTech(); });
  OnClick(*craftButton, this, [](auto& s) { s.OnCraft(); });
  OnClick(*equipButton, this, [](auto& s) { s.OnEquip(); });
  OnClick(*changeEquipButton, this, [](auto& s) { s.OnChangeEquip(); });
  OnClick(*unEquipButton, this, [](auto& s) { s.OnUnEquip(); });
  OnClick(*upLevelButton, this, [](auto& s) { s.OnUpLevel(); });
  OnClick(*decompositionButton, this, [](auto& s) { s.OnDecomposition(); });
  slotOpenEffect->SetActive(false);
  upLevelEffect->SetActive(false);
  auto* obs = EquipObserverOf(GetObject());
  auto weak = WeakAs<EmblemMainPopup>();
  // Wraps a handler so that it gets the live popup and whatever arguments its hook passes, and is
  // skipped once the popup is gone. Being generic, it fits hooks with no argument, a building or a
  // record.
  auto with = [weak](auto fn) {
    return [weak, fn](const auto&... args) {
      if (auto* s = weak.Get()) fn(*s, args...);
    };
  };
  obs->onInsignia = with([](EmblemMainPopup& s, BuildingType) {
    s.SetList_BuildingGroup();
    s.SetList_InBuildingGroup();
  });
  // The lists do not show material counts, so only the panel is drawn again.
  obs->onMaterials = with([](EmblemMainPopup& s) { s.SetSelectedItemInfo(); });
  // After the grid is redrawn, the opened slot's cell is turned on with notice, so a slot that was
  // not selected becomes so through OnToggle_InBuildingGroup. The record holds the slot as a
  // number, hence the cast.
  obs->onUnLockSlot = with([](EmblemMainPopup& s, const pc::OpenSlotEQItemInfo& opened) {
    s.SetList_BuildingGroup();
    s.SetList_InBuildingGroup();
    s.SetActiveEffect(true, *s.slotOpenEffect);
    s.Grid().ForEachGroup([&](EmblemEquipmentGroup& g) {
      g.ForEachSlot([&](EmblemEquipmentList& cell) {
        if (static_cast<uint16_t>(cell.slotType) == opened.SlotType) cell.toggle->Set(true, true);
      });
    });
  });
  // SetList_Craft switches off each design cell it shows, so the unlocked design has to be found
  // again by kind and grade and turned on.
  obs->onUnLockCraftTech = with([](EmblemMainPopup& s, const pc::SlotEQItemCraftInfo& c) {
    s.SetList_Craft();
    for (EmblemEquipmentList* cell : s.Entries())
      if (cell->state == EmblemEntryState::Craft && cell->slotInfo &&
          static_cast<uint16_t>(cell->slotInfo->slotEquipItemType) == c.EquipItemType &&
          cell->slotInfo->grade == c.Grade) {
        cell->SetOnEffect();
        cell->toggle->Set(true, true);
      }
  });
  // RefreshAll leaves no owned entry on, so the stack is selected afterwards by the kind, grade
  // and level in the record. The row highlight waits for a later frame, after the panel has been
  // redrawn.
  obs->onLevelUpInInven = with([](EmblemMainPopup& s, const pc::SlotEQItemInvenInfo& st) {
    s.RefreshAll();
    s.SelectOwned(static_cast<SlotEquipItemType>(st.EquipItemType), st.Grade, st.Level);
    s.SetActiveEffect(true, *s.upLevelEffect);
    s.Later([](EmblemMainPopup& p) { p.SetActiveEffectListEffect(true); });
  });
  // SetList_Inven puts the selected slot's emblem ahead of the stacks, so the first owned entry is
  // the one in the slot.
  obs->onLevelUpInSlot = with([](EmblemMainPopup& s, const pc::OpenSlotEQItemInfo&) {
    s.RefreshAll();
    s.SetActiveEffect(true, *s.upLevelEffect);
    s.SetFirstInvenToggleList();
    s.Later([](EmblemMainPopup& p) { p.SetActiveEffectListEffect(true); });
  });
  // Only the owned list is rebuilt. The design cell keeps its toggle, so the player stays on the
  // design just crafted.
  obs->onCraft = with([](EmblemMainPopup& s, const pc::SlotEQItemInvenInfo&) {
    s.SetList_Inven();
    s.SetSelectedItemInfo();
  });
  // Shared by equip and unequip. With the slot filled, the first owned entry is its emblem; with
  // the slot empty, it is the first stack in sort order.
  auto placed = with([](EmblemMainPopup& s, const pc::OpenSlotEQItemInfo&) {
    s.RefreshAll();
    s.SetFirstInvenToggleList();
  });
  obs->onEquip = placed;
  obs->onUnEquip = placed;
  obs->onDecomposition = with([](EmblemMainPopup& s, const pc::SlotEQItemInvenInfo& st) {
    s.SetList_Inven();
    // A stack with copies left gets a cell again and is reselected: breaking 2 of 5 leaves 3.
    // Breaking all 5 leaves a count of 0, which SetList_Inven does not list, so if no owned entry
    // matches, an entry that is still on is turned off.
    if (!s.SelectOwned(static_cast<SlotEquipItemType>(st.EquipItemType), st.Grade, st.Level))
      if (EmblemEquipmentList* on = s.GetInvenNCraftList()) on->toggle->Set(false, true);
    // The owned rows are pooled, not destroyed, so the panel can follow at once: the frame
    // that shows the notice must not still name the stack that is gone.
    s.SetSelectedItemInfo();
    s.Later([](EmblemMainPopup& p) { p.SetSelectedItemInfo(); });
  });
  obs->onAllInfo = with([](EmblemMainPopup& s) {
    s.SetList_Empty();
    s.SetList_BuildingGroup();
    s.SetList_InBuildingGroup();
    s.SetList_Craft();
    s.SetList_Inven();
  });
}

// Leaves the kind and design lists alone. The rebuilt owned cells all start off, so a caller that
// wants one selected must turn it on after this call, not before.
void EmblemMainPopup::RefreshAll() {
  SetList_BuildingGroup();
  SetList_InBuildingGroup();
  SetList_Inven();
  SetSelectedItemInfo();
}

// Binds the parts on each fetch, so callers can use the grid without a bind of their own.
EmblemEquipmentGrid& EmblemMainPopup::Grid() {
  auto& grid = ComponentOf<EmblemEquipmentGrid>(*emblemGridObj);
  grid.BindParts();
  return grid;
}

// The delay is zero, but the work still goes through the hub rather than running inside the
// caller. Without a hub, fn is dropped, so nothing essential to the current call should rely on
// it.
void EmblemMainPopup::Later(std::function<void(EmblemMainPopup&)> fn) {
  auto weak = WeakAs<EmblemMainPopup>();
  auto* hub = routine::Hub<routine::HubCore>();
  if (!hub) return;
  hub->DelayVoidDelegate(0.0f, [weak, fn] {
    if (auto* s = weak.Get()) fn(*s);
  });
}

// Starts the opening chain. SetToggle_Empty turns on the cell of the selected kind, which calls
// OnToggle_Empty, and that builds the building, slot, design and owned lists.
void EmblemMainPopup::SetInfo(SlotEquipmentSlotType slot) {
  SetType(slot);
  SetList_Empty();
  Later([](EmblemMainPopup& s) { s.SetToggle_Empty(); });
}

// Building and kind are filled in only while they are still None, so values set beforehand are
// kept. If no table row matches, the field stays None.
void EmblemMainPopup::SetType(SlotEquipmentSlotType slot) {
  selectedSlotType = slot;
  const auto table = datatables::SlotEquipmentTable();
  if (selectedBuildingType == BuildingType::BT_None)
    for (const auto& r : table->SlotEquipment_GroupSlotInfo)
      if (r.SlotEquipmentGroupType == kEmblemGroup && r.SlotEquipmentSlotType == slot) {
        selectedBuildingType = EmblemBuildingNamed(r.CategoryUseType);
        break;
      }
  // Must come after the building lookup, since a row counts only if its category converts to the
  // number of the selected building. With the building still unset, the wrong row or none would
  // match.
  if (selectedSlotItemType == SlotEquipItemType::SEQT_None)
    for (const auto& r : table->SlotEquipment_SlotAttribute)
      if (r.SlotEquipmentGroupType == kEmblemGroup && r.SlotEquipmentSlotType == slot &&
          G::ConvertSlotEQCategoryUseTypeToUshort(r.SlotContentCategoryType, r.CategoryUseType) ==
              static_cast<uint16_t>(selectedBuildingType)) {
        selectedSlotItemType = r.SlotEquipItemType;
        break;
      }
}

void EmblemMainPopup::SetList_Empty() {
  std::vector<SlotEquipItemType> kinds;
  for (const auto& r : datatables::SlotEquipmentTable()->SlotEquipment_Attribute)
    if (r.SlotEquipmentGroupType == kEmblemGroup &&
        std::find(kinds.begin(), kinds.end(), r.SlotEquipItemType) == kinds.end())
      kinds.push_back(r.SlotEquipItemType);
  size_t n = 0;
  auto weak = WeakAs<EmblemMainPopup>();
  for (SlotEquipItemType kind : kinds) {
    auto& cell = ComponentOf<EmblemMainEmptyList>(ShownRow(emptyGroup->GetObject(), ++n));
    cell.BindParts();
    cell.SetInfo(kind);
    cell.SetToggle([weak](SlotEquipItemType k) {
      if (auto* s = weak.Get()) s->OnToggle_Empty(k);
    });
  }
  HideRowsAfter(emptyGroup->GetObject(), n);
  emptyGroup->Reposition();
  // SetToggle_Empty walks rows 1 to this count, which keeps it off pooled rows that are hidden.
  kindCount_ = n;
}

// The grid shows the buildings of the selected kind, so selectedSlotItemType has to be up to date
// before this call. Toggles are bound here but not set; SetToggle_BuildingGroup does that.
void EmblemMainPopup::SetList_BuildingGroup() {
  EmblemEquipmentGrid& grid = Grid();
  grid.SetInfo(selectedSlotItemType);
  auto weak = WeakAs<EmblemMainPopup>();
  grid.ForEachGroup([weak](EmblemEquipmentGroup& g) {
    g.toggle->group = kMainBuildingGroup;
    g.SetToggle([weak](BuildingType b) {
      if (auto* s = weak.Get()) s->OnToggle_BuildingGroup(b);
    });
  });
}

void EmblemMainPopup::SetList_InBuildingGroup() {
  auto weak = WeakAs<EmblemMainPopup>();
  Grid().ForEachGroup([weak](EmblemEquipmentGroup& g) {
    g.ForEachSlot([weak](EmblemEquipmentList& cell) {
      // The handler holds the cell and reads slotType when it fires, not when it is bound. A cell
      // refilled with another slot therefore reports the slot it shows now.
      auto cellWeak = cell.WeakAs<EmblemEquipmentList>();
      cell.SetToggle([weak, cellWeak] {
        auto* s = weak.Get();
        auto* c = cellWeak.Get();
        if (s && c) s->OnToggle_InBuildingGroup(c->slotType);
      });
      cell.SetToggleGroupNum(listInBuildingGroupGroupNum);
    });
  });
}

void EmblemMainPopup::SetList_Craft() {
  size_t n = 0;
  auto weak = WeakAs<EmblemMainPopup>();
  for (const auto& r : datatables::SlotEquipmentTable()->SlotEquipment_Display) {
    // One cell for each display row of the selected kind, so one for each grade in the table,
    // whether or not the player can craft it yet.
    if (r.SlotEquipItemType != selectedSlotItemType) continue;
    pc::SlotEQItemCraftInfo craft;
    craft.EquipItemType = static_cast<uint16_t>(r.SlotEquipItemType);
    craft.Grade = static_cast<uint8_t>(r.SlotEquipmentGrade);
    auto& cell = ComponentOf<EmblemEquipmentList>(ShownRow(craftGroup->GetObject(), ++n));
    cell.BindParts();
    // A reused cell may still be on from its former entry. It is cleared without notice before
    // being refilled, so the old handler does not run in the middle of the rebuild.
    cell.toggle->Set(false, false);
    cell.SetInfo(ClaSlotEQItemInfo(craft), EmblemEntryState::Craft);
    cell.SetToggleGroupNum(invenNCraftGroupNum);
    cell.SetToggle([weak] {
      if (auto* s = weak.Get()) s->OnToggle_Entry();
    });
  }
  HideRowsAfter(craftGroup->GetObject(), n);
  craftGroup->Reposition();
  craftScrollView->ResetPosition();
  craftCount_ = n;
}

// Looks the slot up by the building and slot selected at the time of the call, so both fields must
// already agree. Callers must allow for null.
const pc::OpenSlotEQItemInfo* EmblemMainPopup::Slot() const {
  return G::GetSlotInfo(kEmblemGroup, kEmblemCategory, static_cast<uint16_t>(selectedBuildingType),
                        selectedSlotType);
}

void EmblemMainPopup::SetList_Inven() {
  std::vector<pc::SlotEQItemInvenInfo> stacks;
  auto& dic = core::GameData::SlotEquipmentData->slotEQInvenItemDic;
  // Uses find rather than the index operator, so a player without emblem stacks does not get an
  // empty entry added to the game data.
  if (auto it = dic.find(kEmblemGroup); it != dic.end())
    for (const auto& s : it->second)
      if (s.EquipItemType == static_cast<uint16_t>(selectedSlotItemType) && s.Count > 0)
        stacks.push_back(s);
  // SortSlotEQ gives a negative number when the first stack goes ahead. The stable sort keeps
  // stacks that compare equal in their stored order, so they do not swap places between rebuilds.
  std::stable_sort(stacks.begin(), stacks.end(),
                   [](const auto& a, const auto& b) { return G::SortSlotEQ(a, b) < 0; });
  size_t n = 0;
  auto weak = WeakAs<EmblemMainPopup>();
  auto add = [&](const ClaSlotEQItemInfo& record, EmblemEntryState state) {
    auto& cell = ComponentOf<EmblemEquipmentList>(ShownRow(invenGroup->GetObject(), ++n));
    cell.BindParts();
    cell.toggle->Set(false, false);
    cell.SetInfo(record, state);
    cell.SetToggleGroupNum(invenNCraftGroupNum);
    cell.SetToggle([weak] {
      if (auto* s = weak.Get()) s->OnToggle_Entry();
    });
  };
  const pc::OpenSlotEQItemInfo* slot = Slot();
  // A slot can be open yet hold nothing, which its record shows as item type 0. Both a null slot
  // and a type of 0 mean there is no emblem to list.
  const bool full = slot && slot->EquipItemType != 0;
  // The slot's emblem goes in first, and SetFirstInvenToggleList relies on it. A filled slot with
  // two stacks gives cell 1 for the slot, cells 2 and 3 for the stacks, and invenCount_ 3.
  if (full) add(ClaSlotEQItemInfo(*slot), EmblemEntryState::EquipedInven);
  for (const auto& s : stacks) add(ClaSlotEQItemInfo(s), EmblemEntryState::Inven);
  HideRowsAfter(invenGroup->GetObject(), n);
  invenGroup->Reposition();
  invenScrollView->ResetPosition();
  invenCount_ = n;
  emptyInven->SetActive(stacks.empty() && !full);
}

// Finds cells by row name, from 1 to the count stored by the last rebuild. Hidden pooled rows are
// left out; otherwise a toggle still on in one of them could pass for the selection. With 5
// designs and 2 owned entries, the designs come first, then the owned.
std::vector<EmblemEquipmentList*> EmblemMainPopup::Entries() {
  std::vector<EmblemEquipmentList*> out;
  auto collect = [&](engine::Object& list, size_t count) {
    for (size_t i = 1; i <= count; ++i)
      if (engine::Object* o = widgets::FindByPath(list, std::to_string(i)))
        if (auto* c = o->GetComponent<EmblemEquipmentList>()) out.push_back(c);
  };
  collect(craftGroup->GetObject(), craftCount_);
  collect(invenGroup->GetObject(), invenCount_);
  return out;
}

// Null means that no entry is on, and callers must handle it.
EmblemEquipmentList* EmblemMainPopup::GetInvenNCraftList() {
  for (EmblemEquipmentList* c : Entries())
    if (c->toggle->Value()) return c;
  return nullptr;
}

// Turned on with notice on purpose: the call to OnToggle_Empty that follows is what fills the rest
// of the workbench at opening.
void EmblemMainPopup::SetToggle_Empty() {
  for (size_t i = 1; i <= kindCount_; ++i)
    if (engine::Object* o = widgets::FindByPath(emptyGroup->GetObject(), std::to_string(i)))
      if (auto* c = o->GetComponent<EmblemMainEmptyList>();
          c && c->itemType == selectedSlotItemType)
        c->toggle->Set(true, true);
}

// The notice reaches OnToggle_BuildingGroup, which stops at once because the building already
// equals the selection.
void EmblemMainPopup::SetToggle_BuildingGroup() {
  Grid().ForEachGroup([this](EmblemEquipmentGroup& g) {
    if (g.buildingType == selectedBuildingType) g.toggle->Set(true, true);
  });
}

// Sets each cell both ways, so slots left on from an earlier choice go off while the selected one
// goes on.
void EmblemMainPopup::SetToggle_InBuildingGroup() {
  MainDebug("slot " + std::to_string(static_cast<int>(selectedSlotType)));
  Grid().ForEachGroup([this](EmblemEquipmentGroup& g) {
    g.ForEachSlot([this](EmblemEquipmentList& cell) {
      cell.toggle->Set(cell.slotType == selectedSlotType, true);
    });
  });
}

// Together with SetToggle_Inven this leaves no entry selected, so that a change of kind does not
// carry an old entry into the panel.
void EmblemMainPopup::SetToggle_Craft() {
  for (EmblemEquipmentList* c : Entries())
    if (c->state == EmblemEntryState::Craft) c->toggle->Set(false, true);
}

void EmblemMainPopup::SetToggle_Inven() {
  for (EmblemEquipmentList* c : Entries())
    if (c->state != EmblemEntryState::Craft) c->toggle->Set(false, true);
}

void EmblemMainPopup::OnToggle_Empty(SlotEquipItemType kind) {
  // At opening the kind already equals the selection, so testing for the same kind there would
  // stop the lists from being built. Until inited is set, the slot chosen by SetType is kept;
  // afterwards a new kind moves to the building and slot of its first emblem row.
  if (inited) {
    if (kind == selectedSlotItemType) return MainDebug("the same kind");
    selectedSlotItemType = kind;
    for (const auto& r : datatables::SlotEquipmentTable()->SlotEquipment_SlotAttribute)
      if (r.SlotEquipItemType == kind && r.SlotEquipmentGroupType == kEmblemGroup) {
        selectedBuildingType = EmblemBuildingNamed(r.CategoryUseType);
        selectedSlotType = r.SlotEquipmentSlotType;
        break;
      }
  }
  SetList_BuildingGroup();
  SetList_InBuildingGroup();
  SetList_Craft();
  SetList_Inven();
  // The building toggle comes before the slot toggle, and the panel is drawn last, once the
  // entries are cleared. The view returns to its top first because SetScroll, run only at opening,
  // moves it from there to the chosen building.
  Later([](EmblemMainPopup& s) {
    s.SetToggle_BuildingGroup();
    s.SetToggle_InBuildingGroup();
    s.SetToggle_Craft();
    s.SetToggle_Inven();
    s.SetSelectedItemInfo();
    if (auto* view = s.gridScrollView.Get()) view->ResetPosition();
    if (!s.inited) {
      s.SetScroll();
      s.inited = true;
    }
  });
}

// The first emblem row of the building supplies both slot and kind. The building grid and the
// design list are not rebuilt; only the slot handlers and the owned list follow.
void EmblemMainPopup::OnToggle_BuildingGroup(BuildingType building) {
  if (building == selectedBuildingType) return MainDebug("the same building");
  selectedBuildingType = building;
  const std::string member = EmblemMemberName(building);
  for (const auto& r : datatables::SlotEquipmentTable()->SlotEquipment_SlotAttribute)
    if (r.SlotEquipmentGroupType == kEmblemGroup && r.CategoryUseType == member) {
      selectedSlotType = r.SlotEquipmentSlotType;
      selectedSlotItemType = r.SlotEquipItemType;
      break;
    }
  SetList_InBuildingGroup();
  SetList_Inven();
  Later([](EmblemMainPopup& s) {
    s.SetToggle_InBuildingGroup();
    s.SetSelectedItemInfo();
  });
}

// A slot may lie in another building, so building and kind are derived from it. All three fields
// are set before the later toggle step, so the building toggle finds a match and does not move the
// slot back to the building's first one.
void EmblemMainPopup::OnToggle_InBuildingGroup(SlotEquipmentSlotType slot) {
  if (slot == selectedSlotType) return MainDebug("the same slot");
  selectedSlotType = slot;
  selectedBuildingType = EmblemSlotBuilding(slot);
  selectedSlotItemType = EmblemSlotKind(slot);
  SetList_BuildingGroup();
  SetList_InBuildingGroup();
  SetList_Inven();
  Later([](EmblemMainPopup& s) {
    s.SetToggle_BuildingGroup();
    s.SetSelectedItemInfo();
  });
}

void EmblemMainPopup::OnToggle_Entry() {
  EmblemEquipmentList* on = GetInvenNCraftList();
  // With nothing on, the panel is left as it was. Code that clears the selection must therefore
  // call SetSelectedItemInfo itself, as the decomposition hook does.
  if (!on) return MainDebug("no entry selected");
  SetSelectedItemInfo();
  if (on->slotInfo)
    MainDebug("entry " + std::to_string(static_cast<int>(on->slotInfo->slotEquipItemType)) +
              " grade " + std::to_string(on->slotInfo->grade) + " level " +
              std::to_string(on->slotInfo->level));
}

// Does nothing when the owned list is empty, so a design that is on stays on.
void EmblemMainPopup::SetFirstInvenToggleList() {
  for (EmblemEquipmentList* c : Entries())
    if (c->state != EmblemEntryState::Craft) {
      c->toggle->Set(true, true);
      return;
    }
}

bool EmblemMainPopup::SelectOwned(SlotEquipItemType kind, int grade, int level) {
  // The slot's own emblem counts as owned and is listed first, so it is the match when a stack has
  // the same kind, grade and level.
  for (EmblemEquipmentList* c : Entries())
    if (c->state != EmblemEntryState::Craft && c->slotInfo &&
        c->slotInfo->slotEquipItemType == kind && c->slotInfo->grade == grade &&
        c->slotInfo->level == level) {
      c->toggle->Set(true, true);
      return true;
    }
  return false;
}

void EmblemMainPopup::SetScroll() {
  widgets::UIScrollView* view = gridScrollView.Get();
  EmblemEquipmentGroup* target = nullptr;
  Grid().ForEachGroup([&](EmblemEquipmentGroup& g) {
    if (!target && g.buildingType == selectedBuildingType) target = &g;
  });
  if (!view || !target) return;
  engine::Object& area = view->GetObject();
  // Both bounds are measured relative to the view, so their tops can be subtracted directly.
  const widgets::Bounds areaBounds = widgets::CalculateRelativeWidgetBounds(area, area);
  const widgets::Bounds cell = widgets::CalculateRelativeWidgetBounds(area, target->GetObject());
  // The distance by which the building sits below the top. With tops at 200 and 50, d is 150 and
  // the content moves up by 150; a building already at the top gives 0 and no move.
  const float d = areaBounds.Max().y - cell.Max().y;
  if (d > 0) view->MoveRelative(engine::Vec3{0, d, 0});
  // Pulls the content back if the move went past its end, as it can for a building near the
  // bottom, so no blank space is left below the last row.
  view->RestrictWithinBounds(true);
}

void EmblemMainPopup::OnCloseAllPopup() {
  if (ui::UIManager* m = GemPopupManager()) m->CloseAllPopup();
}

void EmblemMainPopup::OnDictionary() {
  if (ui::UIManager* m = GemPopupManager())
    if (auto* d = m->MakePopup<SlotEQItemDictionaryUI>(ui::PopupType::EmblemDictionary))
      d->SetInfo(kEmblemGroup);
}

}  // namespace content
