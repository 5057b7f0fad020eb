#include "base/NanoTicks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

TEST(NanoTicks, WholeSecondsSaturateAtTheEndsOfTheRange) {
  struct Case {
    int64_t seconds;
    int64_t ticks;
  } const cases[] = {
      {0, 0},
      {3, 3'000'000'000},
      {-2, -2'000'000'000},
      {9'223'372'036, 9'223'372'036'000'000'000},  // the last second that fits
      {9'223'372'037, kMax},
      {-9'223'372'037, kMin},
      {kMax, kMax},
      {kMin, kMin},
  };
  for (const Case& c : cases) EXPECT_EQ(base::SecToNano(c.seconds), c.ticks) << c.seconds;
  EXPECT_EQ(base::SecToNano(int32_t{7}), 7'000'000'000);
  EXPECT_EQ(base::SecToNano(std::numeric_limits<uint64_t>::max()), kMax);
}

TEST(NanoTicks, FractionalSecondsTruncateTowardZeroAndNaNIsZero) {
  EXPECT_EQ(base::SecToNano(1.5), 1'500'000'000);
  EXPECT_EQ(base::SecToNano(-0.25), -250'000'000);
  EXPECT_EQ(base::SecToNano(1e300), kMax);
  EXPECT_EQ(base::SecToNano(-1e300), kMin);
  EXPECT_EQ(base::SecToNano(std::nan("")), 0);
}

TEST(NanoTicks, TicksToSecondsAndTickArithmetic) {
  EXPECT_EQ(base::NanoToSec(2'999'999'999), 2);
  EXPECT_EQ(base::NanoToSec(-1'500'000'000), -1);
  EXPECT_EQ(base::SaturatingSub(kMin, 1), kMin);
  EXPECT_EQ(base::SaturatingSub(kMax, -1), kMax);
  EXPECT_EQ(base::SaturatingSub(5, 7), -2);
  EXPECT_EQ(base::SaturatingAdd(kMax, 1), kMax);
}

}  // namespace
