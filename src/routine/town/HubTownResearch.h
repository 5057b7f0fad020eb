// Town research, its countdown and the lord's power.
// A family of the request hub: GameRoutine derives from it, so its members read as
// GameRoutine::Name. Main thread only.
#pragma once

#include "routine/HubCore.h"

namespace routine {

class HubTownResearch : public virtual HubCore {
 public:
  engine::RoutineHandle IEResearchTownTechTimer;
  void ReqResearchTownTech(uint16_t techType);
  void ReqResearchTownTechWithGoldCoin(uint16_t techType);
  void ReqResearchTownTechImmediately(uint16_t techType);
  void ReqFinishResearchTownTechInProgress();
  void ReqCancelResearchTownTech();
  void ReqCollectTownTech();
  void RspCollectTownTechCB(
      const std::shared_ptr<packet_client2continent::RspCollectTownTech_data>& rsp);
  void ReqAccelerateTownTech(const packet_client2continent::InvenItem& useItem);
  void ResearchTownTech(uint16_t techType, int64_t endTick);
  void StartResearchTownTechTimer();
  void StopResearchTownTechTimer();
  static engine::Routine ResearchTownTechTimer(GameRoutine* self);
  // The countdown has already shown its last update (shownLastUpdate): the finish adds none.
  void FinishResearchTech(bool needNoti, bool shownLastUpdate = false);
  void ResetPower();
  void NotifyStartResearchTownTechTimer(const packet_client2continent::BuildingObj& academy);
  void NotifyUpdateResearchTownTechTimer(const packet_client2continent::BuildingObj& academy,
                                         int64_t remain, float progress);
  void NotifyFinishResearchTownTechTimer(const packet_client2continent::BuildingObj& academy);
  void NotifyCancelResearchTownTechTimer(const packet_client2continent::BuildingObj& academy);
  void NotifyOnCollectedTownTech(const packet_client2continent::BuildingObj& academy);
  void NotifyUsedBoostItem(int64_t remainTime);
};

}  // namespace routine
