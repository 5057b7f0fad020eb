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
  EXPECT_EQ(rng.Range(INT32_MIN, INT32_MAX) >= INT32_MIN, true);
}
