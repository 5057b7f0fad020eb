// The story dungeon's requests: entering a stage with units, each explore step, each step's
// reward, the cure of the run's lost units, and the rewards credited on the way out.
//
//   hub->ReqEnterStoryDungeon(101, units);   // the first step's reply opens the explore screen
//   hub->ReqStoryDungeonExplore([](auto&, auto& rsp) { ... });
//   hub->MakeEffecForStoryDungeonExit(rewards);   // toast, inventory and the gathering effect
//
// The hub counts the steps of the current run and asks for the lord's dungeon state (tickets,
// last cleared stage) when a run starts and when its last step's reward is taken. The screens
// sit above the hub: they fill GetStoryDungeonHooks() as they register. A family of the request
// hub: GameRoutine derives from it. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "routine/HubCore.h"

namespace packet_client2continent {
struct RspStartStoryDungeonExplore_data;
struct RspTakeRewardStoryDungeonExplore_data;
}  // namespace packet_client2continent

namespace routine {

// What the run's requests ask of the story dungeon's screens; unset, the step is logged.
struct StoryDungeonHooks {
  // StoryDungeonExploreUI::SetData on a new explore popup.
  std::function<void(
      int stage, const std::vector<packet_client2continent::UnitObj>& units,
      const std::shared_ptr<packet_client2continent::RspStartStoryDungeonExplore_data>& first)>
      openExplore;
  // Closes the unit selection once the run is on screen.
  std::function<void()> closeSelectUnit;
};
StoryDungeonHooks& GetStoryDungeonHooks();

class HubStoryDungeon : public virtual HubCore {
 public:
  int32_t curStoryDungeonIDX = 0;
  int32_t curStoryDungeonExploreIDX = 0;

  using ExploreCallBack = std::function<void(
      const std::shared_ptr<packet_client2continent::RspStartStoryDungeonExplore_data>&)>;

  void ReqEnterStoryDungeon(int _dungeonIDX,
                            const std::vector<packet_client2continent::UnitObj>& _unitList);
  // The step counter rises before `_CB` sees the reply; a failed reply reaches neither, and
  // `_failed` (when given) runs instead.
  void ReqStoryDungeonExplore(ExploreCallBack _CB, core::voidDelegate _failed = nullptr);
  void ReqTakeRewardStoryDungeonExplore(core::voidDelegate _CB = nullptr);
  void ReqStoryDungeonTreatment();
  void OpenStoryDungeon(
      int _dungeounIDX, const std::vector<packet_client2continent::UnitObj>& _unitList,
      const std::shared_ptr<packet_client2continent::RspStartStoryDungeonExplore_data>&
          _exploreRsp);
  void RspTakeRewardStoryDungeonExplore(
      const std::shared_ptr<packet_client2continent::RspTakeRewardStoryDungeonExplore_data>& rsp);
  // Leaving a run: a non-empty list gives the toast, joins the inventory and flies to the HUD.
  void MakeEffecForStoryDungeonExit(
      const std::vector<packet_client2continent::InvenItem>& _rewardList);
  // The same once the field is up.
  void MakeEffecForStoryDungeonExitAfterField(
      const std::vector<packet_client2continent::InvenItem>& _rewardList);

  void NotifyTakeRewardStoryDungeonExplore(
      const packet_client2continent::RspTakeRewardStoryDungeonExplore_data& rsp);
  void NotifyStoryDungeonTreatment(const std::vector<packet_client2continent::UnitObj>& units);
  void NotifyUpdateStoryDungeonClearInfo();
};

}  // namespace routine
