// The mission event (popup MissionEvent): the running stage and mission, the lord's points on a
// bar of point steps, how points are earned, the best stage-rank and overall-rank rewards, and
// the countdown to the mission's end (or the next mission's start). Links to both histories and
// to the full reward lists.
//
//   hub->ReqGetMyMissionEventInfoForOpenPopup();   // the reply opens MissionEvent with {reply}
//
// Parts: MissionName, Time, State, Tabs/<Point|Stage|Overall> (Label), Pages/MyPoint (PointBar
// with Foreground/Line<i>, Steps/<i>, Scroll/PointInfo, HelpButton), Pages/StageRank and
// Pages/OverallRank (Scroll/Table, RewardButton, HistoryButton), BackButton, CloseButton.
// Running or waiting is decided in SetInfo only. Main thread only.
#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "content/event/EventRankingPopups.h"
#include "protocol/EventCommands.h"
#include "tables/groups/MissonEventTable.h"
#include "ui/CommonList.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/ScreenDump.h"
#include "widgets/Sprite.h"

namespace content {

// The rank as the tabs show it: unranked below 0, capped past the highest rank shown.
std::string MissionEventRankText(int32_t rank);

// Where the bar's fill ends: at marker i exactly when the points reach step i, linear between
// markers, at the last marker past the last step. `xs` are the markers' centres.
float MissionEventBarPosition(int64_t point, const std::vector<int64_t>& stepPoints,
                              const std::vector<float>& xs);

// Rank reward rows (sorted by rank) folded by reward group: a group's first row opens an entry,
// its later rows, adjacent or not, stretch that entry's last rank.
template <class Row, class RankOf>
std::vector<AllRewardInfoUI::RankRewardInfo> FoldRankRewards(const std::vector<Row>& rows,
                                                             RankOf rankOf) {
  std::vector<AllRewardInfoUI::RankRewardInfo> out;
  for (const Row& r : rows) {
    const int32_t rank = rankOf(r);
    bool folded = false;
    for (auto& e : out)
      if (e.rewardGroupIDX == r.RewardGroupIDX) {
        e.maxRank = rank;
        folded = true;
        break;
      }
    if (!folded) out.push_back({rank, rank, r.RewardGroupIDX, r.FixRewardIDX});
  }
  return out;
}

class MissionEventPoinRewardIcon : public widgets::View {
 public:
  widgets::Part<widgets::UISprite> checkIconObj{this, "Check"};
  widgets::Part<ui::CommonList> commonList{this, "Item"};
  widgets::Part<widgets::UILabel> pointLabel{this, "Point"};
  widgets::Part<widgets::UIButton> button{this, "Item"};
  std::vector<packet_client2continent::InvenItem> itemList;

  void SetInfo(const nDataTables::cMissionEventStepReward& _MissionEventStepReward, bool _Success);
  void OnClickIcon();

 protected:
  void Awake() override;
};

class MissionEventUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> missionNameLabel{this, "MissionName"};
  widgets::Part<widgets::UILabel> timeLabel{this, "Time"};
  widgets::Part<widgets::UILabel> missionStateLabel{this, "State"};
  widgets::Part<widgets::UIToggle> myPointToggle{this, "Tabs/Point"};
  widgets::Part<widgets::UIToggle> stageRankToggle{this, "Tabs/Stage"};
  widgets::Part<widgets::UIToggle> overallRankToggle{this, "Tabs/Overall"};
  widgets::Part<widgets::UILabel> myPointBtnLabel{this, "Tabs/Point/Label"};
  widgets::Part<widgets::UILabel> stageRankBtnLabel{this, "Tabs/Stage/Label"};
  widgets::Part<widgets::UILabel> overallRankBtnLabel{this, "Tabs/Overall/Label"};
  widgets::Part<engine::Object> myPointObj{this, "Pages/MyPoint"};
  widgets::Part<engine::Object> stageRankObj{this, "Pages/StageRank"};
  widgets::Part<engine::Object> overallRankObj{this, "Pages/OverallRank"};
  widgets::Part<widgets::UIProgressBar> progressBar{this, "Pages/MyPoint/PointBar"};
  widgets::Part<engine::Object> stepsObj{this, "Pages/MyPoint/Steps"};
  widgets::Part<widgets::UIScrollView> pointInfoScrollView{this, "Pages/MyPoint/Scroll"};
  widgets::Part<widgets::UILabel> pointInfoLabel{this, "Pages/MyPoint/Scroll/PointInfo"};
  widgets::Part<widgets::UIButton> pointInfoButton{this, "Pages/MyPoint/HelpButton"};
  widgets::Part<widgets::UIScrollView> stageRankScroll{this, "Pages/StageRank/Scroll"};
  widgets::Part<engine::Object> stageRankTable{this, "Pages/StageRank/Scroll/Table"};
  widgets::Part<widgets::UIScrollView> overallRankScroll{this, "Pages/OverallRank/Scroll"};
  widgets::Part<engine::Object> overallRankTable{this, "Pages/OverallRank/Scroll/Table"};
  widgets::Part<widgets::UIButton> missionRewardButton{this, "Pages/StageRank/RewardButton"};
  widgets::Part<widgets::UIButton> missionRankButton{this, "Pages/StageRank/HistoryButton"};
  widgets::Part<widgets::UIButton> overallRewardButton{this, "Pages/OverallRank/RewardButton"};
  widgets::Part<widgets::UIButton> rotationRankButton{this, "Pages/OverallRank/HistoryButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeButton{this, "CloseButton"};

  packet_client2continent::RspGetMyMissionEventInfo_data myMissionEventInfo;
  nDataTables::UserActionType userActionType{};
  nDataTables::cMissionEvent_MissionDisplay missionDisplay;
  bool isActiveEvent = false;
  int64_t missionEndTime = 0;        // server ticks, while running
  int64_t nextMissionStartTime = 0;  // server ticks, while waiting
  bool initTab = false;

  void SetInfo(const packet_client2continent::RspGetMyMissionEventInfo_data& info);
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void SetTimeLabel();
  void OnToggleValueChange(const std::string& controlName);
  void OnClickPointInfoButton();
  void OnClickShowMissionRewardButton();
  void OnClickShowOverallRewardButton();
  void OnClickMissionRankButton();
  void OnClickRotationRankButton();
  void OnClickBackButton() override;
  void OnClickCloseButton();

 protected:
  void Awake() override;
  void Update() override;

 private:
  void SetTabButtonLabel();
  void SetMyPointTab();
  void SetPointInfoLabel();
  void SetStageRankTab();
  void SetOverallRankTab();
  void SetRankList(engine::Object& table, int32_t rank, int32_t fixRewardIDX);
  void ShowPage(engine::Object* page);
  bool hasInfo_ = false;
};

void RegisterMissionEventScreens();

}  // namespace content
