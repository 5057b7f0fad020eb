// Server ticks: signed 64-bit nanoseconds since 1970-01-01 UTC. The one conversion between
// seconds and ticks, so that a far or hostile time saturates instead of wrapping; tick sums and
// differences go through base::SaturatingAdd and base::SaturatingSub.
//
//   int64_t end = base::SaturatingAdd(serverTick, base::SecToNano(row.DurationSec));
//   int64_t wholeSeconds = base::NanoToSec(base::SaturatingSub(end, serverTick));
//
// Hazards: these are not base::TimeSpan ticks (100 ns); TimeSpan::FromNanoseconds converts.
#pragma once

#include <concepts>
#include <cstdint>

#include "base/SaturatingCast.h"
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
  return TruncSaturate<int64_t>(seconds * static_cast<double>(kNanoPerSec));
}

// Ticks to whole seconds, truncated toward zero.
constexpr int64_t NanoToSec(int64_t nanos) { return nanos / kNanoPerSec; }

}  // namespace base
