// The speed-up carousels' two choices: which owned item is offered first (the largest that does
// not overshoot the work left, an item for this work before a universal one of the same value,
// the smallest when all overshoot) and how many of it at most (the work left ÷ what one item
// does, in single precision, rounded up for small items and down for large ones, at least 1 and
// at most the owned count). Time-based work counts in nanoseconds with items in seconds;
// alliance buildings count in work amount.
//
//   int64_t n = rules::SpeedUpCountBound(12 * 60 * kSec, 300, 99);   // 3 (2.4 rounded up)
//   auto cell = rules::DefaultBoostCell(cells, 720);                  // index into cells
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace rules {

// One carousel cell: what one item does (seconds or work) and whether it is a universal item.
struct BoostCell {
  int64_t amount = 0;
  bool universal = false;
};

// The default cell for `remain` (same unit as the cells' amounts); none for no cells.
std::optional<size_t> DefaultBoostCell(std::span<const BoostCell> cells, double remain);

// q = remain ÷ perItem in single precision, rounded down when perItem > standard and up
// otherwise; then at least 1 and at most `owned`. An item that does nothing (perItem ≤ 0)
// bounds the count at 1.
int64_t BoostCountBound(float remain, int64_t perItem, int64_t standard, int64_t owned);
// Time work: `remainNanoSec` left, `timeShortenSec` per item; the standard is the
// UseAccItemStandardTimeSec constant.
int64_t SpeedUpCountBound(int64_t remainNanoSec, int64_t timeShortenSec, int64_t owned);
// Alliance building work: the standard is UseAccItemStandardWorkAmountSec.
int64_t WorkAmountCountBound(float remain, int64_t addWorkAmount, int64_t owned);

}  // namespace rules
