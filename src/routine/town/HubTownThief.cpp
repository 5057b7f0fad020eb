// Thieves that turn up in the town on a fixed interval once the castle opens the content, their
// catch reward, and opening the resource forest's building point groups.
#include "base/SaturatingCast.h"
#include "core/GameConst.h"
#include "net/NetworkErrorActionManager.h"
#include "protocol/LoginCommands.h"
#include "routine/GameRoutine.h"
#include "routine/HubSend.h"
#include "routine/town/HubTownCommon.h"

namespace routine {

using namespace town;

// Only the first row of the thief group decides: with OpenCastleLevel 5, a level 4 castle starts
// nothing and a level 5 castle does. Nothing here watches the level, so the call has to be
// repeated after it rises.
void HubTownThief::StartThiefTimer() {
  auto* t = Town();
  // A running timer is left alone, since a new countdown would set the next spawn a full interval
  // away again.
  if (!t || IEThiefTimer.IsRunning()) return;
  for (const auto& row : t->ContentOpens()) {
    if (row.ContentTypeGroup != nDataTables::ContentTypeGroup::CTG_CatchTheThief) continue;
    if (TownInfo().GetCastleLevel() >= row.OpenCastleLevel) {
      StartCountdown(IEThiefTimer, ThiefTimer(&Self()));
    }
    return;
  }
}

// An endless countdown whose end moves on with each spawn. The next time counts from the present,
// not from the missed end, so a long pause gives one thief and not a batch: with an interval of 60
// s and a spawn due at 60 but noticed at 200, one thief comes and the next is due after 260.
std::shared_ptr<HubCore::Countdown> HubTownThief::ThiefTimer(GameRoutine* self) {
  const int64_t interval = SecToNano(core::GameConst::SpawnThiefTimeSec);
  auto nextSpawn = std::make_shared<int64_t>(0);
  auto countdown = std::make_shared<Countdown>();
  countdown->onStart = [nextSpawn, interval] {
    *nextSpawn = base::SaturatingAdd(ServerTick(), interval);
  };
  countdown->endTick = [nextSpawn] { return *nextSpawn; };
  countdown->doneBelow = 0;  // a thief comes once the spawn time is strictly past
  countdown->onCycle = [self, nextSpawn, interval] {
    // Counted before the notification, so observers that read the count already see the new thief.
    ++TownInfo().TownThiefCount;
    self->NotiSpawnThief();
    *nextSpawn = base::SaturatingAdd(ServerTick(), interval);
  };
  return countdown;
}

void HubTownThief::ReqTakeCatchThiefReward(core::voidDelegate failed) {
  Send(
      pc::ReqTakeCatchThiefReward_data{},
      [this, failed](const std::shared_ptr<pc::RspTakeCatchThiefReward_data>& rsp) {
        // The send type leaves refusals to this handler, so it runs the common error action
        // itself, then failed, and returns before observers hear of a reward.
        if (rsp->Error != nDataTables::ErrorCode::EC_None) {
          net::NetworkErrorActionManager::UseCommonErrorAction(
              pc::CommandID::TakeCatchThiefReward, rsp->Error);
          if (failed) failed();
          return;
        }
        NotifyOnTakeCatchThiefReward(*rsp);
      },
      net::SendType::NotUseCommonErrorAction);
}

void HubTownThief::ReqOpenBuildingPointGroup(nDataTables::BuildingPointGroupType group,
                                             core::voidDelegate failed) {
  pc::ReqOpenBuildingPointGroup_data req;
  req.OpenBuildingPointGroup = static_cast<uint16_t>(group);
  Send(
      req,
      [this, group, failed](const std::shared_ptr<pc::RspOpenBuildingPointGroup_data>& rsp) {
        if (rsp->Error != nDataTables::ErrorCode::EC_None) {
          net::NetworkErrorActionManager::UseCommonErrorAction(
              pc::CommandID::OpenBuildingPointGroup, rsp->Error);
          if (failed) failed();
          return;
        }
        // The lord record may not have arrived yet; each level is created as needed so the opened
        // group can still be stored.
        auto& lord = TownInfo().MyLordInfo_data;
        if (!lord) lord = std::make_shared<pc::RspMyLordInfo_data>();
        if (!lord->LordInfo) lord->LordInfo = std::make_shared<pc::MyLordObj>();
        auto& owned = lord->LordInfo->OwnedBuildingPointList;
        if (!owned) owned.emplace();
        // Stored before the notification, so an observer that looks at the owned groups finds this
        // one among them.
        owned->push_back(static_cast<uint16_t>(group));
        NotifyOpenBuildingPointGroup(group);
      },
      net::SendType::NotUseCommonErrorAction);
}

void HubTownThief::NotifyOnTakeCatchThiefReward(const pc::RspTakeCatchThiefReward_data& rsp) {
  Notify([&](core::GameNotification& v) { v.OnTakeCatchThiefReward(rsp); });
}

void HubTownThief::NotifyOpenBuildingPointGroup(nDataTables::BuildingPointGroupType group) {
  Notify([group](core::GameNotification& v) { v.OnNotiOpenBuildingPointGroup(group); });
}

void HubTownThief::NotiSpawnThief() {
  Notify([](core::GameNotification& v) { v.OnNotiSpawnThief(); });
}

}  // namespace routine
