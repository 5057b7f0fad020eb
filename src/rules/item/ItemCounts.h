// The counts of the item popups in 64 bits: a slider's position to a count (halves go to the
// even neighbour), a typed count (anything that is not a 64-bit integer counts as 0), the
// bounds of the buy popup, the compositions the owned ingredients allow, and resource totals
// that saturate instead of wrapping.
//
//   int64_t n = rules::SliderCount(0.5f, 5);               // 2
//   int32_t buyNum = rules::ClampBuyNum(ParseCount64("abc"), 99);  // 1
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

namespace rules {

// Halves to even: 2.5 gives 2, 3.5 gives 4.
int64_t RoundHalfEven64(double value);
// maximum × position, rounded halves to even; 0 below a maximum of 1.
int64_t SliderCount(float position, int64_t maximum);
// count ÷ maximum for the slider; `whenNoMaximum` below a maximum of 1.
float SliderPosition(int64_t count, int64_t maximum, float whenNoMaximum);
// A typed count: a signed 64-bit integer (spaces around it allowed), 0 when the text is not one;
// digits beyond 64 bits give the bound on their side.
int64_t ParseCount64(std::string_view text);
// The buy popup's count: `num` held to 1 .. bound, and within 32 bits. A bound below 1 ("no
// lower bound") leaves nothing to buy: 0.
int32_t ClampBuyNum(int64_t num, int64_t bound);
// The use popup's count: `num` held to 1 .. bound (1 when the bound is below 1).
int64_t ClampUseNum(int64_t num, int64_t bound);
// min(maxCount, the item's limit), at least 1.
int64_t BoundedBuyCount(int64_t maxCount, int64_t itemLimit);
// How many of a price the funds pay for; 0 when the price is below 1.
int64_t AffordableCount(int64_t funds, int64_t price);
// The compositions the owned ingredients allow: the smallest of owned ÷ needed over the
// {owned, needed} pairs, in whole numbers; an ingredient needing less than 1 is left out, and
// with none left the answer is 0.
int64_t ComposeMaxCount(std::span<const std::pair<int64_t, int64_t>> ownedNeeded);
// a × b + sum without wrapping: held at the 64-bit limits.
int64_t SaturatingMulAdd(int64_t sum, int64_t a, int64_t b);

}  // namespace rules
