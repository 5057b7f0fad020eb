// A calendar date and time in 100-nanosecond ticks from 0001-01-01 00:00:00 (proleptic
// Gregorian), with a kind that says whether it is UTC, local or unspecified, plus the local
// time zone and the conversions from the servers' nanosecond ticks.
//
//   base::DateTime t = base::DateTime::FromServerTicks(reply.Time);   // Utc
//   t.AddMonths(1).ToString("yyyy-MM-dd HH:mm:ss");
//   base::TimeSpan left = end - t;
//   base::DateTime local = t.ToLocalTime();                           // machine zone
//
//   base::ScopedLocalTimeZone zone(base::TimeSpan(9, 0, 0));          // tests: fixed +09:00
//
// Decisions and hazards:
// - Construction from fields or ticks throws std::out_of_range on an invalid value;
//   TryCreate returns nullopt instead (use it for outside input).
// - Every Add* and the TimeSpan operators saturate at MinValue/MaxValue instead of throwing
//   or wrapping; double amounts are rounded to whole milliseconds (half away from zero), NaN
//   adds nothing.
// - Comparison and difference ignore the kind: a UTC and a local value of equal ticks are equal.
// - Formatting uses invariant English names; a bad format throws base::FormatError (Format.h).
// - UtcNow()/Now() read the machine clock; game code reads time from the engine's clocks.
#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/TimeSpan.h"

namespace base {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
 public:
  static constexpr int64_t MinTicks = 0;
  static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
  // Ticks of 1970-01-01 00:00:00.
  static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

  constexpr DateTime() = default;
  // Throws std::out_of_range when ticks are outside MinTicks..MaxTicks.
  explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  // Throw std::out_of_range on a field out of range (day beyond the month's length included).
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           int millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind);

  static std::optional<DateTime> TryCreate(int year, int month, int day, int hour = 0,
                                           int minute = 0, int second = 0, int millisecond = 0,
                                           DateTimeKind kind = DateTimeKind::Unspecified);
  // Ticks clamped into the range instead of rejected.
  static DateTime FromTicksClamped(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime MinValue() { return DateTime(); }
  static DateTime MaxValue() { return FromTicksClamped(MaxTicks); }
  // 1970-01-01 00:00:00 Utc.
  static DateTime UnixEpoch() { return FromTicksClamped(UnixEpochTicks, DateTimeKind::Utc); }

  // Server ticks: signed nanoseconds since 1970-01-01 UTC. Every int64 value lies inside the
  // range (years 1677..2262); the sub-tick remainder is floored.
  static DateTime FromServerTicks(int64_t nanoseconds);
  // Saturates at INT64_MIN/INT64_MAX for dates the int64 nanoseconds cannot hold.
  int64_t ToServerTicks() const;
  // Whole seconds since 1970-01-01 UTC, saturating at the ends of the range; Utc.
  static DateTime FromUnixSeconds(int64_t seconds);

  static bool IsLeapYear(int year);
  // Throws std::out_of_range for a month outside 1..12 or a year outside 1..9999.
  static int DaysInMonth(int year, int month);

  int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
  int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
  int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
  int Millisecond() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000);
  }
  base::DayOfWeek DayOfWeek() const;
  int DayOfYear() const;
  // Midnight of the same day, same kind.
  DateTime Date() const;
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }
  DateTime SpecifyKind(DateTimeKind kind) const { return FromTicksClamped(ticks_, kind); }

  DateTime Add(TimeSpan value) const { return AddTicks(value.Ticks()); }
  DateTime AddTicks(int64_t value) const;
  DateTime AddMilliseconds(double value) const { return AddScaled(value, 1); }
  DateTime AddSeconds(double value) const { return AddScaled(value, 1'000); }
  DateTime AddMinutes(double value) const { return AddScaled(value, 60'000); }
  DateTime AddHours(double value) const { return AddScaled(value, 3'600'000); }
  DateTime AddDays(double value) const { return AddScaled(value, 86'400'000); }
  // The day is clamped to the target month's length: 31 January + 1 month = 28/29 February.
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const;

  // Local and Unspecified values are taken as local; Utc is returned unchanged.
  DateTime ToUniversalTime() const;
  // Utc and Unspecified values are taken as UTC; Local is returned unchanged.
  DateTime ToLocalTime() const;

  // Custom date and time format ("yyyy-MM-dd HH:mm:ss") with invariant English names, or one of the
  // single-letter standard formats d D f F g G m M o O r R s t T u U y Y. Empty means "G".
  std::string ToString(std::string_view format) const;
  std::string ToString() const { return ToString("G"); }

  friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks_ == b.ticks_; }
  friend auto operator<=>(const DateTime& a, const DateTime& b) { return a.ticks_ <=> b.ticks_; }
  friend TimeSpan operator-(const DateTime& a, const DateTime& b) {
    return TimeSpan(a.ticks_ - b.ticks_);  // cannot overflow: both lie in 0..MaxTicks
  }
  friend DateTime operator+(const DateTime& a, TimeSpan b) { return a.Add(b); }
  friend DateTime operator-(const DateTime& a, TimeSpan b) { return a.Add(-b); }
  DateTime& operator+=(TimeSpan b) { return *this = Add(b); }
  DateTime& operator-=(TimeSpan b) { return *this = Add(-b); }

 private:
  DateTime AddScaled(double value, int64_t ms_scale) const;
  void GetDate(int* year, int* month, int* day) const;

  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

// The machine clock.
DateTime UtcNow();
DateTime Now();

// The local time zone: the offset from UTC at a given UTC instant.
class TimeZone {
 public:
  virtual ~TimeZone() = default;
  virtual TimeSpan UtcOffset(const DateTime& utc) const = 0;
};

// A zone with one offset all year round (tests, or a server-chosen zone).
class FixedOffsetTimeZone : public TimeZone {
 public:
  explicit FixedOffsetTimeZone(TimeSpan offset) : offset_(offset) {}
  TimeSpan UtcOffset(const DateTime&) const override { return offset_; }

 private:
  TimeSpan offset_;
};

// The machine's zone through the C library (TZ and /etc/localtime), daylight saving included.
class MachineTimeZone : public TimeZone {
 public:
  MachineTimeZone();
  TimeSpan UtcOffset(const DateTime& utc) const override;
};

// The zone used by ToLocalTime, ToUniversalTime and Now(); the machine's unless replaced.
// Safe to call from any thread.
std::shared_ptr<const TimeZone> LocalTimeZone();
// Replaces the zone (nullptr restores the machine's) and returns the previous one.
std::shared_ptr<const TimeZone> SetLocalTimeZoneForTesting(std::shared_ptr<const TimeZone> zone);

// Replaces the local zone for the lifetime of the guard.
class ScopedLocalTimeZone {
 public:
  explicit ScopedLocalTimeZone(TimeSpan fixed_offset);
  explicit ScopedLocalTimeZone(std::shared_ptr<const TimeZone> zone);
  ~ScopedLocalTimeZone();
  ScopedLocalTimeZone(const ScopedLocalTimeZone&) = delete;
  ScopedLocalTimeZone& operator=(const ScopedLocalTimeZone&) = delete;

 private:
  std::shared_ptr<const TimeZone> previous_;
};

}  // namespace base
