/*
 * Edits two filter lists through toggles and hands them to the opener when OK is clicked.
 * OpenFilter opens the popup and stores the opener's lists in it; Start then builds the toggles
 * from those lists. Each toggle's object is named after its value, and the change handlers turn
 * that name back into the value to update the list. The two lists are the only state: anything
 * that replaces them wholesale has to call InitUI again, because existing toggles don't follow
 * them.
 */
#include "content/artifacts/ArtifactFilterUI.h"

#include <algorithm>
#include <string>

#include "base/Enum.h"
#include "content/artifacts/ArtifactKit.h"
#include "core/GameConst.h"
#include "rules/hero/ArtifactRules.h"
#include "tables/groups/ArtifactTable.h"
#include "ui/UIText.h"

namespace content::artifacts {

using nDataTables::ArtifactDisplayCategoryType;
namespace GU = rules::GameUtils;

namespace {

std::string ShortName(ArtifactDisplayCategoryType type) {
  const auto* c = CategoryRow(type);
  return c ? ui::LocalText("String_Name_ArtifactCategory", c->CategoryShortString)
           : std::string(base::EnumNameView(type));
}

// Adding skips a value that is already present, so a list never gains duplicates here.
// OnClickSelectAllButton depends on that, as it compares sizes rather than contents.
template <class T>
void AddOrRemove(std::vector<T>& list, T value, bool on) {
  if (on) {
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
  } else {
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
  }
}

}  // namespace

void ArtifactFilterUI::Awake() {
  PopupController::Awake();
  OnClickAt(this, "SelectAllButton", &ArtifactFilterUI::OnClickSelectAllButton);
  OnClickAt(this, "OKButton", &ArtifactFilterUI::OnClickOKButton);
  OnClickAt(this, "BackButton", &ArtifactFilterUI::OnClickBackButton);
}

void ArtifactFilterUI::Start() {
  PopupController::Start();
  InitUI();
}

// Stores the lists without touching the toggles, so it has to run before Start, or be followed by
// InitUI.
void ArtifactFilterUI::SetInfo(std::vector<ArtifactDisplayCategoryType> nations,
                               std::vector<int> grades, ArtifactFilterCB cb) {
  filteringNationTypeList = std::move(nations);
  filteringGradeList = std::move(grades);
  CB = std::move(cb);
}

void ArtifactFilterUI::InitUI() {
  InitNationTypeToggles();
  InitGradeToggles();
}

void ArtifactFilterUI::InitNationTypeToggles() {
  // InitUI also runs after select-all, so the previous toggles are cleared before new ones are
  // made.
  DestroyChildren(nationTypeGrid->GetObject());
  auto weak = WeakAs<ArtifactFilterUI>();
  for (ArtifactDisplayCategoryType type : GU::GetAllArtifactNationTypeList()) {
    engine::Object* o =
        nationTypeGrid->GetObject().CreateChild(std::string(base::EnumNameView(type)));
    auto* toggle = o->AddComponent<widgets::UIToggle>();
    // The handler holds only a weak reference and does nothing once the popup is gone.
    widgets::EventDelegate::Add(toggle->onChange, [weak] {
      if (auto* s = weak.Get()) s->OnChangeNationTypeToggle();
    });
    toggle->Set(std::find(filteringNationTypeList.begin(), filteringNationTypeList.end(), type) !=
                    filteringNationTypeList.end(),
                false);
    o->CreateChild("Label")->AddComponent<widgets::UILabel>()->SetText(ShortName(type));
  }
  nationTypeGrid->Reposition();
}

void ArtifactFilterUI::InitGradeToggles() {
  DestroyChildren(gradeGrid->GetObject());
  auto weak = WeakAs<ArtifactFilterUI>();
  // Runs downwards so the highest grade comes first. The child's name is the plain number, such as
  // "6", which OnChangeGradeToggle parses.
  for (int g = core::GameConst::ArtifactMaxGrade; g >= 1; --g) {
    engine::Object* o = gradeGrid->GetObject().CreateChild(std::to_string(g));
    auto* toggle = o->AddComponent<widgets::UIToggle>();
    widgets::EventDelegate::Add(toggle->onChange, [weak] {
      if (auto* s = weak.Get()) s->OnChangeGradeToggle();
    });
    toggle->Set(std::find(filteringGradeList.begin(), filteringGradeList.end(), g) !=
                    filteringGradeList.end(),
                false);
    o->CreateChild("Label")->AddComponent<widgets::UILabel>()->SetText(
        ui::LocalFormat(kArtifactSheet, 30011, g));
  }
  gradeGrid->Reposition();
}

// The handler takes no argument, so the toggle that changed is read from UIToggle::current. A name
// that isn't a category leaves the list alone.
void ArtifactFilterUI::OnChangeNationTypeToggle() {
  widgets::UIToggle* t = widgets::UIToggle::current;
  if (!t) return;
  const auto type = base::EnumInfoFor<ArtifactDisplayCategoryType>().ValueOf(t->GetObject().Name());
  if (!type) return;
  AddOrRemove(filteringNationTypeList, static_cast<ArtifactDisplayCategoryType>(*type), t->Value());
}

void ArtifactFilterUI::OnChangeGradeToggle() {
  widgets::UIToggle* t = widgets::UIToggle::current;
  if (!t) return;
  int grade = 0;
  // std::stoi throws on a name that isn't a number; such a toggle is ignored.
  try {
    grade = std::stoi(t->GetObject().Name());
  } catch (...) {
    return;
  }
  AddOrRemove(filteringGradeList, grade, t->Value());
}

// Clears only when both lists are full. With every nation but only five of six grades chosen, the
// first click fills both lists and the second empties them.
void ArtifactFilterUI::OnClickSelectAllButton() {
  const auto nations = GU::GetAllArtifactNationTypeList();
  const auto grades = GU::GetAllArtifactGradeList();
  if (filteringNationTypeList.size() == nations.size() &&
      filteringGradeList.size() == grades.size()) {
    filteringNationTypeList.clear();
    filteringGradeList.clear();
  } else {
    filteringNationTypeList = nations;
    filteringGradeList = grades;
  }
  InitUI();
}

// The case where both are empty is tested first, otherwise it would get the notice for nations
// alone. A notice leaves the popup open with the choice intact.
void ArtifactFilterUI::OnClickOKButton() {
  if (filteringNationTypeList.empty() && filteringGradeList.empty())
    return Notice(ui::LocalText(kArtifactSheet, 30082));
  if (filteringNationTypeList.empty()) return Notice(ui::LocalText(kArtifactSheet, 30080));
  if (filteringGradeList.empty()) return Notice(ui::LocalText(kArtifactSheet, 30081));
  // The callback may close or rebuild its opener; the popup closes after it either way.
  if (CB) CB(filteringNationTypeList, filteringGradeList);
  OnClickBackButton();
}

void ArtifactFilterUI::OnClickBackButton() { Close(ui::PopupType::ArtifactFilter); }

void OpenFilter(const std::vector<ArtifactDisplayCategoryType>& nations,
                const std::vector<int>& grades, ArtifactFilterCB cb) {
  if (auto* f = Open<ArtifactFilterUI>(ui::PopupType::ArtifactFilter))
    f->SetInfo(nations, grades, std::move(cb));
}

}  // namespace content::artifacts
