/*
 * Checks helper functions of rules::GameUtils with literal inputs: countdown text, nickname order,
 * rank medals and whole-second differences. The tests share no fixture or state, so they can run
 * in any order. Where the capped text matters, the expected value comes from GetTimeTextUseSec, so
 * a change of format there does not break those cases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rules/alliance/AllianceScreenRules.h"
#include "rules/text/TimeUtils.h"

namespace {

namespace G = rules::GameUtils;

TEST(AllianceScreenRules, ACountdownNeverPrintsMoreThanItsPeriod) {
  struct Case {
    int64_t remain, longest;
    std::string text;
  } cases[] = {
      {3725, G::kDaySec, "01:02:05"},
      {-5, G::kDaySec, "00:00"},
      // A clock ahead of the sheet still shows at most one period.
      {G::kDaySec * 3, G::kDaySec, G::GetTimeTextUseSec(int64_t{G::kDaySec})},
      {G::kWeekSec + 1, G::kWeekSec, G::GetTimeTextUseSec(int64_t{G::kWeekSec})},
  };
  // 3725 is 1 × 3600 + 2 × 60 + 5, hence 01:02:05; a negative remainder prints as zero, without an
  // hours field.
  for (const Case& c : cases)
    EXPECT_EQ(G::GetResetCountdownText(c.remain, c.longest), c.text) << c.remain;
}

TEST(AllianceScreenRules, ANeverDueResetShowsTheNeverText) {
  EXPECT_TRUE(G::IsNeverDue(G::kNeverDueSec));
  EXPECT_EQ(G::GetResetCountdownText(G::kNeverDueSec, G::kWeekSec), G::GetNeverDueText());
}

TEST(AllianceScreenRules, NicknamesOrderAsPeopleReadThem) {
  std::vector<std::string> names = {"zoe", "Émile", "Adam", "eve"};
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return G::CompareNicknames(a, b) < 0;
  });
  // By bytes "Émile" would come last and "Adam" before "eve" only by case.
  EXPECT_EQ(names, (std::vector<std::string>{"Adam", "Émile", "eve", "zoe"}));
  EXPECT_EQ(G::CompareNicknames("same", "same"), 0);
}

TEST(AllianceScreenRules, TheFirstThreeRanksWearMedals) {
  EXPECT_STREQ(G::GetRankMedal(1).sprite, "rank_gold");
  EXPECT_STREQ(G::GetRankMedal(3).sprite, "rank_bronze");
  EXPECT_TRUE(G::GetRankMedal(2).medal);
  EXPECT_FALSE(G::GetRankMedal(4).medal);
  // Rank 0 falls back to the plain sprite instead of failing.
  EXPECT_STREQ(G::GetRankMedal(0).sprite, "rank_normal");
}

TEST(AllianceScreenRules, WholeSecondsTruncateAndClampWhereAsked) {
  const int64_t s = 1'000'000'000;
  // 2.5 seconds truncate to 2; a reversed span gives 0 only when the flag is true.
  EXPECT_EQ(G::WholeSecondsBetween(0, 2 * s + s / 2, true), 2);
  EXPECT_EQ(G::WholeSecondsBetween(3 * s, s, true), 0);
  EXPECT_EQ(G::WholeSecondsBetween(3 * s, s, false), -2);
}

}  // namespace
