// Spirits of the resting place and their recharge.
// A family of the request hub: GameRoutine derives from it, so its members read as
// GameRoutine::Name. Main thread only.
#pragma once

#include "routine/HubCore.h"

namespace routine {

class HubTownSpirit : public virtual HubCore {
 public:
  engine::RoutineHandle spiritChargeTimer;
  // The recharge a reload was last sent for: one reload per recharge, even when the server
  // answers with a recharge time already past.
  int64_t spiritReloadedRechargeTick = 0;
  void ReqGetRestingPlaceInfo();
  void ReqGetRestingPlaceInfo(core::voidDelegate callback);
  void ReqGetRestingPlaceInfo_Login();
  // The sign-in's reply: stored sorted, and the recharge routine started.
  void RspGetRestingPlaceInfo_Login(
      const std::shared_ptr<packet_client2continent::RspGetRestingPlaceInfo_data>& rsp);
  void RspGetRestingPlaceInfo(
      const std::shared_ptr<packet_client2continent::RspGetRestingPlaceInfo_data>& rsp);
  void ReqRiseSpirit(const UnitList& units, bool useCoin);
  void ReqRiseSpiritWithGoldCoin(const UnitList& units);
  void ReqDismissSpirit(const packet_client2continent::UnitObj& unit);
  void ReqDismissSpirit(const UnitList& units);
  // Negative when b's unit is weaker than a's: sorting puts the strongest first.
  static int SortSpiritUnitList(const packet_client2continent::UnitObj& a,
                                const packet_client2continent::UnitObj& b);
  static std::shared_ptr<Countdown> SpiritChargeTimer(GameRoutine* self);
  void NotifyUpdateSpiritInfo();
  void NotifyChangeSpiritUnitList();
};

}  // namespace routine
