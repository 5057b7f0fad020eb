// The arithmetic and the ordered checks behind the alliance activity screens (weekly missions,
// the emperor's way, the monster gate, the daily missions, achievements and the shop), kept
// apart from the views so each decision can be checked on its own.
//
//   float v = alliance::activity::WeeklyBarValue(needs, stepRewards, points, 0.0015f);
//   auto check = alliance::activity::FameDonateCheck(blocked, joinTick, now);
//
// Pure functions over plain values; no GameData, no widgets.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "tables/enums/WorldEnums.h"
#include "ui/RewardState.h"

namespace nDataTables {
struct cAllianceFameGrade_Attribute;
struct cAlliance_Achievement;
struct cAllianceMonster_Attribute;
struct cAllianceMission_Data;
}  // namespace nDataTables
namespace packet_client2continent {
struct AllianceAchievement;
}

namespace alliance::activity {

using RewardState = ui::RewardState;

// --- Weekly missions ---
struct PointStep {
  int step = 0;
  int64_t needAlliance = 0;
  int64_t needLord = 0;
};
RewardState WeeklyBoxState(const PointStep& step, const std::vector<uint16_t>& claimed,
                           int64_t alliancePoints, int64_t lordPoints);
// The bar over the point steps (table order): full at or past the last need.
float WeeklyBarValue(const std::vector<PointStep>& steps, int stepRewardCount,
                     int64_t alliancePoints, float acculateValue);
// The step the reward area shows: step 1 before any claim, the last claimed once all are, else
// the first reward step above the last claimed (`claimed` ascending, `rewardSteps` table order).
int WeeklyShownStep(const std::vector<uint16_t>& claimed, const std::vector<int>& rewardSteps);

// --- Emperor's way ---
struct FameProgress {
  bool top = false;
  int64_t done = 0;  // experience into the current grade
  int64_t need = 0;  // experience the grade spans
  double ratio = 1;
  int32_t percent = 100;  // whole percent, fraction dropped, held to 0..100
};
// Where the span of grade 1 starts: the overview counts from grade 1's own threshold, like every
// other grade; the donation popup counts grade 1 from zero.
enum class FameSpanStart { GradeBelowNext, ZeroAtGradeOne };
// The progress towards the next grade (the first row above `grade`); full at the top.
FameProgress FameGradeProgress(const std::vector<nDataTables::cAllianceFameGrade_Attribute>& rows,
                               int grade, int64_t exp, FameSpanStart start);
enum class FameDonate { PayCooldown, TooNew, Send, LackResource };
// Cooldown first, then the new member's wait (the join plus 14 h must be earlier than now),
// then the resource.
FameDonate FameDonateCheck(bool blocked, int64_t joinTick, int64_t nowTick, bool enoughResource);
int64_t FameNewMemberWaitTicks(int64_t joinTick, int64_t nowTick);
// The normal cost of a slot: the multiplier times the consume value of the resource, or the bare
// multiplier for a resource without one.
int64_t SlotCost(int64_t multiplier, std::optional<int64_t> consumeValue);

// --- Monster gate ---
nDataTables::AllianceMonsterGrade StartMonsterGrade(
    const std::vector<nDataTables::cAllianceMonster_Attribute>& rows, int summonableMaxLevel);
enum class GateBar { None, Attack, Donation, Summon };
GateBar MonsterGateBar(uint16_t stateType, int64_t summonPoints);
enum class SummonDonate { NoItem, PayCooldown, Send, TooNew, Full };
SummonDonate SummonDonateCheck(int64_t itemCount, bool blocked, int64_t points, int64_t joinTick,
                               int64_t nowTick);

// --- Daily alliance missions ---
// The boxes of the last grade reached; 0 below every grade.
int TomorrowBoxCount(const std::vector<nDataTables::cAllianceMission_Data>& rows, int64_t point);
// The 1-based place of the grade's row; 0 without one.
int MissionGradeIndex(const std::vector<nDataTables::cAllianceMission_Data>& rows, uint16_t grade);

// --- Achievements ---
struct AchievementStep {
  const nDataTables::cAlliance_Achievement* row = nullptr;
  int curStep = 0;
  int maxStep = 0;
  bool isMaxStep = false;
};
AchievementStep CurrentAchievementStep(const std::vector<nDataTables::cAlliance_Achievement>& rows,
                                       uint16_t kind, int64_t count);
// Unfinished kinds first, then by the order of each kind's smallest target.
void SortAchievements(std::vector<packet_client2continent::AllianceAchievement>& list,
                      const std::vector<nDataTables::cAlliance_Achievement>& rows);
// Half to even, as the star widths are rounded.
int StarWidth(float perStar, int stars);

// --- Shop ---
// 0 for a free good; else what the balance buys, no more than a stock that is not 0.
int64_t ShopMaxCount(int64_t myCash, int64_t price, int64_t stock);

}  // namespace alliance::activity
