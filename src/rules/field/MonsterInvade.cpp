/*
 * Answers whether the monster invasion runs, how much time is left and how a stage looks. Two
 * records with their own start times feed the countdowns: the ranking event sets the join window,
 * the alliance's record the end of its invasion and the reward time. Durations come from the
 * sheets in seconds and become nanoseconds before they meet a start time. Forms without a time
 * argument read the clock once and pass it on, so one answer never mixes two moments.
 */
#include "rules/field/MonsterInvade.h"

#include "rules/event/EventRules.h"

#include <algorithm>

#include "base/NanoTicks.h"
#include "core/EventInfo.h"
#include "core/FieldInfo.h"
#include "core/FieldMarches.h"
#include "core/GameData.h"
#include "core/ObjectPathData.h"
#include "core/SmallHolders.h"
#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/CoreRecords.h"
#include "protocol/EventCommands.h"
#include "protocol/MarchRecords.h"
#include "protocol/WorldContentCommands.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/device/TableCache.h"
#include "rules/event/RankingEventRules.h"
#include "rules/field/FieldNames.h"
#include "rules/hero/UnitRules.h"
#include "rules/text/LocalText.h"
#include "rules/text/TimeUtils.h"
#include "tables/groups/MonsterInvadeTable.h"
#include "tables/groups/RankingTable.h"
#include "tables/readers/WorldReaders.h"

namespace rules::GameUtils {

namespace pc = packet_client2continent;
using nDataTables::ActionPointRankingGroupType;

namespace {

constexpr auto kInvadeGroup = ActionPointRankingGroupType::APRGT_MonsterInvadeEvent;

// Without a transport this is 0, so countdowns then measure from 0 and not from the present.
int64_t Now() {
  const auto* net = core::services::Get<core::services::Transport>();
  return net ? net->CurServerTime() : 0;
}
int64_t AtLeastZero(int64_t v) { return v < 1 ? 0 : v; }

const pc::RspGetAllianceMonsterInvadeInfo_data* AllianceInvade() {
  const auto& holder = core::GameData::MonsterInvadeInfo;
  return holder ? holder->AllianceMonsterInvadeInfo.get() : nullptr;
}
// Membership is tested as well as the record, so one still held after leaving the alliance does
// not count. Running and ended also demand IsStart; waiting for the reward passes false and is
// accepted whatever IsStart says.
bool AllianceCondition(uint16_t condition, bool needStart) {
  const auto* info = AllianceInvade();
  return CheckJoinAlliance() && info && (!needStart || info->IsStart) &&
         info->MonsterInvadeConditionType == condition;
}

const nDataTables::cRankingGroup_Attribute* InvadeGroup() {
  return FindRankingGroupAttribute(kInvadeGroup);
}

int64_t JoinLimitSec() {
  return GetConstIntValue(nDataTables::ConstValueType::CVT_MonsterInvadeAllianceJoinTimeSec);
}
bool CanJoin() {
  const auto& holder = core::GameData::MonsterInvadeInfo;
  return holder && holder->MonsterInvadeInfo && holder->MonsterInvadeInfo->CanJoinEvent;
}

const nDataTables::cMonsterInvade_Stage* Stage(int stage) {
  return datatables::FindInvadeStage(datatables::MonsterInvadeTable()->MonsterInvade_Stage, stage);
}

}  // namespace

// With start 100, end 400 and now 150, a running event gives 250 and one not marked as started
// gives -50.
int64_t GetRemainActionRankingTime(ActionPointRankingGroupType group, int64_t now) {
  const auto* e = GetActionRankingInfo(group);
  if (!e) return 0;
  // Not clamped: once the start or end has passed it is negative, and callers decide what to show.
  return base::SaturatingSub(e->IsStart ? e->EndTime : e->StartTime, now);
}
int64_t GetRemainActionRankingTime(ActionPointRankingGroupType group) {
  return GetRemainActionRankingTime(group, Now());
}

bool CheckMonsterInvadeEventStartInAlliance() {
  return AllianceCondition(kMonsterInvadeRunning, true);
}
bool CheckMonsterInvadeEventEndInAlliance() { return AllianceCondition(kMonsterInvadeEnded, true); }
bool CheckWaitRewardTimeMonsterInvade() {
  return AllianceCondition(kMonsterInvadeWaitReward, false);
}

// Counts from the alliance's own start, not the event's: a start at 1000 s and an uptime of 600 s
// leave 400 s at 1200 s, and 0 from 1600 s on. The condition is not tested, so a positive result
// does not prove that the invasion runs.
int64_t GetRemainAllianceMonsterInvadeTime(int64_t now) {
  const auto* info = AllianceInvade();
  const auto* group = InvadeGroup();
  if (!CheckJoinAlliance() || !info || !group) return 0;
  return AtLeastZero(base::SaturatingSub(
      base::SaturatingAdd(info->StartTime, base::SecToNano(group->UptimeTimeSec)), now));
}
int64_t GetRemainAllianceMonsterInvadeTime() { return GetRemainAllianceMonsterInvadeTime(Now()); }

int64_t GetWaitRewardTimeMonsterInvade(int64_t now) {
  const auto* group = InvadeGroup();
  if (!CheckWaitRewardTimeMonsterInvade() || !group) return 0;
  // Rewards come after the uptime plus a delay: 600 s and 300 s make them due 900 s after the
  // start. Widening first makes the sum in 64 bits whatever the columns' width.
  const int64_t delaySec = int64_t{group->UptimeTimeSec} + group->EndDelayAddSec;
  // The record needs no null test here: the wait check above passes only when it exists.
  return AtLeastZero(base::SaturatingSub(
      base::SaturatingAdd(AllianceInvade()->StartTime, base::SecToNano(delaySec)), now));
}
int64_t GetWaitRewardTimeMonsterInvade() { return GetWaitRewardTimeMonsterInvade(Now()); }

// The window is open while now lies before the event's start plus the limit; at exactly that
// moment it is closed. There is no lower bound, so before the start the flag alone decides.
bool CheckPossibleMonsterInavdeStartTime(int64_t now) {
  const auto* e = GetActionRankingInfo(kInvadeGroup);
  return e && CanJoin() && now < base::SaturatingAdd(e->StartTime, base::SecToNano(JoinLimitSec()));
}
bool CheckPossibleMonsterInavdeStartTime() { return CheckPossibleMonsterInavdeStartTime(Now()); }

int64_t GetRemainTimeMonsterInvadeStartPossible(int64_t now) {
  if (!CheckPossibleMonsterInavdeStartTime(now)) return 0;
  // Relies on the check above for an event that is not null.
  const int64_t until = base::SaturatingAdd(GetActionRankingInfo(kInvadeGroup)->StartTime,
                                            base::SecToNano(JoinLimitSec()));
  return AtLeastZero(base::SaturatingSub(until, now));
}
int64_t GetRemainTimeMonsterInvadeStartPossible() {
  return GetRemainTimeMonsterInvadeStartPossible(Now());
}

// The cases are tried in order: an event not open, an open one with join time left, then the time
// to its end. With the start at 0 s, a limit of 3600 s and the end at 86400 s, a running event
// shows 3000 s to join at 600 s and 82800 s to the end at 3600 s. CanJoin is not asked, so the
// join text depends on time alone.
std::string GetRemainTimeTextMonsterInvade(int64_t now) {
  constexpr std::string_view kHall = "String_UI_EventHall";
  if (!CheckOpenActionEvent(kInvadeGroup))
    return LocalText(kHall, 9,
                     GetTimeTextUseNanoSec(GetRemainActionRankingTime(kInvadeGroup, now)));
  const auto* e = GetActionRankingInfo(kInvadeGroup);
  if (!e) return {};
  const int64_t joinLeft =
      base::SaturatingSub(base::SaturatingAdd(e->StartTime, base::SecToNano(JoinLimitSec())), now);
  if (joinLeft > 0) return LocalText(kHall, 116, GetTimeTextUseNanoSec(joinLeft));
  return LocalText(kHall, 105,
                   GetTimeTextUseNanoSec(GetRemainActionRankingTime(kInvadeGroup, now)));
}
std::string GetRemainTimeTextMonsterInvade() { return GetRemainTimeTextMonsterInvade(Now()); }

bool CheckExistMonsterInvadeMarch() {
  const auto& field = core::GameData::_FieldInfo;
  return field && !field->watchMarchInfo.monsterInvade.empty();
}

// Only the first march counts. 0 means none is coming, and that test must precede front(), which
// is undefined on an empty list.
int GetMonsterInvadeStage() {
  if (!CheckExistMonsterInvadeMarch()) return 0;
  return core::GameData::_FieldInfo->watchMarchInfo.monsterInvade.front().invade.InvadeStage;
}

int ReadMonsterInvadeStage(std::string_view json) {
  // The core:: prefix reaches the parser; without it this function would call itself.
  return core::ReadMonsterInvadeStage(std::string(json));
}

std::string GetMonsterInvadeSprite(int stage) {
  const auto* row = Stage(stage);
  return row ? row->MonsterInvadeImg : std::string();
}

std::shared_ptr<engine::Asset> GetMonsterInvadeTexture(int stage) {
  const auto* row = Stage(stage);
  return row ? GetMonsterTexture(row->MonsterInvadeTextureImg) : nullptr;
}

std::string GetMonsterInvadeName(int stage) {
  const auto* row = Stage(stage);
  return row ? LocalText("String_Name_MonsterInvade", row->MonsterInvadeNameStringKey)
             : std::string();
}

std::string GetMonsterInvadeLevelName(int stage) {
  // An unknown stage gives no text at all instead of a level with a blank name.
  if (!Stage(stage)) return {};
  return LocalText("String_UI_Field", 57, stage, GetMonsterInvadeName(stage));
}

std::vector<pc::UnitObj> GetMonsterInvadeUnitList(int stage) {
  std::vector<pc::UnitObj> units;
  for (const auto& row : datatables::MonsterInvadeTable()->MonsterInvade_Unit) {
    if (row.MonsterInvadeStage != stage) continue;
    pc::UnitObj u;
    u.Type = static_cast<uint16_t>(row.UnitType);
    u.Count = row.UnitTypeCount;
    units.push_back(u);
  }
  return units;
}

float GetMonsterInvadePower(int stage) {
  return GetPower(std::optional<std::vector<pc::UnitObj>>(GetMonsterInvadeUnitList(stage)));
}

Color32 GetMonsterInvadeGradeColor(int stage) {
  return ConvertHexCodeToColor32(
      datatables::InvadeStageColor(datatables::MonsterInvadeTable()->MonsterInvade_Stage, stage));
}

std::vector<cEffectDataGroup> GetMonsterInvadeEffectList(int stage) {
  std::vector<cEffectDataGroup> effects;
  for (const auto& row : datatables::MonsterInvadeTable()->MonsterInvade_Effect)
    if (row.MonsterInvadeStage == stage) effects.push_back({row.EffectTypeID, row.EffectValue});
  return effects;
}

const nDataTables::cMonsterInvade_RewardGrade* GetMonsterInvadeRewardGrade(int64_t lordPoint,
                                                                           int64_t alPoint) {
  return datatables::MonsterInvadeGradeReached(
      datatables::MonsterInvadeTable()->MonsterInvade_RewardGrade, lordPoint, alPoint);
}

std::string GetMonsterInvadePrefabPath(int stage) {
  // A stage the path data does not list keeps the default template.
  std::string listed = datatables::InvadeMonsterTemplate(nullptr, {});
  if (const auto& paths = core::GameData::PathData())
    for (const auto& entry : paths->FieldMonsterInvadePathList)
      if (entry.invadeStage == stage) {
        listed = entry.path;
        break;
      }
  // The template lookup runs twice: with no row it supplies the default, then it gets the stage's
  // row, possibly null, together with the path chosen above.
  return datatables::InvadeMonsterTemplate(Stage(stage), listed);
}

}  // namespace rules::GameUtils
