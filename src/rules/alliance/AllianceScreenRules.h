// Small rules several alliance screens share, kept once: the order of nicknames as people read
// them, the rank medals, whole seconds between two ticks, and the countdowns to periodic resets.
//
//   std::sort(rows.begin(), rows.end(), [](auto& a, auto& b) {
//     return rules::GameUtils::CompareNicknames(a.name, b.name) < 0; });
//   label->SetText(rules::GameUtils::GetResetCountdownText(
//       rules::GameUtils::GetResetRemainSec(type, serverTime), rules::GameUtils::kWeekSec));
//
// Pure functions; the reset forms read the shipped repeat-period sheets.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "tables/enums/TownEnums.h"

namespace rules::GameUtils {

// Negative when `a` comes first; by culture (ICU root collation), by bytes without a collator.
int CompareNicknames(std::string_view a, std::string_view b);

// The medal of a rank: ranks 1 to 3 have a circle ("rank_gold", "rank_silver", "rank_bronze")
// and a label colour (0-255 RGB); the others the plain circle "rank_normal" and no colour.
struct RankMedal {
  const char* sprite;
  bool medal;
  int r, g, b;
};
RankMedal GetRankMedal(int rank);

// Whole seconds from `startTick` to `serverTick` (nanoseconds), truncated; negative spans give 0
// when `clampAtZero`, else keep their sign.
int64_t WholeSecondsBetween(int64_t startTick, int64_t serverTick, bool clampAtZero);

inline constexpr int64_t kDaySec = 86400;
inline constexpr int64_t kWeekSec = 7 * kDaySec;
// The remaining seconds of a reset no sheet row times.
inline constexpr int64_t kNeverDueSec = std::numeric_limits<int64_t>::max();

// Seconds from `serverTime` to the next reset of `type`, 0 once due; kNeverDueSec without a row.
int64_t GetResetRemainSec(nDataTables::RepeatWorkType type, int64_t serverTime);
// Whether `remainSec` stands for a reset that never comes.
inline bool IsNeverDue(int64_t remainSec) { return remainSec == kNeverDueSec; }
// The clock text of `remainSec`, kept within 0 and `longestSec` (a reset comes at least once per
// period); the never text when no reset comes.
std::string GetResetCountdownText(int64_t remainSec, int64_t longestSec);
// The text a never-due reset shows.
std::string GetNeverDueText();

}  // namespace rules::GameUtils
