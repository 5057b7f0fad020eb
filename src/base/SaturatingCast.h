// Truncation of a floating-point value toward zero into an integer type, without undefined
// behaviour: values beyond the type's range clamp to its bounds and NaN gives 0.
//
//   int32_t seconds = base::TruncSaturate<int32_t>(workAmount / speed);  // 1e300 -> INT32_MAX
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace base {

template <class Int>
constexpr Int TruncSaturate(double value) {
  static_assert(std::is_integral_v<Int>);
  using L = std::numeric_limits<Int>;
  if (value != value) return 0;  // NaN
  // Compare against the bounds as doubles: the lowest bound is a power of two and exact; the
  // highest one may round up, so anything not below it clamps.
  if (value <= static_cast<double>(L::lowest())) return L::lowest();
  if (value >= static_cast<double>(L::max())) return L::max();
  return static_cast<Int>(value);
}

}  // namespace base
