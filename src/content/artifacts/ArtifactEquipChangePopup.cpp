/*
 * Lets the player pick which worn artifact gives up its slot to another one. SetInfo stores the
 * new artifact and rebuilds the rows: it is shown in a fixed row without a toggle, and the
 * candidates come from the current preset. A row looks up its slot from its equip entry and notes
 * in checkSelect whether it is ticked, and OnChange sends the ticked row's slot to the hub. The
 * popup closes when the Equip hook arrives and not when the request is sent.
 */
#include "content/artifacts/ArtifactEquipChangePopup.h"

#include "routine/HubAccess.h"
#include "routine/artifact/HubArtifact.h"
#include "rules/hero/ArtifactRules.h"
#include "tables/enums/HeroEnums.h"
#include "ui/UIText.h"

namespace content::artifacts {

namespace GU = rules::GameUtils;
// One row of the candidates is chosen at a time.
constexpr int kChangeGroup = 1109;

void ArtifactEquipChangeList::Awake() {
  View::Awake();
  liLbArtifactAbilityName.clear();
  liLbArtifactAbilityValue.clear();
  // Names and values are pushed in the same pass, so an index means the same effect in both lists
  // when SetEffectLabels fills them.
  for (int i = 1; i <= 4; ++i) {
    const std::string pair = "Effects/" + std::to_string(i);
    for (auto [list, leaf] :
         {std::pair{&liLbArtifactAbilityName, "/Name"}, {&liLbArtifactAbilityValue, "/Value"}}) {
      engine::Object* o = widgets::FindOrCreatePath(GetObject(), pair + leaf);
      auto* l = o->GetComponent<widgets::UILabel>();
      list->push_back(l ? l : o->AddComponent<widgets::UILabel>());
    }
  }
  auto weak = WeakAs<ArtifactEquipChangeList>();
  widgets::EventDelegate::Set(toggle->onChange, [weak] {
    if (auto* s = weak.Get()) s->OnCheck();
  });
}

void ArtifactEquipChangeList::SetInfo(const Artifact* a) {
  if (!a) {
    artifact.reset();
    return;
  }
  // Stored as a copy, so later repaints do not depend on the caller's pointer.
  artifact = *a;
  // The slot changes only if the artifact has an equip entry; otherwise it keeps its earlier
  // value.
  if (const auto* e = EquipEntryOf(a->ArtifactUUID.value_or("")))
    slot = e->ArtifactEquipmentSlotType;
  SetUI();
}

void ArtifactEquipChangeList::SetUI() {
  if (!artifact) return;
  spArtifact->SetSpriteName(ImageOf(*artifact));
  PaintGrade(spArtifactGradeBG.Get(), artifact->ArtifactGrade);
  lbArtifactLVAndName->SetText(
      ui::LocalFormat(kLordInfoSheet, 10088, LevelOf(*artifact), NameOf(*artifact)));
  artifactLevelLabel->SetText(ui::LocalFormat(kLordInfoSheet, 10101, LevelOf(*artifact)));
  SetEffectLabels(liLbArtifactAbilityName, liLbArtifactAbilityValue, *artifact);
}

// Runs when the row's toggle changes either way. The flag is cleared first and set again only if
// this row's own toggle fired and is now on, so a row that is unticked loses its mark.
void ArtifactEquipChangeList::OnCheck() {
  checkSelect = false;
  widgets::UIToggle* fired = widgets::UIToggle::current;
  if (fired && fired == toggle.Get() && fired->Value()) checkSelect = true;
}

void ArtifactEquipChangePopup::Awake() {
  PopupController::Awake();
  Observe(this, &ArtifactEquipChangePopup::OnHook);
  OnClickAt(this, "ChangeButton", &ArtifactEquipChangePopup::OnChange);
  OnClickAt(this, "BackButton", &ArtifactEquipChangePopup::OnClickBackButton);
  if (auto* l = widgets::FindOrCreatePath(GetObject(), "ChangeButton/Label")) {
    auto* label = l->GetComponent<widgets::UILabel>();
    (label ? label : l->AddComponent<widgets::UILabel>())
        ->SetText(ui::LocalText("String_UI_Artifact", 30008));
  }
}

void ArtifactEquipChangePopup::SetInfo(const Artifact& a) {
  artifact = a;
  SetScroll();
}

void ArtifactEquipChangePopup::SetScroll() {
  // Destroys the old rows before their pointers are dropped, so a further SetInfo does not stack a
  // second set under the grid.
  for (ArtifactEquipChangeList* row : liEquipArtifactEquipChangeList)
    if (row) GetObject().GetEngine().Destroy(&row->GetObject());
  liEquipArtifactEquipChangeList.clear();
  // The fixed row is found or made once and kept across rebuilds; only its content is filled
  // again.
  if (!selectArtifactEquipChangeList) {
    engine::Object* o = widgets::FindOrCreatePath(GetObject(), "Select");
    selectArtifactEquipChangeList = o->GetComponent<ArtifactEquipChangeList>();
    if (!selectArtifactEquipChangeList)
      selectArtifactEquipChangeList = o->AddComponent<ArtifactEquipChangeList>();
  }
  selectArtifactEquipChangeList->SetInfo(&artifact);
  // This row shows the incoming artifact and is not a choice, so its toggle is hidden.
  Show(&selectArtifactEquipChangeList->toggle->GetObject(), false);
  std::vector<const Artifact*> candidates;
  const std::string uuid = artifact.ArtifactUUID.value_or("");
  // If an artifact of the same type is already worn, it is the only candidate, and the search
  // stops at the first match. Otherwise each preset entry gets a row, so three entries give three
  // rows.
  if (GU::CheckEquipSameArtifactType(uuid)) {
    for (const auto& e : PresetEntries()) {
      const Artifact* worn = e.ArtifactUUID ? GU::GetArtifact(*e.ArtifactUUID) : nullptr;
      if (worn && worn->ArtifactType == artifact.ArtifactType) {
        candidates.push_back(worn);
        break;
      }
    }
  } else {
    // An entry without an artifact adds a null, which keeps the rows in line with the entries.
    for (const auto& e : PresetEntries())
      candidates.push_back(
          e.ArtifactUUID && !e.ArtifactUUID->empty() ? GU::GetArtifact(*e.ArtifactUUID) : nullptr);
  }
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    engine::Object* o = grid->CreateChild(std::to_string(i + 1));
    auto* row = o->AddComponent<ArtifactEquipChangeList>();
    row->BindParts();
    // The shared group lets one row be ticked at a time. Since optionCanBeNone also allows none,
    // OnChange has to handle an empty choice.
    row->toggle->group = kChangeGroup;
    row->toggle->optionCanBeNone = true;
    row->SetInfo(candidates[i]);
    liEquipArtifactEquipChangeList.push_back(row);
  }
}

void ArtifactEquipChangePopup::OnChange() {
  // 0 means that no slot was found among the ticked rows; the player then gets a message and no
  // request is sent.
  uint16_t slot = 0;
  for (ArtifactEquipChangeList* row : liEquipArtifactEquipChangeList)
    if (row && row->checkSelect) slot = row->slot;
  if (slot == 0) {
    OkMessage(ui::LocalText(kLordInfoSheet, 10116));
    return;
  }
  if (auto* hub = routine::Hub<routine::HubArtifact>())
    hub->ReqEquipArtifact(artifact.ArtifactUUID.value_or(""),
                          static_cast<nDataTables::ArtifactEquipmentSlotType>(slot));
}

// Other hooks are ignored, so the popup stays open until an equip is reported.
void ArtifactEquipChangePopup::OnHook(ArtifactHook hook) {
  if (hook == ArtifactHook::Equip) OnClickBackButton();
}

void ArtifactEquipChangePopup::OnClickBackButton() { Close(ui::PopupType::ArtifactEquipChange); }

}  // namespace content::artifacts
