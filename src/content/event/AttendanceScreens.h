// The attendance screens: the continuous (seven-day) reward popup in its two variants, the
// monthly calendar with its day-count rewards, and the accumulated-attendance event.
//
//   ui->MakePopup(ui::PopupType::ContinuousReward, true, {});       // after login, unclaimed
//   ui->MakePopup(ui::PopupType::MonthlyReward);                   // the docks' marker
//   ui->MakePopup(ui::PopupType::AttendanceEvent, true, {eventNum}); // or {AccumAttendEventInfo}
//
// Continuous parts: Explain, Days/<i> (Item, Day, Block, Today), GetRewardButton, TodayItem (the
// full variant), BackButton. Monthly parts: Scroll/Grid/<day> (Item, Day, Explain, Block,
// TodayEffect, PassEffect; today's cell is named "Today", fillers "Empty<n>"), Count,
// Accrue/<i> (Item, Count, Receivable, Check), BackButton, CloseButton. Event parts: Title,
// Picture, RemainTime, Explain, Scroll/Grid/<i> (Title, Items/<m>, ReceiveButton/Label; copies
// of the hidden Row, whose cells copy its hidden ItemTemplate), BackButton. Main thread only.
#pragma once

#include <any>
#include <vector>

#include "protocol/QuestEventRecords.h"
#include "tables/groups/AccumAttendEventTable.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"

namespace content {

class ContinuousRewardPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> explainLabel{this, "Explain"};
  widgets::Part<engine::Object> days{this, "Days"};
  widgets::Part<widgets::UIButton> getRewardButton{this, "GetRewardButton"};
  widgets::Part<engine::Object> todayItem{this, "TodayItem"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  bool checkFullPopup = false;
  std::vector<packet_client2continent::InvenItem> rewardItemList;
  nDataTables::BuildingType needBuildngType{};

  void Init();
  void OnGetReward();
  void OnClickBackButton() override;
  void OnClickCloseButton();
  void ClosePopup();
  // The claim's reply, after the state was fetched again.
  void OnSequentialAttendanceReward();
  bool claiming() const { return claiming_; }

 protected:
  void Awake() override;

 private:
  bool claiming_ = false;
};

class MonthlyRewardPopup : public ui::PopupController {
 public:
  static constexpr int kAccrueCells = 5;
  widgets::Part<engine::Object> grid{this, "Scroll/Grid"};
  widgets::Part<widgets::UILabel> accureCntLabel{this, "Count"};
  widgets::Part<engine::Object> accrue{this, "Accrue"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeButton{this, "CloseButton"};
  int month = 0;
  int today = 0;
  // The day label's colour tells a missed day, today and the rest apart at a glance.
  widgets::Color normaLabellColor{1.0f, 1.0f, 1.0f, 1.0f};
  widgets::Color passLabelColor{0.6f, 0.6f, 0.6f, 1.0f};
  widgets::Color todayLabelColor{1.0f, 0.898f, 0.541f, 1.0f};

  void Init();
  void SetMonthlyRewardList();
  void SetMonthlyRewardAccumulateList();
  // First build only: today's cell is scrolled up until its lower edge is in sight.
  void SetCenterScrollview();
  void OnClickDay(const packet_client2continent::MonthlyRewardDayInfo& day);
  void OnClickAccrue(const packet_client2continent::MonthlyRewardAccumulateInfo& info);
  void OnClickBackButton() override;

 protected:
  void Awake() override;

 private:
  int fillers_ = 0;
  // The day cells in the calendar's order.
  std::vector<engine::WeakHandle<engine::Object>> dayCells_;
};

// One reward step of an attendance event: its title, its items and the receive button; it sends
// its own claim and rebuilds itself from the answer.
class AttendanceEventList : public widgets::View {
 public:
  widgets::Part<engine::Object> ItemObj{this, "ItemTemplate"};
  widgets::Part<widgets::UILabel> TitleLabel{this, "Title"};
  widgets::Part<widgets::UIButton> Recevebtn{this, "ReceiveButton"};
  widgets::Part<widgets::UILabel> Btnlabel{this, "ReceiveButton/Label"};
  widgets::Part<widgets::UIGrid> ItemGrid{this, "Items"};
  packet_client2continent::AccumAttendEventInfo EventInfo;
  nDataTables::cAccumAttendEvent_Reward RewardData;

  void SetData(const packet_client2continent::AccumAttendEventInfo& info,
               const nDataTables::cAccumAttendEvent_Reward& reward);
  void SetUI();
  void OnClickReceveBtn();
  void RspGetAccumAttendEventReward();
  void OnClickItem(const packet_client2continent::InvenItem& item);

 protected:
  void Awake() override;
};

class AttendanceEventUI : public ui::PopupController {
 public:
  widgets::Part<engine::Object> AttendanceListObj{this, "Row"};
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<widgets::UITexture> eventTexture{this, "Picture"};
  widgets::Part<widgets::UILabel> remainTimeLabel{this, "RemainTime"};
  widgets::Part<widgets::UILabel> explainLabel{this, "Explain"};
  widgets::Part<widgets::UIScrollView> AttendanceScrollView{this, "Scroll"};
  widgets::Part<widgets::UIGrid> grid{this, "Scroll/Grid"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  packet_client2continent::AccumAttendEventInfo EventInfo;
  // The first step not yet collected (its row name), -1 when every step is.
  int firstUnclaimed = -1;

  void SetData(const packet_client2continent::AccumAttendEventInfo& info);
  // {int32_t eventNum} or {AccumAttendEventInfo}
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void SetUI();
  void OnUpdateAccumAttendEventInfo();
  void OnClickBackButton() override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool closing_ = false;
};

void RegisterAttendanceScreens();

}  // namespace content
