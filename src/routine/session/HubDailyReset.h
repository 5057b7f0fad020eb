// The daily reset: the repeat-period timer, the delayed resets and the daily requests with
// their reply steps.
// A family of the request hub: GameRoutine derives from it, so its members read as
// GameRoutine::Name. Main thread only.
#pragma once

#include "routine/HubCore.h"

namespace routine {

class HubDailyReset : public virtual HubCore {
 public:
  engine::RoutineHandle coroutineRepeatPeriodTimer;
  std::vector<nDataTables::RepeatWorkType> DelayedRepeatWorkTypeList;
  void StartCoroutineRepeatPeriodTimer(bool resetTime);
  void ResetRepeatWorkTypeResetTime();
  static engine::Routine CoroutineRepeatPeriodTimer(GameRoutine* self);
  static engine::Routine CoroutineResetDataByRepeatWorkType(GameRoutine* self,
                                                            nDataTables::RepeatWorkType type);
  static bool CheckDelayedRepeatWordType(nDataTables::RepeatWorkType type);
  bool CheckDelayedResetDataByRepeatWorkType(nDataTables::RepeatWorkType type) const;
  // The screens' guard: while the type's reset waits, the notice popup (100043) and true.
  bool GuardDelayedResetData(nDataTables::RepeatWorkType type);
  void ResetDataByRepeatWorkType(nDataTables::RepeatWorkType type);
  void NotifyFinishCurrentMissionEvent();
  // The daily requests.
  void ReqDailyMissionList();
  void ReqTownMarketInfo();
  void ReqMyLordInfo(core::voidDelegate callback = {});
  void ReqGetGachaGreatmanInfo();
  void ReqGetLordDungeonInfo();
  void ReqGetMissionEventRontationInfo();
  void ReqGetEventNewbieLordInfo();
  void ReqGetEventNewbieLordInfo(net::SendType sendType);
  // Requests of the alliance, statue and fountain families the daily reset sends.
  void ReqGetFountainInfo();
  void ReqGetStatueInfo();
  void NotifyRequestUpdateAllianceTechDate();
  void NotifyResetAllianceDepotDailyCapacity();
  // Reply steps of the daily requests (the quest, shop, lord, great-man and dungeon families).
  void RspTownMarketInfo(const std::shared_ptr<packet_client2continent::RspTownMarketInfo_data>& r);
  // The market list again after a paid refresh.
  void RspTownmarketRefresh(
      const std::shared_ptr<packet_client2continent::RspTownMarketInfo_data>& r);
  // The market and medal events, told to every registered view.
  void NotifyOnUpdateTownMarketInfo();
  void NotifyOnResetTownMarkInfo();
  void NotifyOnRefreshTownMarketInfo();
  void NotifyOnBuyTownMarketItem(int32_t _goodsID, int32_t _soldItemSlot);
  void NotifyOnUpdateEquipMedal();
  void RspGetGachaGreatmanInfo(
      const std::shared_ptr<packet_client2continent::RspGetGachaGreatmanInfo_data>& r);
  void RspGetLordDungeonInfo(
      const std::shared_ptr<packet_client2continent::RspGetLordDungeonInfo_data>& r);

  // The mission event's rotation (kept, then OnUpdateMissionEventRotationInfo, then `done`), and
  // the lord's mission progress, whose reply opens the mission-event popup.
  void ReqGetMissionEventRontationInfo(net::SendType sendType, core::voidDelegate done);
  void RspGetMissionEventRontationInfo(
      const std::shared_ptr<packet_client2continent::RspGetMissionEventInfo_data>& rsp);
  void NotifyUpdateMissionEventRotationInfo();
};

}  // namespace routine
