// The start conditions of one kind of alliance building: the member count, the members' total
// town level and the alliance's total technology level it needs, each against what the alliance
// has now as a bar. A condition of 0 is not shown and leaves no gap.
//
//   auto* terms =
//   ui->MakePopup<AllianceTerritoryTermsPopup>(ui::PopupType::AllianceTerritoryTerms);
//   terms->SetInfo(FieldObjType::FO_AllianceFortress2);
//
// Filled once; it does not follow later replies. Main thread only.
#pragma once

#include "tables/enums/WorldEnums.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace alliance {

class AllianceTerritoryTermsPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UISprite> memberTermsIcon{this, "Grid/Member/Icon"};
  widgets::Part<widgets::UILabel> memberTermsExplain{this, "Grid/Member/Explain"};
  widgets::Part<widgets::UIProgressBar> memberTermsProgressBar{this, "Grid/Member/Bar"};
  widgets::Part<widgets::UILabel> memberTermsProgressLabel{this, "Grid/Member/Progress"};
  widgets::Part<widgets::UISprite> totalTownLVTermsIcon{this, "Grid/TownLevel/Icon"};
  widgets::Part<widgets::UILabel> totalTownLVTermsExplain{this, "Grid/TownLevel/Explain"};
  widgets::Part<widgets::UIProgressBar> totalTownLVTermsProgressBar{this, "Grid/TownLevel/Bar"};
  widgets::Part<widgets::UILabel> totalTownLVProgressLabel{this, "Grid/TownLevel/Progress"};
  widgets::Part<widgets::UISprite> technologyLVTermsIcon{this, "Grid/TechLevel/Icon"};
  widgets::Part<widgets::UILabel> technologyLVTermsExplain{this, "Grid/TechLevel/Explain"};
  widgets::Part<widgets::UIProgressBar> technologyLVProgressBar{this, "Grid/TechLevel/Bar"};
  widgets::Part<widgets::UILabel> technologyLVProgressLabel{this, "Grid/TechLevel/Progress"};
  widgets::Part<engine::Object> memberTermsList{this, "Grid/Member"};
  widgets::Part<engine::Object> totalTownLVTermsList{this, "Grid/TownLevel"};
  widgets::Part<engine::Object> technologyLVTermsList{this, "Grid/TechLevel"};
  widgets::Part<engine::Object> grid{this, "Grid"};

  void SetInfo(nDataTables::FieldObjType kind);
  void OnClickBackButton() override;

 protected:
  void Awake() override;
};

// Opens the terms popup filled for `kind` (the territory rows, the wonder overview and detail).
void OpenTerritoryTerms(nDataTables::FieldObjType kind);

void RegisterTerritoryTermsPopup();

}  // namespace alliance
