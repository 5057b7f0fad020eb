// The newbie event: a tab per event day, the chosen day's missions as rows (claimable first,
// then not done, then claimed), the event points on a bar with a box per point step, and the
// time to the event's end. A row claims its reward or moves to its target; the boxes are
// claimed in order.
//
//   hub->ReqGetEventNewbieLordInfoForOpenPopup();   // stores the info, opens
//   PopupType::NewbieEvent
//
// The screen reads GameData::EventInfo's newbie info and rebuilds on OnUpdateNewbieEventInfo;
// a refresh without days ends it with the end popup. Main thread only.
#pragma once

#include <optional>

#include <cstdint>
#include <vector>

#include "protocol/CoreRecords.h"
#include "protocol/QuestEventRecords.h"
#include "tables/groups/SpecialEventTable.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"

namespace content {

void RegisterNewbieEventPopups();

// Which tab starts: the day today names, the first day without one, the last tab past the
// tabs there are; never an index below zero.
int NewbieEventStartTab(int today, int tabCount);

class NewbieEventList : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<widgets::UILabel> countLabel{this, "Count"};
  widgets::Part<widgets::UILabel> pointLabel{this, "Point"};
  widgets::Part<widgets::UIGrid> rewardItemGrid{this, "Rewards"};
  widgets::Part<widgets::UIButton> receiveBtn{this, "ReceiveButton"};
  widgets::Part<widgets::UISprite> receiveBtnSprite{this, "ReceiveButton"};
  widgets::Part<widgets::UILabel> receiveBtnLabel{this, "ReceiveButton/Label"};
  widgets::Part<engine::Object> RewardAbleBGSprite{this, "RewardAbleBG"};
  widgets::Part<engine::Object> blockSprite{this, "Block"};
  widgets::Part<widgets::UILabel> blockLabel{this, "Block/Label"};
  widgets::Part<widgets::UISprite> ListBGSprite{this, "ListBG"};
  widgets::Part<widgets::UISprite> RewardAbleCountBGSprite{this, "CountBG"};
  // The widgets whose anchors follow the background's height.
  widgets::Part<widgets::UILabel> titleLabelWidget{this, "Title"};
  widgets::Part<widgets::UISprite> buttonWidget{this, "ReceiveButton"};

  // View settings: the background's two heights and the claimable row's colours.
  int smallBGHeight = 150;
  int bigBGHeight = 230;
  widgets::Color RewardAbleTextColor{1.0f, 0.898f, 0.541f, 1.0f};
  widgets::Color RewardAblePointBGColor{0.247f, 0.639f, 0.302f, 1.0f};

  nDataTables::cEventNewbie_Mission eventNewbie_Mission;
  packet_client2continent::EventNewbieLordRewardInfo eventNewbieLordRewardInfo;
  uint16_t rewardState = 0;
  int day = 0;

  void SetInfo(const nDataTables::cEventNewbie_Mission& data,
               const packet_client2continent::EventNewbieLordRewardInfo& rewardInfo, int day);
  void OnClickReceiveButton();
  void OnClickMoveToTargetButton();
  void OnClickItem(const packet_client2continent::InvenItem& item);

 protected:
  void Awake() override;

 private:
  void SetItemList();
  void SetListSize();
  bool claim_ = false;
};

class NewbieEventUI : public ui::PopupController {
 public:
  // A mission of the chosen day and the lord's reward record for it, when the server sent one.
  struct NewbieEventDataGroup {
    nDataTables::cEventNewbie_Mission data;
    std::optional<packet_client2continent::EventNewbieLordRewardInfo> info;
  };
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<widgets::UILabel> timeLabel{this, "Time"};
  widgets::Part<engine::Object> dayTabGrid{this, "DayTabs"};
  widgets::Part<widgets::UIScrollView> scrollView{this, "Scroll"};
  widgets::Part<engine::Object> missionTable{this, "Scroll/Missions"};
  widgets::Part<widgets::UIProgressBar> slider{this, "PointBar"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeButton{this, "CloseButton"};

  int currentDay = 0;
  int eventNewbieIDX = 0;
  int64_t endTick = 0;

  void Init();
  void InitUI(int day, bool scrollReset);
  // A new day's rows start at the top; a refresh of the same day keeps the place.
  void SetMissionListUI(int day, bool scrollReset);
  void SetPointRewardUI();
  void OnClickDayTabButton(int day);
  void OnClickReceivePointReward(const nDataTables::cEventNewbie_PointMission& row);
  void OpenRewardGroupInfoPopup(const nDataTables::cEventNewbie_PointMission& row);
  void NewbieEventEnd();
  void OnClickBackButton() override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void InitDayTabButton();
  bool ended_ = false;
};

}  // namespace content
