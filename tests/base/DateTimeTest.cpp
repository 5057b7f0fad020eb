/*
 * Checks the calendar, arithmetic, time zone and text behaviour of DateTime and TimeSpan, both of
 * which count ticks of 100 nanoseconds. Expected values are written out by hand, except in the
 * walk over the whole calendar, which takes them from std::chrono. Two rules run through the
 * tests: arithmetic that would leave the range stops at its end, while impossible calendar fields,
 * raw tick counts out of range and malformed formats throw. Equality of DateTime ignores the kind,
 * so the kind is checked on its own wherever it matters. The local zone is state shared by the
 * tests, so a test that replaces it restores it before it ends.
 */
#include "base/DateTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

#include "base/Format.h"

namespace base {
namespace {

constexpr int64_t kI64Min = std::numeric_limits<int64_t>::min();
constexpr int64_t kI64Max = std::numeric_limits<int64_t>::max();

// A server value divided by 100 gives ticks, and UnixEpochTicks shifts them from 1970 to the year
// 1 origin.
TEST(DateTimeTest, ServerTicksAreNanosecondsSince1970Utc) {
  DateTime zero = DateTime::FromServerTicks(0);
  EXPECT_EQ(zero, DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc));
  EXPECT_EQ(zero.Kind(), DateTimeKind::Utc);
  EXPECT_EQ(zero.Ticks(), DateTime::UnixEpochTicks);
  EXPECT_EQ(zero, DateTime::UnixEpoch());

  // The value ends in two zeros, so it is a whole number of ticks and survives the round trip
  // unchanged. The last seven digits of the tick count, 1234567, are the fraction of the second.
  int64_t ns = 1'700'000'000'123'456'700;  // 2023-11-14 22:13:20.1234567
  DateTime t = DateTime::FromServerTicks(ns);
  EXPECT_EQ(t.ToString("yyyy-MM-dd HH:mm:ss.fffffff"), "2023-11-14 22:13:20.1234567");
  EXPECT_EQ(t.ToServerTicks(), ns);
  // Taking the 1,234,567 ticks of the fraction away leaves the whole second.
  EXPECT_EQ(DateTime::FromUnixSeconds(1'700'000'000), t.AddTicks(-1'234'567));

  // Sub-tick nanoseconds are floored, also before 1970.
  EXPECT_EQ(DateTime::FromServerTicks(99).Ticks(), DateTime::UnixEpochTicks);
  // Division that truncates toward zero would give 0 here and land on the epoch itself; flooring
  // gives the tick before it.
  EXPECT_EQ(DateTime::FromServerTicks(-1).Ticks(), DateTime::UnixEpochTicks - 1);
}

// An int64 of nanoseconds reaches about 292 years to either side of 1970, well inside the years 1
// to 9999, so reading a server value cannot leave the DateTime range. The other direction can.
TEST(DateTimeTest, ServerTicksAtTheEndsStayInRange) {
  DateTime lo = DateTime::FromServerTicks(kI64Min);
  DateTime hi = DateTime::FromServerTicks(kI64Max);
  EXPECT_EQ(lo.Year(), 1677);
  EXPECT_EQ(hi.Year(), 2262);
  EXPECT_EQ(hi.ToString("yyyy-MM-dd HH:mm:ss"), "2262-04-11 23:47:16");
  // The largest int64 ends in 807, and 807 nanoseconds are 8 ticks with 7 left over.
  EXPECT_EQ(hi.ToServerTicks(), kI64Max - 7);  // floored to whole ticks

  // Dates beyond what int64 nanoseconds hold saturate.
  EXPECT_EQ(DateTime::MaxValue().ToServerTicks(), kI64Max);
  EXPECT_EQ(DateTime::MinValue().ToServerTicks(), kI64Min);
  // Seconds can overshoot the DateTime range, and this many would also overflow when multiplied
  // into ticks, so the clamp has to work without forming that product in an int64.
  EXPECT_EQ(DateTime::FromUnixSeconds(kI64Max), DateTime::MaxValue());
  EXPECT_EQ(DateTime::FromUnixSeconds(kI64Min), DateTime::MinValue());
}

TEST(DateTimeTest, CalendarFieldsAgreeWithTheCivilCalendarOverTheWholeRange) {
  using namespace std::chrono;
  // The epoch is a midnight, so the division is exact: 719162 days.
  constexpr int64_t kDaysFrom0001To1970 = DateTime::UnixEpochTicks / TimeSpan::TicksPerDay;
  // MaxTicks is the last tick of 9999-12-31, so the division rounds down to the index of that day
  // and the loop has to include it.
  const int64_t last = DateTime::MaxTicks / TimeSpan::TicksPerDay;
  // ASSERT ends the test at the first wrong day; with EXPECT one calendar error could report
  // millions of failures.
  for (int64_t n = 0; n <= last; ++n) {
    DateTime d(n * TimeSpan::TicksPerDay);
    // sys_days counts from 1970-01-01, so n = 0 becomes day -719162, which is 0001-01-01.
    year_month_day ymd{sys_days{days{n - kDaysFrom0001To1970}}};
    ASSERT_EQ(d.Year(), static_cast<int>(ymd.year())) << n;
    ASSERT_EQ(d.Month(), static_cast<int>(static_cast<unsigned>(ymd.month()))) << n;
    ASSERT_EQ(d.Day(), static_cast<int>(static_cast<unsigned>(ymd.day()))) << n;
    // c_encoding numbers the days from Sunday = 0 to Saturday = 6, so the DayOfWeek enumerators
    // must keep those values.
    ASSERT_EQ(static_cast<int>(d.DayOfWeek()),
              static_cast<int>(weekday{sys_days{days{n - kDaysFrom0001To1970}}}.c_encoding()));
  }
}

TEST(DateTimeTest, FieldsOfSampleMoments) {
  struct Case {
    DateTime t;
    int year, month, day, hour, minute, second, ms;
    DayOfWeek dow;
    int doy;
  };
  // The rows sit around leap days. 2024-02-29 is day 31 + 29 = 60, and 1900-03-01 is also day 60,
  // as 31 + 28 + 1, because 1900 has no leap day; 2000 has one and ends on day 366.
  const Case cases[] = {
      {DateTime(2024, 2, 29, 12, 34, 56, 789), 2024, 2, 29, 12, 34, 56, 789, DayOfWeek::Thursday,
       60},
      {DateTime::MinValue(), 1, 1, 1, 0, 0, 0, 0, DayOfWeek::Monday, 1},
      {DateTime::MaxValue(), 9999, 12, 31, 23, 59, 59, 999, DayOfWeek::Friday, 365},
      {DateTime(2000, 12, 31), 2000, 12, 31, 0, 0, 0, 0, DayOfWeek::Sunday, 366},
      {DateTime(1900, 3, 1), 1900, 3, 1, 0, 0, 0, 0, DayOfWeek::Thursday, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t.ToString("o"));
    EXPECT_EQ(c.t.Year(), c.year);
    EXPECT_EQ(c.t.Month(), c.month);
    EXPECT_EQ(c.t.Day(), c.day);
    EXPECT_EQ(c.t.Hour(), c.hour);
    EXPECT_EQ(c.t.Minute(), c.minute);
    EXPECT_EQ(c.t.Second(), c.second);
    EXPECT_EQ(c.t.Millisecond(), c.ms);
    EXPECT_EQ(c.t.DayOfWeek(), c.dow);
    EXPECT_EQ(c.t.DayOfYear(), c.doy);
    EXPECT_EQ(c.t.Date(), DateTime(c.year, c.month, c.day));
    EXPECT_EQ(c.t.TimeOfDay(), c.t - c.t.Date());
  }
  EXPECT_EQ(DateTime::MaxValue().Ticks(), DateTime::MaxTicks);
  // Date() cuts off the time but must keep the kind, which the comparison of dates in the loop
  // would not notice.
  EXPECT_EQ(DateTime(2024, 2, 29, 1, 2, 3, DateTimeKind::Local).Date().Kind(), DateTimeKind::Local);
}

// The same limits are reached in two ways: the constructor throws, TryCreate returns an empty
// optional.
TEST(DateTimeTest, InvalidFieldsAreRejected) {
  struct Case {
    int y, mo, d, h, mi, s, ms;
  };
  // Each row has a single field out of range, so a failure points at the check for that field.
  const Case bad[] = {
      {0, 1, 1, 0, 0, 0, 0},     {10000, 1, 1, 0, 0, 0, 0},  {2023, 0, 1, 0, 0, 0, 0},
      {2023, 13, 1, 0, 0, 0, 0}, {2023, 2, 29, 0, 0, 0, 0},  {2024, 4, 31, 0, 0, 0, 0},
      {2024, 1, 0, 0, 0, 0, 0},  {2024, 1, 1, 24, 0, 0, 0},  {2024, 1, 1, 0, 60, 0, 0},
      {2024, 1, 1, 0, 0, -1, 0}, {2024, 1, 1, 0, 0, 0, 1000}};
  for (const Case& c : bad) {
    SCOPED_TRACE(testing::Message() << c.y << "-" << c.mo << "-" << c.d << " " << c.h << ":" << c.mi
                                    << ":" << c.s << "." << c.ms);
    EXPECT_THROW(DateTime(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms), std::out_of_range);
    EXPECT_FALSE(DateTime::TryCreate(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms).has_value());
  }
  EXPECT_TRUE(DateTime::TryCreate(2024, 2, 29).has_value());
  // The tick constructor accepts 0 to MaxTicks, both included.
  EXPECT_THROW(DateTime(-1), std::out_of_range);
  EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), std::out_of_range);
  EXPECT_THROW(DateTime::DaysInMonth(2024, 13), std::out_of_range);

  EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
  EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
  // A century year is a leap year only if 400 divides it, so 1900 has 28 days in February and 2000
  // has 29.
  EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
  EXPECT_EQ(DateTime::DaysInMonth(2000, 2), 29);
  EXPECT_EQ(DateTime::DaysInMonth(2024, 4), 30);
}

TEST(DateTimeTest, AddMonthsClampsTheDayToTheTargetMonth) {
  DateTime jan31(2023, 1, 31, 10, 20, 30, 400);
  EXPECT_EQ(jan31.AddMonths(1), DateTime(2023, 2, 28, 10, 20, 30, 400));
  EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
  EXPECT_EQ(DateTime(2024, 3, 31).AddMonths(-1), DateTime(2024, 2, 29));
  // Thirteen months back from January 2023 is December 2021, across two year ends; December has 31
  // days, so nothing is clamped.
  EXPECT_EQ(jan31.AddMonths(-13), DateTime(2021, 12, 31, 10, 20, 30, 400));
  EXPECT_EQ(jan31.AddMonths(12), DateTime(2024, 1, 31, 10, 20, 30, 400));
  EXPECT_EQ(DateTime(2024, 12, 15).AddMonths(1), DateTime(2025, 1, 15));
  // AddYears clamps in the same way: 2025 has no 29 February.
  EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
  EXPECT_EQ(DateTime(2024, 2, 29).AddYears(4), DateTime(2028, 2, 29));
  EXPECT_EQ(jan31.SpecifyKind(DateTimeKind::Utc).AddMonths(1).Kind(), DateTimeKind::Utc);
}

TEST(DateTimeTest, AdditionsRoundToMillisecondsAndSaturateAtTheEnds) {
  DateTime t(2024, 1, 1);
  EXPECT_EQ(t.AddSeconds(0.0004), t);
  // 0.0005 s is exactly half a millisecond; halves round away from zero, so this gives +1 ms and
  // the next line -1 ms.
  EXPECT_EQ(t.AddSeconds(0.0005), t.AddTicks(TimeSpan::TicksPerMillisecond));
  EXPECT_EQ(t.AddSeconds(-0.0005), t.AddTicks(-TimeSpan::TicksPerMillisecond));
  EXPECT_EQ(t.AddDays(1.5), DateTime(2024, 1, 2, 12, 0, 0));
  EXPECT_EQ(t.AddHours(-1), DateTime(2023, 12, 31, 23, 0, 0));
  EXPECT_EQ(t.AddMinutes(90), DateTime(2024, 1, 1, 1, 30, 0));
  EXPECT_EQ(t.AddMilliseconds(1), t.AddTicks(10'000));
  // NaN counts as adding nothing; converting it to an integer unchecked would be undefined
  // behaviour.
  EXPECT_EQ(t.AddSeconds(std::nan("")), t);

  DateTime max = DateTime::MaxValue().SpecifyKind(DateTimeKind::Utc);
  EXPECT_EQ(max.AddDays(1), DateTime::MaxValue());
  EXPECT_EQ(max.AddDays(1).Kind(), DateTimeKind::Utc);
  // The plain sum of the two tick counts does not fit an int64, so the clamp must be decided
  // before adding.
  EXPECT_EQ(max.AddTicks(kI64Max), DateTime::MaxValue());
  EXPECT_EQ(max.AddSeconds(1e300), DateTime::MaxValue());
  EXPECT_EQ(max.AddMonths(1), DateTime::MaxValue());
  EXPECT_EQ(max.AddYears(std::numeric_limits<int>::max()), DateTime::MaxValue());
  EXPECT_EQ(max + TimeSpan::MaxValue(), DateTime::MaxValue());
  // Negating the smallest TimeSpan does not fit an int64 either, so subtraction cannot simply add
  // the negated ticks.
  EXPECT_EQ(max - TimeSpan::MinValue(), DateTime::MaxValue());

  DateTime min = DateTime::MinValue();
  EXPECT_EQ(min.AddTicks(-1), min);
  EXPECT_EQ(min.AddTicks(kI64Min), min);
  EXPECT_EQ(min.AddSeconds(-1e300), min);
  EXPECT_EQ(min.AddMonths(std::numeric_limits<int>::min()), min);
  EXPECT_EQ(min.AddYears(-1), min);
  EXPECT_EQ(min - TimeSpan::MaxValue(), min);
}

TEST(DateTimeTest, DifferenceAndComparisonIgnoreTheKind) {
  DateTime a(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc);
  DateTime b(2024, 1, 2, 1, 1, 1, DateTimeKind::Local);
  // One day, one hour, one minute and one second: 86400 + 3600 + 60 + 1 = 90061.
  EXPECT_EQ((b - a).TotalSeconds(), 90061.0);
  EXPECT_EQ((a - b).Ticks(), -90061 * TimeSpan::TicksPerSecond);
  EXPECT_LT(a, b);
  EXPECT_EQ(a, a.SpecifyKind(DateTimeKind::Local));
  EXPECT_EQ((DateTime::MaxValue() - DateTime::MinValue()).Ticks(), DateTime::MaxTicks);
  DateTime c = a;
  c += TimeSpan(1, 0, 0);
  EXPECT_EQ(c, a.AddHours(1));
}

TEST(DateTimeTest, FixedLocalZoneConvertsBothWays) {
  DateTime utc(2024, 1, 1, 0, 30, 0, DateTimeKind::Utc);
  {
    // The guard replaces the local zone until its block ends, which makes the results independent
    // of the machine's zone.
    ScopedLocalTimeZone zone(TimeSpan(9, 0, 0));
    DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.ToString("yyyy-MM-dd HH:mm"), "2024-01-01 09:30");
    // A value that is already Local is returned unshifted; converting twice must not add the nine
    // hours twice.
    EXPECT_EQ(local.ToLocalTime(), local);
    DateTime back = local.ToUniversalTime();
    EXPECT_EQ(back.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(back.Ticks(), utc.Ticks());
    // Unspecified is taken as UTC by ToLocalTime and as local by ToUniversalTime.
    DateTime plain = utc.SpecifyKind(DateTimeKind::Unspecified);
    EXPECT_EQ(plain.ToLocalTime().Ticks(), local.Ticks());
    // 00:30 read as local time at +09:00 is 15:30 UTC on the day before.
    EXPECT_EQ(plain.ToUniversalTime().ToString("yyyy-MM-dd HH:mm"), "2023-12-31 15:30");
    EXPECT_EQ(local.ToString("zzz K"), "+09:00 +09:00");
    EXPECT_EQ(utc.ToString("zz K"), "+00 Z");

    // Guards nest and are destroyed in reverse order, so this one gives way to +09:00 before the
    // outer one restores the earlier zone. With -05:30, 00:30 UTC becomes 19:00 the day before; z
    // and zz print the hours alone and drop the half hour.
    ScopedLocalTimeZone inner(TimeSpan(0, -5, -30, 0));
    EXPECT_EQ(utc.ToLocalTime().ToString("yyyy-MM-dd HH:mm z zz zzz"),
              "2023-12-31 19:00 -5 -05 -05:30");
    EXPECT_EQ(utc.ToLocalTime().ToUniversalTime(), utc);
  }
  // Each guard puts back the zone it replaced.
  auto fixed = std::make_shared<FixedOffsetTimeZone>(TimeSpan(1, 0, 0));
  // The setter returns the zone it replaced, which has to be set again below or later tests would
  // run at +01:00.
  auto before = SetLocalTimeZoneForTesting(fixed);
  { ScopedLocalTimeZone zone(TimeSpan(3, 0, 0)); }
  EXPECT_EQ(LocalTimeZone(), fixed);
  SetLocalTimeZoneForTesting(before);

  // Clamped, not overflowed, at the ends.
  ScopedLocalTimeZone zone(TimeSpan(14, 0, 0));
  // Fourteen hours past the last moment stops at MaxValue; below, fourteen hours before the first
  // stops at MinValue.
  EXPECT_EQ(DateTime::MaxValue().SpecifyKind(DateTimeKind::Utc).ToLocalTime(),
            DateTime::MaxValue());
  EXPECT_EQ(DateTime::MinValue().SpecifyKind(DateTimeKind::Local).ToUniversalTime(),
            DateTime::MinValue());
  // The offset of the first day is still the zone's, though its UTC instant is out of range.
  ScopedLocalTimeZone plus9(TimeSpan(9, 0, 0));
  for (DateTimeKind kind : {DateTimeKind::Local, DateTimeKind::Unspecified}) {
    EXPECT_EQ(DateTime::MinValue().SpecifyKind(kind).ToString("zzz"), "+09:00");
  }
  // A Utc value prints a zero offset whatever the local zone is.
  EXPECT_EQ(DateTime::MinValue().SpecifyKind(DateTimeKind::Utc).ToString("zzz"), "+00:00");
}

// +01:00 until 2024-03-31 01:00 UTC, +02:00 from then on.
class TwoOffsetZone : public TimeZone {
 public:
  // The argument is a UTC instant, and the switch itself already has the new offset. Local clocks
  // therefore jump from 02:00 to 03:00 that night.
  TimeSpan UtcOffset(const DateTime& utc) const override {
    return utc < DateTime(2024, 3, 31, 1, 0, 0) ? TimeSpan(1, 0, 0) : TimeSpan(2, 0, 0);
  }
};

// A zone answers for UTC instants alone, so going from local time to UTC needs an offset before
// the instant is known.
TEST(DateTimeTest, LocalToUtcUsesTheOffsetInForceAtThatInstant) {
  ScopedLocalTimeZone zone(std::make_shared<TwoOffsetZone>());
  auto local = [](int d, int h, int m) {
    return DateTime(2024, 3, d, h, m, 0, DateTimeKind::Local);
  };
  auto utc = [](int d, int h, int m) { return DateTime(2024, 3, d, h, m, 0, DateTimeKind::Utc); };
  // Looked up as if it were UTC, 01:30 lies after the switch and yields +02:00, giving 23:30 on
  // the 30th. At that instant +01:00 is in force, so the right answer is 00:30.
  EXPECT_EQ(local(31, 1, 30).ToUniversalTime(), utc(31, 0, 30));  // the first guess is wrong
  EXPECT_EQ(local(31, 4, 0).ToUniversalTime(), utc(31, 2, 0));
  EXPECT_EQ(utc(31, 0, 59).ToLocalTime(), local(31, 1, 59));
  EXPECT_EQ(utc(31, 1, 0).ToLocalTime(), local(31, 3, 0));
}

// Results depend on the machine, so the checks are loose bounds.
TEST(DateTimeTest, MachineClockAndZoneAreUsable) {
  DateTime now = UtcNow();
  EXPECT_EQ(now.Kind(), DateTimeKind::Utc);
  EXPECT_GE(now.Year(), 2020);
  EXPECT_EQ(Now().Kind(), DateTimeKind::Local);
  MachineTimeZone machine;
  EXPECT_LE(machine.UtcOffset(now).Duration(), TimeSpan(14, 0, 0));
  // Far ends of the range must not trip the C library.
  machine.UtcOffset(DateTime::MinValue());
  // There is no expectation on these two calls: they pass by returning.
  machine.UtcOffset(DateTime::MaxValue());
}

TEST(DateTimeTest, CustomFormats) {
  DateTime am(2009, 2, 6, 7, 5, 3, 120, DateTimeKind::Utc);  // a Friday
  DateTime pm(2024, 12, 25, 19, 45, 0, 0);
  struct Case {
    // A temporary bound to this reference in a braced row, such as the 00:15 one, lives as long as
    // the array.
    const DateTime& t;
    const char* format;
    const char* text;
  };
  // A format of one letter is a standard format, so a lone custom specifier needs a percent sign:
  // "d" prints the whole date, "%d" just 6. F drops trailing zeros, and the point too when no
  // digit is left. K prints nothing for an Unspecified value.
  const Case cases[] = {
      {am, "yyyy-MM-dd HH:mm:ss", "2009-02-06 07:05:03"},
      {am, "MM/dd", "02/06"},
      {am, "HH:mm", "07:05"},
      {am, "M/d H:m:s", "2/6 7:5:3"},
      {am, "hh:mm tt", "07:05 AM"},
      {pm, "hh:mm tt", "07:45 PM"},
      {pm, "h t", "7 P"},
      {DateTime(2024, 1, 1, 0, 15, 0), "h:mm tt", "12:15 AM"},
      {am, "ddd, MMM d", "Fri, Feb 6"},
      {pm, "dddd, MMMM dd", "Wednesday, December 25"},
      {am, "y yy yyy yyyy yyyyy", "9 09 2009 2009 02009"},
      {am, "ss.fff ss.FFF ss.f", "03.120 03.12 03.1"},
      {pm, "ss.FFF|", "00|"},
      {am, "fffffff FFFFFFF", "1200000 12"},
      {am, "'at' HH \"o'clock\" \\H\\h", "at 07 o'clock Hh"},
      {am, "%d", "6"},
      {am, "%M", "2"},
      {am, "g K", "A.D. Z"},
      {pm, "K|", "|"},
      {am, "d", "02/06/2009"},
      {am, "D", "Friday, 06 February 2009"},
      {am, "G", "02/06/2009 07:05:03"},
      {am, "", "02/06/2009 07:05:03"},
      {am, "g", "02/06/2009 07:05"},
      {am, "t", "07:05"},
      {am, "T", "07:05:03"},
      {am, "s", "2009-02-06T07:05:03"},
      {am, "u", "2009-02-06 07:05:03Z"},
      {am, "o", "2009-02-06T07:05:03.1200000Z"},
      {pm, "O", "2024-12-25T19:45:00.0000000"},
      {am, "r", "Fri, 06 Feb 2009 07:05:03 GMT"},
      {am, "M", "February 06"},
      {am, "y", "2009 February"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.t.ToString(c.format), c.text) << "format \"" << c.format << "\"";
  }
  EXPECT_EQ(am.ToString(), "02/06/2009 07:05:03");
  ScopedLocalTimeZone zone(TimeSpan(9, 0, 0));
  // U converts to UTC first. The Unspecified 07:05:03 counts as local, so at +09:00 it becomes
  // 22:05:03 on the Thursday before.
  EXPECT_EQ(DateTime(2009, 2, 6, 7, 5, 3).ToString("U"), "Thursday, 05 February 2009 22:05:03");

  // Rejected are a percent sign without a specifier, a trailing backslash, an unclosed quote,
  // eight fraction digits where a tick has seven, and an unknown single letter.
  for (const char* bad : {"%", "%%", "HH\\", "'abc", "\"x", "ffffffff", "FFFFFFFF", "Q", "%"}) {
    EXPECT_THROW(am.ToString(bad), FormatError) << bad;
  }
}

TEST(TimeSpanTest, ComponentsAndTotals) {
  TimeSpan t = TimeSpan::FromSeconds(90061);
  EXPECT_EQ(t, TimeSpan(1, 1, 1, 1));
  EXPECT_EQ(t.Days(), 1);
  EXPECT_EQ(t.Hours(), 1);
  EXPECT_EQ(t.Minutes(), 1);
  EXPECT_EQ(t.Seconds(), 1);
  EXPECT_EQ(t.Milliseconds(), 0);
  EXPECT_EQ(t.TotalSeconds(), 90061.0);
  EXPECT_DOUBLE_EQ(t.TotalMinutes(), 90061.0 / 60);
  EXPECT_DOUBLE_EQ(t.TotalHours(), 90061.0 / 3600);
  EXPECT_DOUBLE_EQ(t.TotalDays(), 90061.0 / 86400);
  EXPECT_EQ(t.TotalMilliseconds(), 90061000.0);

  // A negative span carries the sign in every component, so the parts still add up to the total of
  // -90061.25 s.
  TimeSpan n = -(t + TimeSpan::FromMilliseconds(250));
  EXPECT_EQ(n.Days(), -1);
  EXPECT_EQ(n.Hours(), -1);
  EXPECT_EQ(n.Minutes(), -1);
  EXPECT_EQ(n.Seconds(), -1);
  EXPECT_EQ(n.Milliseconds(), -250);
  EXPECT_EQ(n.TotalSeconds(), -90061.25);
  EXPECT_EQ(n.Duration(), t + TimeSpan::FromMilliseconds(250));

  EXPECT_EQ(TimeSpan(0, 0, 59, 59).Hours(), 0);
  EXPECT_EQ(TimeSpan(100, 0, 0, 0).Days(), 100);
  // 61 s is 1 min 1 s, making 62 min, which is 1 h 2 min, making 26 h, which is 1 day 2 h.
  EXPECT_EQ(TimeSpan(25, 61, 61).ToString(), "1.02:02:01");  // components carry over
  EXPECT_EQ(TimeSpan::FromNanoseconds(1'999'999'999).Ticks(), 19'999'999);
  // Here the remainder is dropped toward zero: -199 ns is -1 tick, where FromServerTicks would
  // floor to -2.
  EXPECT_EQ(TimeSpan::FromNanoseconds(-199).Ticks(), -1);
}

TEST(TimeSpanTest, FromDoubleRoundsToMillisecondsAndSaturates) {
  EXPECT_EQ(TimeSpan::FromSeconds(1.5).Ticks(), 15'000'000);
  EXPECT_EQ(TimeSpan::FromSeconds(0.0004).Ticks(), 0);
  EXPECT_EQ(TimeSpan::FromSeconds(0.0005).Ticks(), 10'000);
  EXPECT_EQ(TimeSpan::FromSeconds(-0.0005).Ticks(), -10'000);
  EXPECT_EQ(TimeSpan::FromMinutes(1.5), TimeSpan(0, 1, 30));
  EXPECT_EQ(TimeSpan::FromHours(0.25), TimeSpan(0, 15, 0));
  EXPECT_EQ(TimeSpan::FromDays(0.5), TimeSpan(12, 0, 0));
  EXPECT_EQ(TimeSpan::FromMilliseconds(2.6), TimeSpan::FromMilliseconds(3));
  EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")), TimeSpan::Zero());
  EXPECT_EQ(TimeSpan::FromSeconds(1e300), TimeSpan::MaxValue());
  EXPECT_EQ(TimeSpan::FromSeconds(-1e300), TimeSpan::MinValue());
  EXPECT_EQ(TimeSpan::FromSeconds(kI64Max), TimeSpan::MaxValue());
  EXPECT_EQ(TimeSpan::FromSeconds(kI64Min), TimeSpan::MinValue());
  // This exceeds even int64, and a plain cast would turn it into -1 second instead of saturating.
  EXPECT_EQ(TimeSpan::FromSeconds(std::numeric_limits<uint64_t>::max()), TimeSpan::MaxValue());

  EXPECT_EQ(TimeSpan::MaxValue() + TimeSpan(1), TimeSpan::MaxValue());
  EXPECT_EQ(TimeSpan::MinValue() - TimeSpan(1), TimeSpan::MinValue());
  EXPECT_EQ(TimeSpan::MinValue() + TimeSpan(-1), TimeSpan::MinValue());
  EXPECT_EQ(TimeSpan::MaxValue() - TimeSpan(-1), TimeSpan::MaxValue());
  // The smallest int64 has no positive counterpart, so its negation and its Duration() stop one
  // tick short of the true magnitude.
  EXPECT_EQ(-TimeSpan::MinValue(), TimeSpan::MaxValue());
  EXPECT_EQ(TimeSpan::MinValue().Duration(), TimeSpan::MaxValue());
  // The largest int in days is about 1.9e21 ticks, far beyond int64, so the constructor has to
  // saturate too.
  EXPECT_EQ(TimeSpan(std::numeric_limits<int>::max(), 0, 0, 0), TimeSpan::MaxValue());
}

TEST(TimeSpanTest, Formats) {
  struct Case {
    TimeSpan t;
    const char* format;
    const char* text;
  };
  // c adds the days and the seven fraction digits when they are not zero; G prints both
  // regardless, and g keeps to what is needed. Custom formats lose the sign, so -90061 s reads
  // like 90061 s, and they need separators escaped or quoted.
  const Case cases[] = {
      {TimeSpan(), "c", "00:00:00"},
      {TimeSpan::FromSeconds(90061), "c", "1.01:01:01"},
      {-TimeSpan::FromSeconds(90061.5), "c", "-1.01:01:01.5000000"},
      {TimeSpan(1), "c", "00:00:00.0000001"},
      {TimeSpan::MaxValue(), "c", "10675199.02:48:05.4775807"},
      {TimeSpan::MinValue(), "c", "-10675199.02:48:05.4775808"},
      {TimeSpan::FromSeconds(90061.5), "g", "1:1:01:01.5"},
      {TimeSpan(0, 5, 7), "g", "0:05:07"},
      {TimeSpan(0, 5, 7), "G", "0:00:05:07.0000000"},
      {TimeSpan::FromSeconds(90061), "hh\\:mm\\:ss", "01:01:01"},
      {-TimeSpan::FromSeconds(90061), "hh\\:mm\\:ss", "01:01:01"},
      {TimeSpan::FromSeconds(90061), "d\\.hh\\:mm", "1.01:01"},
      {TimeSpan::FromSeconds(90061), "dd'd 'h'h'", "01d 1h"},
      {TimeSpan::FromSeconds(65.25), "mm':'ss'.'fff' 'FF", "01:05.250 25"},
      {TimeSpan::FromSeconds(65), "%m", "1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.t.ToString(c.format), c.text) << "format \"" << c.format << "\"";
  }
  EXPECT_EQ(TimeSpan::FromSeconds(90061).ToString(), "1.01:01:01");
  // Among the rejected are a bare colon or space, too many repeats of a specifier, and a lone d,
  // which is no standard format here and would need a percent sign as in "%m".
  for (const char* bad :
       {"hhh", "x", "hh:mm", "h m", "ddddddddd", "ffffffff", "'ab", "hh\\", "%", "d"}) {
    EXPECT_THROW(TimeSpan(1).ToString(bad), FormatError) << bad;
  }
}

}  // namespace
}  // namespace base
