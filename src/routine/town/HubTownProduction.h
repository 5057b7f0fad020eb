// Resource production countdowns and collection.
// A family of the request hub: GameRoutine derives from it, so its members read as
// GameRoutine::Name. Main thread only.
#pragma once

#include "routine/HubCore.h"

namespace routine {

class HubTownProduction : public virtual HubCore {
 public:
  std::map<int32_t, engine::RoutineHandle> ResourceProductionTimerDic;
  void StartResourceProductionTimer(const packet_client2continent::BuildingObj& building);
  void StopResourceProductionTimer(const packet_client2continent::BuildingObj& building);
  static std::shared_ptr<Countdown> ResourceProductionTimer(GameRoutine* self, int32_t pos);
  void ReqCollectResource(int32_t pointIdx);
  // Applies a collection to the point the reply names.
  void RspCollectResource(
      const std::shared_ptr<packet_client2continent::RspCollectResource_data>& rsp);
  void NotifyStartResourceProductionTimer(const packet_client2continent::BuildingObj& building);
  void NotifyUpdateResourceProductionTimer(const packet_client2continent::BuildingObj& building,
                                           int64_t last, int64_t total, int64_t remain,
                                           float progress);
  void NotifyFinishResourceProductionTimer(const packet_client2continent::BuildingObj& building);
  void NotifyOnCollectedResource(const packet_client2continent::RspCollectResource_data& rsp);
};

}  // namespace routine
