// Resource production: one countdown per resource building that shows how far its storage has
// filled and switches it to harvestable, and the collect request that empties it again.
#include "base/SaturatingCast.h"
#include "protocol/TownCommands.h"
#include "routine/GameRoutine.h"
#include "routine/HubSend.h"
#include "routine/town/HubTownCommon.h"

namespace routine {

using namespace town;
using nDataTables::BuildingState;

namespace {

// Production counted since BeginTick; time inside a boost window counts 1 + BoostRatio times,
// and the window counts only from the start of the current production.
int64_t PassedProduction(const pc::TownFarmInfo& farm, int64_t now) {
  // Example: production began at 100, a boost with ratio 0.5 runs from 50 to 150, and now is 200.
  // The plain part is 200 - 100 = 100, the window is 150 - 100 = 50 and adds 25, so 125 is
  // returned.
  int64_t passed = base::SaturatingSub(now, farm.BeginTick);
  if (farm.BoostBeginTick > 0) {
    const int64_t boostEnd = base::SaturatingAdd(farm.BoostBeginTick, SecToNano(farm.BoostDurSec));
    // A boost that ended before this production began adds nothing, so an old boost left in the
    // farm record does not count again after a collection.
    if (farm.BeginTick < boostEnd) {
      const int64_t window = base::SaturatingSub(std::min(now, boostEnd),
                                                 std::max(farm.BoostBeginTick, farm.BeginTick));
      // A ratio that is not a number counts as no boost.
      const float ratio = base::FiniteOr(farm.BoostRatio, 0.0f);
      // The extra time is worked out in float, so long windows lose some precision. The fraction
      // is cut off, and an oversized product is held at the int64_t limit instead of overflowing.
      passed = base::SaturatingAdd(
          passed, base::TruncSaturate<int64_t>(static_cast<float>(window) * ratio));
    }
  }
  return passed;
}

}  // namespace

// Restarts the countdown of one building position. The map keeps one handle per position, so an
// earlier routine is stopped before a new one takes its entry.
void HubTownProduction::StartResourceProductionTimer(const pc::BuildingObj& building) {
  const auto state = static_cast<BuildingState>(building.State);
  // These two states have to survive: the countdown's onStart would overwrite them with
  // BuildingState_ProduceResource.
  if (state == BuildingState::BuildingState_Upgrading ||
      state == BuildingState::BuildingState_Demolishing) {
    return;
  }
  const int32_t pos = building.Pos;
  if (auto it = ResourceProductionTimerDic.find(pos); it != ResourceProductionTimerDic.end()) {
    StopCoroutineAfterNullCheck(it->second);
  }
  // The entry is emptied before the start and filled once StartRoutine has returned, so code that
  // runs during the start finds an empty handle here and not the stopped one.
  engine::RoutineHandle& slot = ResourceProductionTimerDic[pos];
  slot = engine::RoutineHandle{};
  engine::RoutineHandle handle =
      Self().StartRoutine(CountdownTimer(&Self(), ResourceProductionTimer(&Self(), pos)));
  ResourceProductionTimerDic[pos] = handle;
}

// The stopped entry stays in the map under its position, and a later start reuses it. Buildings
// that produce no resource are passed over.
void HubTownProduction::StopResourceProductionTimer(const pc::BuildingObj& building) {
  if (!IsResourceBuilding(building.Type)) return;
  if (auto it = ResourceProductionTimerDic.find(building.Pos);
      it != ResourceProductionTimerDic.end()) {
    StopCoroutineAfterNullCheck(it->second);
  }
}

// Builds the callbacks that CountdownTimer drives. They capture the position and not the building
// pointer, and look the building up again whenever they run.
std::shared_ptr<HubCore::Countdown> HubTownProduction::ResourceProductionTimer(GameRoutine* self,
                                                                               int32_t pos) {
  auto countdown = std::make_shared<Countdown>();
  auto* town = Town();
  const pc::BuildingObj* building = TownInfo().GetBuildingObjAt(pos);
  if (!building) {
    // With no building at the position there is nothing to time, so the countdown gets only a step
    // check that reports false.
    countdown->onStep = [] { return false; };
    return countdown;
  }
  struct Field {
    int64_t hourly = 0;
    int64_t harvest = 0;
    int64_t total = 0;
    int64_t passed = 0;
    uint16_t announced = 0;
    bool hasFarm = false;
  };
  // The callbacks share this record and keep it alive after this function returns. ownClock writes
  // passed and onUpdate reads it, so both work from the same figure within a step; announced holds
  // the last state sent to listeners.
  auto field = std::make_shared<Field>();
  int64_t maxSave = 0;
  if (town) {
    // Without a row the figures stay 0, which makes total 0 and keeps the building from becoming
    // harvestable in onUpdate.
    if (auto row = town->GetProductionAbility(
            static_cast<nDataTables::BuildingType>(building->Type), building->Level)) {
      field->hourly = row->HourlyOutput;
      maxSave = row->MaxSave;
      field->harvest = row->CollectIconActiveRes;
    }
  }
  // The time needed to fill the storage. With MaxSave 200 and HourlyOutput 100 it is 200 * 3600 /
  // 100 = 7200 seconds, in nanoseconds. Multiplying before dividing keeps the fraction of an hour,
  // and the zero test avoids a division by zero.
  field->total =
      field->hourly != 0 ? SecToNano(base::SaturatingMul(maxSave, 3600)) / field->hourly : 0;
  countdown->endTick = [field] { return field->total; };
  countdown->onStart = [self, pos, field] {
    ClearTutoTimerPauseTick();
    pc::BuildingObj* b = TownInfo().GetBuildingObjAt(pos);
    if (!b) return;
    // The state starts as producing even if the storage is already full; the updates then raise
    // it. Recording it as announced keeps the first update from sending the same state twice.
    b->State = U16(BuildingState::BuildingState_ProduceResource);
    field->announced = b->State;
    field->hasFarm = FarmAt(pos) != nullptr;
    // Listeners get a copy, because b points into a list that may be replaced while they run.
    const pc::BuildingObj shown = *b;
    self->NotifyStartResourceProductionTimer(shown);
  };
  // The building and farm lists may have been replaced since the last step.
  countdown->onStep = [pos] { return TownInfo().GetBuildingObjAt(pos) != nullptr; };
  // Production counts the farm's time (boosts included), or the tutorial's paused clock.
  countdown->ownClock = [town, pos, field](int64_t total, int64_t& remain) {
    // Whether there is a farm was settled in onStart, but the pointer is fetched anew since the
    // farm list can change between steps.
    const pc::TownFarmInfo* farm = field->hasFarm ? FarmAt(pos) : nullptr;
    if (PlayingForcedTuto()) {
      field->passed = town->TutoTimerPauseTick();
    } else if (farm) {
      field->passed = PassedProduction(*farm, ServerTick());
    }
    // With neither a farm nor the tutorial clock, passed stays 0 and the full total remains.
    remain = base::SaturatingSub(total, field->passed);
    return true;
  };
  countdown->onUpdate = [self, town, pos, field](int64_t, int64_t total, int64_t remain, float) {
    pc::BuildingObj* b = TownInfo().GetBuildingObjAt(pos);
    const pc::TownFarmInfo* farm = field->hasFarm ? FarmAt(pos) : nullptr;
    const int64_t passed = field->passed;
    // Without an ability row nothing fills: no share of it, and nothing to harvest.
    const float progress = total > 0 ? static_cast<float>(passed) / static_cast<float>(total) : 0.f;
    // The gather check uses the farm record and the row's CollectIconActiveRes threshold, so the
    // state can change well before the storage is full.
    if (farm && town && total > 0 &&
        town->CheckResourceGatherAble(*farm, static_cast<int32_t>(field->harvest), ServerTick())) {
      b->State = progress > 0.3f ? U16(BuildingState::BuildingState_ProduceResourcehalf)
                                 : U16(BuildingState::BuildingState_ResourceGatheringAble);
    }
    const pc::BuildingObj shown = *b;
    // While a building is being moved the change is held back. announced keeps its old value, so
    // the first update after the move sends it.
    if (b->State != field->announced && !TownInfo().townBuildingMoving) {
      field->announced = b->State;
      self->NotifyStartResourceProductionTimer(shown);
    }
    self->NotifyUpdateResourceProductionTimer(shown, passed, total, remain, progress);
  };
  // The tutorial clock is cleared even if the building has gone; only the notice needs the
  // building.
  countdown->onFinish = [self, pos](bool) {
    ClearTutoTimerPauseTick();
    if (const pc::BuildingObj* last = TownInfo().GetBuildingObjAt(pos)) {
      const pc::BuildingObj finished = *last;
      self->NotifyFinishResourceProductionTimer(finished);
    }
  };
  return countdown;
}

void HubTownProduction::ReqCollectResource(int32_t pointIdx) {
  pc::ReqCollectResource_data req;
  req.BuildingPos = pointIdx;
  Send(
      req,
      [this](const std::shared_ptr<pc::RspCollectResource_data>& rsp) { RspCollectResource(rsp); },
      net::SendType::NotIndicator);
}

// The state and BeginTick are reset before the countdown restarts, because the new countdown
// measures from BeginTick; with the old value it would show the collected storage as full again.
// If the building has gone, the farm, wallet and listeners are still brought up to date.
void HubTownProduction::RspCollectResource(
    const std::shared_ptr<pc::RspCollectResource_data>& rsp) {
  const int32_t pointIdx = rsp->BuildingPos;
  pc::BuildingObj* building = TownInfo().GetBuildingObjAt(pointIdx);
  if (building) building->State = U16(BuildingState::BuildingState_None);
  if (pc::TownFarmInfo* farm = FarmAt(pointIdx)) {
    farm->State = 1;
    farm->BeginTick = ServerTick();
  }
  if (building) StartResourceProductionTimer(*building);
  Self().UpdateWalletInfo();
  NotifyOnCollectedResource(*rsp);
}

void HubTownProduction::NotifyStartResourceProductionTimer(const pc::BuildingObj& building) {
  Notify([&](core::GameNotification& v) { v.OnStartResourceProductionTimer(building); });
}

// last receives the production counted so far, boosts included. progress is last / total and is
// not capped at 1.
void HubTownProduction::NotifyUpdateResourceProductionTimer(const pc::BuildingObj& building,
                                                            int64_t last, int64_t total,
                                                            int64_t remain, float progress) {
  NotifyHook(&core::GameNotification::OnUpdateResourceProductionTimer, building, last, total,
             remain, progress);
}

void HubTownProduction::NotifyFinishResourceProductionTimer(const pc::BuildingObj& building) {
  Notify([&](core::GameNotification& v) { v.OnFinishResourceProductionTimer(building); });
}

void HubTownProduction::NotifyOnCollectedResource(const pc::RspCollectResource_data& rsp) {
  Notify([&](core::GameNotification& v) { v.OnCollectedResource(rsp); });
}

}  // namespace routine
