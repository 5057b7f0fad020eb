/*
 * Stateless arithmetic on 64-bit counts. SliderCount turns a slider position into a count by way
 * of RoundHalfEven64, and SliderPosition goes the other way. Typed text enters through
 * ParseCount64, and the clamps bring a count into its allowed range. Values too large for their
 * type end at a limit instead of wrapping.
 */
#include "rules/item/ItemCounts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "base/SaturatingCast.h"

namespace rules {

int64_t RoundHalfEven64(double value) {
  if (!std::isfinite(value)) return 0;
  const double r = std::nearbyint(value);  // the default rounding mode is to nearest, ties even
  // 9.2e18 lies just under 2^63 (about 9.223e18), so whatever passes both tests fits; casting a
  // double outside the int64_t range is undefined.
  if (r >= 9.2e18) return std::numeric_limits<int64_t>::max();
  if (r <= -9.2e18) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(r);
}

int64_t SliderCount(float position, int64_t maximum) {
  if (maximum < 1) return 0;
  return RoundHalfEven64(static_cast<double>(maximum) * static_cast<double>(position));
}

float SliderPosition(int64_t count, int64_t maximum, float whenNoMaximum) {
  if (maximum < 1) return whenNoMaximum;
  return static_cast<float>(static_cast<double>(count) / static_cast<double>(maximum));
}

int64_t ParseCount64(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  // from_chars accepts a leading minus but no plus, so "+5" needs this to parse.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int64_t v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // On overflow from_chars still moves past all the digits, so an overlong number passes here and
  // saturates below, while "12a" stops early and gives 0.
  if (end != text.data() + text.size() || text.empty()) return 0;
  // A number too long for its field asks for the most (or least) there is, never a reset.
  if (ec == std::errc::result_out_of_range)
    return text.front() == '-' ? std::numeric_limits<int64_t>::min()
                               : std::numeric_limits<int64_t>::max();
  if (ec != std::errc()) return 0;
  return v;
}

int32_t ClampBuyNum(int64_t num, int64_t bound) {
  if (bound < 1) return 0;
  const int64_t top = std::min<int64_t>(bound, std::numeric_limits<int32_t>::max());
  return static_cast<int32_t>(std::clamp<int64_t>(num, 1, top));
}

int64_t ClampUseNum(int64_t num, int64_t bound) {
  // Raising the upper end to 1 keeps it from falling below the lower end, which std::clamp
  // requires.
  return std::clamp<int64_t>(num, 1, std::max<int64_t>(1, bound));
}

int64_t BoundedBuyCount(int64_t maxCount, int64_t itemLimit) {
  return std::max<int64_t>(1, std::min(maxCount, itemLimit));
}

int64_t AffordableCount(int64_t funds, int64_t price) {
  if (price < 1 || funds < 1) return 0;
  return funds / price;
}

int64_t ComposeMaxCount(std::span<const std::pair<int64_t, int64_t>> ownedNeeded) {
  bool any = false;
  int64_t least = 0;
  for (const auto& [owned, needed] : ownedNeeded) {
    if (needed < 1) continue;
    const int64_t n = std::max<int64_t>(0, owned) / needed;
    // The first counted ingredient sets the minimum: owning 7 and 9 where 2 and 4 are needed gives
    // 3, then 2.
    least = any ? std::min(least, n) : n;
    any = true;
  }
  return any ? least : 0;
}

int64_t SaturatingMulAdd(int64_t sum, int64_t a, int64_t b) {
  return base::SaturatingAdd(sum, base::SaturatingMul(a, b));
}

}  // namespace rules
