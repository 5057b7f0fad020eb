// Boosting a resource building and moving buildings.
// A family of the request hub: GameRoutine derives from it, so its members read as
// GameRoutine::Name. Main thread only.
#pragma once

#include "routine/HubCore.h"

namespace routine {

class HubTownMove : public virtual HubCore {
 public:
  // Collects first, then boosts by item or gold coins (HubTownMove.cpp).
  void ReqBoostResourceBuildingInPos(bool bUseGoldCoin, int32_t buildingPos,
                                     core::voidDelegate callBack = {});
  // The moves of the last move request; its reply works on these.
  std::shared_ptr<std::vector<packet_client2continent::BuildingMoveInfo>> BuildingMoveInfoList;
  void ReqMoveBuildings(const std::vector<packet_client2continent::BuildingMoveInfo>& moves);
  void ReqMyTownFarmInfoList();
  void NotifyMoveBuildings();
};

}  // namespace routine
