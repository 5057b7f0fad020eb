// Arithmetic on server ticks (signed 64-bit nanoseconds) that a lying or far-off server can
// push to the ends of the range: sums and differences saturate at the int64 limits instead of
// wrapping, so a countdown of an absurd end time reads as "very long" rather than garbage.
//
//   int64_t remain = base::TickSub(endTick, serverTick);   // never wraps
//   int64_t later = base::TickAdd(serverTick, step);
#pragma once

#include <cstdint>
#include <limits>

#include "base/TimeSpan.h"

namespace base {

constexpr int64_t TickAdd(int64_t a, int64_t b) { return time_internal::SaturatingAdd(a, b); }

constexpr int64_t TickSub(int64_t a, int64_t b) {
  int64_t r = 0;
  if (__builtin_sub_overflow(a, b, &r)) {
    return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  }
  return r;
}

}  // namespace base
