/*
 * Checks duration texts, unit conversions and the reset calendar built from monthly, weekly and
 * hourly rows. Times travel as server ticks in nanoseconds, which Tick produces from UTC dates,
 * and Rows supplies a small calendar that the reset tests query by its work type. Those tests pass
 * the current time in explicitly, so results don't depend on when they run. The boundaries matter
 * most: a reset falling exactly on the reference counts as passed, and a missing row gives the
 * largest time instead of wrapping.
 */
#include "rules/text/TimeUtils.h"

#include "tables/groups/repeatperiodTable.h"
#include "tables/readers/WorldReaders.h"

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
// Rows has no entry for this type, which makes it the "no such period" case. Two tests below add a
// weekly row under it, so adding one to Rows itself would break the others.
constexpr auto kMissing = static_cast<RepeatWorkType>(4);
constexpr auto kMonth31 = static_cast<RepeatWorkType>(5);

int64_t Tick(int y, int mo, int d, int h, int mi, int s) {
  return DateTime(y, mo, d, h, mi, s, DateTimeKind::Utc).ToServerTicks();
}

// Day 1 at 04:00; day 31 at 00:00; Monday at 00:00; 00:30 and 12:30.
struct Rows : nDataTables::crepeatperiodTable {
  Rows() {
    nDataTables::cRepeatPeriod_Month m;
    m.RepeatWorkType = kMonthly;
    m.RepeatTimeHour = 4;
    m.RepeatMonth_01 = 1;
    RepeatPeriod_Month.push_back(m);
    // Day 31 doesn't exist in February, so this row forces the search to skip a month.
    nDataTables::cRepeatPeriod_Month last;
    last.RepeatWorkType = kMonth31;
    last.RepeatMonth_31 = 1;
    RepeatPeriod_Month.push_back(last);
    nDataTables::cRepeatPeriod_Week w;
    w.RepeatWorkType = kWeekly;
    w.RepeatWeek_Mon = 1;
    RepeatPeriod_Week.push_back(w);
    nDataTables::cRepeatPeriod_Hour h;
    h.RepeatWorkType = kHourly;
    // One minute value serves all marked hours, which gives two resets a day from a single row.
    h.RepeatTimeMin = 30;
    h.RepeatHour_00 = h.RepeatHour_12 = 1;
    RepeatPeriod_Hour.push_back(h);
  }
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
  // The same text must come from seconds and from nanoseconds. The largest case, 3,000,000,000 s,
  // is 3e18 ns and still fits in 64 bits. It splits into 34722 days and 19200 s, which is
  // 05:20:00.
  for (const Case& c : cases) {
    EXPECT_EQ(G::GetTimeTextUseSec(c.sec), c.text) << c.sec;
    EXPECT_EQ(G::GetTimeTextUseNanoSec(c.sec * G::BaseSec), c.text) << c.sec;
  }
  // The fraction is cut off, not rounded, or this would read "01:00".
  EXPECT_EQ(G::GetTimeTextUseSec(59.9f), "00:59");
  // This form keeps the hour field even when it is zero, where GetTimeTextUseSec drops it below
  // one hour.
  EXPECT_EQ(G::GetTimeTextUseSec_HourFix(-5), "00:00:00");
  EXPECT_EQ(G::GetTimeTextUseSec_HourFix(65), "00:01:05");

  // The two fields change meaning with the length: 90 minutes reads as hours and minutes, while 30
  // minutes 15 seconds reads as minutes and seconds.
  EXPECT_EQ(G::GetTimeTextWithoutSecText(90 * 60 * G::BaseSec), "01:30");
  EXPECT_EQ(G::GetTimeTextWithoutSecText((30 * 60 + 15) * G::BaseSec), "30:15");
  EXPECT_EQ(G::GetTimeTextWithoutSecText((2 * 86400 + 3 * 3600 + 4 * 60 + 5) * G::BaseSec),
            "02d 03:04");

  EXPECT_EQ(G::ChangeNanoToSec(1'999'999'999), 1);
  EXPECT_EQ(G::ChangeSecToNanoSec(1.5f), 1'500'000'000);
  // 2^40 seconds is about 1.1e21 ns, far above the 64-bit limit of about 9.2e18, so the result is
  // held at the maximum instead of overflowing.
  EXPECT_EQ(G::ChangeSecToNanoSec(int64_t{1} << 40), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(G::GetTimeTextWithoutZero(0), "");
}

TEST(TimeTexts, SpareConversionsAndDayChecks) {
  EXPECT_EQ(G::ConvertSecToUTCDateTime(86400), DateTime(1970, 1, 2, 0, 0, 0, DateTimeKind::Utc));
  // Past 2038 the span keeps every second.
  const int64_t far = int64_t{1} << 32;
  EXPECT_EQ(G::GetServerTimeSpan(far * G::BaseSec).TotalSeconds(), static_cast<double>(far));
  // yet() is the zero point that GetTotalSeconds counts from.
  EXPECT_DOUBLE_EQ(G::GetTotalSeconds(G::yet().AddSeconds(90)), 90.0);
  {
    // 07:05:09 UTC is shown in local time, two hours later, and the hour has no leading zero. The
    // block ends the zone's lifetime before the remaining checks.
    base::ScopedLocalTimeZone zone(TimeSpan::FromHours(2));
    EXPECT_EQ(G::GetTimeTextUseNanoSec5(Tick(2027, 1, 2, 7, 5, 9)), "9:05:09");
  }
  const DateTime day(2027, 3, 4, 1, 0, 0, DateTimeKind::Utc);
  // From 01:00, 22 hours reach 23:00 on the same date and 23 hours reach midnight of the next. The
  // month step keeps day number 4, so comparing day numbers alone would not do.
  EXPECT_TRUE(G::IsSameDay(day, day.AddHours(22)));
  EXPECT_FALSE(G::IsSameDay(day, day.AddHours(23)));
  EXPECT_FALSE(G::IsSameDay(day, day.AddMonths(1)));
}

TEST(ResetDates, NextResetByRowKind) {
  const Rows rows;
  // 1 February 2027 is a Monday, so that midnight is itself a weekly reset and the next one is the
  // 8th. The hourly cases cross midnight: after 12:30 the next marked hour is 00:30 on the
  // following day.
  struct Case {
    RepeatWorkType type;
    int64_t reference;
    int64_t expected;
  } cases[] = {
      {kMonthly, Tick(2027, 1, 31, 10, 0, 0), Tick(2027, 2, 1, 4, 0, 0)},
      {kMonthly, Tick(2027, 2, 1, 4, 0, 0), Tick(2027, 3, 1, 4, 0, 0)},  // at the second: passed
      {kMonthly, Tick(2027, 2, 1, 3, 59, 59), Tick(2027, 2, 1, 4, 0, 0)},
      {kMonth31, Tick(2027, 2, 1, 0, 0, 0), Tick(2027, 3, 31, 0, 0, 0)},  // past short months
      {kWeekly, Tick(2027, 2, 1, 0, 0, 0), Tick(2027, 2, 8, 0, 0, 0)},
      {kWeekly, Tick(2027, 1, 31, 23, 59, 59), Tick(2027, 2, 1, 0, 0, 0)},
      {kHourly, Tick(2027, 2, 1, 11, 29, 59), Tick(2027, 2, 1, 12, 30, 0)},
      {kHourly, Tick(2027, 2, 1, 12, 30, 0), Tick(2027, 2, 2, 0, 30, 0)},
      {kHourly, Tick(2027, 2, 1, 23, 45, 0), Tick(2027, 2, 2, 0, 30, 0)},
  };
  for (const Case& c : cases) {
    // Server time equals the reference: whole seconds, so the tick is exact.
    EXPECT_EQ(G::GetNextResetTime(rows, c.type, c.reference), c.expected)
        << static_cast<int>(c.type) << " at " << c.reference;
    // Another server time with a fraction of a second carries that fraction over.
    EXPECT_EQ(G::GetNextResetTime(rows, c.type, c.reference, c.reference + 250), c.expected + 250);
  }
}

TEST(ResetDates, NeverDueSaturatesAtTheLargestTick) {
  const Rows rows;
  const int64_t now = Tick(2027, 2, 1, 12, 0, 0) + 123;
  constexpr int64_t kMax = datatables::kNeverDueTick;
  EXPECT_EQ(kMax, std::numeric_limits<int64_t>::max());
  // The two forms have different ceilings: the date form stops at DateTime's own largest tick, the
  // tick form at the 64-bit maximum.
  EXPECT_EQ(G::GetNextResetDateTime(rows, kMissing, now).Ticks(), DateTime::MaxTicks);
  EXPECT_EQ(G::GetNextResetTime(rows, kMissing, now), kMax);
  // A weekly row that marks no day is due a week on at its time, so a reset is always ahead.
  Rows blank;
  blank.RepeatPeriod_Week.push_back({});
  blank.RepeatPeriod_Week.back().RepeatWorkType = kMissing;
  EXPECT_EQ(G::GetNextResetTime(blank, kMissing, now), Tick(2027, 2, 8, 0, 0, 0) + 123);
  // A period that never ends lasts the largest time; one that never starts is not negative.
  EXPECT_GT(G::GetPlayingTimeRepeatWorkType(rows, kWeekly, kMissing, now), 0);
  // Here the start is the missing one, so subtracting a largest-time start from a real end would
  // go below zero without a limit.
  EXPECT_GE(G::GetPlayingTimeRepeatWorkType(rows, kMissing, kWeekly, now), 0);
  EXPECT_EQ(G::GetTimeTextUseNanoSec(kMax - now).find('-'), std::string::npos);
}

TEST(ResetDates, RunningPeriod) {
  Rows rows;
  nDataTables::cRepeatPeriod_Week end;  // Wednesday 00:00
  end.RepeatWorkType = kMissing;
  end.RepeatWeek_Wed = 1;
  rows.RepeatPeriod_Week.push_back(end);
  // Tuesday noon: the Monday start is running until Wednesday.
  EXPECT_EQ(
      G::GetNowResetDateTime(rows, kWeekly, kMissing, Tick(2027, 2, 2, 12, 0, 0)).ToServerTicks(),
      Tick(2027, 2, 1, 0, 0, 0));
  // Thursday: between Wednesday's end and next Monday's start nothing runs.
  EXPECT_EQ(G::GetNowResetDateTime(rows, kWeekly, kMissing, Tick(2027, 2, 4, 12, 0, 0)),
            DateTime::MinValue());
  // Seen from Thursday the 4th, the next start is Monday the 8th and the next end Wednesday the
  // 10th, so the period lasts two days.
  EXPECT_EQ(G::GetPlayingTimeRepeatWorkType(rows, kWeekly, kMissing, Tick(2027, 2, 4, 12, 0, 0)),
            2 * 86400 * G::BaseSec);
}

TEST(ResetDates, PackageDisplayRestartsEveryCycle) {
  const int64_t now = Tick(2027, 2, 1, 0, 0, 0);
  const int64_t day = 86400 * G::BaseSec;
  // With 10 days left and a 3-day cycle, three full cycles fit and 1 day remains of the current
  // one. A cycle of 0 means no cycle, so the whole 10 days are shown, and a past end gives 0
  // rather than a negative time.
  EXPECT_EQ(G::GetPackageDisplayEndTime(now + 10 * day, 3, now), day);
  EXPECT_EQ(G::GetPackageDisplayEndTime(now + 10 * day, 0, now), 10 * day);
  EXPECT_EQ(G::GetPackageDisplayEndTime(now - day, 3, now), 0);
}

}  // namespace
