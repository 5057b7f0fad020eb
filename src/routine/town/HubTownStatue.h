// Statue buffs and their countdown.
// A family of the request hub: GameRoutine derives from it, so its members read as
// GameRoutine::Name. Main thread only.
#pragma once

#include "routine/HubCore.h"

namespace routine {

class HubTownStatue : public virtual HubCore {
 public:
  engine::RoutineHandle IEStatueBuffTimer;
  void ReqUseStatueSkill(nDataTables::StatueBuffSkillType skillType);
  void RspGetStatueInfo(const std::shared_ptr<packet_client2continent::RspGetStatueInfo_data>& rsp);
  void StartStatueBuffTimer();
  void StopStatueBuffTimer();
  static std::shared_ptr<Countdown> StatueBuffTimer(GameRoutine* self);
  void NotifyOnChangeFreeStatueBuff();
  void NotifyOnStartStatueBuff();
  void NotifyOnResetStatueBuff();
  // Every step once no buff runs any more.
  void NotifyOnFinishStatueBuffState();
  void NotifyOnFinishStatueBuff();
};

}  // namespace routine
