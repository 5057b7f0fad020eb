// The town wall: repair with its cooldown, putting the fire out, and the fire routine that takes
// defence points off the wall while it burns. The gate's state follows the damage.
#include <algorithm>
#include <string>

#include "base/NanoTicks.h"
#include "core/services/HubRules.h"
#include "core/services/Localization.h"
#include "routine/GameRoutine.h"
#include "routine/HubSend.h"
#include "routine/town/HubTownCommon.h"

namespace routine {

using namespace town;
using nDataTables::BuildingState;
using nDataTables::BuildingType;

namespace {

// Without the localization service the result is an empty string, and the callers still open their
// popup with it.
std::string NotiText(int key) {
  auto* texts = core::services::Get<core::services::Localization>();
  return texts ? texts->Get("String_Explain_NotiPopUp", key) : std::string();
}

// Without the rules service each constant reads as 0: a heal then takes nothing off the damage,
// and the heal cooldown has a length of 0.
int32_t ConstInt(nDataTables::ConstValueType type) {
  auto* rules = core::services::Get<core::services::HubRules>();
  return rules ? rules->GetConstIntValue(type) : 0;
}

// Damage stays within what the gate's wall holds; without its row it is only kept above 0.
int32_t ClampDamage(int64_t damage) {
  // The limit depends on the gate's level, so it is looked up on each call and an upgrade raises
  // it without further work. A missing gate, town service or level row leaves maxHp empty.
  pc::BuildingObj* gate = TownInfo().GetBuildingObj(BuildingType::BT_Gate);
  auto* t = Town();
  const auto maxHp = gate && t ? t->GetMaxWallHP(gate->Level) : std::nullopt;
  // The callers add and subtract in 64 bits, so the sum is still exact when it gets here. With a
  // limit of 1000, a damage of 300 healed by 500 gives -200 and becomes 0, while 900 plus 200
  // gives 1100 and becomes 1000.
  damage = std::max<int64_t>(damage, 0);
  if (maxHp) damage = std::min<int64_t>(damage, *maxHp);
  return static_cast<int32_t>(damage);
}

// The share of the time that has passed: a total of 600 with 150 remaining gives 450 / 600 = 0.75.
// A total of 0 counts as complete, which also avoids dividing by zero.
float Progress(int64_t total, int64_t remain) {
  return total != 0 ? static_cast<float>(total - remain) / static_cast<float>(total) : 1.0f;
}

}  // namespace

// Nothing changes until the reply arrives. The wall is then healed from the local damage and the
// local constant, as the reply's content is not read.
void HubTownWall::ReqHealHomeTownWall() {
  Send(pc::ReqHealHomeTownWall_data{},
       [this](const std::shared_ptr<pc::RspHealHomeTownWall_data>&) {
         pc::MyTownObj& myTown = MyTown();
         myTown.WallDamage =
             ClampDamage(int64_t{myTown.WallDamage} -
                         ConstInt(nDataTables::ConstValueType::CVT_WallDefenseRestorationValue));
         // This has to be set before StartWallHealTimer, because the countdown takes both its
         // begin and its end from this tick. With the old value the cooldown would count from the
         // previous heal.
         myTown.WallHealLastTick = ServerTick();
         NotifyUpdateWallDamage();
         OpenNotifyPopup(NotiText(14));
         StartWallHealTimer();
         // Must come after the new damage is stored: a heal that brings it to 0 takes the gate out
         // of its damaged state here.
         SetGateBuildingState();
         NotifyHealHomeTownWall();
       });
}

void HubTownWall::ReqEndHomeTownWallFire() {
  Send(pc::ReqEndHomeTownWallFire_data{},
       [this](const std::shared_ptr<pc::RspEndHomeTownWallFire_data>&) {
         // Moving the end to now leaves a remaining time of 0, so a burn timer started later from
         // this data finishes in onStart instead of burning on.
         MyTown().FireEndTick = ServerTick();
         OpenNotifyPopup(NotiText(15));
         Self().UpdateWalletInfo();
         // The routine is stopped here rather than left to run out, since the end of its countdown
         // deals one more cycle of damage. Stopping it also tells the listeners that the fire is
         // over.
         StopWallBurnTimer();
       });
}

void HubTownWall::StartWallHealTimer() { StartCoroutine(IEWallHealTimer, WallHealTimer(&Self())); }

void HubTownWall::StopWallHealTimer() { StopCoroutineAfterNullCheck(IEWallHealTimer); }

// The length of the cooldown is read once, when the routine is made, but the begin and end are
// asked for through functions. A heal that moves WallHealLastTick therefore moves a running
// countdown too. With a cooldown of 60 seconds the end is that tick plus SecToNano(60).
engine::Routine HubTownWall::WallHealTimer(GameRoutine* self) {
  const int64_t total =
      SecToNano(ConstInt(nDataTables::ConstValueType::CVT_RestorationCooldownTimeSec));
  auto countdown = std::make_shared<Countdown>();
  countdown->beginTick = [] { return MyTown().WallHealLastTick; };
  countdown->endTick = [total] { return base::SaturatingAdd(MyTown().WallHealLastTick, total); };
  countdown->onStart = [self] {
    // The state is settled before the notification so that listeners reading the gate see the
    // current one; onFinish keeps the same order.
    self->SetGateBuildingState();
    self->NotifyStartWallHealTimer();
  };
  countdown->onUpdate = [self](int64_t elapsed, int64_t all, int64_t remain, float progress) {
    self->NotifyUpdateWallHealTimer(elapsed, all, remain, progress);
  };
  countdown->onFinish = [self](bool) {
    self->SetGateBuildingState();
    self->NotifyFinishWallHealTimer();
  };
  return CountdownTimer(self, countdown);
}

void HubTownWall::StartWallBurnTimer() {
  // Ensures that only one fire deals damage. On a restart, listeners hear the finish of the held
  // routine before the start of the new one.
  StopWallBurnTimer();
  StartCountdown(IEWallBurnTimer, WallBurnTimer(&Self()));
}

void HubTownWall::StopWallBurnTimer() {
  if (!IEWallBurnTimer.Valid()) return;
  IEWallBurnTimer.Stop();
  NotifyFinishWallBurnTimer();
}

// Builds the fire's countdown from the town as it is now. The cycle, the damage per cycle and the
// total time are fixed here, so a change to the town's position or rules needs a restart through
// StartWallBurnTimer. FireEndTick is read afresh each time, so a moved end takes effect at once.
std::shared_ptr<HubCore::Countdown> HubTownWall::WallBurnTimer(GameRoutine* self) {
  auto* t = Town();
  const pc::MyTownObj& start = MyTown();
  const auto row =
      t ? t->GetWallBurn(start.FieldPos.value_or(std::vector<int32_t>{})) : std::nullopt;
  // With no row for the town's position, or no town service, a default WallBurn stands in, so the
  // code below needs no further check.
  const core::services::HubTown::WallBurn burn = row.value_or(core::services::HubTown::WallBurn{});
  // The state that the callbacks share. It is held by shared_ptr because they run long after this
  // function has returned.
  struct Burn {
    int64_t lastDamage = 0;
    int64_t cycle = 0;
    int32_t perCycle = 0;
    int64_t total = 0;
    int64_t remain = 0;
    bool damageDue = false;
    bool over = false;
  };
  auto fire = std::make_shared<Burn>();
  // Starts from the town's recorded last damage, not from now, so restarting the timer does not
  // put off the next damage by a whole cycle.
  fire->lastDamage = start.WallDamageLastTick;
  fire->cycle = SecToNano(burn.WallDefenseValueDecreaseCycleSec);
  fire->perCycle = t ? t->CalcDecreaseWallDefenceValue(burn.DecreaseWallDefenseValue) : 0;
  fire->total = SecToNano(burn.BurningTimeSec);
  auto update = [self, fire] {
    fire->remain = base::SaturatingSub(MyTown().FireEndTick, ServerTick());
    const int64_t elapsed = base::SaturatingSub(fire->total, fire->remain);
    const float progress = Progress(fire->total, fire->remain);
    self->NotifyUpdateWallBurnTimer(elapsed, fire->total, fire->remain, progress);
  };
  // A damage: at most one cycle's worth per step, the next cycle counting from now.
  auto damage = [self, fire, update] {
    pc::MyTownObj& myTown = MyTown();
    myTown.WallDamage = ClampDamage(int64_t{myTown.WallDamage} + fire->perCycle);
    // With a cycle of 10 seconds and the last damage at second 0, a step that comes at second 35
    // takes one cycle's damage, and the next is due at second 45.
    fire->lastDamage = ServerTick();
    self->NotifyUpdateWallDamage();
    // Also refreshes fire->remain, which onStep reads straight after damage() to decide whether
    // the fire goes on.
    update();
    self->SetGateBuildingState();
  };
  auto countdown = std::make_shared<Countdown>();
  countdown->endTick = [] { return MyTown().FireEndTick; };
  // A fire that has already ended when the timer starts raises no start, only a finish, and is
  // marked over.
  countdown->onStart = [self, fire] {
    const int64_t remain = base::SaturatingSub(MyTown().FireEndTick, ServerTick());
    if (remain > 0) self->NotifyStartWallBurnTimer();
    self->SetGateBuildingState();
    if (remain < 1) {
      self->NotifyFinishWallBurnTimer();
      // Makes onStep return false before any damage is dealt, so a fire that was over from the
      // start does not hurt the wall.
      fire->over = true;
    }
  };
  // Damage is marked in onUpdate and dealt here. The mark is cleared before the damage, so each
  // mark counts once. When the damage finds the fire's time used up, this path raises the finish
  // itself and returns false.
  countdown->onStep = [self, fire, damage] {
    if (fire->over) return false;
    if (!fire->damageDue) return true;
    fire->damageDue = false;
    damage();
    if (fire->remain >= 1) return true;
    self->NotifyFinishWallBurnTimer();
    return false;
  };
  countdown->onUpdate = [fire, update](int64_t, int64_t, int64_t, float) {
    // Due once a full cycle has passed since the last damage: with lastDamage 100 and a cycle of
    // 10, tick 109 leaves 1 and is not due, while tick 110 leaves 0 and is.
    fire->damageDue =
        base::SaturatingSub(base::SaturatingAdd(fire->lastDamage, fire->cycle), ServerTick()) <= 0;
    update();
  };
  countdown->finishInSameStep = true;
  // The fire's end still deals its last damage.
  countdown->onFinish = [self, damage](bool) {
    // Comes before the finish notification so that its listeners already see the final wall damage
    // and gate state.
    damage();
    self->NotifyFinishWallBurnTimer();
  };
  return countdown;
}

// Works the state out afresh from the damage and the hammers, so it can be called after any change
// and calling it twice does no harm. A town without a gate is left alone.
void HubTownWall::SetGateBuildingState() {
  pc::BuildingObj* gate = TownInfo().GetBuildingObj(BuildingType::BT_Gate);
  if (!gate) return;
  bool upgrading = false;
  for (const pc::HammerObj& h : Hammers()) {
    // A hammer counts only if it stands at the gate's position and is upgrading; one busy with
    // another building or in another state does not.
    upgrading |= h.BuildingPos == gate->Pos &&
                 h.State == U16(nDataTables::TownBuildHammerWorkState::TBHWS_Upgrading);
  }
  // One point of damage is enough. Damage 5 during an upgrade gives GateDamagedUpgrade, damage 0
  // during an upgrade gives Upgrading, and damage 0 with no upgrade gives None.
  const bool damaged = MyTown().WallDamage >= 1;
  const uint16_t state = upgrading ? U16(damaged ? BuildingState::BuildingState_GateDamagedUpgrade
                                                 : BuildingState::BuildingState_Upgrading)
                                   : U16(damaged ? BuildingState::BuildingState_GateDamaged
                                                 : BuildingState::BuildingState_None);
  // Listeners hear only of real changes. This matters because a burning wall calls here after
  // every damage, mostly with the same result.
  if (gate->State == state) return;
  gate->State = state;
  NotifyChangeGateBuildingState();
}

void HubTownWall::NotifyUpdateWallDamage() {
  Notify([](core::GameNotification& v) { v.OnUpdateWallDamage(); });
}

void HubTownWall::NotifyHealHomeTownWall() {
  Notify([](core::GameNotification& v) { v.OnHealHomeTownWall(); });
}

void HubTownWall::NotifyStartWallHealTimer() {
  Notify([](core::GameNotification& v) { v.OnStartWallHealTimer(); });
}

void HubTownWall::NotifyUpdateWallHealTimer(int64_t elapsed, int64_t total, int64_t remain,
                                            float progress) {
  NotifyHook(&core::GameNotification::OnUpdateWallHealTimer, elapsed, total, remain, progress);
}

void HubTownWall::NotifyFinishWallHealTimer() {
  Notify([](core::GameNotification& v) { v.OnFinishWallHealTimer(); });
}

void HubTownWall::NotifyStartWallBurnTimer() {
  Notify([](core::GameNotification& v) { v.OnStartWallBurnTimer(); });
}

void HubTownWall::NotifyUpdateWallBurnTimer(int64_t elapsed, int64_t total, int64_t remain,
                                            float progress) {
  // The lambda holds references to the parameters, so it must run before this method returns.
  Notify([&](core::GameNotification& v) {
    v.OnUpdateWallBurnTimer(elapsed, total, remain, progress);
  });
}

void HubTownWall::NotifyFinishWallBurnTimer() {
  Notify([](core::GameNotification& v) { v.OnFinishWallBurnTimer(); });
}

void HubTownWall::NotifyChangeGateBuildingState() {
  Notify([](core::GameNotification& v) { v.OnChangeGateBuildingState(); });
}

}  // namespace routine
