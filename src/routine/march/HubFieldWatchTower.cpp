// Watch tower march detection.
#include "routine/march/HubFieldWatchTower.h"

#include <algorithm>

#include "base/NanoTicks.h"
#include "core/FieldMarches.h"
#include "core/GameConst.h"
#include "core/services/HubTutorial.h"
#include "routine/GameRoutine.h"
#include "routine/HubSend.h"
#include "routine/march/HubFieldCommon.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/field/FieldCoordinates.h"
#include "rules/march/MarchKinds.h"

namespace routine {

using namespace field;
using nDataTables::MultiMarchCurrentState;
using nDataTables::SingleMarchCurrentState;
using nDataTables::SingleMarchPurpose;

namespace {

// Tested in two places: without the tower no detection request is sent, and the frame update
// leaves the warning flags as they are.
bool HasWatchTower() {
  return TownHolder().GetBuildingObj(nDataTables::BuildingType::BT_WatchTower) != nullptr;
}

// The three lists count alike: a lone monster invasion is enough to keep the periodic refresh
// asking.
bool WatchListEmpty() {
  const auto& w = Field().watchMarchInfo;
  return w.single.empty() && w.multi.empty() && w.monsterInvade.empty();
}

}  // namespace

// The form the refresh routine calls. Passing true means the request is skipped while nothing is
// watched; a caller that needs an answer for an empty list passes false.
void HubFieldWatchTower::ReqDetectMarchingToWatchTower() {
  ReqDetectMarchingToWatchTower(true, {});
}

void HubFieldWatchTower::ReqDetectMarchingToWatchTower(bool fromCoroutine) {
  ReqDetectMarchingToWatchTower(fromCoroutine, {});
}

void HubFieldWatchTower::ReqDetectMarchingToWatchTower(bool fromCoroutine,
                                                       core::voidDelegate callback) {
  // Leaving here or at the next test drops the callback without running it, so a caller must not
  // rely on it to finish its own work.
  if (!HasWatchTower()) return;
  // The periodic refresh runs only while something is watched; new marches come as pushes.
  if (fromCoroutine && WatchListEmpty()) return;
  Send(
      pc::ReqDetectMarchingToWatchTower_data{},
      [this, callback = std::move(callback)](
          const std::shared_ptr<pc::RspDetectMarchingToWatchTower_data>& rsp) {
        // The new lists are stored and announced before the callback runs, so the callback already
        // reads the fresh marches.
        RspDetectMarchingToWatchTower(rsp);
        if (callback) callback();
      },
      net::SendType::NotIndicator);
}

namespace {

// Ascending by the line's base duration; 1 when either record or line is absent.
template <class March>
int ByBaseDuration(const March* a, const March* b) {
  if (!a || !b || !a->Line || !b->Line) return 1;
  const int64_t x = a->Line->BaseDuration, y = b->Line->BaseDuration;
  // Compared instead of subtracted, because the difference of two 64-bit durations may not fit the
  // int returned. Durations of 30 and 90 give -1, so the march of 30 is listed first.
  return x < y ? -1 : x > y ? 1 : 0;
}

}  // namespace

// A three-way result, not a sort predicate: std::stable_sort needs a bool, so the reply handler
// passes it as "result < 0".
int HubFieldWatchTower::Sort_SingMarch(const pc::SingleMarchInfoFromWatchTower* a,
                                       const pc::SingleMarchInfoFromWatchTower* b) {
  return ByBaseDuration(a, b);
}

int HubFieldWatchTower::Sort_MultigMarch(const pc::MultiMarchInfoFromWatchTower* a,
                                         const pc::MultiMarchInfoFromWatchTower* b) {
  return ByBaseDuration(a, b);
}

// Builds and sorts the new lists aside and only then replaces the held ones whole, so no listener
// sees a half-sorted list. Marches of equal duration keep the order they were converted in; the
// monster invasions are not sorted. The reply must not be null, as it is dereferenced at once.
void HubFieldWatchTower::RspDetectMarchingToWatchTower(
    const std::shared_ptr<pc::RspDetectMarchingToWatchTower_data>& rsp) {
  core::MarchInfoFromWatchTower fresh = rules::GameUtils::GetMarchInfoFromWatchTower(*rsp);
  std::stable_sort(fresh.single.begin(), fresh.single.end(),
                   [](const auto& a, const auto& b) { return Sort_SingMarch(&a, &b) < 0; });
  std::stable_sort(fresh.multi.begin(), fresh.multi.end(),
                   [](const auto& a, const auto& b) { return Sort_MultigMarch(&a, &b) < 0; });
  // Nothing of the former lists is merged in: a march pruned locally shows again if the reply
  // still carries it, until the next pruning.
  Field().watchMarchInfo = std::move(fresh);
  NotifyOnUpdateMarchFromWatchTower();
}

// Asks first and waits afterwards, so the first request goes out at the start. The loop has no end
// of its own: while the tower is missing or the lists are empty the request is merely skipped, and
// asking resumes once a push has filled a list. The hub behind self must outlive the routine.
engine::Routine HubFieldWatchTower::CoroutineMarchFromWatchTower(GameRoutine* self) {
  engine::WaitSeconds renewal{
      static_cast<double>(core::GameConst::WatchTowerWarInfoRenewalTimeSec)};
  for (;;) {
    self->ReqDetectMarchingToWatchTower();
    co_await renewal;
  }
}

void HubFieldWatchTower::StartMarchFromWatchTower() {
  StartCoroutine(coroutineMarchFromWatchTower, CoroutineMarchFromWatchTower(&Self()));
}

// Drops the marches whose time has passed on the server's clock, without waiting for a reply. The
// lists are walked from the back, so an erased entry does not shift those still to be visited.
// Each removal sends a notice, and a listener may shorten the list, hence the second test of the
// index in each loop.
void HubFieldWatchTower::UpdateRemoveMarchFromWatchTower() {
  const int64_t now = ServerTick();
  auto& w = Field().watchMarchInfo;
  for (std::size_t i = w.single.size(); i-- > 0;) {
    if (i >= w.single.size()) continue;
    const auto& m = w.single[i];
    // A march ending exactly now stays: with an end tick of 1000 it is kept at 1000 and removed at
    // 1001.
    if (EndTick(m.Line) >= now) continue;
    // An arrived resource support changes the wallet, so it is read again. This must come before
    // the removal, since m refers into the list that the removal shifts.
    if (m.Purpose == U16(SingleMarchPurpose::SMPP_SupportResource)) Self().UpdateWalletInfo();
    RemoveSingleMarchFromWatchTower(Str(m.SingleMarchUUID));
  }
  for (std::size_t i = w.multi.size(); i-- > 0;) {
    if (i >= w.multi.size()) continue;
    const auto& m = w.multi[i];
    // A waiting rally is judged by its start tick and a moving one by the end of its line. A rally
    // in another state is not removed here, whatever its ticks say.
    const bool gone = (m.MultiMarchCurrentState == U16(MultiMarchCurrentState::MMCS_Waiting) &&
                       m.MarchStartTick < now) ||
                      (m.MultiMarchCurrentState == U16(MultiMarchCurrentState::MMCS_MovingToDest) &&
                       EndTick(m.Line) < now);
    if (gone) RemoveMultiMarchFromWatchTower(Str(m.MultiMarchUUID));
  }
  for (std::size_t i = w.monsterInvade.size(); i-- > 0;) {
    if (i >= w.monsterInvade.size()) continue;
    if (EndTick(w.monsterInvade[i].monster.Line) < now)
      RemoveMonsterMarchFromWatchTower(Str(w.monsterInvade[i].monster.MarchUUID));
  }
}

// Prunes the watched marches, narrows them to those that concern the lord, then works out the
// three warning flags from what is left. Nothing happens during a forced tutorial or without a
// live main HUD, so the lists are not pruned then either.
void GameRoutine::UpdateMatrchFromWatchTower() {
  const auto* tutorial = core::services::Get<core::services::HubTutorial>();
  if (tutorial && tutorial->IsForcedTutoState()) return;
  auto& alive = GetFieldHooks().mainHudAlive;
  if (!alive || !alive()) return;
  bool isAttackOrScout = false;
  bool isAttackOrScoutIn30Sec = false;
  bool isComing = false;
  // Goes before the flags are worked out, so that a march already over cannot raise a warning.
  UpdateRemoveMarchFromWatchTower();

  std::vector<std::vector<int32_t>> targets;
  const field::Coordinate myTile = MyTownTile();
  if (const pc::RspMyMarchList_data* list = MyMarchList()) {
    // Own marches on their way home are left out: their destination no longer needs watching.
    for (const pc::SingleMarchInfo& m : List(list->SingleInfoList))
      if (m.CurrentState != U16(SingleMarchCurrentState::SMCS_ReturningToHome))
        targets.push_back(List(m.DstPos));
  }
  // A march matters when it heads for the lord's town or for a tile one of the lord's outgoing
  // marches is also heading for.
  auto watched = [&](const std::optional<std::vector<int32_t>>& dst) {
    const auto& pos = List(dst);
    if (rules::GameUtils::CheckSamePos(pos, myTile)) return true;
    return std::any_of(targets.begin(), targets.end(),
                       [&](const auto& t) { return rules::GameUtils::CheckSamePos(pos, t); });
  };
  auto& w = Field().watchMarchInfo;
  // The monster invasions are not narrowed by destination, and they do not feed the flags below.
  std::erase_if(w.single, [&](const auto& m) { return !watched(m.DstPos); });
  std::erase_if(w.multi, [&](const auto& m) { return !watched(m.DstPos); });

  const int64_t now = ServerTick();
  // Converted to nanoseconds to match the ticks. With a window of 30 seconds, a march ending 29
  // seconds from now gives end - window one second before now and counts as close; one ending in
  // exactly 30 seconds does not yet.
  const int64_t window = base::SecToNano(core::GameConst::WatchTowerWarringDisplayTimeSec);
  auto hostile = [](const std::optional<std::string>& alliance) {
    return !rules::GameUtils::CheckMyAlliance(Str(alliance));
  };
  if (!w.single.empty()) {
    // Set by whatever march is left, a friendly one too; only the hostile flag looks at purpose
    // and alliance.
    isComing = true;
    for (const auto& m : w.single) {
      const auto purpose = static_cast<SingleMarchPurpose>(m.Purpose);
      // Attack, scout and troop support count as hostile when they come from outside the lord's
      // alliance. Other purposes are merely coming.
      if ((purpose != SingleMarchPurpose::SMPP_Attack &&
           purpose != SingleMarchPurpose::SMPP_Scout &&
           purpose != SingleMarchPurpose::SMPP_SupportTroop) ||
          !hostile(m.LordAllianceUUID))
        continue;
      isAttackOrScout = true;
      // Closeness is a matter of the town alone: a hostile march on another watched tile raises
      // the hostile flag but not this one.
      if (rules::GameUtils::CheckSamePos(List(m.DstPos), myTile) && EndTick(m.Line) - window < now)
        isAttackOrScoutIn30Sec = true;
    }
  }
  if (!w.multi.empty()) {
    isComing = true;
    // For rallies the alliance alone decides; the purpose is not looked at as it is for single
    // marches.
    for (const auto& m : w.multi)
      if (hostile(m.LordAllianceUUID)) isAttackOrScout = true;
    if (isAttackOrScout) {
      for (const auto& m : w.multi) {
        const int64_t end = EndTick(m.Line);
        // A zero end tick is left out, because zero minus the window lies far in the past and
        // would pass as close.
        if (rules::GameUtils::CheckSamePos(List(m.DstPos), myTile) && end != 0 &&
            end - window < now)
          isAttackOrScoutIn30Sec = true;
      }
    }
  }
  // Without the tower the lists above have still been pruned and narrowed, but no flag changes and
  // no flag notice goes out.
  if (!HasWatchTower()) return;
  auto& field = Field();
  // This runs every frame, so a notice goes out only when a flag differs from the stored one. Both
  // values are stored first, so a listener that reads the fields sees what it is told.
  if (isComing != field.ExistMarchToWatchTower || isAttackOrScout != field.ExistBeAttackMarch) {
    field.ExistMarchToWatchTower = isComing;
    field.ExistBeAttackMarch = isAttackOrScout;
    NotifyOnCangeExistMarchToWatchTower(isComing, isAttackOrScout);
  }
  if (isAttackOrScoutIn30Sec != field.ExistBeCloseBeAttackMarch) {
    field.ExistBeCloseBeAttackMarch = isAttackOrScoutIn30Sec;
    NotifyOnCangeExistBeCloseBeAttackMarch(isAttackOrScoutIn30Sec);
  }
}

namespace {

// Key is a pointer to the UUID member, which lets one search serve both record types. The result
// says whether something was erased, so callers notify on a real change only.
template <class T, class Key>
bool EraseFirstBy(std::vector<T>& list, const std::string& uuid, Key key) {
  auto it = std::find_if(list.begin(), list.end(), [&](const T& e) { return Str(e.*key) == uuid; });
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

}  // namespace

void HubFieldWatchTower::RemoveSingleMarchFromWatchTower(const std::string& singleMarchUUID) {
  if (EraseFirstBy(Field().watchMarchInfo.single, singleMarchUUID,
                   &pc::SingleMarchInfoFromWatchTower::SingleMarchUUID))
    NotifyOnUpdateMarchFromWatchTower();
}

void HubFieldWatchTower::RemoveMultiMarchFromWatchTower(const std::string& multiMarchUUID) {
  if (EraseFirstBy(Field().watchMarchInfo.multi, multiMarchUUID,
                   &pc::MultiMarchInfoFromWatchTower::MultiMarchUUID))
    NotifyOnUpdateMarchFromWatchTower();
}

// Searches by itself because the UUID lies one level deeper, inside monster, where a plain member
// pointer of the list's entry does not reach.
void HubFieldWatchTower::RemoveMonsterMarchFromWatchTower(const std::string& marchUUID) {
  auto& list = Field().watchMarchInfo.monsterInvade;
  const auto it = std::find_if(list.begin(), list.end(), [&](const auto& m) {
    return Str(m.monster.MarchUUID) == marchUUID;
  });
  if (it == list.end()) return;
  list.erase(it);
  NotifyOnUpdateMarchFromWatchTower();
}

void HubFieldWatchTower::NotifyOnUpdateMarchFromWatchTower() {
  Notify([](core::GameNotification& v) { v.OnUpdateMarchFromWatchTower(); });
}

void HubFieldWatchTower::NotifyOnCangeExistMarchToWatchTower(bool isComing, bool withAttackMarch) {
  Notify([=](core::GameNotification& v) {
    v.OnCangeExistMarchToWatchTower(isComing, withAttackMarch);
  });
}

void HubFieldWatchTower::NotifyOnCangeExistBeCloseBeAttackMarch(bool isComing) {
  Notify([=](core::GameNotification& v) { v.OnCangeExistBeCloseBeAttackMarch(isComing); });
}

}  // namespace routine
