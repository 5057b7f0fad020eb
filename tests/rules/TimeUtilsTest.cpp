#include "rules/TimeUtils.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using base::DateTime;
using base::DateTimeKind;
using base::TimeSpan;
using nDataTables::RepeatWorkType;
namespace G = rules::GameUtils;

constexpr auto kMonthly = static_cast<RepeatWorkType>(1);
constexpr auto kWeekly = static_cast<RepeatWorkType>(2);
constexpr auto kHourly = static_cast<RepeatWorkType>(3);
constexpr auto kMissing = static_cast<RepeatWorkType>(4);

int64_t Tick(int y, int mo, int d, int h, int mi, int s) {
  return DateTime(y, mo, d, h, mi, s, DateTimeKind::Utc).ToServerTicks();
}

struct Rows {
  std::vector<rules::cRepeatPeriod_Month> month;
  std::vector<rules::cRepeatPeriod_Week> week;
  std::vector<rules::cRepeatPeriod_Hour> hour;
  Rows() {
    rules::cRepeatPeriod_Month m;  // day 1 at 04:00
    m.RepeatWorkType = kMonthly;
    m.RepeatTimeHour = 4;
    m.RepeatMonth[0] = 1;
    month.push_back(m);
    rules::cRepeatPeriod_Week w;  // Monday at 00:00
    w.RepeatWorkType = kWeekly;
    w.RepeatWeek[1] = 1;
    week.push_back(w);
    rules::cRepeatPeriod_Hour h;  // 00:30 and 12:30
    h.RepeatWorkType = kHourly;
    h.RepeatTimeMin = 30;
    h.RepeatHour[0] = h.RepeatHour[12] = 1;
    hour.push_back(h);
  }
  rules::RepeatPeriodRows view() const { return {month, week, hour}; }
};

TEST(TimeTexts, DurationsAndConversions) {
  struct Case {
    int64_t sec;
    const char* text;
  } cases[] = {
      {-1, "00:00"},
      {59 * 60 + 59, "59:59"},
      {3600, "01:00:00"},
      {86400 + 2 * 3600 + 3 * 60 + 4, "01d 02:03:04"},
      {100 * 86400, "100d 00:00:00"},
      // Far beyond 32 bits: shown whole, not wrapped.
      {3'000'000'000, "34722d 05:20:00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(G::GetTimeTextUseSec(c.sec), c.text) << c.sec;
    EXPECT_EQ(G::GetTimeTextUseNanoSec(c.sec * G::BaseSec), c.text) << c.sec;
  }
  EXPECT_EQ(G::GetTimeTextUseSec(59.9f), "00:59");
  EXPECT_EQ(G::GetTimeTextUseSec_HourFix(-5), "00:00:00");
  EXPECT_EQ(G::GetTimeTextUseSec_HourFix(65), "00:01:05");

  EXPECT_EQ(G::GetTimeTextWithoutSecText(90 * 60 * G::BaseSec), "01:30");
  EXPECT_EQ(G::GetTimeTextWithoutSecText((30 * 60 + 15) * G::BaseSec), "30:15");
  EXPECT_EQ(G::GetTimeTextWithoutSecText((2 * 86400 + 3 * 3600 + 4 * 60 + 5) * G::BaseSec),
            "02d 03:04");

  EXPECT_EQ(G::ChangeNanoToSec(1'999'999'999), 1);
  EXPECT_EQ(G::ChangeSecToNanoSec(1.5f), 1'500'000'000);
  EXPECT_EQ(G::ChangeSecToNanoSec(int64_t{1} << 40), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(G::GetTimeTextWithoutZero(0), "");
}

TEST(ResetDates, NextResetByRowKind) {
  const Rows rows;
  struct Case {
    RepeatWorkType type;
    int64_t reference;
    int64_t expected;
  } cases[] = {
      {kMonthly, Tick(2027, 1, 31, 10, 0, 0), Tick(2027, 2, 1, 4, 0, 0)},
      {kMonthly, Tick(2027, 2, 1, 4, 0, 0), Tick(2027, 3, 1, 4, 0, 0)},  // at the second: passed
      {kMonthly, Tick(2027, 2, 1, 3, 59, 59), Tick(2027, 2, 1, 4, 0, 0)},
      {kWeekly, Tick(2027, 2, 1, 0, 0, 0), Tick(2027, 2, 8, 0, 0, 0)},
      {kWeekly, Tick(2027, 1, 31, 23, 59, 59), Tick(2027, 2, 1, 0, 0, 0)},
      {kHourly, Tick(2027, 2, 1, 11, 29, 59), Tick(2027, 2, 1, 12, 30, 0)},
      {kHourly, Tick(2027, 2, 1, 12, 30, 0), Tick(2027, 2, 2, 0, 30, 0)},
      {kHourly, Tick(2027, 2, 1, 23, 45, 0), Tick(2027, 2, 2, 0, 30, 0)},
  };
  for (const Case& c : cases) {
    // Server time equals the reference: whole seconds, so the tick is exact.
    EXPECT_EQ(G::GetNextResetTime(rows.view(), c.type, c.reference), c.expected)
        << static_cast<int>(c.type) << " at " << c.reference;
    // Another server time with a fraction of a second carries that fraction over.
    EXPECT_EQ(G::GetNextResetTime(rows.view(), c.type, c.reference, c.reference + 250),
              c.expected + 250);
  }
}

TEST(ResetDates, NeverDueSaturatesAtTheLargestTick) {
  const Rows rows;
  const int64_t now = Tick(2027, 2, 1, 12, 0, 0) + 123;
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  EXPECT_EQ(G::GetNextResetDateTime(rows.view(), kMissing, now).Ticks(), DateTime::MaxTicks);
  EXPECT_EQ(G::GetNextResetTime(rows.view(), kMissing, now), kMax);
  // A period that never ends lasts the largest time; one that never starts is not negative.
  EXPECT_GT(G::GetPlayingTimeRepeatWorkType(rows.view(), kWeekly, kMissing, now), 0);
  EXPECT_GE(G::GetPlayingTimeRepeatWorkType(rows.view(), kMissing, kWeekly, now), 0);
  EXPECT_EQ(G::GetTimeTextUseNanoSec(kMax - now).find('-'), std::string::npos);
}

TEST(ResetDates, RunningPeriod) {
  Rows rows;
  rules::cRepeatPeriod_Week end;  // Wednesday 00:00
  end.RepeatWorkType = kMissing;
  end.RepeatWeek[3] = 1;
  rows.week.push_back(end);
  // Tuesday noon: the Monday start is running until Wednesday.
  EXPECT_EQ(G::GetNowResetDateTime(rows.view(), kWeekly, kMissing, Tick(2027, 2, 2, 12, 0, 0))
                .ToServerTicks(),
            Tick(2027, 2, 1, 0, 0, 0));
  // Thursday: between Wednesday's end and next Monday's start nothing runs.
  EXPECT_EQ(G::GetNowResetDateTime(rows.view(), kWeekly, kMissing, Tick(2027, 2, 4, 12, 0, 0)),
            DateTime::MinValue());
  EXPECT_EQ(
      G::GetPlayingTimeRepeatWorkType(rows.view(), kWeekly, kMissing, Tick(2027, 2, 4, 12, 0, 0)),
      2 * 86400 * G::BaseSec);
}

TEST(ResetDates, PackageDisplayRestartsEveryCycle) {
  const int64_t now = Tick(2027, 2, 1, 0, 0, 0);
  const int64_t day = 86400 * G::BaseSec;
  EXPECT_EQ(G::GetPackageDisplayEndTime(now + 10 * day, 3, now), day);
  EXPECT_EQ(G::GetPackageDisplayEndTime(now + 10 * day, 0, now), 10 * day);
  EXPECT_EQ(G::GetPackageDisplayEndTime(now - day, 3, now), 0);
}

}  // namespace
