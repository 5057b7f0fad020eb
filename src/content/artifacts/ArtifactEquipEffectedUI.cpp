/*
 * Fills the two effect sections once, in Start, both through Fill, which makes one row per summed
 * effect and adds each row to the shared listCnt. The count has to be zeroed before the first
 * section and read only after the second, because it decides whether the empty notice shows.
 */
#include "content/artifacts/ArtifactEquipEffectedUI.h"

#include "rules/hero/EffectTexts.h"
#include "ui/UIText.h"

namespace content::artifacts {

void ArtifactEquipEffectedList::SetInfo(nDataTables::EffectTypeID type, float value) {
  effectNameLabel->SetText(rules::GameUtils::GetEffectExplainString(type));
  effectValueLabel->SetText(rules::GameUtils::GetEffectValueString(type, value));
}

void ArtifactEquipEffectedUI::Awake() {
  PopupController::Awake();
  OnClickAt(this, "BackButton", &ArtifactEquipEffectedUI::OnClickBackButton);
  lbEmpty()->SetText(ui::LocalText(kArtifactSheet, 30107));
  // Hidden until the rows are counted: the first frame must not say no effect is active.
  Show(emptyObj.Get(), false);
}

widgets::UILabel* ArtifactEquipEffectedUI::lbEmpty() { return LabelAt(GetObject(), "Empty/Label"); }

void ArtifactEquipEffectedUI::Start() {
  PopupController::Start();
  listCnt = 0;
  SetArtifactSetEffect();
  SetArtifactNormalEffect();
  // Laid out only now, when both sections are filled or hidden; the scroll position is then reset
  // against the final layout.
  table->Reposition();
  scrollView->ResetPosition();
  Show(emptyObj.Get(), listCnt < 1);
}

void ArtifactEquipEffectedUI::SetArtifactSetEffect() {
  Fill(rules::GameUtils::GetArtifactSetEffectDictionary(), setEffectObj.Get(), setGrid.Get());
}

void ArtifactEquipEffectedUI::SetArtifactNormalEffect() {
  Fill(rules::GameUtils::GetArtifactEquipEffectDictionary(), normalEffectObj.Get(),
       normalGrid.Get());
}

void ArtifactEquipEffectedUI::Fill(const rules::GameUtils::ArtifactEffectDictionary& sums,
                                   engine::Object* section, widgets::UIGrid* grid) {
  Show(section, !sums.empty());
  if (sums.empty() || !grid) return;
  // The dictionary is ordered by the type's number.
  int n = 0;
  for (const auto& [type, value] : sums) {
    // Names run from "1" within each section. Rows are created without looking for an existing
    // one, so Fill counts on being called once per grid.
    engine::Object* o = grid->GetObject().CreateChild(std::to_string(++n));
    auto* row = o->AddComponent<ArtifactEquipEffectedList>();
    row->BindParts();
    row->SetInfo(type, value);
    ++listCnt;
  }
  grid->Reposition();
}

void ArtifactEquipEffectedUI::OnClickBackButton() { Close(ui::PopupType::ArtifactEquipEffected); }

}  // namespace content::artifacts
