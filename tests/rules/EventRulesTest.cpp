/*
 * Checks the event rules: the order and content of event lists, the time left on first-charge
 * offers, accrue rewards and the closing times of mission stages. Fixture tests set the server
 * clock, write into the global event data and tables, and then ask the rules. The sort, the
 * remaining time and the stage time take their moment as an argument instead. Installed tables
 * outlive a test, so the tests or TearDown put an empty one back. The plain TEST cases at the end
 * hand over all their input and need no fixture.
 */
#include "rules/event/EventRules.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/DateTime.h"
#include "core/EventInfo.h"
#include "core/GameData.h"
#include "protocol/LoginServerRecords.h"
#include "rules/event/EventSchedule.h"
#include "support/CoreServices.h"
#include "support/GameDataReset.h"
#include "tables/groups/CashchargeEventTable.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/MissonEventTable.h"
#include "tables/groups/RewardTable.h"
#include "tables/groups/repeatperiodTable.h"

namespace {

namespace G = rules::GameUtils;
namespace pc = packet_client2continent;
using base::DateTime;
using base::DateTimeKind;
using Cat = G::EventCategoryType;
using nDataTables::RepeatWorkType;
using nDataTables::UserActionType;

// Ticks are nanoseconds, so a day is 86,400 * 10^9 = 8.64 * 10^13. The LL suffix makes the product
// 64-bit; in a 32-bit int it would overflow.
constexpr int64_t kEventDay = 86'400LL * 1'000'000'000;

// The Utc kind keeps expected ticks the same whatever time zone the machine runs in.
int64_t EventTick(int y, int mo, int d, int h, int mi) {
  return DateTime(y, mo, d, h, mi, 0, DateTimeKind::Utc).ToServerTicks();
}

// Gives the tests a fixed server time and a charge sheet. The two scoped members are set up before
// SetUp runs and undone after TearDown, so both can rely on them.
class EventRulesTest : public ::testing::Test {
 protected:
  test::ScopedCoreServices services;
  test::ScopedGameDataReset reset;
  // One moment shared by the transport and the expected values. Moving serverTick later does not
  // move it, which the attendance test uses.
  int64_t now = EventTick(2026, 3, 11, 12, 0);

  void SetUp() override {
    services.transport.serverTick = now;
    auto charge = std::make_shared<nDataTables::cCashchargeEventTable>();
    // Type 1 turns every 7 days, and type 2 has a row but no rotation. Any other type has no row,
    // a case of its own in the tests.
    charge->CashChargeEvent = {
        {.CashChargeEventType = nDataTables::CashChargeEventType(1), .RewardRotationDay = 7},
        {.CashChargeEventType = nDataTables::CashChargeEventType(2), .RewardRotationDay = 0}};
    datatables::Install(charge);
  }
  // The table is global, so without this the rows would still be there for the next test.
  void TearDown() override {
    datatables::Install(std::make_shared<nDataTables::cCashchargeEventTable>());
  }

  // The id may be absent, as in the mission and newbie entries, so the sort must cope with a
  // missing one.
  static G::EventDataGroup Entry(Cat cat, int64_t start, int64_t end,
                                 std::optional<std::string> id) {
    G::EventDataGroup e;
    e.eventCategoryType = cat;
    e.startTime = start;
    e.endTime = end;
    e.eventUUID = std::move(id);
    return e;
  }
  static pc::CashChargeEventScheduleInfo Schedule(uint16_t type, int64_t start, int64_t end) {
    pc::CashChargeEventScheduleInfo s;
    s.CashChargeEventType = type;
    s.StartTime = start;
    s.EndTime = end;
    return s;
  }
};

// Category outranks time: the mission entry leads although it has not started, and the charge
// entry precedes the running event although it ends six days later. Within one category a running
// event precedes an upcoming one.
TEST_F(EventRulesTest, TheHallSortsMissionChargeRunningThenUpcoming) {
  std::vector<G::EventDataGroup> list = {
      Entry(Cat::SeasonalEvent, now + kEventDay, now + 5 * kEventDay, "upcoming"),
      Entry(Cat::SeasonalEvent, now - kEventDay, now + kEventDay, "running"),
      Entry(Cat::CashCharge, 0, now + 7 * kEventDay, "charge"),
      Entry(Cat::MissionEvent, now + kEventDay / 2, now + kEventDay / 3, std::nullopt)};
  // EventListSort answers negative, zero or positive, and < 0 turns that into the strict order
  // std::stable_sort requires. With <= 0 equal entries would each come before the other, which is
  // undefined behaviour.
  std::stable_sort(list.begin(), list.end(),
                   [&](const auto& a, const auto& b) { return G::EventListSort(a, b, now) < 0; });
  std::vector<std::string> order;
  for (const auto& e : list) order.push_back(e.eventUUID.value_or("mission"));
  EXPECT_EQ(order, (std::vector<std::string>{"mission", "charge", "running", "upcoming"}));
}

// With equal ends the id decides, A before B, and swapping the arguments must flip the sign. The
// newbie entry without an id comes before A, and an entry compared with itself gives 0.
TEST_F(EventRulesTest, EqualEndsFallBackOnTheIdentifier) {
  const auto b = Entry(Cat::SeasonalEvent, now - 1, now + kEventDay, "B");
  const auto a = Entry(Cat::SeasonalEvent, now - 1, now + kEventDay, "A");
  const auto newbie = Entry(Cat::NewbieEvent, 0, now + kEventDay, std::nullopt);
  EXPECT_GT(G::EventListSort(b, a, now), 0);
  EXPECT_LT(G::EventListSort(a, b, now), 0);
  EXPECT_LT(G::EventListSort(newbie, a, now), 0);
  EXPECT_EQ(G::EventListSort(newbie, newbie, now), 0);
}

// What is left is the time to the next rotation turn or to the end, whichever comes first. Started
// 10 days ago with a 7-day rotation, the next turn is on day 14, so 4 days are left; an end in 2
// days cuts that to 2. Exactly on a turn the answer is 0, not a full week.
TEST_F(EventRulesTest, FirstChargeShowsUntilTheRotationTurnsOrTheEnd) {
  struct Case {
    uint16_t type;
    int64_t start, end, left;
  } cases[] = {
      {1, now - 10 * kEventDay, now + 30 * kEventDay, 4 * kEventDay},
      {1, now - 10 * kEventDay, now + 2 * kEventDay, 2 * kEventDay},
      {1, now + kEventDay, now + 30 * kEventDay, kEventDay},          // not started: its start
      {1, now - 7 * kEventDay, now + 30 * kEventDay, 0},              // a boundary now
      {2, now - 10 * kEventDay, now + 3 * kEventDay, 3 * kEventDay},  // no rotation
      {9, now - 10 * kEventDay, now + 5 * kEventDay, 5 * kEventDay},  // no row
  };
  for (const auto& c : cases)
    EXPECT_EQ(G::GetFirstChrgetDisplayRemainTick(Schedule(c.type, c.start, c.end), now), c.left)
        << c.type << " " << (c.end - now) / kEventDay;
}

// With starts and ends at the limits of int64_t, plain signed subtraction would overflow, which is
// undefined in C++. Results that do not fit must clamp to the limit.
TEST_F(EventRulesTest, FirstChargeStaysDefinedAtTheEndsOfTheTick) {
  auto charge = std::make_shared<nDataTables::cCashchargeEventTable>();
  charge->CashChargeEvent = {
      {.CashChargeEventType = nDataTables::CashChargeEventType(1), .RewardRotationDay = 7},
      {.CashChargeEventType = nDataTables::CashChargeEventType(2), .RewardRotationDay = 0},
      {.CashChargeEventType = nDataTables::CashChargeEventType(3), .RewardRotationDay = INT32_MAX}};
  datatables::Install(charge);
  constexpr int64_t kMin = INT64_MIN, kMax = INT64_MAX;
  const int64_t week = 7 * kEventDay;
  // A rotation that began at INT64_MIN turns within a week, on a whole number of weeks from it.
  const int64_t fromMin = G::GetFirstChrgetDisplayRemainTick(Schedule(1, kMin, kMax), now);
  EXPECT_GE(fromMin, 0);
  EXPECT_LT(fromMin, week);
  // now - INT64_MIN does not fit in int64_t, but the unsigned difference is exact. A remainder of
  // 0 proves that the turn lies whole weeks after the start.
  EXPECT_EQ((static_cast<uint64_t>(now + fromMin) - static_cast<uint64_t>(kMin)) % week, 0u);
  // INT32_MAX days of 8.64 * 10^13 ticks come to about 1.9 * 10^23, far above INT64_MAX near 9.2 *
  // 10^18. Type 3 therefore never turns within the range, and its end alone decides.
  struct Case {
    uint16_t type;
    int64_t start, end, left;
  } cases[] = {
      {1, kMin, kMax, fromMin},
      {1, kMin, kMin, kMin},        // ended before time began: clamps, never wraps
      {1, kMax, kMax, kMax - now},  // starts at the end of time
      {2, kMin, kMin, kMin},        // no rotation: the end alone
      {2, kMin, kMax, kMax - now},
      {3, now - kEventDay, kMax, kMax - now},  // a rotation longer than the tick can hold
      {3, kMin, now + kEventDay, kEventDay},
  };
  for (const auto& c : cases)
    EXPECT_EQ(G::GetFirstChrgetDisplayRemainTick(Schedule(c.type, c.start, c.end), now), c.left)
        << c.type << " " << c.start << " " << c.end;
}

// An event's buff and accrue data are kept apart from the event itself and joined to it by the
// event id. The lookups therefore need both lists filled.
TEST_F(EventRulesTest, BuffAndAccrueLookupsFollowTheSubInfos) {
  auto& info = *core::GameData::EventInfo;
  for (const char* id : {"e1", "e2", "e3"}) {
    pc::SeasonalEventInfo e;
    e.EventID = id;
    e.StartTime = now - kEventDay;
    e.EndTime = now + kEventDay;
    info.seasonalEventList.push_back(e);
  }
  // A 0 leaves that list unset instead of empty, so an event here carries buff data or accumulate
  // data, not both.
  const auto sub = [&](const char* id, uint16_t buff, uint16_t action) {
    auto rsp = std::make_shared<pc::RspGetSeasonEventSubInfo_data>();
    if (buff) rsp->BuffTypeEventList = std::vector<pc::SeasonalEventBuffInfo>{{id, buff}};
    if (action) {
      pc::SeasonalEventAccumulateInfo a;
      a.UserActionType = action;
      rsp->AccumulateTypeEventList = std::vector<pc::SeasonalEventAccumulateInfo>{a};
    }
    info.seasonEventSubInfoList.push_back({id, rsp});
  };
  // e2 goes in first, yet e1 is found below: the search follows the order of seasonalEventList,
  // not that of the sub-infos.
  sub("e2", 264, 0);
  sub("e1", 264, 0);
  sub("e3", 0, 151);
  const auto* found =
      G::GetSeasonalEventInfo(nDataTables::BuffEffectIDType::BEIT_ChangeNationCost_99);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->EventID, "e1");
  EXPECT_TRUE(G::CheckAccrueEvent("e3"));
  EXPECT_FALSE(G::CheckAccrueEvent("e1"));
  const auto list = G::GetSeasonalEventDataGroupList();
  ASSERT_EQ(list.size(), 3u);
  // e3 keeps its place in the list; its accumulate data changes the category, not the order.
  EXPECT_EQ(list[2].eventCategoryType, Cat::AccrueEvent);
  EXPECT_EQ(list[0].eventCategoryType, Cat::SeasonalEvent);
  EXPECT_TRUE(G::CheckNonRegularEventEnableState());
  // The consume and charge kinds are never told apart from the other accrue events.
  EXPECT_FALSE(G::CheckExistAccrueConsumeEvent());
  EXPECT_FALSE(G::CheckExistAccrueChargeEvent());
}

// Two conditions must hold together: the login reply's switch is on, and the preview time lies
// strictly before the server time. The steps add one at a time, so their order matters.
TEST_F(EventRulesTest, AttendanceShowsOnlyPastItsPreviewAndWithTheSwitch) {
  core::GameData::rspLoginByExtAuthkey =
      std::make_shared<packet_client2login::RspLoginByExtAuthkey>();
  pc::AccumAttendEventInfo a;
  a.EventNum = 7;
  a.PreviewTime = now;
  core::GameData::EventInfo->accumAttendEventInfo_data->AccumAttendInfoList =
      std::vector<pc::AccumAttendEventInfo>{a};
  EXPECT_TRUE(G::GetAccumAttendanceEventDataGroupList().empty());  // the switch is off
  core::GameData::rspLoginByExtAuthkey->IsShowAccumAttendEventPopup = true;
  EXPECT_TRUE(G::GetAccumAttendanceEventDataGroupList().empty());  // preview equals now
  // One second on, the preview is past, and the entry appears with its event number as a text id.
  services.transport.serverTick = now + 1'000'000'000;
  const auto list = G::GetAccumAttendanceEventDataGroupList();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].eventUUID, "7");
}

// The two questions differ on purpose: the hall still lists a ranking with IsStart false, while
// the check for running events ignores it. Using one for the other would hide the ended ranking or
// light the HUD for it.
TEST_F(EventRulesTest, AnEndedRankingListsButDoesNotLightTheHud) {
  pc::RspGetRankingEventTime_data raid;
  raid.RankingGroupType = 1;
  raid.IsStart = false;
  core::GameData::EventInfo->actionPointEventList.push_back(raid);
  EXPECT_FALSE(G::CheckNonRegularEventEnableState());
  EXPECT_EQ(G::GetEventHallDataGroupList().size(), 1u);
  EXPECT_TRUE(
      G::GetActionRankingDataGroupList(G::ActionPointRankingGroupType::APRGT_MonsterInvadeEvent)
          .empty());
}

// The running rotation without its row in the sheet: no mission row in the hall and the mission
// event counts as off; with the row it lists.
TEST_F(EventRulesTest, AMissionRotationWithoutItsRowListsNothing) {
  // Installed empty and filled later through the same pointer, so one test sees the rotation first
  // without its row and then with it.
  auto missions = std::make_shared<nDataTables::cMissonEventTable>();
  datatables::Install(missions);
  auto info = std::make_shared<pc::RspGetMissionEventInfo_data>();
  info->CurrentRotationType = 7;
  core::GameData::EventInfo->rspGetMissionEventInfo_data = info;
  EXPECT_TRUE(G::GetMissionEventDataGroupList().empty());
  EXPECT_FALSE(G::CheckMissionEventEnableState());
  missions->MissionEventRotations.push_back({.RotationNo = 7});
  EXPECT_EQ(G::GetMissionEventDataGroupList().size(), 1u);
  // TearDown replaces the charge sheet alone, so this table is emptied here.
  datatables::Install(std::make_shared<nDataTables::cMissonEventTable>());
}

// Steps come back ascending by CompleteValue, whatever order the server sent. A reward that is a
// fixed box is replaced by its contents, each multiplied by the step's count; any other item is
// shown as it is.
TEST_F(EventRulesTest, AccrueStepsSortAndABoxShowsItsContentsTimesTheCount) {
  auto rsp = std::make_shared<pc::RspGetSeasonEventSubInfo_data>();
  std::vector<pc::SeasonalEventAccumulateInfo> steps(3);
  const int64_t values[] = {30000, 5000, 100000};
  for (int i = 0; i < 3; ++i) {
    steps[i].UserActionType = 151;
    steps[i].CompleteValue = values[i];
    steps[i].RewardItemType = static_cast<uint16_t>(900 + i);
    steps[i].RewardItemCount = 3;
  }
  rsp->AccumulateTypeEventList = steps;
  core::GameData::EventInfo->seasonEventSubInfoList.push_back({"acc", rsp});
  const auto sorted = G::GetSortedAccrueSteps("acc");
  ASSERT_EQ(sorted.size(), 3u);
  EXPECT_EQ(sorted[0].CompleteValue, 5000);
  EXPECT_EQ(sorted[1].CompleteValue, 30000);
  EXPECT_EQ(sorted[2].CompleteValue, 100000);
  // The threshold is inclusive: 30000 reaches the 30000 step but not the one at 100000.
  EXPECT_TRUE(G::IsAccrueStepReached(sorted[1], 30000));
  EXPECT_FALSE(G::IsAccrueStepReached(sorted[2], 30000));

  auto items = std::make_shared<nDataTables::cItemTable>();
  // Item 900 leads to reward row 5, which holds 2 of item 11 and 1 of item 12. With a step count
  // of 3 that makes 6 and 3. The row's unused item slots must not show up, hence exactly two
  // entries.
  items->Item_FixedRewardBox = {{.ItemTypeNum = nDataTables::ItemType(900), .FixRewardIDX = 5}};
  datatables::Install(items);
  auto rewards = std::make_shared<nDataTables::cRewardTable>();
  rewards->FixReward = {{.RewardIDX = 5,
                         .RewardItem1 = nDataTables::ItemType(11),
                         .RewardItem1Count = 2,
                         .RewardItem2 = nDataTables::ItemType(12),
                         .RewardItem2Count = 1}};
  datatables::Install(rewards);
  // steps still has its first order, as sorting happened on the returned list; index 0 is
  // therefore item 900, although its step sorts second.
  const auto box = G::GetAccrueStepRewardItems(steps[0]);  // the box, item 900
  ASSERT_EQ(box.size(), 2u);
  EXPECT_EQ(box[0].ItemType, 11);
  EXPECT_EQ(box[0].ItemCount, 6);
  EXPECT_EQ(box[1].ItemType, 12);
  EXPECT_EQ(box[1].ItemCount, 3);
  const auto plain = G::GetAccrueStepRewardItems(steps[1]);  // no box row: the item itself
  ASSERT_EQ(plain.size(), 1u);
  EXPECT_EQ(plain[0].ItemType, 901);
  EXPECT_EQ(plain[0].ItemCount, 3);
  // Both tables are global and not covered by TearDown, so empty ones go back here.
  datatables::Install(std::make_shared<nDataTables::cItemTable>());
  datatables::Install(std::make_shared<nDataTables::cRewardTable>());
}

// Type and count together make the key: item 7 stays twice, with 10 and with 5, while the second 7
// x10 is dropped.
TEST(SeasonalRewardItems, EachPairShowsOnceInTheOrderFirstMet) {
  // A x10, A x10, A x5, B x10: the repeated pair shows once, a new count is a new cell.
  std::vector<pc::SeasonalEventItemRewardInfo> list(4);
  const std::pair<uint16_t, int64_t> pairs[] = {{7, 10}, {7, 10}, {7, 5}, {8, 10}};
  for (std::size_t i = 0; i < list.size(); ++i) {
    list[i].RewardItemType = pairs[i].first;
    list[i].RewardItemCount = pairs[i].second;
  }
  const auto items = G::GetSeasonalRewardItems(list);
  ASSERT_EQ(items.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    // Skips the repeat at index 1: results 0, 1 and 2 are compared with pairs 0, 2 and 3.
    const auto want = pairs[i == 0 ? 0 : i + 1];
    EXPECT_EQ(items[i].ItemType, want.first) << i;
    EXPECT_EQ(items[i].ItemCount, want.second) << i;
  }
}

// Stage closes (21) and openings (22) at one time of day, every day.
struct StageRows : nDataTables::crepeatperiodTable {
  // The kind whose name ends in CalculateStartTime is the one the tests below ask for a stage's
  // close, so the names do not read as stage start and end. Both kinds get the same hour, and all
  // seven weekdays are on, so any skipped weekend comes from the stage rule and not from the rows.
  StageRows(int hour) {
    for (auto kind : {RepeatWorkType::RWT_MissionEventMissionPointCalculateStartTime,
                      RepeatWorkType::RWT_MissionEventMissionPointCalculateEndTime}) {
      nDataTables::cRepeatPeriod_Week w{.RepeatWorkType = kind,
                                        .RepeatWeek_Mon = 1,
                                        .RepeatWeek_Tue = 1,
                                        .RepeatWeek_Wed = 1,
                                        .RepeatWeek_Thu = 1,
                                        .RepeatWeek_Fri = 1,
                                        .RepeatWeek_Sat = 1,
                                        .RepeatWeek_Sun = 1,
                                        .RepeatTimeHour = hour};
      RepeatPeriod_Week.push_back(w);
    }
  }
};

// A kill stage closes at the next calendar day's close, or at Monday's if that day is a Saturday
// or Sunday. Friday 10:00 with closes at 0:00 gives Monday 0:00, while type 1 closes on Saturday
// 0:00. With closes at 20:00, Tuesday 10:00 gives Wednesday 20:00, not the same evening.
TEST(MissionEventSchedule, KillStagesSkipTheWeekend) {
  // 2026-03-13 is a Friday.
  struct Case {
    int closeHour;
    UserActionType type;
    int64_t at, closes;
  } cases[] = {
      {0, UserActionType::UAT_EnemyUnitKillPower, EventTick(2026, 3, 13, 10, 0),
       EventTick(2026, 3, 16, 0, 0)},
      {0, UserActionType::UAT_EnemyUnitKillPower, EventTick(2026, 3, 14, 10, 0),
       EventTick(2026, 3, 16, 0, 0)},
      {0, UserActionType::UAT_EnemyUnitKillPower, EventTick(2026, 3, 15, 10, 0),
       EventTick(2026, 3, 16, 0, 0)},
      {0, UserActionType::UAT_EnemyUnitKillPower, EventTick(2026, 3, 16, 10, 0),
       EventTick(2026, 3, 17, 0, 0)},
      {0, UserActionType(1), EventTick(2026, 3, 13, 10, 0), EventTick(2026, 3, 14, 0, 0)},
      {20, UserActionType::UAT_EnemyUnitKillPower, EventTick(2026, 3, 13, 10, 0),
       EventTick(2026, 3, 16, 20, 0)},
      {20, UserActionType::UAT_EnemyUnitKillPower, EventTick(2026, 3, 17, 10, 0),
       EventTick(2026, 3, 18, 20, 0)},
  };
  // On a failure the message shows the close hour and the whole days since Friday, which together
  // point to the case.
  for (const auto& c : cases) {
    const StageRows rows(c.closeHour);
    EXPECT_EQ(
        G::MissionEventStageTime(
            rows, RepeatWorkType::RWT_MissionEventMissionPointCalculateStartTime, c.type, c.at)
            .ToServerTicks(),
        c.closes)
        << c.closeHour << " " << (c.at - EventTick(2026, 3, 13, 0, 0)) / kEventDay;
  }
}

// With no rows there is no close, and MaxValue stands for never. The weekend rule must leave it
// alone, since there is no later date to move it to.
TEST(MissionEventSchedule, ANeverDueCloseStaysNeverDue) {
  nDataTables::crepeatperiodTable rows;
  const int64_t friday = EventTick(2026, 3, 13, 10, 0);
  const auto closes =
      G::MissionEventStageTime(rows, RepeatWorkType::RWT_MissionEventMissionPointCalculateStartTime,
                               UserActionType::UAT_EnemyUnitKillPower, friday);
  EXPECT_EQ(closes, DateTime::MaxValue());
  // Without mission info the stage count falls back to 7, so a null pointer is valid input here.
  EXPECT_EQ(G::MissionEventStageCount(nullptr), 7);
}

}  // namespace
