// The workbench's panel and actions, the level-up and decomposition popups, and the
// registration of the emblem and insignia screens.
#include <algorithm>
#include <cmath>
#include <string>

#include "content/equipment/BuildingInsigniaUI.h"
#include "content/equipment/EmblemScreens.h"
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
#include "town/buildings/BuildingsCommon.h"
#include "ui/UIText.h"
#include "widgets/Sprite.h"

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

// May be null, so every action below tests the result before it sends a request.
routine::HubSlotEquipment* EmblemHub() { return routine::Hub<routine::HubSlotEquipment>(); }

// Without a core hub the message is dropped silently; the reply handlers that call this do not
// depend on it being shown.
void EmblemToast(const std::string& text) {
  if (auto* hub = routine::Hub<routine::HubCore>()) hub->OpenNotifyPopup(text);
}

// Missing rules count as "not on sale", so the callers need no null check of their own.
bool EmblemPackageOnSale(BuyGoldActionType type) {
  auto* rules = core::services::Get<core::services::HubRules>();
  return rules && rules->CheckOpenPackage(type).has_value();
}

// Material rows under `list` and, when one falls short and a package is on sale, one shortcut
// under `packages` that opens the offer.
void ShowEmblemMaterials(engine::Object& list, engine::Object& packages,
                         const std::vector<pc::InvenItem>& items, BuyGoldActionType type) {
  // Rows are numbered from 1, so n ends as both the number of the last row and the count of
  // materials.
  size_t n = 0;
  bool shortOf = false;
  for (const pc::InvenItem& need : items) {
    const auto item = static_cast<nDataTables::ItemType>(need.ItemType);
    auto& row = ComponentOf<SlotEquipmentCraftList>(ShownRow(list, ++n));
    row.BindParts();
    row.SetInfo(item, need.ItemCount);
    // One short material is enough to offer the package. With needs of 10 and 5 against holdings
    // of 12 and 4, only the second falls short, and shortOf becomes true.
    if (G::GetItemCount(item) < need.ItemCount) shortOf = true;
  }
  // Rows are reused between calls. If the last list had four materials and this one has two, rows
  // 3 and 4 still hold the old ones and must be hidden.
  HideRowsAfter(list, n);
  size_t shortcuts = 0;
  if (shortOf && EmblemPackageOnSale(type)) {
    widgets::UIButton& b = ButtonAt(ShownRow(packages, ++shortcuts), "Button");
    // The offer is checked again at the click, because the sale can end while the row is on
    // screen. The handler captures only the type, so it does not depend on the popup that drew it.
    widgets::EventDelegate::Set(b.onClick, [type] {
      if (!EmblemPackageOnSale(type)) return;
      if (auto* hub = routine::Hub<routine::HubWallet>()) hub->OpenUI_BuyGoldCoinPopup(type);
    });
  }
  // With no shortfall or no sale, shortcuts is still 0, and this hides a shortcut left from an
  // earlier selection.
  HideRowsAfter(packages, shortcuts);
}

// Fixes the group and category for emblems, where the building's number serves as the use type.
// Both the panel and the level-up popup get their effects here, so they agree for the same emblem.
std::vector<pc::Effect> EmblemEffects(BuildingType building, SlotEquipmentSlotType slot,
                                      SlotEquipItemType kind, int grade, int level) {
  return G::GetSlotEQPassiveEffect(kEmblemGroup, kEmblemCategory, static_cast<uint16_t>(building),
                                   slot, kind, grade, level);
}

// Finds the inventory stack with exactly this kind, grade and level, or null if there is none. The
// pointer leads into the holder's own list, so use it at once and look it up again after a reply,
// as OnDecomposition_CB does.
const pc::SlotEQItemInvenInfo* EmblemStack(SlotEquipItemType kind, int grade, int level) {
  // The group is looked up with find, so a player without emblems does not get an empty entry
  // added to the dictionary.
  auto& dic = core::GameData::SlotEquipmentData->slotEQInvenItemDic;
  auto it = dic.find(kEmblemGroup);
  if (it == dic.end()) return nullptr;
  for (const auto& s : it->second)
    if (s.EquipItemType == static_cast<uint16_t>(kind) && s.Grade == grade && s.Level == level)
      return &s;
  return nullptr;
}

std::string NameLevel(int level, SlotEquipItemType kind, int grade) {
  return ui::LocalFormat("String_UI_GemMuseum", 8, level, G::GetSlotEQName(kind, grade));
}

}  // namespace

// ---- The panel ---------------------------------------------------------------------------

void EmblemMainPopup::SetButton(widgets::UIButton& button, ButtonState state) {
  // Each state sets two separate things: whether the button is visible and whether it can be
  // pressed. Active_False hides the button but leaves it enabled, so code that later only
  // activates the object shows one that can be pressed. Enable_False keeps it visible but
  // disabled.
  switch (state) {
    case ButtonState::Active_True:
    case ButtonState::Enable_True:
      button.GetObject().SetActive(true);
      town::buildings::SetButtonEnabled(&button, true);
      break;
    case ButtonState::Active_False:
      button.GetObject().SetActive(false);
      town::buildings::SetButtonEnabled(&button, true);
      break;
    case ButtonState::Enable_False:
      button.GetObject().SetActive(true);
      town::buildings::SetButtonEnabled(&button, false);
      break;
  }
}

// Redraws the panel for the current selection. It first hides everything that belongs to a single
// case, then takes one of four paths: the slot's own emblem, nothing selected, a design, or an
// inventory stack. Each path turns on only what it needs, so a new button or section of that sort
// must also join the hiding loops here, or it stays visible after the selection changes.
void EmblemMainPopup::SetSelectedItemInfo() {
  for (widgets::UIButton* b : {equipButton.Get(), unEquipButton.Get(), changeEquipButton.Get(),
                               craftTechButton.Get(), craftButton.Get()})
    b->GetObject().SetActive(false);
  // emblemInfo is absent from this list because all the paths below turn it on.
  for (engine::Object* o : {needItemInfo.Get(), effectInfo.Get(), craftMaterialInfo.Get()})
    o->SetActive(false);
  // After the sections settle, the panel shows from its top again.
  Later([](EmblemMainPopup& s) { s.infoScrollView->ResetPosition(); });
  // Null when no list entry is selected. The state then reads as None, and the later tests look at
  // the state before they touch entry.
  EmblemEquipmentList* entry = GetInvenNCraftList();
  const pc::OpenSlotEQItemInfo* slot = Slot();
  // Slot numbers are unique within the emblems, so the number alone names the slot.
  const bool full = slot && G::CheckEquipedSlotItem(kEmblemGroup, selectedSlotType);
  const EmblemEntryState state = entry ? entry->state : EmblemEntryState::None;
  // With no entry, or with the entry that stands for the slot's emblem, a full slot shows its own
  // emblem. A selected design or stack takes precedence over what the slot holds.
  if ((state == EmblemEntryState::None || state == EmblemEntryState::EquipedInven) && full) {
    core::Debug::Log("emblem panel: the slot's emblem");
    SetSelectedItemInfo_Equiped();
    return;
  }
  // The order of the two tests matters: a null entry always has state None, so the second test is
  // not reached for it. Past this point both entry and its slotInfo exist.
  if (state == EmblemEntryState::None || !entry->slotInfo) {
    core::Debug::Log("emblem panel: nothing selected");
    emblemInfo->SetActive(true);
    SetUpLevelButton(ButtonState::Active_False);
    SetButton(*decompositionButton, ButtonState::Active_False);
    SetLvNameLabel();
    return;
  }
  const ClaSlotEQItemInfo r = *entry->slotInfo;
  if (state == EmblemEntryState::Craft) {
    core::Debug::Log("emblem panel: a design");
    needItemInfo->SetActive(true);
    emblemInfo->SetActive(true);
    effectInfo->SetActive(true);
    SetUpLevelButton(ButtonState::Active_False);
    SetButton(*decompositionButton, ButtonState::Active_False);
    SetList_Effect(selectedBuildingType, selectedSlotType, selectedSlotItemType, r.grade, r.level);
    // A design whose technique is unlocked shows the crafting cost and button; otherwise the
    // unlocking cost and button take their place. Both helpers fill the needItemInfo section
    // turned on above.
    if (G::CheckSlotEQCraftUnLockState(r.slotEquipItemType, r.grade))
      SetSelectedItemInfo_Craft(r);
    else
      SetSelectedItemInfo_CraftTech(r);
    SetLvNameLabel();
    return;
  }
  core::Debug::Log(full ? "emblem panel: a stack for a full slot"
                        : "emblem panel: a stack for an empty slot");
  emblemInfo->SetActive(true);
  effectInfo->SetActive(true);
  SetUpLevelButton(ButtonState::Active_True);
  SetButton(*decompositionButton, ButtonState::Active_True);
  // A full slot offers a replacement, an empty one offers equipping. The equip and change buttons
  // were both hidden at the top, so only one of them can be visible.
  if (full) {
    SetButton(*changeEquipButton, ButtonState::Active_True);
    SetList_Effect(selectedBuildingType, selectedSlotType, r.slotEquipItemType, r.grade, r.level);
  } else {
    // Equipping needs both the building in the town and an open slot record. If either is missing,
    // the button stays visible but disabled.
    const bool owned = core::GameData::MyTownInfo &&
                       core::GameData::MyTownInfo->GetBuildingObj(selectedBuildingType);
    SetButton(*equipButton, owned && slot ? ButtonState::Enable_True : ButtonState::Enable_False);
    // For an empty slot, the effects are computed for the first sheet row that matches this kind
    // and building, so the order of the sheet decides. If rows for slots 4 and 5 both match in
    // that order, slot 4 is used even when slot 5 is selected. Without a match, the selected slot
    // remains.
    SlotEquipmentSlotType effectSlot = selectedSlotType;
    const std::string member = EmblemMemberName(selectedBuildingType);
    for (const auto& row : datatables::SlotEquipmentTable()->SlotEquipment_SlotAttribute)
      if (row.SlotEquipmentGroupType == kEmblemGroup &&
          row.SlotEquipItemType == r.slotEquipItemType && row.CategoryUseType == member) {
        effectSlot = row.SlotEquipmentSlotType;
        break;
      }
    SetList_Effect(selectedBuildingType, effectSlot, r.slotEquipItemType, r.grade, r.level);
  }
  SetLvNameLabel();
}

// Expects the caller to have hidden the action buttons already, since it only turns on its own.
void EmblemMainPopup::SetSelectedItemInfo_Equiped() {
  const pc::OpenSlotEQItemInfo* slot = Slot();
  emblemInfo->SetActive(true);
  effectInfo->SetActive(true);
  unEquipButton->GetObject().SetActive(true);
  SetUpLevelButton(ButtonState::Active_True);
  // A worn emblem cannot be decomposed, so the button is shown disabled rather than hidden.
  SetButton(*decompositionButton, ButtonState::Enable_False);
  SetLvNameLabel();
  // Building, slot, kind, grade and level all come from the slot record, not from the selection,
  // so the effects are those of the emblem actually worn.
  if (slot)
    SetList_Effect(static_cast<BuildingType>(slot->UseType),
                   static_cast<SlotEquipmentSlotType>(slot->SlotType),
                   static_cast<SlotEquipItemType>(slot->EquipItemType), slot->Grade, slot->Level);
}

// Shows the materials for one craft. The button is enabled by a separate check on the same kind
// and grade, not by the shortfall found while the rows are drawn.
void EmblemMainPopup::SetSelectedItemInfo_Craft(const ClaSlotEQItemInfo& record) {
  craftButton->GetObject().SetActive(true);
  SetNeedItemObjectPool(G::GetSlotEQCraftNeedMaterialItemList(selectedSlotItemType, record.grade),
                        ui::LocalText("String_UI_Emblem", 35),
                        BuyGoldActionType::BGAT_Emblem_Craft);
  town::buildings::SetButtonEnabled(
      craftButton.Get(), G::CheckEnoughSlotEQCraftMaterialItem(selectedSlotItemType, record.grade));
}

// Shows two costs at once: the main material list holds the price of unlocking the technique,
// while craftMaterialInfo previews what each craft will cost afterwards. Only the first decides
// whether the button is enabled.
void EmblemMainPopup::SetSelectedItemInfo_CraftTech(const ClaSlotEQItemInfo& record) {
  craftMaterialInfo->SetActive(true);
  craftTechButton->GetObject().SetActive(true);
  SetNeedItemObjectPool(
      G::GetSlotEQCraftUnLockNeedMaterialItemList(record.slotEquipItemType, record.grade),
      ui::LocalText("String_UI_Emblem", 31), BuyGoldActionType::BGAT_Emblem_CraftUnLock);
  // The preview lists plain amounts, without a comparison to what the player owns and without a
  // package shortcut.
  size_t n = 0;
  for (const pc::InvenItem& m :
       G::GetSlotEQCraftNeedMaterialItemList(record.slotEquipItemType, record.grade)) {
    ui::CommonList& row = ItemRowAt(craftMaterialLineGroup->GetObject(), std::to_string(++n));
    row.SetInfoForItem(m);
    LabelAt(row.GetObject(), "Label")
        .SetText(ui::LocalFormat("String_UI_Emblem", 46,
                                 G::GetNumberString(int64_t{m.ItemCount}, true)));
  }
  HideRowsAfter(craftMaterialLineGroup->GetObject(), n);
  // The rows have just been shown or hidden, so the line group is laid out first and the table
  // around the sections after it.
  craftMaterialLineGroup->Reposition();
  table->Reposition();
  town::buildings::SetButtonEnabled(
      craftTechButton.Get(),
      G::CheckEnoughSlotEQCraftUnLockMaterialItem(record.slotEquipItemType, record.grade));
}

void EmblemMainPopup::SetNeedItemObjectPool(const std::vector<pc::InvenItem>& items,
                                            const std::string& title, BuyGoldActionType type) {
  needItemTitleLabel->SetText(title);
  ShowEmblemMaterials(*needItemGroup, *needItemMovePackageGroup, items, type);
}

// Takes the wanted state and lowers it to disabled if the emblem is at its top level. A selected
// entry is judged first, then the emblem in the slot.
void EmblemMainPopup::SetUpLevelButton(ButtonState state) {
  // Stays -1 when there is no emblem, which skips the top-level check below and leaves the
  // requested state unchanged.
  int grade = -1, level = -1;
  if (EmblemEquipmentList* entry = GetInvenNCraftList(); entry && entry->slotInfo) {
    grade = entry->slotInfo->grade;
    level = entry->slotInfo->level;
  } else if (const pc::OpenSlotEQItemInfo* slot = Slot(); slot && slot->EquipItemType != 0) {
    grade = slot->Grade;
    level = slot->Level;
  } else {
    core::Debug::Log("emblem panel: no emblem to level");
  }
  // Only states that would make the button usable are changed. Active_True for an emblem at its
  // top level becomes Enable_False, while Active_False stays hidden, as a design requires.
  if (grade > 0 && G::CheckSlotEQMaxLevelState(selectedSlotItemType, grade, level) &&
      (state == ButtonState::Active_True || state == ButtonState::Enable_True))
    state = ButtonState::Enable_False;
  SetButton(*upLevelButton, state);
}

void EmblemMainPopup::SetLvNameLabel() {
  // Turns both labels off before turning one on, so the name and the empty text never show
  // together.
  auto only = [this](widgets::UILabel& shown) {
    lvNameLabel->GetObject().SetActive(false);
    emptyLabel->GetObject().SetActive(false);
    shown.GetObject().SetActive(true);
  };
  EmblemEquipmentList* entry = GetInvenNCraftList();
  if (!entry || !entry->slotInfo) {
    const pc::OpenSlotEQItemInfo* slot = Slot();
    // Grade 0 marks a slot record that holds no emblem; such a slot gets the empty text, just as a
    // missing record does.
    if (slot && slot->Grade != 0) {
      lvNameLabel->SetText(NameLevel(slot->Level, selectedSlotItemType, slot->Grade));
      only(*lvNameLabel);
    } else {
      emptyLabel->SetText(ui::LocalText("String_UI_Emblem", 61));
      only(*emptyLabel);
    }
    return;
  }
  const ClaSlotEQItemInfo& r = *entry->slotInfo;
  const std::string text = NameLevel(r.level, selectedSlotItemType, r.grade);
  // For a design, the name and level are placed inside a second text that tells an unlocked
  // technique (57) from a locked one (60). A stack shows the name and level alone.
  if (entry->state == EmblemEntryState::Craft)
    lvNameLabel->SetText(ui::LocalFormat(
        "String_UI_Emblem", G::CheckSlotEQCraftUnLockState(r.slotEquipItemType, r.grade) ? 57 : 60,
        text));
  else
    lvNameLabel->SetText(text);
  only(*lvNameLabel);
}

void EmblemMainPopup::SetList_Effect(BuildingType building, SlotEquipmentSlotType slot,
                                     SlotEquipItemType kind, int grade, int level) {
  effectListGroup->SetInfo(EmblemEffects(building, slot, kind, grade, level));
  // The glow is switched off after each redraw, because a reused row may still have it on. A
  // caller that wants the glow must therefore turn it on after this call, not before.
  SetActiveEffectListEffect(false);
}

void EmblemMainPopup::SetActiveEffectListEffect(bool active) {
  for (engine::Object* row : effectListGroup->GetObject().Children()) {
    // Hidden rows are left over from a longer list and are skipped; the glow object is created the
    // first time a row needs it.
    if (!row->ActiveSelf()) continue;
    engine::Object& glow = *widgets::FindOrCreatePath(*row, "Glow");
    ComponentOf<widgets::UISprite>(glow).SetSpriteName("effect_list_glow");
    SetActiveEffect(active, glow);
  }
}

void EmblemMainPopup::SetActiveEffect(bool active, engine::Object& object) {
  // Switching off first makes an object that is already on go through a fresh activation; setting
  // it to true alone would change nothing.
  object.SetActive(false);
  object.SetActive(active);
}

// ---- The actions -------------------------------------------------------------------------

void EmblemMainPopup::OnCraftTech() {
  EmblemEquipmentList* entry = GetInvenNCraftList();
  auto* hub = EmblemHub();
  if (!entry || !entry->slotInfo || !hub) return core::Debug::Log("emblem: no design selected");
  const SlotEquipItemType kind = selectedSlotItemType;
  const int grade = entry->slotInfo->grade;
  // Kind and grade are captured by value and the popup is not captured at all, so the message is
  // right even if the selection changes or the panel closes before the reply.
  hub->ReqUnLockSlotEQItemCraftTech(
      kind, static_cast<uint8_t>(grade), [kind, grade](const auto&, const auto&) {
        EmblemToast(ui::LocalFormat("String_UI_Emblem", 48, G::GetSlotEQName(kind, grade)));
      });
}

void EmblemMainPopup::OnCraft() {
  EmblemEquipmentList* entry = GetInvenNCraftList();
  auto* hub = EmblemHub();
  if (!entry || !entry->slotInfo || !hub) return core::Debug::Log("emblem: no design selected");
  // The record and slot are copied before the request, so the result popup shows the design that
  // was ordered, whatever is selected when the reply comes.
  const ClaSlotEQItemInfo record = *entry->slotInfo;
  const SlotEquipmentSlotType slot = selectedSlotType;
  hub->ReqCraftSlotEQItem(
      kEmblemGroup, selectedSlotItemType, static_cast<uint8_t>(record.grade),
      [record, slot](const auto&, const auto&) {
        ui::UIManager* m = GemPopupManager();
        if (!m) return;
        if (auto* p = m->MakePopup<SlotItemInfoPopup>(ui::PopupType::EmblemFinishCraft))
          p->SetInfo(record, kEmblemGroup, slot);
      });
}

void EmblemMainPopup::OnEquip() {
  EmblemEquipmentList* entry = GetInvenNCraftList();
  const pc::OpenSlotEQItemInfo* slot = Slot();
  auto* hub = EmblemHub();
  // Needs a selected entry as well as a slot record; if either is missing, the click does nothing.
  if (!entry || !entry->slotInfo || !slot || !hub) return;
  const ClaSlotEQItemInfo r = *entry->slotInfo;
  const SlotEquipItemType kind = selectedSlotItemType;
  // The slot record says where the emblem goes; kind, grade and level say which stack it comes
  // from.
  hub->ReqEquipSlotEQItem(
      *slot, kind, static_cast<uint8_t>(r.grade), static_cast<uint8_t>(r.level),
      [kind, grade = r.grade](const auto&, const auto&) {
        EmblemToast(ui::LocalFormat("String_UI_Emblem", 56, G::GetSlotEQName(kind, grade)));
      });
}

void EmblemMainPopup::OnChangeEquip() {
  EmblemEquipmentList* entry = GetInvenNCraftList();
  const pc::OpenSlotEQItemInfo* slot = Slot();
  auto* hub = EmblemHub();
  if (!entry || !entry->slotInfo || !slot || !hub) return;
  const ClaSlotEQItemInfo r = *entry->slotInfo;
  const pc::OpenSlotEQItemInfo old = *slot;  // the reply replaces what the slot holds
  const auto oldKind = static_cast<SlotEquipItemType>(old.EquipItemType);
  hub->ReqEquipSlotEQItem(
      old, selectedSlotItemType, static_cast<uint8_t>(r.grade), static_cast<uint8_t>(r.level),
      [oldKind, oldGrade = int{old.Grade}, grade = r.grade](const auto&, const auto&) {
        EmblemToast(ui::LocalFormat("String_UI_Emblem", 53, G::GetSlotEQName(oldKind, oldGrade),
                                    G::GetSlotEQName(oldKind, grade)));
      });
}

void EmblemMainPopup::OnUnEquip() {
  const pc::OpenSlotEQItemInfo* slot = Slot();
  auto* hub = EmblemHub();
  // Kind 0 means the slot is empty and there is nothing to take off.
  if (!slot || !hub || slot->EquipItemType == 0) return;
  // Copied because the message needs the grade of the emblem that was removed, and the slot may no
  // longer hold it when the callback runs.
  const pc::OpenSlotEQItemInfo old = *slot;
  const SlotEquipItemType kind = selectedSlotItemType;
  hub->ReqUnEquipSlotEQItem(old, [kind, grade = int{old.Grade}] {
    EmblemToast(ui::LocalFormat("String_UI_Emblem", 52, G::GetSlotEQName(kind, grade)));
  });
}

void EmblemMainPopup::OnUpLevel() {
  // Picks the emblem in the same order as SetUpLevelButton, the selected entry before the slot, so
  // the popup opens for the emblem by which the button was judged.
  ClaSlotEQItemInfo record;
  if (EmblemEquipmentList* entry = GetInvenNCraftList(); entry && entry->slotInfo)
    record = *entry->slotInfo;
  else if (const pc::OpenSlotEQItemInfo* slot = Slot())
    record = ClaSlotEQItemInfo(*slot);
  if (record.level == 0) return;  // an empty slot
  ui::UIManager* m = GemPopupManager();
  if (!m) return;
  if (auto* p = m->MakePopup<EmblemUpLevelPopup>(ui::PopupType::EmblemUpLevel))
    p->SetInfo(record, selectedBuildingType, selectedSlotType);
}

void EmblemMainPopup::OnDecomposition() {
  EmblemEquipmentList* entry = GetInvenNCraftList();
  ui::UIManager* m = GemPopupManager();
  // Unlike the level-up, this does not fall back to the slot's emblem: only a selected entry can
  // be decomposed.
  if (!entry || !entry->slotInfo || !m) return;
  if (auto* p = m->MakePopup<EmblemDecompositionPopup>(ui::PopupType::EmblemDecomposition))
    p->SetInfo(*entry->slotInfo, selectedBuildingType, selectedSlotType);
}

void EmblemMainPopup::OnMovePackage(BuyGoldActionType type) {
  // Checked at the click as well, since the offer may have ended after the panel was drawn.
  if (!EmblemPackageOnSale(type)) return;
  if (auto* hub = routine::Hub<routine::HubWallet>()) hub->OpenUI_BuyGoldCoinPopup(type);
}

// ---- Level-up ----------------------------------------------------------------------------

void EmblemUpLevelPopup::Awake() {
  PopupController::Awake();
  OnClick(*button, this, [](auto& s) { s.OnUpLevel(); });
  OnClick(*backButton, this, [](auto& s) { s.OnClickBackButton(); });
}

void EmblemUpLevelPopup::SetInfo(const ClaSlotEQItemInfo& record, BuildingType building,
                                 SlotEquipmentSlotType slot) {
  // Keeps the record, building and slot, because OnUpLevel later uses all three to find the emblem
  // again.
  info = record;
  buildingType = building;
  slotType = slot;
  afterInfo = record;
  // The result differs from the current emblem only in its level: a level 3 emblem is shown next
  // to level 4 of the same kind and grade. The record must be below its top level, which
  // SetUpLevelButton ensures by disabling the button that opens this popup.
  afterInfo.level = record.level + 1;
  ComponentOf<ui::CommonList>(*beforeCommonList).SetInfoForSlotEQItem(info);
  ComponentOf<ui::CommonList>(*afterCommonList).SetInfoForSlotEQItem(afterInfo);
  beforeEffectListGroup->SetInfo(
      EmblemEffects(building, slot, info.slotEquipItemType, info.grade, info.level), false, false);
  afterEffectListGroup->SetInfo(
      EmblemEffects(building, slot, afterInfo.slotEquipItemType, afterInfo.grade, afterInfo.level),
      false, false);
  ShowEmblemMaterials(
      materialGroup->GetObject(), *materialPackageGroup,
      G::GetSlotEQLevelUpNeedMaterialItemList(info.slotEquipItemType, info.grade, info.level),
      BuyGoldActionType::BGAT_Emblem_UpLevel);
  materialGroup->Reposition();
  town::buildings::SetButtonEnabled(
      button.Get(),
      G::CheckEnoughSlotEQLevelUpMaterialItem(info.slotEquipItemType, info.grade, info.level));
}

void EmblemUpLevelPopup::OnUpLevel() {
  auto* hub = EmblemHub();
  if (!hub) return;
  // The player can close the popup before the reply, so the callback holds a weak reference and
  // does nothing once the popup is gone.
  auto weak = WeakAs<EmblemUpLevelPopup>();
  auto done = [weak](const auto&, const auto&) {
    if (auto* s = weak.Get()) s->OnUpLevel_CB();
  };
  // A worn emblem is levelled in its slot and an unworn one in the inventory; these are different
  // requests.
  if (info.isEquiped) {
    // Finds the slot again by group, kind, grade, level, slot and building instead of keeping a
    // pointer. If the popup shows level 3 but the slot now holds level 4, nothing matches and no
    // request is sent.
    for (const auto& s : core::GameData::SlotEquipmentData->slotEQOpenSlotInfoList)
      if (s.GroupType == static_cast<uint16_t>(kEmblemGroup) &&
          s.EquipItemType == static_cast<uint16_t>(info.slotEquipItemType) &&
          s.Grade == info.grade && s.Level == info.level &&
          s.SlotType == static_cast<uint16_t>(slotType) &&
          s.UseType == static_cast<uint16_t>(buildingType)) {
        hub->ReqLevelUpSlotEQItemInSlot(s, done);
        return;
      }
    // Ends here when no slot matches. Falling through would level an emblem from the inventory in
    // place of the worn one.
    return;
  }
  hub->ReqLevelUpSlotEQItemInInven(kEmblemGroup, info.slotEquipItemType,
                                   static_cast<uint8_t>(info.grade),
                                   static_cast<uint8_t>(info.level), done);
}

void EmblemUpLevelPopup::OnUpLevel_CB() {
  // info still holds the old level, but the name depends only on kind and grade, which levelling
  // does not change.
  EmblemToast(ui::LocalFormat("String_UI_Emblem", 49,
                              G::GetSlotEQName(info.slotEquipItemType, info.grade)));
  OnClickBackButton();
}

// ---- Decomposition -----------------------------------------------------------------------

void EmblemDecompositionPopup::Awake() {
  PopupController::Awake();
  OnClick(*plus, this, [](auto& s) { s.OnIncrease(); });
  OnClick(*minus, this, [](auto& s) { s.OnDecrease(); });
  OnClick(*allSelect, this, [](auto& s) { s.OnAllSelect(); });
  OnClick(*decompose, this, [](auto& s) { s.OnDecomposition(); });
  OnClick(*backButton, this, [](auto& s) { s.OnClickBackButton(); });
  auto weak = WeakAs<EmblemDecompositionPopup>();
  // The slider and the input hold weak references, so a late event cannot reach a destroyed popup.
  // Both handlers end in SetNum, which keeps the two controls in step.
  widgets::EventDelegate::Set(slider->onChange, [weak] {
    if (auto* s = weak.Get()) s->OnSlider();
  });
  widgets::EventDelegate::Set(input->onSubmit, [weak] {
    if (auto* s = weak.Get()) s->OnInput();
  });
}

void EmblemDecompositionPopup::SetInfo(const ClaSlotEQItemInfo& record, BuildingType building,
                                       SlotEquipmentSlotType slot) {
  info = record;
  buildingType = building;
  slotType = slot;
  // The count is read from the inventory holder, not from the record, so calling SetInfo again
  // after a decomposition picks up what is left.
  const pc::SlotEQItemInvenInfo* stack =
      EmblemStack(record.slotEquipItemType, record.grade, record.level);
  haveCount = stack ? stack->Count : 0;
  haveCountLabel->SetText(ui::LocalFormat("String_UI_Emblem", 54, haveCount));
  ComponentOf<ui::CommonList>(*commonList).SetInfoForSlotEQItem(record);
  resultItemList =
      G::GetSlotEQDecompositionItemList(record.slotEquipItemType, record.grade, record.level);
  // Must come last: SetNum reads haveCount for its limits and resultItemList for its rows.
  SetNum(initCount);
}

// The single place where the count changes; the buttons, slider and text field all lead here. The
// count is held between 1 and haveCount. The upper limit is at least 1 because clamp requires the
// low bound not to exceed the high one, so a missing stack gives a count of 1.
void EmblemDecompositionPopup::SetNum(int64_t n) {
  // Held in 64 bits first: a typed 4,294,967,297 is the whole stack, not 1.
  selectedCount = static_cast<int32_t>(std::clamp<int64_t>(n, 1, std::max(haveCount, 1)));
  size_t i = 0;
  for (const pc::InvenItem& item : resultItemList) {
    engine::Object& row = ShownRow(listGroup->GetObject(), ++i);
    pc::InvenItem shown = item;
    // The list holds the yield of one emblem, and the row shows the total: 3 pieces each for 5
    // emblems gives 15. The multiplication is done on a copy, so resultItemList keeps the yield of
    // one for the next change.
    shown.ItemCount = item.ItemCount * selectedCount;
    ComponentOf<ui::CommonList>(row).SetInfoForItem(shown);
    const auto type = static_cast<nDataTables::ItemType>(item.ItemType);
    LabelAt(row, "Label")
        .SetText(G::GetItemName(type).value_or(std::string()) + " x" +
                 G::GetNumberString(shown.ItemCount, true));
  }
  HideRowsAfter(listGroup->GetObject(), i);
  listGroup->Reposition();
  // Writing to the controls can raise their own events, which would call SetNum again from inside
  // itself. The flag makes OnSlider and OnInput ignore events raised during these two writes, so
  // it must be cleared right after them.
  drawing_ = true;
  input->Set(std::to_string(selectedCount), false);
  // The slider holds the selected share of the stack: 2 of 8 is 0.25. Without a stack it stands at
  // the full end, which also avoids dividing by zero.
  slider->SetValue(haveCount > 0 ? static_cast<float>(selectedCount) / static_cast<float>(haveCount)
                                 : 1.0f);
  drawing_ = false;
}

void EmblemDecompositionPopup::OnAllSelect() {
  // Works as a switch: with 7 owned and 3 selected, the first press selects 7 and the next goes
  // back to initCount.
  SetNum(selectedCount == haveCount ? int64_t{initCount} : int64_t{haveCount});
}

void EmblemDecompositionPopup::OnSlider() {
  // The position is turned into a whole count, which SetNum then writes back, so the handle snaps
  // to a step. With 5 owned, the middle gives 2.5, which becomes 2, and the handle moves to 0.4.
  // The far left gives 0, which SetNum raises to 1.
  if (drawing_) return;
  // Halves go to the even number.
  SetNum(static_cast<int64_t>(std::nearbyint(static_cast<double>(haveCount) * slider->Value())));
}

void EmblemDecompositionPopup::OnInput() {
  if (drawing_) return;
  // SetNum writes the accepted count back into the field, so an entry outside the range does not
  // stay on screen.
  SetNum(ClampTypedCount(input->Value(), std::max(haveCount, 1)));
}

void EmblemDecompositionPopup::OnDecomposition() {
  auto* hub = EmblemHub();
  if (!hub) return;
  auto weak = WeakAs<EmblemDecompositionPopup>();
  // Sends the count as it stands at the click; the stack is named by kind, grade and level, not by
  // a pointer to it.
  hub->ReqDecompositionSlotEQItem(kEmblemGroup, info.slotEquipItemType,
                                  static_cast<uint8_t>(info.grade),
                                  static_cast<uint8_t>(info.level), selectedCount, [weak] {
                                    if (auto* s = weak.Get()) s->OnDecomposition_CB();
                                  });
}

void EmblemDecompositionPopup::OnDecomposition_CB() {
  // The message must come before SetInfo, which resets selectedCount to initCount and would make
  // it report the wrong number.
  EmblemToast(ui::LocalFormat("String_UI_Emblem", 50,
                              G::GetSlotEQName(info.slotEquipItemType, info.grade), selectedCount));
  const pc::SlotEQItemInvenInfo* stack =
      EmblemStack(info.slotEquipItemType, info.grade, info.level);
  // If part of the stack is left, the popup stays open with the new count; a missing stack or a
  // count of 0 closes it. This relies on the holder being up to date when the callback runs.
  if (stack && stack->Count != 0) {
    // info is passed by reference to a method that assigns to info, which is harmless as long as
    // SetInfo does not clear the member before it has read the record.
    SetInfo(info, buildingType, slotType);
    return;
  }
  OnClickBackButton();
}

// Ties each popup type to the class that serves it, and must run before the first of these popups
// is opened. The class here must agree with the one asked for at the opening, such as
// EmblemUpLevelPopup for EmblemUpLevel in OnUpLevel.
void RegisterEmblemPopups() {
  using ui::PopupType;
  ui::UIManager::RegisterPopupController<EmblemEquipmentPopup>(PopupType::EmblemEquipment);
  ui::UIManager::RegisterPopupController<EmblemEquipmentEffectPopup>(
      PopupType::EmblemEquipmentEffect);
  ui::UIManager::RegisterPopupController<EmblemMainPopup>(PopupType::EmblemMain);
  ui::UIManager::RegisterPopupController<EmblemUpLevelPopup>(PopupType::EmblemUpLevel);
  ui::UIManager::RegisterPopupController<EmblemDecompositionPopup>(PopupType::EmblemDecomposition);
  ui::UIManager::RegisterPopupController<SlotEQItemDictionaryUI>(PopupType::EmblemDictionary);
  ui::UIManager::RegisterPopupController<BuildingInsigniaUI>(PopupType::BuildingInsignia);
  ui::UIManager::RegisterPopupController<BuildingInsigniaTotalEffectUI>(
      PopupType::BuildingInsigniaTotalEffect);
}

}  // namespace content
