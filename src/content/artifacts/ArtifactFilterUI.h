// The artifact filter popup (PopupType::ArtifactFilter): one toggle per display category
// ("Nations/ADCT_Common".."Nations/ADCT_Persia") and per grade ("Grades/6".."Grades/1"), a
// select-all button that alternates between everything and nothing, and OK, which hands the
// choice to the opener's callback. The opener hands over copies of its lists, so back leaves
// its filter as it was.
//
//   auto* f = ui->MakePopup<content::artifacts::ArtifactFilterUI>(ui::PopupType::ArtifactFilter);
//   f->SetInfo(nations, grades, [](auto nations, auto grades) { ... });
#pragma once

#include <functional>
#include <vector>

#include "tables/enums/HeroEnums.h"
#include "ui/UIManager.h"
#include "widgets/Layout.h"
#include "widgets/View.h"

namespace content::artifacts {

using ArtifactFilterCB =
    std::function<void(std::vector<nDataTables::ArtifactDisplayCategoryType>, std::vector<int>)>;

class ArtifactFilterUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UIGrid> nationTypeGrid{this, "Nations"};
  widgets::Part<widgets::UIGrid> gradeGrid{this, "Grades"};

  std::vector<nDataTables::ArtifactDisplayCategoryType> filteringNationTypeList;
  std::vector<int> filteringGradeList;
  ArtifactFilterCB CB;

  void SetInfo(std::vector<nDataTables::ArtifactDisplayCategoryType> nations,
               std::vector<int> grades, ArtifactFilterCB cb);
  void InitUI();
  void InitNationTypeToggles();
  void InitGradeToggles();
  void OnChangeNationTypeToggle();
  void OnChangeGradeToggle();
  void OnClickSelectAllButton();
  void OnClickOKButton();
  void OnClickBackButton() override;

 protected:
  void Awake() override;
  void Start() override;
};

// Opens the filter with copies of the opener's lists.
void OpenFilter(const std::vector<nDataTables::ArtifactDisplayCategoryType>& nations,
                const std::vector<int>& grades, ArtifactFilterCB cb);

}  // namespace content::artifacts
