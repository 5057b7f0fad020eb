#include "rules/quest/DailyMissionRules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

namespace G = rules::GameUtils;

TEST(DailyMissionFillTest, EachStepIsOneShareOfTheBar) {
  struct Case {
    std::vector<int32_t> needs;
    int64_t point;
    float fill;
  };
  const Case cases[] = {
      {{10, 20, 40, 60}, 0, 0.f},
      {{10, 20, 40, 60}, 5, 0.125f},
      {{10, 20, 40, 60}, 20, 0.5f},
      {{10, 20, 40, 60}, 30, 0.625f},  // halfway through the third step's span
      {{10, 20, 40, 60}, 60, 1.f},
      {{10, 20, 40, 60}, 500, 1.f},  // above the last step the bar stays full
      {{10, 20, 40, 60}, -5, 0.f},
      {{}, 50, 0.f},                  // no step: an empty bar, no division
      {{10, 10, 40}, 10, 2.f / 3.f},  // equal steps are reached together
      {{0, 0}, 0, 1.f},
  };
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(G::DailyMissionFill(c.needs, c.point), c.fill)
        << "point " << c.point << " over " << c.needs.size() << " steps";
}

TEST(DailyMissionBoxStateTest, AClaimedStepStaysReceivedBelowItsPoints) {
  using S = G::DailyMissionRewardBoxState;
  EXPECT_EQ(G::DailyMissionBoxState(true, 0, 40), S::Recieved);
  EXPECT_EQ(G::DailyMissionBoxState(false, 40, 40), S::RecieveAble);
  EXPECT_EQ(G::DailyMissionBoxState(false, 39, 40), S::RecieveInable);
}

TEST(DailyMissionChecksTest, SavedMarksHoldUntilTheNextResetAndBadTextReadsEmpty) {
  const std::string saved = G::WriteDailyMissionCheckList({7004, 7001});
  const auto kept = G::ReadDailyMissionChecks(20, saved, 1000, 999);
  EXPECT_EQ(kept.checkedPoint, 20);
  EXPECT_EQ(kept.clearedIds, (std::vector<int32_t>{7004, 7001}));

  // a reset passed since the save: everything cleared is new again
  const auto expired = G::ReadDailyMissionChecks(20, saved, 1000, 1001);
  EXPECT_EQ(expired.checkedPoint, 0);
  EXPECT_TRUE(expired.clearedIds.empty());

  for (const char* text : {"", "not json", "[1,2]", "{\"list\": 3}"}) {
    const auto read = G::ReadDailyMissionChecks(5, text, 1000, 0);
    EXPECT_EQ(read.checkedPoint, 5) << text;
    EXPECT_TRUE(read.clearedIds.empty()) << text;
  }
}

}  // namespace
