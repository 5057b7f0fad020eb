/*
 * Shows one artifact, either as a preview or as a newly received one with a timed reveal. SetData
 * resolves the table rows for the artifact and mode, and InitUI, run from Start, paints from what
 * SetData stored. In receive mode InitUI also starts PlayRecieveEffect, which blocks input and
 * raises isEffectPlaying until it ends. Back, equip, change and upgrade leave through
 * CloseWithSharing, which refuses while that flag is up and otherwise sends the alliance message
 * before closing.
 */
#include "content/artifacts/ArtifactInfoPopup.h"

#include <algorithm>

#include "content/artifacts/ArtifactInventorySlot.h"
#include "core/GameConst.h"
#include "routine/HubAccess.h"
#include "routine/artifact/HubArtifact.h"
#include "routine/social/HubChat.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/device/LocalSave.h"
#include "rules/hero/ArtifactRules.h"
#include "rules/hero/HeroAndArtifact.h"
#include "tables/enums/SystemEnums.h"
#include "tables/groups/ArtifactTable.h"
#include "ui/UIText.h"
#include "widgets/Tween.h"

namespace content::artifacts {

namespace GU = rules::GameUtils;
using nDataTables::LocalSaveKey;

namespace {

// The top level row of the nation and grade.
const nDataTables::cArtifact_Attribute* TopLevelRow(nDataTables::ArtifactFragmentNationType nation,
                                                    int grade) {
  // Scans the whole table and keeps the matching row with the highest level, so row order doesn't
  // matter. The result points into the table and is null when nothing matches.
  auto t = datatables::ArtifactTable();
  const nDataTables::cArtifact_Attribute* best = nullptr;
  if (t)
    for (const auto& r : t->Artifact_Attribute)
      if (r.ArtifactFragmentNationType == nation && r.ArtifactGradeType == grade &&
          (!best || r.ArtifactLevel > best->ArtifactLevel))
        best = &r;
  return best;
}

}  // namespace

void ArtifactInfoPopup::Awake() {
  PopupController::Awake();
  AbilityNameLabelList.clear();
  AbilityValueLabelList.clear();
  // Names and values are pushed in pairs, so one index addresses both lists; PlayRecieveEffect
  // relies on that.
  for (int i = 1; i <= 4; ++i) {
    AbilityNameLabelList.push_back(LabelAt(GetObject(), "Effects/" + std::to_string(i) + "/Name"));
    AbilityValueLabelList.push_back(
        LabelAt(GetObject(), "Effects/" + std::to_string(i) + "/Value"));
  }
  objArtifactShine.clear();
  // The shine of grade g lands at index g - 1, and all six start hidden.
  for (int g = 1; g <= 6; ++g) {
    engine::Object* o = widgets::FindOrCreatePath(GetObject(), "Shines/" + std::to_string(g));
    Show(o, false);
    objArtifactShine.push_back(o);
  }
  Show(objEffectLabel.Get(), false);
  // A tween already on the object keeps its own settings; the 0.8 starting scale and kOpenSeconds
  // apply only when one has to be added.
  twOpenPopup = GetObject().GetComponent<widgets::TweenScale>();
  if (!twOpenPopup) {
    twOpenPopup = GetObject().AddComponent<widgets::TweenScale>();
    twOpenPopup->from = {0.8f, 0.8f, 1};
    twOpenPopup->duration = kOpenSeconds;
  }
  twOpenPopup->SetEnabled(false);
  OnClickAt(this, "Receive/EquipButton", &ArtifactInfoPopup::OnClickEquipBtn);
  OnClickAt(this, "Receive/ChangeButton", &ArtifactInfoPopup::OnClickEquipChangeBtn);
  OnClickAt(this, "BackButton", &ArtifactInfoPopup::OnClickBackButton);
  OnClickAt(this, "Upgrade/Button", &ArtifactInfoPopup::SelectUpgradeBtn);
  LabelAt(GetObject(), "Receive/EquipButton/Label")->SetText(ui::LocalText(kArtifactSheet, 30007));
  LabelAt(GetObject(), "Receive/ChangeButton/Label")->SetText(ui::LocalText(kArtifactSheet, 30008));
  LabelAt(GetObject(), "Receive/Sharing/Label")->SetText(ui::LocalText(kArtifactSheet, 30108));
  auto weak = WeakAs<ArtifactInfoPopup>();
  widgets::EventDelegate::Set(sharingToggleBtn->onChange, [weak] {
    if (auto* s = weak.Get()) s->OnChangeToggle();
  });
}

// Has to run before Start, since nothing here repaints the popup. In receive mode the level
// follows from the artifact's accumulated experience; in preview mode the experience is ignored
// and the grade's top level is used.
void ArtifactInfoPopup::SetData(const Artifact& artifact, artifactInfopopupType mode) {
  artifactData = artifact;
  popupType = mode;
  const auto nation = GU::GetArtifactNationType(artifact.ArtifactType);
  artifactAttribute =
      mode == artifactInfopopupType::artifactRecieve
          ? GU::GetArtifactAttribute_usingExp(nation, artifact.ArtifactGrade,
                                              artifact.ArtifactAccumulratedCurrentExp)
          : TopLevelRow(nation, artifact.ArtifactGrade);
  const auto type = static_cast<nDataTables::ArtifactType>(artifact.ArtifactType);
  // Cleared first so that an artifact without a table row can't keep the effect of an earlier one.
  // InitUI skips the effect labels when this is null.
  artifactEff.reset();
  if (auto t = datatables::ArtifactTable(); t && artifactAttribute)
    artifactEff =
        t->GetArtifactEffect(type, artifact.ArtifactGrade, artifactAttribute->ArtifactLevel);
  displayData = GU::GetArtifactDisplay(type);
  // The tween is null until Awake has run, in which case the opening animation is skipped.
  if (twOpenPopup) {
    twOpenPopup->ResetToBeginning();
    twOpenPopup->PlayForward();
  }
}

void ArtifactInfoPopup::Start() {
  PopupController::Start();
  InitUI();
}

void ArtifactInfoPopup::InitUI() {
  const bool receive = popupType == artifactInfopopupType::artifactRecieve;
  Show(objRecievePart.Get(), receive);
  Show(objUpgradePart.Get(), false);
  // Without a table row the artifact's own grade and level 1 are shown.
  const int grade =
      artifactAttribute ? artifactAttribute->ArtifactGradeType : artifactData.ArtifactGrade;
  const int level = artifactAttribute ? artifactAttribute->ArtifactLevel : 1;
  if (receive) {
    const std::string uuid = artifactData.ArtifactUUID.value_or("");
    // Exactly one of the two buttons is shown: change if either check holds, equip otherwise.
    const bool change = GU::CheckEquipSameArtifactType(uuid) || GU::CheckFullEquipArtifact();
    Show(equipChangeBtnObj.Get(), change);
    Show(equipBtnObj.Get(), !change);
    Show(sharingToggleBtn.Get(),
         GU::CheckJoinAlliance() && grade >= core::GameConst::ArtifactSharingMinGrade);
    // Starts as false, so sharing is off if the load writes nothing, even though the field itself
    // defaults to true.
    bool stored = false;
    GU::LoadLocalData(LocalSaveKey::LSK_ArtifactRecivePopup_AllinaceSharing, stored);
    sharingToggleBtn->Set(stored, false);
    // Set directly so that the field matches the toggle even if OnChangeToggle doesn't run.
    AllianceSharing = stored;
    StartRoutine(PlayRecieveEffect(this));
  } else {
    Show(sharingToggleBtn.Get(), false);
  }
  ItemSprite->SetSpriteName(displayData ? displayData->ArtifactImg : std::string());
  PaintGrade(ItemBGSprite.Get(), artifactData.ArtifactGrade);
  ItemName->SetText(ui::LocalFormat(kArtifactSheet, 30030, level, NameOf(artifactData)));
  ItemGrade->SetText(ui::LocalFormat(kArtifactSheet, 30021, grade));
  if (artifactEff) SetEffectLabels(AbilityNameLabelList, AbilityValueLabelList, artifactData);
}

engine::Routine ArtifactInfoPopup::PlayRecieveEffect(ArtifactInfoPopup* self) {
  self->isEffectPlaying = true;
  if (ui::UIManager* m = Manager()) m->SetBlockInput(true);
  for (std::size_t i = 0; i < self->AbilityNameLabelList.size(); ++i) {
    Show(self->AbilityNameLabelList[i], false);
    Show(self->AbilityValueLabelList[i], false);
  }
  // Waits for the opening tween, including its delay, so the shine doesn't appear while the popup
  // is still growing.
  engine::WaitSeconds open{
      self->twOpenPopup ? self->twOpenPopup->delay + self->twOpenPopup->duration : kOpenSeconds};
  co_await open;
  // Clamped before it becomes an index: grade 6 gives 5, and a grade of 0 gives 0 instead of -1.
  const int shine = std::clamp(self->artifactData.ArtifactGrade, 1, 6) - 1;
  for (engine::Object* o : self->objArtifactShine) Show(o, false);
  Show(self->objArtifactShine[shine], true);
  Show(self->objEffectLabel.Get(), true);
  engine::WaitSeconds step{0.2};
  co_await step;
  for (std::size_t i = 0; i < self->AbilityNameLabelList.size(); ++i) {
    Show(self->AbilityNameLabelList[i], true);
    Show(self->AbilityValueLabelList[i], true);
    engine::WaitSeconds next{0.2};
    co_await next;
  }
  engine::WaitSeconds pause{0.4};
  co_await pause;
  Show(self->objEffectLabel.Get(), false);
  Show(self->objArtifactShine[shine], false);
  if (ui::UIManager* m = Manager()) m->SetBlockInput(false);
  self->isEffectPlaying = false;
}

// The flag is tested so that a popup whose effect has ended doesn't lift a block set by someone
// else.
void ArtifactInfoPopup::OnDestroy() {
  // A popup closed mid-effect must not leave the input blocked.
  if (isEffectPlaying)
    if (ui::UIManager* m = Manager()) m->SetBlockInput(false);
  PopupController::OnDestroy();
}

// Callers must check the result: on false the popup is still open and their follow-up action must
// not run.
bool ArtifactInfoPopup::CloseWithSharing() {
  if (isEffectPlaying) return false;
  if (popupType == artifactInfopopupType::artifactRecieve) AllianceChannelSharing();
  Close(ui::PopupType::ArtifactInfo);
  return true;
}

void ArtifactInfoPopup::OnClickBackButton() { CloseWithSharing(); }

// Sends nothing if sharing is off or the grade is too low. Membership is tested again here, at
// closing time. The message body is the type and grade joined by a comma, so type 12 of grade 5 is
// sent as "12,5".
void ArtifactInfoPopup::AllianceChannelSharing() {
  if (!AllianceSharing || artifactData.ArtifactGrade < core::GameConst::ArtifactSharingMinGrade)
    return;
  if (!GU::CheckJoinAlliance()) {
    Notice(ui::LocalText("String_UI_Alliance", 10162));
    return;
  }
  if (auto* hub = routine::Hub<routine::HubChat>())
    hub->ReqSendChatForShare(
        nDataTables::ChattingType::CTT_Alliance,
        nDataTables::ChattingMessageType::CMT_AllianceShareToArtifactRestoreComplete,
        std::to_string(artifactData.ArtifactType) + "," +
            std::to_string(artifactData.ArtifactGrade));
}

// Saved on each change, so the next received artifact starts with the same choice.
void ArtifactInfoPopup::OnChangeToggle() {
  AllianceSharing = sharingToggleBtn->Value();
  GU::SaveLocalData(LocalSaveKey::LSK_ArtifactRecivePopup_AllinaceSharing,
                    static_cast<int32_t>(AllianceSharing ? 1 : 0));
}

void ArtifactInfoPopup::OnClickEquipBtn() {
  // Copied before closing, because the popup and its artifactData may not outlive the close.
  const Artifact a = artifactData;
  if (!CloseWithSharing()) return;
  if (auto* hub = routine::Hub<routine::HubArtifact>())
    hub->ReqEquipArtifact(a.ArtifactUUID.value_or(""));
}

void ArtifactInfoPopup::OnClickEquipChangeBtn() {
  const Artifact a = artifactData;
  if (!CloseWithSharing()) return;
  OpenEquipChange(a);
}

// Opens the upgrade only while experience is below the grade's maximum. At 499 of 500 it opens; at
// 500 of 500 the player gets the notice and this popup stays.
void ArtifactInfoPopup::SelectUpgradeBtn() {
  const auto nation = GU::GetArtifactNationType(artifactData.ArtifactType);
  if (artifactData.ArtifactAccumulratedCurrentExp <
      GU::GetArtifactMaxAccumulrateExp(nation, artifactData.ArtifactGrade)) {
    const Artifact a = artifactData;
    if (CloseWithSharing()) OpenUpgrade(a);
    return;
  }
  Notice(ui::LocalText(kArtifactSheet, 10007));
}

}  // namespace content::artifacts
