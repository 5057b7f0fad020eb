// Thieves in the town and the building point groups.
// A family of the request hub: GameRoutine derives from it, so its members read as
// GameRoutine::Name. Main thread only.
#pragma once

#include "routine/HubCore.h"

namespace routine {

class HubTownThief : public virtual HubCore {
 public:
  engine::RoutineHandle IEThiefTimer;
  void StartThiefTimer();
  static std::shared_ptr<Countdown> ThiefTimer(GameRoutine* self);
  // failed runs after the common error action when the server refuses the reward.
  void ReqTakeCatchThiefReward(core::voidDelegate failed = nullptr);
  // failed runs after the common error action when the server refuses the opening.
  void ReqOpenBuildingPointGroup(nDataTables::BuildingPointGroupType group,
                                 core::voidDelegate failed = nullptr);
  void NotifyOnTakeCatchThiefReward(
      const packet_client2continent::RspTakeCatchThiefReward_data& rsp);
  void NotifyOpenBuildingPointGroup(nDataTables::BuildingPointGroupType group);
  void NotiSpawnThief();
};

}  // namespace routine
