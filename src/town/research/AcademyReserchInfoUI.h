// The three popups of one town technology: its next level with requirements, costs, time and
// the two ways to start it (PopupType::AcademyReserchInfo); its running research with the
// gold finish, speed-up items and collect (AcademyReserchInProgress); and a technology at its
// maximum level (AcademyReserchMax).
//
//   town::OpenResearchInfo(TechnologyType::TTG_ArcheryAttack_Tear1);  // "ReserchBtn", "Grid/<n>"
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/CoreRecords.h"
#include "tables/groups/TechnologyTable.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"

namespace town {

using TechData = nDataTables::cTechnologyTable::cTechnology_Data;

// The tree's tap opens this popup when the technology is neither running nor waiting for collect
// and a row exists for the level after the learned one. With level 3 learned, for example, that is
// the row for level 4.
class AcademyReserchInfoUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> TitleLabel{this, "Title"};
  widgets::Part<widgets::UISprite> IconSprite{this, "Icon"};
  widgets::Part<widgets::UISprite> IconBGSprite{this, "IconBG"};
  widgets::Part<widgets::UILabel> ProgressLabel{this, "Progress"};
  widgets::Part<widgets::UILabel> NameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> CommentLabel{this, "Comment"};
  widgets::Part<widgets::UILabel> CurEffectLabel{this, "CurEffect"};
  widgets::Part<widgets::UILabel> NextEffectLabel{this, "NextEffect"};
  widgets::Part<widgets::UIGrid> ConditionGrid{this, "Grid"};
  widgets::Part<widgets::UILabel> TimeLabel{this, "Time"};
  widgets::Part<widgets::UILabel> GoldCoinLabel{this, "ImmediatelyBtn/GoldCoin"};
  widgets::Part<widgets::UIButton> ImmediatelyBtn{this, "ImmediatelyBtn"};
  widgets::Part<widgets::UIButton> ReserchBtn{this, "ReserchBtn"};
  widgets::Part<widgets::UIButton> DetailButton{this, "DetailButton"};
  widgets::Part<widgets::UIButton> BackButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> CloseAllButton{this, "CloseAllButton"};

  // Borrowed and never owned here; it starts null, so code that can run before the data is set has
  // to allow for that.
  const nDataTables::cTechnology_Attribute* Technology_Attribute = nullptr;
  nDataTables::TechnologyType curTechnologyType = nDataTables::TechnologyType::TTG_None;
  // Both rows are held by value, so a later change of the learned level does not reach them until
  // they are assigned again.
  TechData CurTechData;
  TechData NextTechData;
  int64_t NeedGoldCoin = 0;
  std::vector<packet_client2continent::Resource> NeedResources;
  std::string time;

  // Takes the technology alone, unlike the running-research popup, which is handed its current and
  // next rows by the caller.
  void SetData(nDataTables::TechnologyType type);
  // The arguments arrive as std::any, and any_cast matches the exact stored type: an enum put in
  // as TechnologyType cannot be read back as an int.
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void InitUI();
  void AddInProgressTechConditionIcon();
  void AddBuildingConditionIcon(nDataTables::BuildingType type, int level);
  void AddTechConditionIcon(nDataTables::TechnologyType type, int level);
  void AddResourceConditionIcon(nDataTables::StackableType type,
                                const std::vector<packet_client2continent::Resource>& needResList);
  void AddItemConditionIcon(nDataTables::ItemType type, int amount);
  bool CheckReserchCondition() const;
  // The building, technology and item checks are static and so cannot read the popup's rows or
  // costs; what they test must come in as arguments. The research and resource checks are members
  // and can use that state.
  static bool CheckBuildingCondition(nDataTables::BuildingType type, int level);
  static bool CheckTechCondition(nDataTables::TechnologyType type, int level);
  static bool CheckItemConditionIcon(nDataTables::ItemType type, int amount);
  bool CheckResourcesCondition() const;
  void SelectResearchTownTechBtn();
  void SelectResearchTownTechImmediatelyBtn();
  void OnClickOpenDetailPopupButton();
  void OnClickBackButton() override;
  void OnClickCloseAllButton();
  void StartResearchTownTech();
  void StartResearchTownTechWithGoldCoin();
  void StartResearchTownTechImmediately();
  // The hub's collect at the academy: the popup moves on to the following level.
  void OnCollected();

 protected:
  void Awake() override;
  void Start() override;

 private:
  int rows_ = 0;
};

// The tree's tap opens this popup while the state is Researching. A finished research is collected
// by the tap itself, so CollectBtn matters when the timer runs out with the popup already open.
class AcademyReserchInProgressUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> TitleLabel{this, "Title"};
  widgets::Part<widgets::UISprite> IconSprite{this, "Icon"};
  widgets::Part<widgets::UILabel> CommentLabel{this, "Comment"};
  widgets::Part<widgets::UILabel> CurEffectLabel{this, "CurEffect"};
  widgets::Part<widgets::UILabel> NextEffectLabel{this, "NextEffect"};
  widgets::Part<widgets::UILabel> GoldCoinLabel{this, "GoldCoinBoostBtn/GoldCoin"};
  widgets::Part<widgets::UIProgressBar> progressBar{this, "ProgressBar"};
  widgets::Part<widgets::UILabel> progressTime{this, "ProgressBar/Time"};
  widgets::Part<widgets::UILabel> TechProgress{this, "TechProgress"};
  widgets::Part<widgets::UIButton> GoldCoinBoostBtn{this, "GoldCoinBoostBtn"};
  widgets::Part<widgets::UIButton> ItemBoostBtn{this, "ItemBoostBtn"};
  widgets::Part<widgets::UIButton> CollectBtn{this, "CollectBtn"};
  widgets::Part<widgets::UIButton> BackButton{this, "BackButton"};

  // A copy by value, not a view of the hub's record: it keeps its old contents until it is
  // assigned again.
  packet_client2continent::TownTechResearchInfo ResearchInfo;
  TechData CurTechData;
  TechData NextTechData;
  const nDataTables::cTechnology_Attribute* Technology_Attribute = nullptr;
  int64_t NeedGoldCoin = 0;

  // The tree passes the row of the learned level and the row one above it, so for a first research
  // the current row is the one looked up for level 0.
  void SetData(const TechData& curData, const TechData& nextData);
  void InitUI();
  // Takes the same pair as the timer handlers of the tree and the academy, where remain is in
  // nanoseconds and a progress of 1 is a full bar.
  void OnUpdateResearch(int64_t remain, float progress);
  void SelectFinishReserchBtn();
  void SelectUseBoostItemBtn();
  void SelectCollectTownTech();
  void OnClickBackButton() override;
  // Static, so it can serve as a payment callback without holding a pointer to a popup that may
  // have closed by then.
  static void GoldCoinBoostResearchTownTechInProgress();

 protected:
  void Awake() override;
  void Start() override;
};

// Takes a single row, because the tree opens this popup when the lookup one level above the
// learned one yields TTG_None. InitUI overrides the base's here, so its signature must stay in
// step with DataFilledPopup; the other two popups declare their own.
class AcademyReserchMaxUI : public ui::DataFilledPopup {
 public:
  widgets::Part<widgets::UILabel> TitleLabel{this, "Title"};
  widgets::Part<widgets::UISprite> IconSprite{this, "Icon"};
  widgets::Part<widgets::UILabel> CommentLabel{this, "Comment"};
  widgets::Part<widgets::UILabel> EffectLabel{this, "Effect"};
  widgets::Part<widgets::UILabel> progressLabel{this, "Progress"};
  widgets::Part<widgets::UIButton> BackButton{this, "BackButton"};

  TechData CurTechData;
  const nDataTables::cTechnology_Attribute* Technology_Attribute = nullptr;

  void SetData(const TechData& curData);
  void InitUI() override;
  void OnClickBackButton() override;

 protected:
  void Awake() override;
};

// The tree's tap picks one of these three openers from the research state first and the next
// level's row second, so a running research at its last step still opens the in-progress popup.
void OpenResearchInfo(nDataTables::TechnologyType type);
void OpenResearchInProgress(const TechData& cur, const TechData& next);
void OpenResearchMax(const TechData& cur);

}  // namespace town
