#include "content/event/NewbieEventScreens.h"

#include <gtest/gtest.h>

namespace {

TEST(NewbieEventTabTest, StartsOnTodayWithinTheTabsThereAre) {
  struct Case {
    int today, tabs, tab;
  };
  const Case cases[] = {
      {4, 7, 3}, {0, 7, 0},   // no day open yet: the first tab, never index -1
      {9, 7, 6},              // a day past the tabs: the last
      {1, 1, 0}, {3, 0, -1},  // no tabs at all
  };
  for (const auto& c : cases)
    EXPECT_EQ(content::NewbieEventStartTab(c.today, c.tabs), c.tab) << c.today << "/" << c.tabs;
}

}  // namespace
