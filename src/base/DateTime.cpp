/*
 * Implements a calendar time held as one count of 100 ns ticks since 0001-01-01 plus a kind, with
 * its arithmetic, text formatting, clock and local zone. Calendar fields are not stored:
 * construction folds them into ticks and GetDate works them out again. Field and tick constructors
 * throw on bad input, while arithmetic and conversions saturate at MinTicks and MaxTicks.
 * Conversions between local time and UTC, and offsets in text, go through one process-wide zone
 * slot guarded by a mutex.
 */
#include "base/DateTime.h"

#include "base/Format.h"
#include "base/FormatDigits.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>
#include <stdexcept>

namespace base {

namespace {

// Entry m - 1 holds the days before month m and entry m the days through its end, so the 13th
// entry lets December's length be a plain subtraction: 365 - 334 = 31.
constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

// Indexed by the numeric DayOfWeek, so Sunday must stay first.
constexpr const char* kDayNames[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                      "Thursday", "Friday", "Saturday"};
constexpr const char* kMonthNames[12] = {"January",   "February", "March",    "April",
                                         "May",       "June",     "July",     "August",
                                         "September", "October",  "November", "December"};

bool LeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// Days from 0001-01-01 to the given date; fields already validated.
int64_t DaysFromCivil(int year, int month, int day) {
  const int* table = LeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  int64_t y = year - 1;
  // For 1970-01-01, y is 1969: 718685 + 492 - 19 + 4 gives 719162 days.
  return y * 365 + y / 4 - y / 100 + y / 400 + table[month - 1] + day - 1;
}

bool ValidDate(int year, int month, int day) {
  // The month must be checked before the table lookup below, which would otherwise read out of
  // bounds.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
  const int* table = LeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  return day <= table[month] - table[month - 1];
}

// Hour 24 and a leap second written as 60 are both rejected.
bool ValidTime(int hour, int minute, int second, int millisecond) {
  return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60 &&
         millisecond >= 0 && millisecond < 1000;
}

int64_t FieldsToTicks(int year, int month, int day, int hour, int minute, int second, int ms) {
  return DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
         minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
         ms * TimeSpan::TicksPerMillisecond;
}

int64_t ClampTicks(int64_t ticks) {
  if (ticks < DateTime::MinTicks) return DateTime::MinTicks;
  if (ticks > DateTime::MaxTicks) return DateTime::MaxTicks;
  return ticks;
}

// C++ division truncates toward zero, which would move times before 1970 forward. Here -150 / 100
// gives -1 with a remainder, and the differing signs lower it to -2.
int64_t FloorDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

// --- The local zone ------------------------------------------------------------------------

std::mutex& ZoneMutex() {
  // Built on first use, so zone calls made while other files' statics initialise still find a
  // ready mutex.
  static std::mutex m;
  return m;
}

// Read and write only while holding ZoneMutex. An empty pointer means the machine's own zone
// applies.
std::shared_ptr<const TimeZone>& ZoneSlot() {
  static std::shared_ptr<const TimeZone> zone;
  return zone;
}

std::shared_ptr<const TimeZone> MachineZone() {
  static const std::shared_ptr<const TimeZone> zone = std::make_shared<MachineTimeZone>();
  return zone;
}

// The zone's offset at a local wall-clock time. Near a daylight-saving change the offset of the
// guessed instant may differ from the first guess; one correction settles the usual cases.
int64_t LocalOffsetTicks(const TimeZone& zone, int64_t local) {
  // The first guess reads the wall-clock time as if it were UTC. Take a zone that goes from +1h to
  // +2h at 01:00 UTC: local 01:30 first gets +2h, which leads to 23:30 UTC and +1h; 00:30 UTC
  // confirms +1h, so that is returned.
  int64_t o1 = zone.UtcOffset(DateTime::FromTicksClamped(local, DateTimeKind::Utc)).Ticks();
  int64_t utc = time_internal::SaturatingAdd(local, -o1);
  int64_t o2 = zone.UtcOffset(DateTime::FromTicksClamped(utc, DateTimeKind::Utc)).Ticks();
  if (o2 != o1) {
    int64_t utc2 = time_internal::SaturatingAdd(local, -o2);
    if (zone.UtcOffset(DateTime::FromTicksClamped(utc2, DateTimeKind::Utc)).Ticks() == o2) {
      return o2;
    }
  }
  // Also reached for a wall-clock time that the change skips. In the same zone local 02:30 gets
  // +2h, then +1h, but 01:30 UTC says +2h again, so neither settles and the first guess stands.
  return o1;
}

// UTC ticks of a local wall-clock time, clamped to the range.
int64_t LocalToUtcTicks(const TimeZone& zone, int64_t local) {
  return ClampTicks(time_internal::SaturatingAdd(local, -LocalOffsetTicks(zone, local)));
}

// --- Formatting ----------------------------------------------------------------------------

[[noreturn]] void BadDateTimeFormat(std::string_view format) {
  throw FormatError("DateTime format not understood: " + std::string(format));
}

using format_digits::AppendPadded;

using format_digits::RepeatCount;

// An empty result means the letter is unknown, and ToString throws on it. Quotes keep literal
// letters such as the M in GMT from being read as specifiers. Only 'U' is converted to UTC, by
// ToString; 'r' and 'u' add GMT or Z to the fields as stored.
std::string_view ExpandStandard(char c) {
  switch (c) {
    case 'd':
      return "MM/dd/yyyy";
    case 'D':
      return "dddd, dd MMMM yyyy";
    case 'f':
      return "dddd, dd MMMM yyyy HH:mm";
    case 'F':
      return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'g':
      return "MM/dd/yyyy HH:mm";
    case 'G':
      return "MM/dd/yyyy HH:mm:ss";
    case 'm':
    case 'M':
      return "MMMM dd";
    case 'o':
    case 'O':
      return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
    case 'r':
    case 'R':
      return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
    case 's':
      return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 't':
      return "HH:mm";
    case 'T':
      return "HH:mm:ss";
    case 'u':
      return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'U':
      return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'y':
    case 'Y':
      return "yyyy MMMM";
    default:
      return {};
  }
}

void AppendOffset(std::string& out, TimeSpan offset, int token_len) {
  int64_t ticks = offset.Ticks();
  out += ticks < 0 ? '-' : '+';
  // The sign is written first and the division uses the magnitude, so minutes never come out
  // negative: -5:30 is 330 minutes, giving "-5", "-05" or "-05:30" for token lengths 1, 2 and 3.
  int64_t minutes_total = (ticks < 0 ? -ticks : ticks) / TimeSpan::TicksPerMinute;
  int64_t hours = minutes_total / 60;
  if (token_len == 1) {
    out += std::to_string(hours);
  } else {
    AppendPadded(out, hours, 2);
    if (token_len >= 3) {
      out += ':';
      AppendPadded(out, minutes_total % 60, 2);
    }
  }
}

// Every kind other than Utc is read as wall-clock time in the local zone.
TimeSpan OffsetOf(const DateTime& dt) {
  if (dt.Kind() == DateTimeKind::Utc) return TimeSpan();
  // The zone's offset, even where the UTC instant would fall outside the range (0001-01-01).
  auto zone = LocalTimeZone();
  return TimeSpan(LocalOffsetTicks(*zone, dt.Ticks()));
}

// Appends to out as it scans, so text written before a bad specifier is still there when it
// throws. Each case must advance i past all it consumed, or the loop would not end.
void FormatCustom(const DateTime& dt, std::string_view f, std::string& out) {
  for (size_t i = 0; i < f.size();) {
    char c = f[i];
    int n = RepeatCount(f, i);
    switch (c) {
      case 'd':
        // One or two letters give the number, three the short name, four or more the full name;
        // months follow the same rule.
        if (n <= 2) {
          AppendPadded(out, dt.Day(), n);
        } else {
          std::string_view name = kDayNames[static_cast<int>(dt.DayOfWeek())];
          out += n == 3 ? name.substr(0, 3) : name;
        }
        i += n;
        break;
      case 'M':
        if (n <= 2) {
          AppendPadded(out, dt.Month(), n);
        } else {
          std::string_view name = kMonthNames[dt.Month() - 1];
          out += n == 3 ? name.substr(0, 3) : name;
        }
        i += n;
        break;
      case 'y':
        // Up to two letters keep only the last two digits, so 2024 gives 24; longer runs pad the
        // whole year, so five letters give 02024.
        AppendPadded(out, n <= 2 ? dt.Year() % 100 : dt.Year(), n);
        i += n;
        break;
      case 'h': {
        // Hours 0 and 12 both show as 12, and 13 shows as 1. Letters beyond two are consumed
        // without widening the field.
        int h = dt.Hour() % 12;
        AppendPadded(out, h == 0 ? 12 : h, n < 2 ? n : 2);
        i += n;
        break;
      }
      case 'H':
        AppendPadded(out, dt.Hour(), n < 2 ? n : 2);
        i += n;
        break;
      case 'm':
        AppendPadded(out, dt.Minute(), n < 2 ? n : 2);
        i += n;
        break;
      case 's':
        AppendPadded(out, dt.Second(), n < 2 ? n : 2);
        i += n;
        break;
      case 'f':
      case 'F': {
        if (n > 7) BadDateTimeFormat(f);
        // The ticks within a second have seven digits, hence the limit of 7 above. Surplus digits
        // are cut, not rounded: 1239999 with "fff" gives 123, so a fraction never carries into the
        // seconds.
        int64_t v = dt.Ticks() % TimeSpan::TicksPerSecond;
        for (int k = n; k < 7; ++k) v /= 10;
        std::string digits;
        AppendPadded(digits, v, n);
        if (c == 'F') {
          while (!digits.empty() && digits.back() == '0') digits.pop_back();
          // An all-zero 'F' also drops the point written just before it.
          if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
        }
        out += digits;
        i += n;
        break;
      }
      case 't': {
        bool pm = dt.Hour() >= 12;
        out += n == 1 ? (pm ? "P" : "A") : (pm ? "PM" : "AM");
        i += n;
        break;
      }
      case 'g':
        out += "A.D.";
        i += n;
        break;
      case 'z':
        AppendOffset(out, OffsetOf(dt), n);
        i += n;
        break;
      // Kinds other than Utc and Local write nothing. Just one letter is consumed, so a repeated K
      // writes the suffix again.
      case 'K':
        if (dt.Kind() == DateTimeKind::Utc) {
          out += 'Z';
        } else if (dt.Kind() == DateTimeKind::Local) {
          AppendOffset(out, OffsetOf(dt), 3);
        }
        i += 1;
        break;
      case ':':
      case '/':
        out += c;
        i += 1;
        break;
      case '\'':
      case '"': {
        char quote = f[i++];
        while (i < f.size() && f[i] != quote) {
          // A backslash inside quotes takes the next character literally, even the quote itself; a
          // pattern that ends right after it is an error.
          if (f[i] == '\\' && ++i >= f.size()) BadDateTimeFormat(f);
          out += f[i++];
        }
        // The scan ran out of text before a closing quote.
        if (i >= f.size()) BadDateTimeFormat(f);
        ++i;
        break;
      }
      case '%':
        // "%d" is the one custom specifier d, not the standard format "d".
        if (i + 1 >= f.size() || f[i + 1] == '%') BadDateTimeFormat(f);
        // Just one character is passed on, so in "%dd" the second d is formatted on its own. Since
        // "%%" is refused, the recursion goes one level deep.
        FormatCustom(dt, f.substr(i + 1, 1), out);
        i += 2;
        break;
      case '\\':
        if (i + 1 >= f.size()) BadDateTimeFormat(f);
        out += f[i + 1];
        i += 2;
        break;
      default:
        out += c;
        i += 1;
        break;
    }
  }
}

}  // namespace

// --- DateTime ------------------------------------------------------------------------------

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
  if (ticks < MinTicks || ticks > MaxTicks) throw std::out_of_range("DateTime ticks out of range");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind_(kind) {
  if (!ValidDate(year, month, day) || !ValidTime(hour, minute, second, millisecond)) {
    throw std::out_of_range("DateTime field out of range");
  }
  ticks_ = FieldsToTicks(year, month, day, hour, minute, second, millisecond);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute,
                                            int second, int millisecond, DateTimeKind kind) {
  // The same checks as the throwing constructor, reported as nullopt for callers that handle bad
  // fields themselves.
  if (!ValidDate(year, month, day) || !ValidTime(hour, minute, second, millisecond)) {
    return std::nullopt;
  }
  return FromTicksClamped(FieldsToTicks(year, month, day, hour, minute, second, millisecond), kind);
}

DateTime DateTime::FromTicksClamped(int64_t ticks, DateTimeKind kind) {
  // Sets the members directly, because the tick constructor would throw where this has to clamp.
  DateTime d;
  d.ticks_ = ClampTicks(ticks);
  d.kind_ = kind;
  return d;
}

DateTime DateTime::FromServerTicks(int64_t nanoseconds) {
  // Server ticks are nanoseconds since 1970, 100 to a tick. Flooring puts -1 ns in the tick before
  // the epoch instead of on it.
  return FromTicksClamped(UnixEpochTicks + FloorDiv(nanoseconds, 100), DateTimeKind::Utc);
}

int64_t DateTime::ToServerTicks() const {
  // Nanoseconds in 64 bits reach only about 292 years either side of 1970; dates beyond that
  // saturate.
  return time_internal::SaturatingMul(ticks_ - UnixEpochTicks, 100);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
  int64_t ticks = time_internal::SaturatingAdd(
      time_internal::SaturatingMul(seconds, TimeSpan::TicksPerSecond), UnixEpochTicks);
  return FromTicksClamped(ticks, DateTimeKind::Utc);
}

bool DateTime::IsLeapYear(int year) {
  // The public form checks the range that LeapYear takes for granted; DaysInMonth relies on this
  // throw for its year.
  if (year < 1 || year > 9999) throw std::out_of_range("year out of range");
  return LeapYear(year);
}

int DateTime::DaysInMonth(int year, int month) {
  if (month < 1 || month > 12) throw std::out_of_range("month out of range");
  const int* table = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  return table[month] - table[month - 1];
}

// Peels off whole cycles of 400, 100, 4 and 1 years, which have 146097, 36524, 1461 and 365 days.
// For 2024-02-29, n is 738944: the quotients 5, 0, 5 and 3 give 2000 + 0 + 20 + 3 + 1 = 2024, with
// day index 59 left over.
void DateTime::GetDate(int* year, int* month, int* day) const {
  int64_t n = ticks_ / TimeSpan::TicksPerDay;
  int64_t y400 = n / 146097;
  n -= y400 * 146097;
  int64_t y100 = n / 36524;
  // The longer cycles hold one day more than four of the shorter ones, so their last day divides
  // to 4. Without this step it would land in the following year.
  if (y100 == 4) y100 = 3;  // the last day of a 400-year cycle
  n -= y100 * 36524;
  int64_t y4 = n / 1461;
  n -= y4 * 1461;
  int64_t y1 = n / 365;
  if (y1 == 4) y1 = 3;  // the last day of a leap cycle
  n -= y1 * 365;
  int y = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
  const int* table = LeapYear(y) ? kDaysToMonth366 : kDaysToMonth365;
  // Dividing by 32 never overshoots, as no month is longer than 31 days; the loop then steps up.
  // Index 59 starts at month 2 and stays there in a leap year, but moves to March 1 otherwise.
  int m = static_cast<int>(n >> 5) + 1;
  while (n >= table[m]) ++m;
  // A caller passes null for the parts it doesn't need.
  if (year) *year = y;
  if (month) *month = m;
  if (day) *day = static_cast<int>(n - table[m - 1] + 1);
}

int DateTime::Year() const {
  int y = 0;
  GetDate(&y, nullptr, nullptr);
  return y;
}

int DateTime::Month() const {
  int m = 0;
  GetDate(nullptr, &m, nullptr);
  return m;
}

int DateTime::Day() const {
  int d = 0;
  GetDate(nullptr, nullptr, &d);
  return d;
}

// Day 0 must map to 1, as Sunday is 0. For 1970-01-01, 719162 + 1 leaves 4 modulo 7, a Thursday.
base::DayOfWeek DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<base::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
  int y = Year();
  return static_cast<int>(ticks_ / TimeSpan::TicksPerDay - DaysFromCivil(y, 1, 1)) + 1;
}

DateTime DateTime::Date() const {
  return FromTicksClamped(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_);
}

DateTime DateTime::AddTicks(int64_t value) const {
  return FromTicksClamped(time_internal::SaturatingAdd(ticks_, value), kind_);
}

DateTime DateTime::AddScaled(double value, int64_t ms_scale) const {
  // NaN would slip through both range checks below, and casting it to an integer is undefined.
  if (std::isnan(value)) return *this;
  double ms = value * static_cast<double>(ms_scale);
  // With the truncating cast below, this rounds to the nearest whole millisecond, halves away from
  // zero: 2.4 becomes 2.9 and then 2, -2.6 becomes -3.1 and then -3.
  ms += ms >= 0 ? 0.5 : -0.5;
  // Anything beyond the whole range saturates; checked in double before the cast.
  constexpr double kMaxMs = static_cast<double>(MaxTicks / TimeSpan::TicksPerMillisecond) + 1;
  if (ms >= kMaxMs) return FromTicksClamped(MaxTicks, kind_);
  if (ms <= -kMaxMs) return FromTicksClamped(MinTicks, kind_);
  return AddTicks(static_cast<int64_t>(ms) * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddMonths(int months) const {
  int y = 0, m = 0, d = 0;
  GetDate(&y, &m, &d);
  // Months counted from zero, in 64 bits so that a very large argument cannot overflow. November
  // plus 3 gives 13, which is February of the next year.
  int64_t i = int64_t{m} - 1 + months;
  int64_t year = y;
  if (i >= 0) {
    m = static_cast<int>(i % 12) + 1;
    year += i / 12;
  } else {
    // Remainders are negative here, so the month counts back from 12. January minus 1 gives -1,
    // hence month 12 and -12 / 12 = -1 year; -12 gives January, also one year back.
    m = static_cast<int>(12 + (i + 1) % 12);
    year += (i - 11) / 12;
  }
  // Saturates before DaysInMonth, which would throw on such a year.
  if (year < 1) return FromTicksClamped(MinTicks, kind_);
  if (year > 9999) return FromTicksClamped(MaxTicks, kind_);
  y = static_cast<int>(year);
  int dim = DaysInMonth(y, m);
  // Keeps the result inside the target month: January 31 plus one month is the last day of
  // February. The time of day is kept.
  if (d > dim) d = dim;
  return FromTicksClamped(
      DaysFromCivil(y, m, d) * TimeSpan::TicksPerDay + ticks_ % TimeSpan::TicksPerDay, kind_);
}

DateTime DateTime::AddYears(int years) const {
  // 10000 years exceed the whole range, so the outcome is already known, and stopping here keeps
  // years * 12 from overflowing.
  if (years > 10000) return FromTicksClamped(MaxTicks, kind_);
  if (years < -10000) return FromTicksClamped(MinTicks, kind_);
  return AddMonths(years * 12);
}

DateTime DateTime::ToUniversalTime() const {
  // Every other kind is taken as local time, whereas ToLocalTime takes every kind but Local as
  // UTC.
  if (kind_ == DateTimeKind::Utc) return *this;
  auto zone = LocalTimeZone();
  return FromTicksClamped(LocalToUtcTicks(*zone, ticks_), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  auto zone = LocalTimeZone();
  // The instant is known here, so one lookup is enough, without the guessing that the opposite
  // direction needs.
  TimeSpan offset = zone->UtcOffset(FromTicksClamped(ticks_, DateTimeKind::Utc));
  return FromTicksClamped(time_internal::SaturatingAdd(ticks_, offset.Ticks()),
                          DateTimeKind::Local);
}

std::string DateTime::ToString(std::string_view format) const {
  std::string out;
  if (format.empty()) format = "G";
  // A single character is always a standard format; a lone custom specifier has to be written with
  // '%', as in "%d".
  if (format.size() == 1) {
    std::string_view expanded = ExpandStandard(format[0]);
    if (expanded.empty()) BadDateTimeFormat(format);
    if (format[0] == 'U') {
      FormatCustom(ToUniversalTime(), expanded, out);
    } else {
      FormatCustom(*this, expanded, out);
    }
    return out;
  }
  FormatCustom(*this, format, out);
  return out;
}

// --- Clock and zone ------------------------------------------------------------------------

DateTime UtcNow() {
  auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  // The ratio of 1 to 10,000,000 is one 100 ns tick, so the count needs only the epoch shift.
  int64_t ticks =
      std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(
          since_epoch)
          .count();
  return DateTime::FromTicksClamped(time_internal::SaturatingAdd(ticks, DateTime::UnixEpochTicks),
                                    DateTimeKind::Utc);
}

DateTime Now() { return UtcNow().ToLocalTime(); }

// localtime_r is not required to read the zone settings itself, so they are loaded here;
// MachineZone keeps one instance, so its load happens once.
MachineTimeZone::MachineTimeZone() { tzset(); }

TimeSpan MachineTimeZone::UtcOffset(const DateTime& utc) const {
  // Floored so that a fractional second before 1970 falls in the second that contains it.
  std::time_t t = static_cast<std::time_t>(
      FloorDiv(utc.Ticks() - DateTime::UnixEpochTicks, TimeSpan::TicksPerSecond));
  std::tm tm{};
  // A failed lookup counts as no offset. On success tm_gmtoff is the seconds east of UTC, with
  // daylight saving included.
  if (localtime_r(&t, &tm) == nullptr) return TimeSpan();
  return TimeSpan::FromSeconds(static_cast<int64_t>(tm.tm_gmtoff));
}

// Hands out a shared pointer, so a caller's zone stays alive even if another thread replaces the
// slot meanwhile.
std::shared_ptr<const TimeZone> LocalTimeZone() {
  std::lock_guard<std::mutex> lock(ZoneMutex());
  if (!ZoneSlot()) return MachineZone();
  return ZoneSlot();
}

// Passing null returns to the machine's zone, and a null result means that zone was in effect.
std::shared_ptr<const TimeZone> SetLocalTimeZoneForTesting(std::shared_ptr<const TimeZone> zone) {
  std::lock_guard<std::mutex> lock(ZoneMutex());
  std::shared_ptr<const TimeZone> previous = ZoneSlot();
  ZoneSlot() = std::move(zone);
  return previous;
}

ScopedLocalTimeZone::ScopedLocalTimeZone(TimeSpan fixed_offset)
    : ScopedLocalTimeZone(std::make_shared<FixedOffsetTimeZone>(fixed_offset)) {}

ScopedLocalTimeZone::ScopedLocalTimeZone(std::shared_ptr<const TimeZone> zone)
    : previous_(SetLocalTimeZoneForTesting(std::move(zone))) {}

// Puts back what this scope replaced, so nested scopes must end in reverse order.
ScopedLocalTimeZone::~ScopedLocalTimeZone() { SetLocalTimeZoneForTesting(std::move(previous_)); }

}  // namespace base
