/*
 * Picks the item a speed-up carousel offers first and limits how many of it may be used. The
 * choice is a single pass over the cells, while the two public count functions for time and work
 * feed one shared bound that differs only in units and standard. Nothing is stored between calls.
 */
#include "rules/item/BoostItems.h"

#include <algorithm>
#include <cmath>

#include "core/GameConst.h"

namespace rules {

namespace {

constexpr int64_t kNanoPerSec = 1000000000;

// A later cell of the same amount replaces the earlier unless it is universal.
bool Replaces(const BoostCell& later, const BoostCell& held, bool larger) {
  if (larger ? later.amount > held.amount : later.amount < held.amount) return true;
  return later.amount == held.amount && !later.universal;
}

}  // namespace

// Tracks the best fitting cell and the smallest cell together. Amounts 300, 900 and 60 with 720
// left give index 0; with 30 left nothing fits and index 2, the smallest, is returned.
std::optional<size_t> DefaultBoostCell(std::span<const BoostCell> cells, double remain) {
  std::optional<size_t> fit, smallest;
  for (size_t i = 0; i < cells.size(); ++i) {
    const BoostCell& c = cells[i];
    if (static_cast<double>(c.amount) <= remain && (!fit || Replaces(c, cells[*fit], true)))
      fit = i;
    if (!smallest || Replaces(c, cells[*smallest], false)) smallest = i;
  }
  return fit ? fit : smallest;
}

namespace {

// `perItemInRemainUnit` is what one item does in the unit of `remain`; `perItem` is the same in
// the unit of `standard`.
int64_t Bound(float remain, float perItemInRemainUnit, int64_t perItem, int64_t standard,
              int64_t owned) {
  int64_t bound = 1;
  if (perItem > 0) {
    const float q = remain / perItemInRemainUnit;
    const float rounded = perItem > standard ? std::floor(q) : std::ceil(q);
    // Converting an infinite, NaN or too large float to int64_t is undefined, so such a quotient
    // leaves the bound at 1.
    if (std::isfinite(rounded) && rounded < 9.0e18f) bound = static_cast<int64_t>(rounded);
  }
  // The owned count is applied last, so owning 0 gives 0 despite the minimum of 1.
  return std::min(std::max<int64_t>(bound, 1), owned);
}

}  // namespace

int64_t BoostCountBound(float remain, int64_t perItem, int64_t standard, int64_t owned) {
  return Bound(remain, static_cast<float>(perItem), perItem, standard, owned);
}

int64_t SpeedUpCountBound(int64_t remainNanoSec, int64_t timeShortenSec, int64_t owned) {
  // The multiplication is done in float because seconds times 1e9 could overflow int64_t. The
  // plain seconds are passed too, for the comparison with the standard.
  return Bound(static_cast<float>(remainNanoSec),
               static_cast<float>(timeShortenSec) * static_cast<float>(kNanoPerSec), timeShortenSec,
               core::GameConst::UseAccItemStandardTimeSec, owned);
}

int64_t WorkAmountCountBound(float remain, int64_t addWorkAmount, int64_t owned) {
  return BoostCountBound(remain, addWorkAmount, core::GameConst::UseAccItemStandardWorkAmountSec,
                         owned);
}

}  // namespace rules
