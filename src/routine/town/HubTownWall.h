// The wall: healing, fire and the gate's state.
// A family of the request hub: GameRoutine derives from it, so its members read as
// GameRoutine::Name. Main thread only.
#pragma once

#include "routine/HubCore.h"

namespace routine {

class HubTownWall : public virtual HubCore {
 public:
  engine::RoutineHandle IEWallHealTimer;
  engine::RoutineHandle IEWallBurnTimer;
  void ReqHealHomeTownWall();
  void ReqEndHomeTownWallFire();
  void StartWallHealTimer();
  void StopWallHealTimer();
  static engine::Routine WallHealTimer(GameRoutine* self);
  void StartWallBurnTimer();
  // Notifies the fire's finish when a fire routine was held, even one already over.
  void StopWallBurnTimer();
  static std::shared_ptr<Countdown> WallBurnTimer(GameRoutine* self);
  // The gate's state from the wall damage and a running gate upgrade.
  void SetGateBuildingState();
  void NotifyUpdateWallDamage();
  void NotifyHealHomeTownWall();
  void NotifyStartWallHealTimer();
  void NotifyUpdateWallHealTimer(int64_t elapsed, int64_t total, int64_t remain, float progress);
  void NotifyFinishWallHealTimer();
  void NotifyStartWallBurnTimer();
  void NotifyUpdateWallBurnTimer(int64_t elapsed, int64_t total, int64_t remain, float progress);
  void NotifyFinishWallBurnTimer();
  void NotifyChangeGateBuildingState();
};

}  // namespace routine
