/*
 * Converts ticks to text and fractional units to ticks for the duration type. ToString splits the
 * magnitude once into days, time of day and fraction; then one of three branches prints them: the
 * constant form, the general form, or a scan of a custom pattern. The double factories in the
 * header pass FromDouble their value with the number of milliseconds in their unit. A pattern that
 * cannot be read ends in BadTimeSpanFormat, whose exception discards the text built so far.
 */
#include "base/TimeSpan.h"

#include "base/Format.h"
#include "base/FormatDigits.h"

#include <cmath>
#include <stdexcept>

namespace base {

namespace {

using format_digits::AppendPadded;

// The seven-digit fraction; with trim, trailing zeros go (and all of it when zero).
std::string Fraction(int64_t fraction_ticks, int digits, bool trim) {
  int64_t v = fraction_ticks;
  // Dividing drops the digits beyond the requested width rather than rounding: 1234567 ticks at
  // three digits give 123, and 9999999 give 999, so a fraction never carries into the seconds.
  for (int i = digits; i < 7; ++i) v /= 10;
  std::string s;
  AppendPadded(s, v, digits);
  if (trim) {
    while (!s.empty() && s.back() == '0') s.pop_back();
  }
  return s;
}

[[noreturn]] void BadTimeSpanFormat(std::string_view format) {
  throw FormatError("TimeSpan format not understood: " + std::string(format));
}

using format_digits::RepeatCount;

// Reads a quoted literal starting at the quote at f[i]; returns the index after the closing one.
size_t ReadQuoted(std::string_view f, size_t i, std::string& out) {
  // Only the same kind of quote closes the literal, so the other kind may stand inside it. A
  // backslash takes the next character as it is, even a quote.
  char quote = f[i++];
  while (i < f.size() && f[i] != quote) {
    if (f[i] == '\\') {
      if (++i >= f.size()) BadTimeSpanFormat(f);
    }
    out += f[i++];
  }
  if (i >= f.size()) BadTimeSpanFormat(f);
  return i + 1;
}

}  // namespace

double TimeSpan::TotalMilliseconds() const {
  // Clamped so that the extremes stay at the exact millisecond bounds.
  constexpr double kMax =
      static_cast<double>(std::numeric_limits<int64_t>::max() / TicksPerMillisecond);
  constexpr double kMin =
      static_cast<double>(std::numeric_limits<int64_t>::min() / TicksPerMillisecond);
  double v = static_cast<double>(ticks_) * (1.0 / TicksPerMillisecond);
  if (v > kMax) return kMax;
  if (v < kMin) return kMin;
  return v;
}

TimeSpan TimeSpan::FromDouble(double value, int64_t ms_scale) {
  if (std::isnan(value)) return Zero();
  double ms = value * static_cast<double>(ms_scale);
  // The cast below truncates toward zero, so the half added here makes it round: 2.5 ms becomes
  // 3.0 and then 3, and -2.5 ms becomes -3.
  ms += ms >= 0 ? 0.5 : -0.5;
  // Compare in double before converting: a cast of an out-of-range double is undefined.
  constexpr double kLimit =
      static_cast<double>(std::numeric_limits<int64_t>::max() / TicksPerMillisecond);
  // Catches infinities as well, and keeps the later multiplication by TicksPerMillisecond inside
  // int64.
  if (ms >= kLimit) return MaxValue();
  if (ms <= -kLimit) return MinValue();
  return TimeSpan(static_cast<int64_t>(ms) * TicksPerMillisecond);
}

std::string TimeSpan::ToString() const { return ToString("c"); }

std::string TimeSpan::ToString(std::string_view format) const {
  // Work on the magnitude in unsigned form, so that MinValue does not overflow.
  bool negative = ticks_ < 0;
  uint64_t mag = negative ? 0 - static_cast<uint64_t>(ticks_) : static_cast<uint64_t>(ticks_);
  int64_t days = static_cast<int64_t>(mag / TicksPerDay);
  uint64_t time = mag % TicksPerDay;
  // The time is below one day, so the hours need no modulo and stay within 0 to 23.
  int hours = static_cast<int>(time / TicksPerHour);
  int minutes = static_cast<int>(time / TicksPerMinute % 60);
  int seconds = static_cast<int>(time / TicksPerSecond % 60);
  int64_t fraction = static_cast<int64_t>(time % TicksPerSecond);

  std::string out;
  if (format.empty() || format == "c" || format == "t" || format == "T") {
    if (negative) out += '-';
    if (days != 0) {
      out += std::to_string(days);
      out += '.';
    }
    AppendPadded(out, hours, 2);
    out += ':';
    AppendPadded(out, minutes, 2);
    out += ':';
    AppendPadded(out, seconds, 2);
    if (fraction != 0) {
      out += '.';
      AppendPadded(out, fraction, 7);
    }
    return out;
  }
  if (format == "g" || format == "G") {
    bool general_long = format == "G";
    if (negative) out += '-';
    if (general_long || days != 0) {
      out += std::to_string(days);
      out += ':';
    }
    AppendPadded(out, hours, general_long ? 2 : 1);
    out += ':';
    AppendPadded(out, minutes, 2);
    out += ':';
    AppendPadded(out, seconds, 2);
    if (general_long) {
      out += '.';
      AppendPadded(out, fraction, 7);
    } else if (fraction != 0) {
      out += '.';
      out += Fraction(fraction, 7, true);
    }
    return out;
  }
  // A single character is read as a standard format name, so "h" throws while "%h" prints the
  // hours.
  if (format.size() == 1 && format[0] != '%' && format[0] != '\\') BadTimeSpanFormat(format);

  for (size_t i = 0; i < format.size();) {
    char c = format[i];
    int n = RepeatCount(format, i);
    switch (c) {
      case 'd':
        if (n > 8) BadTimeSpanFormat(format);
        AppendPadded(out, days, n);
        i += n;
        break;
      case 'h':
      case 'm':
      case 's': {
        if (n > 2) BadTimeSpanFormat(format);
        int v = c == 'h' ? hours : c == 'm' ? minutes : seconds;
        AppendPadded(out, v, n);
        i += n;
        break;
      }
      case 'f':
      case 'F':
        if (n > 7) BadTimeSpanFormat(format);
        // F drops trailing zeros and f keeps them: for 5000000 ticks, fff gives 500 and FFF gives
        // 5. With no fraction, FFF adds nothing.
        out += Fraction(fraction, n, c == 'F');
        i += n;
        break;
      case '\'':
      case '"':
        i = ReadQuoted(format, i, out);
        break;
      case '\\':
        if (i + 1 >= format.size()) BadTimeSpanFormat(format);
        out += format[i + 1];
        i += 2;
        break;
      case '%':
        // "%h" is the custom specifier h alone; the next one must not be another '%'.
        if (i + 1 >= format.size() || format[i + 1] == '%') BadTimeSpanFormat(format);
        ++i;
        break;
      // Separators land here too, so a colon must be quoted or escaped, as in hh\:mm.
      default:
        BadTimeSpanFormat(format);
    }
  }
  return out;
}

}  // namespace base
