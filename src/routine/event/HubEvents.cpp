// The event requests and what their replies change.
#include "routine/event/HubEvents.h"

#include <algorithm>
#include <any>

#include "base/SaturatingCast.h"
#include "core/EventInfo.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/services/HubPopups.h"
#include "core/services/Services.h"
#include "engine/Log.h"
#include "protocol/EventCommands.h"
#include "protocol/ItemShopCommands.h"
#include "protocol/NotificationRecords.h"
#include "protocol/QuestEventRecords.h"
#include "routine/GameRoutine.h"
#include "routine/HubNet.h"
#include "routine/HubSend.h"
#include "tables/groups/SpecialEventTable.h"
#include "tables/groups/UserTable.h"

namespace routine {

namespace pc = packet_client2continent;
using core::services::HubPopup;
using nDataTables::UserActionType;

namespace {

// GameData::EventInfo must exist before any request or push here is handled; the pointer is not
// tested.
core::cEventInfo& Events() { return *core::GameData::EventInfo; }

// The newbie-event information must already be stored, since the claim handlers read the event's
// index and points through this reference.
pc::RspGetEventNewbieLordInfo_data& Newbie() { return *Events().rspGetEventNewbieLordInfo_data; }

// Each argument is stored in a std::any, so the popup has to read it back with exactly the type
// put in here. Without the popup service nothing opens.
void OpenWith(HubPopup popup, const std::vector<std::any>& args) {
  if (auto* ui = core::services::Get<core::services::HubPopups>())
    ui->OpenPopupWithArgs(popup, false, args);
}

// Marks the first reward entry of that day and mission claimed.
void MarkClaimed(int day, int32_t missionIdx) {
  // Both the day list and a day's reward list are optional, and an absent one leaves everything
  // unchanged. The search ends at the first entry for the day, even when that entry lacks the
  // mission.
  auto& days = Newbie().DayInfo;
  if (!days) return;
  for (auto& d : *days) {
    if (d.Day != day) continue;
    if (d.RewardList)
      for (auto& reward : *d.RewardList)
        if (reward.MissionIDX == missionIdx) {
          reward.RewardState = 3;
          return;
        }
    return;
  }
}

// A refused step of a walk its caller waits on: the common error action, then the caller.
bool SeasonWalkRefused(pc::CommandID command, nDataTables::ErrorCode error,
                       const HubEvents::RefusedDelegate& onRefused) {
  // True means the walk must stop here. Without a delegate the result is false even for an error,
  // as the walk then relies on the common handling of replies.
  if (!onRefused || error == nDataTables::ErrorCode::EC_None) return false;
  // Requests with a refusal delegate are sent without the common error action, so it has to be run
  // by hand here. It comes before the delegate, which may already move the caller on.
  if (HubNet* net = HubNet::Current()) net->IsError(command, error);
  onRefused(command, error);
  return true;
}

}  // namespace

void HubEvents::OpenEventHallPopup() {
  Send(pc::ReqGetMissionEventInfo_data{},
       [this](const std::shared_ptr<pc::RspGetMissionEventInfo_data>& rsp) {
         RspOpenEventHallPopupByMissionEventInfo(rsp);
       });
}

void HubEvents::RspOpenEventHallPopupByMissionEventInfo(
    const std::shared_ptr<pc::RspGetMissionEventInfo_data>& rsp) {
  // The reply is stored before the popup opens, so the hall finds the new rotation when it reads
  // EventInfo.
  Events().rspGetMissionEventInfo_data = rsp;
  if (auto* ui = core::services::Get<core::services::HubPopups>())
    ui->OpenPopupOfType(HubPopup::EventHall, false);
}

void HubEvents::ReqGetMissionEventMissionHistoryForOpenPopup() {
  Send(pc::ReqGetMissionEventMissionHistory_data{},
       [this](const std::shared_ptr<pc::RspGetMissionEventMissionHistory_data>& rsp) {
         RspGetMissionEventMissionHistoryForOpenPopup(rsp);
       });
}

void HubEvents::RspGetMissionEventMissionHistoryForOpenPopup(
    const std::shared_ptr<pc::RspGetMissionEventMissionHistory_data>& rsp) {
  // This popup also serves the rotation history. The argument is the shared pointer to the reply,
  // and its type is what differs between the two uses.
  OpenWith(HubPopup::EventHallRankInfo, {rsp});
}

void HubEvents::ReqGetMissionEventRotationHistoryForOpenPopup() {
  Send(pc::ReqGetMissionEventRotationHistory_data{},
       [this](const std::shared_ptr<pc::RspGetMissionEventRotationHistory_data>& rsp) {
         RspGetMissionEventRotationHistoryForOpenPopup(rsp);
       });
}

void HubEvents::RspGetMissionEventRotationHistoryForOpenPopup(
    const std::shared_ptr<pc::RspGetMissionEventRotationHistory_data>& rsp) {
  OpenWith(HubPopup::EventHallRankInfo, {rsp});
}

// The stored reply is replaced as a whole before the observers are told, so they read the new
// state.
void HubEvents::ReqGetCashChargeEventInfo(net::SendType _sendType) {
  Send(
      pc::ReqGetCashChargeEventInfo_data{},
      [this](const std::shared_ptr<pc::RspGetCashChargeEventInfo_data>& rsp) {
        Events().rspGetCashChargeEventInfo_data = rsp;
        NotifyOnUpdateGetCashChargeEventInfo();
      },
      _sendType);
}

void HubEvents::ReqGetAccumAttendEventInfo() {
  Send(pc::ReqGetAccumAttendEventInfo_data{},
       [this](const std::shared_ptr<pc::RspGetAccumAttendEventInfo_data>& rsp) {
         Events().accumAttendEventInfo_data = rsp;
         NotifyUpdateAccumAttendEventInfo();
       });
}

// The reply carries nothing that is used: after the grant, the points and the reward come from the
// local mission table, and the stored newbie information is changed to match.
void HubEvents::ReqGetEventNewbieAttendanceReward(int _Day) {
  pc::ReqGetEventNewbieAttendanceReward_data req;
  req.Day = static_cast<uint16_t>(_Day);
  Send(req, [this, _Day](const std::shared_ptr<pc::RspGetEventNewbieAttendanceReward_data>&) {
    auto& info = Newbie();
    const nDataTables::cEventNewbie_Mission* row = nullptr;
    // Three tests pick the row: the running event, the day, and the attendance action. The last
    // one is needed because the table also holds other missions for the same day.
    for (const auto& r : datatables::SpecialEventTable()->EventNewbie_Mission)
      if (r.EventNewbieIDX == info.EventIDX && r.DayCount == _Day &&
          r.UserActionType == UserActionType::UAT_NewbieEventDaillyAttand) {
        row = &r;
        break;
      }
    if (row) {
      MarkClaimed(_Day, row->MissionIDX);
      // The sum stops at the limit of int64_t instead of overflowing.
      info.Point = base::SaturatingAdd(info.Point, int64_t{row->GetPoint});  // a server count
      Self().RecieveQuestReward(row->GetFixReward);
    } else {
      engine::log::Warning("newbie event: no attendance row for day " + std::to_string(_Day));
    }
    // The announcement goes out even when no row was found, so a screen waiting for the claim's
    // answer is still told.
    NotifyUpdateNewbieEventInfo();
  });
}

// A mission is found by its index alone, unlike the attendance claim, and the row's DayCount then
// tells MarkClaimed under which stored day to look.
void HubEvents::ReqGetEventNewbieMissionReward(int _MissionIDX) {
  pc::ReqGetEventNewbieMissionReward_data req;
  req.MissionIDX = _MissionIDX;
  Send(req, [this, _MissionIDX](const std::shared_ptr<pc::RspGetEventNewbieMissionReward_data>&) {
    const nDataTables::cEventNewbie_Mission* row = nullptr;
    for (const auto& r : datatables::SpecialEventTable()->EventNewbie_Mission)
      if (r.MissionIDX == _MissionIDX) {
        row = &r;
        break;
      }
    if (row) {
      MarkClaimed(row->DayCount, _MissionIDX);
      Newbie().Point = base::SaturatingAdd(Newbie().Point, int64_t{row->GetPoint});
      Self().RecieveQuestReward(row->GetFixReward);
    } else {
      engine::log::Warning("newbie event: no mission row " + std::to_string(_MissionIDX));
    }
    NotifyUpdateNewbieEventInfo();
  });
}

void HubEvents::ReqGetEventNewbiePointReward(int _RewardStep) {
  pc::ReqGetEventNewbiePointReward_data req;
  req.RewardStep = static_cast<uint16_t>(_RewardStep);
  Send(req, [this, _RewardStep](const std::shared_ptr<pc::RspGetEventNewbiePointReward_data>&) {
    auto& info = Newbie();
    const nDataTables::cEventNewbie_PointMission* row = nullptr;
    for (const auto& r : datatables::SpecialEventTable()->EventNewbie_PointMission)
      if (r.EventNewbieIDX == info.EventIDX && r.PointMissionGrade == _RewardStep) {
        row = &r;
        break;
      }
    // The step is recorded before the row is checked: the server has granted it, so the progress
    // moves on even if the local table has no reward to show for it.
    info.PointRewardStep = static_cast<uint16_t>(_RewardStep);
    if (row)
      Self().RecieveQuestReward(row->PointMissionFixReward);
    else
      engine::log::Warning("newbie event: no point step " + std::to_string(_RewardStep));
    NotifyUpdateNewbieEventInfo();
  });
}

// This starts the walk: it stores the main list and hands its first id to AskSeasonSub, which asks
// for the sub information one event at a time.
void HubEvents::ReqGetSeasonEventMainInfoList(net::SendType _SendType, core::voidDelegate _CB,
                                              RefusedDelegate _OnRefused) {
  // With a refusal delegate the common error action is switched off for this request, so that
  // SeasonWalkRefused can run it once and then tell the caller.
  Send(
      pc::ReqGetSeasonEventMainInfoList_data{},
      [this, _SendType, _CB,
       _OnRefused](const std::shared_ptr<pc::RspGetSeasonEventMainInfoList_data>& rsp) {
        if (SeasonWalkRefused(pc::CommandID::GetSeasonEventMainInfoList, rsp->Error, _OnRefused))
          return;
        auto& events = Events();
        // Both lists start afresh. The sub list has to be emptied because the walk appends to it
        // and compares its size with the limit; old entries would end the walk too early.
        events.seasonalEventList = rsp->EventList.value_or(std::vector<pc::SeasonalEventInfo>{});
        events.seasonEventSubInfoList.clear();
        // An empty list gives an empty id, which AskSeasonSub takes as the end of the walk, so
        // `_CB` then runs at once.
        const std::string first = events.seasonalEventList.empty()
                                      ? std::string()
                                      : events.seasonalEventList.front().EventID.value_or("");
        if (events.seasonalEventList.size() > core::kSeasonSubInfoAskedAhead)
          engine::log::Info("seasonal events: " + std::to_string(events.seasonalEventList.size()) +
                            " listed, the first " + std::to_string(core::kSeasonSubInfoAskedAhead) +
                            " asked ahead");
        AskSeasonSub(_SendType, first, 0, _CB, _OnRefused);
      },
      _OnRefused ? net::WithoutCommonErrorAction(_SendType) : _SendType);
}

void HubEvents::EnsureSeasonEventSubInfo(const std::string& _EventID, core::voidDelegate _CB) {
  const auto& subs = Events().seasonEventSubInfoList;
  // For an empty or already held id `_CB` runs inside this call, so callers must be ready for it
  // before the function returns. An empty id stores nothing, so `_CB` alone does not prove that
  // the information is there.
  if (_EventID.empty() ||
      std::any_of(subs.begin(), subs.end(), [&](const auto& s) { return s.eventID == _EventID; })) {
    if (_CB) _CB();
    return;
  }
  pc::ReqGetSeasonEventSubInfo_data req;
  req.EventID = _EventID;
  // The id and the delegate are captured by copy, since the caller's string may be gone when the
  // reply arrives.
  Send(req, [_EventID, _CB](const std::shared_ptr<pc::RspGetSeasonEventSubInfo_data>& rsp) {
    auto& list = Events().seasonEventSubInfoList;
    // Two taps before the reply ask twice; the later answer wins.
    std::erase_if(list, [&](const core::SeasonEventSubInfo& s) { return s.eventID == _EventID; });
    list.push_back({_EventID, rsp});
    if (_CB) _CB();
  });
}

// No position is known here, so npos makes the reply handler look the id up. The walk then goes on
// with the events after it, and `_CB` waits for the last of them, not just for this one.
void HubEvents::ReqGetSeasonEventSubInfo(net::SendType _SendType, const std::string& _EventID,
                                         core::voidDelegate _CB, RefusedDelegate _OnRefused) {
  AskSeasonSub(_SendType, _EventID, std::string::npos, std::move(_CB), std::move(_OnRefused));
}

void HubEvents::AskSeasonSub(net::SendType _SendType, const std::string& _EventID, std::size_t _At,
                             core::voidDelegate _CB, RefusedDelegate _OnRefused) {
  // The empty id is the walk's end mark, and this is where `_CB` runs. A list entry without an id
  // therefore ends the walk too.
  if (_EventID.empty()) {
    if (_CB) _CB();
    return;
  }
  pc::ReqGetSeasonEventSubInfo_data req;
  req.EventID = _EventID;
  Send(
      req,
      [this, _SendType, _EventID, _At, _CB,
       _OnRefused](const std::shared_ptr<pc::RspGetSeasonEventSubInfo_data>& rsp) {
        // A refusal ends the walk before anything is stored for this event; the sub information
        // gathered so far stays.
        if (SeasonWalkRefused(pc::CommandID::GetSeasonEventSubInfo, rsp->Error, _OnRefused)) return;
        auto& events = Events();
        // The entry is added before the size is compared with the limit below, so the event just
        // answered counts towards it.
        events.seasonEventSubInfoList.push_back({_EventID, rsp});
        const auto& list = events.seasonalEventList;
        // The walk goes on after the entry it asked while that entry still stands there: a list
        // that names one event twice would otherwise send it back to the first of them forever.
        // Otherwise the event is looked up; one gone from the list starts again from the first.
        std::size_t at = _At;
        // The range test must come first: it also catches npos and a list that has become shorter
        // since the request, either of which would make the index invalid.
        if (at >= list.size() || list[at].EventID.value_or("") != _EventID) {
          const auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) {
            return e.EventID.value_or("") == _EventID;
          });
          at = it == list.end() ? std::string::npos : std::size_t(it - list.begin());
        }
        // With the list A, B, C and the reply for A at place 0, the next place is 1 and B is
        // asked. After C the next place is 3, which is past the end, so the walk finishes.
        const std::size_t next = at == std::string::npos ? 0 : at + 1;
        const bool more = next < list.size() &&
                          events.seasonEventSubInfoList.size() < core::kSeasonSubInfoAskedAhead;
        // When the list or the limit is used up the id stays empty, and the call below runs `_CB`
        // instead of sending a request.
        const std::string id = more ? list[next].EventID.value_or("") : "";
        // Each step is sent from the previous reply, so a walk has one request open at a time and
        // its results are stored in the order asked.
        AskSeasonSub(_SendType, id, next, _CB, _OnRefused);
      },
      _OnRefused ? net::WithoutCommonErrorAction(_SendType) : _SendType);
}

void HubEvents::ReqGetSeasonalEventHistoryForOpenPopup() {
  pc::ReqGetLordSeasonalEventItemRewardHistory_data req;
  req.Page = 0;
  Send(req, [this](const std::shared_ptr<pc::RspGetLordSeasonalEventItemRewardHistory_data>& rsp) {
    RspGetSeasonalEventHistoryForOpenPopup(rsp);
  });
}

void HubEvents::RspGetSeasonalEventHistoryForOpenPopup(
    const std::shared_ptr<pc::RspGetLordSeasonalEventItemRewardHistory_data>& rsp) {
  // An absent history is passed as an empty vector, so the popup's argument has the same type in
  // both cases.
  OpenWith(HubPopup::SeasonalEventHistory,
           {rsp->HistoryList.value_or(std::vector<pc::SeasonalEventActionResult>{})});
}

void HubEvents::ReqGetLordSeasonalEventItemRewardHistory(int _Page) {
  pc::ReqGetLordSeasonalEventItemRewardHistory_data req;
  req.Page = _Page;
  Send(req, [this,
             _Page](const std::shared_ptr<pc::RspGetLordSeasonalEventItemRewardHistory_data>& rsp) {
    auto list = rsp->HistoryList.value_or(std::vector<pc::SeasonalEventActionResult>{});
    // Later pages are not stored; they reach the screens through the announcement alone, which
    // carries just the page received.
    if (_Page == 0) Events().seasonalEventHistoryList = list;
    NotifyAddSeasonalEventHistory(list);
  });
}

void HubEvents::ReqGetLordSeasonalEventAccumulateTypeInfo(const std::string& _EventID,
                                                          UserActionType _UserActionType,
                                                          uint16_t _Purpose,
                                                          AccumulateCallBack _CB) {
  pc::ReqGetLordSeasonalEventAccumulateTypeInfo_data req;
  req.EventUUID = _EventID;
  req.UserActionType = static_cast<uint16_t>(_UserActionType);
  req.Purpose = _Purpose;
  Send(req, [cb = std::move(_CB)](
                const std::shared_ptr<pc::RspGetLordSeasonalEventAccumulateTypeInfo_data>& rsp) {
    // The reply goes straight to the callback and is not stored here, so the callback has to keep
    // whatever it needs.
    if (cb) cb(rsp);
  });
}

// Opening takes up to three steps: get the event's sub information if it is not held, read the
// action type from its first accumulate entry, then ask for the lord's total and open the popup
// for that type.
void HubEvents::OpenPopupForAccrueEvent(const std::string& _EventID) {
  const auto& subs = Events().seasonEventSubInfoList;
  const auto it =
      std::find_if(subs.begin(), subs.end(), [&](const auto& s) { return s.eventID == _EventID; });
  // Null here means either that the event is not held or that its stored reply is missing. The two
  // are told apart below, as only the first leads to a request.
  const auto* entries = it != subs.end() && it->rspGetSeasonEventSubInfo_data
                            ? &it->rspGetSeasonEventSubInfo_data->AccumulateTypeEventList
                            : nullptr;
  if (it == subs.end()) {
    // Not among the events asked ahead: ask it now, then open.
    EnsureSeasonEventSubInfo(_EventID, [this, _EventID] {
      const auto& held = Events().seasonEventSubInfoList;
      // The function calls itself again only if the event is now held. For an empty id
      // EnsureSeasonEventSubInfo runs this at once without storing anything, and without the test
      // the two would call each other endlessly.
      if (std::any_of(held.begin(), held.end(),
                      [&](const auto& s) { return s.eventID == _EventID; }))
        OpenPopupForAccrueEvent(_EventID);
    });
    return;
  }
  // The tests go from the outside in: no stored reply, no list in it, an empty list. Only after
  // them may front() be read.
  if (!entries || !*entries || (*entries)->empty()) {
    engine::log::Warning("accrue event: no accumulate entry for " + _EventID);
    return;
  }
  const auto type = UserActionType((*entries)->front().UserActionType);
  ReqGetLordSeasonalEventAccumulateTypeInfo(
      _EventID, type, 0,
      [_EventID,
       type](const std::shared_ptr<pc::RspGetLordSeasonalEventAccumulateTypeInfo_data>& rsp) {
        auto& events = Events();
        // The type decides both the field that keeps the total and the popup that shows it. Any
        // other type opens nothing.
        if (type == UserActionType::UAT_UseAllTypeGoldCoin) {
          events.accrueConsume = rsp->Quantity;
          OpenWith(HubPopup::AccrueConsumeReward, {_EventID, events.accrueConsume, false});
        } else if (type == UserActionType::UAT_GetPurchasedGoldCoin) {
          events.accrueCharge = rsp->Quantity;
          OpenWith(HubPopup::AccrueChargeReward, {_EventID, events.accrueCharge, true});
        }
      });
}

void HubEvents::StartCoroutineSeasonalEventTimer() {
  // The running timer's handle is passed along, so a restart takes the place of the old timer
  // instead of adding a second one.
  StartCoroutine(seasonalEventTimer, CoroutineSeasonalEventTime(&Self()));
}

engine::Routine HubEvents::CoroutineSeasonalEventTime(GameRoutine* self) {
  engine::WaitSeconds second{1.0};
  for (;;) {
    // The list is fetched again on each turn, so changes made during the one-second wait are seen.
    auto& list = Events().seasonalEventList;
    const int64_t now = HubNet::CurrentServerTime();
    // An event is still kept in the second of its end time: with EndTime 1000 it stays at 1000 and
    // goes at 1001.
    const auto removed =
        std::erase_if(list, [now](const pc::SeasonalEventInfo& e) { return e.EndTime < now; });
    if (removed > 0) {
      // The announcement starts a new timer in this one's place.
      self->NotifyOnUpdateSeasonalEventInfo();
      // This coroutine must end here, because its successor is already started; going on would
      // leave two timers checking the same list.
      co_return;
    }
    // With no events left there is nothing to time. A list filled later needs
    // StartCoroutineSeasonalEventTimer to be called again.
    if (list.empty()) co_return;
    co_await second;
  }
}

// Announcing a changed list also restarts the timer, so code that changes the list need not do
// both. The timer is started before the observers are called.
void HubEvents::NotifyOnUpdateSeasonalEventInfo() {
  StartCoroutineSeasonalEventTimer();
  Notify([](core::GameNotification& v) { v.OnUpdateSeasonalEventInfo(); });
}

void HubEvents::NotifyAddSeasonalEventHistory(
    const std::vector<pc::SeasonalEventActionResult>& _HistoryList) {
  Notify([&](core::GameNotification& v) { v.OnAddSeasonalEventHistory(_HistoryList); });
}

void HubEvents::NotifyUpdateNewSeasonalEventHistory() {
  Notify([](core::GameNotification& v) { v.OnUpdateNewSeasonalEventHistory(); });
}

void HubEvents::NotifyOnUpdateGetCashChargeEventInfo() {
  Notify([](core::GameNotification& v) { v.OnUpdateGetCashChargeEventInfo(); });
}

void HubEvents::NotifyUpdateAccumAttendEventInfo() {
  Notify([](core::GameNotification& v) { v.OnUpdateAccumAttendEventInfo(); });
}

void HubEvents::NotifyUpdateNewbieEventInfo() {
  Notify([](core::GameNotification& v) { v.OnUpdateNewbieEventInfo(); });
}

void HubEvents::OnNotiSeasonalEventItemReward(const pc::NotiSeasonalEventItemReward_data& noti) {
  // The mark is set before the announcement, so an observer that reads it at once finds the new
  // history flagged.
  Events().checkNewSeasonalEventHistory = true;
  NotifyUpdateNewSeasonalEventHistory();
  Self().IncreaseItem(noti.ItemType, noti.Count);
  Self().UpdateWalletInfo();
  // The table decides whether this kind of action shows the flying item; the item has been added
  // above in any case. The first row for the action settles it, and an action without a row shows
  // no effect.
  for (const auto& row : datatables::UserTable()->UserActionType_Attribute)
    if (row.UserActionType == UserActionType(noti.UserActionType)) {
      if (row.GetRewardDisplayEffect == 1) {
        pc::InvenItem item;
        item.ItemType = noti.ItemType;
        item.ItemCount = noti.Count;
        Self().MakeGatheringItemEff(item);
      }
      break;
    }
}

void HubEvents::OnNotiSeasonalEventGMEnd(const pc::NotiSeasonalEventGMEnd_data& noti) {
  const std::string id = noti.EventUUID.value_or("");
  auto& events = Events();
  // The event is removed from both lists. If its sub information stayed, EnsureSeasonEventSubInfo
  // would still count the event as held. A walk that is waiting for a reply copes with the shorter
  // list, because it checks its place again.
  std::erase_if(events.seasonalEventList,
                [&](const pc::SeasonalEventInfo& e) { return e.EventID.value_or("") == id; });
  std::erase_if(events.seasonEventSubInfoList,
                [&](const core::SeasonEventSubInfo& s) { return s.eventID == id; });
  // This runs even if the event was not in the list, which costs no more than a timer restart and
  // a refresh of the views.
  NotifyOnUpdateSeasonalEventInfo();
}

}  // namespace routine
