// The event requests: the event hall, the mission-event histories, the first-charge and
// attendance states, the newbie-event claims, the seasonal and accrue events with their
// one-second timer, the seasonal reward history, and the two seasonal pushes.
//
//   hub->OpenEventHallPopup();                        // the rotation's reply opens the hall
//   hub->ReqGetSeasonEventMainInfoList(SendType::None, next);   // main list, then each sub
//   hub->OpenPopupForAccrueEvent("ev-151");           // the lord's total opens its popup
//
// Replies write GameData::EventInfo and announce through the observers; the screens read
// the event rules (rules/event/). A family of the request hub: GameRoutine derives from it.
// Main thread only.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "routine/HubCore.h"
#include "rules/event/RankingKinds.h"
#include "tables/enums/HeroEnums.h"
#include "tables/enums/ShopEventEnums.h"

namespace packet_client2continent {
struct SeasonalEventActionResult;
struct RspChargeItemForRankingByLord_data;
struct RspGetLordSeasonalEventItemRewardHistory_data;
struct RspGetMissionEventInfo_data;
struct RspGetMissionEventMissionHistory_data;
struct RspGetMissionEventRotationHistory_data;
struct RspGetLordSeasonalEventAccumulateTypeInfo_data;
struct NotiSeasonalEventItemReward_data;
struct NotiSeasonalEventGMEnd_data;
struct RankingInfoForActionPoint;
struct NotiStartRankingEvent_data;
struct RankingHistoryInfoForActionPoint;
}  // namespace packet_client2continent

namespace routine {

class HubEvents : public virtual HubCore {
 public:
  // At most one seasonal timer runs.
  engine::RoutineHandle seasonalEventTimer;

  void OpenEventHallPopup();
  void RspOpenEventHallPopupByMissionEventInfo(
      const std::shared_ptr<packet_client2continent::RspGetMissionEventInfo_data>& rsp);
  void ReqGetMissionEventMissionHistoryForOpenPopup();
  void RspGetMissionEventMissionHistoryForOpenPopup(
      const std::shared_ptr<packet_client2continent::RspGetMissionEventMissionHistory_data>& rsp);
  void ReqGetMissionEventRotationHistoryForOpenPopup();
  void RspGetMissionEventRotationHistoryForOpenPopup(
      const std::shared_ptr<packet_client2continent::RspGetMissionEventRotationHistory_data>& rsp);
  void ReqGetCashChargeEventInfo(net::SendType _sendType = net::SendType::None);
  void ReqGetAccumAttendEventInfo();

  // Newbie-event claims: the stored copy changes only after the server granted the claim.
  void ReqGetEventNewbieAttendanceReward(int _Day);
  void ReqGetEventNewbieMissionReward(int _MissionIDX);
  void ReqGetEventNewbiePointReward(int _RewardStep);

  // The seasonal load chain: the main list, then one sub request at a time in list order;
  // `_CB` runs once after the last reply (at once for an empty list). With `_OnRefused`, an error
  // reply runs the common error action and then `_OnRefused` instead of going on, so that a
  // caller waiting for `_CB` (the login) learns that it never comes.
  using RefusedDelegate =
      std::function<void(packet_client2continent::CommandID, nDataTables::ErrorCode)>;
  void ReqGetSeasonEventMainInfoList(net::SendType _SendType, core::voidDelegate _CB,
                                     RefusedDelegate _OnRefused = {});
  void ReqGetSeasonEventSubInfo(net::SendType _SendType, const std::string& _EventID,
                                core::voidDelegate _CB, RefusedDelegate _OnRefused = {});
  // A screen of an event whose sub information the walk did not bring (refused before it, or
  // past core::kSeasonSubInfoAskedAhead) asks it here first (at once when held) and opens in
  // `_CB`.
  void EnsureSeasonEventSubInfo(const std::string& _EventID, core::voidDelegate _CB);
  void ReqGetSeasonalEventHistoryForOpenPopup();
  void RspGetSeasonalEventHistoryForOpenPopup(
      const std::shared_ptr<
          packet_client2continent::RspGetLordSeasonalEventItemRewardHistory_data>& rsp);
  // Page 0 replaces the stored first page; every page reaches OnAddSeasonalEventHistory.
  void ReqGetLordSeasonalEventItemRewardHistory(int _Page = 0);
  using AccumulateCallBack = std::function<void(
      const std::shared_ptr<
          packet_client2continent::RspGetLordSeasonalEventAccumulateTypeInfo_data>&)>;
  void ReqGetLordSeasonalEventAccumulateTypeInfo(const std::string& _EventID,
                                                 nDataTables::UserActionType _UserActionType,
                                                 uint16_t _Purpose, AccumulateCallBack _CB);
  // An event without a stored accumulate entry asks nothing (logged).
  void OpenPopupForAccrueEvent(const std::string& _EventID);

  void StartCoroutineSeasonalEventTimer();
  static engine::Routine CoroutineSeasonalEventTime(GameRoutine* self);

  void NotifyOnUpdateSeasonalEventInfo();
  void NotifyAddSeasonalEventHistory(
      const std::vector<packet_client2continent::SeasonalEventActionResult>& _HistoryList);
  void NotifyUpdateNewSeasonalEventHistory();
  void NotifyOnUpdateGetCashChargeEventInfo();
  void NotifyUpdateAccumAttendEventInfo();
  void NotifyUpdateNewbieEventInfo();

  // Ranking-event tables (HubRankings.cpp): a page of the current or last ranking, the past
  // cycles, and the rank popup that joins the pages of a ranking up to its shown places.
  using RankingListCallBack =
      std::function<void(const std::vector<packet_client2continent::RankingInfoForActionPoint>&)>;
  using RankingHistoryCallBack = std::function<void(
      const std::vector<packet_client2continent::RankingHistoryInfoForActionPoint>&)>;
  void ReqGetCurrentRankingList(nDataTables::ActionPointRankingType _Type, int _Page,
                                RankingListCallBack _CB);
  void ReqGetLastRankingList(nDataTables::ActionPointRankingType _Type, int _Page,
                             RankingListCallBack _CB);
  void ReqGetRankingHistoryList(nDataTables::ActionPointRankingType _Type,
                                RankingHistoryCallBack _CB);
  void OpenEventHallRankInfoPopup(nDataTables::ActionPointRankingType _Type, bool _Last,
                                  const std::string& _Title, const std::string& _Group);

  // The group's tickets are charged; a group already full (EC_ActionProhibited) counts as
  // charged, and either way the ticket list is asked for again.
  void ReqChargeItemkForRankingByLord(nDataTables::ActionPointRankingGroupType _Type);
  // Charged, or nothing to charge: the tickets again; any other error takes the common action.
  void RspChargeItemkForRaidRankingByLord(
      const std::shared_ptr<packet_client2continent::RspChargeItemForRankingByLord_data>& rsp);
  // A ranking event started: its times, its tickets, the invasion state, then the views.
  void OnNotiStartRankingEvent(const packet_client2continent::NotiStartRankingEvent_data& noti);

  // Standing rankings (HubRankings.cpp): page 0 opens the ranking screen with its request and
  // reply; later pages reach the open screen through OnUpdateRankingData (a RankingReply).
  using RankingDataCallBack = std::function<void(const std::any& request, const std::any& result)>;
  void ReqRankingData(rules::GameUtils::eRankingInfoType _rankingType, int _page,
                      RankingDataCallBack _CB);
  void ReqRankingData(nDataTables::LordRankingType _lordRankingType, int _page,
                      RankingDataCallBack _CB);
  void ReqRankingData(rules::GameUtils::eRankingInfoType _rankingType, int _page);
  void ReqRankingData(nDataTables::LordRankingType _lordRankingType, int _page);
  void OpenUI_RankingInfoUI(rules::GameUtils::eRankingInfoType _rankingType);
  void OpenUI_RankingInfoUI(nDataTables::LordRankingType _lordRankingType);
  void OpenUI_RankingInfoUICB(const std::any& request, const std::any& result);
  // The decoration holders (451), then their popup on the chosen list (palace posts unless
  // said otherwise).
  void OpenPopup_RankerDecorationInfo();
  void OpenPopup_RankerDecorationInfo(rules::GameUtils::RankerDecorationRankType _Type);
  void RspRankingData(const std::any& request, const std::any& result);
  void NotifyOnUpdateRankingData(const std::any& result);

  // The pushes: a seasonal reward (the new-history mark, the item, the wallet) and an event
  // the operators ended.
  void OnNotiSeasonalEventItemReward(
      const packet_client2continent::NotiSeasonalEventItemReward_data& noti);
  void OnNotiSeasonalEventGMEnd(const packet_client2continent::NotiSeasonalEventGMEnd_data& noti);

 private:
  // One step of the sub-information walk: `_At` is where the id stands in the list
  // (std::string::npos when the caller did not take it from there).
  void AskSeasonSub(net::SendType _SendType, const std::string& _EventID, std::size_t _At,
                    core::voidDelegate _CB, RefusedDelegate _OnRefused);
};

}  // namespace routine
