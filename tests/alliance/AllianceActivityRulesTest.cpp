// The decisions behind the alliance activity screens, at the thresholds where they turn.
#include "alliance/AllianceActivityRules.h"

#include <gtest/gtest.h>

#include <limits>

#include "protocol/AllianceRecords.h"
#include "tables/groups/AllianceBuildingTable.h"
#include "tables/groups/AllianceTable.h"
#include "tables/groups/FameGradeTable.h"

namespace {

using namespace alliance::activity;
namespace nd = nDataTables;

constexpr int64_t kSec = 1'000'000'000;

// Each entry is a step, the alliance total it needs and the lord's own total. The gaps are 100,
// 100, 100 and then 300, so a bar that merely divided the total by 600 would miss the values
// expected below.
const std::vector<PointStep> kSteps = {{1, 100, 10}, {2, 200, 20}, {3, 300, 30}, {4, 600, 60}};

TEST(WeeklyMissionRulesTest, BoxStateNeedsBothTotalsAndAClaimWins) {
  struct Case {
    int64_t alliance, lord;
    std::vector<uint16_t> claimed;
    RewardState want;
  };
  const PointStep step{3, 300, 30};
  // The second and third cases miss one total by a single point. The last has no points at all,
  // yet step 3 is in its claimed list, so the claim must be looked at before the totals.
  for (const Case& c : std::vector<Case>{{300, 30, {}, RewardState::Receivable},
                                         {299, 30, {}, RewardState::CantReceive},
                                         {300, 29, {}, RewardState::CantReceive},
                                         {0, 0, {1, 3}, RewardState::Recieved}}) {
    SCOPED_TRACE(c.alliance);
    EXPECT_EQ(WeeklyBoxState(step, c.claimed, c.alliance, c.lord), c.want);
  }
}

TEST(WeeklyMissionRulesTest, BarStopsAtTheStepReachedExactlyAndIsFullAtTheLast) {
  // A small extra that is added once for every step already passed, not for the step just reached:
  // at 300 two steps are passed, giving 2 * 0.2515 + 0.25 = 0.753.
  const float a = 0.0015f;
  // At exactly a step's need the search lands on that very step.
  EXPECT_FLOAT_EQ(WeeklyBarValue(kSteps, 4, 300, a), 2 * (0.25f + a) + 0.25f);
  EXPECT_FLOAT_EQ(WeeklyBarValue(kSteps, 4, 0, a), 0);
  // 450 lies half way from 300 to 600: three whole steps give 0.7545 and half of the last quarter
  // adds 0.125, together 0.8795.
  EXPECT_FLOAT_EQ(WeeklyBarValue(kSteps, 4, 450, a), 3 * (0.25f + a) + 0.25f * 150 / 300);
  // Adding up the parts would give 3 * 0.2515 + 0.25 = 1.0045 here, so the last step has to yield
  // exactly 1, and a total above it the same.
  EXPECT_FLOAT_EQ(WeeklyBarValue(kSteps, 4, 600, a), 1);
  EXPECT_FLOAT_EQ(WeeklyBarValue(kSteps, 4, 9999, a), 1);
}

TEST(WeeklyMissionRulesTest, ShownStepFollowsTheClaims) {
  const std::vector<int> steps = {1, 2, 3, 4};
  EXPECT_EQ(WeeklyShownStep({}, steps), 1);
  EXPECT_EQ(WeeklyShownStep({1, 2}, steps), 3);
  EXPECT_EQ(WeeklyShownStep({1, 2, 3, 4}, steps), 4);
}

std::vector<nd::cAllianceFameGrade_Attribute> FameRows() {
  std::vector<nd::cAllianceFameGrade_Attribute> rows(3);
  // NeedAlExp is a running total, not the cost of one grade: from grade 2 to 3 takes 300 - 100 =
  // 200.
  rows[0].FameGrade = 1, rows[0].NeedAlExp = 50;
  rows[1].FameGrade = 2, rows[1].NeedAlExp = 100;
  rows[2].FameGrade = 3, rows[2].NeedAlExp = 300;
  return rows;
}

TEST(EmperorsWayRulesTest, ProgressSpansFromTheGradeBelowTheNextAndIsFullAtTheTop) {
  const auto rows = FameRows();
  // The donation popup counts grade 1 from zero; the overview from grade 1's threshold, so its
  // bar and its percent agree.
  const FameProgress donate = FameGradeProgress(rows, 1, 75, FameSpanStart::ZeroAtGradeOne);
  EXPECT_EQ(donate.done, 75);
  EXPECT_EQ(donate.need, 100);
  const FameProgress overview = FameGradeProgress(rows, 1, 75, FameSpanStart::GradeBelowNext);
  // 75 - 50 = 25 earned of the 100 - 50 = 50 between grades 1 and 2, hence half a bar.
  EXPECT_EQ(overview.done, 25);
  EXPECT_EQ(overview.need, 50);
  EXPECT_DOUBLE_EQ(overview.ratio, 0.5);
  EXPECT_EQ(overview.percent, 50);
  for (const FameSpanStart start : {FameSpanStart::ZeroAtGradeOne, FameSpanStart::GradeBelowNext}) {
    const FameProgress two = FameGradeProgress(rows, 2, 150, start);
    EXPECT_EQ(two.done, 50);
    EXPECT_EQ(two.need, 200);
    EXPECT_DOUBLE_EQ(two.ratio, 0.25);
    EXPECT_EQ(two.percent, 25);
    // Towards grade 1 the span starts at zero; the fraction is dropped.
    EXPECT_EQ(FameGradeProgress(rows, 0, 49, start).percent, 98);
    const FameProgress top = FameGradeProgress(rows, 3, 999, start);
    EXPECT_TRUE(top.top);
    EXPECT_DOUBLE_EQ(top.ratio, 1);
    EXPECT_EQ(top.percent, 100);
    // An experience figure near the top of the range shows a full bar instead of wrapping.
    EXPECT_EQ(FameGradeProgress(rows, 1, std::numeric_limits<int64_t>::max(), start).percent, 100);
  }
}

TEST(EmperorsWayRulesTest, DonationChecksRunCooldownThenNewMemberThenResource) {
  const int64_t now = 1'000'000 * kSec;
  const int64_t old = now - 50401 * kSec;
  // Joined this very moment and without the resource, this lord fails all three checks, so the
  // answer shows which one comes first.
  EXPECT_EQ(FameDonateCheck(true, now, now, false), FameDonate::PayCooldown);
  EXPECT_EQ(FameDonateCheck(false, now - (50400 - 1) * kSec, now, true), FameDonate::TooNew);
  EXPECT_EQ(FameNewMemberWaitTicks(now - (50400 - 1) * kSec, now), kSec);
  // Exactly 14 hours is not yet earlier than now.
  EXPECT_EQ(FameDonateCheck(false, now - 50400 * kSec, now, true), FameDonate::TooNew);
  EXPECT_EQ(FameDonateCheck(false, old, now, true), FameDonate::Send);
  EXPECT_EQ(FameDonateCheck(false, old, now, false), FameDonate::LackResource);
}

TEST(EmperorsWayRulesTest, SlotCostIsTheMultiplierTimesTheConsumeValue) {
  EXPECT_EQ(SlotCost(3, 500), 1500);
  // A missing consume value counts as 1, so the cost is the multiplier itself and not 0.
  EXPECT_EQ(SlotCost(10, std::nullopt), 10);
}

TEST(MonsterGateRulesTest, StartGradeFallsBackToOne) {
  std::vector<nd::cAllianceMonster_Attribute> rows(2);
  rows[0].AllianceMonsterLevel = 1, rows[0].AllianceMonsterGrade = nd::AllianceMonsterGrade(1);
  rows[1].AllianceMonsterLevel = 5, rows[1].AllianceMonsterGrade = nd::AllianceMonsterGrade(2);
  EXPECT_EQ(StartMonsterGrade(rows, 5), nd::AllianceMonsterGrade(2));
  // No row has level 9. The nearest lower row, level 5, would give grade 2, so 1 is a fixed
  // fallback and not a search downwards.
  EXPECT_EQ(StartMonsterGrade(rows, 9), nd::AllianceMonsterGrade(1));
}

TEST(MonsterGateRulesTest, BarOffersSummonFromExactlyTheCost) {
  EXPECT_EQ(MonsterGateBar(3, 999), GateBar::Donation);
  EXPECT_EQ(MonsterGateBar(3, 1000), GateBar::Summon);
  // Of the values tried here the points decide only for 3: 4 offers the attack with none, and 2
  // offers nothing with the full 1000.
  EXPECT_EQ(MonsterGateBar(4, 0), GateBar::Attack);
  EXPECT_EQ(MonsterGateBar(2, 1000), GateBar::None);
}

TEST(MonsterGateRulesTest, DonationChecksRunItemThenBlockThenFullThenNewMember) {
  const int64_t now = 1'000'000 * kSec;
  const int64_t fresh = now - 3600 * kSec;
  const int64_t old = now - 14400 * kSec;
  // Each call removes just the failure reported by the one before and leaves the later ones in
  // place, which pins the order of the checks.
  EXPECT_EQ(SummonDonateCheck(0, true, 1000, fresh, now), SummonDonate::NoItem);
  EXPECT_EQ(SummonDonateCheck(1, true, 1000, fresh, now), SummonDonate::PayCooldown);
  EXPECT_EQ(SummonDonateCheck(1, false, 1000, fresh, now), SummonDonate::Full);
  EXPECT_EQ(SummonDonateCheck(1, false, 10, fresh, now), SummonDonate::TooNew);
  EXPECT_EQ(SummonDonateCheck(1, false, 10, old, now), SummonDonate::Send);
}

TEST(AllianceMissionRulesTest, GradePointReachedCountsForTomorrow) {
  std::vector<nd::cAllianceMission_Data> rows(3);
  const int points[] = {0, 1000, 2000}, boxes[] = {1, 2, 3};
  for (int i = 0; i < 3; ++i) {
    rows[i].AllianceMissionGradeType = nd::AllianceMissionGradeType(i + 1);
    rows[i].AllianceMissionGradePoint = points[i];
    rows[i].AllianceMissionRewardCount = boxes[i];
  }
  // 999 stays in the row that starts at 0 and earns its 1 box; at 1000 the next row counts. A
  // value below the lowest row earns 0.
  EXPECT_EQ(TomorrowBoxCount(rows, 999), 1);
  EXPECT_EQ(TomorrowBoxCount(rows, 1000), 2);
  EXPECT_EQ(TomorrowBoxCount(rows, 5000), 3);
  EXPECT_EQ(TomorrowBoxCount(rows, -1), 0);
  EXPECT_EQ(MissionGradeIndex(rows, 3), 3);
  EXPECT_EQ(MissionGradeIndex(rows, 9), 0);
}

std::vector<nd::cAlliance_Achievement> AchievementRows() {
  std::vector<nd::cAlliance_Achievement> rows(4);
  const int kinds[] = {1, 1, 2, 2}, steps[] = {1, 2, 1, 2}, targets[] = {10, 50, 5, 20},
            orders[] = {2, 2, 1, 1};
  for (int i = 0; i < 4; ++i) {
    rows[i].AllianceAchievementType = nd::AllianceAchievementType(kinds[i]);
    rows[i].Step = steps[i];
    rows[i].PurposeCount = targets[i];
    rows[i].OrderIDX = orders[i];
  }
  return rows;
}

TEST(AchievementRulesTest, CountAtATargetShowsTheNextStepAndAllDoneShowsTheLast) {
  const auto rows = AchievementRows();
  // A count of 10 meets step 1's target exactly, so step 2 with target 50 is shown, while curStep
  // counts the one step finished.
  const AchievementStep next = CurrentAchievementStep(rows, 1, 10);
  ASSERT_TRUE(next.row);
  EXPECT_EQ(next.row->Step, 2);
  EXPECT_EQ(next.curStep, 1);
  EXPECT_FALSE(next.isMaxStep);
  const AchievementStep done = CurrentAchievementStep(rows, 1, 50);
  ASSERT_TRUE(done.row);
  EXPECT_TRUE(done.isMaxStep);
  EXPECT_EQ(done.curStep, done.maxStep);
}

TEST(AchievementRulesTest, FinishedKindsSortLastThenByOrderOfTheFirstStep) {
  std::vector<packet_client2continent::AllianceAchievement> list(3);
  list[0].AchievementType = 1, list[0].AchievementCount = 50;  // done
  list[1].AchievementType = 1, list[1].AchievementCount = 3;
  list[2].AchievementType = 2, list[2].AchievementCount = 0;
  // The finished entry starts at the front and shares kind and order with the second, so only its
  // 50 out of 50 can send it to the end. Kind 2 leads because its order number is lower.
  SortAchievements(list, AchievementRows());
  EXPECT_EQ(list[0].AchievementType, 2);
  EXPECT_EQ(list[1].AchievementCount, 3);
  EXPECT_EQ(list[2].AchievementCount, 50);
}

TEST(AchievementRulesTest, StarWidthsRoundHalvesToEven) {
  EXPECT_EQ(StarWidth(37.6f, 2), 75);
  // 2.5 goes down to 2 and 3.5 up to 4; rounding halves away from zero would make the first 3.
  EXPECT_EQ(StarWidth(2.5f, 1), 2);
  EXPECT_EQ(StarWidth(3.5f, 1), 4);
}

TEST(ShopRulesTest, CapIsTheBalanceOverThePriceAndTheStock) {
  EXPECT_EQ(ShopMaxCount(1000, 1000, 5), 1);
  EXPECT_EQ(ShopMaxCount(5000, 1000, 3), 3);
  // A stock of 0 means no stock limit, so only 5000 / 1000 = 5 counts; a price of 0 on the next
  // line gives 0 instead of a division by zero.
  EXPECT_EQ(ShopMaxCount(5000, 1000, 0), 5);
  EXPECT_EQ(ShopMaxCount(5000, 0, 3), 0);
  // A balance past 32 bits is divided whole.
  EXPECT_EQ(ShopMaxCount(int64_t{1} << 33, 2, 0), int64_t{1} << 32);
}

}  // namespace
