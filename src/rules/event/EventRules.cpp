/*
 * Turns the held event records and table rows into EventDataGroup entries, orders them, and
 * answers whether events run and how long offers last. Each entry builder sets the category, the
 * times it knows and the one payload that fits, and returns an empty list when it has nothing.
 * Concatenated joins those lists, and the hall and list functions pass the result to Sort, where
 * EventListSort holds the ordering rule. Apart from GetActionRankingInfo, the readers of EventInfo
 * dereference it directly, so the records must be in place first. Returned pointers and references
 * lead into those records and last no longer than they do.
 */
#include "rules/event/EventRules.h"

#include <algorithm>

#include "base/SaturatingCast.h"
#include "core/EventInfo.h"
#include "core/GameData.h"
#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "protocol/LoginServerRecords.h"
#include "rules/event/EventSchedule.h"
#include "rules/field/MonsterInvade.h"
#include "rules/text/TimeUtils.h"
#include "tables/groups/CashchargeEventTable.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/RewardTable.h"
#include "tables/groups/SeasonalEventTable.h"

namespace rules::GameUtils {

namespace pc = packet_client2continent;
using nDataTables::UserActionType;

namespace {

// Server time in nanoseconds, or 0 without a Transport. At 0 even an entry with startTime 0 is not
// started for EventListSort, which wants the start strictly below now.
int64_t Now() {
  auto* t = core::services::Get<core::services::Transport>();
  return t ? t->CurServerTime() : 0;
}

const core::cEventInfo& Events() { return *core::GameData::EventInfo; }

// Lets callers loop over an optional list without testing it. The fallback is static so that the
// returned reference stays valid; otherwise it refers into the argument, which therefore must not
// be a temporary.
template <typename T>
const std::vector<T>& ListOf(const std::optional<std::vector<T>>& list) {
  static const std::vector<T> kNone;
  return list ? *list : kNone;
}

// Matches the server's current rotation number against the table. Null means no mission event
// runs: CheckMissionEventEnableState and the mission entry both rest on this.
const nDataTables::cMissionEventRotations* CurrentRotationRow() {
  const int32_t no = Events().rspGetMissionEventInfo_data->CurrentRotationType;
  for (const auto& row : datatables::MissonEventTable()->MissionEventRotations)
    if (row.RotationNo == no) return &row;
  return nullptr;
}

// An entry with the right id but no data is passed over and the search goes on, so a non-null
// result can be dereferenced at once.
const pc::RspGetSeasonEventSubInfo_data* FindSubInfo(const std::string& eventID) {
  for (const auto& sub : Events().seasonEventSubInfoList)
    if (sub.eventID == eventID && sub.rspGetSeasonEventSubInfo_data)
      return sub.rspGetSeasonEventSubInfo_data.get();
  return nullptr;
}

// -1 when only `a` holds, +1 when only `b` does.
int Favour(bool a, bool b) { return a == b ? 0 : a ? -1 : 1; }

int Compare(int64_t a, int64_t b) { return a < b ? -1 : a > b ? 1 : 0; }

}  // namespace

int64_t GetEventServerTime() { return Now(); }

int EventListSort(const EventDataGroup& _a, const EventDataGroup& _b, int64_t now) {
  using C = EventCategoryType;
  // A nonzero result from Favour settles the order; 0 means both or neither qualify and the next
  // criterion is asked. The mission entry therefore leads whatever its times are.
  if (int k =
          Favour(_a.eventCategoryType == C::MissionEvent, _b.eventCategoryType == C::MissionEvent))
    return k;
  // Strict comparison: an entry starting exactly at now still counts as waiting.
  const bool aStarted = _a.startTime < now, bStarted = _b.startTime < now;
  if (int k = Favour(aStarted, bStarted)) return k;
  const auto chargeOrAccrue = [](const EventDataGroup& e) {
    return e.eventCategoryType == C::CashCharge || e.eventCategoryType == C::AccrueEvent;
  };
  if (int k = Favour(chargeOrAccrue(_a), chargeOrAccrue(_b))) return k;
  // Both entries are on the same side of their start here, since the Favour call on it returned 0,
  // so aStarted speaks for both. Running entries go by the earliest end, waiting ones by the
  // earliest start: with now at 100, a running entry ending at 150 precedes one ending at 200.
  if (int k = aStarted ? Compare(_a.endTime, _b.endTime) : Compare(_a.startTime, _b.startTime))
    return k;
  // An entry without an id precedes one with an id, and two without tie. The ranking entries carry
  // no id either, so two of them with equal times keep the order in which they were added.
  if (!_a.eventUUID || !_b.eventUUID) return Favour(!_a.eventUUID, !_b.eventUUID);
  const int c = _a.eventUUID->compare(*_b.eventUUID);
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

int EventListSort(const EventDataGroup& _a, const EventDataGroup& _b) {
  return EventListSort(_a, _b, Now());
}

bool EventListBefore(const EventDataGroup& _a, const EventDataGroup& _b) {
  return EventListSort(_a, _b) < 0;
}

// The startTime set here is the opening of the next stage, not of the running one, so it usually
// lies in the future. Code that drops waiting entries by startTime must exempt this category, as
// GetEventListDataGroupList does.
std::vector<EventDataGroup> GetMissionEventDataGroupList() {
  const auto* row = CurrentRotationRow();
  if (!row) return {};
  const auto t = UserActionType(Events().rspGetMissionEventInfo_data->CurrentMissionType);
  const int64_t now = Now();
  EventDataGroup e;
  e.eventCategoryType = EventCategoryType::MissionEvent;
  e.endTime = ConvertDateTimeToNanoSec(GetCurMissionEventEndTick(t), now);
  e.startTime = ConvertDateTimeToNanoSec(GetNextMissionEventStartTick(t), now);
  e.missionEventData = *row;
  return {e};
}

// Gives one entry at most, and none when the table lacks a row for the server's EventIDX.
// GetNewbieEventEndTime sorts the held DayInfo in place on the way, so keep no reference to one of
// its elements across this call.
std::vector<EventDataGroup> GetNewbieEventDataGroupList() {
  if (!CheckNewbieEventEnableState()) return {};
  const int32_t idx = Events().rspGetEventNewbieLordInfo_data->EventIDX;
  for (const auto& row : datatables::SpecialEventTable()->EventNewbie_Attribute) {
    if (row.EventNewbieIDX != idx) continue;
    EventDataGroup e;
    e.eventCategoryType = EventCategoryType::NewbieEvent;
    e.endTime = ConvertDateTimeToNanoSec(GetNewbieEventEndTime(), Now());
    e.newbieEventData = row;
    return {e};
  }
  return {};
}

// startTime stays 0, so a charge offer ranks as started even when its schedule begins later.
std::vector<EventDataGroup> GetCashChargeEventDataGroupList() {
  std::vector<EventDataGroup> list;
  const int64_t now = Now();
  for (const auto& schedule : GetFirstChargeEventList()) {
    EventDataGroup e;
    e.eventCategoryType = EventCategoryType::CashCharge;
    // The end shown is the next rotation turn or the schedule's end, whichever comes first, not
    // simply EndTime. Adding the remaining time back to the same now restores that moment.
    e.endTime =
        base::SaturatingAdd<int64_t, int64_t>(now, GetFirstChrgetDisplayRemainTick(schedule, now));
    e.cashChargeEventData = schedule;
    e.eventUUID = schedule.ScheduleUUID.value_or("");
    list.push_back(std::move(e));
  }
  return list;
}

std::vector<EventDataGroup> GetSeasonalEventDataGroupList() {
  std::vector<EventDataGroup> list;
  for (const auto& event : Events().seasonalEventList) {
    EventDataGroup e;
    // The category comes from the sub-info, not from the event record. Without sub-info for the
    // id, CheckAccrueEvent is false and the event is listed as an ordinary seasonal one, which
    // also costs it the charge-or-accrue precedence in the sort.
    e.eventCategoryType = CheckAccrueEvent(event.EventID.value_or(""))
                              ? EventCategoryType::AccrueEvent
                              : EventCategoryType::SeasonalEvent;
    e.startTime = event.StartTime;
    e.endTime = event.EndTime;
    e.seasonalEventData = event;
    e.eventUUID = event.EventID.value_or("");
    list.push_back(std::move(e));
  }
  return list;
}

std::vector<EventDataGroup> GetActionRankingDataGroupList(ActionPointRankingGroupType _Type) {
  const auto* info = GetActionRankingInfo(_Type);
  if (!info) return {};  // no ranking of the group is known
  EventDataGroup e;
  e.eventCategoryType = EventCategoryType::ActionRanking;
  e.startTime = info->StartTime;
  e.endTime = info->EndTime;
  e.actionRankingData = *info;
  return {e};
}

// The login record's flag gates the whole list, and the check on login must come first because the
// record may be absent.
std::vector<EventDataGroup> GetAccumAttendanceEventDataGroupList() {
  const auto& login = core::GameData::rspLoginByExtAuthkey;
  if (!login || !login->IsShowAccumAttendEventPopup) return {};
  std::vector<EventDataGroup> list;
  const int64_t now = Now();
  for (const auto& event : ListOf(Events().accumAttendEventInfo_data->AccumAttendInfoList)) {
    // Entries appear from their preview time on, so one may be listed while its startTime is still
    // ahead. The event hall keeps such an entry; the event list removes it.
    if (!(event.PreviewTime < now)) continue;
    EventDataGroup e;
    e.eventCategoryType = EventCategoryType::AccumAttendance;
    e.startTime = event.StartTime;
    e.endTime = event.EndTime;
    e.eventUUID = std::to_string(event.EventNum);
    e.accumAttendanceEventData = event;
    list.push_back(std::move(e));
  }
  return list;
}

namespace {

// The order of the calls matters for ties: Sort is stable, so entries that compare equal stay as
// joined here, for instance raid before invasion.
std::vector<EventDataGroup> Concatenated(bool withNewbie) {
  std::vector<EventDataGroup> list = GetMissionEventDataGroupList();
  const auto add = [&list](std::vector<EventDataGroup> more) {
    for (auto& e : more) list.push_back(std::move(e));
  };
  if (withNewbie) add(GetNewbieEventDataGroupList());
  add(GetCashChargeEventDataGroupList());
  add(GetSeasonalEventDataGroupList());
  add(GetActionRankingDataGroupList(ActionPointRankingGroupType::APRGT_RaidEvent));
  add(GetActionRankingDataGroupList(ActionPointRankingGroupType::APRGT_MonsterInvadeEvent));
  add(GetAccumAttendanceEventDataGroupList());
  return list;
}

// The time is read once for the whole sort. If each comparison read the clock, an entry could pass
// its start midway and the comparisons would contradict each other, which std::stable_sort does
// not allow.
void Sort(std::vector<EventDataGroup>& list) {
  const int64_t now = Now();
  std::stable_sort(list.begin(), list.end(),
                   [now](const auto& a, const auto& b) { return EventListSort(a, b, now) < 0; });
}

}  // namespace

std::vector<EventDataGroup> GetEventHallDataGroupList() {
  auto list = Concatenated(true);
  Sort(list);
  return list;
}

std::vector<EventDataGroup> GetEventListDataGroupList() {
  auto list = Concatenated(false);
  const int64_t now = Now();
  // An entry starting exactly at now is kept here, though EventListSort still ranks it among the
  // waiting ones.
  std::erase_if(list, [now](const EventDataGroup& e) {
    return e.eventCategoryType != EventCategoryType::MissionEvent && e.startTime > now;
  });
  Sort(list);
  return list;
}

bool CheckMissionEventEnableState() { return CurrentRotationRow() != nullptr; }

// Returns copies, so the result survives a refresh of the held list. Only the start is tested,
// strictly; EndTime plays no part.
std::vector<pc::SeasonalEventInfo> GetEnableSeasonalEventInfoList() {
  std::vector<pc::SeasonalEventInfo> list;
  const int64_t now = Now();
  for (const auto& event : Events().seasonalEventList)
    if (event.StartTime < now) list.push_back(event);
  return list;
}

bool CheckSeasonalEventEnableState() { return !GetEnableSeasonalEventInfoList().empty(); }

const std::vector<pc::CashChargeEventScheduleInfo>& GetFirstChargeEventList() {
  return ListOf(Events().rspGetCashChargeEventInfo_data->EventList);
}

// Null both when EventInfo is not there and when no entry has the group, so callers need a single
// test. The first matching entry wins.
const pc::RspGetRankingEventTime_data* GetActionRankingInfo(ActionPointRankingGroupType _Type) {
  if (!core::GameData::EventInfo) return nullptr;
  for (const auto& entry : Events().actionPointEventList)
    if (entry.RankingGroupType == static_cast<uint16_t>(_Type)) return &entry;
  return nullptr;
}

bool CheckOpenActionEvent(ActionPointRankingGroupType _Type) {
  const auto* info = GetActionRankingInfo(_Type);
  return info && info->IsStart;
}

// The newbie and attendance events do not count here, so this can be false while the event hall
// still has entries.
bool CheckNonRegularEventEnableState() {
  const bool mission = CheckMissionEventEnableState();
  const bool charge = !GetFirstChargeEventList().empty();
  const bool seasonal = CheckSeasonalEventEnableState();
  const bool raid = CheckOpenActionEvent(ActionPointRankingGroupType::APRGT_RaidEvent);
  const bool invade = CheckOpenActionEvent(ActionPointRankingGroupType::APRGT_MonsterInvadeEvent);
  return mission || charge || seasonal || raid || invade;
}

bool CheckNonRegularEventNotiEnableState() { return false; }

bool CheckAccrueEventType(UserActionType _UserActionType) {
  return _UserActionType == UserActionType::UAT_GetPurchasedGoldCoin ||
         _UserActionType == UserActionType::UAT_UseAllTypeGoldCoin;
}

// The first step alone decides, on the assumption that the steps of one event share an action
// type. An event without steps is not an accrue event.
bool CheckAccrueEvent(const std::string& _EventID) {
  const auto* sub = FindSubInfo(_EventID);
  if (!sub) return false;
  const auto& list = ListOf(sub->AccumulateTypeEventList);
  return !list.empty() && CheckAccrueEventType(UserActionType(list.front().UserActionType));
}

bool CheckExistAccrueConsumeEvent() { return false; }
bool CheckExistAccrueChargeEvent() { return false; }

// Walks all sub-infos instead of stopping at the first hit, so that a later carrier of the buff
// replaces an earlier one.
const pc::SeasonalEventInfo* GetSeasonalEventInfo(nDataTables::BuffEffectIDType _Type) {
  const pc::SeasonalEventInfo* result = nullptr;
  for (const auto& sub : Events().seasonEventSubInfoList) {
    if (!sub.rspGetSeasonEventSubInfo_data) continue;
    const auto& buffs = ListOf(sub.rspGetSeasonEventSubInfo_data->BuffTypeEventList);
    if (std::none_of(buffs.begin(), buffs.end(),
                     [_Type](const auto& b) { return b.BuffType == static_cast<uint16_t>(_Type); }))
      continue;
    // Clears the earlier find before the lookup. If the last carrier's id is not in
    // seasonalEventList, the result is null rather than the event of a previous carrier.
    result = nullptr;
    for (const auto& event : Events().seasonalEventList)
      if (event.EventID.value_or("") == sub.eventID) {
        result = &event;
        break;
      }
  }
  return result;
}

// Can be negative once EndTime has passed, and is 0 exactly on a rotation turn. While the offer
// has not begun, the first boundary is StartTime itself, so the result counts down to the start,
// or to the end if that is earlier.
int64_t GetFirstChrgetDisplayRemainTick(const pc::CashChargeEventScheduleInfo& _data, int64_t now) {
  int64_t p = 0;
  for (const auto& row : datatables::CashchargeEventTable()->CashChargeEvent)
    if (static_cast<int32_t>(row.CashChargeEventType) == _data.CashChargeEventType) {
      p = base::SaturatingMul(int64_t{row.RewardRotationDay}, int64_t{86'400'000'000'000});
      break;
    }
  if (p <= 0) return base::SaturatingSub(_data.EndTime, now);
  int64_t b = _data.StartTime;
  // Jump to the first rotation boundary at or after now in one step; the distance is taken
  // unsigned, where any start before now fits, so a start of INT64_MIN stays exact.
  if (b < now) {
    const uint64_t behind = static_cast<uint64_t>(now) - static_cast<uint64_t>(b);
    // With a period of 3 days and a start 7 days ago, 7 % 3 is 1 and (3 - 1) % 3 gives 2, so the
    // turn is 2 days ahead. The outer modulo matters at 6 days: 3 - 0 would skip a whole period,
    // and it becomes 0.
    const uint64_t up =
        (static_cast<uint64_t>(p) - behind % static_cast<uint64_t>(p)) % static_cast<uint64_t>(p);
    b = base::SaturatingAdd(now, static_cast<int64_t>(up));
  }
  return base::SaturatingSub(std::min(_data.EndTime, b), now);
}

int64_t GetFirstChrgetDisplayRemainTick(const pc::CashChargeEventScheduleInfo& _data) {
  return GetFirstChrgetDisplayRemainTick(_data, Now());
}

// Sorts a copy, so the held list keeps the server's order, on which CheckAccrueEvent depends
// through its first element.
std::vector<pc::SeasonalEventAccumulateInfo> GetSortedAccrueSteps(const std::string& _EventID) {
  const auto* sub = FindSubInfo(_EventID);
  if (!sub) return {};
  auto steps = ListOf(sub->AccumulateTypeEventList);
  std::stable_sort(steps.begin(), steps.end(),
                   [](const auto& a, const auto& b) { return a.CompleteValue < b.CompleteValue; });
  return steps;
}

bool IsAccrueStepReached(const pc::SeasonalEventAccumulateInfo& step, int64_t value) {
  return value >= step.CompleteValue;
}

// Without a box row for the type the result is nullopt, which GetAccrueStepRewardItems reads as
// "not a box" and answers with the plain item.
std::optional<std::vector<pc::InvenItem>> GetFixedRewardBoxItems(uint16_t itemType) {
  for (const auto& box : datatables::ItemTable()->Item_FixedRewardBox)
    if (static_cast<uint16_t>(box.ItemTypeNum) == itemType)
      return datatables::RewardTable()->GetRewardItemList(
          nDataTables::CommonRewardTypeGroup::CRTG_FixReward, box.FixRewardIDX);
  return std::nullopt;
}

std::vector<pc::InvenItem> GetAccrueStepRewardItems(const pc::SeasonalEventAccumulateInfo& step) {
  // A box with 2 of an item and a step count of 3 yields 6. A box with nothing in it yields an
  // empty list, not the box itself.
  if (auto items = GetFixedRewardBoxItems(step.RewardItemType)) {
    for (auto& item : *items)
      item.ItemCount = base::SaturatingMul<int64_t, int64_t>(item.ItemCount, step.RewardItemCount);
    return *items;
  }
  pc::InvenItem item;
  item.ItemType = step.RewardItemType;
  item.ItemCount = step.RewardItemCount;
  return {item};
}

// Drops a repeat only when type and count both match, and keeps first-seen order: type 7 with
// counts 1, 1 and 5 becomes 7 x 1 and 7 x 5. Counts are not summed.
std::vector<pc::InvenItem> GetSeasonalRewardItems(
    const std::vector<pc::SeasonalEventItemRewardInfo>& list) {
  std::vector<pc::InvenItem> out;
  for (const auto& e : list) {
    const bool seen = std::any_of(out.begin(), out.end(), [&e](const pc::InvenItem& i) {
      return i.ItemType == e.RewardItemType && i.ItemCount == e.RewardItemCount;
    });
    if (seen) continue;
    pc::InvenItem item;
    item.ItemType = e.RewardItemType;
    item.ItemCount = e.RewardItemCount;
    out.push_back(item);
  }
  return out;
}

}  // namespace rules::GameUtils
