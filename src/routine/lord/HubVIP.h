// VIP points and the active-time countdown: the lord re-read on a VIP flag, the points' and
// level's announcements, and the one countdown of the time VIP stays active.
//
//   hub->UpdateVIPPoint();        // re-reads the lord; a new level opens its popup
//   hub->StartVIPActiveTimer();   // replaces the running countdown
//
// A family of the request hub: GameRoutine derives from it. Main thread only.
#pragma once

#include <cstdint>

#include "routine/HubCore.h"

namespace routine {

class HubVIP : public virtual HubCore {
 public:
  engine::RoutineHandle IEVIPActiveTimer;

  void UpdateVIPPoint();
  static engine::Routine VIPActiveTimer(HubVIP* self);
  void StartVIPActiveTimer();
  void StopVIPActiveTimer();

  void NotifyOnUpdateVIPPoint();
  void NotifyStartVIPActiveTimer();
  void NotifyUpdateVIPActiveTimer(int64_t remain);
  void NotifyFinishVIPActiveTimer();

  // What the lord's re-read decided: the points were announced, the level rose from `from`.
  struct VIPPointChange {
    bool pointChanged = false;
    bool levelUp = false;
    int32_t fromLevel = 0;
  };
  // Applies the re-read lord's points against the noted ones (caps points at the top level).
  VIPPointChange ApplyVIPPoint(int32_t notedPoint, int32_t notedLevel);
};

}  // namespace routine
