// The detail of one alliance technology: its effect now and at the next level, the experience
// toward the next level as stars and a bar, and by state the three contribution slots, the
// running research or the mastered level. A member contributes here under an accumulating
// personal cooldown (cleared for gold), and a member who may research recommends it or starts
// its research.
//
//   hub->OpenUI_AllianceTechDetailPopup(attrRow, icon->curPopupState);   // an icon's tap
//
// A contribution blocks input until its reply; a refused one, a refused research start, a
// recommendation change and the back key close the popup and reload the category. Main
// thread only.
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

class AllianceTechContributeGroup : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> ResearchPointLabel{this, "Reseach Point Label"};
  widgets::Part<widgets::UILabel> HonorPointLabel{this, "Honor Point Label"};
  widgets::Part<widgets::UIButton> ContributeBtn{this, "ContributeBtn"};
  widgets::Part<widgets::UISprite> ContributeBtnSprite{this, "ContributeBtn/ContributeBtn Sprite"};
  widgets::Part<widgets::UILabel> ContributeBtnLabel{this, "ContributeBtn/ContributeBtn Label"};
};

class AllianceTechDetailUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UISprite> BGSprite{this, "BG"};
  widgets::Part<widgets::UILabel> TechTitleLabels{this, "Title"};
  widgets::Part<widgets::UISprite> TechIcon{this, "Icon"};
  widgets::Part<engine::Object> IconEffectObj{this, "Icon/Effect"};
  widgets::Part<widgets::UILabel> CurEffectLabels{this, "CurEffect"};
  widgets::Part<widgets::UILabel> NextEffectLabels{this, "NextEffect"};
  widgets::Part<widgets::UILabel> TechExplainLabel{this, "Explain"};
  widgets::Part<engine::Object> StarIconTable{this, "Stars"};
  widgets::Part<engine::Object> ContributeParts{this, "ContributeParts"};
  widgets::Part<engine::Object> ContributeAbleParts{this, "ContributeParts/Able"};
  widgets::Part<engine::Object> ContributeLockParts{this, "ContributeParts/Lock"};
  widgets::Part<widgets::UILabel> ContributeTimerLabel{this, "ContributeParts/Able/Timer"};
  widgets::Part<widgets::UIProgressBar> ExpProgress{this, "ExpProgress"};
  widgets::Part<widgets::UILabel> ExpProgressLabel{this, "ExpProgress/Label"};
  widgets::Part<AllianceTechContributeGroup> ContributeGroupObj_1{this,
                                                                  "ContributeParts/Grid/Slot1"};
  widgets::Part<AllianceTechContributeGroup> ContributeGroupObj_2{this,
                                                                  "ContributeParts/Grid/Slot2"};
  widgets::Part<AllianceTechContributeGroup> ContributeGroupObj_3{this,
                                                                  "ContributeParts/Grid/Slot3"};
  widgets::Part<engine::Object> ResearchingParts{this, "ResearchingParts"};
  widgets::Part<widgets::UIProgressBar> TimeProgress{this, "ResearchingParts/TimeProgress"};
  widgets::Part<widgets::UILabel> TimeProgressLabel{this, "ResearchingParts/TimeProgress/Label"};
  widgets::Part<engine::Object> MasterParts{this, "MasterParts"};
  widgets::Part<engine::Object> RecommendParts{this, "RecommendParts"};
  widgets::Part<widgets::UIButton> RecommendBtn{this, "RecommendParts/RecommendBtn"};
  widgets::Part<widgets::UILabel> RecommendBtnLabel{this, "RecommendParts/RecommendBtn/Label"};
  widgets::Part<engine::Object> ResearchReadyParts{this, "ResearchReadyParts"};
  widgets::Part<widgets::UIButton> ResearchStartBtn{this, "ResearchReadyParts/ResearchStartBtn"};
  widgets::Part<widgets::UIButton> BackButton{this, "BackButton"};

  nDataTables::cAllianceTechnologyAttribute curAttrTableData;
  tech::TechPopupState curPopupState;
  packet_client2continent::AllianceTechnologyDetailInfo curDetailinfo;
  packet_client2continent::AllianceTechnologyCategoryInfo curRspCategoryInfo;
  int myPrivilegeGrade = 0;
  std::vector<tech::SlotView> slotList;
  tech::SlotBuffs buffs;
  int64_t expPoint = 0;
  // The contribution on its way.
  nDataTables::AllianceContributeSlotType reqSlotType{};
  int reqExpAmount = 0;
  int reqHonorAmount = 0;
  nDataTables::StackableType reqRscType{};
  int64_t reqRscAmount = 0;
  // The contribution reply reaches every detail popup; only the one that sent it acts.
  bool contributeSent = false;

  // {detail reply, category record, row, state} after a detail request, {row, state} without.
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void SetResponsedData(const packet_client2continent::RspGetAllianceTechnologyDetailInfo_data& rsp,
                        const packet_client2continent::AllianceTechnologyCategoryInfo* category);
  void SetData(const nDataTables::cAllianceTechnologyAttribute& attrData,
               const tech::TechPopupState& state);

  void OnClickRecommendBtn();
  void OnClickResearchStartBtn();
  void OnClickBackButton() override;
  void OnClickContributeBtn(nDataTables::AllianceContributeSlotType slotType, int exp, int honor,
                            nDataTables::StackableType rscType, int64_t amount);
  void ReqContributeCoolDownReset();

  void OnNotifyRspAllianceTechContribute(
      const packet_client2continent::RspContributeAllianceTechnology_data& rsp);
  void OnNotifyRspAllianceTechDetailInfo(
      const packet_client2continent::RspGetAllianceTechnologyDetailInfo_data& rsp);
  void OnCompleteAllianceResearch(nDataTables::AllianceTechnologyType type);
  void OnNotifyRspAllianceTechCategoryData();
  void OnNotifyAllianceTechResearchStartFail() { CloseAndListUpdate(); }
  void OnChangeBuffInfo();
  void OnRequestUpdateAllianceTechDate() { ReqDetail(); }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override { UIUpdate(); }

 private:
  void PopupSetting();
  void SetEffectValue();
  void UpdateExpBar(int64_t exp);
  void SetStarProgress();
  void SetContributeGroupData(
      const std::vector<packet_client2continent::AllianceContributeSlotInfo>& slots);
  void SetSlotList();
  void SetContributeGroupLabels(const tech::SlotView& entry, AllianceTechContributeGroup& group);
  void UIUpdate();
  void CloseAndListUpdate();
  void MoveResourcesShop();
  void ReqDetail();
  bool HasResearchAuth() const;
};

void RegisterAllianceTechDetailPopup();

}  // namespace alliance
