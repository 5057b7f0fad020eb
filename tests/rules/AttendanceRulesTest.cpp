/*
 * Checks the attendance and free gift rules by passing hand-built packet structs and plain numbers
 * straight to them. Time reaches the rules as an argument, so the cases sit on exact boundaries
 * and the real clock plays no part. The monthly popup cases share one helper that builds a
 * November 2023 schedule, the month the fixed noon timestamp falls in. The tests keep no state
 * between them and can run in any order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "protocol/EventCommands.h"
#include "protocol/ItemShopCommands.h"
#include "protocol/QuestEventRecords.h"
#include "rules/event/AttendanceRules.h"

namespace {

namespace pc = packet_client2continent;
// Timestamps count nanoseconds, so whole seconds are scaled by this factor before they are
// compared or added.
constexpr int64_t kAttendSec = 1'000'000'000;
// 2023-11-05 12:00 UTC.
constexpr int64_t kNov5Noon = 1699185600LL * kAttendSec;

// Days and fillers must add up to whole weeks of seven: 30 + 5 and 31 + 4 both make 35. A month of
// 28 already fills four rows and gets 0, not another 7.
TEST(AttendanceRules, MonthFillersCompleteTheLastRow) {
  for (const auto& [days, fillers] : std::vector<std::pair<int, int>>{{30, 5}, {28, 0}, {31, 4}})
    EXPECT_EQ(rules::MonthlyFillerCount(days), fillers) << days;
}

// The arguments are the day asked about, today, and the days taken. A missed day, such as 4 on day
// 5, gets its own state and is not claimable like today.
TEST(AttendanceRules, DayStatesOnDayFive) {
  using S = rules::MonthlyRecieveState;
  const std::vector<int32_t> taken{1, 2, 3};
  EXPECT_EQ(rules::MonthlyDayState(3, 5, taken), S::Recieved);
  EXPECT_EQ(rules::MonthlyDayState(4, 5, taken), S::Unreceived);
  EXPECT_EQ(rules::MonthlyDayState(5, 5, taken), S::RecieveAble);
  EXPECT_EQ(rules::MonthlyDayState(6, 5, taken), S::RecieveInable);
  // Day one of a month with nothing claimed.
  EXPECT_EQ(rules::MonthlyDayState(1, 1, {}), S::RecieveAble);
  EXPECT_EQ(rules::MonthlyDayState(2, 1, {}), S::RecieveInable);
}

TEST(AttendanceRules, DayCountRewardOpensAtItsCountAndShowsClaimed) {
  using A = rules::MonthlyAccrueState;
  EXPECT_EQ(rules::MonthlyAccrueStateOf(10, 9, {}), A::CantReceive);
  EXPECT_EQ(rules::MonthlyAccrueStateOf(10, 10, {}), A::Receivable);
  EXPECT_EQ(rules::MonthlyAccrueStateOf(10, 10, {10}), A::Recieved);
}

// True means nothing is left to take: 4 days attended with 3 rewarded still owes one. Missing info
// also counts as nothing owed.
TEST(AttendanceRules, SequentialRewardTakenOnlyWhenEveryDayIsRewarded) {
  pc::SequentialAttendanceInfo info;
  info.AttendanceCount = 4;
  info.RewardCount = 3;
  EXPECT_FALSE(rules::CheckGetSequentialReward(&info));
  info.RewardCount = 4;
  EXPECT_TRUE(rules::CheckGetSequentialReward(&info));
  EXPECT_TRUE(rules::CheckGetSequentialReward(nullptr));
}

pc::RspGetLordMonthlyRewardInfo_data AttendMonthWith(std::vector<int32_t> takenDays,
                                               std::vector<int32_t> takenCounts) {
  pc::RspGetLordMonthlyRewardInfo_data m;
  m.Schedule = std::make_shared<pc::MonthlyRewardInfo>();
  m.Schedule->Year = 2023;
  m.Schedule->Month = 11;
  // The list is optional and has to exist before the loop pushes into it.
  m.Schedule->DayRewards.emplace();
  for (int d = 1; d <= 30; ++d) {
    pc::MonthlyRewardDayInfo day;
    day.Day = d;
    m.Schedule->DayRewards->push_back(day);
  }
  pc::MonthlyRewardAccumulateInfo five;
  five.Cnt = 5;
  m.Schedule->AccRewards = std::vector<pc::MonthlyRewardAccumulateInfo>{five};
  m.TakeInfo = std::make_shared<pc::MonthlyRewardTakeInfo>();
  m.TakeInfo->TakeDayRewards = std::move(takenDays);
  m.TakeInfo->TakeAccRewards = std::move(takenCounts);
  return m;
}

// With four days taken the count of 5 is not reached, so today alone makes the popup new. In the
// last case days 6 to 30 are still untaken, yet future days do not count as new.
TEST(AttendanceRules, MonthlyNewness) {
  // Days 1-4 taken, today (5) not.
  auto m = AttendMonthWith({1, 2, 3, 4}, {});
  EXPECT_TRUE(rules::CheckNewRewardOfMonthlyRewardPopup(&m, kNov5Noon));
  // Today taken, the count of 5 reached and untaken: still new.
  m = AttendMonthWith({1, 2, 3, 4, 5}, {});
  EXPECT_TRUE(rules::CheckNewRewardOfMonthlyRewardPopup(&m, kNov5Noon));
  m = AttendMonthWith({1, 2, 3, 4, 5}, {5});
  EXPECT_FALSE(rules::CheckNewRewardOfMonthlyRewardPopup(&m, kNov5Noon));
}

TEST(AttendanceRules, FreeGiftTakeableExactlyAtItsTimeAndNeverEmpty) {
  pc::RspGetGoldShopFreeGiftInfo_data gift;
  gift.NextTakeTime = kNov5Noon;
  pc::InvenItem item;
  item.ItemType = 3;
  item.ItemCount = 1;
  gift.RewardList = std::vector<pc::InvenItem>{item};
  EXPECT_FALSE(rules::CheckCanTakeGoldShopFreeGift(&gift, kNov5Noon - 1));
  EXPECT_TRUE(rules::CheckCanTakeGoldShopFreeGift(&gift, kNov5Noon));
  // The list stays present but has no entries, and that alone blocks a gift whose time has come.
  gift.RewardList->clear();
  EXPECT_FALSE(rules::CheckCanTakeGoldShopFreeGift(&gift, kNov5Noon));
}

// Step 1 is within the count of 3 but already rewarded, so the claimed state wins. The end time is
// exclusive: step 3 is claimable at noon and no longer at the end itself.
TEST(AttendanceRules, EventStepButton) {
  using S = rules::AttendStepState;
  pc::AccumAttendEventInfo e;
  e.StartTime = kNov5Noon - 10 * kAttendSec;
  e.EndTime = kNov5Noon + 10 * kAttendSec;
  e.AttendCnt = 3;
  e.RewardedList = std::vector<int32_t>{1};
  EXPECT_EQ(rules::AttendStepStateOf(e, 3, kNov5Noon), S::Receivable);  // count equal: claimable
  EXPECT_EQ(rules::AttendStepStateOf(e, 1, kNov5Noon), S::Received);
  EXPECT_EQ(rules::AttendStepStateOf(e, 5, kNov5Noon), S::NotYet);
  EXPECT_EQ(rules::AttendStepStateOf(e, 3, e.EndTime), S::NotYet);  // ended: nothing to claim
}

}  // namespace
