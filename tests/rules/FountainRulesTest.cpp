/*
 * Checks the rules for fountain prayers, play-time rewards and tip rewards as plain functions of
 * their arguments. The fountain tests fill a response record by hand, and functions that need a
 * sheet row take it as a pointer, which may be null. The play-time test keeps the list of ready
 * steps itself, appending what each call returns, because the next answer depends on that list and
 * on the number already collected.
 */
#include "rules/town/FountainRules.h"

#include <gtest/gtest.h>

#include "protocol/EventCommands.h"
#include "tables/groups/FountainOfGoddessTable.h"
#include "tables/groups/NPCTable.h"

namespace {

namespace G = rules::GameUtils;
namespace pc = packet_client2continent;
using nDataTables::PlayTimeRewardType;

TEST(FountainPrayPrice, RisesByTwoPerPaidPrayerUpToFifty) {
  // The price is 2 + 2 * paid, capped at 50: 23 paid give 48, 24 give 50. The INT32_MAX row
  // demands that the cap is applied without computing the product in 32 bits, where it would
  // overflow.
  const struct {
    int32_t paid, gold;
  } cases[] = {{0, 2}, {1, 4}, {2, 6}, {23, 48}, {24, 50}, {60, 50}, {INT32_MAX, 50}};
  for (const auto& c : cases) EXPECT_EQ(G::FountainPrayPrice(c.paid), c.gold) << c.paid;
}

TEST(FountainRemain, FreePrayersLeftAfterTheDaysLimitShowThePaidState) {
  pc::RspGetFountainInfo_data info;
  info.RemainTodayFreePrayCount = 1;
  info.RemainItemFreePrayCount = 2;
  EXPECT_TRUE(G::FountainNextPrayIsFree(info));
  EXPECT_EQ(G::FountainRemain(info).key, 20003);
  // Both free counts are added, 1 + 2 = 3. Once 200 prayers are reached the free ones no longer
  // count, and the value becomes what is left of the day, 200 - 200 = 0; with 7 prayers it is 193.
  EXPECT_EQ(G::FountainRemain(info).value, 3);
  info.TodayPrayCount = 200;
  EXPECT_FALSE(G::FountainNextPrayIsFree(info));
  EXPECT_EQ(G::FountainRemain(info).key, 20004);
  EXPECT_EQ(G::FountainRemain(info).value, 0);
  info = {};
  info.TodayPrayCount = 7;
  EXPECT_EQ(G::FountainRemain(info).key, 20004);
  EXPECT_EQ(G::FountainRemain(info).value, 193);
}

TEST(FountainAddPray, CountsPerResourceAndAddsMissingEntries) {
  pc::RspGetFountainInfo_data info;
  using nDataTables::StackableType;
  // The return value is the new count for that resource; the first call has to create the entry.
  EXPECT_EQ(G::FountainAddPray(info, false, StackableType::RT_Food), 1);
  EXPECT_EQ(G::FountainAddPray(info, false, StackableType::RT_Food), 2);
  EXPECT_EQ(G::FountainAddPray(info, false, StackableType::RT_Wood), 1);
  EXPECT_EQ(G::FountainCountOf(info, false, StackableType::RT_Food), 2);
  // The flag selects one of two separate counts, so prayers added under false do not show under
  // true.
  EXPECT_EQ(G::FountainCountOf(info, true, StackableType::RT_Food), 0);
}

TEST(FountainBox, SpriteAndGaugeFollowGradeOne) {
  nDataTables::cFountainOfGoddess_MileageData grade1{};
  grade1.MileageIDX = 1;
  grade1.UseMileagePoint = 10;
  pc::RspGetFountainInfo_data info;
  // One point short of the 10 needed: the box is closed and the gauge shows 9 / 10.
  info.GoddessPoint = 9;
  EXPECT_EQ(G::FountainBoxSprite(info, &grade1), "icon_DailyMission_BoxClose");
  EXPECT_FLOAT_EQ(G::FountainGauge(info, &grade1), 0.9f);
  info.GoddessPoint = 10;
  EXPECT_EQ(G::FountainBoxSprite(info, &grade1), "icon_DailyMission_BoxOpen_02");
  EXPECT_TRUE(G::FountainBonusClaimable(info, &grade1));
  // The points still suffice, but a bonus already taken today changes the sprite and blocks a
  // second claim.
  info.TodayGoddessBounsRewardCount = 1;
  EXPECT_EQ(G::FountainBoxSprite(info, &grade1), "icon_DailyMission_BoxOpen");
  EXPECT_FALSE(G::FountainBonusClaimable(info, &grade1));
  // Without grade 1 the gauge is empty and the box closed; a grade of 0 points fills it.
  info.TodayGoddessBounsRewardCount = 0;
  EXPECT_EQ(G::FountainBoxSprite(info, nullptr), "icon_DailyMission_BoxClose");
  EXPECT_FLOAT_EQ(G::FountainGauge(info, nullptr), 0.f);
  grade1.UseMileagePoint = 0;
  info.GoddessPoint = 0;
  // Zero points out of zero must give a full gauge; a plain division would give NaN.
  EXPECT_FLOAT_EQ(G::FountainGauge(info, &grade1), 1.f);
  EXPECT_EQ(G::FountainBoxSprite(info, &grade1), "icon_DailyMission_BoxOpen_02");
}

std::vector<nDataTables::cPlaytimeReward_Attribute> StepRows() {
  std::vector<nDataTables::cPlaytimeReward_Attribute> rows(4);
  const int secs[] = {900, 1800, 2700, 3600};
  for (int i = 0; i < 4; ++i) {
    rows[i].CastleLevel = 3;
    rows[i].PlayTimeRewardType = static_cast<PlayTimeRewardType>(i + 1);
    rows[i].UserPlaytimeSec = secs[i];
  }
  return rows;
}

TEST(PlayTimeSteps, UnlockOneStepPerSecondInOrderAndStopAfterTheLast) {
  const auto rows = StepRows();
  std::vector<const nDataTables::cPlaytimeReward_Attribute*> list;
  // The list holds pointers into `rows`, which therefore must outlive it and not be resized.
  for (const auto& r : rows) list.push_back(&r);
  std::vector<PlayTimeRewardType> ready;
  // 2000 s played: the 15-minute step, then the 30-minute one on the next second.
  auto next = G::NextPlayTimeStep(list, ready, 0, 2000);
  ASSERT_TRUE(next);
  ready.push_back(*next);
  next = G::NextPlayTimeStep(list, ready, 0, 2001);
  ASSERT_TRUE(next);
  ready.push_back(*next);
  EXPECT_EQ(ready, (std::vector{PlayTimeRewardType::PTRT_15min, PlayTimeRewardType::PTRT_30min}));
  // Both reached steps are ready by now, and the third needs 2700 seconds.
  EXPECT_FALSE(G::NextPlayTimeStep(list, ready, 0, 2002));
  // Collecting one leaves the other; the next unlock follows the last ready step.
  ready.erase(ready.begin());
  EXPECT_FALSE(G::NextPlayTimeStep(list, ready, 1, 2699));
  // One step collected and one ready make two, so the third row is next.
  EXPECT_EQ(G::NextPlayTimeStep(list, ready, 1, 2700), PlayTimeRewardType::PTRT_45min);
  EXPECT_FALSE(G::PlayTimeStepsDone(list, ready, 1));
  ready.push_back(PlayTimeRewardType::PTRT_60min);
  // Only three steps are accounted for, one collected and two ready, yet the last one is among the
  // ready ones, and that is enough.
  EXPECT_TRUE(G::PlayTimeStepsDone(list, ready, 1));
  EXPECT_TRUE(G::PlayTimeStepsDone(list, {}, 4));
  EXPECT_TRUE(G::PlayTimeStepsDone({}, {}, 0));
}

TEST(TipReward, ReadyAfterTheCoolDownOfPlayOrSinceTheLastTip) {
  constexpr int64_t kSec = 1'000'000'000;
  EXPECT_FALSE(G::TipRewardReady(0, 599, 0, 600));
  EXPECT_TRUE(G::TipRewardReady(0, 600, 0, 600));
  // With an earlier tip the played seconds are ignored: 604 - 5 = 599 seconds are too few, 605 - 5
  // = 600 suffice. Tip times are in nanoseconds, the cool-down in seconds.
  EXPECT_FALSE(G::TipRewardReady(5 * kSec, 9999, 604 * kSec, 600));
  EXPECT_TRUE(G::TipRewardReady(5 * kSec, 0, 605 * kSec, 600));
  // Adding the cool-down to the last tip would overflow here; one nanosecond has passed, so the
  // answer must stay false.
  EXPECT_FALSE(G::TipRewardReady(INT64_MAX - 1, 0, INT64_MAX, 600));
}

}  // namespace
