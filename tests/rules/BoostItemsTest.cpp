#include "rules/item/BoostItems.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int64_t kBoostSec = 1000000000;

TEST(BoostItemsTest, CountBoundRoundsSmallItemsUpAndLargeOnesDown) {
  const struct {
    int64_t remainSec, perItemSec, owned, bound;
  } times[] = {
      {12 * 60, 300, 99, 3},        // 2.4 up
      {12 * 60, 3600, 99, 1},       // 0.2 down, raised to 1
      {12 * 60, 600, 99, 1},        // 1.2 down
      {12 * 60 - 300, 300, 99, 2},  // an upgrade less its free window
      {720, 301, 99, 2},            // 2.39 down
      {720, 300, 2, 2},             // at most the owned count
      {720, 0, 5, 1},               // an item that does nothing
  };
  for (const auto& c : times)
    EXPECT_EQ(rules::SpeedUpCountBound(c.remainSec * kBoostSec, c.perItemSec, c.owned), c.bound)
        << c.remainSec << "/" << c.perItemSec;
  const struct {
    float remain;
    int64_t perItem, bound;
  } work[] = {{250, 100, 2}, {250, 50, 5}, {100, 59, 2}, {100, 60, 1}, {10, 0, 1}};
  for (const auto& c : work)
    EXPECT_EQ(rules::WorkAmountCountBound(c.remain, c.perItem, 99), c.bound) << c.perItem;
}

TEST(BoostItemsTest, DefaultCellIsTheLargestFitOrElseTheSmallest) {
  using rules::BoostCell;
  // 12 minutes left: 1-, 5-, 10- and 60-minute items.
  const std::vector<BoostCell> mixed = {{60}, {3600}, {300}, {600}};
  EXPECT_EQ(rules::DefaultBoostCell(mixed, 720), 3u);
  // Everything overshoots: the smallest.
  const std::vector<BoostCell> large = {{3600}, {900}, {1800}};
  EXPECT_EQ(rules::DefaultBoostCell(large, 720), 1u);
  // An item for this work beats a universal one of the same value, in either order.
  const std::vector<BoostCell> universalLast = {{600, false}, {600, true}};
  const std::vector<BoostCell> universalFirst = {{600, true}, {600, false}};
  EXPECT_EQ(rules::DefaultBoostCell(universalLast, 720), 0u);
  EXPECT_EQ(rules::DefaultBoostCell(universalFirst, 720), 1u);
  EXPECT_EQ(rules::DefaultBoostCell({}, 720), std::nullopt);
}

}  // namespace
