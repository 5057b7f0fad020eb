// Build slots, their countdowns and completion, and the rented slot.
// A family of the request hub: GameRoutine derives from it, so its members read as
// GameRoutine::Name. Main thread only.
#pragma once

#include "routine/HubCore.h"

namespace routine {

// Declares the hub's side of building work: requests go out with Req methods, slot records are
// filled by SetHammerInfo, countdown routines run on those records, and Notify methods report
// their progress. A nation change shows the usual path: its reply handler passes the record from
// SetHammerInfo straight to StartHammerTimer. A building move stops the countdowns of all listed
// slots and, if the farm reload fails, starts the working ones again. The rented slot has its own
// routine, handle and notifications beside the build slots. HubCore is a virtual base, so a class
// joining several such families holds one shared core.
class HubTownHammer : public virtual HubCore {
 public:
  std::map<uint16_t, engine::RoutineHandle> HammerTimerDic;
  // A single handle rather than a map, so one rented slot countdown can be tracked at a time.
  engine::RoutineHandle IEPeriodHammerTimer;
  // Needed when a reply names no slot: the immediate nation change asks here, while the timed ones
  // use the slot the server returned.
  uint16_t FindUnUsedHammerSlot() const;
  // The slot record now holding the work: the listed one (shared with the hammer reply) or a
  // made-up one that lives only as long as its routine.
  HammerPtr SetHammerInfo(nDataTables::BuildingType buildingType, int32_t pos,
                          nDataTables::TownBuildHammerWorkState hammerState, uint16_t hammerSlot,
                          int64_t endTick, const std::string& uuid);
  // Takes the raw number, and the argument's type picks the overload. A timed nation change passes
  // uint16_t{0} with the server's slot and end tick; the immediate one passes BT_Castle to the
  // enum overload with ServerTick() as its end, so no time is left to count.
  HammerPtr SetHammerInfo(uint16_t buildingType, int32_t pos,
                          nDataTables::TownBuildHammerWorkState hammerState, uint16_t hammerSlot,
                          int64_t endTick, const std::string& uuid);
  void StartHammerTimer(const HammerPtr& hammer);
  void StopHammerTimer(const packet_client2continent::HammerObj& hammer);
  // Static, so the hub comes in as self. The record is passed by value, which lets the routine
  // hold its own pointer to it.
  static engine::Routine HammerTimer(GameRoutine* self, HammerPtr hammer);
  void ReqConstructBuilding(nDataTables::BuildingType type, int32_t pos);
  void ReqConstructBuildingWithGoldCoin(nDataTables::BuildingType type, int32_t pos);
  void ReqConstructImmediate(nDataTables::BuildingType type, int32_t pos);
  void ReqActivateLockedBuilding(nDataTables::BuildingType type, int32_t pos);
  void RspConstructImmediate(
      const packet_client2continent::ReqConstructBuildingImmediately_data& req,
      const std::shared_ptr<packet_client2continent::RspConstructBuildingImmediately_data>& rsp);
  // Takes the same packet types as RspConstructImmediate, so the compiler can't catch a mix-up of
  // the two handlers.
  void RspActivateLockedBuilding(
      const packet_client2continent::ReqConstructBuildingImmediately_data& req,
      const std::shared_ptr<packet_client2continent::RspConstructBuildingImmediately_data>& rsp);
  void ReqUpgradeBuilding(int32_t pos);
  void ReqUpgradeBuildingWithGoldCoin(int32_t pos);
  void ReqUpgradeBuildingImmediately(int32_t pos);
  void ReqDemolishBuilding(int32_t pos);
  void ReqFinishHammerTaskFree(const packet_client2continent::HammerObj& hammer);
  void ReqFinishHammerTask(const packet_client2continent::HammerObj& hammer);
  void ReqAccelerateHammer(const packet_client2continent::HammerObj& hammer,
                           const packet_client2continent::InvenItem& useItem);
  void ReqCancelHammerTask(int32_t pos);
  void CancelHammer(const HammerPtr& hammer);
  // The nation change passes the level being built, not the current one: a castle at level 4 is
  // logged as 5, and a town with no castle logs 1.
  void SendAttributionLog_Building(nDataTables::BuildingType type, int level);
  void NotifyStartHammerTimer(const packet_client2continent::HammerObj& hammer);
  void NotifyUpdateHammerTimer(const packet_client2continent::HammerObj& hammer, int64_t last,
                               int64_t total, int64_t remain, float progress);
  void NotifyFreeBuildAbleHammerTimer(const packet_client2continent::HammerObj& hammer);
  void NotifyFinishHammerTimer(const packet_client2continent::HammerObj& hammer,
                               const packet_client2continent::BuildingObj& building, bool demolish);
  void NotifyCancelHammerTimer(const packet_client2continent::HammerObj& hammer);
  void ProgressFinishHammerTimer(const HammerPtr& hammer);
  void NotifyCastleLevelUp();
  void ProcessContentUnLock(int castleLevel);
  void ActionForContentUnLock(nDataTables::ContentTypeGroup group);
  void CheckDailyMissionUpdate(const packet_client2continent::BuildingObj& building);
  // The rented slot (HubTownHammer.cpp).
  void StartPeriodHammerTimer(const HammerPtr& hammer);
  // Can be called without a record, so null is an ordinary argument here.
  void StopPeriodHammerTimer(const HammerPtr& hammer = nullptr);
  static engine::Routine PeriodHammerTimer(GameRoutine* self, HammerPtr hammer);
  void ReqExtendPeriodHammerByGoldCoin(int64_t itemCount = 1);
  void ReqExtendPeriodHammerByItem(uint16_t itemType, int64_t itemCount);
  void NotifyStartPeriodHammerTimer(const packet_client2continent::HammerObj& hammer);
  void NotifyUpdatePeriodHammerTimer(const packet_client2continent::HammerObj& hammer,
                                     int64_t remain);
  void NotifyFinishPeriodHammerTimer(const packet_client2continent::HammerObj& hammer);
  void NotifyExtendPeriodHammer();

 private:
  template <class Request>
  void SendConstruct(nDataTables::BuildingType type, int32_t pos);
  void CollectBeforeUpgrade(int32_t pos);
};

}  // namespace routine
