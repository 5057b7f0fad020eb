// Training, treatment and dismissal of troops, and the unit bookkeeping.
// A family of the request hub: GameRoutine derives from it, so its members read as
// GameRoutine::Name. Main thread only.
#pragma once

#include "routine/HubCore.h"

namespace routine {

// Training and treatment are organised differently. Training works per building position, with a
// map of timer handles, so several positions can count down at once. Treatment has one handle and
// its requests take no position, so they act on the town's treatment as a whole.
class HubTownTroops : public virtual HubCore {
 public:
  // Each training countdown has its own entry, so one can be stopped while the others run on. The
  // key has the same type as the pos that UnitTrainingTimer takes.
  std::map<int32_t, engine::RoutineHandle> UnitTrainingTimerDic;
  // A single handle, so no more than one treatment countdown can be held at a time.
  engine::RoutineHandle IEUnitTreatmentTimer;
  // trainingCntItem is a uint16_t, so a wider value passed in is cut to 16 bits; callers that
  // leave it out send 0.
  void ReqTrainUnit(int32_t pos, nDataTables::UnitType type, int32_t count,
                    uint16_t trainingCntItem = 0);
  void ReqTrainUnitWithGoldCoin(int32_t pos, nDataTables::UnitType type, int32_t count,
                                uint16_t trainingCntItem = 0);
  void ReqTrainUnitImmediately(int32_t pos, nDataTables::UnitType type, int32_t count,
                               uint16_t trainingCntItem = 0);
  void ReqFinishTrainingInPos(int32_t pos);
  void ReqCancelTrainingInPos(int32_t pos);
  void ReqCollectTrainedUnit(int32_t pointIdx);
  // The collection's reply, from the server or made by the tutorial.
  void RspCollectTrainedUnit(
      const std::shared_ptr<packet_client2continent::RspCollectTrainedUnit_data>& rsp);
  void ReqAccelerateTraining(int32_t buildPos, const packet_client2continent::InvenItem& useItem);
  // The entry joins the training list, which owns it.
  packet_client2continent::TownTrainingInfo& SetTrainingUnitInfo(uint16_t unitType,
                                                                 int32_t unitCount,
                                                                 int32_t buildPos,
                                                                 int64_t trainEndTick);
  // Static, so it can be called without a hub and cannot touch a hub's members except through an
  // object it finds itself.
  static void SaveLastTrainedUnit(int32_t buildingPos, uint16_t type);
  void StartUnitTrainingTimer(const packet_client2continent::TownTrainingInfo& trainInfo);
  void StopUnitTrainingTimer(const packet_client2continent::TownTrainingInfo& trainInfo);
  // The routine is static and reaches the hub through self, so the hub must outlive it or the
  // routine must be stopped first.
  static engine::Routine UnitTrainingTimer(GameRoutine* self, int32_t pos);
  void CancelTraingingInPos(int32_t buildingPos);
  void CancelTraingingInPos_Tuto(int32_t buildingPos);
  void ReqTreatTroop(const UnitList& unitList);
  void ReqTreatTroopWithGoldCoin(const UnitList& unitList);
  void ReqTreatTroopImmediately(const UnitList& unitList);
  void ReqFinishTreatment();
  void ReqCancelTreatment();
  void ReqCollectTreatedTroop();
  void ReqAccelerateTreatment(const packet_client2continent::InvenItem& useItem);
  void SetTreatUnitInfo(const UnitList& unitList, int64_t endTick);
  void StartUnitTreatmentTimer();
  void StopUnitTreatmentTimer();
  static engine::Routine UnitTreatmentTimer(GameRoutine* self);
  void ReqDismissTroopInTown(const packet_client2continent::UnitObj& unit);
  void ReqDismissTroopWaitTreatmentTroop(const packet_client2continent::UnitObj& unit);
  // Unit bookkeeping: merged or taken out by unit type; entries below 1 leave the list.
  void AddTownUnit(const UnitList& units);
  void RemoveTownUnit(const UnitList& units);
  // A pushed field battle result passes its treatment units here after every battle, so an empty
  // list is a normal argument.
  void AddInjuredUnit(const UnitList& units);
  void RemoveInjuredUnit(const UnitList& units);
  void RemoveInjuredUnit(const packet_client2continent::UnitObj& unit);
  void NotifyStartUnitTrainingTimer(const packet_client2continent::TownTrainingInfo& info);
  // The training update carries no elapsed or total time, unlike the treatment update, so a
  // listener has only remain and progress to draw from.
  void NotifyUpdateUnitTrainingTimer(const packet_client2continent::TownTrainingInfo& info,
                                     int64_t remain, float progress);
  void NotifyFinishUnitTrainingTimer(const packet_client2continent::TownTrainingInfo& info);
  void NotifyOnCancelUnitTrainingTimer(const packet_client2continent::TownTrainingInfo& info);
  void NotifyOnCollectedUnitTrainining(
      const packet_client2continent::RspCollectTrainedUnit_data& rsp);
  void NotifyStartUnitTreatmentTimer();
  void NotifyUpdateUnitTreatmentTimer(int64_t elapsed, int64_t total, int64_t remain,
                                      float progress);
  void NotifyFinishUnitTreatmentTimer();
  void NotifyOnCancelUnitTreatmentTimer();
  void NotifyOnCollectedTreatedTroop();
  // After a battle this is raised once the remaining units have been written to the troop in town,
  // so listeners read the new numbers. NotifyUpdateDrillGroundUnit follows it there.
  void NotifyUpdateTownUnit();
  void NotifyUpdateInjuredUnit();
  void NotifyUpdateDrillGroundUnit();
  // After a battle this waits for the reply with the reloaded march list, because the units in the
  // field are read from the marches.
  void NotifyUpdateFieldUnit();
};

}  // namespace routine
