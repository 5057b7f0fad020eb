#include "base/Random.h"

#include <gtest/gtest.h>

#include <set>

TEST(Random, SameSeedReplaysTheSameSequence) {
  base::Random a(7), b(7), c(8);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    uint32_t va = a.NextUInt();
    EXPECT_EQ(va, b.NextUInt());
    differs |= va != c.NextUInt();
  }
  EXPECT_TRUE(differs);
}

TEST(Random, RangesStayInsideTheirBounds) {
  base::Random rng(1);
  std::set<int> seen;
  for (int i = 0; i < 1000; ++i) {
    int v = rng.Range(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    seen.insert(v);
    float f = rng.Range(1.5f, 2.5f);
    ASSERT_GE(f, 1.5f);
    ASSERT_LE(f, 2.5f);
  }
  EXPECT_EQ(seen.size(), 5u);
  EXPECT_EQ(rng.Range(4, 4), 4);
  EXPECT_EQ(rng.Range(5, 4), 5);
}

TEST(Random, TheFullIntRangeSpansBothHalvesWithoutOverflow) {
  // The span INT32_MAX - INT32_MIN does not fit an int: a narrowed span would keep every draw
  // near one end, and the exclusive top is never drawn.
  base::Random rng(3);
  bool farBelow = false, farAbove = false;
  for (int i = 0; i < 1000; ++i) {
    const int32_t v = rng.Range(INT32_MIN, INT32_MAX);
    ASSERT_NE(v, INT32_MAX);
    farBelow |= v < -(1 << 30);
    farAbove |= v > (1 << 30);
  }
  EXPECT_TRUE(farBelow);
  EXPECT_TRUE(farAbove);
}
