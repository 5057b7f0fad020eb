/*
 * Builds a column of category buttons and fills one item list for the chosen button: display icons
 * for a category, or artifacts worked out from the held fragments for ADCT_None. Init creates the
 * buttons and then selects the first. From then on both a click and a fragment hook go through
 * OnClickCategoryBtnCB, which discards the items and builds them anew. curListType remembers the
 * choice between rebuilds, and listArtifactSlot has to be emptied whenever the rows it points to
 * are destroyed.
 */
#include "content/artifacts/ArtifactCategoryUI.h"

#include <algorithm>
#include <map>

#include "base/Enum.h"
#include "base/Format.h"
#include "content/artifacts/ArtifactInventoryPopup.h"
#include "content/artifacts/ArtifactRestoreIcon.h"
#include "content/artifacts/ArtifactSetUI.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/services/HubTutorial.h"
#include "core/services/Services.h"
#include "routine/HubCore.h"
#include "rules/hero/ArtifactRules.h"
#include "tables/groups/ArtifactTable.h"
#include "ui/TutorialTargetMark.h"
#include "ui/UIText.h"

namespace content::artifacts {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
using nDataTables::ArtifactDisplayCategoryType;

void ArtifactCategoryBtn::Awake() {
  View::Awake();
  // The object may come without a button component, in which case one is added so that the click
  // has something to attach to.
  auto* b = GetObject().GetComponent<widgets::UIButton>();
  OnClick(b ? b : GetObject().AddComponent<widgets::UIButton>(), this,
          &ArtifactCategoryBtn::SetOnClickCategoryBtn);
}

void ArtifactCategoryBtn::SetBtn(ArtifactDisplayCategoryType t) {
  // Stored first, because both calls below read it.
  type = t;
  SetUI();
  SetTutoTarget();
}

void ArtifactCategoryBtn::SetTutoTarget() {
  using T = nDataTables::TutorialSpecialAtionType;
  switch (type) {
    case ArtifactDisplayCategoryType::ADCT_None:
      return ui::AddTutorialTarget(GetObject(), T::TSAT_Cursor_CanRestoraion);
    case ArtifactDisplayCategoryType::ADCT_Common:
      return ui::AddTutorialTarget(GetObject(), T::TSAT_Cursor_NormalArtifact);
    case ArtifactDisplayCategoryType::ADCT_Korea:
      return ui::AddTutorialTarget(GetObject(), T::TSAT_Cursor_NationalArtifact);
    default:
      return;
  }
}

void ArtifactCategoryBtn::SetUI() {
  Show(objSelected.Get(), false);
  if (type == ArtifactDisplayCategoryType::ADCT_None) {
    spNation->SetSpriteName("icon_restore_category");
    lbNationBtn->SetText(ui::LocalText(kArtifactSheet, 30019));
    return;
  }
  // A type without a table row leaves the label and icon as they were.
  if (const auto* row = CategoryRow(type)) {
    lbNationBtn->SetText(ui::LocalText("String_Name_ArtifactCategory", row->CategoryShortString));
    spNation->SetSpriteName(row->CategoryIconImg);
  }
}

void ArtifactCategoryBtn::SetOnClickCategoryBtn() {
  if (onClick) onClick(type);
}

void ArtifactCategoryUI::Awake() {
  PopupController::Awake();
  Observe(this, &ArtifactCategoryUI::OnHook);
  OnClickAt(this, "InventoryButton", &ArtifactCategoryUI::OnClickArtifactInventoryBtn);
  OnClickAt(this, "BackButton", &ArtifactCategoryUI::OnClickBackButton);
  OnClickAt(this, "CloseButton", &ArtifactCategoryUI::OnClickCloseAllButton);
  MakeVerticalScroll(*scCategoryBtn, 200, 560);
  MakeVerticalScroll(*scItems, 700, 560);
  lbEmptyRestorable->SetText(ui::LocalText(kArtifactSheet, 30106));
  // Hidden until the list is built: the first frame must not say nothing can be restored.
  Show(objEmptyRestorable.Get(), false);
}

void ArtifactCategoryUI::Start() {
  PopupController::Start();
  Init();
}

// The buttons must exist before the first selection, which marks one of them as selected.
void ArtifactCategoryUI::Init() {
  SetUI();
  OnClickCategoryBtnCB(ArtifactDisplayCategoryType::ADCT_None);
  // Every opening asks; the tutorial manager decides whether it plays.
  if (auto* tutor = core::services::Get<core::services::HubTutorial>())
    tutor->PlayContentsTuto(nDataTables::ContentsTutorialGroupType::CTGT_UIRestorationOfRelic);
}

void ArtifactCategoryUI::SetUI() {
  // Put in ahead of the table's rows, so the restorable list has its button even when the table
  // isn't available.
  std::vector<ArtifactDisplayCategoryType> types = {ArtifactDisplayCategoryType::ADCT_None};
  if (auto t = datatables::ArtifactTable()) {
    // Sorted on a copy: the sheet's rows are shared by every reader.
    auto rows = t->ArtifactCategory;
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.DisplayOder < b.DisplayOder; });
    for (const auto& r : rows) types.push_back(r.ArtifactDisplayCategoryType);
  }
  // The buttons' callbacks hold the screen weakly and do nothing if it is already gone.
  auto weak = WeakAs<ArtifactCategoryUI>();
  for (ArtifactDisplayCategoryType type : types) {
    engine::Object* o =
        grCategoryBtn->GetObject().CreateChild(std::string(base::EnumNameView(type)));
    auto* btn = o->AddComponent<ArtifactCategoryBtn>();
    btn->BindParts();
    btn->SetBtn(type);
    btn->SetOnClickCB([weak](ArtifactDisplayCategoryType t) {
      if (auto* s = weak.Get()) s->OnClickCategoryBtnCB(t);
    });
    // Nothing here clears the list or the old children, so a second call would double the column.
    categoryBtnList.push_back(btn);
  }
  grCategoryBtn->Reposition();
  scCategoryBtn->ResetPosition();
}

void ArtifactCategoryUI::OnClickCategoryBtnCB(ArtifactDisplayCategoryType type) {
  curListType = type;
  // Must come before any filling: both branches add children under tbItems.
  ClearItemListAndData();
  SetCategoryBtnSelect(type);
  if (type != ArtifactDisplayCategoryType::ADCT_None) {
    Show(objEmptyRestorable.Get(), false);
    // A nation's set information heads its icons.
    if (type > ArtifactDisplayCategoryType::ADCT_Common) {
      // Relies on the order of the enum, where values above ADCT_Common count as nations. A new
      // category placed there would get a banner too.
      engine::Object* o = tbItems->GetObject().CreateChild("SetInfo");
      auto* banner = o->AddComponent<ArtifactSetInfoItem>();
      banner->BindParts();
      banner->SetData(type);
    }
    if (auto t = datatables::ArtifactTable())
      for (const auto& row : t->ArtifactDisplay) {
        if (row.ArtifactDisplayCategoryType != type) continue;
        engine::Object* o =
            tbItems->GetObject().CreateChild(std::string(base::EnumNameView(row.ArtifactType)));
        auto* icon = o->AddComponent<ArtifactRestoreIcon>();
        icon->BindParts();
        icon->SetData(row.ArtifactType);
      }
  } else {
    const auto list = GetRestoreAbleArtifactList();
    Show(objEmptyRestorable.Get(), list.empty());
    auto weak = WeakAs<ArtifactCategoryUI>();
    FillArtifactRows(
        tbItems->GetObject(), list, artifactSlotType::inRestore,
        [weak](ArtifactInventorySlot& row) {
          if (auto* s = weak.Get()) s->AtifactTableReposition(row);
        },
        listArtifactSlot);
  }
  // Positions are worked out once all the children are in, and then the view returns to the top.
  tbItems->Reposition();
  scItems->ResetPosition();
}

void ArtifactCategoryUI::SetCategoryBtnSelect(ArtifactDisplayCategoryType type) {
  for (ArtifactCategoryBtn* b : categoryBtnList) b->SetSelectedObjOnOff(b->type == type);
}

void ArtifactCategoryUI::ClearItemListAndData() {
  // Destroying the rows and dropping the pointers to them belong together; otherwise
  // AtifactTableReposition would touch dead rows.
  DestroyChildren(tbItems->GetObject());
  listArtifactSlot.clear();
}

// Works in three steps: add up the fragments per artifact type, take the needed number from the
// best grades of each type, then look up the grade their points can reach. Without town data the
// result is empty.
std::vector<Artifact> ArtifactCategoryUI::GetRestoreAbleArtifactList() {
  std::vector<Artifact> out;
  const auto& town = core::GameData::MyTownInfo;
  if (!town) return out;
  std::vector<std::pair<uint16_t, int64_t>> totals;  // by type, in first-seen order
  std::vector<RestoreableFindEntry> entries;
  for (const pc::InvenSlot& slot : town->ArtifactFragmentList) {
    // Empty slots, and items that aren't in the fragment table, don't count.
    if (!slot.Item) continue;
    const nDataTables::cItem_Artifactfragment* row = FragmentRowOf(slot.Item->ItemType);
    if (!row) continue;
    const auto type = static_cast<uint16_t>(row->ArtifactType);
    auto it =
        std::find_if(totals.begin(), totals.end(), [&](const auto& t) { return t.first == type; });
    if (it == totals.end())
      totals.emplace_back(type, slot.Item->ItemCount);
    else
      it->second += slot.Item->ItemCount;
    // One entry per slot, so a type's stacks of different grades stay apart for the picking below.
    entries.push_back({row, slot.Item->ItemCount});
  }
  const int64_t need = core::GameConst::ArtifactUseFragmentCount;
  auto artifacts = datatables::ArtifactTable();
  for (std::size_t i = 0; i < totals.size(); ++i) {
    const auto [type, total] = totals[i];
    if (total < need) continue;
    std::vector<RestoreableFindEntry> ofType;
    for (const auto& e : entries)
      if (static_cast<uint16_t>(e.itemInfo->ArtifactType) == type) ofType.push_back(e);
    // Highest grade first, so the picking below uses up the best fragments before the lesser ones.
    std::stable_sort(ofType.begin(), ofType.end(), [](const auto& a, const auto& b) {
      return a.itemInfo->ArtifactGradeType > b.itemInfo->ArtifactGradeType;
    });
    int64_t taken = 0, points = 0;
    for (const auto& e : ofType) {
      if (taken >= need) break;
      // Takes no more than is still missing. With 4 needed and stacks of 3 and 5, it takes 3 and
      // then 1; at 10 and 5 points apiece that makes 35.
      const int64_t take = std::clamp<int64_t>(e.itemCount, 0, need - taken);
      taken += take;
      points += take * e.itemInfo->ArtifactPoint;
    }
    if (taken < need) continue;
    int grade = 0;
    if (artifacts)
      for (const auto& r : artifacts->ArtifactGrade_Rate) {
        // The sum has to equal a row's points exactly; with no such row the grade stays 0.
        if (r.ArtifactPoint != points) continue;
        const float rates[] = {r.Grade1Rate, r.Grade2Rate, r.Grade3Rate,
                               r.Grade4Rate, r.Grade5Rate, r.Grade6Rate};
        // Searches down from 6 for the highest grade with any chance at all. Rates of 0.5, 0.4,
        // 0.1, 0, 0, 0 give grade 3, however small that last chance is.
        for (int g = 6; g >= 1 && grade == 0; --g)
          if (rates[g - 1] > 0) grade = g;
        break;
      }
    Artifact a;
    a.ArtifactUUID = base::Format("TemporarilyArtifact_{0}", static_cast<int>(i));
    a.ArtifactType = type;
    a.ArtifactGrade = grade;
    a.ArtifactAccumulratedCurrentExp = 0;
    out.push_back(a);
  }
  // The rule returns a negative number when the first artifact goes ahead, which is turned into
  // the true or false the sort expects.
  std::stable_sort(out.begin(), out.end(), [](const Artifact& a, const Artifact& b) {
    return GU::ArtifactSortRule(a, b) < 0;
  });
  return out;
}

void ArtifactCategoryUI::AtifactTableReposition(ArtifactInventorySlot& row) {
  // Closes the info part of every other row, so at most the given one stays open, and then lays
  // the table out again for the changed rows.
  for (ArtifactInventorySlot* other : listArtifactSlot)
    if (other != &row) other->InfoObjOff();
  tbItems->Reposition();
}

void ArtifactCategoryUI::OnHook(ArtifactHook hook) {
  // Rebuilds whichever list is showing, so the button the player chose stays selected.
  if (hook == ArtifactHook::Fragments) OnClickCategoryBtnCB(curListType);
}

void ArtifactCategoryUI::OnClickArtifactInventoryBtn() {
  if (ui::UIManager* m = Manager()) m->MakePopup(ui::PopupType::ArtifactInventory);
}

void ArtifactCategoryUI::OnClickBackButton() { Close(ui::PopupType::ArtifactCategory); }

void ArtifactCategoryUI::OnClickCloseAllButton() { CloseAll(); }

}  // namespace content::artifacts
