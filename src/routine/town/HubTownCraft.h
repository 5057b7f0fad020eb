// Defence weapon crafting and its countdown.
// A family of the request hub: GameRoutine derives from it, so its members read as
// GameRoutine::Name. Main thread only.
#pragma once

#include "routine/HubCore.h"

namespace routine {

class HubTownCraft : public virtual HubCore {
 public:
  engine::RoutineHandle IECraftDefenseWeaponTimer;
  void ReqCraftDefenseWeapon(uint16_t type, int32_t count);
  void ReqCraftDefenseWeaponWithGoldCoin(uint16_t type, int32_t count);
  void ReqCraftDefenseWeaponImmediately(uint16_t type, int32_t count);
  void ReqFinishCraftDefenseWeapon();
  void ReqCollectDefenseWeapon();
  void ReqDiscardDefenseWeapon(uint16_t type, int32_t count);
  void ReqCancelCraftDefenseWeapon();
  void ReqGetMyDefenseWeaponInfo();
  void ReqAccelerateCraftDefenseWeapon(const packet_client2continent::InvenItem& useItem);
  void SetCraftDefenseWeponInfo(uint16_t defenseWeaponType, int32_t craftCount,
                                int64_t craftEndTick);
  static void SaveLastCraftDefenseWeapon(uint16_t type);
  void StartCraftDefenseWeaponTimer();
  void StopCraftDefenseWeaponTimer();
  static engine::Routine CraftDefenseWeaponTimer(GameRoutine* self);
  // The countdown's start, each step and its end, told to every observer.
  void NotiBattleWorkShopCraftingStart();
  void NotiBattleWorkShopCrafting(int64_t remain, float progress);
  void NotiBattleWorkShopCraftDone(uint16_t type, bool seenRunning);
  void NotifyOnCollectedDefenseWeapon();
  void NotifyCancelCraftDefenseWeaponTimer();
};

}  // namespace routine
