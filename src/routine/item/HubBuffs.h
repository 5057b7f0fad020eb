// The lord's buffs and the lord's and alliance's effects, and the march refresh when a
// gathering buff changes while a march gathers.
// A family of the request hub: GameRoutine derives from it, so its members read as
// GameRoutine::Name. Main thread only.
#pragma once

#include "routine/HubCore.h"

namespace packet_client2continent {
struct RspMyBuffEffectInfo_data;
}  // namespace packet_client2continent

namespace routine {

class HubBuffs : public virtual HubCore {
 public:
  // Asks for the whole buff-and-effect record again, without the connection indicator.
  void BuffEffectInfoUpdate(core::voidDelegate applied = {});
  // Keeps the reply whole and tells the views the effects changed.
  void RspMyBuffEffectInfo(
      const std::shared_ptr<packet_client2continent::RspMyBuffEffectInfo_data>& result);
  void NotifyOnChangeEffect();
  void NotifyOnChangeBuffInfo();
  // A gathering buff that started or ended while a march gathers changes its times: the
  // marches are asked for again.
  void ProgressAfterChagneBuff(uint16_t buffId);
  static bool IsGatheringBuff(uint16_t buffId);
};

}  // namespace routine
