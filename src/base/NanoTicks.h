// Server ticks: signed 64-bit nanoseconds since 1970-01-01 UTC. The one conversion between
// seconds and ticks, so that a far or hostile time saturates instead of wrapping.
//
//   int64_t end = base::SaturatingAdd(serverTick, base::SecToNano(row.DurationSec));
//   int64_t wholeSeconds = base::NanoToSec(end - serverTick);
//
// Hazards: these are not base::TimeSpan ticks (100 ns); TimeSpan::FromNanoseconds converts.
#pragma once

#include <concepts>
#include <cstdint>

#include "base/TimeSpan.h"

namespace base {

inline constexpr int64_t kNanoPerSec = 1'000'000'000;

// Seconds to ticks, saturating at the ends of the int64 range; fractional seconds are
// truncated toward zero and NaN is 0.
template <std::integral T>
constexpr int64_t SecToNano(T seconds) {
  return time_internal::SaturatingMul(time_internal::ClampToInt64(seconds), kNanoPerSec);
}
constexpr int64_t SecToNano(double seconds) {
  const double ns = seconds * static_cast<double>(kNanoPerSec);
  if (ns != ns) return 0;
  if (ns >= 9.2233720368547758e18) return INT64_MAX;
  if (ns <= -9.2233720368547758e18) return INT64_MIN;
  return static_cast<int64_t>(ns);
}

// Ticks to whole seconds, truncated toward zero.
constexpr int64_t NanoToSec(int64_t nanos) { return nanos / kNanoPerSec; }

// Tick arithmetic that stays inside the int64 range.
constexpr int64_t SaturatingAdd(int64_t a, int64_t b) { return time_internal::SaturatingAdd(a, b); }
constexpr int64_t SaturatingSub(int64_t a, int64_t b) {
  int64_t r = 0;
  if (__builtin_sub_overflow(a, b, &r)) return b < 0 ? INT64_MAX : INT64_MIN;
  return r;
}

}  // namespace base
