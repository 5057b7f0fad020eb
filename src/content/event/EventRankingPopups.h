// The ranking-event screens: the rank table of an event (mission and rotation histories, the
// current ranking, the past cycles), the reward overview by place range, and the reward popup
// base of the ranking events with the raid's popup.
//
//   hub->OpenEventHallRankInfoPopup(APRT_RaidEvent_Lord, false, title, group);
//       // joins the pages and opens EventHallRankInfo with {rows, title, group}
//   hub->OpenRaidEventRewardPopup();   // the two current places open RaidEventReward
//
// Rank table parts: Title, Empty (Empty/Label), Scroll/Table/<n> (LeftTitle, RightTitle,
// Grid/<m>: Medal, Rank, One/Name, Two/Name, Two/Point), the hidden group template Group
// (with its hidden row template Row), BackButton.
// Reward overview parts: Title, Table/<n> (Header, Grid/<m>), BackButton.
// Reward popup parts: RemainTime, PersonalRank, AllianceRank, Tabs/<Basic|Personal|Alliance>,
// Tables/<tab>, the rank buttons, BackButton. Main thread only.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "protocol/CoreRecords.h"
#include "protocol/QuestEventRecords.h"
#include "tables/enums/ShopEventEnums.h"
#include "ui/UIManager.h"
#include "widgets/CenterOnChild.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"

namespace content {

// One row of a rank table: the place (with a star for the first three), and either the name
// alone (`one`, mission histories) or the name with the points (`two`, action rankings).
class EventHallRankInfoList : public widgets::View {
 public:
  widgets::Part<widgets::UISprite> medal{this, "Medal"};
  widgets::Part<widgets::UILabel> rankLabel{this, "Rank"};
  widgets::Part<engine::Object> one{this, "One"};
  widgets::Part<widgets::UILabel> oneName{this, "One/Name"};
  widgets::Part<engine::Object> two{this, "Two"};
  widgets::Part<widgets::UILabel> twoName{this, "Two/Name"};
  widgets::Part<widgets::UILabel> twoPoint{this, "Two/Point"};

  void SetInfo(const std::string& _Nickname, int32_t _Rank, const std::string& _AlInitial);
  void SetInfo(const std::string& _Nickname, int32_t _Rank, const std::string& _AlInitial,
               int64_t _Point);
  void SetRank(int32_t _Rank);
};

// One group of a rank table: two titles over a grid of rows sorted by place.
class EventHallRankInfoGroup : public widgets::View {
 public:
  widgets::Part<engine::Object> listObj{this, "Row"};
  widgets::Part<widgets::UILabel> leftTitle{this, "LeftTitle"};
  widgets::Part<widgets::UILabel> rightTitle{this, "RightTitle"};
  widgets::Part<widgets::UIGrid> grid{this, "Grid"};

  void SetInfo(const std::vector<packet_client2continent::MissionEventHistoryInfo>& list,
               const std::string& _LeftTitle, const std::string& _RightTitle);
  void SetInfo(const std::vector<packet_client2continent::RankingInfoForActionPoint>& list,
               const std::string& _LeftTitle, const std::string& _RightTitle);

 private:
  void SetTitles(const std::string& _LeftTitle, const std::string& _RightTitle);
  EventHallRankInfoList* AddRow(int index);
};

class EventHallRankInfoUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<engine::Object> emptyObj{this, "Empty"};
  widgets::Part<widgets::UILabel> emptyLabel{this, "Empty/Label"};
  widgets::Part<widgets::UIScrollView> scrollView{this, "Scroll"};
  widgets::Part<widgets::UITable> table{this, "Scroll/Table"};
  widgets::Part<widgets::UICenterOnChild> centerOnChild{this, "Scroll/Table"};
  widgets::Part<engine::Object> groupObj{this, "Group"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  std::vector<packet_client2continent::MissionEventHistoryListInfo> historyList;

  // Mission history (rotation = false) or rotation history.
  void SetInfo(const std::vector<packet_client2continent::MissionEventHistoryListInfo>& list,
               bool rotation);
  // The current ranking, already padded to its places.
  void SetInfo(const std::vector<packet_client2continent::RankingInfoForActionPoint>& list,
               const std::string& _Title, const std::string& _Group);
  // The past cycles, each shown with `shown` places.
  void SetInfo(const std::vector<packet_client2continent::RankingHistoryInfoForActionPoint>& list,
               const std::string& _Title, const std::string& _Group, int shown);
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void OnClickBackButton() override;

 protected:
  void Awake() override;

 private:
  EventHallRankInfoGroup* AddGroup();
  void ShowEmpty(int key);
};

// The place ranges of one ranking and their fixed rewards.
class AllRewardInfoUI : public ui::PopupController {
 public:
  struct RankRewardInfo {
    int32_t minRank = 0;
    int32_t maxRank = 0;
    int32_t rewardGroupIDX = 0;
    int32_t fixRewardIDX = 0;
  };
  // Hidden templates of a place range's title row and of a reward cell.
  widgets::Part<engine::Object> titleObj{this, "RowTemplate"};
  widgets::Part<engine::Object> listObj{this, "CellTemplate"};
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<engine::Object> table{this, "Table"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  void SetInfo(const std::vector<RankRewardInfo>& list);
  void SetInfo(const std::vector<RankRewardInfo>& list, const std::string& title);
  // The ranges of a ranking type, from its reward rows in sheet order.
  static std::vector<RankRewardInfo> RangesOf(nDataTables::ActionPointRankingType type);
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void OnClickBackButton() override;

 protected:
  void Awake() override;
};

class BaseEventRewardPopup : public ui::PopupController {
 public:
  enum class TabType : int32_t { Basic = 0, Personal = 1, Alliance = 2 };
  using Ranking = std::shared_ptr<packet_client2continent::RankingInfoForActionPoint>;

  TabType tabType = TabType::Basic;
  nDataTables::ActionPointRankingType personalRankType{};
  nDataTables::ActionPointRankingType alRankType{};
  nDataTables::ActionPointRankingGroupType groupType{};
  // The hidden reward cell each reward item is copied from.
  widgets::Part<engine::Object> listObj{this, "ListObj"};
  widgets::Part<widgets::UILabel> remainTimeLabel{this, "RemainTime"};
  widgets::Part<widgets::UILabel> personalRankLabel{this, "PersonalRank"};
  widgets::Part<widgets::UILabel> alRankLabel{this, "AllianceRank"};
  widgets::Part<widgets::UIToggle> basicToggle{this, "Tabs/Basic"};
  widgets::Part<widgets::UIToggle> personalToggle{this, "Tabs/Personal"};
  widgets::Part<widgets::UIToggle> allianceToggle{this, "Tabs/Alliance"};
  widgets::Part<widgets::UITable> basicTable{this, "Tables/Basic"};
  widgets::Part<widgets::UITable> personalTable{this, "Tables/Personal"};
  widgets::Part<widgets::UITable> allianceTable{this, "Tables/Alliance"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  packet_client2continent::RankingInfoForActionPoint myRankInfo;
  packet_client2continent::RankingInfoForActionPoint alRankInfo;
  bool destroyed = false;

  virtual void SetInfo(const packet_client2continent::RankingInfoForActionPoint& _myRankInfo,
                       const packet_client2continent::RankingInfoForActionPoint& _alRankInfo);
  virtual void Timer();
  virtual void OnCloseAllPopup() {}
  widgets::UITable* GetTable(TabType tab);
  widgets::UIToggle* GetToggle(TabType tab);
  void AddList(engine::Object& parent, const packet_client2continent::InvenItem& item);
  void OnPersonalCurrentRank();
  void OnPersonalLastRank();
  void OnPersonalReward();
  void OnAllianceCurrentRank();
  void OnAllianceLastRank();
  void OnAllianceReward();
  void Reset();
  // A ranking hook of this popup's group fetches both places again; other groups are ignored.
  void OnRankingHook(nDataTables::ActionPointRankingGroupType group);
  // A raid monster appeared on the field: only the raid's popup cares.
  virtual void OnAppearRaidMonster() {}
  // {lord ranking, alliance ranking} as the hub's opener hands them.
  void SetQueuedArgs(const std::vector<std::any>& args) override;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void SetRankLabels();

 private:
  void SetFirstReward(TabType tab, nDataTables::ActionPointRankingType type);
  void OpenRanges(nDataTables::ActionPointRankingType type, int titleKey);
  engine::RoutineHandle timer_;
};

class RaidEventRewardPopup : public BaseEventRewardPopup {
 public:
  widgets::Part<widgets::UILabel> personalKillLabel{this, "PersonalKill"};
  widgets::Part<widgets::UILabel> alKillLabel{this, "AllianceKill"};
  widgets::Part<widgets::UIGrid> joinGrid{this, "Tables/Basic/Join"};
  // The basic reward's picture and its grade's colour.
  widgets::Part<widgets::UISprite> basicRewardSprite{this, "Tables/Basic/BasicReward"};
  widgets::Part<widgets::UISprite> basicRewardBGSprite{this, "Tables/Basic/BasicRewardBG"};
  widgets::Part<widgets::UIButton> closeAllButton{this, "CloseAllButton"};

  RaidEventRewardPopup();
  void SetInfo(const packet_client2continent::RankingInfoForActionPoint& _MyRankInfo,
               const packet_client2continent::RankingInfoForActionPoint& _AlRankInfo) override;
  void SetBasic();
  void OnAppearRaidMonster() override { Reset(); }
  void OnClickBackButton() override;
  void OnCloseAllPopup() override;

 protected:
  void Awake() override;
};

// Calls the popup's Timer at once and then every second, until the popup is gone or marked
// destroyed.
template <class Popup>
engine::Routine TimerEverySecond(engine::WeakHandle<Popup> weak) {
  for (;;) {
    auto* self = weak.Get();
    if (!self || self->destroyed) co_return;
    self->Timer();
    engine::WaitSeconds second{1.0};
    co_await second;
  }
}

void RegisterEventRankingScreens();

}  // namespace content
