/*
 * Presents the artifact set of one category, as a banner and as a popup with a row per piece
 * count. A click on the banner passes its category to the popup, which takes the lowest-grade set
 * to decide which piece counts get a row. Each row then looks up the bonus of every grade for its
 * own count. The category has to be stored before a view starts, because Start is what paints it.
 */
#include "content/artifacts/ArtifactSetUI.h"

#include <algorithm>

#include "content/artifacts/ArtifactRestorePopup.h"
#include "core/Resmanager.h"
#include "engine/AssetBundle.h"
#include "rules/hero/EffectTexts.h"
#include "tables/groups/ArtifactTable.h"
#include "ui/UIText.h"

namespace content::artifacts {

namespace GU = rules::GameUtils;
using nDataTables::ArtifactDisplayCategoryType;
using nDataTables::cArtifactSet_Attribute;
using nDataTables::cArtifactSet_Effect;

namespace {

constexpr const char* kSetNameSheet = "String_Name_ArtifactSet";
constexpr const char* kSetExplainSheet = "String_Explain_ArtifactSet";
constexpr int kSetGrades = 3;

// The piece count must match exactly, so a count between two steps finds nothing. The result
// points into the table and is valid only while the table stays loaded.
const cArtifactSet_Effect* SetEffectOf(nDataTables::ArtifactSetGroupType group, int pieces) {
  auto t = datatables::ArtifactTable();
  if (!t) return nullptr;
  for (const auto& e : t->ArtifactSet_Effect)
    if (e.ArtifactSetGroupType == group && e.PartEquipCount == pieces) return &e;
  return nullptr;
}

// Only a PNG counts as a picture.
bool IsPicture(const std::string& path) {
  const auto asset = core::Resmanager::Load(path, "png");
  if (!asset) return false;
  static constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  const auto& bytes = asset->Bytes();
  // The length is checked first, because comparing eight signature bytes against a shorter file
  // would read past its end.
  return bytes.size() >= sizeof kSignature &&
         std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin());
}

}  // namespace

// Returns an empty list when the table is missing. The rows are borrowed from the table, not
// copied.
std::vector<const cArtifactSet_Attribute*> SetRowsOf(ArtifactDisplayCategoryType category) {
  std::vector<const cArtifactSet_Attribute*> rows;
  if (auto t = datatables::ArtifactTable())
    for (const auto& a : t->ArtifactSet_Attribute)
      if (a.DisplayArtifactCategory == category) rows.push_back(&a);
  std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) {
    return a->ArtifactGradeType < b->ArtifactGradeType;
  });
  return rows;
}

// --- The banner ---

void ArtifactSetInfoItem::Awake() {
  View::Awake();
  OnClickAt(this, "DetailButton", &ArtifactSetInfoItem::OnClickDetailInfoBtn);
}

void ArtifactSetInfoItem::Start() {
  View::Start();
  SetUI();
}

void ArtifactSetInfoItem::SetUI() {
  // Takes the first match in table order, without sorting by grade as SetRowsOf does.
  const cArtifactSet_Attribute* first = nullptr;
  if (auto t = datatables::ArtifactTable())
    for (const auto& a : t->ArtifactSet_Attribute)
      if (a.DisplayArtifactCategory == curCategoryType) {
        first = &a;
        break;
      }
  if (!first) {
    // Hides the whole banner, so the screen's list shows no empty frame.
    Show(&GetObject(), false);
    return;
  }
  const std::string path = "BackgroundImage/" + first->ArtifactSetImg;
  // A path that fails the picture test clears the texture, so no earlier picture stays on screen.
  texture->mainTexture = IsPicture(path) ? path : std::string();
  nameLabel->SetText(ui::LocalText(kSetNameSheet, first->ArtifactSetNameString));
  explainLabel->SetText(ui::LocalText(kSetExplainSheet, first->ArtifactSetExplainString));
}

void ArtifactSetInfoItem::OnClickDetailInfoBtn() {
  // SetData only stores the category. It works after Open because the popup paints itself later,
  // in its Start.
  if (auto* p = Open<ArtifactSetUI>(ui::PopupType::ArtifactSet)) p->SetData(curCategoryType);
}

// --- One row of the popup ---

void ArtifactSetEffectInfoItem::Awake() {
  // Both lists share one index: entry 0 holds "Grade1" and "Value1". They must be filled before
  // SetData, which loops over them and would otherwise paint no grades.
  View::Awake();
  lbGrades.clear();
  lbEffectValues.clear();
  for (int k = 1; k <= kSetGrades; ++k) {
    lbGrades.push_back(WidgetAt<widgets::UILabel>(GetObject(), "Grade" + std::to_string(k)));
    lbEffectValues.push_back(WidgetAt<widgets::UILabel>(GetObject(), "Value" + std::to_string(k)));
  }
}

void ArtifactSetEffectInfoItem::SetData(ArtifactDisplayCategoryType cateType, int equipCount) {
  lbArtifactSet->SetText(ui::LocalFormat(kArtifactSheet, 30043, equipCount));
  const auto setAttr = SetRowsOf(cateType);
  // Column k belongs to the k-th set by grade. With two sets in the category, the third column is
  // blanked.
  for (std::size_t k = 0; k < lbGrades.size(); ++k) {
    const cArtifactSet_Attribute* a = k < setAttr.size() ? setAttr[k] : nullptr;
    lbGrades[k]->SetText(a ? ui::LocalFormat(kArtifactSheet, 30021, a->ArtifactGradeType)
                           : std::string());
    // Each grade has a set group of its own, so the bonus is looked up per column.
    const cArtifactSet_Effect* e = a ? SetEffectOf(a->ArtifactSetGroupType, equipCount) : nullptr;
    lbEffectValues[k]->SetText(e ? GU::GetEffectValueString(e->EffectTypeID, e->EffectValue)
                                 : std::string());
    // The row has one effect name for all its columns, taken from the lowest grade.
    if (k == 0)
      lbEffectName->SetText(e ? GU::GetEffectExplainString(e->EffectTypeID) : std::string());
  }
}

// --- The popup ---

void ArtifactSetUI::Awake() {
  PopupController::Awake();
  OnClickAt(this, "BackButton", &ArtifactSetUI::OnClickBackButton);
}

void ArtifactSetUI::Start() {
  PopupController::Start();
  SetUI();
}

void ArtifactSetUI::SetUI() {
  // Cleared together with the children, since the list holds pointers to the rows just destroyed.
  DestroyChildren(grEffect->GetObject());
  rows.clear();
  const auto setList = SetRowsOf(curCategorytype);
  // A category without set rows shows none.
  if (setList.empty()) {
    lbSetName->SetText(std::string());
    return;
  }
  std::vector<const cArtifactSet_Effect*> effects;
  // The lowest-grade set alone decides the rows: bonuses at 2, 4 and 6 pieces give three rows, in
  // that order after the sort.
  if (auto t = datatables::ArtifactTable())
    for (const auto& e : t->ArtifactSet_Effect)
      if (e.ArtifactSetGroupType == setList.front()->ArtifactSetGroupType) effects.push_back(&e);
  std::stable_sort(effects.begin(), effects.end(), [](const auto* a, const auto* b) {
    return a->PartEquipCount < b->PartEquipCount;
  });
  for (const cArtifactSet_Effect* e : effects) {
    engine::Object* o = grEffect->GetObject().CreateChild(std::to_string(rows.size() + 1));
    auto* row = o->AddComponent<ArtifactSetEffectInfoItem>();
    row->BindParts();
    // The row gets only the piece count and finds the bonuses of the other grades itself.
    row->SetData(curCategorytype, e->PartEquipCount);
    rows.push_back(row);
  }
  grEffect->Reposition();
  lbSetName->SetText(ui::LocalText(kSetNameSheet, setList.front()->ArtifactSetNameString));
}

void ArtifactSetUI::OnClickArtifactIconCB(const Artifact& artifact) {
  OpenRestore(static_cast<nDataTables::ArtifactType>(artifact.ArtifactType));
}

void ArtifactSetUI::OnClickBackButton() { Close(ui::PopupType::ArtifactSet); }

}  // namespace content::artifacts
