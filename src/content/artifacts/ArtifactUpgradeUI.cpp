/*
 * Raises one artifact by feeding it others, and shows the result of an upgrade or a promotion.
 * SetData stores the target and builds the material slots and the list of candidates; clicks then
 * move candidates into and out of the slots. After each change UpdateSlotInfoUI works out the cost
 * and the level that would be reached, and later clicks rely on those values. The upgrade button
 * plays an effect with input blocked, then sends the request. The upgrade hook opens the result
 * popup if a level was gained and refills this one from the new state. Closing the result may
 * share it in the alliance chat.
 */
#include "content/artifacts/ArtifactUpgradeUI.h"

#include <algorithm>
#include <cmath>

#include "content/artifacts/ArtifactFilterUI.h"
#include "content/artifacts/ArtifactInventorySlot.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/GameNotification.h"
#include "core/MyTownInfo.h"
#include "core/services/HubTutorial.h"
#include "core/services/Services.h"
#include "routine/HubAccess.h"
#include "routine/artifact/HubArtifact.h"
#include "routine/social/HubChat.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/device/LocalSave.h"
#include "rules/hero/ArtifactRules.h"
#include "rules/hero/EffectEngine.h"
#include "rules/hero/EffectTexts.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/town/TownHolder.h"
#include "tables/enums/EffectEnums.h"
#include "tables/enums/SystemEnums.h"
#include "tables/groups/ArtifactTable.h"
#include "ui/UIText.h"
#include "widgets/Tween.h"
#include "widgets/UICamera.h"

namespace content::artifacts {

namespace GU = rules::GameUtils;
using nDataTables::ArtifactType;
using nDataTables::StackableType;

namespace {

ArtifactType TypeOf(const Artifact& a) { return static_cast<ArtifactType>(a.ArtifactType); }

// Short names for the kit's effect slots.
EffectSlots EffectsOf(ArtifactType type, int grade, int level) {
  return EffectSlotsOf(type, grade, level);
}
std::string ValueText(const EffectSlots& effects, std::size_t i) {
  return EffectSlotValue(effects, i);
}

// Passes the game's hooks on to the popup through a weak handle. Buff changes and effect changes
// end in the same method, since either may alter the silver cost.
class UpgradeHooks : public core::GameNotification {
 public:
  engine::WeakHandle<ArtifactUpgradeUI> popup;
  void OnUpgradeArtifact() override {
    if (auto* p = popup.Get()) p->OnUpgradeArtifact();
  }
  void OnChangeBuffInfo() override {
    if (auto* p = popup.Get()) p->OnChangeBuffInfo();
  }
  void OnChangeEffect() override {
    if (auto* p = popup.Get()) p->OnChangeBuffInfo();
  }
};

// Sends to the alliance channel. The text is a comma-separated list of numbers put together by the
// caller, not a sentence.
void Share(nDataTables::ChattingMessageType type, const std::string& text) {
  if (auto* hub = routine::Hub<routine::HubChat>())
    hub->ReqSendChatForShare(nDataTables::ChattingType::CTT_Alliance, type, text);
}

}  // namespace

// --- One material slot ---

void ArtifactSlot::Awake() {
  View::Awake();
  // The whole slot acts as the button, which is added when the object has none.
  auto* b = GetObject().GetComponent<widgets::UIButton>();
  OnClick(b ? b : GetObject().AddComponent<widgets::UIButton>(), this,
          &ArtifactSlot::OnClickSlotIcon);
}

// Also empties the slot, so it belongs to setting up and must come before the first material is
// pushed.
void ArtifactSlot::SetData(int idx, OnClickSlotIconCB cb) {
  slotIdx = idx;
  callback = std::move(cb);
  PushArtifact(nullptr);
}

// Keeps a copy, so the pointer need not outlive the call. Null empties the slot: the frame stays
// visible while the picture, grade and level are hidden.
void ArtifactSlot::PushArtifact(const Artifact* artifact) {
  if (artifact)
    curArtifact = *artifact;
  else
    curArtifact.reset();
  Show(spArtifactFrame.Get(), true);
  Show(spArtifact.Get(), artifact != nullptr);
  Show(spArtifactGrade.Get(), artifact != nullptr);
  Show(lbArtifactLevel.Get(), artifact != nullptr);
  if (!artifact) return;
  spArtifact->SetSpriteName(ImageOf(*artifact));
  PaintGrade(spArtifactGrade.Get(), artifact->ArtifactGrade);
  lbArtifactLevel->SetText(ui::LocalFormat(kArtifactSheet, 30010, LevelOf(*artifact)));
}

// The copy is taken before the slot is cleared. An empty slot gives an empty optional.
std::optional<Artifact> ArtifactSlot::RemoveArtifact() {
  std::optional<Artifact> held = curArtifact;
  PushArtifact(nullptr);
  return held;
}

void ArtifactSlot::SetDepth(int startDepth) {
  // The array order is the drawing order from back to front: with a start of 50 the slot
  // background gets 50 and the next part 51. DepthLayerCount must not exceed the number of entries
  // here.
  widgets::UIWidget* parts[] = {spSlot.Get(), spArtifactGrade.Get(), spArtifactFrame.Get(),
                                spArtifact.Get(), lbArtifactLevel.Get()};
  for (int i = 0; i < DepthLayerCount; ++i)
    if (parts[i]) parts[i]->SetDepth(startDepth + i);
}

void ArtifactSlot::OnClickSlotIcon() {
  if (callback) callback(slotIdx);
}

// --- The upgrade popup ---

void ArtifactUpgradeUI::Awake() {
  PopupController::Awake();
  engine::Object& root = GetObject();
  LabelAt(root, "Empty/Label")->SetText(ui::LocalText(kArtifactSheet, 30110));
  Show(objEmpty.Get(), false);  // until the candidates are filtered
  lbEffectNames.clear();
  lbEffectBeforeValue.clear();
  lbEffectAfterValue.clear();
  objEffArrow.clear();
  // The four lists share one index per effect line, so they are filled together and cleared
  // together above.
  for (int i = 1; i <= 4; ++i) {
    const std::string at = "Effects/" + std::to_string(i);
    lbEffectNames.push_back(WidgetAt<widgets::UILabel>(root, at + "/Name"));
    lbEffectBeforeValue.push_back(WidgetAt<widgets::UILabel>(root, at + "/Before"));
    objEffArrow.push_back(widgets::FindOrCreatePath(root, at + "/Arrow"));
    lbEffectAfterValue.push_back(WidgetAt<widgets::UILabel>(root, at + "/After"));
  }
  // These two cells are part of the popup and not created in a loop like the candidates, so their
  // parts are bound here, before SetData fills them.
  for (ArtifactInventoryItem* cell : {upgradeArtifact.Get(), upgradeMoveEffArtifact.Get()})
    if (cell) cell->BindParts();
  // The effect objects stay hidden until PlayUpgradeEffect shows them.
  Show(objUpgradeEff.Get(), false);
  Show(objLevelUpEff.Get(), false);
  Show(objArtifactMoveEff.Get(), false);
  OnClickAt(this, "UpgradeButton", &ArtifactUpgradeUI::OnClickUpgradeBtn);
  // A disabled button takes no touch only through its collider.
  if (!btnUpgrade->GetObject().GetComponent<widgets::BoxCollider>())
    btnUpgrade->GetObject().AddComponent<widgets::BoxCollider>();
  OnClickAt(this, "FilterButton", &ArtifactUpgradeUI::OnclickFilterButton);
  OnClickAt(this, "BackButton", &ArtifactUpgradeUI::OnClickBackButton);
  OnClickAt(this, "CloseButton", &ArtifactUpgradeUI::OnClickCloseAllButton);
  WidgetAt<widgets::UILabel>(root, "UpgradeButton/Label")
      ->SetText(ui::LocalText(kArtifactSheet, 30009));
  // An existing hook component is reused, so that one upgrade is not handled twice.
  auto* hooks = root.GetComponent<UpgradeHooks>();
  if (!hooks) hooks = root.AddComponent<UpgradeHooks>();
  hooks->popup = WeakAs<ArtifactUpgradeUI>();
}

void ArtifactUpgradeUI::Start() {
  PopupController::Start();
  Init();
}

void ArtifactUpgradeUI::OnDestroy() {
  // If the popup is destroyed during the effect, the routine does not get to lift the input block,
  // and the rest of the interface would stay blocked. The flag makes sure that only a block set
  // here is lifted.
  if (blockedInput_)
    if (ui::UIManager* m = Manager()) m->SetBlockInput(false);
  PopupController::OnDestroy();
}

void ArtifactUpgradeUI::Init() {
  if (auto* tutor = core::services::Get<core::services::HubTutorial>())
    tutor->PlayContentsTuto(nDataTables::ContentsTutorialGroupType::CTGT_UIArtifactUpgrade);
}

// Paints at once, unlike the result popup's SetData. The level, maximum, name and cost effect are
// stored first because InitUI reads them. Pass false for initFilter to keep the filter the player
// has chosen, as is done after an upgrade.
void ArtifactUpgradeUI::SetData(const Artifact& artifact, bool initFilter) {
  curArtifact = artifact;
  curLevel = LevelOf(curArtifact);
  ableMaxLevel = GU::GetArtifactMaxLevel(GU::GetArtifactNationType(curArtifact.ArtifactType),
                                         curArtifact.ArtifactGrade);
  curName = NameOf(curArtifact);
  silverCoinCostEffect =
      GU::GetEffectValue(nDataTables::EffectGroupType::EG_ArtifactUpgradeSilverCoinCost);
  InitUI(initFilter);
}

void ArtifactUpgradeUI::InitUI(bool initFilter) {
  // Both cells show the target. The second is the copy that fades out during the effect.
  for (ArtifactInventoryItem* cell : {upgradeArtifact.Get(), upgradeMoveEffArtifact.Get()})
    if (cell) cell->SetArtifactData(curArtifact);
  if (initFilter) {
    nationFilterList = GU::GetAllArtifactNationTypeList();
    gradeFilterList = GU::GetAllArtifactGradeList();
  }
  lbArtifactGrade->SetText(ui::LocalFormat(kArtifactSheet, 30021, curArtifact.ArtifactGrade));
  lbArtifactName->SetText(ui::LocalFormat(kArtifactSheet, 30030, curLevel, curName));

  // The slots are built anew, so materials chosen before are dropped. After an upgrade this clears
  // the ones that were used.
  DestroyChildren(grSlot->GetObject());
  slotList.clear();
  auto weak = WeakAs<ArtifactUpgradeUI>();
  for (int i = 0; i < SLOT_COUNT; ++i) {
    engine::Object* o = grSlot->GetObject().CreateChild(std::to_string(i + 1));
    auto* slot = o->AddComponent<ArtifactSlot>();
    slot->BindParts();
    // The slot reports its index, not its artifact, because SlotSort may move the contents from
    // one slot to another.
    slot->SetData(i, [weak](int idx) {
      if (auto* s = weak.Get()) s->OnClickSlotIconCB(idx);
    });
    // Earlier slots draw above later ones where they overlap.
    slot->SetDepth(50 - ArtifactSlot::DepthLayerCount * i);
    slotList.push_back(slot);
  }
  grSlot->Reposition();
  scSlot->ResetPosition();

  DestroyChildren(grArtifact->GetObject());
  artifactList.clear();
  const std::string self = curArtifact.ArtifactUUID.value_or("");
  std::vector<Artifact>* held = HeldArtifacts();
  if (held) {
    // Sorts through the pointer, so the list that HeldArtifacts points to is itself reordered.
    std::stable_sort(held->begin(), held->end(), [](const Artifact& a, const Artifact& b) {
      return GU::ArtifactSortRule(a, b) < 0;
    });
    for (const Artifact& a : *held) {
      const std::string uuid = a.ArtifactUUID.value_or("");
      // The target cannot feed itself, and an artifact with an equip entry is not offered as
      // material.
      if (uuid == self || EquipEntryOf(uuid)) continue;
      engine::Object* o = grArtifact->GetObject().CreateChild(uuid);
      auto* cell = o->AddComponent<ArtifactInventoryItem>();
      cell->BindParts();
      cell->SetArtifactData(a);
      cell->SetOnClickCB(ArtifactInventoryItem::OnClickArtifactIcon([weak](const Artifact& picked) {
        if (auto* s = weak.Get()) s->OnClickArtifactItemIconCB(picked);
      }));
      artifactList.push_back(cell);
    }
  }
  grArtifact->Reposition();
  scArtifact->ResetPosition();
  // Counts the whole held list, including the target and the equipped artifacts left out above.
  lbArtifactHaveCount->SetText(ui::LocalFormat(kArtifactSheet, 30056,
                                               static_cast<int>(held ? held->size() : 0),
                                               core::GameConst::MaxArtifactInventoryCount));
  // The names and present values are written once here. The values after the upgrade depend on the
  // slots and are written by UpdateSlotInfoUI.
  const auto now = EffectsOf(TypeOf(curArtifact), curArtifact.ArtifactGrade, curLevel);
  for (std::size_t i = 0; i < now.size() && i < lbEffectNames.size(); ++i) {
    lbEffectNames[i]->SetText(GU::GetEffectExplainString(now[i].first));
    lbEffectBeforeValue[i]->SetText(ValueText(now, i));
  }
  // At the highest level the experience bar gives way to the master mark.
  const bool below = curLevel < ableMaxLevel;
  Show(objMaster.Get(), !below);
  Show(pgExp.Get(), below);
  UpdateFilteredArtifactList();
  // This also runs with empty slots: it sets addedExpLevel and needSilver, which the click
  // handlers read, and leaves the upgrade button disabled.
  UpdateSlotInfoUI();
}

// Cells that fail the filter are hidden, not destroyed, so a material already chosen keeps its
// slot and its selection mark. The empty message appears both when the filter hides all cells and
// when there are none.
void ArtifactUpgradeUI::UpdateFilteredArtifactList() {
  bool any = false;
  for (ArtifactInventoryItem* cell : artifactList) {
    const bool pass =
        GU::CheckArtifactFilteringPass(nationFilterList, gradeFilterList, cell->curArtifact);
    Show(&cell->GetObject(), pass);
    any = any || pass;
  }
  Show(objEmpty.Get(), !any);
  grArtifact->Reposition();
  scArtifact->ResetPosition();
}

// Recomputes everything from the slots rather than adding or subtracting one material, so it is
// correct after any kind of change. Call it whenever the slots or the cost effect change.
void ArtifactUpgradeUI::UpdateSlotInfoUI() {
  int64_t supply = 0;
  double cost = 0;
  for (ArtifactSlot* slot : slotList) {
    if (!slot->curArtifact) continue;
    const Artifact& m = *slot->curArtifact;
    // Both the experience and the cost come from the material's own nation, grade and level, not
    // from the target's. A material without a table row adds nothing.
    if (const auto* row = GU::GetArtifactAttribute_usingLevel(
            GU::GetArtifactNationType(m.ArtifactType), m.ArtifactGrade, LevelOf(m))) {
      supply += row->ArtifactSupplyExp;
      cost += row->ArtifactLevelUpSilverCoinCost;
    }
  }
  // The cost effect is applied once to the sum, not to each material.
  needSilver = silverCoinCostEffect.GetEffectedValue(cost);
  lbNeedCoinLabel->SetText(GU::CheckNeedAmountStr(StackableType::RT_SilverCoin,
                                                  static_cast<int64_t>(needSilver), false));
  // The sum is kept in 64 bits and capped at the 32-bit maximum for the level lookup, so a large
  // total cannot wrap to a negative number.
  const int64_t exp = curArtifact.ArtifactAccumulratedCurrentExp + supply;
  addedExpLevel = GU::GetArtifactLevel(TypeOf(curArtifact), curArtifact.ArtifactGrade,
                                       static_cast<int32_t>(std::min<int64_t>(exp, INT32_MAX)));
  // Judged by the experience gained, not by filled slots: materials that supply nothing leave the
  // button disabled.
  btnUpgrade->SetIsEnabled(supply > 0);
  // The bar shows progress inside the level reached, so the experience at which that level begins
  // is subtracted. With a total of 450, a base of 300 and 200 needed for the next level, it shows
  // 150 / 200, or 75 percent.
  const int base =
      GU::GetArtifactAccumulrateExp(TypeOf(curArtifact), curArtifact.ArtifactGrade, addedExpLevel);
  // At the top there is no next level, so the lookup stays on the highest one. The inner max keeps
  // the upper bound at 1 or more, because std::clamp needs its bounds in order.
  const auto* next = GU::GetArtifactAttribute_usingLevel(
      GU::GetArtifactNationType(curArtifact.ArtifactType), curArtifact.ArtifactGrade,
      std::clamp(addedExpLevel + 1, 1, std::max(1, ableMaxLevel)));
  // A next level that needs nothing reads as full.
  float progress = 1.f;
  if (next && next->ArtifactRequiredExp > 0)
    progress = std::clamp(
        static_cast<float>(exp - base) / static_cast<float>(next->ArtifactRequiredExp), 0.f, 1.f);
  // A target at level 5 whose materials reach 7 gains 2, and the name line then shows level 7 as a
  // preview. Without a gain it shows the present level.
  const int gain = addedExpLevel - curLevel;
  // Rounded down, so 0.999 reads 99 and not a full bar.
  const int percent = static_cast<int>(std::floor(progress * 100));
  std::string text;
  if (gain < 1) {
    lbArtifactName->SetText(ui::LocalFormat(kArtifactSheet, 30030, curLevel, curName));
    text = ui::LocalFormat(kArtifactSheet, 30072, percent, gain);
  } else {
    lbArtifactName->SetText(ui::LocalFormat(kArtifactSheet, 30059, addedExpLevel, curName));
    text = ui::LocalFormat(kArtifactSheet, 30073, percent, gain);
  }
  pgExp->SetValue(progress);
  pgExpLabel->SetText(text);
  const auto after = EffectsOf(TypeOf(curArtifact), curArtifact.ArtifactGrade, addedExpLevel);
  // Runs over the labels and not over the effects, so old text is overwritten on each line. An
  // empty value hides the arrow beside it.
  for (std::size_t i = 0; i < lbEffectAfterValue.size(); ++i) {
    const std::string v = ValueText(after, i);
    lbEffectAfterValue[i]->SetText(v);
    Show(objEffArrow[i], !v.empty());
  }
}

bool ArtifactUpgradeUI::CheckExistEmptySlot() const {
  return std::any_of(slotList.begin(), slotList.end(),
                     [](const ArtifactSlot* s) { return s->CheckEmpty(); });
}

// Null when the artifact is not among the candidates. Hidden cells are found too, which lets a
// material be taken back while the filter hides it.
ArtifactInventoryItem* ArtifactUpgradeUI::CellOf(const std::string& uuid) const {
  for (ArtifactInventoryItem* cell : artifactList)
    if (cell->curArtifact.ArtifactUUID.value_or("") == uuid) return cell;
  return nullptr;
}

// Fills the first empty slot. With none free the artifact is silently not added, so the caller
// checks CheckExistEmptySlot beforehand.
void ArtifactUpgradeUI::PushArtifactToSlot(const Artifact& artifact) {
  for (ArtifactSlot* slot : slotList)
    if (slot->CheckEmpty()) {
      slot->PushArtifact(&artifact);
      break;
    }
  UpdateSlotInfoUI();
}

void ArtifactUpgradeUI::RemoveArtifactFromSlot(const Artifact& artifact) {
  // Copied before the slot is cleared, so the search does not depend on the argument once the
  // slot's contents are gone.
  const std::string uuid = artifact.ArtifactUUID.value_or("");
  for (ArtifactSlot* slot : slotList)
    if (slot->curArtifact && slot->curArtifact->ArtifactUUID.value_or("") == uuid) {
      slot->RemoveArtifact();
      // The selection mark is removed together with the material, so a click on a slot also
      // updates the candidate list.
      if (ArtifactInventoryItem* cell = CellOf(uuid)) cell->SetSelected(false);
      SlotSort();
      break;
    }
  SlotSort();
  UpdateSlotInfoUI();
}

// Closes gaps while keeping the order, so the filled slots come first. With slots filled, empty,
// filled, empty, filled, the third moves to the second place, then the fifth to the third. It
// stops as soon as nothing filled lies further on.
void ArtifactUpgradeUI::SlotSort() {
  for (std::size_t i = 0; i < slotList.size(); ++i) {
    if (!slotList[i]->CheckEmpty()) continue;
    std::size_t j = i + 1;
    while (j < slotList.size() && slotList[j]->CheckEmpty()) ++j;
    if (j >= slotList.size()) return;
    // The search stopped at a filled slot, so the optional holds an artifact and may be
    // dereferenced on the next line.
    const std::optional<Artifact> moved = slotList[j]->RemoveArtifact();
    slotList[i]->PushArtifact(&*moved);
  }
}

// The order of the checks matters. Taking a material back comes before the tests for a free slot
// and for the level, so the player can still undo a choice when the slots are full or the highest
// level is already reached.
void ArtifactUpgradeUI::OnClickArtifactItemIconCB(const Artifact& artifact) {
  if (curLevel >= ableMaxLevel) {
    Notice(ui::LocalText(kArtifactSheet, 30060));
    return;
  }
  ArtifactInventoryItem* cell = CellOf(artifact.ArtifactUUID.value_or(""));
  if (cell && cell->GetSeleted()) {
    RemoveArtifactFromSlot(artifact);
    cell->SetSelected(false);
    return;
  }
  if (!CheckExistEmptySlot()) {
    Notice(ui::LocalText(kArtifactSheet, 30058));
    return;
  }
  // Compares the preview, not the present level: once the chosen materials reach the maximum, more
  // are refused even if slots are free. The last one accepted may still carry the total past what
  // is needed.
  if (addedExpLevel >= ableMaxLevel) {
    Notice(ui::LocalText(kArtifactSheet, 30071));
    return;
  }
  PushArtifactToSlot(artifact);
  if (cell) cell->SetSelected(true);
}

void ArtifactUpgradeUI::OnClickSlotIconCB(int slotIdx) {
  for (ArtifactSlot* slot : slotList)
    if (slot->slotIdx == slotIdx && slot->curArtifact) {
      // A copy is needed because removing the material resets the very optional that a reference
      // would point into.
      const Artifact held = *slot->curArtifact;
      RemoveArtifactFromSlot(held);
      return;
    }
}

void ArtifactUpgradeUI::OnClickUpgradeBtn() {
  // A second click during the effect would start a second routine and send a second request.
  if (isEffectPlaying) return;
  // The cost is cut to whole coins exactly as in the label, so 1200.9 is shown and checked as
  // 1200.
  if (GU::GetMyTotalResourceAmount(StackableType::RT_SilverCoin) >=
      static_cast<int64_t>(needSilver)) {
    StartRoutine(PlayUpgradeEffect(this));
    return;
  }
  Notice(ui::LocalText(kArtifactSheet, 100001));
}

// Works on the popup passed as self: blocks input, plays the effect, waits, sends the request and
// lifts the block. The slots have to stay filled until the wait is over, because the materials are
// read from them only then.
engine::Routine ArtifactUpgradeUI::PlayUpgradeEffect(ArtifactUpgradeUI* self) {
  self->isEffectPlaying = true;
  if (ui::UIManager* m = Manager()) m->SetBlockInput(true);
  // Tells OnDestroy that there is a block to lift if the popup goes away during the wait.
  self->blockedInput_ = true;
  // Brings the first slot into view, since the materials are about to slide there.
  self->scSlot->ResetPosition();
  // Every material slides onto the first slot.
  if (!self->slotList.empty()) {
    const engine::Vec3 first = self->slotList.front()->GetObject().LocalPosition();
    for (ArtifactSlot* slot : self->slotList)
      widgets::TweenPosition::Begin(slot->GetObject(), kSlotSlideSeconds, first);
  }
  // The moving copy fades more slowly when a level is gained, to go with the extra level-up
  // effect.
  float fade = kMoveFadeSeconds;
  if (self->curLevel < self->addedExpLevel) {
    Show(self->objLevelUpEff.Get(), true);
    fade += kLevelUpFadeExtraSeconds;
  }
  Show(self->objArtifactMoveEff.Get(), true);
  // The moving copy fades out from full every time the effect plays.
  auto* moving = widgets::TweenAlpha::Begin(self->upgradeMoveEffArtifact->GetObject(), fade, 0.f);
  moving->from = 1.f;
  moving->ResetToBeginning();
  moving->PlayForward();
  Show(self->objUpgradeEff.Get(), true);
  if (ui::UIManager* m = Manager()) m->PlaySE("artifact_upgrade");
  engine::WaitSeconds effect{3.3};
  co_await effect;
  self->ReqUpgradeArtifact();
  Show(self->objUpgradeEff.Get(), false);
  Show(self->objLevelUpEff.Get(), false);
  Show(self->objArtifactMoveEff.Get(), true);
  if (ui::UIManager* m = Manager()) m->SetBlockInput(false);
  self->blockedInput_ = false;
  self->isEffectPlaying = false;
}

// Sends the target and the materials by id, in slot order. Nothing is removed locally; the popup
// changes when the upgrade hook arrives.
void ArtifactUpgradeUI::ReqUpgradeArtifact() {
  std::vector<std::string> uuids;
  for (ArtifactSlot* slot : slotList)
    if (slot->curArtifact) uuids.push_back(slot->curArtifact->ArtifactUUID.value_or(""));
  if (auto* hub = routine::Hub<routine::HubArtifact>())
    hub->ReqUpgradeArtifact(curArtifact.ArtifactUUID.value_or(""), uuids);
}

void ArtifactUpgradeUI::OnUpgradeArtifact() {
  // The effect left the slots piled on the first one, so they are put back in their places.
  grSlot->Reposition();
  const Artifact* upgraded = GU::GetArtifact(curArtifact.ArtifactUUID.value_or(""));
  if (!upgraded) return;
  // Copied because SetData leads to InitUI, which sorts the held list again, and a pointer into
  // that list could then refer to another artifact.
  const Artifact after = *upgraded;
  // Has to run before SetData, while curArtifact and curLevel still describe the state before the
  // upgrade. Experience gained within the same level opens no result popup.
  if (LevelOf(after) > curLevel)
    if (auto* result = Open<ArtifactUpgradeResultUI>(ui::PopupType::ArtifactUpgradeResult))
      result->SetData(curArtifact, after, ArtifactResultUIType::Upgrade);
  SetData(after, false);
}

// Only the cost effect is read again. The slots keep their materials, and the cost and button
// state follow from the recount.
void ArtifactUpgradeUI::OnChangeBuffInfo() {
  silverCoinCostEffect =
      GU::GetEffectValue(nDataTables::EffectGroupType::EG_ArtifactUpgradeSilverCoinCost);
  UpdateSlotInfoUI();
}

void ArtifactUpgradeUI::OnclickFilterButton() {
  auto weak = WeakAs<ArtifactUpgradeUI>();
  // The present lists are passed in, and the answer comes later through the callback, when this
  // popup may already be gone.
  OpenFilter(nationFilterList, gradeFilterList,
             [weak](const std::vector<nDataTables::ArtifactDisplayCategoryType>& nations,
                    const std::vector<int>& grades) {
               if (auto* s = weak.Get()) s->ArtifactFilterCB(nations, grades);
             });
}

void ArtifactUpgradeUI::ArtifactFilterCB(
    const std::vector<nDataTables::ArtifactDisplayCategoryType>& nations,
    const std::vector<int>& grades) {
  nationFilterList = nations;
  gradeFilterList = grades;
  UpdateFilteredArtifactList();
}

void ArtifactUpgradeUI::OnClickBackButton() {
  // Leaving is refused during the effect, since the request has not been sent yet.
  if (isEffectPlaying) return;
  Close(ui::PopupType::ArtifactUpgrade);
}

void ArtifactUpgradeUI::OnClickCloseAllButton() { CloseAll(); }

// --- The result popup ---

void ArtifactUpgradeResultUI::Awake() {
  PopupController::Awake();
  engine::Object& root = GetObject();
  AbilityNameLabelList.clear();
  AbilityValueLabelList.clear();
  AbilityUpValueLabelList.clear();
  AbilityArrowList.clear();
  // As in the upgrade popup, the four lists share one index per effect line.
  for (int i = 1; i <= 4; ++i) {
    const std::string at = "Effects/" + std::to_string(i);
    AbilityNameLabelList.push_back(WidgetAt<widgets::UILabel>(root, at + "/Name"));
    AbilityValueLabelList.push_back(WidgetAt<widgets::UILabel>(root, at + "/Before"));
    AbilityArrowList.push_back(widgets::FindOrCreatePath(root, at + "/Arrow"));
    AbilityUpValueLabelList.push_back(WidgetAt<widgets::UILabel>(root, at + "/After"));
  }
  OnClickAt(this, "Buttons/EquipButton", &ArtifactUpgradeResultUI::OnClickEquipBtn);
  OnClickAt(this, "Buttons/ChangeButton", &ArtifactUpgradeResultUI::OnClickEquipChangeBtn);
  // The change button is disabled for an artifact worn in the current preset: it needs a
  // collider to turn off.
  if (engine::Object* change = widgets::FindByPath(root, "Buttons/ChangeButton"))
    if (!change->GetComponent<widgets::BoxCollider>()) change->AddComponent<widgets::BoxCollider>();
  OnClickAt(this, "Buttons/UpgradeButton", &ArtifactUpgradeResultUI::SelectUpgradeBtn);
  OnClickAt(this, "BackButton", &ArtifactUpgradeResultUI::OnClickBackButton);
  WidgetAt<widgets::UILabel>(root, "Buttons/EquipButton/Label")
      ->SetText(ui::LocalText(kArtifactSheet, 30007));
  WidgetAt<widgets::UILabel>(root, "Buttons/ChangeButton/Label")
      ->SetText(ui::LocalText(kArtifactSheet, 30008));
  WidgetAt<widgets::UILabel>(root, "Buttons/UpgradeButton/Label")
      ->SetText(ui::LocalText(kArtifactSheet, 30009));
  WidgetAt<widgets::UILabel>(root, "Sharing/Label")->SetText(ui::LocalText(kArtifactSheet, 30108));
  auto weak = WeakAs<ArtifactUpgradeResultUI>();
  // Runs OnChangeToggle, which stores the choice, so it is remembered for the next result popup.
  widgets::EventDelegate::Set(sharingToggleBtn->onChange, [weak] {
    if (auto* s = weak.Get()) s->OnChangeToggle();
  });
}

// Only stores the data and looks up the rows. Start paints them, so this has to be called right
// after opening. The rows are found from the accumulated experience and may be null, in which case
// the readers assume level 1.
void ArtifactUpgradeResultUI::SetData(const Artifact& before, const Artifact& after,
                                      ArtifactResultUIType type) {
  beforeArtifact = before;
  afterArtifact = after;
  UIType = type;
  beforeArtifactAttribute = GU::GetArtifactAttribute_usingExp(
      GU::GetArtifactNationType(before.ArtifactType), before.ArtifactGrade,
      before.ArtifactAccumulratedCurrentExp);
  afterArtifactAttribute =
      GU::GetArtifactAttribute_usingExp(GU::GetArtifactNationType(after.ArtifactType),
                                        after.ArtifactGrade, after.ArtifactAccumulratedCurrentExp);
}

void ArtifactUpgradeResultUI::Start() {
  PopupController::Start();
  InitUI();
}

bool ArtifactUpgradeResultUI::AtMaxLevel() const {
  const int level = afterArtifactAttribute ? afterArtifactAttribute->ArtifactLevel : 1;
  return level >= GU::GetArtifactMaxLevel(TypeOf(afterArtifact), afterArtifact.ArtifactGrade);
}

void ArtifactUpgradeResultUI::InitUI() {
  const bool promotion = UIType == ArtifactResultUIType::Promotion;
  titleLabel->SetText(ui::LocalText(kArtifactSheet, promotion ? 7 : 30029));
  // At the highest level the buttons are replaced by the maximum mark, as no further upgrade is
  // possible.
  const bool top = AtMaxLevel();
  Show(objMaxLevel.Get(), top);
  Show(objBtns.Get(), !top);
  if (!top) {
    const std::string uuid = afterArtifact.ArtifactUUID.value_or("");
    // A worn artifact shows the change button, but disabled. If another of the same type is worn
    // or no place is free, the change button works. Otherwise the equip button is shown.
    const bool worn = GU::CheckEquipArtifact(uuid);
    const bool change =
        worn || GU::CheckEquipSameArtifactType(uuid) || GU::CheckFullEquipArtifact();
    Show(equipChangeBtnObj.Get(), change);
    Show(equipBtnObj.Get(), !change);
    if (auto* b = equipChangeBtnObj.Get() ? equipChangeBtnObj->GetComponent<widgets::UIButton>()
                                          : nullptr)
      b->SetIsEnabled(!worn);
  }
  const int afterGrade = afterArtifactAttribute ? afterArtifactAttribute->ArtifactGradeType
                                                : afterArtifact.ArtifactGrade;
  // The share option needs a high enough grade, membership of an alliance, and either a promotion
  // or the highest level.
  Show(sharingToggleBtn.Get(), afterGrade >= core::GameConst::ArtifactSharingMinGrade &&
                                   GU::CheckJoinAlliance() && (promotion || top));
  // Stays off when no choice has been saved yet.
  bool stored = false;
  GU::LoadLocalData(nDataTables::LocalSaveKey::LSK_ArtifactUpgradeMaxPopup_AllinaceSharing, stored);
  sharingToggleBtn->Set(stored, false);
  // Assigned directly, so closing the popup follows the saved choice even if the toggle's change
  // callback does not run.
  AllianceSharing = stored;
  ItemSprite->SetSpriteName(ImageOf(afterArtifact));
  PaintGrade(ItemBGSprite.Get(), afterArtifact.ArtifactGrade);
  ItemName->SetText(NameOf(afterArtifact));
  ItemGrade->SetText(ui::LocalFormat(kArtifactSheet, 30021, afterGrade));
  const int beforeLevel = beforeArtifactAttribute ? beforeArtifactAttribute->ArtifactLevel : 1;
  const int afterLevel = afterArtifactAttribute ? afterArtifactAttribute->ArtifactLevel : 1;
  // An upgrade changes only the level, so the level is enough. A promotion changes the grade too,
  // so both lines show grade and level.
  if (!promotion) {
    currentLevel->SetText(ui::LocalFormat(kArtifactSheet, 30010, beforeLevel));
    UpLevel->SetText(ui::LocalFormat(kArtifactSheet, 30010, afterLevel));
  } else {
    auto levelText = [](const nDataTables::cArtifact_Attribute* row, int level) {
      // With a maximum of 20, level 19 is written as a number and level 20 uses the fixed text. A
      // missing row uses the fixed text as well.
      const bool below = row && level < GU::GetArtifactMaxLevel(row->ArtifactFragmentNationType,
                                                                row->ArtifactGradeType);
      return below ? ui::LocalFormat(kArtifactSheet, 12, level) : ui::LocalText(kArtifactSheet, 14);
    };
    currentLevel->SetText(ui::LocalFormat(kArtifactSheet, 11, beforeArtifact.ArtifactGrade,
                                          levelText(beforeArtifactAttribute, beforeLevel)));
    UpLevel->SetText(ui::LocalFormat(kArtifactSheet, 11, afterArtifact.ArtifactGrade,
                                     levelText(afterArtifactAttribute, afterLevel)));
  }
  SetEffectLabel();
}

void ArtifactUpgradeResultUI::SetEffectLabel() {
  const int beforeLevel = beforeArtifactAttribute ? beforeArtifactAttribute->ArtifactLevel : 1;
  const int afterLevel = afterArtifactAttribute ? afterArtifactAttribute->ArtifactLevel : 1;
  // Each side uses its own grade and level, because a promotion changes both. The effect names
  // come from the artifact as it is afterwards.
  const auto before = EffectsOf(TypeOf(afterArtifact), beforeArtifact.ArtifactGrade, beforeLevel);
  const auto after = EffectsOf(TypeOf(afterArtifact), afterArtifact.ArtifactGrade, afterLevel);
  for (std::size_t i = 0; i < AbilityNameLabelList.size(); ++i) {
    if (i < after.size())
      AbilityNameLabelList[i]->SetText(GU::GetEffectExplainString(after[i].first));
    AbilityValueLabelList[i]->SetText(ValueText(before, i));
    const std::string v = ValueText(after, i);
    AbilityUpValueLabelList[i]->SetText(v);
    Show(AbilityArrowList[i], !v.empty());
  }
}

// Runs whenever the popup closes through OnClickBackButton, which the equip, change and upgrade
// buttons also use. Sharing therefore happens on leaving, not when the toggle is switched.
void ArtifactUpgradeResultUI::AllianceChannelSharing() {
  if (!AllianceSharing) return;
  if (!GU::CheckJoinAlliance()) {
    Notice(ui::LocalText("String_UI_Alliance", 10162));
    return;
  }
  const int grade = afterArtifact.ArtifactGrade;
  // Checked again here, because the saved choice can be on even when InitUI has hidden the toggle.
  if (grade < core::GameConst::ArtifactSharingMinGrade) return;
  const std::string type = std::to_string(afterArtifact.ArtifactType);
  if (UIType == ArtifactResultUIType::Promotion) {
    // The text is type, grade and level. The level is looked up with the grade before the
    // promotion, so a promotion to grade 4 asks for grade 3.
    Share(nDataTables::ChattingMessageType::CMT_AllianceShareToArtifactPromotionComplete,
          type + "," + std::to_string(grade) + "," +
              std::to_string(GU::GetArtifactLevelAfterPromotion(TypeOf(afterArtifact), grade - 1)));
    return;
  }
  // A plain upgrade is shared only once the experience is full for the grade.
  if (afterArtifact.ArtifactAccumulratedCurrentExp <
      GU::GetArtifactMaxAccumulrateExp(GU::GetArtifactNationType(afterArtifact.ArtifactType),
                                       grade))
    return;
  Share(nDataTables::ChattingMessageType::CMT_AllianceShareToArifactMaxLevelComplete,
        type + "," + std::to_string(grade));
}

void ArtifactUpgradeResultUI::OnChangeToggle() {
  AllianceSharing = sharingToggleBtn->Value();
  // Saved at once as 1 or 0, so the choice is kept however the popup is closed.
  GU::SaveLocalData(nDataTables::LocalSaveKey::LSK_ArtifactUpgradeMaxPopup_AllinaceSharing,
                    static_cast<int32_t>(AllianceSharing ? 1 : 0));
}

void ArtifactUpgradeResultUI::OnClickBackButton() {
  // Shares before closing, while the popup's data is certainly still there.
  AllianceChannelSharing();
  Close(ui::PopupType::ArtifactUpgradeResult);
}

void ArtifactUpgradeResultUI::OnClickEquipBtn() {
  // Copied first, because closing may destroy this popup and its members. After that only the
  // local copy is used.
  const Artifact a = afterArtifact;
  OnClickBackButton();
  if (auto* hub = routine::Hub<routine::HubArtifact>())
    hub->ReqEquipArtifact(a.ArtifactUUID.value_or(""));
}

void ArtifactUpgradeResultUI::OnClickEquipChangeBtn() {
  // The copy outlives the closing popup and tells the change screen which artifact to offer.
  const Artifact a = afterArtifact;
  OnClickBackButton();
  OpenEquipChange(a);
}

void ArtifactUpgradeResultUI::SelectUpgradeBtn() {
  // Compares experience and not level. On refusal the popup stays open and nothing is shared.
  if (afterArtifact.ArtifactAccumulratedCurrentExp >=
      GU::GetArtifactMaxAccumulrateExp(GU::GetArtifactNationType(afterArtifact.ArtifactType),
                                       afterArtifact.ArtifactGrade)) {
    Notice(ui::LocalText(kArtifactSheet, 10007));
    return;
  }
  // The artifact and the kind of result are both copied before closing, since both are members.
  const Artifact a = afterArtifact;
  const bool promotion = UIType == ArtifactResultUIType::Promotion;
  OnClickBackButton();
  // After an upgrade, the upgrade popup that opened this one is still underneath, so closing is
  // enough. After a promotion it is opened here, with the filters set to show everything.
  if (promotion)
    if (auto* p = Open<ArtifactUpgradeUI>(ui::PopupType::ArtifactUpgrade)) p->SetData(a, true);
}

}  // namespace content::artifacts
