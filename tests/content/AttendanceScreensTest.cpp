// The continuous attendance popup on the shipped sheets: the end of the castle's work (the
// building whose level decides the day rewards) rebuilds it; other buildings' work does not.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "content/event/AttendanceScreens.h"
#include "core/EventInfo.h"
#include "core/GameData.h"
#include "core/GameNotification.h"
#include "core/MyTownInfo.h"
#include "engine/Object.h"
#include "protocol/CoreRecords.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/EventCommands.h"
#include "protocol/TownCommands.h"
#include "routine/GameRoutine.h"
#include "routine/HubAccess.h"
#include "routine/session/HubDailyReset.h"
#include "rules/text/LocalText.h"
#include "support/CoreServices.h"
#include "support/RoutineFakes.h"
#include "support/ShippedData.h"
#include "tables/StoreServices.h"
#include "tables/groups/RewardTable.h"
#include "ui/UITestSupport.h"
#include "widgets/ClippedScroll.h"
#include "widgets/Layout.h"
#include "widgets/ScreenDump.h"

namespace {

namespace pc = packet_client2continent;

class AttendanceScreensTest : public ui::testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    shipped_.emplace();
    content::RegisterAttendanceScreens();
    auto town = std::make_shared<core::cMyTownInfo>();
    auto buildings = std::make_shared<pc::RspMyBuildingInfo_data>();
    pc::BuildingObj castle, farm;
    castle.Type = static_cast<uint16_t>(nDataTables::BuildingType::BT_Castle);
    castle.Pos = 1;
    castle.Level = 1;
    farm.Type = static_cast<uint16_t>(nDataTables::BuildingType::BT_Farm);
    farm.Pos = 11;
    farm.Level = 1;
    buildings->Buildings = std::vector<pc::BuildingObj>{castle, farm};
    town->MyBuildingInfo_data = buildings;
    town->sequentialAttendanceInfo = std::make_shared<pc::SequentialAttendanceInfo>();
    town->sequentialAttendanceInfo->RewardGroupId = 1;
    town->sequentialAttendanceInfo->AttendanceCount = 4;
    town->sequentialAttendanceInfo->RewardCount = 3;
    core::GameData::MyTownInfo = town;
  }
  void TearDown() override {
    engine_.reset();
    shipped_.reset();
    UITest::TearDown();
  }
  // The hook as the hub fans it out: to every observer on the popup's object.
  void FinishWorkAt(engine::Object& popup, int32_t pos) {
    pc::HammerObj hammer;
    hammer.BuildingPos = pos;
    for (auto* n : popup.GetComponents<core::GameNotification>())
      n->OnFinishPeriodHammerTimer(hammer);
  }

  // The lord's calendar of that month: `days` days, each with a reward, none claimed.
  static void HoldMonth(int month, int days) {
    auto info = std::make_shared<pc::RspGetLordMonthlyRewardInfo_data>();
    info->Schedule = std::make_shared<pc::MonthlyRewardInfo>();
    info->Schedule->Year = 2027;
    info->Schedule->Month = month;
    info->Schedule->DayRewards.emplace();
    for (int d = 1; d <= days; ++d) {
      pc::MonthlyRewardDayInfo day;
      day.Day = d;
      day.Reward->ItemType = 3;
      day.Reward->ItemCount = 10;
      info->Schedule->DayRewards->push_back(day);
    }
    core::GameData::MyTownInfo->MonthlyRewardInfo = info;
  }
  std::optional<test::ShippedData> shipped_;
  datatables::StoreServices storeServices_;
};

TEST_F(AttendanceScreensTest, TheDecidingBuildingsWorkEndRebuildsTheContinuousPopup) {
  auto* popup = ui::UIManager::instance()->MakePopup<content::ContinuousRewardPopup>(
      ui::PopupType::ContinuousReward);
  ASSERT_NE(popup, nullptr);
  Frames(1);
  const std::string explain = "ContinuousRewardPopup(Clone)/Explain";
  const std::string before = Text(explain);
  ASSERT_NE(before.find('4'), std::string::npos) << before;
  core::GameData::MyTownInfo->sequentialAttendanceInfo->AttendanceCount = 5;
  FinishWorkAt(popup->GetObject(), 11);  // the farm's work: nothing to rebuild
  EXPECT_EQ(Text(explain), before);
  FinishWorkAt(popup->GetObject(), 1);  // the castle's
  EXPECT_NE(Text(explain).find('5'), std::string::npos) << Text(explain);
}

// While the month's reset is being renewed a tap on a day only gets the renewal notice; once
// renewed, a missed day asks for its gold.
TEST_F(AttendanceScreensTest, ADayTappedWhileTheMonthIsRenewedOnlyGetsTheNotice) {
  test::ScopedRoutineServices svc;
  routine::GameRoutine::InstallServices();
  auto* hub = routine::Hub<routine::HubDailyReset>();
  ASSERT_NE(hub, nullptr);
  auto* popup = ui_->MakePopup<content::MonthlyRewardPopup>(ui::PopupType::MonthlyReward);
  ASSERT_NE(popup, nullptr);
  popup->today = 5;
  pc::MonthlyRewardDayInfo missed;
  missed.Day = 3;
  hub->DelayedRepeatWorkTypeList.push_back(nDataTables::RepeatWorkType::RWT_MonthlyAttendanceReset);
  popup->OnClickDay(missed);
  Frames(1);
  EXPECT_EQ(svc.popups.Last(), "ok:|String_UI_OK:100043|");
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::UseGoldCoin));
  EXPECT_TRUE(svc.net.sent.empty());
  hub->DelayedRepeatWorkTypeList.clear();
  popup->OnClickDay(missed);
  Frames(1);
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::UseGoldCoin));
  routine::GameRoutine::UninstallServices();
}

// The calendar refreshed after the date moved (the popup open across midnight): each cell keeps
// its place and shows the day of its place, today's being the one of the new day.
TEST_F(AttendanceScreensTest, ACalendarRefreshedOnTheNextDayKeepsTheDaysInOrder) {
  test::FakeTransport clock;
  auto* previous = core::services::Set<core::services::Transport>(&clock);
  constexpr int64_t kDay = 86400LL * 1000000000LL;
  const int64_t march15 = 1805112000LL * 1000000000LL;  // 2027-03-15 12:00 UTC
  clock.serverTick = march15;
  HoldMonth(3, 31);
  auto* popup = ui_->MakePopup<content::MonthlyRewardPopup>(ui::PopupType::MonthlyReward);
  ASSERT_NE(popup, nullptr);
  Frames(1);
  // The shown day cells' names, in the grid's order.
  auto days = [&] {
    std::vector<std::string> names;
    for (engine::Object* c : popup->grid->Children())
      if (c->ActiveSelf() && c->Name().rfind("Empty", 0) != 0) names.push_back(c->Name());
    return names;
  };
  auto expected = [](int today) {
    std::vector<std::string> names;
    for (int d = 1; d <= 31; ++d) names.push_back(d == today ? "Today" : std::to_string(d));
    return names;
  };
  EXPECT_EQ(days(), expected(15));
  const std::string todayDay = "MonthlyRewardPopup(Clone)/Scroll/Grid/Today/Day";
  const std::string before = Text(todayDay);

  clock.serverTick = march15 + kDay;
  for (auto* n : popup->GetObject().GetComponents<core::GameNotification>())
    n->OnNotiUpdateLordMonthlyRewardInfo();
  Frames(1);
  EXPECT_EQ(days(), expected(16));
  EXPECT_NE(Text(todayDay), before);
  EXPECT_NE(Text(todayDay).find("16"), std::string::npos) << Text(todayDay);
  EXPECT_NE(Text("MonthlyRewardPopup(Clone)/Scroll/Grid/15/Day").find("15"), std::string::npos);
  std::size_t cells = 0;
  for (engine::Object* c : popup->grid->Children())
    if (c->Name().rfind("Empty", 0) != 0) ++cells;
  EXPECT_EQ(cells, 31u);  // no cell added for the day that moved
  core::services::Set<core::services::Transport>(previous);
}

// Centring: today's cell below the visible area is scrolled up until its lower edge meets the
// area's bottom; a cell already in sight leaves the list alone, and a refresh never re-centres.
TEST_F(AttendanceScreensTest, TodaysCellIsScrolledUpToTheBottomOfTheVisibleArea) {
  test::FakeTransport clock;
  auto* previous = core::services::Set<core::services::Transport>(&clock);
  constexpr int64_t kDay = 86400LL * 1000000000LL;
  const int64_t march1 = 1803902400LL * 1000000000LL;  // 2027-03-01 12:00 UTC
  HoldMonth(3, 31);
  for (const int today : {15, 3}) {
    SCOPED_TRACE(today);
    clock.serverTick = march1 + (today - 1) * kDay;
    auto* popup = ui_->MakePopup<content::MonthlyRewardPopup>(ui::PopupType::MonthlyReward);
    ASSERT_NE(popup, nullptr);
    Frames(1);
    // Rows of seven 100-high cells, two rows in sight: day 15 is on the third row.
    engine::Object& area = *popup->grid->Parent();
    auto* scroll = area.GetComponent<widgets::UIScrollView>();
    if (!scroll) scroll = area.AddComponent<widgets::UIScrollView>();
    widgets::MakeVerticalScroll(*scroll, 700, 200);
    auto* layout = popup->grid->AddComponent<widgets::UIGrid>();
    layout->maxPerLine = 7;
    layout->cellWidth = layout->cellHeight = 100;
    popup->grid->SetLocalPosition({-300, 50, 0});
    popup->SetCenterScrollview();
    widgets::UIPanel& panel = *scroll->Panel();
    const auto bottom = [&] {
      return panel.baseClipRegion.y + panel.GetObject().LocalPosition().y + panel.ClipOffset().y -
             panel.baseClipRegion.height / 2;
    };
    engine::Object* cell = popup->grid->Find("Today");
    ASSERT_NE(cell, nullptr);
    const float lowest = widgets::CalculateRelativeWidgetBounds(*area.Parent(), *cell).Min().y;
    if (today == 15) {
      EXPECT_NE(panel.ClipOffset().y, 0.f);
      EXPECT_NEAR(lowest, bottom(), 0.01f);
    } else {
      EXPECT_EQ(panel.ClipOffset().y, 0.f);
      EXPECT_GT(lowest, bottom());
    }
    const float centred = panel.ClipOffset().y;
    for (auto* n : popup->GetObject().GetComponents<core::GameNotification>())
      n->OnNotiUpdateLordMonthlyRewardInfo();
    Frames(1);
    EXPECT_EQ(panel.ClipOffset().y, centred);
    ui_->ClosePopup(ui::PopupType::MonthlyReward);
    Frames(1);
  }
  core::services::Set<core::services::Transport>(previous);
}

// The accumulated-attendance event 1 (shipped steps 1, 3, 5, 7) running from `start` to `end`
// with three days attended and nothing collected, held in the hub's list as the server sent it.
class AttendanceEventScreenTest : public AttendanceScreensTest {
 protected:
  static constexpr int64_t kStart = 1800000000LL * 1000000000LL;
  static constexpr int64_t kEnd = kStart + 86400LL * 1000000000LL;
  void SetUp() override {
    AttendanceScreensTest::SetUp();
    previousClock_ = core::services::Set<core::services::Transport>(&clock_);
    clock_.serverTick = kStart + 1000;
    event_.EventNum = 1;
    event_.StartTime = kStart;
    event_.EndTime = kEnd;
    event_.AttendCnt = 3;
    event_.RewardedList.emplace();
    HoldList({event_});
  }
  void TearDown() override {
    core::services::Set<core::services::Transport>(previousClock_);
    AttendanceScreensTest::TearDown();
  }
  static void HoldList(const std::vector<pc::AccumAttendEventInfo>& events) {
    if (!core::GameData::EventInfo)
      core::GameData::EventInfo = std::make_shared<core::cEventInfo>();
    auto list = std::make_shared<pc::RspGetAccumAttendEventInfo_data>();
    list->AccumAttendInfoList = events;
    core::GameData::EventInfo->accumAttendEventInfo_data = list;
  }
  content::AttendanceEventUI* Open() {
    ui_->MakePopup(ui::PopupType::AttendanceEvent, false, {event_});
    Frames(1);
    engine::Object* o = widgets::FindByPath(*root_, "AttendanceEventPopup(Clone)");
    return o ? o->GetComponent<content::AttendanceEventUI>() : nullptr;
  }
  content::AttendanceEventList* Row(int i) {
    engine::Object* o =
        widgets::FindByPath(*root_, "AttendanceEventPopup(Clone)/Scroll/Grid/" + std::to_string(i));
    return o ? o->GetComponent<content::AttendanceEventList>() : nullptr;
  }
  static int64_t Held(uint16_t itemType) {
    const auto& inv = core::GameData::MyTownInfo->Inventory_data;
    int64_t n = 0;
    if (inv && inv->Inven)
      for (const auto& slot : *inv->Inven)
        if (slot.Item && slot.Item->ItemType == itemType) n += slot.Item->ItemCount;
    return n;
  }
  test::FakeTransport clock_;
  core::services::Transport* previousClock_ = nullptr;
  pc::AccumAttendEventInfo event_;
};

// The end reached to the nanosecond closes the screen and asks for the list once; a nanosecond
// before it still counts down.
TEST_F(AttendanceEventScreenTest, TheEndReachedExactlyClosesTheScreenAndAsksForTheList) {
  test::ScopedRoutineServices svc;
  routine::GameRoutine::InstallServices();
  clock_.serverTick = kEnd - 1;
  ASSERT_NE(Open(), nullptr);
  Frames(2);
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::AttendanceEvent));
  EXPECT_EQ(svc.net.Count(pc::CommandID::GetAccumAttendEventInfo), 0u);
  clock_.serverTick = kEnd;
  Frames(3);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::AttendanceEvent));
  EXPECT_EQ(svc.net.Count(pc::CommandID::GetAccumAttendEventInfo), 1u);
  routine::GameRoutine::UninstallServices();
}

// The 3-day step claimed while the list already records it (taken elsewhere meanwhile): the
// button stays enabled until the answer, the step is recorded once, its row reads received and
// its items are credited all the same.
TEST_F(AttendanceEventScreenTest, AClaimAnsweredForAStepAlreadyRecordedCountsItOnceAndCredits) {
  test::ScopedRoutineServices svc;
  routine::GameRoutine::InstallServices();
  ASSERT_NE(Open(), nullptr);
  content::AttendanceEventList* row = Row(1);
  ASSERT_NE(row, nullptr);
  ASSERT_EQ(row->RewardData.PurposeCount, 3);
  const auto items = datatables::RewardTable()->GetRewardItemList(
      nDataTables::CommonRewardTypeGroup::CRTG_FixReward, row->RewardData.FixRewardIDX);
  ASSERT_FALSE(items.empty());
  std::vector<int64_t> before;
  for (const auto& item : items) before.push_back(Held(item.ItemType));
  const std::string label = "AttendanceEventPopup(Clone)/Scroll/Grid/1/ReceiveButton/Label";
  const std::string receive = Text(label);

  row->OnClickReceveBtn();
  Frames(1);
  ASSERT_EQ(svc.net.Count(pc::CommandID::GetAccumAttendEventReward), 1u);
  EXPECT_TRUE(row->Recevebtn->IsEnabled());
  EXPECT_EQ(Text(label), receive);

  auto taken = event_;
  taken.RewardedList = std::vector<int32_t>{3};
  HoldList({taken});
  svc.net.Reply(0, std::make_shared<pc::RspGetAccumAttendEventReward_data>());
  Frames(1);
  const auto& held = core::GameData::EventInfo->accumAttendEventInfo_data->AccumAttendInfoList;
  ASSERT_TRUE(held && held->size() == 1);
  EXPECT_EQ(held->front().RewardedList,
            std::optional<std::vector<int32_t>>(std::vector<int32_t>{3}));
  EXPECT_FALSE(row->Recevebtn->IsEnabled());
  EXPECT_EQ(Text(label), rules::LocalText("String_UI_EventHall", 124));
  for (std::size_t i = 0; i < items.size(); ++i)
    EXPECT_EQ(Held(items[i].ItemType), before[i] + items[i].ItemCount) << items[i].ItemType;
  routine::GameRoutine::UninstallServices();
}

// A replaced list without the screen's event leaves the screen as it was: open, its rows and
// their buttons unchanged; a list that holds it again rebuilds from it.
TEST_F(AttendanceEventScreenTest, AReplacedListWithoutTheEventLeavesTheScreenAsItWas) {
  content::AttendanceEventUI* screen = Open();
  ASSERT_NE(screen, nullptr);
  const std::string label = "AttendanceEventPopup(Clone)/Scroll/Grid/1/ReceiveButton/Label";
  const std::string shown = Text(label);
  pc::AccumAttendEventInfo other = event_;
  other.EventNum = 2;
  HoldList({other});
  screen->OnUpdateAccumAttendEventInfo();
  Frames(1);
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::AttendanceEvent));
  EXPECT_EQ(screen->EventInfo.EventNum, 1);
  EXPECT_EQ(Text(label), shown);
  EXPECT_NE(Text("AttendanceEventPopup(Clone)/Scroll/Grid/3/Title"), "-");
  auto taken = event_;
  taken.RewardedList = std::vector<int32_t>{1, 3};
  HoldList({taken});
  screen->OnUpdateAccumAttendEventInfo();
  Frames(1);
  EXPECT_EQ(Text(label), rules::LocalText("String_UI_EventHall", 124));
}

}  // namespace
