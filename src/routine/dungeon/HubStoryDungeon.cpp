// The story dungeon's requests and what their replies change.
#include "routine/dungeon/HubStoryDungeon.h"

#include <string>

#include "core/services/UI.h"
#include "core/services/Services.h"
#include "engine/Log.h"
#include "protocol/CoreRecords.h"
#include "protocol/HeroCommands.h"
#include "routine/GameRoutine.h"
#include "routine/HubSend.h"
#include "routine/march/HubFieldHooks.h"
#include "tables/groups/StoryDungeonTable.h"
#include "text/QorLocal.h"

namespace routine {

namespace pc = packet_client2continent;

namespace {

// Scans the rows in table order and returns the count of the first one for this stage. The -1 for
// a missing row is distinct from a real count of 0, so callers have to test the sign before
// comparing.
int ExploreCountOf(int stage) {
  for (const auto& row : datatables::StoryDungeonTable()->StoryDungeon_DATA)
    if (row.StoryDungeonStage_IDX == stage) return row.DungeonExploreCount;
  return -1;  // no row: the run never counts as complete
}

// Shared by both ways out of a run. An empty list returns before the toast, so leaving with
// nothing stays silent. The inventory is updated before the flight is looked up, so a missing
// flight service costs only the visual.
void CreditRewards(HubCore& hub, GameRoutine& self, const std::vector<pc::InvenItem>& rewards) {
  if (rewards.empty()) return;
  hub.OpenNotifyPopup(text::QorLocal::Get("String_UI_StoryDungeon", 56));
  self.IncreaseItem(rewards);
  // One flight carries the whole list.
  if (auto* flight = core::services::Get<core::services::GatheringFlight>())
    flight->MakeGatheringItemEff(rewards, nullptr);
}

}  // namespace

// The static is built on the first call and the same object is handed out afterwards, so a hook
// assigned through this reference is what later replies find.
StoryDungeonHooks& GetStoryDungeonHooks() {
  static StoryDungeonHooks hooks;
  return hooks;
}

void HubStoryDungeon::ReqEnterStoryDungeon(int _dungeonIDX,
                                           const std::vector<pc::UnitObj>& _unitList) {
  // Both values are cleared before the request goes out, so nothing from the previous run carries
  // over while the entry is pending.
  curStoryDungeonIDX = 0;
  curStoryDungeonExploreIDX = 0;
  pc::ReqEnterStoryDungeon_data req;
  req.StoryDungeonStageID = _dungeonIDX;
  req.Units = _unitList;
  Send(req, [this, _dungeonIDX, _unitList](const std::shared_ptr<pc::RspEnterStoryDungeon_data>&) {
    // The stage has to be stored here because the reward handler later looks up its step count by
    // this value.
    curStoryDungeonIDX = _dungeonIDX;
    Self().ReqGetLordDungeonInfo();
    // The first step is chained to the entry because its reply is the explore screen's opening
    // data. No failure callback is passed: if this step is refused, the screen isn't opened and
    // the unit selection isn't closed.
    ReqStoryDungeonExplore([this, _dungeonIDX, _unitList](
                               const std::shared_ptr<pc::RspStartStoryDungeonExplore_data>& rsp) {
      OpenStoryDungeon(_dungeonIDX, _unitList, rsp);
      if (auto& close = GetStoryDungeonHooks().closeSelectUnit)
        close();
      else
        engine::log::Info("story dungeon: routine::GetStoryDungeonHooks().closeSelectUnit not set");
    });
    Self().SendAttributionLog(AttributionLogType::Explore_dungeon_start);
  });
}

void HubStoryDungeon::ReqStoryDungeonExplore(ExploreCallBack _CB, core::voidDelegate _failed) {
  // The reply comes back whatever its error, so that a screen waiting on it can be freed; the
  // common error action still runs for a failed one.
  Send(
      pc::ReqStartStoryDungeonExplore_data{},
      [this, cb = std::move(_CB), failed = std::move(_failed)](
          const std::shared_ptr<pc::RspStartStoryDungeonExplore_data>& rsp) {
        // A code other than EC_None counts as a failure when no HubNet is current or when IsError
        // confirms it for this command. A code that IsError declines falls through and is handled
        // as a success.
        if (HubNet* net = HubNet::Current();
            rsp->Error != nDataTables::ErrorCode::EC_None &&
            (!net || net->IsError(pc::CommandID::StartStoryDungeonExplore, rsp->Error))) {
          if (failed) failed();
          return;
        }
        // Only accepted steps are counted, so a refused step can be requested again without moving
        // the run forward.
        ++curStoryDungeonExploreIDX;
        if (cb) cb(rsp);
      },
      net::SendType::NotUseCommonErrorAction);
}

void HubStoryDungeon::ReqTakeRewardStoryDungeonExplore(core::voidDelegate _CB) {
  Send(pc::ReqTakeRewardStoryDungeonExplore_data{},
       [this, cb = std::move(_CB)](
           const std::shared_ptr<pc::RspTakeRewardStoryDungeonExplore_data>& rsp) {
         // The shared handler runs first, so views have been notified before the caller's
         // callback.
         RspTakeRewardStoryDungeonExplore(rsp);
         if (cb) cb();
       });
}

void HubStoryDungeon::RspTakeRewardStoryDungeonExplore(
    const std::shared_ptr<pc::RspTakeRewardStoryDungeonExplore_data>& rsp) {
  Self().UpdateWalletInfo();
  NotifyTakeRewardStoryDungeonExplore(*rsp);
  const int steps = ExploreCountOf(curStoryDungeonIDX);
  // With a count of 3, the rewards taken at steps 1 and 2 fail the test and the one at step 3
  // passes. Without the sign check, -1 would let every reward pass as the last.
  if (steps >= 0 && curStoryDungeonExploreIDX >= steps) {
    Self().ReqGetLordDungeonInfo();
    Self().SendAttributionLog(AttributionLogType::Explore_dungeon_complete);
  }
}

void HubStoryDungeon::ReqStoryDungeonTreatment() {
  Send(pc::ReqStoryDungeonTreatment_data{},
       [this](const std::shared_ptr<pc::RspStoryDungeonTreatment_data>& rsp) {
         Self().UpdateWalletInfo();
         // An absent unit list becomes an empty one, so views are notified either way.
         NotifyStoryDungeonTreatment(rsp->Units.value_or(std::vector<pc::UnitObj>{}));
       });
}

void HubStoryDungeon::OpenStoryDungeon(
    int _dungeounIDX, const std::vector<pc::UnitObj>& _unitList,
    const std::shared_ptr<pc::RspStartStoryDungeonExplore_data>& _exploreRsp) {
  if (auto& open = GetStoryDungeonHooks().openExplore)
    open(_dungeounIDX, _unitList, _exploreRsp);
  else
    engine::log::Info("story dungeon: routine::GetStoryDungeonHooks().openExplore not set");
}

void HubStoryDungeon::MakeEffecForStoryDungeonExit(const std::vector<pc::InvenItem>& _rewardList) {
  CreditRewards(*this, Self(), _rewardList);
}

void HubStoryDungeon::MakeEffecForStoryDungeonExitAfterField(
    const std::vector<pc::InvenItem>& _rewardList) {
  auto& change = GetFieldHooks().changeStateToField;
  if (!change) {
    engine::log::Info("story dungeon: routine::GetFieldHooks().changeStateToField not set");
    return;
  }
  // The list is captured by value because the callback may run after the caller's list is gone.
  change([this, rewards = _rewardList] { CreditRewards(*this, Self(), rewards); });
}

void HubStoryDungeon::NotifyTakeRewardStoryDungeonExplore(
    const pc::RspTakeRewardStoryDungeonExplore_data& rsp) {
  Notify([&rsp](core::GameNotification& v) { v.OnTakeRewardStoryDungeonExplore(rsp); });
}

void HubStoryDungeon::NotifyStoryDungeonTreatment(const std::vector<pc::UnitObj>& units) {
  // The lambda holds only a reference, and the treatment reply may pass a temporary list, so it
  // must not be kept beyond this call.
  Notify([&units](core::GameNotification& v) { v.OnStoryDungeonTreatment(units); });
}

void HubStoryDungeon::NotifyUpdateStoryDungeonClearInfo() {
  Notify([](core::GameNotification& v) { v.OnUpdateStoryDungeonClearInfo(); });
}

}  // namespace routine
