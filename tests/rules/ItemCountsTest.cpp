// The item popups' counts: sliders round halves to even, typed counts are 64-bit or 0, the buy
// count stays within 32 bits and shows 0 without a bound, compositions divide in whole numbers.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "rules/item/ItemCounts.h"

namespace {

constexpr int64_t kI64Max = std::numeric_limits<int64_t>::max();

TEST(ItemCountsTest, SliderRoundsHalvesToTheEvenNeighbour) {
  const struct {
    float position;
    int64_t maximum, count;
  } cases[] = {{0.5f, 5, 2}, {0.5f, 7, 4}, {0.f, 9, 0}, {1.f, 9, 9}, {0.5f, 0, 0}, {0.25f, 10, 2}};
  for (const auto& c : cases)
    EXPECT_EQ(rules::SliderCount(c.position, c.maximum), c.count) << c.position << " " << c.maximum;
  EXPECT_FLOAT_EQ(rules::SliderPosition(3, 0, 1.f), 1.f);
  EXPECT_FLOAT_EQ(rules::SliderPosition(1, 4, 1.f), 0.25f);
}

TEST(ItemCountsTest, TypedCountsAreSixtyFourBitOrZero) {
  EXPECT_EQ(rules::ParseCount64("abc"), 0);
  EXPECT_EQ(rules::ParseCount64(""), 0);
  EXPECT_EQ(rules::ParseCount64("12x"), 0);
  EXPECT_EQ(rules::ParseCount64(" 42 "), 42);
  EXPECT_EQ(rules::ParseCount64("-3"), -3);
  EXPECT_EQ(rules::ParseCount64("5000000000"), 5000000000);
  // Beyond 64 bits: the bound on its side, so the count goes to its maximum, not back to 1.
  EXPECT_EQ(rules::ParseCount64("99999999999999999999"), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(rules::ParseCount64("-99999999999999999999"), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(rules::ClampBuyNum(rules::ParseCount64("99999999999999999999"), 99), 99);
  EXPECT_EQ(rules::ParseCount64("9999999999999999999x"), 0);
}

TEST(ItemCountsTest, BuyCountIsClampedBeforeItBecomesThirtyTwoBits) {
  EXPECT_EQ(rules::ClampBuyNum(0, 99), 1);
  EXPECT_EQ(rules::ClampBuyNum(500, 99), 99);
  EXPECT_EQ(rules::ClampBuyNum(5000000000, kI64Max), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(rules::ClampBuyNum(-5000000000, 10), 1);
  // No lower bound: nothing can be bought.
  EXPECT_EQ(rules::ClampBuyNum(3, 0), 0);
  EXPECT_EQ(rules::BoundedBuyCount(500, 99), 99);
  EXPECT_EQ(rules::BoundedBuyCount(0, 99), 1);
  EXPECT_EQ(rules::AffordableCount(1000, 300), 3);
  EXPECT_EQ(rules::AffordableCount(1000, 0), 0);
  EXPECT_EQ(rules::ClampUseNum(-1, 5), 1);
  EXPECT_EQ(rules::ClampUseNum(9, 5), 5);
}

TEST(ItemCountsTest, CompositionsDivideInWholeNumbers) {
  const std::vector<std::pair<int64_t, int64_t>> enough{{10, 3}, {12, 5}};
  EXPECT_EQ(rules::ComposeMaxCount(enough), 2);
  const std::vector<std::pair<int64_t, int64_t>> none{{0, 3}, {12, 5}};
  EXPECT_EQ(rules::ComposeMaxCount(none), 0);
  // Single precision would be off by one here.
  const std::vector<std::pair<int64_t, int64_t>> big{{16777217, 1}};
  EXPECT_EQ(rules::ComposeMaxCount(big), 16777217);
  const std::vector<std::pair<int64_t, int64_t>> freeOne{{4, 2}, {0, 0}};
  EXPECT_EQ(rules::ComposeMaxCount(freeOne), 2);
  EXPECT_EQ(rules::ComposeMaxCount({}), 0);
  EXPECT_EQ(rules::SaturatingMulAdd(kI64Max - 1, kI64Max, 2), kI64Max);
}

}  // namespace
