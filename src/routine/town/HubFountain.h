// The fountain of the goddess (prayers and the daily bonus) and the two time-driven town
// rewards of the elder and the secretary (tip and play time), each with its one-second routine.
// A family of the request hub: GameRoutine derives from it, so its members read as
// GameRoutine::Name. Main thread only.
#pragma once

#include "routine/HubCore.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/enums/TownEnums.h"

namespace routine {

class HubFountain : public virtual HubCore {
 public:
  // ---- Fountain ---------------------------------------------------------------------------
  void ReqPrayForGoddess(nDataTables::StackableType type);
  void ReqGetGoddessBonus();
  void NotifyPrayForGoddess(nDataTables::StackableType type, int32_t luckyChance);
  void NotifyGetGoddessBonus();

  // ---- Tip --------------------------------------------------------------------------------
  engine::RoutineHandle IETipReward;
  void StartCoroutineTipReward();
  void StopCoroutineTipReward();
  void NotifyFinishTipRewardTimer();
  void ReqTakeTipReward();
  void NotifyCollectionTipReward();
  static engine::Routine TipRewardTimer(GameRoutine* self);

  // ---- Play time --------------------------------------------------------------------------
  engine::RoutineHandle IEPlayTimeReward;
  void StartCoroutinePlayTimeReward();
  void StopCoroutinePlayTimeReward();
  void NotifyFinishPlayTimeRewardTimer();
  void ReqTakePlaytimeReward(nDataTables::PlayTimeRewardType type);
  void NotifyCollectionPlayTimeReward();
  static engine::Routine PlayTimeRewardTimer(GameRoutine* self);
};

}  // namespace routine
