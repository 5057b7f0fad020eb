// Arithmetic and conversions that stay defined for any value a server can send: integer sums,
// differences and products clamp to the bounds of their type, a floating-point value truncates
// toward zero into an integer type with the same clamping (NaN gives 0), and a non-finite float
// read from outside falls back to a default.
//
//   int64_t remain = base::SaturatingSub(endTick, serverTick);           // never wraps
//   int32_t seconds = base::TruncSaturate<int32_t>(workAmount / speed);  // 1e300 -> INT32_MAX
//   float ratio = base::FiniteOr(farm.BoostRatio, 0.0f);                 // inf -> 0
//
// Hazards: the result type of the integer forms is the common type of the operands, so an int32
// coordinate plus an int64 tick saturates at the int64 bounds.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

namespace base {

template <std::integral A, std::integral B>
constexpr std::common_type_t<A, B> SaturatingAdd(A a, B b) {
  using R = std::common_type_t<A, B>;
  R r{};
  if (!__builtin_add_overflow(a, b, &r)) return r;
  // A sum past the top needs two positive terms; any other overflow went below the bottom.
  return std::cmp_less(a, 0) || std::cmp_less(b, 0) ? std::numeric_limits<R>::lowest()
                                                    : std::numeric_limits<R>::max();
}

template <std::integral A, std::integral B>
constexpr std::common_type_t<A, B> SaturatingSub(A a, B b) {
  using R = std::common_type_t<A, B>;
  R r{};
  if (!__builtin_sub_overflow(a, b, &r)) return r;
  return std::cmp_less(a, b) ? std::numeric_limits<R>::lowest() : std::numeric_limits<R>::max();
}

template <std::integral A, std::integral B>
constexpr std::common_type_t<A, B> SaturatingMul(A a, B b) {
  using R = std::common_type_t<A, B>;
  R r{};
  if (!__builtin_mul_overflow(a, b, &r)) return r;
  return std::cmp_less(a, 0) != std::cmp_less(b, 0) ? std::numeric_limits<R>::lowest()
                                                    : std::numeric_limits<R>::max();
}

// Truncation toward zero of a float or double into an integer type.
template <std::integral Int, std::floating_point F>
constexpr Int TruncSaturate(F value) {
  using L = std::numeric_limits<Int>;
  if (value != value) return 0;  // NaN
  // Compare against the bounds as doubles (a float widens exactly): the lowest bound is a power
  // of two and exact; the highest one may round up, so anything not below it clamps.
  const double v = value;
  if (v <= static_cast<double>(L::lowest())) return L::lowest();
  if (v >= static_cast<double>(L::max())) return L::max();
  return static_cast<Int>(value);
}

// A value read from outside, refused when it is NaN or infinite.
template <std::floating_point F>
constexpr F FiniteOr(F value, F fallback) {
  constexpr F kInf = std::numeric_limits<F>::infinity();
  return value == value && value != kInf && value != -kInf ? value : fallback;
}

}  // namespace base
