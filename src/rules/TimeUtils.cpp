/*
 * Converts between nanosecond ticks, seconds and calendar dates, formats times as text, and works
 * out when repeated work resets next. For a reset, the reference tick becomes a UTC date, the
 * first period row of the work type yields the next date, and that date is turned back into ticks
 * by its distance from the server time. The current time is passed in by the caller. Tick sums,
 * differences and the conversion from seconds stop at the int64 limits when they would overflow.
 */
#include "rules/TimeUtils.h"

#include <cmath>
#include <limits>

#include "base/Format.h"
#include "rules/LocalText.h"

namespace rules::GameUtils {

namespace {

using base::DateTime;
using base::DateTimeKind;
using base::TimeSpan;
using nDataTables::RepeatWorkType;

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

int64_t SatAdd(int64_t a, int64_t b) { return base::time_internal::SaturatingAdd(a, b); }
int64_t SatSub(int64_t a, int64_t b) {
  int64_t r = 0;
  // Subtracting a negative number can only overflow upwards, subtracting a positive one only
  // downwards.
  if (__builtin_sub_overflow(a, b, &r)) return b < 0 ? kMax : kMin;
  return r;
}

// The start of the date's day at hh:mm, clamped at the end of the calendar.
DateTime AtTime(const DateTime& day, int hour, int minute) {
  return day.Date().AddHours(hour).AddMinutes(minute);
}

template <typename Row>
const Row* FindRow(std::span<const Row> rows, RepeatWorkType type) {
  for (const Row& row : rows)
    if (row.RepeatWorkType == type) return &row;
  return nullptr;
}

DateTime NextMonthly(const cRepeatPeriod_Month& row, const DateTime& r) {
  const TimeSpan resetTime(row.RepeatTimeHour, row.RepeatTimeMin, 0);
  DateTime day = r.Date();
  // At the exact reset moment today is already used up: with a reset at 05:00 and a reference of
  // 05:00, the scan starts tomorrow.
  if (resetTime <= r.TimeOfDay()) day = day.AddDays(1);
  for (int i = 0; i < 32; ++i, day = day.AddDays(1)) {
    // The flags start at index 0 for the first day of the month.
    if (row.RepeatMonth[day.Day() - 1] == 1)
      return AtTime(day, row.RepeatTimeHour, row.RepeatTimeMin);
  }
  // No flagged day within the scan: the day after it, so the reset still lies ahead.
  return AtTime(day, row.RepeatTimeHour, row.RepeatTimeMin);
}

// Today counts only while its reset time is still ahead. After that the next six days are tried,
// wrapping past the end of the week: from day 5 with only day 1 flagged, step 3 gives (5 + 3) % 7
// = 1, three days ahead. The last return covers a week where only today is flagged, or no day at
// all.
DateTime NextWeekly(const cRepeatPeriod_Week& row, const DateTime& r) {
  const TimeSpan resetTime(row.RepeatTimeHour, row.RepeatTimeMin, 0);
  const int today = static_cast<int>(r.DayOfWeek());
  if (row.RepeatWeek[today] == 1 && r.TimeOfDay() < resetTime)
    return AtTime(r, row.RepeatTimeHour, row.RepeatTimeMin);
  for (int i = 1; i <= 6; ++i) {
    if (row.RepeatWeek[(today + i) % 7] == 1)
      return AtTime(r.AddDays(i), row.RepeatTimeHour, row.RepeatTimeMin);
  }
  return AtTime(r.AddDays(7), row.RepeatTimeHour, row.RepeatTimeMin);
}

DateTime NextHourly(const cRepeatPeriod_Hour& row, const DateTime& r) {
  // The hour may run past 23, which stands for tomorrow. At 22:40 with reset minute 30 the scan
  // starts at 23; if only hour 2 is flagged it stops at 26, which gives 02:30 the next day.
  int h = r.Hour() + (r.Minute() >= row.RepeatTimeMin ? 1 : 0);
  for (int i = 0; i < 24; ++i, ++h) {
    if (row.RepeatHour[h % 24] == 1) {
      return r.Date().AddDays(h >= 24 ? 1 : 0).AddHours(h % 24).AddMinutes(row.RepeatTimeMin);
    }
  }
  // No flagged hour: the same hour one day later keeps the reset ahead of the reference.
  return r.Date().AddDays(1).AddHours(r.Hour()).AddMinutes(row.RepeatTimeMin);
}

std::string Local(std::string_view sheet, int key, int64_t number) {
  return LocalText(sheet, key, number);
}

}  // namespace

// Base date for GetTotalSeconds. It lies eight days after the Unix epoch, so those seconds must
// not be mixed with Unix seconds.
base::DateTime yet() { return DateTime(1970, 1, 9, 0, 0, 0, DateTimeKind::Unspecified); }

int64_t ChangeSecToNanoSec(int64_t sec) {
  int64_t r = 0;
  if (__builtin_mul_overflow(sec, BaseSec, &r)) return sec < 0 ? kMin : kMax;
  return r;
}

int64_t ChangeSecToNanoSec(float sec) {
  const float ns = static_cast<float>(BaseSec) * sec;
  // Casting a float outside the int64 range is undefined, so such values stop at the limits. The
  // negated test also catches NaN, which becomes 0.
  if (!(ns > -9.2233715e18f && ns < 9.2233715e18f))
    return std::isnan(ns) ? 0 : (ns < 0 ? kMin : kMax);
  return static_cast<int64_t>(ns);
}

// Parts of a second are cut off towards zero. The detour through double can round ticks beyond
// 2^53.
int64_t ChangeNanoToSec(int64_t nanoSec) {
  return static_cast<int64_t>(static_cast<double>(nanoSec) * BasePoint);
}

base::DateTime ConvertNanoToUTCDateTime(int64_t tick) {
  return DateTime::FromUnixSeconds(ChangeNanoToSec(tick));
}

base::DateTime ConvertNanoToLocalDateTime(int64_t tick) {
  return ConvertNanoToUTCDateTime(tick).ToLocalTime();
}

base::DateTime ConvertSecToUTCDateTime(int64_t sec) { return DateTime::FromUnixSeconds(sec); }

// Adds the whole seconds between the date and the server time to the server tick, so the tick's
// fraction of a second survives. With the server at 100.4 s and a date at 110 s, the distance is
// 10 s and the result 110.4 s. Results made with the same server time share that fraction and can
// be compared or subtracted.
int64_t ConvertDateTimeToNanoSec(const base::DateTime& date, int64_t serverTime) {
  const TimeSpan diff = date - ConvertNanoToUTCDateTime(serverTime);
  const int64_t wholeSeconds = diff.Ticks() / TimeSpan::TicksPerSecond;
  return SatAdd(serverTime, ChangeSecToNanoSec(wholeSeconds));
}

int GetTodaysDayOfWeek(int64_t serverTime) {
  return static_cast<int>(ConvertNanoToUTCDateTime(serverTime).DayOfWeek());
}

base::TimeSpan GetServerTimeSpan(int64_t serverTime) {
  return TimeSpan::FromSeconds(ChangeNanoToSec(serverTime));
}

double GetTotalSeconds(const base::DateTime& localNow) { return (localNow - yet()).TotalSeconds(); }

// Time left within the current display cycle: 10 days left with a 3-day cycle shows 1 day, and
// exactly 9 days shows 0. A cycle below one day turns this off and returns the whole remainder,
// which also keeps the modulo from dividing by zero. Past the end, the remainder is 0.
int64_t GetPackageDisplayEndTime(int64_t endTick, int32_t _displayStandardTime_Day,
                                 int64_t serverTime) {
  int64_t remain = SatSub(endTick, serverTime);
  if (remain < 1) remain = 0;
  if (_displayStandardTime_Day < 1) return remain;
  const int64_t cycle = int64_t{_displayStandardTime_Day} * BaseSec * 86'400;
  return remain % cycle;
}

// Larger units appear only when reached: 65 s reads 01:05, 3,665 s reads 01:01:05 and 90,061 s
// reads 01d 01:01:01. Negative spans read as zero.
std::string GetTimeText(base::TimeSpan span) {
  if (span.Ticks() < 0) return "00:00";
  if (span.Days() < 1) {
    if (span.Hours() < 1) return base::Format("{0:d2}:{1:d2}", span.Minutes(), span.Seconds());
    return base::Format("{0:d2}:{1:d2}:{2:d2}", span.Hours(), span.Minutes(), span.Seconds());
  }
  return base::Format("{0:d2}d {1:d2}:{2:d2}:{3:d2}", span.Days(), span.Hours(), span.Minutes(),
                      span.Seconds());
}

std::string GetTimeTextUseSec(int32_t sec) { return GetTimeText(TimeSpan::FromSeconds(sec)); }
std::string GetTimeTextUseSec(int64_t sec) { return GetTimeText(TimeSpan::FromSeconds(sec)); }
std::string GetTimeTextUseSec(float sec) {
  // Rounds down, so -0.5 becomes -1 and takes the negative path of GetTimeText. NaN counts as 0,
  // and values too large for int64 are capped before the cast.
  const float f = std::floor(sec);
  if (std::isnan(f)) return GetTimeTextUseSec(int64_t{0});
  if (f >= 9.2233715e18f) return GetTimeTextUseSec(kMax);
  if (f <= -9.2233715e18f) return GetTimeTextUseSec(kMin);
  return GetTimeTextUseSec(static_cast<int64_t>(f));
}
std::string GetTimeTextUseSec(double sec) { return GetTimeTextUseSec(static_cast<float>(sec)); }
std::string GetTimeTextUseNanoSec(int64_t nanoSec) {
  return GetTimeTextUseSec(ChangeNanoToSec(nanoSec));
}

// Keeps the hour field even when it is zero, so 65 s reads 00:01:05.
std::string GetTimeTextUseSec_HourFix(int32_t sec) {
  const TimeSpan span = TimeSpan::FromSeconds(sec);
  if (span.Ticks() < 0) return "00:00:00";
  if (span.Days() < 1)
    return base::Format("{0:d2}:{1:d2}:{2:d2}", span.Hours(), span.Minutes(), span.Seconds());
  return base::Format("{0:d2}d {1:d2}:{2:d2}:{3:d2}", span.Days(), span.Hours(), span.Minutes(),
                      span.Seconds());
}

// Below one hour the two fields are minutes and seconds, from one hour on they are hours and
// minutes: 65 s and 3,900 s both read 01:05.
std::string GetTimeTextWithoutSecText(int64_t nanoSec) {
  const TimeSpan span = TimeSpan::FromSeconds(ChangeNanoToSec(nanoSec));
  if (span.Ticks() < 0) return "00:00";
  if (span.Days() < 1 && span.Hours() < 1)
    return base::Format("{0:d2}:{1:d2}", span.Minutes(), span.Seconds());
  if (span.Days() < 1) return base::Format("{0:d2}:{1:d2}", span.Hours(), span.Minutes());
  return base::Format("{0:d2}d {1:d2}:{2:d2}", span.Days(), span.Hours(), span.Minutes());
}

// Shows only the largest unit reached, rounded down: 7,199 s is given as 1 hour.
std::string GetTimeTextUseSec4(int32_t sec) {
  const TimeSpan span = TimeSpan::FromSeconds(sec);
  if (span.Days() >= 1) return Local("String_UI_Field", 10136, span.Days());
  if (span.Hours() >= 1) return Local("String_UI_Field", 10042, span.Hours());
  if (span.Minutes() >= 1) return Local("String_UI_Field", 10041, span.Minutes());
  return Local("String_UI_Field", 10137, span.Seconds());
}

std::string GetTimeTextWithoutZero(int64_t sec) {
  const TimeSpan span = TimeSpan::FromSeconds(sec);
  const int64_t parts[] = {span.Days(), span.Hours(), span.Minutes(), span.Seconds()};
  std::string out;
  for (int i = 0; i < 4; ++i) {
    if (parts[i] == 0) continue;
    // Text keys 1 to 4 follow the order of the parts, so the two must change together. 3,605 s
    // gives an hour part and a second part with no minutes between; 0 gives an empty string.
    out += Local("String_UI_Common", i + 1, parts[i]);
    out += ' ';
  }
  if (!out.empty()) out.pop_back();
  return out;
}

std::string CalcLastTime(int64_t sec) {
  const TimeSpan span = TimeSpan::FromSeconds(sec);
  if (span.Days() >= 1) return Local("String_UI_Alliance", 10009, span.Days());
  if (span.TotalHours() < 1.0) {
    // Anything below a minute, negative times included, is shown as 1 minute.
    const int minutes = span.Minutes() < 1 ? 1 : span.Minutes();
    return Local("String_UI_Alliance", 10008, minutes);
  }
  return Local("String_UI_Alliance", 10007, span.Hours());
}

std::string CalcNanoSecToLastTime(int64_t nanoSec) {
  return CalcLastTime(ChangeNanoToSec(nanoSec));
}

std::string GetTimeTextUseNanoSec2(int64_t tick, bool isEnter) {
  const DateTime d = ConvertNanoToLocalDateTime(tick);
  return base::Format(isEnter ? "{0}.{1:00}.{2:00}\n{3:00}:{4:00}:{5:00}"
                              : "{0}.{1:00}.{2:00} : {3:00}:{4:00}:{5:00}",
                      d.Year(), d.Month(), d.Day(), d.Hour(), d.Minute(), d.Second());
}

std::string GetTimeTextUseNanoSec4(int64_t tick) {
  const DateTime d = ConvertNanoToLocalDateTime(tick);
  return base::Format("{0}.{1:00}.{2:00}", d.Year(), d.Month(), d.Day());
}

std::string GetTimeTextUseNanoSec5(int64_t tick) {
  const DateTime d = ConvertNanoToLocalDateTime(tick);
  return base::Format("{0}:{1:00}:{2:00}", d.Hour(), d.Minute(), d.Second());
}

std::string GetTimeOfDate(int64_t tick) {
  const DateTime d = ConvertNanoToLocalDateTime(tick);
  return Local("String_UI_Common", 8, d.Month()) + ' ' + Local("String_UI_Common", 1, d.Day()) +
         ' ' + Local("String_UI_Common", 9, d.Hour()) + ' ' +
         Local("String_UI_Common", 3, d.Minute());
}

// Compares calendar fields only, so both dates must be in the same time zone.
bool IsSameDay(const base::DateTime& date, const base::DateTime& localNow, bool) {
  return date.Year() == localNow.Year() && date.Month() == localNow.Month() &&
         date.Day() == localNow.Day();
}

// A monthly row takes precedence over a weekly one, and a weekly over an hourly. A type without
// any row gets the latest possible date, so its reset stays far ahead.
base::DateTime GetNextResetDateTime(const RepeatPeriodRows& rows, RepeatWorkType type,
                                    int64_t _defaultTick) {
  const DateTime r = ConvertNanoToUTCDateTime(_defaultTick);
  if (const auto* row = FindRow(rows.RepeatPeriod_Month, type)) return NextMonthly(*row, r);
  if (const auto* row = FindRow(rows.RepeatPeriod_Week, type)) return NextWeekly(*row, r);
  if (const auto* row = FindRow(rows.RepeatPeriod_Hour, type)) return NextHourly(*row, r);
  return DateTime::MaxValue();
}

int64_t GetNextResetTime(const RepeatPeriodRows& rows, RepeatWorkType type, int64_t serverTime) {
  return GetNextResetTime(rows, type, serverTime, serverTime);
}

// Searches from _UTCTime but measures the result against serverTime, so a reset after some future
// moment can be asked for.
int64_t GetNextResetTime(const RepeatPeriodRows& rows, RepeatWorkType type, int64_t _UTCTime,
                         int64_t serverTime) {
  return ConvertDateTimeToNanoSec(GetNextResetDateTime(rows, type, _UTCTime), serverTime);
}

base::DateTime GetNowResetDateTime(const RepeatPeriodRows& rows, RepeatWorkType _StartType,
                                   RepeatWorkType _EndType, int64_t serverTime) {
  const int64_t s = GetNextResetTime(rows, _StartType, serverTime);
  const int64_t e = GetNextResetTime(rows, _EndType, serverTime);
  // The next start comes no later than the next end, so no period is running and the minimum date
  // says so.
  if (s <= e) return DateTime::MinValue();
  const int64_t e2 = GetNextResetTime(rows, _EndType, s, serverTime);
  // Moves the next start back by one end cycle to reach the start of the running period, less one
  // second because the search looks strictly ahead. With daily start 10:00, end 12:00 and now
  // 11:00, the next start is tomorrow 10:00 and the ends are 24 hours apart, so the search begins
  // at 09:59:59 and finds today 10:00.
  const int64_t before = SatSub(SatAdd(s, SatSub(e, e2)), BaseSec);
  return GetNextResetDateTime(rows, _StartType, before);
}

// Length of the next period, not of the one running: the end is searched from the next start. A
// 10:00 start and 12:00 end give two hours at any time of day.
int64_t GetPlayingTimeRepeatWorkType(const RepeatPeriodRows& rows, RepeatWorkType _StartType,
                                     RepeatWorkType _EndType, int64_t serverTime) {
  const int64_t s = GetNextResetTime(rows, _StartType, serverTime);
  return SatSub(GetNextResetTime(rows, _EndType, s, serverTime), s);
}

}  // namespace rules::GameUtils
