/*
 * Draws an artifact type at its display grade with a button into restoration, and runs the popup
 * for choosing among that type's fragments. InitUI reads the tables for curType, totals the
 * matching fragments held by the town and picks the button from that total; a fragment
 * notification runs it again. In the choice popup, SetData makes one cell per fragment kind and
 * gives each the caller's callback. A tapped cell reports its kind and closes the popup, while
 * back runs the cancel callback instead.
 */
#include "content/artifacts/ArtifactRestoreIcon.h"

#include <algorithm>

#include "content/artifacts/ArtifactRestorePopup.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "rules/hero/ArtifactRules.h"
#include "rules/hero/EffectTexts.h"
#include "rules/hero/HeroAndArtifact.h"
#include "tables/groups/ArtifactTable.h"
#include "tables/groups/ItemTable.h"
#include "ui/UIText.h"

namespace content::artifacts {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;

namespace {

// Reuses a button already on the object, so repeated calls do not stack components.
widgets::UIButton* OwnButton(engine::Object& o) {
  auto* b = o.GetComponent<widgets::UIButton>();
  return b ? b : o.AddComponent<widgets::UIButton>();
}

}  // namespace

void ArtifactRestoreIcon::Awake() {
  View::Awake();
  artifactEffectLabel.clear();
  artifactEffectValueLabel.clear();
  // InitUI indexes both lists from 0 to 3 without checking their size, so this loop must fill four
  // entries in each. Index 0 is "Effects/1".
  for (int i = 1; i <= 4; ++i) {
    artifactEffectLabel.push_back(
        WidgetAt<widgets::UILabel>(GetObject(), "Effects/" + std::to_string(i) + "/Name"));
    artifactEffectValueLabel.push_back(
        WidgetAt<widgets::UILabel>(GetObject(), "Effects/" + std::to_string(i) + "/Value"));
  }
  Observe(this, &ArtifactRestoreIcon::OnHook);
}

// curType has to be set before this runs: SetData only stores the type and draws nothing.
void ArtifactRestoreIcon::Start() {
  View::Start();
  Init();
}

void ArtifactRestoreIcon::OnHook(ArtifactHook hook) {
  if (hook == ArtifactHook::Fragments) Init();
}

void ArtifactRestoreIcon::InitUI() {
  const auto* display = GU::GetArtifactDisplay(curType);
  // The top level of the display grade serves twice, in the name text and as the key of the effect
  // row below.
  const int level = GU::GetArtifactMaxLevel(curType, defaultDisplayGrade);
  artifactLvNameLabel->SetText(
      ui::LocalFormat(kArtifactSheet, 30030, level, GU::GetArtifactName(curType)));
  if (display) {
    artifactSprite->SetSpriteName(display->ArtifactImg);
    if (const auto* cat = CategoryRow(display->ArtifactDisplayCategoryType))
      artifactCategoryLabel->SetText(
          ui::LocalText("String_Name_ArtifactCategory", cat->CategoryString));
  }
  PaintGrade(gradeSprite.Get(), defaultDisplayGrade);
  // Adds up all fragment kinds of the type over all slots: 3 of one kind and 4 of another make 7.
  // Slots without an item are skipped.
  int64_t held = 0;
  if (const auto& town = core::GameData::MyTownInfo)
    for (const auto* row : FragmentRowsOf(curType))
      for (const pc::InvenSlot& slot : town->ArtifactFragmentList)
        if (slot.Item && slot.Item->ItemType == static_cast<uint16_t>(row->ItemTypeNum))
          held += slot.Item->ItemCount;
  restoreBtnLabel->SetText(ui::LocalText(kArtifactSheet, 30034));
  // Both buttons open the popup: the disabled one only looks it.
  widgets::UIButton* shown =
      held < core::GameConst::ArtifactUseFragmentCount ? disableBtn.Get() : restoreBtn.Get();
  ShowOnly(shown);
  OnClick(shown, this, &ArtifactRestoreIcon::OnClickRestoreBtn);
  const auto row = datatables::ArtifactTable() ? datatables::ArtifactTable()->GetArtifactEffect(
                                                     curType, defaultDisplayGrade, level)
                                               : nullptr;
  // The buttons are settled by now, so a missing effect row leaves only the effect labels
  // untouched.
  if (!row) return;
  // The row keeps its effects in numbered columns; the array lets one loop fill the label lists by
  // index.
  const std::pair<nDataTables::EffectTypeID, float> effects[] = {
      {row->EffectTypeID1, row->EffectValue1},
      {row->EffectTypeID2, row->EffectValue2},
      {row->EffectTypeID3, row->EffectValue3},
      {row->EffectTypeID4, row->EffectValue4}};
  for (std::size_t i = 0; i < 4; ++i) {
    artifactEffectLabel[i]->SetText(GU::GetEffectExplainString(effects[i].first));
    artifactEffectValueLabel[i]->SetText(
        GU::GetEffectValueString(effects[i].first, effects[i].second));
  }
  ShowFilledEffectRows(artifactEffectLabel, artifactEffectValueLabel);
}

// Comparing pointers shows the given button and hides the other two, so callers need not know
// which was visible before.
void ArtifactRestoreIcon::ShowOnly(widgets::UIButton* shown) {
  for (widgets::UIButton* b : {restoreBtn.Get(), disableBtn.Get(), viewBtn.Get()})
    Show(b, b == shown);
}

void ArtifactRestoreIcon::OnRestoreBtnParts() { ShowOnly(restoreBtn.Get()); }
void ArtifactRestoreIcon::OnDisableBtnParts() { ShowOnly(disableBtn.Get()); }
void ArtifactRestoreIcon::OnViewBtnParts() { ShowOnly(viewBtn.Get()); }

void ArtifactRestoreIcon::OnClickRestoreBtn() { OpenRestore(curType); }

// --- The fragment choice popup ---

void ChooseFragmentPopup::Awake() {
  PopupController::Awake();
  OnClickAt(this, "BackButton", &ChooseFragmentPopup::OnClickBackButton);
}

// Goes through the type's fragment rows, not itemList, so kinds the caller left out still appear.
// With kinds A and B and a list holding only 5 of B, the cells show 0 and 5. Entries of other
// types are ignored.
void ChooseFragmentPopup::SetData(nDataTables::ArtifactType type,
                                  const std::vector<pc::InvenItem>& itemList,
                                  OnClickFragmentCB callback, core::voidDelegate cancel) {
  del_cancel = std::move(cancel);
  DestroyChildren(grid->GetObject());
  for (const auto* row : FragmentRowsOf(type)) {
    pc::InvenItem item;
    item.ItemType = static_cast<uint16_t>(row->ItemTypeNum);
    item.ItemCount = 0;
    for (const pc::InvenItem& given : itemList)
      if (given.ItemType == item.ItemType) item.ItemCount = given.ItemCount;
    engine::Object* o = grid->GetObject().CreateChild(std::to_string(item.ItemType));
    auto* cell = o->AddComponent<ChooseFragmentIcon>();
    cell->BindParts();
    // The callback is passed as a copy, not moved, because every cell in the loop needs its own.
    cell->SetData(item, type, callback);
  }
  grid->Reposition();
}

// Cancel runs only on this path; choosing a fragment closes the popup without it.
void ChooseFragmentPopup::OnClickBackButton() {
  if (del_cancel) del_cancel();
  Close(ui::PopupType::ChooseFragment);
}

void ChooseFragmentIcon::Awake() {
  View::Awake();
  OnClick(OwnButton(GetObject()), this, &ChooseFragmentIcon::OnClickFragment);
}

// All kinds of a type share the artifact's picture, so the grade backdrop and the count are what
// tell the cells apart.
void ChooseFragmentIcon::SetData(const pc::InvenItem& item, nDataTables::ArtifactType type,
                                 ChooseFragmentPopup::OnClickFragmentCB cb) {
  curItem = item;
  callback = std::move(cb);
  if (const auto* d = GU::GetArtifactDisplay(type)) fragmentSprite->SetSpriteName(d->ArtifactImg);
  if (const auto* row = FragmentRowOf(item.ItemType))
    PaintGrade(gradeSprite.Get(), row->ArtifactGradeType);
  countLabel->SetText(std::to_string(item.ItemCount));
}

// Reports the kind first and closes afterwards. The count is not checked here, so a kind shown
// with 0 is reported too.
void ChooseFragmentIcon::OnClickFragment() {
  if (callback) callback(curItem.ItemType);
  Close(ui::PopupType::ChooseFragment);
}

}  // namespace content::artifacts
