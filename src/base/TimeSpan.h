// A signed duration in 100-nanosecond ticks, with the component and total accessors, the
// arithmetic and the text forms that the game's countdowns were written against.
//
//   base::TimeSpan t = base::TimeSpan::FromSeconds(int64_t{90061});
//   t.Days(); t.Hours(); t.Minutes(); t.Seconds();   // 1, 1, 1, 1
//   t.TotalHours();                                  // 25.0169...
//   t.ToString();                                    // "1.01:01:01"
//   t.ToString("hh\\:mm\\:ss");                      // "01:01:01"
//
// Components of a negative span are negative (or zero), like the totals.
// Hazards: arithmetic that would leave the int64 range saturates at MinValue/MaxValue instead
// of wrapping; spans made from doubles are rounded to whole milliseconds (half away from
// zero), and NaN gives Zero. A bad format string throws base::FormatError (Format.h).
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/SaturatingCast.h"

namespace base {

namespace time_internal {

constexpr int64_t SaturatingAdd(int64_t a, int64_t b) { return base::SaturatingAdd(a, b); }
constexpr int64_t SaturatingMul(int64_t a, int64_t b) { return base::SaturatingMul(a, b); }

template <std::integral T>
constexpr int64_t ClampToInt64(T v) {
  if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(int64_t)) {
    if (v > static_cast<T>(std::numeric_limits<int64_t>::max())) {
      return std::numeric_limits<int64_t>::max();
    }
  }
  return static_cast<int64_t>(v);
}

}  // namespace time_internal

class TimeSpan {
 public:
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = 10'000'000;
  static constexpr int64_t TicksPerMinute = 600'000'000;
  static constexpr int64_t TicksPerHour = 36'000'000'000;
  static constexpr int64_t TicksPerDay = 864'000'000'000;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
  // Calendar-free component constructors; out-of-range totals saturate.
  constexpr TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
  constexpr TimeSpan(int days, int hours, int minutes, int seconds)
      : TimeSpan(days, hours, minutes, seconds, 0) {}
  constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
      : ticks_(FromParts(days, hours, minutes, seconds, milliseconds)) {}

  static constexpr TimeSpan Zero() { return TimeSpan(); }
  static constexpr TimeSpan MinValue() { return TimeSpan(std::numeric_limits<int64_t>::min()); }
  static constexpr TimeSpan MaxValue() { return TimeSpan(std::numeric_limits<int64_t>::max()); }

  static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
  // Exact integer forms (templates, so that an int argument does not pick the double form).
  template <std::integral T>
  static constexpr TimeSpan FromSeconds(T seconds) {
    return TimeSpan(
        time_internal::SaturatingMul(time_internal::ClampToInt64(seconds), TicksPerSecond));
  }
  template <std::integral T>
  static constexpr TimeSpan FromMilliseconds(T ms) {
    return TimeSpan(
        time_internal::SaturatingMul(time_internal::ClampToInt64(ms), TicksPerMillisecond));
  }
  // A server duration in nanoseconds, truncated toward zero to whole ticks.
  static constexpr TimeSpan FromNanoseconds(int64_t ns) { return TimeSpan(ns / 100); }

  // Double forms, rounded to whole milliseconds.
  static TimeSpan FromDays(double value) { return FromDouble(value, 86'400'000); }
  static TimeSpan FromHours(double value) { return FromDouble(value, 3'600'000); }
  static TimeSpan FromMinutes(double value) { return FromDouble(value, 60'000); }
  static TimeSpan FromSeconds(double value) { return FromDouble(value, 1'000); }
  static TimeSpan FromMilliseconds(double value) { return FromDouble(value, 1); }

  constexpr int64_t Ticks() const { return ticks_; }
  constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
  constexpr int Hours() const { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
  constexpr int Minutes() const { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
  constexpr int Seconds() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
  constexpr int Milliseconds() const {
    return static_cast<int>((ticks_ / TicksPerMillisecond) % 1000);
  }

  // Totals multiply by the reciprocal rather than divide, so the last bit matches the servers'.
  constexpr double TotalDays() const { return static_cast<double>(ticks_) * (1.0 / TicksPerDay); }
  constexpr double TotalHours() const { return static_cast<double>(ticks_) * (1.0 / TicksPerHour); }
  constexpr double TotalMinutes() const {
    return static_cast<double>(ticks_) * (1.0 / TicksPerMinute);
  }
  constexpr double TotalSeconds() const {
    return static_cast<double>(ticks_) * (1.0 / TicksPerSecond);
  }
  double TotalMilliseconds() const;

  // The length without its sign (MinValue saturates to MaxValue).
  constexpr TimeSpan Duration() const { return ticks_ < 0 ? -*this : *this; }

  constexpr TimeSpan operator-() const {
    return ticks_ == std::numeric_limits<int64_t>::min() ? MaxValue() : TimeSpan(-ticks_);
  }
  constexpr TimeSpan operator+(TimeSpan o) const {
    return TimeSpan(time_internal::SaturatingAdd(ticks_, o.ticks_));
  }
  constexpr TimeSpan operator-(TimeSpan o) const {
    int64_t r = 0;
    if (__builtin_sub_overflow(ticks_, o.ticks_, &r)) return o.ticks_ < 0 ? MaxValue() : MinValue();
    return TimeSpan(r);
  }
  constexpr TimeSpan& operator+=(TimeSpan o) { return *this = *this + o; }
  constexpr TimeSpan& operator-=(TimeSpan o) { return *this = *this - o; }
  constexpr auto operator<=>(const TimeSpan&) const = default;

  // The constant form "[-][d.]hh:mm:ss[.fffffff]".
  std::string ToString() const;
  // "c", "t", "T" (constant), "g" ("[-][d:]h:mm:ss[.FFFFFFF]"), "G" ("[-]d:hh:mm:ss.fffffff"),
  // or a custom format of d..dddddddd, h, hh, m, mm, s, ss, f.., F.., '...', "...", \x and %x.
  // Custom formats print the magnitude; the sign is left to the caller.
  std::string ToString(std::string_view format) const;

 private:
  static constexpr int64_t FromParts(int64_t d, int64_t h, int64_t m, int64_t s, int64_t ms) {
    // With int arguments the millisecond total cannot overflow int64; only the ticks can.
    int64_t total_ms = (((d * 24 + h) * 60 + m) * 60 + s) * 1000 + ms;
    return time_internal::SaturatingMul(total_ms, TicksPerMillisecond);
  }
  static TimeSpan FromDouble(double value, int64_t ms_scale);

  int64_t ticks_ = 0;
};

}  // namespace base
