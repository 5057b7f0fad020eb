// The daily reset: the next reset moment of every repeat work type, the timer that checks them
// once per server-clock minute, the short wait that lets the server finish its own renewal, and
// what each work type asks for again.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "base/NanoTicks.h"
#include "core/EventInfo.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/QuestEventHolders.h"
#include "core/SmallHolders.h"
#include "core/services/HubRules.h"
#include "core/services/Localization.h"
#include "core/services/Services.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceCommands.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/EventCommands.h"
#include "protocol/ItemShopCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/TownCommands.h"
#include "protocol/WorldContentCommands.h"
#include "routine/GameRoutine.h"
#include "routine/HubSend.h"

namespace routine {

namespace pc = packet_client2continent;
using nDataTables::RepeatWorkType;

namespace {

// Keeps a table in GameData with the next reset moment of the repeat work types and acts when one
// passes. A timer routine scans the table whenever the server minute changes, starts a short
// routine for a due type and moves its entry on. That routine may wait first, then sends the
// type's request, changes kept data or tells the views. While it waits, the type stands in
// DelayedRepeatWorkTypeList, which screens can query. The table has to be filled before the timer
// can find anything, since types without an entry are skipped.
constexpr int kLastWorkType = static_cast<int>(RepeatWorkType::RWT_FlowerContentStartDate);

// A type without a repeat-period row never comes due.
int64_t NextResetTime(RepeatWorkType type) {
  auto* rules = core::services::Get<core::services::HubRules>();
  if (!rules) return std::numeric_limits<int64_t>::max();
  const int64_t next = rules->GetNextResetTime(type, HubNet::CurrentServerTime());
  // Returned before the rounding below, so the "never" value stays exactly the maximum.
  if (next == std::numeric_limits<int64_t>::max()) return next;  // never due
  // The moment comes back with the clock's fraction of a second on it; a reset falls on its whole
  // second, or a minute check made earlier in that second would leave it to the next minute.
  const int64_t fraction = ((next % base::kNanoPerSec) + base::kNanoPerSec) % base::kNanoPerSec;
  // The double remainder keeps the fraction positive, so the result is rounded down on both sides
  // of zero: 7200.4 s becomes 7200 s, and -0.25 s has a fraction of 0.75 s and becomes -1 s.
  return next - fraction;
}

// Gives the minute within the hour, 0 to 59, from the server clock: 7265 s is 121 full minutes, so
// the result is 1. The timer only compares it with the previous value, so the hour doesn't matter.
int ServerMinute() {
  const int64_t nanos = HubNet::CurrentServerTime();
  const int64_t seconds = base::NanoToSec(nanos) - (nanos % base::kNanoPerSec < 0 ? 1 : 0);
  const int64_t minuteOfHour = (seconds / 60) % 60;
  return static_cast<int>(minuteOfHour < 0 ? minuteOfHour + 60 : minuteOfHour);
}

}  // namespace

// With `resetTime` the table is rebuilt before the routine starts. Without it the old moments
// stay, so one that passed in the meantime is still found by the routine's first scan.
void HubDailyReset::StartCoroutineRepeatPeriodTimer(bool resetTime) {
  if (resetTime) ResetRepeatWorkTypeResetTime();
  StartCoroutine(coroutineRepeatPeriodTimer, CoroutineRepeatPeriodTimer(&Self()));
}

// Works from the current server time and throws the old table away, so a moment that had passed
// but wasn't picked up yet is dropped, not run.
void HubDailyReset::ResetRepeatWorkTypeResetTime() {
  auto& dic = core::GameData::repeatWorkTypeResetTimeDic;
  dic.clear();
  // Starts at 1, so the enum value 0 gets no entry. The timer's scan walks the same range.
  for (int v = 1; v <= kLastWorkType; ++v) {
    const auto type = static_cast<RepeatWorkType>(v);
    dic[type] = NextResetTime(type);
  }
}

engine::Routine HubDailyReset::CoroutineRepeatPeriodTimer(GameRoutine* self) {
  // No minute has this value, so the first pass scans at once instead of waiting for the minute to
  // change.
  int lastMinute = -1;
  for (;;) {
    const int minute = ServerMinute();
    if (minute != lastMinute) {
      // Read once per scan, so that the types are all compared with the same moment.
      const int64_t now = HubNet::CurrentServerTime();
      auto& dic = core::GameData::repeatWorkTypeResetTimeDic;
      for (int v = 1; v <= kLastWorkType; ++v) {
        const auto type = static_cast<RepeatWorkType>(v);
        auto it = dic.find(type);
        // Only a moment strictly before `now` is due. With a reset at 10:00:00.0 and the new
        // minute first seen at 10:00:00.4 it runs now; a leftover fraction of 0.7 s would have put
        // it off until the scan at 10:01.
        if (it == dic.end() || it->second >= now) continue;
        self->StartRoutine(CoroutineResetDataByRepeatWorkType(self, type));
        // Moving the entry on keeps the next scan from starting the same reset again. A type that
        // has no further reset gets the maximum and stays quiet.
        it->second = NextResetTime(type);
      }
      lastMinute = minute;
    }
    // The clock is polled each second although the scan runs once a minute, so a new minute is
    // noticed about a second after it begins at the latest.
    engine::WaitSeconds second{1.0};
    co_await second;
  }
}

// Handles one due reset. The type is listed before the wait and taken off after the dispatch, so
// GuardDelayedResetData holds screens back for the whole delay, but not until the server's replies
// are in.
engine::Routine HubDailyReset::CoroutineResetDataByRepeatWorkType(GameRoutine* self,
                                                                  RepeatWorkType type) {
  self->DelayedRepeatWorkTypeList.push_back(type);
  if (CheckDelayedRepeatWordType(type)) {
    engine::WaitSeconds renewal{
        static_cast<double>(core::GameConst::DataRenewalClientDelayTimeSec)};
    co_await renewal;
  }
  self->ResetDataByRepeatWorkType(type);
  auto& list = self->DelayedRepeatWorkTypeList;
  // Removes a single entry. If two routines for the same type overlap, each takes off one, and the
  // type counts as waiting until the second is done.
  if (auto it = std::find(list.begin(), list.end(), type); it != list.end()) list.erase(it);
}

// Every type but this one waits for the renewal delay. The exception also has no case in
// ResetDataByRepeatWorkType, so its routine sends nothing.
bool HubDailyReset::CheckDelayedRepeatWordType(RepeatWorkType type) {
  return type != RepeatWorkType::RWT_LogInBonusVipPointReset;
}

bool HubDailyReset::CheckDelayedResetDataByRepeatWorkType(RepeatWorkType type) const {
  return std::find(DelayedRepeatWorkTypeList.begin(), DelayedRepeatWorkTypeList.end(), type) !=
         DelayedRepeatWorkTypeList.end();
}

// True tells the calling screen to stop. The answer rests on the list alone: without the popup
// service the notice is left out, but the caller is still held back.
bool HubDailyReset::GuardDelayedResetData(RepeatWorkType type) {
  if (!CheckDelayedResetDataByRepeatWorkType(type)) return false;
  auto* texts = core::services::Get<core::services::Localization>();
  auto* ui = core::services::Get<core::services::HubPopups>();
  if (ui) ui->OpenOkPopup("", texts ? texts->Get("String_UI_OK", 100043) : std::string(), "", {});
  return true;
}

// Maps a work type to its follow-up. Types without a case end in `default` and do nothing,
// although the timer still tracks their moments.
void HubDailyReset::ResetDataByRepeatWorkType(RepeatWorkType type) {
  auto* rules = core::services::Get<core::services::HubRules>();
  // Without the rules service this counts as not being in an alliance, so the two contribution
  // rank renewals send nothing.
  const bool inAlliance = rules && rules->CheckJoinAlliance();
  switch (type) {
    case RepeatWorkType::RWT_AllianceContributionDailyRankRenewal:
      if (inAlliance) Self().ReqAllianceMemberPrivateList();
      break;
    case RepeatWorkType::RWT_AllianceContributionWeeklyRankRenewal:
      if (inAlliance) {
        Self().ReqGetMyAllianceInfo();
        Self().ReqAllianceMemberPrivateList();
        Self().ReqGetAllianceWeeklyQuestList();
      }
      break;
    case RepeatWorkType::RWT_DailyQuestReset:
      ReqDailyMissionList();
      break;
    case RepeatWorkType::RWT_WeeklyQuestReset:
      Self().ReqGetAllianceWeeklyQuestList();
      break;
    case RepeatWorkType::RWT_FountainofGoddessReset:
      ReqGetFountainInfo();
      break;
    case RepeatWorkType::RWT_ContributeResourceConsumeRotation:
      NotifyRequestUpdateAllianceTechDate();
      break;
    case RepeatWorkType::RWT_MarketGoodsResetTime:
      ReqTownMarketInfo();
      break;
    case RepeatWorkType::RWT_LeaderStatueBuffResetTime:
      ReqGetStatueInfo();
      break;
    case RepeatWorkType::RWT_TownRuinExploreImmediateCompleteCountReset: {
      auto& ruins = core::GameData::MyTownInfo->TownRuinsInfo_data;
      if (ruins && ruins->Info) {
        // No request here: the day's count is put back to its maximum in the kept data, if ruins
        // data has arrived at all.
        ruins->Info->RemainFinishCount = core::GameConst::MaxTownRuinExploreImmediateCompleteCount;
      }
      break;
    }
    case RepeatWorkType::RWT_AllianceDepotDailyCapacityResetTime:
      NotifyResetAllianceDepotDailyCapacity();
      break;
    case RepeatWorkType::RWT_UserPlaytimeResetTime:
      // A new day's steps start over: yesterday's ready ones would ask for a reset step.
      ReqMyLordInfo([this] {
        // Runs after the fresh lord info has been handled. The steps are cleared before the timer
        // restarts and the views are told, so neither works with yesterday's.
        if (auto& town = core::GameData::MyTownInfo) town->gettablePlayTimeRewardType.clear();
        As<HubFountain>().StartCoroutinePlayTimeReward();
        Notify([](core::GameNotification& v) { v.OnNotiStartPlayTimeRewardTimer(); });
      });
      break;
    case RepeatWorkType::RWT_ContinuityAttendanceResetTime:
      Self().HubAttendance::ReqGetSequentialAttendanceInfo(net::SendType::None);
      break;
    // The start of the point calculation ends the running event, which the views learn without a
    // request. The end of the calculation is when the rotation is asked for.
    case RepeatWorkType::RWT_MissionEventMissionPointCalculateStartTime:
      NotifyFinishCurrentMissionEvent();
      break;
    case RepeatWorkType::RWT_MissionEventMissionPointCalculateEndTime:
      ReqGetMissionEventRontationInfo();
      break;
    case RepeatWorkType::RWT_MonthlyAttendanceReset:
      Self().HubAttendance::ReqGetLordMonthlyRewardInfo(net::SendType::None, {});
      break;
    case RepeatWorkType::RWT_EventNewbieDailyReset:
      ReqGetEventNewbieLordInfo();
      break;
    case RepeatWorkType::RWT_VoucherCashPackageRewardCheck:
      Self().ReqGetVoucherCashPackageInfo();
      break;
    case RepeatWorkType::RWT_SlotMachineReset:
      Self().ReqResetMiniGameFreeTicket();
      break;
    case RepeatWorkType::RWT_GoldShopFreeGiftCountResetTime:
      Self().HubAttendance::ReqGetGoldShopFreeGiftInfo(net::SendType::None);
      break;
    case RepeatWorkType::RWT_GreatmanFreeSummonCountReset:
      ReqGetGachaGreatmanInfo();
      break;
    case RepeatWorkType::RWT_StoryDungeonTictketReset:
      ReqGetLordDungeonInfo();
      break;
    case RepeatWorkType::RWT_WorldConquestScheduleRotation:
      Self().ReqGetLordConquestInfo();
      break;
    default:
      break;
  }
}

void HubDailyReset::NotifyFinishCurrentMissionEvent() {
  Notify([](core::GameNotification& v) { v.OnFinishMissionEvent(); });
}

// ---- The daily requests ----------------------------------------------------------------------

void HubDailyReset::ReqDailyMissionList() {
  pc::ReqGetQuestList_data req;
  // The quest list command takes a recycle type; this value limits it to the daily quests.
  req.QuestRecycleType = static_cast<uint16_t>(nDataTables::QuestRecycleType::QRT_Day);
  Send(req, [this](const std::shared_ptr<pc::RspGetQuestList_data>& r) {
    Self().RspDailyMissionList(r);
  });
}

void HubDailyReset::ReqTownMarketInfo() {
  Send(pc::ReqTownMarketInfo_data{}, [this](const std::shared_ptr<pc::RspTownMarketInfo_data>& r) {
    RspTownMarketInfo(r);
    // The period's new goods: an open market rebuilds itself.
    NotifyOnResetTownMarkInfo();
  });
}

// `callback` may be empty. It runs after RspMyLordInfo, so it can rely on that step being done.
void HubDailyReset::ReqMyLordInfo(core::voidDelegate callback) {
  Send(pc::ReqMyLordInfo_data{},
       [this, callback](const std::shared_ptr<pc::RspMyLordInfo_data>& r) {
         Self().RspMyLordInfo(r);
         if (callback) callback();
       });
}

void HubDailyReset::ReqGetGachaGreatmanInfo() {
  Send(pc::ReqGetGachaGreatmanInfo_data{},
       [this](const std::shared_ptr<pc::RspGetGachaGreatmanInfo_data>& r) {
         RspGetGachaGreatmanInfo(r);
       });
}

void HubDailyReset::ReqGetLordDungeonInfo() {
  Send(
      pc::ReqGetLordDungeonInfo_data{},
      [this](const std::shared_ptr<pc::RspGetLordDungeonInfo_data>& r) {
        RspGetLordDungeonInfo(r);
      },
      net::SendType::NotIndicator);
}

// Requests whose reply steps belong to the event, shop and conquest families; until
// they join, the replies are not kept.
void HubDailyReset::ReqGetMissionEventRontationInfo() {
  // Uses the overload defined in HubHudRequests.cpp, which keeps the reply and tells the views; no
  // callback is needed here.
  ReqGetMissionEventRontationInfo(net::SendType::None, {});
}
void HubDailyReset::ReqGetEventNewbieLordInfo() { ReqGetEventNewbieLordInfo(net::SendType::None); }
void HubDailyReset::ReqGetEventNewbieLordInfo(net::SendType sendType) {
  // The reply replaces the kept info, so an open newbie screen and the HUD's mark move on.
  Send(
      pc::ReqGetEventNewbieLordInfo_data{},
      [this](const std::shared_ptr<pc::RspGetEventNewbieLordInfo_data>& r) {
        // Without a reply or a holder the old info stays and no notice goes out.
        if (!r || !core::GameData::EventInfo) return;
        core::GameData::EventInfo->rspGetEventNewbieLordInfo_data = r;
        Self().NotifyUpdateNewbieEventInfo();
      },
      sendType);
}
void HubDailyReset::ReqGetFountainInfo() {
  Send(pc::ReqGetFountainInfo_data{},
       [this](const std::shared_ptr<pc::RspGetFountainInfo_data>& r) {
         // The notice below goes out even if nothing was stored, so views must cope with old or
         // absent fountain info.
         if (r && core::GameData::MyTownInfo) core::GameData::MyTownInfo->FountainInfo = r;
         Notify([](core::GameNotification& v) { v.OnUpdateGetFountainInfo(); });
       });
}
void HubDailyReset::ReqGetStatueInfo() {
  Send(pc::ReqGetStatueInfo_data{}, [this](const std::shared_ptr<pc::RspGetStatueInfo_data>& rsp) {
    Self().RspGetStatueInfo(rsp);
  });
}

void HubDailyReset::NotifyRequestUpdateAllianceTechDate() {
  Notify([](core::GameNotification& v) { v.OnRequestUpdateAllianceTechDate(); });
}
void HubDailyReset::NotifyResetAllianceDepotDailyCapacity() {
  Notify([](core::GameNotification& v) { v.OnResetAllianceDepotDailyCapacity(); });
}

// Reply steps of the daily requests: the owning families keep the replies; the hub tells the
// views.
void HubDailyReset::RspTownMarketInfo(const std::shared_ptr<pc::RspTownMarketInfo_data>& r) {
  if (r && core::GameData::MyTownInfo) core::GameData::MyTownInfo->marketInfo = r;
  NotifyOnUpdateTownMarketInfo();
}
void HubDailyReset::RspTownmarketRefresh(const std::shared_ptr<pc::RspTownMarketInfo_data>& r) {
  RspTownMarketInfo(r);
  NotifyOnRefreshTownMarketInfo();
}
void HubDailyReset::NotifyOnUpdateTownMarketInfo() {
  Notify([](core::GameNotification& v) { v.OnUpdateTownMarketInfo(); });
}
void HubDailyReset::NotifyOnResetTownMarkInfo() {
  Notify([](core::GameNotification& v) { v.OnResetTownMarkInfo(); });
}
void HubDailyReset::NotifyOnRefreshTownMarketInfo() {
  Notify([](core::GameNotification& v) { v.OnRefreshTownMarketInfo(); });
}
void HubDailyReset::NotifyOnBuyTownMarketItem(int32_t _goodsID, int32_t _soldItemSlot) {
  Notify([=](core::GameNotification& v) { v.OnBuyTownMarketItem(_goodsID, _soldItemSlot); });
}
void HubDailyReset::NotifyOnUpdateEquipMedal() {
  Notify([](core::GameNotification& v) { v.OnUpdateEquipMedal(); });
}
void HubDailyReset::RspGetGachaGreatmanInfo(
    const std::shared_ptr<pc::RspGetGachaGreatmanInfo_data>& r) {
  if (r && core::GameData::GreatmanInfo)
    core::GameData::GreatmanInfo->getGachaGreatmanInfo_data = r;
  Self().NotifyUpdateGachaGreatmanInfo();
  // Started last, after the new summon info has been stored.
  Self().StartFreeGreatmanFragementTimer();
}
void HubDailyReset::RspGetLordDungeonInfo(
    const std::shared_ptr<pc::RspGetLordDungeonInfo_data>& r) {
  auto& held = core::GameData::StoryDungeonData;
  if (!held) held = std::make_shared<core::cStoryDungeonData>();
  // Has to be read before the reply replaces the held info, or the comparison at the end would
  // find no change.
  const int before =
      held->RspGetLordDungeonInfo ? held->RspGetLordDungeonInfo->LastClearStoryDungeonStageID : 0;
  if (r) held->RspGetLordDungeonInfo = r;
  Self().NotifyChangeStoryDungeonTicketCount();
  // The ticket notice goes out each time, this one only when the last cleared stage moved. With
  // nothing held, a reply of 12 sends both; a later reply of 12 sends only the ticket notice.
  if (r && r->LastClearStoryDungeonStageID != before) Self().NotifyUpdateStoryDungeonClearInfo();
}

}  // namespace routine
