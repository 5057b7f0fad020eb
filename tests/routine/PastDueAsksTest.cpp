// The spacing and the bound of re-requests that a time already past asks for.
#include <gtest/gtest.h>

#include "routine/PastDueAsks.h"
#include "support/LogCapture.h"

namespace pastdue {
namespace {

using routine::PastDueAsks;

TEST(PastDueAsksTest, AsksAreSpacedBoundedAndLoggedOnceWhenLeft) {
  test::LogCapture logs;
  PastDueAsks asks;
  struct Step {
    double at;
    const char* key;
    int64_t due;
    bool allowed;
  };
  constexpr double kGap = PastDueAsks::kMinIntervalSec;
  const Step steps[] = {
      {0.0, "a", 5, true},         // the first ask goes at once
      {0.1, "a", 5, false},        // the same past time too soon
      {0.2, "b", 9, true},         // another key is its own
      {kGap, "a", 5, true},        // spaced enough
      {kGap + 0.5, "a", 7, true},  // a new due time starts afresh
      {kGap + 0.6, "a", 7, false},
      {2 * kGap + 0.5, "a", 7, true},
      {3 * kGap + 0.5, "a", 7, true},
      {4 * kGap + 0.5, "a", 7, true},   // the fourth and last
      {5 * kGap + 0.5, "a", 7, false},  // left for good
      {50 * kGap, "a", 7, false},
  };
  for (const Step& s : steps)
    EXPECT_EQ(asks.Allow(s.key, s.due, s.at, "the end of"), s.allowed)
        << s.key << " at " << s.at << " due " << s.due;
  const auto lines = logs.Lines();
  int left = 0;
  for (const auto& l : lines) left += l.text.find("not asked again") != std::string::npos;
  EXPECT_EQ(left, 1);
}

TEST(PastDueAsksTest, AFloodOfKeysKeepsABoundedBook) {
  PastDueAsks asks;
  for (int i = 0; i < 10000; ++i) asks.Allow("k" + std::to_string(i), 1, 0, "x");
  EXPECT_LE(asks.Count(), PastDueAsks::kMaxEntries);
}

}  // namespace
}  // namespace pastdue
