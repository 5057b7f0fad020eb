// The entries of the event hall and the event list, their order, and the event facts the
// screens and the main HUD ask: which events run, which seasonal event is an accrue event,
// which one changes a buff, and how long a first-charge offer shows.
//
//   auto list = rules::GameUtils::GetMissionEventDataGroupList();
//   auto seasonal = rules::GameUtils::GetSeasonalEventDataGroupList();
//   list.insert(list.end(), seasonal.begin(), seasonal.end());
//   std::stable_sort(list.begin(), list.end(), rules::GameUtils::EventListBefore);
//
// The rules read GameData::EventInfo and the shipped rows and change nothing; "now" is the
// server time, read anew at each call (the forms taking `now` are the pure ones).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/EventCommands.h"
#include "protocol/ItemShopCommands.h"
#include "protocol/QuestEventRecords.h"
#include "tables/enums/BuffEnums.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/groups/MissonEventTable.h"
#include "tables/groups/SpecialEventTable.h"

namespace rules::GameUtils {

enum class EventCategoryType {
  MissionEvent = 0,
  NewbieEvent = 1,
  CashCharge = 2,
  AccrueEvent = 3,
  ActionRanking = 4,
  SeasonalEvent = 5,
  AccumAttendance = 6
};

using nDataTables::ActionPointRankingGroupType;

// One entry of the event hall or the event list.
struct EventDataGroup {
  EventCategoryType eventCategoryType = EventCategoryType::MissionEvent;
  int64_t startTime = 0;  // 0: no start time (counts as started)
  int64_t endTime = 0;
  std::optional<std::string> eventUUID;  // absent for the mission and newbie entries
  std::optional<nDataTables::cMissionEventRotations> missionEventData;
  std::optional<nDataTables::cEventNewbie_Attribute> newbieEventData;
  std::optional<packet_client2continent::CashChargeEventScheduleInfo> cashChargeEventData;
  std::optional<packet_client2continent::SeasonalEventInfo> seasonalEventData;
  std::optional<packet_client2continent::RspGetRankingEventTime_data> actionRankingData;
  std::optional<packet_client2continent::AccumAttendEventInfo> accumAttendanceEventData;
};

// The server time the event rules read.
int64_t GetEventServerTime();

std::vector<EventDataGroup> GetMissionEventDataGroupList();
std::vector<EventDataGroup> GetNewbieEventDataGroupList();
std::vector<EventDataGroup> GetCashChargeEventDataGroupList();
std::vector<EventDataGroup> GetSeasonalEventDataGroupList();
std::vector<EventDataGroup> GetActionRankingDataGroupList(ActionPointRankingGroupType _Type);
std::vector<EventDataGroup> GetAccumAttendanceEventDataGroupList();

// Negative when `_a` goes first, positive when `_b` does, 0 for a tie.
int EventListSort(const EventDataGroup& _a, const EventDataGroup& _b, int64_t now);
int EventListSort(const EventDataGroup& _a, const EventDataGroup& _b);
bool EventListBefore(const EventDataGroup& _a, const EventDataGroup& _b);
// The event hall's entries (with the newbie entry) or the event list's (without it, and
// without the entries still to start except the mission's), sorted.
std::vector<EventDataGroup> GetEventHallDataGroupList();
std::vector<EventDataGroup> GetEventListDataGroupList();

bool CheckMissionEventEnableState();
std::vector<packet_client2continent::SeasonalEventInfo> GetEnableSeasonalEventInfoList();
bool CheckSeasonalEventEnableState();
const std::vector<packet_client2continent::CashChargeEventScheduleInfo>& GetFirstChargeEventList();
// The server's flag alone decides; the times are not compared with now.
bool CheckOpenActionEvent(ActionPointRankingGroupType _Type);
const packet_client2continent::RspGetRankingEventTime_data* GetActionRankingInfo(
    ActionPointRankingGroupType _Type);
bool CheckNonRegularEventEnableState();
bool CheckNonRegularEventNotiEnableState();
bool CheckAccrueEvent(const std::string& _EventID);
bool CheckAccrueEventType(nDataTables::UserActionType _UserActionType);
bool CheckExistAccrueConsumeEvent();
bool CheckExistAccrueChargeEvent();
// The seasonal event of the last sub-info carrying the buff; null when none does.
const packet_client2continent::SeasonalEventInfo* GetSeasonalEventInfo(
    nDataTables::BuffEffectIDType _Type);
// GetSeasonEventName and GetNewbieEventName are in rules/social/MailNames.h.
// Time left until the offer's reward rotation turns or the offer ends, whichever is first. A
// rotation of no days (or no row) never turns: the offer's end decides.
int64_t GetFirstChrgetDisplayRemainTick(
    const packet_client2continent::CashChargeEventScheduleInfo& _data, int64_t now);
int64_t GetFirstChrgetDisplayRemainTick(
    const packet_client2continent::CashChargeEventScheduleInfo& _data);

// An accrue event's reward steps, by CompleteValue ascending (stable).
std::vector<packet_client2continent::SeasonalEventAccumulateInfo> GetSortedAccrueSteps(
    const std::string& _EventID);
// An amount equal to a step's value reaches it.
bool IsAccrueStepReached(const packet_client2continent::SeasonalEventAccumulateInfo& step,
                         int64_t value);
// What a step gives: a reward box's fixed contents, each count times the step's count; else
// the step's item itself.
std::vector<packet_client2continent::InvenItem> GetAccrueStepRewardItems(
    const packet_client2continent::SeasonalEventAccumulateInfo& step);

}  // namespace rules::GameUtils
