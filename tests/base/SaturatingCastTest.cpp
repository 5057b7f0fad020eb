/*
 * Checks the arithmetic and conversion helpers at the edges of their ranges, where plain C++ would
 * overflow, wrap or be undefined. Sums, differences and products are compared with the exact
 * result clamped to the result type. Floating-point values are truncated towards zero and clamped,
 * with NaN giving 0. The last test covers replacing a non-finite value with a fallback that the
 * caller supplies.
 */
#include "base/SaturatingCast.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr int64_t kI64Max = std::numeric_limits<int64_t>::max();
constexpr int64_t kI64Min = std::numeric_limits<int64_t>::min();
constexpr int32_t kI32Max = std::numeric_limits<int32_t>::max();
constexpr int32_t kI32Min = std::numeric_limits<int32_t>::min();
constexpr double kInfD = std::numeric_limits<double>::infinity();
constexpr float kInfF = std::numeric_limits<float>::infinity();

TEST(SaturatingArithmetic, TicksClampAtBothEnds) {
  // Expected values are the exact results clamped to int64_t. kI64Min * -1 is 2^63, one above
  // kI64Max, so it clamps, while kI64Max + kI64Min is -1 and must pass through untouched.
  struct Case {
    int64_t a, b, sum, difference, product;
  } const cases[] = {
      {5, 7, 12, -2, 35},
      {kI64Max, 1, kI64Max, kI64Max - 1, kI64Max},
      {kI64Min + 1, 2, kI64Min + 3, kI64Min, kI64Min},
      {kI64Max, -1, kI64Max - 1, kI64Max, -kI64Max},
      {kI64Min, -1, kI64Min, kI64Min + 1, kI64Max},
      {kI64Max, kI64Min, -1, kI64Max, kI64Min},
      {kI64Min, kI64Max, -1, kI64Min, kI64Min},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(base::SaturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
    EXPECT_EQ(base::SaturatingSub(c.a, c.b), c.difference) << c.a << " - " << c.b;
    EXPECT_EQ(base::SaturatingMul(c.a, c.b), c.product) << c.a << " * " << c.b;
  }
}

TEST(SaturatingArithmetic, ResultTakesTheWiderTypeAndNarrowTypesClampAtTheirOwnBounds) {
  static_assert(std::is_same_v<decltype(base::SaturatingAdd(int32_t{1}, int64_t{1})), int64_t>);
  EXPECT_EQ(base::SaturatingAdd(kI32Max, int64_t{1}), int64_t{kI32Max} + 1);
  EXPECT_EQ(base::SaturatingAdd(kI32Max, 1), kI32Max);
  EXPECT_EQ(base::SaturatingSub(kI32Min, 1), kI32Min);
  EXPECT_EQ(base::SaturatingMul(kI32Max, 1000), kI32Max);
  EXPECT_EQ(base::SaturatingMul(kI32Min, 1000), kI32Min);
  // Unsigned results clamp at zero rather than wrapping.
  EXPECT_EQ(base::SaturatingSub(uint32_t{3}, uint32_t{5}), 0u);
  // The exact sum is -1, so it clamps to 0. Converting -2 to uint64_t first would make it 2^64 - 2
  // and the sum 2^64 - 1.
  EXPECT_EQ(base::SaturatingAdd(uint64_t{1}, -2), 0u);
}

TEST(TruncSaturate, FloatsAndDoublesTruncateAndClampNaNIsZero) {
  EXPECT_EQ(base::TruncSaturate<int32_t>(2.9), 2);
  EXPECT_EQ(base::TruncSaturate<int32_t>(-2.9f), -2);
  EXPECT_EQ(base::TruncSaturate<int32_t>(1e30f), kI32Max);
  EXPECT_EQ(base::TruncSaturate<int32_t>(-1e30f), kI32Min);
  EXPECT_EQ(base::TruncSaturate<int32_t>(kInfF), kI32Max);
  EXPECT_EQ(base::TruncSaturate<int32_t>(-kInfF), kI32Min);
  EXPECT_EQ(base::TruncSaturate<int32_t>(std::nanf("")), 0);
  // The double nearest to kI64Max is 2^63, one too large, so a range check that lets a value equal
  // to double(kI64Max) through would cast out of range.
  EXPECT_EQ(base::TruncSaturate<int64_t>(9.2233720368547758e18), kI64Max);   // 2^63 rounds up
  EXPECT_EQ(base::TruncSaturate<int64_t>(-9.2233720368547758e18), kI64Min);  // -2^63 is exact
  EXPECT_EQ(base::TruncSaturate<int64_t>(kInfD), kI64Max);
  EXPECT_EQ(base::TruncSaturate<int64_t>(std::nan("")), 0);
  EXPECT_EQ(base::TruncSaturate<uint16_t>(-1.0), 0);
  EXPECT_EQ(base::TruncSaturate<uint16_t>(70000.0f), 65535);
}

TEST(FiniteOr, RefusesNaNAndInfinityOnly) {
  EXPECT_EQ(base::FiniteOr(1.5f, 0.0f), 1.5f);
  // The largest finite float must come back unchanged.
  EXPECT_EQ(base::FiniteOr(std::numeric_limits<float>::max(), 0.0f),
            std::numeric_limits<float>::max());
  EXPECT_EQ(base::FiniteOr(kInfF, 0.0f), 0.0f);
  EXPECT_EQ(base::FiniteOr(-kInfF, 2.0f), 2.0f);
  EXPECT_EQ(base::FiniteOr(std::nanf(""), 0.0f), 0.0f);
  EXPECT_EQ(base::FiniteOr(kInfD, -1.0), -1.0);
}

}  // namespace
