/*
 * Turns server ticks and second counts into dates and display texts, and works out when periodic
 * resets fall. Nanosecond input is first cut to whole seconds by ChangeNanoToSec, then split by
 * TimeSpan for durations or turned into a DateTime for moments. The reset functions ask
 * datatables::NextRepeatReset for the next tick after a reference, check for kNeverDueTick before
 * converting, and combine start and end resets to find the running period. No state is kept here;
 * clocks come in as arguments, except in the one reset overload that reads Transport itself.
 */
#include "rules/text/TimeUtils.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "base/Format.h"
#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "rules/text/LocalText.h"
#include "tables/groups/repeatperiodTable.h"
#include "tables/readers/ShopReaders.h"
#include "tables/readers/WorldReaders.h"

namespace rules::GameUtils {

namespace {

using base::DateTime;
using base::DateTimeKind;
using base::TimeSpan;
using nDataTables::RepeatWorkType;

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

// Far ends and never-due ticks can reach these sums, so they stop at the int64 limits; a wrapped
// sum would change sign and turn a distant date into a past one.
constexpr auto SatAdd = base::SaturatingAdd<int64_t, int64_t>;
constexpr auto SatSub = base::SaturatingSub<int64_t, int64_t>;

std::string Local(std::string_view sheet, int key, int64_t number) {
  return LocalText(sheet, key, number);
}

// A count that is not negative, with at least two digits.
void AppendTwoDigits(std::string& out, int value) {
  // The short path covers nearly every clock part: 7 gives "07" and 42 gives "42". Day counts of
  // 100 or more keep all their digits.
  if (value < 100) {
    out += static_cast<char>('0' + value / 10);
    out += static_cast<char>('0' + value % 10);
    return;
  }
  char digits[12];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  if (end - digits < 2) out += '0';
  out.append(digits, end);
}

}  // namespace

base::DateTime yet() { return DateTime(1970, 1, 9, 0, 0, 0, DateTimeKind::Unspecified); }

int64_t ChangeSecToNanoSec(int64_t sec) { return base::SecToNano(sec); }

// Casting a float outside the int64 range is undefined, so the product is checked first. The test
// is negated so that NaN, which fails every comparison, also enters the branch and becomes 0;
// other values there clamp to kMin or kMax by sign.
int64_t ChangeSecToNanoSec(float sec) {
  const float ns = static_cast<float>(BaseSec) * sec;
  if (!(ns > -9.2233715e18f && ns < 9.2233715e18f))
    return std::isnan(ns) ? 0 : (ns < 0 ? kMin : kMax);
  return static_cast<int64_t>(ns);
}

// The cast truncates toward zero: 1,500,000,000 gives 1 and -1,500,000,000 gives -1. Less than one
// second on either side of zero therefore becomes 0.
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

// The server tick's part below a second is lost in its DateTime but stays in the sum. With a
// server time of 10.25 s and a date at 15 s, the difference is 5 s and the result 15.25 s. Ticks
// made with the same server time share that fraction and can be compared with each other.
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

// Counts from 9 January 1970, so the result is not a Unix time: midnight on 10 January 1970 gives
// 86400.
double GetTotalSeconds(const base::DateTime& localNow) { return (localNow - yet()).TotalSeconds(); }

// The value handed on is the time left, not a date, and a package already past its end counts as 0
// rather than as a negative time.
int64_t GetPackageDisplayEndTime(int64_t endTick, int32_t _displayStandardTime_Day,
                                 int64_t serverTime) {
  const int64_t remain = SatSub(endTick, serverTime);
  return datatables::PackageDisplayRemaining(remain < 1 ? 0 : remain, _displayStandardTime_Day);
}

std::string GetTimeText(base::TimeSpan span) {
  if (span.Ticks() < 0) return "00:00";
  // Countdowns ask for this every step: the parts are written directly rather than through a
  // format string ("{0:d2}d {1:d2}:{2:d2}:{3:d2}" and its shorter forms).
  std::string out;  // "01d 02:03:04" fits the string's own buffer
  if (span.Days() >= 1) {
    AppendTwoDigits(out, span.Days());
    out += "d ";
  }
  // Hours are written whenever days are, even at zero, so the fields keep their places: 86,700 s
  // is "01d 00:05:00", while 300 s is just "05:00".
  if (span.Days() >= 1 || span.Hours() >= 1) {
    AppendTwoDigits(out, span.Hours());
    out += ':';
  }
  AppendTwoDigits(out, span.Minutes());
  out += ':';
  AppendTwoDigits(out, span.Seconds());
  return out;
}

std::string GetTimeTextUseSec(int32_t sec) { return GetTimeText(TimeSpan::FromSeconds(sec)); }
std::string GetTimeTextUseSec(int64_t sec) { return GetTimeText(TimeSpan::FromSeconds(sec)); }
std::string GetTimeTextUseSec(float sec) {
  // Rounds down, so 59.9 shows as "00:59". NaN and values beyond int64 are replaced before the
  // cast, which would be undefined for them.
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

// Unlike GetTimeText, keeps the hour field below one hour: 65 s is "00:01:05", not "01:05".
std::string GetTimeTextUseSec_HourFix(int32_t sec) {
  const TimeSpan span = TimeSpan::FromSeconds(sec);
  if (span.Ticks() < 0) return "00:00:00";
  if (span.Days() < 1)
    return base::Format("{0:d2}:{1:d2}:{2:d2}", span.Hours(), span.Minutes(), span.Seconds());
  return base::Format("{0:d2}d {1:d2}:{2:d2}:{3:d2}", span.Days(), span.Hours(), span.Minutes(),
                      span.Seconds());
}

// Seconds appear below one hour and are dropped above it, so the same text can stand for two
// lengths: 65 s and 3,900 s both give "01:05".
std::string GetTimeTextWithoutSecText(int64_t nanoSec) {
  const TimeSpan span = TimeSpan::FromSeconds(ChangeNanoToSec(nanoSec));
  if (span.Ticks() < 0) return "00:00";
  if (span.Days() < 1 && span.Hours() < 1)
    return base::Format("{0:d2}:{1:d2}", span.Minutes(), span.Seconds());
  if (span.Days() < 1) return base::Format("{0:d2}:{1:d2}", span.Hours(), span.Minutes());
  return base::Format("{0:d2}d {1:d2}:{2:d2}", span.Days(), span.Hours(), span.Minutes());
}

// Shows the largest whole unit and drops the rest: 7,199 s passes 1 to the hour text.
std::string GetTimeTextUseSec4(int32_t sec) {
  const TimeSpan span = TimeSpan::FromSeconds(sec);
  if (span.Days() >= 1) return Local("String_UI_Field", 10136, span.Days());
  if (span.Hours() >= 1) return Local("String_UI_Field", 10042, span.Hours());
  if (span.Minutes() >= 1) return Local("String_UI_Field", 10041, span.Minutes());
  return Local("String_UI_Field", 10137, span.Seconds());
}

// The text keys 1 to 4 follow the order of `parts`, so the two must change together. 3,605 s uses
// key 2 with 1 and key 4 with 5, skipping the days and minutes; a zero span gives an empty text.
std::string GetTimeTextWithoutZero(int64_t sec) {
  const TimeSpan span = TimeSpan::FromSeconds(sec);
  const int64_t parts[] = {span.Days(), span.Hours(), span.Minutes(), span.Seconds()};
  std::string out;
  for (int i = 0; i < 4; ++i) {
    if (parts[i] == 0) continue;
    out += Local("String_UI_Common", i + 1, parts[i]);
    out += ' ';
  }
  // Drops the separator after the last part; pop_back on an empty string would be undefined.
  if (!out.empty()) out.pop_back();
  return out;
}

// Below one hour the count is raised to at least 1, so 0 to 59 s, and negative input too, read as
// one minute. From one hour on, the rest is dropped: 7,199 s passes 1 to the hour text.
std::string CalcLastTime(int64_t sec) {
  const TimeSpan span = TimeSpan::FromSeconds(sec);
  if (span.Days() >= 1) return Local("String_UI_Alliance", 10009, span.Days());
  if (span.TotalHours() < 1.0) {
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

// Keys 1 and 3 are also the day and minute texts of GetTimeTextWithoutZero, so rewording them
// changes both.
std::string GetTimeOfDate(int64_t tick) {
  const DateTime d = ConvertNanoToLocalDateTime(tick);
  return Local("String_UI_Common", 8, d.Month()) + ' ' + Local("String_UI_Common", 1, d.Day()) +
         ' ' + Local("String_UI_Common", 9, d.Hour()) + ' ' +
         Local("String_UI_Common", 3, d.Minute());
}

// Compares calendar fields without converting, so both dates must already be in the same time
// zone.
bool IsSameDay(const base::DateTime& date, const base::DateTime& localNow, bool) {
  return date.Year() == localNow.Year() && date.Month() == localNow.Month() &&
         date.Day() == localNow.Day();
}

base::DateTime GetNextResetDateTime(const nDataTables::crepeatperiodTable& rows,
                                    RepeatWorkType type, int64_t _defaultTick) {
  const int64_t next = datatables::NextRepeatReset(rows, type, _defaultTick);
  // The never-due tick is caught before conversion, which would make an ordinary-looking date of
  // it.
  return next == datatables::kNeverDueTick ? DateTime::MaxValue() : ConvertNanoToUTCDateTime(next);
}

base::DateTime GetNextResetDateTime(RepeatWorkType repeatWorkTypeGroup) {
  auto* t = core::services::Get<core::services::Transport>();
  // Without a Transport service the reference is tick 0, so the result is the first reset after
  // the start of 1970.
  return GetNextResetDateTime(repeatWorkTypeGroup, t ? t->CurServerTime() : 0);
}

base::DateTime GetNextResetDateTime(RepeatWorkType repeatWorkTypeGroup, int64_t _defaultTick) {
  return GetNextResetDateTime(*datatables::repeatperiodTable(), repeatWorkTypeGroup, _defaultTick);
}

int64_t GetNextResetTime(const nDataTables::crepeatperiodTable& rows, RepeatWorkType type,
                         int64_t serverTime) {
  return GetNextResetTime(rows, type, serverTime, serverTime);
}

// Searches from `_UTCTime` but converts against `serverTime`, so a caller can look past a future
// moment and still get ticks comparable with its other results.
int64_t GetNextResetTime(const nDataTables::crepeatperiodTable& rows, RepeatWorkType type,
                         int64_t _UTCTime, int64_t serverTime) {
  const int64_t next = datatables::NextRepeatReset(rows, type, _UTCTime);
  if (next == datatables::kNeverDueTick) return datatables::kNeverDueTick;
  return ConvertDateTimeToNanoSec(ConvertNanoToUTCDateTime(next), serverTime);
}

base::DateTime GetNowResetDateTime(const nDataTables::crepeatperiodTable& rows,
                                   RepeatWorkType _StartType, RepeatWorkType _EndType,
                                   int64_t serverTime) {
  const int64_t s = GetNextResetTime(rows, _StartType, serverTime);
  const int64_t e = GetNextResetTime(rows, _EndType, serverTime);
  // While a period runs, its end comes before the next start. Otherwise, or when both are never
  // due and so equal, there is no running period.
  if (s <= e) return DateTime::MinValue();
  const int64_t e2 = GetNextResetTime(rows, _EndType, s, serverTime);
  // Steps the next start back by the gap between two ends, which relies on starts and ends
  // recurring at the same spacing. For a daily 10:00 to 12:00 period at 11:00, s is 10:00 tomorrow
  // and e - e2 is -24 h, giving 10:00 today. The second taken off matters because the search is
  // strictly after its reference: from 09:59:59 it finds 10:00 today, from 10:00 it would find
  // tomorrow's.
  const int64_t before = SatSub(SatAdd(s, SatSub(e, e2)), BaseSec);
  return GetNextResetDateTime(rows, _StartType, before);
}

// Measures the next period, not what is left of the current one: the end is searched from the next
// start, so a daily 10:00 to 12:00 period gives two hours at any time of day.
int64_t GetPlayingTimeRepeatWorkType(const nDataTables::crepeatperiodTable& rows,
                                     RepeatWorkType _StartType, RepeatWorkType _EndType,
                                     int64_t serverTime) {
  const int64_t s = GetNextResetTime(rows, _StartType, serverTime);
  return SatSub(GetNextResetTime(rows, _EndType, s, serverTime), s);
}

}  // namespace rules::GameUtils
