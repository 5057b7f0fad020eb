// The alliance technology screen: one tab per category, the category's technologies as icons
// (recommended first) with their level, stars, running research or mastery, the lord's honour
// and, beyond the first category, how far the lower categories are from opening this one.
//
//   hub->OpenUI_AllianceTechMainPopup(AllianceTechnologyCategoryType::ATCT_Group1);
//
// The hub opens it from the category reply it keeps; a tab asks for its category and every
// category reply rebuilds the icons; a research start, refusal or completion asks again. An
// icon opens the detail popup (AllianceTechDetailUI). Main thread only.
#pragma once

#include <any>
#include <memory>
#include <vector>

#include "alliance/tech/AllianceTechRules.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace alliance {

class AllianceTechNotification;

// The stars of a technology under `table` ("<i>/Front Star", its "e_star_effect", "<i>/Back
// Star"), made up to `count` the first time.
void SetStarGauge(engine::Object& table, const tech::StarGauge& gauge, int count);
// The largest star count a technology of the sheet has.
int MaxStarCount();

class AllianceTechCategoryTab : public widgets::View {
 public:
  widgets::Part<widgets::UIToggle> Toggle{this, "Toggle"};
  widgets::Part<widgets::UILabel> NameLabel{this, "Name Label"};
  widgets::Part<widgets::UISprite> RedDot{this, "RedDot"};
  nDataTables::AllianceTechnologyCategoryType categoryType{};
};

class AllianceTechMainIcon : public widgets::View {
 public:
  widgets::Part<widgets::UIButton> IconButton{this, "Button"};
  widgets::Part<widgets::UISprite> TechIcon{this, "Icon"};
  widgets::Part<widgets::UILabel> TechNameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> LevelLabel{this, "Level"};
  widgets::Part<engine::Object> StarParts{this, "StarParts"};
  widgets::Part<engine::Object> StarIconTable{this, "StarParts/Stars"};
  widgets::Part<engine::Object> ResearchReadyParts{this, "ResearchReadyParts"};
  widgets::Part<widgets::UIButton> ResearchStartBtn{this, "ResearchReadyParts/ResearchStartBtn"};
  widgets::Part<engine::Object> ResearchingParts{this, "ResearchingParts"};
  widgets::Part<widgets::UIProgressBar> ResearchingProgress{this, "ResearchingParts/Progress"};
  widgets::Part<widgets::UILabel> ProgressLabel{this, "ResearchingParts/ProgressLabel"};
  // The mastered mark.
  widgets::Part<widgets::UISprite> MasterParts{this, "MasterParts"};
  widgets::Part<engine::Object> RecommendParts{this, "RecommendParts"};
  widgets::Part<widgets::UILabel> RecommendLabel{this, "RecommendParts/Label"};
  widgets::Part<widgets::UISprite> RedDot{this, "RedDot"};

  nDataTables::cAllianceTechnologyAttribute curAttrTableData;
  std::shared_ptr<packet_client2continent::AllianceTechnologyCategoryInfo> curCategoryInfo;
  tech::TechPopupState curPopupState;
  int myPrivilegeGrade = 0;

  static tech::TechPopupState checkPopupState(
      const nDataTables::cAllianceTechnologyAttribute& attrData,
      const packet_client2continent::AllianceTechnologyCategoryInfo& categoryInfo) {
    return tech::checkPopupState(attrData, categoryInfo);
  }
  static nDataTables::cAllianceTechnologyGroup1 CategoryGroupMapping(
      nDataTables::AllianceTechnologyCategoryType categoryType,
      nDataTables::AllianceTechnologyType techType, int techLevel);
  // The grades that may start research hold the lord's.
  static bool IsHaveResearchAuth(int privilegeGrade);

  void SetData(const nDataTables::cAllianceTechnologyAttribute& attrData);
  void OnClickIcon();
  void OnClickResearchStartBtn();

 protected:
  void Awake() override;
  void Update() override { UIUpdate(); }

 private:
  void SetPopup();
  void UIUpdate();
};

class AllianceTechMainUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> HonorPointLabel{this, "HonorPoint"};
  widgets::Part<engine::Object> TechProcessInfoObj{this, "TechProcessInfo"};
  widgets::Part<widgets::UILabel> PrecedeLabel{this, "TechProcessInfo/Precede"};
  widgets::Part<engine::Object> CategoryGrid{this, "CategoryGrid"};
  widgets::Part<engine::Object> BottomGrid{this, "Scroll/BottomGrid"};
  widgets::Part<widgets::UIButton> BackButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> AllCloseButton{this, "AllCloseButton"};

  nDataTables::AllianceTechnologyCategoryType curCategoryType =
      nDataTables::AllianceTechnologyCategoryType::ATCT_Group1;
  std::shared_ptr<packet_client2continent::AllianceTechnologyCategoryInfo> curCategoryInfo;

  // {AllianceTechnologyCategoryType} from the hub.
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void SetData(nDataTables::AllianceTechnologyCategoryType category);
  void Init();

  void OnUpdateAllianceTechHonor() { SetLabels(); }
  void OnNotifyAllianceTechResearchStartSuccess() { Reload(); }
  void OnNotifyAllianceTechResearchStartFail() { Reload(); }
  void OnCompleteAllianceResearch() { Reload(); }
  void OnNotifyRspAllianceTechCategoryData(nDataTables::AllianceTechnologyCategoryType category);
  void OnGetAllianceRecommendTechInfo();

  void OnClickCategoryButton(nDataTables::AllianceTechnologyCategoryType category);
  void OnClickBackButton() override;
  void OnClickAllCloseButton();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void SetCategoryItems();
  void SetListItems();
  void SetLabels();
  void SetNoti();
  void Reload();
};

void RegisterAllianceTechPopups();

}  // namespace alliance
