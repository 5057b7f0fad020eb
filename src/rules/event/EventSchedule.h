// The mission event's stage times and titles, and the newbie event's day, end and claims.
//
//   base::DateTime closes = rules::GameUtils::GetCurMissionEventEndTick(UAT_EnemyUnitKillPower);
//   bool between = rules::GameUtils::CheckIsNextMissionEventSetTime();
//   std::string title = rules::GameUtils::GetMissionEventCurrentStageTitleText(rotationRow);
//
// Dates are UTC. The forms with rows and a time are pure; the short forms read the shipped
// reset rows, the server time and GameData::EventInfo. Kill rotations have five stages (the
// stage closes skip the weekend), the others seven. A missing weekly row adds no day; a
// missing rotation row counts seven stages.
#pragma once

#include <cstdint>
#include <string>

#include "base/DateTime.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/enums/TownEnums.h"

namespace nDataTables {
class crepeatperiodTable;
struct cMissionEventRotations;
}  // namespace nDataTables
namespace packet_client2continent {
struct EventNewbieLordInfo;
struct MissionEventHistoryListInfo;
}  // namespace packet_client2continent

namespace rules::GameUtils {

// When the running stage closes (`closeKind` 21) or the next one opens (22), after `now`.
base::DateTime MissionEventStageTime(const nDataTables::crepeatperiodTable& rows,
                                     nDataTables::RepeatWorkType kind,
                                     nDataTables::UserActionType type, int64_t now);
base::DateTime GetCurMissionEventEndTick(nDataTables::UserActionType _UserActionType);
base::DateTime GetNextMissionEventStartTick(nDataTables::UserActionType _CurrentActiouType);
bool CheckIsNextMissionEventSetTime();

// 5 for a kill rotation, else 7.
int MissionEventStageCount(const nDataTables::cMissionEventRotations* row);
std::string GetMissionEventNameText(nDataTables::UserActionType _UserActionType);
std::string GetMissionEventCurrentStageTitleText(
    const nDataTables::cMissionEventRotations& _MissionEventRotations);
std::string GetMissionEventHistoryTitleText(
    const packet_client2continent::MissionEventHistoryListInfo& _MissionEventHistoryListInfo);

int64_t GetNewbieEventPoint();
bool CheckNewbieEventEnableState();
bool CheckNewbieEventRewardAbleState();
// Sorts the stored days by Day; the latest day whose attendance is ready or claimed, or an
// empty entry (Day 0).
packet_client2continent::EventNewbieLordInfo GetNewbieEventTodaysInfo();
base::DateTime GetNewbieEventEndTime();

}  // namespace rules::GameUtils
