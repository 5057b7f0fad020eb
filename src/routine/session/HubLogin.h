// The login request and what a restart clears.
// A family of the request hub: GameRoutine derives from it, so its members read as
// GameRoutine::Name. Main thread only.
#pragma once

#include "routine/HubCore.h"

namespace routine {

class HubLogin : public virtual HubCore {
 public:
  void ReqLogin(core::voidDelegate callback);
  // `failed` runs when the login ends without success (no prepared record, an error reply).
  void ReqLogin(core::voidDelegate callback, Gauge gauge, float begin, float end,
                core::voidDelegate failed = {});
  static engine::Routine ReqInactiveLordLogin(GameRoutine* self, core::voidDelegate callback,
                                              Gauge gauge, float begin, float end,
                                              core::voidDelegate failed);
  void PreLoadLocalData();
  void ClearCallback();
  void ClearForRestart();
  void ClearArrivalMarch();
  void ClearTempMarchList();
  // The alliance family's share of the restart.
};

}  // namespace routine
