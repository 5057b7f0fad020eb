/*
 * Holds stateless helpers for ordering names, choosing medals and turning nanosecond ticks into
 * seconds. A countdown runs in two steps: GetResetRemainSec finds the remaining seconds or
 * kNeverDueSec, and GetResetCountdownText turns that result into text. The sentinel has to reach
 * the second step unchanged, because it selects the never text.
 */
#include "rules/alliance/AllianceScreenRules.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

#include "base/NanoTicks.h"
#include "rules/text/LocalText.h"
#include "rules/text/TimeUtils.h"
#include "tables/groups/repeatperiodTable.h"
#include "tables/readers/WorldReaders.h"

namespace rules::GameUtils {

int CompareNicknames(std::string_view a, std::string_view b) {
  // Built once, on the first call; if creation fails, the null stays and every later call compares
  // by bytes.
  static const std::unique_ptr<icu::Collator> collator = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> c(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    return U_SUCCESS(status) ? std::move(c) : nullptr;
  }();
  const int bytes = a.compare(b);
  if (!collator) return bytes;
  UErrorCode status = U_ZERO_ERROR;
  const auto r = collator->compare(
      icu::UnicodeString::fromUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size()))),
      icu::UnicodeString::fromUTF8(icu::StringPiece(b.data(), static_cast<int32_t>(b.size()))),
      status);
  return U_SUCCESS(status) ? static_cast<int>(r) : bytes;
}

RankMedal GetRankMedal(int rank) {
  switch (rank) {
    case 1:
      return {"rank_gold", true, 253, 228, 100};
    case 2:
      return {"rank_silver", true, 201, 193, 175};
    case 3:
      return {"rank_bronze", true, 189, 155, 113};
    default:
      return {"rank_normal", false, 0, 0, 0};
  }
}

int64_t WholeSecondsBetween(int64_t startTick, int64_t serverTick, bool clampAtZero) {
  // Division truncates toward zero, so a span of -1.5 seconds gives -1 when it is not clamped.
  const int64_t secs = base::SaturatingSub(serverTick, startTick) / base::kNanoPerSec;
  return clampAtZero ? std::max<int64_t>(0, secs) : secs;
}

int64_t GetResetRemainSec(nDataTables::RepeatWorkType type, int64_t serverTime) {
  const auto rows = datatables::repeatperiodTable();
  if (!rows) return kNeverDueSec;
  const int64_t next = GetNextResetTime(*rows, type, serverTime);
  // Must be tested before the division below, whose result could no longer equal kNeverDueSec.
  if (next == datatables::kNeverDueTick) return kNeverDueSec;
  return std::max<int64_t>(0, base::SaturatingSub(next, serverTime) / base::kNanoPerSec);
}

std::string GetResetCountdownText(int64_t remainSec, int64_t longestSec) {
  if (IsNeverDue(remainSec)) return GetNeverDueText();
  // The never-due test comes first, or the clamp would show longestSec instead. The inner max
  // keeps the upper bound from falling below 0, which std::clamp does not allow. With kWeekSec,
  // 700000 becomes 604800.
  return GetTimeTextUseSec(std::clamp<int64_t>(remainSec, 0, std::max<int64_t>(0, longestSec)));
}

std::string GetNeverDueText() { return LocalText("String_UI_Alliance", 48155); }

}  // namespace rules::GameUtils
