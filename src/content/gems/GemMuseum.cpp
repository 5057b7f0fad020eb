/*
 * Draws the gem museum popup and its stands, builds the item and effect rows for slot equipment
 * lists, and relays slot equipment events to hooks. The museum turns its table rows into stands;
 * each stand is given its group and slot first, then looks up its own open-slot record to choose
 * what to draw, so SetInfo has to precede SetUI. Events reach the museum through an observer on
 * its own object and either redraw everything or start the unlock animation. The stand list and
 * the isPlayEffect flag link these paths: the animation finds its stand by list index, and the
 * flag holds back redraws while it runs.
 */
#include "content/gems/GemMuseum.h"

#include <algorithm>
#include <string>
#include <utility>

#include "content/gems/GemMuseumCraftUI.h"
#include "content/gems/SlotEQItemDictionaryUI.h"
#include "core/Debug.h"
#include "core/GameData.h"
#include "core/SmallHolders.h"
#include "engine/Log.h"
#include "protocol/SocialRecords.h"
#include "routine/HubAccess.h"
#include "routine/item/HubSlotEquipment.h"
#include "rules/hero/EffectTexts.h"
#include "rules/hero/SlotEquipmentRules.h"
#include "rules/town/TownUtils.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/OpenConditionalUseTable.h"
#include "tables/groups/SlotEquipmentTable.h"
#include "ui/TutorialTargetMark.h"
#include "ui/UIText.h"

namespace content {

namespace pc = packet_client2continent;
using nDataTables::SlotEquipmentGroupType;
using nDataTables::SlotEquipmentSlotType;

namespace {

// Accepts null, so callers can pass the Get() of a part directly without testing it first.
void ShowObj(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

// Takes the first table row that matches both group and slot, and builds the text from its
// condition type, purpose and value. A slot with no row gives an empty string, so callers must
// cope with a blank condition.
std::string SlotOpenConditionText(SlotEquipmentGroupType group, SlotEquipmentSlotType slot) {
  const auto table = datatables::SlotEquipmentTable();
  for (const auto& row : table->SlotEquipment_SlotOpenConditionalAttribute) {
    if (row.SlotEquipmentGroupType != group || row.SlotEquipmentSlotType != slot) continue;
    const auto& explains = datatables::OpenConditionalUseTable()->OpenConditionalUse_Data;
    return rules::GameUtils::GetOpenConditionExplainString(
        explains, *datatables::BuildingTable(), row.OpenConditionalType, row.SlotOpenPurpose,
        row.ConditionalValue);
  }
  return {};
}

namespace {

// Finds or creates a row and makes sure the named sprite and label children exist before handing
// back its list component. Objects and components are added only when missing, so calling it again
// for the same path reuses the row instead of stacking duplicates. An empty path makes the parent
// itself the row.
ui::CommonList& RowWith(engine::Object& parent, const std::string& path,
                        std::initializer_list<const char*> sprites,
                        std::initializer_list<const char*> labels) {
  engine::Object* row = path.empty() ? &parent : widgets::FindOrCreatePath(parent, path);
  // A row that was hidden earlier has to be shown again when it is reused.
  row->SetActive(true);
  for (const char* part : sprites) {
    engine::Object* o = widgets::FindOrCreatePath(*row, part);
    if (!o->GetComponent<widgets::UISprite>()) o->AddComponent<widgets::UISprite>();
  }
  for (const char* part : labels) {
    engine::Object* o = widgets::FindOrCreatePath(*row, part);
    if (!o->GetComponent<widgets::UILabel>()) o->AddComponent<widgets::UILabel>();
  }
  auto* list = row->GetComponent<ui::CommonList>();
  return list ? *list : *row->AddComponent<ui::CommonList>();
}

}  // namespace

ui::CommonList& SlotEQItemRow(engine::Object& parent, const std::string& path) {
  return RowWith(parent, path, {"SlotEQIcon", "SlotEQBG"}, {"SlotEQNameLevel", "SlotEQCount"});
}

ui::CommonList& ItemRowAt(engine::Object& parent, const std::string& path) {
  return RowWith(parent, path, {"ItemIcon", "ItemBG"}, {"ItemName", "ItemCount"});
}

// Writes one effect per numbered child, counting from 1, and creates children as needed. Each line
// is the effect's explanation, a space, then its formatted value.
void ShowSlotEQEffects(engine::Object& list, const std::vector<pc::Effect>& effects) {
  size_t n = 0;
  for (; n < effects.size(); ++n) {
    engine::Object* o = widgets::FindOrCreatePath(list, std::to_string(n + 1) + "/Label");
    if (!o) break;
    // An earlier, shorter list may have switched this row off, so it is turned on again before its
    // text is set.
    if (engine::Object* row = o->Parent()) row->SetActive(true);
    auto* label = o->GetComponent<widgets::UILabel>();
    if (!label) label = o->AddComponent<widgets::UILabel>();
    const auto id = static_cast<nDataTables::EffectTypeID>(effects[n].EffectTypeID);
    label->SetText(rules::GameUtils::GetEffectExplainString(id) + " " +
                   rules::GameUtils::GetEffectValueString(id, effects[n].EffectValue));
  }
  // Hides rows left over from a longer list. With two effects, rows 1 and 2 are filled, n is 2 and
  // hiding starts at row 3. The search stops at the first missing number, so the rows must be
  // numbered without gaps.
  for (size_t i = n + 1;; ++i) {
    engine::Object* o = widgets::FindByPath(list, std::to_string(i));
    if (!o) break;
    o->SetActive(false);
  }
}

// ---- A stand ---------------------------------------------------------------------------

void GemMuseumSlot::SetInfo(SlotEquipmentGroupType group, SlotEquipmentSlotType slot) {
  // Runs again on each museum redraw, not just at creation, because SetSlotUI reuses the stands.
  // That is why the marks below are looked up before anything is added. The two stored types are
  // the key for each later lookup: the open-slot record, the unlock checks and the craft popup.
  slotEquipmentGroupType = group;
  slotEquipmentSlotType = slot;
  // The lock, the ready-to-open glow and the grade lights are pictures; bare objects would show
  // the player nothing.
  const std::pair<const char*, const char*> marks[] = {{"Lock", "icon_lock"},
                                                       {"Ready", "effect_slot_ready"},
                                                       {"Highlights/1", "effect_gem_grade1"},
                                                       {"Highlights/2", "effect_gem_grade2"},
                                                       {"Highlights/3", "effect_gem_grade3"}};
  for (const auto& [path, sprite] : marks) {
    engine::Object* o = widgets::FindOrCreatePath(GetObject(), path);
    auto* mark = o->GetComponent<widgets::UISprite>();
    if (!mark) mark = o->AddComponent<widgets::UISprite>();
    // A sprite name that is already set is kept; the default fills in only a blank one.
    if (mark->SpriteName().empty()) mark->SetSpriteName(sprite);
  }
  // The museum's first stand is where its tutorial points.
  if (group == SlotEquipmentGroupType::SEGT_GemMuseum &&
      slot == nDataTables::SlotEquipmentSlotType::SEST_01)
    ui::AddTutorialTarget(GetObject(),
                          nDataTables::TutorialSpecialAtionType::TSAT_Cursor_GemMuseumSlot);
  // The click handler holds a weak handle, so a click delivered after the stand is gone does
  // nothing.
  auto weak = WeakAs<GemMuseumSlot>();
  widgets::EventDelegate::Set(button->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClickSlot();
  });
}

void GemMuseumSlot::Start() {
  ShowObj(unLockEffect.Get() ? &*unLockEffect : nullptr, false);
  SetUI();
}

// Only grades 1 to 3 have a light. Any other grade gives null, which SetUI reports as a warning
// while still drawing the gem.
engine::Object* GemMuseumSlot::Highlight(int grade) {
  switch (grade) {
    case 1:
      return highlight1.Get();
    case 2:
      return highlight2.Get();
    case 3:
      return highlight3.Get();
    default:
      return nullptr;
  }
}

// Draws one of three states: no open-slot record means locked, a record with an item type shows
// that gem in its grade, and a record with item type 0 is an open, empty stand.
void GemMuseumSlot::SetUI() {
  const pc::OpenSlotEQItemInfo* open =
      rules::GameUtils::GetSlotInfo(slotEquipmentGroupType, slotEquipmentSlotType);
  // All lights go off first, so a gem going from grade 2 to grade 3 leaves only the third light
  // on, and a locked or empty stand shows none.
  for (int g = 1; g <= kHighlights; ++g) ShowObj(Highlight(g), false);
  using nDataTables::SlotEquipItemType;
  if (!open) {
    ShowObj(gemObj.Get(), false);
    ShowObj(lockObj.Get(), true);
    // The glow uses the same check as OnClickSlot, so a glowing stand is one whose click sends the
    // open request.
    ShowObj(effectObj.Get(), rules::GameUtils::CheckPossibleSlotUnLock(slotEquipmentGroupType,
                                                                       slotEquipmentSlotType));
    return;
  }
  ShowObj(lockObj.Get(), false);
  ShowObj(effectObj.Get(), false);
  ShowObj(gemObj.Get(), true);
  if (open->EquipItemType != 0) {
    const auto type = static_cast<SlotEquipItemType>(open->EquipItemType);
    ShowObj(&gemAlphaSprite->GetObject(), false);
    gemSprite->SetSpriteName(rules::GameUtils::GetSlotEQSprite(type, open->Grade));
    shadowSprite->color = rules::GameUtils::GetSlotEQShadowColor(type, open->Grade);
    if (engine::Object* h = Highlight(open->Grade)) {
      h->SetActive(true);
    } else {
      engine::log::Warning("gem museum: no highlight for grade " + std::to_string(open->Grade));
    }
    return;
  }
  // An open, empty stand previews the kind of gem it takes: the first attribute row for this group
  // and slot gives the item type, drawn as grade 1 with the alpha sprite switched on.
  for (const auto& row : datatables::SlotEquipmentTable()->SlotEquipment_SlotAttribute) {
    if (row.SlotEquipmentGroupType != slotEquipmentGroupType ||
        row.SlotEquipmentSlotType != slotEquipmentSlotType)
      continue;
    const std::string sprite = rules::GameUtils::GetSlotEQSprite(row.SlotEquipItemType, 1);
    ShowObj(&gemAlphaSprite->GetObject(), true);
    gemAlphaSprite->SetSpriteName(sprite);
    gemSprite->SetSpriteName(sprite);
    shadowSprite->color = rules::GameUtils::GetSlotEQShadowColor(row.SlotEquipItemType, 1);
    return;
  }
  ShowObj(&gemAlphaSprite->GetObject(), false);
}

void GemMuseumSlot::PlayUnLockEffect() { StartRoutine(ShowFor(unLockEffect->Weak(), 4.0)); }

// Keeps a weak handle across the wait, because the effect object may be destroyed in those
// seconds; it is looked up again before being hidden.
engine::Routine GemMuseumSlot::ShowFor(engine::WeakHandle<engine::Object> effect, double seconds) {
  if (engine::Object* o = effect.Get()) o->SetActive(true);
  co_await engine::WaitSeconds{seconds};
  if (engine::Object* o = effect.Get()) o->SetActive(false);
}

// The order of the checks matters: an open slot goes to the craft popup, a closed one that meets
// its condition sends the open request, and the rest get a notice with the slot's name and
// condition. The stand is not redrawn here; that follows from the museum's observer hooks.
void GemMuseumSlot::OnClickSlot() {
  auto* hub = routine::Hub<routine::HubSlotEquipment>();
  if (rules::GameUtils::CheckSlotUnLockState(slotEquipmentGroupType, slotEquipmentSlotType)) {
    ui::UIManager* m = GemPopupManager();
    if (!m) return;
    auto* craft = m->MakePopup<GemMuseumCraftUI>(ui::PopupType::GemMuseumCraft);
    if (craft) craft->SetInfo(slotEquipmentGroupType, slotEquipmentSlotType);
    return;
  }
  if (rules::GameUtils::CheckPossibleSlotUnLock(slotEquipmentGroupType, slotEquipmentSlotType)) {
    if (hub) hub->ReqSlotOpenSlotEQItem(slotEquipmentGroupType, slotEquipmentSlotType);
    return;
  }
  if (hub)
    hub->OpenNotifyPopup(ui::LocalFormat(
        "String_UI_GemMuseum", 5,
        rules::GameUtils::GetSlotName(slotEquipmentGroupType, slotEquipmentSlotType),
        SlotOpenConditionText(slotEquipmentGroupType, slotEquipmentSlotType)));
}

// ---- The museum ------------------------------------------------------------------------

void GemMuseumUI::Awake() {
  // Reuses an observer already on this object, so events are not delivered through two of them.
  // The hooks and button handlers capture weak handles and turn into no-ops once the popup is
  // destroyed.
  PopupController::Awake();
  auto* obs = GetObject().GetComponent<SlotEQObserver>();
  if (!obs) obs = GetObject().AddComponent<SlotEQObserver>();
  auto weak = WeakAs<GemMuseumUI>();
  obs->onChangeSlotInfo = [weak](const pc::OpenSlotEQItemInfo&) {
    if (auto* self = weak.Get()) self->OnChangeSlotInfo();
  };
  obs->onUnLockSlot = [weak](const pc::OpenSlotEQItemInfo& s) {
    if (auto* self = weak.Get()) self->OnUnLockSlot(s);
  };
  widgets::EventDelegate::Set(infoButton->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClickInfoUI();
  });
  widgets::EventDelegate::Set(closeButton->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClickBackButton();
  });
  widgets::EventDelegate::Set(closeAllButton->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClickCloseAllPopup();
  });
}

void GemMuseumUI::Start() { Init(); }

void GemMuseumUI::OnClickBackButton() {
  core::Debug::Log("gem museum closed");
  PopupController::OnClickBackButton();
}

void GemMuseumUI::OnClickCloseAllPopup() {
  if (ui::UIManager* m = GemPopupManager()) m->CloseAllPopup();
}

void GemMuseumUI::Init() {
  ShowObj(unLockEffect.Get(), false);
  SetSlotUI();
  SetEffectUI();
}

void GemMuseumUI::SetSlotUI() {
  std::vector<nDataTables::cSlotEquipment_GroupSlotInfo> rows;
  for (const auto& row : datatables::SlotEquipmentTable()->SlotEquipment_GroupSlotInfo)
    if (row.SlotEquipmentGroupType == SlotEquipmentGroupType::SEGT_GemMuseum) rows.push_back(row);
  // Sorting ties list position to slot type: rows with types 3, 1, 2 become 1, 2, 3, and type 1
  // lands on anchor "1". OnUnLockSlot counts on this when it turns a slot type into an index, so
  // the types should run from 1 without gaps or repeats.
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
    return a.SlotEquipmentSlotType < b.SlotEquipmentSlotType;
  });
  gemMuseumSlotList.clear();
  // One anchor per slot row, named by its position; the anchor's position picks the row.
  for (size_t i = 0; i < rows.size(); ++i) {
    engine::Object* anchor = widgets::FindOrCreatePath(*slotPointRoot, std::to_string(i + 1));
    if (!anchor) continue;
    engine::Object* standObj = widgets::FindOrCreatePath(*anchor, "Stand");
    auto* stand = standObj->GetComponent<GemMuseumSlot>();
    if (!stand) stand = standObj->AddComponent<GemMuseumSlot>();
    stand->SetInfo(rows[i].SlotEquipmentGroupType, rows[i].SlotEquipmentSlotType);
    // Draws at once, so a reused stand, whose Start has already run, also picks up the current
    // state.
    stand->SetUI();
    gemMuseumSlotList.push_back(stand->WeakAs<GemMuseumSlot>());
  }
}

void GemMuseumUI::SetEffectUI() {
  effectListGroup->SetInfo(
      rules::GameUtils::GetSlotEQAllPassiveEffect(SlotEquipmentGroupType::SEGT_GemMuseum));
}

// Redraws all stands and the effect list, whichever slot changed. During the unlock animation it
// does nothing; otherwise the stand would appear open before its effect had played.
void GemMuseumUI::OnChangeSlotInfo() {
  if (isPlayEffect) return;
  SetSlotUI();
  SetEffectUI();
}

void GemMuseumUI::OnUnLockSlot(const pc::OpenSlotEQItemInfo& slot) {
  if (slot.GroupType != static_cast<uint16_t>(SlotEquipmentGroupType::SEGT_GemMuseum)) return;
  // Slot types count from 1 and list entries from 0. With four stands, type 4 plays on entry 3,
  // while types 0 and 5 are logged and dropped before they can index outside the list.
  if (slot.SlotType < 1 || slot.SlotType > gemMuseumSlotList.size()) {
    engine::log::Warning("gem museum: no stand for slot " + std::to_string(slot.SlotType));
    return;
  }
  StartRoutine(PlayUnLock(this, slot.SlotType - 1));
}

// Runs the unlock sequence with input blocked for 3.0 + 1.1 + 1.9 = 6.0 seconds. The museum-wide
// effect starts at once, the stand's own effect at 3.0, and the stand is redrawn as open at 4.1,
// underneath that effect. The stand's effect lasts 4 seconds, so it ends at 7.0, one second after
// input returns.
engine::Routine GemMuseumUI::PlayUnLock(GemMuseumUI* self, size_t index) {
  self->isPlayEffect = true;
  if (ui::UIManager* m = GemPopupManager()) m->SetBlockInput(true);
  ShowObj(self->unLockEffect.Get(), true);
  co_await engine::WaitSeconds{3.0};
  // The stand is fetched through its weak handle after each wait, since it may have been destroyed
  // in the meantime.
  if (GemMuseumSlot* stand = self->gemMuseumSlotList[index].Get()) stand->PlayUnLockEffect();
  co_await engine::WaitSeconds{1.1};
  if (GemMuseumSlot* stand = self->gemMuseumSlotList[index].Get()) stand->SetUI();
  co_await engine::WaitSeconds{1.9};
  if (ui::UIManager* m = GemPopupManager()) m->SetBlockInput(false);
  ShowObj(self->unLockEffect.Get(), false);
  self->isPlayEffect = false;
}

void GemMuseumUI::OnClickInfoUI() {
  ui::UIManager* m = GemPopupManager();
  if (!m) return;
  auto* dict = m->MakePopup<SlotEQItemDictionaryUI>(ui::PopupType::GemMuseumDictionary);
  if (dict) dict->SetInfo(SlotEquipmentGroupType::SEGT_GemMuseum);
}

// ---- The observer ----------------------------------------------------------------------

namespace {
// Hooks are optional: a screen sets just the ones it needs, and events for the others are dropped
// here. The museum sets two, for slot changes and unlocks.
template <class Hook, class Arg>
void CallHook(const Hook& hook, const Arg& arg) {
  if (hook) hook(arg);
}
}  // namespace

void SlotEQObserver::OnChangeSlotInfo(const pc::OpenSlotEQItemInfo& s) {
  CallHook(onChangeSlotInfo, s);
}
void SlotEQObserver::OnUnLockSlot(const pc::OpenSlotEQItemInfo& s) { CallHook(onUnLockSlot, s); }
void SlotEQObserver::OnLevelUpSlotEQItemInSlot(const pc::OpenSlotEQItemInfo& s) {
  CallHook(onLevelUpInSlot, s);
}
void SlotEQObserver::OnEquipSlotEQItem(const pc::OpenSlotEQItemInfo& s) { CallHook(onEquip, s); }
void SlotEQObserver::OnUnEquipSlotEQItem(const pc::OpenSlotEQItemInfo& s) {
  CallHook(onUnEquip, s);
}
void SlotEQObserver::OnChangeSlotEQItemInInven(const pc::SlotEQItemInvenInfo& s) {
  CallHook(onChangeInven, s);
}
void SlotEQObserver::OnLevelUpSlotEQItemInInven(const pc::SlotEQItemInvenInfo& s) {
  CallHook(onLevelUpInInven, s);
}
void SlotEQObserver::OnCraftSlotEQItem(const pc::SlotEQItemInvenInfo& s) { CallHook(onCraft, s); }
void SlotEQObserver::OnDecompositionSlotEQItem(const pc::SlotEQItemInvenInfo& s) {
  CallHook(onDecomposition, s);
}
void SlotEQObserver::OnUnLockSlotEQItemCraftTech(const pc::SlotEQItemCraftInfo& c) {
  CallHook(onUnLockCraftTech, c);
}
// This event carries no argument, so the hook is tested directly instead of going through
// CallHook.
void SlotEQObserver::OnChangeSlotMaterialtInvenItem() {
  if (onMaterials) onMaterials();
}
void SlotEQObserver::OnGetSlotEQItemAllInfo() {
  if (onAllInfo) onAllInfo();
}
void SlotEQObserver::OnBuildingInsigniaLevelUp(nDataTables::BuildingType type) {
  CallHook(onInsignia, type);
}
// Passes on only the building; the hammer and the flag do not reach the hook.
void SlotEQObserver::OnFinishHammerTimer(const pc::HammerObj&, const pc::BuildingObj& building,
                                         bool) {
  CallHook(onHammerDone, building);
}
void SlotEQObserver::OnChangeInvenItem() {
  if (onInvenItems) onInvenItems();
}
void SlotEQObserver::OnUpdateNormalCashPackageStateList() {
  if (onPackages) onPackages();
}

}  // namespace content
