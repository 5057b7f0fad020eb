// The watch tower's view of the marches heading for the town or for where the lord's own
// marches go: its refresh while it holds anything, its pruning every frame, and the three
// warning flags the HUD shows (coming, hostile, hostile and close).
// A family of the request hub: GameRoutine derives from it, so its members read as
// GameRoutine::Name. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "routine/HubCore.h"

namespace packet_client2continent {
struct RspDetectMarchingToWatchTower_data;
struct SingleMarchInfoFromWatchTower;
struct MultiMarchInfoFromWatchTower;
struct MonsterMarchInfoFromWatchTower;
}  // namespace packet_client2continent

namespace routine {

class HubFieldWatchTower : public virtual HubCore {
 public:
  engine::RoutineHandle coroutineMarchFromWatchTower;

  void ReqDetectMarchingToWatchTower();
  void ReqDetectMarchingToWatchTower(bool fromCoroutine);
  void ReqDetectMarchingToWatchTower(bool fromCoroutine, core::voidDelegate callback);
  void RspDetectMarchingToWatchTower(
      const std::shared_ptr<packet_client2continent::RspDetectMarchingToWatchTower_data>& rsp);
  static int Sort_SingMarch(const packet_client2continent::SingleMarchInfoFromWatchTower* a,
                            const packet_client2continent::SingleMarchInfoFromWatchTower* b);
  static int Sort_MultigMarch(const packet_client2continent::MultiMarchInfoFromWatchTower* a,
                              const packet_client2continent::MultiMarchInfoFromWatchTower* b);
  static engine::Routine CoroutineMarchFromWatchTower(GameRoutine* self);
  // Starts the refresh (replacing a running one): after the login and when a tower is built.
  void StartMarchFromWatchTower();
  void UpdateRemoveMarchFromWatchTower();
  // Each removes the first entry of that march, then notifies; a march not listed changes
  // nothing.
  void RemoveSingleMarchFromWatchTower(const std::string& singleMarchUUID);
  void RemoveMultiMarchFromWatchTower(const std::string& multiMarchUUID);
  void RemoveMonsterMarchFromWatchTower(const std::string& marchUUID);

  void NotifyOnUpdateMarchFromWatchTower();
  void NotifyOnCangeExistMarchToWatchTower(bool isComing, bool withAttackMarch);
  void NotifyOnCangeExistBeCloseBeAttackMarch(bool isComing);
};

}  // namespace routine
