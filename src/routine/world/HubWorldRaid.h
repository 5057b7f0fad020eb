// Raid monsters: the detail and rankings behind a raid monster's popup, the reward popup, the
// jump to the nearest raid monster, the continent map's raid tick, the kill notice's fan-out,
// and the background routine that announces each raid's appearance.
// A family of the request hub: GameRoutine derives from it. Main thread only.
//
//   hub->ReqGetRaidMonsterPos([](const std::vector<int32_t>& tile) { ... });  // nearest one
//   hub->StartCoroutineNotiAppearRaidMonster();                             // at login
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "routine/HubCore.h"

namespace packet_client2continent {
struct FieldPos;
struct RspGetRaidMonsterDetailInfo_data;
struct NotiKillRaidMonster_data;
}  // namespace packet_client2continent

namespace routine {

class HubWorldRaid : public virtual HubCore {
 public:
  using Tile = std::vector<int32_t>;
  using TileCallback = std::function<void(const Tile& tile)>;

  engine::RoutineHandle IEContinentMapRaidTimer;
  // The appearance routine.
  engine::RoutineHandle IENotiAppearRaidMonster;
  // The raid tutorial's wait; a slot of its own, so that the announcements go on beside it.
  engine::RoutineHandle IERaidMonsterTutorial;

  void ReqGetRaidMonsterDetailInfo(
      const Tile& pos, ReplyCallback<packet_client2continent::RspGetRaidMonsterDetailInfo_data> cb);
  // The raid monster nearest to my town; an empty list shows a toast and `cb` does not run.
  void ReqGetRaidMonsterPos(TileCallback cb);
  // The first of equally near positions wins; none for an empty list.
  static std::optional<Tile> NearestRaidMonster(
      const std::vector<packet_client2continent::FieldPos>& positions, const Tile& origin);

  void OpenFieldRaidMonsterInfoPopup(const Tile& coordinate);
  void OpenRaidEventRewardPopup();
  void MoveToRaidMonster();

  void StartContinentMapRaidTimer();
  void StopContinentMapRaidTimer();
  static engine::Routine ContinentMapRaidTimer(GameRoutine* self);
  void NotiContinentMapRaidTimer();

  void StartCoroutineNotiAppearRaidMonster();
  static engine::Routine CoroutineNotiAppearRaidMonster(GameRoutine* self);
  static engine::Routine CheckRaidMonsterTutorialTimer(GameRoutine* self);

  void NotifyAppearRaidMonster();
  void NotifyOnKillRaidMonster(const packet_client2continent::NotiKillRaidMonster_data& data);

 private:
  void MoveToRaidMonsterTile(const Tile& tile);
};

}  // namespace routine
