/*
 * Turns table rows, server figures and times into the states, bar values and counts that the
 * activity screens display. Nothing is stored between calls and no clock is read: the caller
 * passes the current time, and ticks are nanoseconds. Several functions stop at the first matching
 * row or keep the last one, so their results depend on the order of the table. The donation checks
 * return the first obstacle they meet, so the order of their tests decides which one the player is
 * told about.
 */
#include "alliance/AllianceActivityRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/SaturatingCast.h"
#include "protocol/AllianceRecords.h"
#include "tables/groups/AllianceBuildingTable.h"
#include "tables/groups/AllianceTable.h"
#include "tables/groups/FameGradeTable.h"
#include "tables/readers/AllianceReaders.h"

namespace alliance::activity {

namespace {
constexpr int64_t kNanoPerSec = 1'000'000'000;
// 14 hours.
constexpr int64_t kFameNewMemberSec = 50400;
// 4 hours.
constexpr int64_t kSummonNewMemberSec = 14400;
constexpr int64_t kSummonPointMax = 1000;
// Equal to the point maximum, so a full gate holds exactly one summon.
constexpr int64_t kSummonCost = 1000;
}  // namespace

RewardState WeeklyBoxState(const PointStep& step, const std::vector<uint16_t>& claimed,
                           int64_t alliancePoints, int64_t lordPoints) {
  // Claims are tested first, so a claimed box stays claimed even if the points are below its
  // needs.
  if (std::find(claimed.begin(), claimed.end(), step.step) != claimed.end())
    return RewardState::Recieved;
  if (alliancePoints < step.needAlliance || lordPoints < step.needLord)
    return RewardState::CantReceive;
  return RewardState::Receivable;
}

// Each step passed adds an equal share c plus the small acculateValue, and the current step adds
// its part of c. With needs 100, 200 and 300, three rewards, 150 points and 0.0015, b is 1 and the
// value is 0.0015 + 0.3333 + 0.1667, about 0.5015.
float WeeklyBarValue(const std::vector<PointStep>& steps, int stepRewardCount,
                     int64_t alliancePoints, float acculateValue) {
  // This return also guarantees that the search below stops on a real step, because the last need
  // is then above the points.
  if (steps.empty() || alliancePoints >= steps.back().needAlliance) return 1;
  size_t b = 0;
  while (b < steps.size() && steps[b].needAlliance < alliancePoints) ++b;
  const int64_t prev = b == 0 ? 0 : steps[b - 1].needAlliance;
  const float c = stepRewardCount > 0 ? (100.0f / static_cast<float>(stepRewardCount)) / 100 : 0;
  const int64_t span = steps[b].needAlliance - prev;
  const float part =
      span > 0 ? c * static_cast<float>(alliancePoints - prev) / static_cast<float>(span) : 0;
  return static_cast<float>(b) * acculateValue + static_cast<float>(b) * c + part;
}

// With steps 1, 3 and 5 on offer and 1 and 3 claimed, the result is 5.
int WeeklyShownStep(const std::vector<uint16_t>& claimed, const std::vector<int>& rewardSteps) {
  if (claimed.empty()) return 1;
  const int last = claimed.back();
  if (claimed.size() == rewardSteps.size()) return last;
  for (int s : rewardSteps)
    if (s > last) return s;
  return last;
}

// If grade 2 needs 1000 and grade 3 needs 2500, 1600 experience at grade 2 gives 600 of 1500, a
// ratio of 0.4 and 40 percent. Rows must be in ascending grade for the first one above to be the
// next grade.
FameProgress FameGradeProgress(const std::vector<nDataTables::cAllianceFameGrade_Attribute>& rows,
                               int grade, int64_t exp, FameSpanStart start) {
  FameProgress out;
  const nDataTables::cAllianceFameGrade_Attribute* next = nullptr;
  for (const auto& r : rows)
    if (r.FameGrade > grade) {
      next = &r;
      break;
    }
  // At the top the ratio and percent keep their full defaults, need stays 0 and done holds the
  // whole experience.
  if (!next || datatables::IsTopFameGrade(rows, grade)) {
    out.top = true;
    out.done = exp;
    return out;
  }
  int64_t prev = 0;
  const bool fromZero = next->FameGrade == 1 ||
                        (start == FameSpanStart::ZeroAtGradeOne && grade <= 1);
  if (!fromZero)
    for (const auto& r : rows)
      if (r.FameGrade == next->FameGrade - 1) {
        prev = r.NeedAlExp;
        break;
      }
  // Server figures: the differences and the product saturate instead of wrapping.
  out.done = base::SaturatingSub(exp, prev);
  out.need = base::SaturatingSub(next->NeedAlExp, prev);
  // A span of zero or less would break the division, so the result stays at its full defaults.
  if (out.need <= 0) return out;
  out.ratio = static_cast<double>(out.done) / static_cast<double>(out.need);
  const int64_t percent = base::SaturatingMul(out.done, int64_t{100}) / out.need;
  // Only the percent is clamped; the ratio can be below 0 when the experience is under the span's
  // start.
  out.percent = static_cast<int32_t>(std::clamp<int64_t>(percent, 0, 100));
  return out;
}

int64_t FameNewMemberWaitTicks(int64_t joinTick, int64_t nowTick) {
  return joinTick + kFameNewMemberSec * kNanoPerSec - nowTick;
}

FameDonate FameDonateCheck(bool blocked, int64_t joinTick, int64_t nowTick, bool enoughResource) {
  if (blocked) return FameDonate::PayCooldown;
  // The wait counts down to negative, and exactly 0 is still too new.
  if (FameNewMemberWaitTicks(joinTick, nowTick) >= 0) return FameDonate::TooNew;
  return enoughResource ? FameDonate::Send : FameDonate::LackResource;
}

// A consume value of 0 makes the cost 0; only an absent one falls back to the bare multiplier.
int64_t SlotCost(int64_t multiplier, std::optional<int64_t> consumeValue) {
  return consumeValue ? multiplier * *consumeValue : multiplier;
}

nDataTables::AllianceMonsterGrade StartMonsterGrade(
    const std::vector<nDataTables::cAllianceMonster_Attribute>& rows, int summonableMaxLevel) {
  for (const auto& r : rows)
    if (r.AllianceMonsterLevel == summonableMaxLevel) return r.AllianceMonsterGrade;
  // Grade 1 is the fallback when no row has that level.
  return static_cast<nDataTables::AllianceMonsterGrade>(1);
}

GateBar MonsterGateBar(uint16_t stateType, int64_t summonPoints) {
  if (stateType == 4) return GateBar::Attack;
  // In state 3, 999 points still ask for donations and 1000 offer the summon.
  if (stateType == 3) return summonPoints < kSummonCost ? GateBar::Donation : GateBar::Summon;
  return GateBar::None;
}

SummonDonate SummonDonateCheck(int64_t itemCount, bool blocked, int64_t points, int64_t joinTick,
                               int64_t nowTick) {
  if (itemCount < 1) return SummonDonate::NoItem;
  if (blocked) return SummonDonate::PayCooldown;
  if (points >= kSummonPointMax) return SummonDonate::Full;
  // Whole seconds are compared, and a member who joined exactly 4 hours ago may donate, unlike the
  // strict limit in FameDonateCheck.
  return (nowTick - joinTick) / kNanoPerSec >= kSummonNewMemberSec ? SummonDonate::Send
                                                                   : SummonDonate::TooNew;
}

int TomorrowBoxCount(const std::vector<nDataTables::cAllianceMission_Data>& rows, int64_t point) {
  int boxes = 0;
  for (const auto& r : rows)
    if (r.AllianceMissionGradePoint <= point) boxes = r.AllianceMissionRewardCount;
  return boxes;
}

int MissionGradeIndex(const std::vector<nDataTables::cAllianceMission_Data>& rows, uint16_t grade) {
  for (size_t i = 0; i < rows.size(); ++i)
    if (static_cast<uint16_t>(rows[i].AllianceMissionGradeType) == grade)
      return static_cast<int>(i) + 1;
  return 0;
}

// The returned row points into `rows`, so the caller must keep that vector alive and unchanged
// while using the result.
AchievementStep CurrentAchievementStep(const std::vector<nDataTables::cAlliance_Achievement>& rows,
                                       uint16_t kind, int64_t count) {
  AchievementStep out;
  const auto type = static_cast<nDataTables::AllianceAchievementType>(kind);
  out.row = datatables::CurrentAllianceAchievement(rows, type, count, &out.isMaxStep);
  for (const auto& r : rows)
    if (r.AllianceAchievementType == type) ++out.maxStep;
  // The step in progress is not yet earned: working on step 3 gives 2 stars, while a finished kind
  // also counts its last step.
  if (out.row) out.curStep = out.isMaxStep ? out.row->Step : out.row->Step - 1;
  return out;
}

void SortAchievements(std::vector<packet_client2continent::AllianceAchievement>& list,
                      const std::vector<nDataTables::cAlliance_Achievement>& rows) {
  struct Key {
    bool done = false;
    int order = 0;
  };
  const auto key = [&rows](const packet_client2continent::AllianceAchievement& a) {
    const nDataTables::cAlliance_Achievement* smallest = nullptr;
    int64_t largest = std::numeric_limits<int64_t>::min();
    for (const auto& r : rows) {
      if (static_cast<uint16_t>(r.AllianceAchievementType) != a.AchievementType) continue;
      if (!smallest || r.PurposeCount < smallest->PurposeCount) smallest = &r;
      largest = std::max(largest, r.PurposeCount);
    }
    // A kind is done once its count reaches its largest target. One without table rows counts as
    // unfinished with order 0.
    return Key{smallest && a.AchievementCount >= largest, smallest ? smallest->OrderIDX : 0};
  };
  // The stable sort keeps entries with equal keys in the order they arrived.
  std::stable_sort(list.begin(), list.end(), [&key](const auto& a, const auto& b) {
    const Key ka = key(a), kb = key(b);
    if (ka.done != kb.done) return !ka.done;
    return ka.order < kb.order;
  });
}

int StarWidth(float perStar, int stars) {
  return static_cast<int>(std::nearbyint(perStar * static_cast<float>(stars)));
}

int64_t ShopMaxCount(int64_t myCash, int64_t price, int64_t stock) {
  // Must come before the division.
  if (price == 0) return 0;
  int64_t most = myCash / price;
  // A stock of 0 means no limit: 950 at a price of 200 buys 4, or 3 with a stock of 3.
  if (stock != 0) most = std::min(most, stock);
  return most;
}

}  // namespace alliance::activity
