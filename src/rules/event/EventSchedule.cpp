/*
 * Works out when mission stages close and open, builds their titles, and derives the newbie
 * event's current day, end and claimable rewards. Stage times start from the next reset of a
 * repeat kind and are then shifted for kill rotations; titles turn a weekday into a stage number.
 * The newbie functions share one held record, and GetNewbieEventTodaysInfo reorders its days,
 * which GetNewbieEventEndTime then relies on for the day number. EventInfo and its records are
 * dereferenced directly, so they must be present before the short forms are called.
 */
#include "rules/event/EventSchedule.h"

#include <algorithm>

#include "core/EventInfo.h"
#include "core/GameData.h"
#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "protocol/EventCommands.h"
#include "protocol/QuestEventRecords.h"
#include "rules/text/LocalText.h"
#include "rules/text/TimeUtils.h"
#include "tables/groups/MissonEventTable.h"
#include "tables/groups/SpecialEventTable.h"
#include "tables/groups/repeatperiodTable.h"

namespace rules::GameUtils {

namespace pc = packet_client2continent;
using nDataTables::RepeatWorkType;
using nDataTables::UserActionType;

namespace {

int64_t Now() {
  auto* t = core::services::Get<core::services::Transport>();
  return t ? t->CurServerTime() : 0;
}

const pc::RspGetEventNewbieLordInfo_data& Newbie() {
  return *core::GameData::EventInfo->rspGetEventNewbieLordInfo_data;
}

const nDataTables::cMissionEventRotations* RotationRow(int32_t rotationNo) {
  for (const auto& row : datatables::MissonEventTable()->MissionEventRotations)
    if (row.RotationNo == rotationNo) return &row;
  return nullptr;
}

std::string StageOfStages(int stage, int stages) {
  return LocalText("String_UI_EventHall", 3, stage, stages);
}

// The day's attendance row of the newbie event.
const nDataTables::cEventNewbie_Mission* AttendanceRow(int32_t eventIdx, int day) {
  for (const auto& row : datatables::SpecialEventTable()->EventNewbie_Mission)
    if (row.EventNewbieIDX == eventIdx && row.DayCount == day &&
        row.UserActionType == UserActionType::UAT_NewbieEventDaillyAttand)
      return &row;
  return nullptr;
}

}  // namespace

// Weekdays run from 0 for Sunday to 6 for Saturday. Only the kill type is shifted; other types get
// the plain next reset.
base::DateTime MissionEventStageTime(const nDataTables::crepeatperiodTable& rows,
                                     RepeatWorkType kind, UserActionType type, int64_t now) {
  base::DateTime d = GetNextResetDateTime(rows, kind, now);
  // A reset that is never due stays never due.
  if (type != UserActionType::UAT_EnemyUnitKillPower || d == base::DateTime::MaxValue()) return d;
  const int w = GetTodaysDayOfWeek(now);
  // On Monday neither the time-of-day shift nor the weekend shift applies.
  if (w == 1) return d;
  const base::DateTime at = ConvertNanoToUTCDateTime(now);
  for (const auto& row : rows.RepeatPeriod_Week) {
    if (row.RepeatWorkType != kind) continue;
    // With a row time of 06:30, 06:10 adds a day and 06:30 does not.
    if (at.Hour() < row.RepeatTimeHour ||
        (at.Hour() == row.RepeatTimeHour && at.Minute() < row.RepeatTimeMin))
      d = d.AddDays(1);
    // Only the first weekly row of the kind is consulted, so this loop adds one day at most.
    break;
  }
  // A kill rotation rests over the weekend: Friday's and Saturday's stage runs into Monday.
  if (w == 5 || w == 6) d = d.AddDays(7 - w);
  // Friday (5) gains 7 - 5 = 2 days and Saturday (6) gains 1. Sunday (0) needs no shift.
  return d;
}

base::DateTime GetCurMissionEventEndTick(UserActionType _UserActionType) {
  return MissionEventStageTime(*datatables::repeatperiodTable(),
                               RepeatWorkType::RWT_MissionEventMissionPointCalculateStartTime,
                               _UserActionType, Now());
}

base::DateTime GetNextMissionEventStartTick(UserActionType _CurrentActiouType) {
  return MissionEventStageTime(*datatables::repeatperiodTable(),
                               RepeatWorkType::RWT_MissionEventMissionPointCalculateEndTime,
                               _CurrentActiouType, Now());
}

// Compares the next close with the next opening. Suppose stages close at 23:00 and open at 01:00:
// at noon the close comes first, giving false; at 23:30 the opening comes first, giving true, so
// the event is between stages.
bool CheckIsNextMissionEventSetTime() {
  const auto t =
      UserActionType(core::GameData::EventInfo->rspGetMissionEventInfo_data->CurrentMissionType);
  return GetCurMissionEventEndTick(t) > GetNextMissionEventStartTick(t);
}

int MissionEventStageCount(const nDataTables::cMissionEventRotations* row) {
  return row && row->IsKill == 1 ? 5 : 7;
}

std::string GetMissionEventNameText(UserActionType _UserActionType) {
  for (const auto& row : datatables::MissonEventTable()->MissionEvent_MissionDisplay)
    if (row.MissionEventUserActionType == _UserActionType)
      return LocalText("String_Name_Event", row.MissionEventName);
  return {};
}

std::string GetMissionEventCurrentStageTitleText(
    const nDataTables::cMissionEventRotations& _MissionEventRotations) {
  const auto& info = *core::GameData::EventInfo->rspGetMissionEventInfo_data;
  const int n = MissionEventStageCount(&_MissionEventRotations);
  // Sunday arrives as 0 and becomes 7 before the clamp, or it would end up as stage 1. In a
  // five-stage rotation, days 6 and 7 both show stage 5.
  const int s = std::clamp(info.CurrentWeekDay == 0 ? 7 : int{info.CurrentWeekDay}, 1, n);
  return base::Format("[{0}] {1}", StageOfStages(s, n),
                      GetMissionEventNameText(UserActionType(info.CurrentMissionType)));
}

std::string GetMissionEventHistoryTitleText(const pc::MissionEventHistoryListInfo& h) {
  const int n = MissionEventStageCount(RotationRow(h.RotationType));
  const int w = GetTodaysDayOfWeek(h.RegisterDate);
  // A stage's history is registered the day after it ran.
  const int s = std::clamp(w == 1 ? 7 : w == 0 ? 6 : w - 1, 1, n);
  return base::Format("{0} - {1}", StageOfStages(s, n),
                      GetMissionEventNameText(UserActionType(h.MissionType)));
}

int64_t GetNewbieEventPoint() { return Newbie().Point; }

bool CheckNewbieEventEnableState() {
  const auto& days = Newbie().DayInfo;
  return days && !days->empty();
}

// True for a day reward in state 1 or for enough points for the next grade. The enable check has
// to precede the loop, which dereferences DayInfo.
bool CheckNewbieEventRewardAbleState() {
  const auto& info = Newbie();
  if (!CheckNewbieEventEnableState()) return false;
  for (const auto& day : *info.DayInfo)
    for (const auto& reward : day.RewardList.value_or(std::vector<pc::EventNewbieLordRewardInfo>{}))
      if (reward.RewardState == 1) return true;
  // Only the grade right after PointRewardStep is tested: at step 2 the row of grade 3 decides,
  // and points equal to its value suffice. Without such a row every grade is taken and the answer
  // is false.
  for (const auto& row : datatables::SpecialEventTable()->EventNewbie_PointMission)
    if (row.EventNewbieIDX == info.EventIDX && row.PointMissionGrade == info.PointRewardStep + 1)
      return info.Point >= row.PointMissionGradeValue;
  return false;
}

pc::EventNewbieLordInfo GetNewbieEventTodaysInfo() {
  auto& info = *core::GameData::EventInfo->rspGetEventNewbieLordInfo_data;
  if (!info.DayInfo) return {};
  auto& days = *info.DayInfo;
  // The ascending order lets the loop simply overwrite today, so the highest qualifying day
  // remains.
  std::stable_sort(days.begin(), days.end(),
                   [](const auto& a, const auto& b) { return a.Day < b.Day; });
  const pc::EventNewbieLordInfo* today = nullptr;
  for (const auto& day : days) {
    const auto* row = AttendanceRow(info.EventIDX, day.Day);
    if (!row || !day.RewardList) continue;
    for (const auto& reward : *day.RewardList) {
      // The first reward with the attendance mission's id settles the day, whatever its state; the
      // break ends the search there.
      if (reward.MissionIDX != row->MissionIDX) continue;
      if (reward.RewardState == 1 || reward.RewardState == 3) today = &day;
      break;
    }
  }
  // Returns a copy, so the caller holds nothing that a later sort of the days could move.
  return today ? *today : pc::EventNewbieLordInfo{};
}

base::DateTime GetNewbieEventEndTime() {
  const int day = GetNewbieEventTodaysInfo().Day;
  // Without a current day the end is unknown, and the maximum date stands for "no end".
  if (day == 0) return base::DateTime::MaxValue();
  const auto& days = Newbie().DayInfo;
  const int count = days ? static_cast<int>(days->size()) : 0;
  // On day 3 of 7 the end is the next daily reset plus 4 days; on day 7 it is the next reset
  // itself.
  return GetNextResetDateTime(RepeatWorkType::RWT_EventNewbieDailyReset).AddDays(count - day);
}

}  // namespace rules::GameUtils
