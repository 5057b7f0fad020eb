// Nation change, which travels with the castle upgrade.
// A family of the request hub: GameRoutine derives from it, so its members read as
// GameRoutine::Name. Main thread only.
#pragma once

#include "routine/HubCore.h"

namespace routine {

class HubTownNation : public virtual HubCore {
 public:
  void ReqWannabeNation(nDataTables::NationType nationType);
  void ReqWannabeNationWithGoldCoin(nDataTables::NationType nationType);
  void ReqWannabeNationImmediately(nDataTables::NationType nationType);
  void SendAttributionLog_Nation(nDataTables::NationType nationType);
};

}  // namespace routine
