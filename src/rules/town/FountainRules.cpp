/*
 * Holds the arithmetic and decisions for the fountain and for the play-time and tip rewards. The
 * fountain functions work on the reply record the caller passes, and only FountainAddPray changes
 * it. The bonus functions take the first grade row as an argument, normally fetched once with
 * FountainFirstGrade. The timer functions depend on nothing but their arguments, including the
 * current time.
 */
#include "rules/town/FountainRules.h"

#include <algorithm>

#include "base/SaturatingCast.h"
#include "core/GameConst.h"
#include "protocol/EventCommands.h"
#include "rules/hero/EffectEngine.h"
#include "tables/groups/FountainOfGoddessTable.h"
#include "tables/groups/NPCTable.h"

namespace rules::GameUtils {

namespace pc = packet_client2continent;
using nDataTables::PlayTimeRewardType;
using nDataTables::StackableType;

int32_t FountainPrayPrice(int32_t paidToday, int32_t step, int32_t highest) {
  // Widening before the + 1 keeps the largest count from overflowing. With a step of 2 and a
  // highest price of 50, 0 paid prayers cost 2, 24 cost 50, and 30 would cost 62 but stop at 50.
  const int64_t price = (int64_t{paidToday} + 1) * step;
  // A negative highest price is treated as 0, since std::clamp needs its upper bound not to lie
  // below the lower one.
  return static_cast<int32_t>(std::clamp<int64_t>(price, 0, std::max(highest, 0)));
}

int32_t FountainPrayPrice(int32_t paidToday) {
  return FountainPrayPrice(paidToday, core::GameConst::FountainofGoddessUseIncreaseGoldCoinCost,
                           core::GameConst::MaxFountainofGoddessUseIncreaseGoldCoinCost);
}

namespace {
int32_t Clamp32(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}
}  // namespace

int32_t FountainFreePrayCount(const pc::RspGetFountainInfo_data& info) {
  return Clamp32(int64_t{info.RemainTodayFreePrayCount} + info.RemainItemFreePrayCount);
}

bool FountainNextPrayIsFree(const pc::RspGetFountainInfo_data& info) {
  // The day's limit also stops free prayers that come from items.
  return FountainFreePrayCount(info) > 0 &&
         info.TodayPrayCount < core::GameConst::FountainofGoddessMaxUseCount;
}

namespace {
// Returns the optional itself by reference, so that the caller can create the list when it is
// absent.
std::optional<std::vector<pc::PrayCountByResourceType>>& ListOf(pc::RspGetFountainInfo_data& info,
                                                                bool paid) {
  return paid ? info.GoldCoinPrayCountByResourceTypeList : info.AllPrayCountByResourceTypeList;
}
}  // namespace

int32_t FountainCountOf(const pc::RspGetFountainInfo_data& info, bool paid, StackableType type) {
  const auto& list =
      paid ? info.GoldCoinPrayCountByResourceTypeList : info.AllPrayCountByResourceTypeList;
  if (!list) return 0;
  for (const auto& e : *list)
    if (e.ResourceType == static_cast<uint16_t>(type)) return e.Count;
  return 0;
}

// Changes only the list chosen by `paid`; the other one is left as it is.
int32_t FountainAddPray(pc::RspGetFountainInfo_data& info, bool paid, StackableType type) {
  auto& list = ListOf(info, paid);
  if (!list) list.emplace();
  for (auto& e : *list) {
    if (e.ResourceType != static_cast<uint16_t>(type)) continue;
    // At the int limit the count stays put rather than overflowing.
    if (e.Count < INT32_MAX) ++e.Count;
    return e.Count;
  }
  pc::PrayCountByResourceType entry;
  entry.ResourceType = static_cast<uint16_t>(type);
  entry.Count = 1;
  list->push_back(entry);
  return 1;
}

const nDataTables::cFountainOfGoddess_MileageData* FountainFirstGrade() {
  for (const auto& row : datatables::FountainOfGoddessTable()->FountainOfGoddess_MileageData)
    if (row.MileageIDX == 1) return &row;
  return nullptr;
}

bool FountainBonusClaimable(const pc::RspGetFountainInfo_data& info,
                            const nDataTables::cFountainOfGoddess_MileageData* grade1) {
  if (info.TodayGoddessBounsRewardCount >= core::GameConst::DailyFountainofGoddessGetMileageCount)
    return false;
  // Without a first grade there is nothing to claim.
  return grade1 && info.GoddessPoint >= grade1->UseMileagePoint;
}

std::string FountainBoxSprite(const pc::RspGetFountainInfo_data& info,
                              const nDataTables::cFountainOfGoddess_MileageData* grade1) {
  // Tested first because a taken bonus is also not claimable and would otherwise show the closed
  // box.
  if (info.TodayGoddessBounsRewardCount >= core::GameConst::DailyFountainofGoddessGetMileageCount)
    return "icon_DailyMission_BoxOpen";
  return FountainBonusClaimable(info, grade1) ? "icon_DailyMission_BoxOpen_02"
                                              : "icon_DailyMission_BoxClose";
}

float FountainGauge(const pc::RspGetFountainInfo_data& info,
                    const nDataTables::cFountainOfGoddess_MileageData* grade1) {
  if (!grade1) return 0.f;
  // Returns before the division, which would otherwise divide by zero. In the normal case 30
  // points of 120 fill 0.25.
  if (grade1->UseMileagePoint <= 0) return 1.f;
  return std::clamp(static_cast<float>(info.GoddessPoint) / grade1->UseMileagePoint, 0.f, 1.f);
}

FountainRemainText FountainRemain(const pc::RspGetFountainInfo_data& info) {
  const int32_t left =
      Clamp32(int64_t{core::GameConst::FountainofGoddessMaxUseCount} - info.TodayPrayCount);
  const int32_t free = FountainFreePrayCount(info);
  // The choice of text rests on the unraised free count; the effect changes only the number shown
  // with key 20003.
  if (free < 1 || info.TodayPrayCount >= core::GameConst::FountainofGoddessMaxUseCount)
    return {20004, left};
  const double raised =
      CalcEffectedValue(static_cast<double>(free), nDataTables::EffectGroupType::EG_FreeWishCount);
  return {20003, base::TruncSaturate<int32_t>(raised)};
}

namespace {
const nDataTables::cPlaytimeReward_Attribute* RowOfStep(
    const std::vector<const nDataTables::cPlaytimeReward_Attribute*>& rows, int32_t step) {
  for (const auto* row : rows)
    if (row && static_cast<int32_t>(row->PlayTimeRewardType) == step) return row;
  return nullptr;
}
}  // namespace

bool PlayTimeStepsDone(const std::vector<const nDataTables::cPlaytimeReward_Attribute*>& rows,
                       const std::vector<PlayTimeRewardType>& ready, int32_t lastCollected) {
  if (rows.empty()) return true;
  // The last row stands for the final step, so the rows must be in step order.
  const auto last = rows.back()->PlayTimeRewardType;
  if (lastCollected == static_cast<int32_t>(last)) return true;
  return std::find(ready.begin(), ready.end(), last) != ready.end();
}

std::optional<PlayTimeRewardType> NextPlayTimeStep(
    const std::vector<const nDataTables::cPlaytimeReward_Attribute*>& rows,
    const std::vector<PlayTimeRewardType>& ready, int32_t lastCollected, int32_t dailyPlaytimeSec) {
  // Steps are numbered consecutively. Ready steps 1 and 2 lead to 3 whatever was collected; with
  // none ready, a last collected step of 2 also leads to 3.
  const int32_t next = (ready.empty() ? lastCollected : static_cast<int32_t>(ready.back())) + 1;
  if (!ready.empty() && next > static_cast<int32_t>(rows.size())) return std::nullopt;
  const auto* row = RowOfStep(rows, next);
  // Reaching the threshold exactly is enough. A step without a row ends the sequence.
  if (!row || dailyPlaytimeSec < row->UserPlaytimeSec) return std::nullopt;
  return static_cast<PlayTimeRewardType>(next);
}

bool TipRewardReady(int64_t lastTipTime, int32_t dailyPlaytimeSec, int64_t serverTime,
                    int32_t coolTimeSec) {
  // A last time below 1 means no tip yet, so the seconds played today are measured against the
  // cool-down instead of the clock.
  if (lastTipTime < 1) return dailyPlaytimeSec >= coolTimeSec;
  constexpr int64_t kNanoPerSec = 1'000'000'000;
  // Both times are in nanoseconds while the cool-down is in seconds: 600 seconds become
  // 600,000,000,000.
  const int64_t cool = int64_t{coolTimeSec} * kNanoPerSec;
  // A far-future last time never overflows into "ready".
  if (lastTipTime > INT64_MAX - cool) return false;
  return serverTime >= lastTipTime + cool;
}

}  // namespace rules::GameUtils
