// The coach and the shipwreck box.
// A family of the request hub: GameRoutine derives from it, so its members read as
// GameRoutine::Name. Main thread only.
#pragma once

#include "routine/HubCore.h"

namespace routine {

class HubTownCoach : public virtual HubCore {
 public:
  engine::RoutineHandle IETownCoachTimer;
  engine::RoutineHandle IEWreckBoxTimer;
  void ReqGatherTownCoachItem();
  void ReqGatherTownShipwreckItem();
  void StartTownCoachTimer();
  void StopTownCoachTimer();
  static engine::Routine TownCoachTimer(GameRoutine* self);
  void StartWreckBoxTimer();
  static engine::Routine WreckBoxTimer(GameRoutine* self);
  void NotifyStartTownCoachTimer();
  void NotifyUpdateTownCoachTimer(int64_t remain);
  void NotifyFinishTownCoachTimer();
  void NotifyGatherTownCoachItem();
  void NotiOnNotiReciveAbleWreckBox();
};

}  // namespace routine
