// The viewport requests: objects and marches at a coordinate on either connection, the
// change-state watch of the alliance buildings in view, and closing the eye.
#include "routine/march/HubFieldViewport.h"

#include <algorithm>
#include <string>

#include "core/Debug.h"
#include "core/GameConst.h"
#include "protocol/FieldObjectRecords.h"
#include "routine/GameRoutine.h"
#include "routine/HubSend.h"
#include "routine/march/HubFieldCommon.h"
#include "rules/field/FieldCoordinates.h"
#include "rules/field/FieldViewportChange.h"
#include "rules/march/MarchKinds.h"

namespace routine {

using namespace field;

// One set of hooks for the whole program, created on the first call and handed out by reference so
// that it can be filled in from elsewhere. A hook may be unset, so test it before calling, as the
// reply handlers below do.
FieldHooks& GetFieldHooks() {
  static FieldHooks hooks;
  return hooks;
}

namespace {

constexpr auto kNotIndicator = net::SendType::NotIndicator;

// Many callers pass {} when they have nothing to run, so the delegate is tested before the call.
void RunCallback(const core::voidDelegate& callback) {
  if (callback) callback();
}

}  // namespace

// The gate in front of every object and march request here. A request that fails it returns
// without sending and without running its callback, so code that waits for a callback has to ask
// this first, as SendChangeStateFollowUp does.
bool HubFieldViewport::MaySendViewport(const Coordinate& coordinate) {
  return rules::GameUtils::CheckPossibleFieldNetwork() &&
         rules::GameUtils::CheckCorrectCoordinate(coordinate);
}

// ---- Dispatchers -----------------------------------------------------------------------------

void HubFieldViewport::ReqFieldViewport() { ReqFieldViewport(Field().centerCoordinate); }

// Two independent requests: the marches do not wait for the objects, and their replies can be
// handled in either order. The march half may also be dropped by its own game state test.
void HubFieldViewport::ReqFieldViewport(const Coordinate& coordinate) {
  ReqObjectByFieldViewportBoth(coordinate, {});
  ReqMarchListByViewportOfBoth(coordinate, {});
}

void HubFieldViewport::ReqObjectByFieldViewportBoth() {
  ReqObjectByFieldViewportBoth(Field().centerCoordinate, {});
}

void HubFieldViewport::ReqObjectByFieldViewportBoth(core::voidDelegate callback) {
  ReqObjectByFieldViewportBoth(Field().centerCoordinate, std::move(callback));
}

void HubFieldViewport::ReqObjectByFieldViewportBoth(const Coordinate& coordinate) {
  ReqObjectByFieldViewportBoth(coordinate, {});
}

void HubFieldViewport::ReqObjectByFieldViewportBoth(const Coordinate& coordinate,
                                                    core::voidDelegate callback) {
  // The observer route uses the Sub connection, the other the default one. Both end by replacing
  // the same stored snapshot, so readers need not know which one answered.
  if (Field().checkObserveContinent) {
    ReqObjectByObserverViewFO(coordinate, std::move(callback));
  } else {
    ReqObjectByFieldViewport(coordinate, std::move(callback));
  }
}

void HubFieldViewport::ReqMarchListByViewportOfBoth() {
  ReqMarchListByViewportOfBoth(Field().centerCoordinate, {});
}

void HubFieldViewport::ReqMarchListByViewportOfBoth(core::voidDelegate callback) {
  ReqMarchListByViewportOfBoth(Field().centerCoordinate, std::move(callback));
}

void HubFieldViewport::ReqMarchListByViewportOfBoth(const Coordinate& coordinate,
                                                    core::voidDelegate callback) {
  // Marches are requested only in the Field and Login states; in any other state the call returns
  // and the callback never runs. The route is then picked by observeContinentConn, not by the
  // checkObserveContinent flag that picks the object route.
  const NetGameState state = GameState();
  if (state != NetGameState::Field && state != NetGameState::Login) return;
  if (Field().observeContinentConn) {
    ReqObserverViewMarchList(coordinate, std::move(callback));
  } else {
    ReqMarchListByViewport(coordinate, std::move(callback));
  }
}

// Asks around the own town's tile instead of the field's current centre, then sends the login
// notification once the marches are stored. The field variant below differs only in the
// notification.
void HubFieldViewport::ReqMarchListByViewportOfBothForLogin() {
  ReqMarchListByViewportOfBoth(MyTownTile(),
                               [this] { Self().NotifyMarchListByViewportOfBothForLogin(); });
}

void HubFieldViewport::ReqMarchListByViewportOfBothForInitField() {
  ReqMarchListByViewportOfBoth(MyTownTile(),
                               [this] { Self().NotifyMarchListByViewportOfBothForInitField(); });
}

void HubFieldViewport::ReqMarchListByViewportOfBothForCreateMoveObj(
    const Coordinate& coordinate, nDataTables::FieldObjType type,
    nDataTables::StackableType stackable, bool preview) {
  // Goes straight to the default connection's request, so neither the game state test nor the
  // observer flag applies. The arguments are captured by value because they are used only when the
  // marches have arrived.
  ReqMarchListByViewport(coordinate, [this, coordinate, type, stackable, preview] {
    Self().NotifyMarchListByViewportOfBothForCreateMoveObj(coordinate, type, stackable, preview);
  });
}

void HubFieldViewport::ReqCloseEye() {
  // The flag is cleared before sending, so repeated calls send one request until something sets it
  // again.
  if (!Field().onFieldEye) return;
  Field().onFieldEye = false;
  Send(pc::ReqCloseEye_data{}, {});
}

// ---- Object requests -------------------------------------------------------------------------

void HubFieldViewport::ReqObjectByFieldViewport(const Coordinate& coordinate,
                                                core::voidDelegate callback) {
  // Has to come before the log line, which reads coordinate[0] and coordinate[1].
  if (!MaySendViewport(coordinate)) return;
  core::Debug::Log("field network: objects at " + std::to_string(coordinate[0]) + "," +
                   std::to_string(coordinate[1]));
  pc::ReqFieldViewport_data req;
  req.FieldPos = coordinate;
  Send(
      req,
      [this,
       callback = std::move(callback)](const std::shared_ptr<pc::RspFieldViewport_data>& rsp) {
        // The snapshot is replaced before the callback runs, so the callback already finds the new
        // objects in Field().
        RspObjectByFieldViewport(rsp);
        RunCallback(callback);
      },
      kNotIndicator);
}

void HubFieldViewport::ReqObjectByObserverViewFO(const Coordinate& coordinate,
                                                 core::voidDelegate callback) {
  if (!MaySendViewport(coordinate)) return;
  pc::ReqObserverViewFO_data req;
  req.FieldPos = coordinate;
  Send(
      req,
      [this,
       callback = std::move(callback)](const std::shared_ptr<pc::RspObserverViewFO_data>& rsp) {
        RspObserverViewFO(rsp);
        RunCallback(callback);
      },
      kNotIndicator, net::NetworkClientType::Sub);
}

// Compares the reply with the stored snapshot, so it must run before the snapshot is replaced.
// With no snapshot yet, the stored side is null.
bool HubFieldViewport::CheckChangeFieldShortPalaceInfo(
    const std::shared_ptr<pc::FieldPalaceObjShortInfo>& palace) {
  const auto& stored = Field().RspFieldViewport_data;
  return !rules::GameUtils::CheckSamePalaceBallistaInfo(
      stored ? stored->FieldPalace.get() : nullptr, palace.get());
}

bool HubFieldViewport::CheckChangeFieldPalaceBallistaInfo(
    const std::vector<pc::FieldPalaceObjShortInfo>& ballistas) {
  const auto& stored = Field().RspFieldViewport_data;
  // With nothing stored there is nothing to compare, so the first reply reports no ballista
  // change.
  if (!stored || !stored->FieldPalaceFortress) return false;
  // Goes through the stored ballistas and looks up each one in the reply by FOType. One that the
  // reply lacks is compared with null, and the first difference ends the search.
  for (pc::FieldPalaceObjShortInfo& old : *stored->FieldPalaceFortress) {
    auto it =
        std::find_if(ballistas.begin(), ballistas.end(),
                     [&](const pc::FieldPalaceObjShortInfo& b) { return b.FOType == old.FOType; });
    pc::FieldPalaceObjShortInfo fresh;
    pc::FieldPalaceObjShortInfo* match = nullptr;
    if (it != ballistas.end()) {
      fresh = *it;  // the comparison may touch its records; the reply's own stay as sent
      match = &fresh;
    }
    if (!rules::GameUtils::CheckSamePalaceBallistaInfo(&old, match)) return true;
  }
  return false;
}

void HubFieldViewport::RspObjectByFieldViewport(
    const std::shared_ptr<pc::RspFieldViewport_data>& rsp) {
  // Both comparisons need the previous snapshot, so they are made before it is overwritten, while
  // their notifications wait until the new one is in place and listeners can read it.
  const bool palaceChanged = CheckChangeFieldShortPalaceInfo(rsp->FieldPalace);
  const bool ballistasChanged = CheckChangeFieldPalaceBallistaInfo(List(rsp->FieldPalaceFortress));
  auto& stored = Field().RspFieldViewport_data;
  if (auto& icons = GetFieldHooks().createFarmBattleIcon) {
    static const std::vector<pc::FieldFarmShortInfo> none;
    // The hook gets the previous farms and the new ones, so this too has to happen before the
    // snapshot is replaced. On the first reply the previous list is the empty one.
    icons(stored ? List(stored->FieldFarmObjs) : none, List(rsp->FieldFarmObjs));
  }
  stored = rsp;
  if (palaceChanged) NotifyChangeFieldShortPalaceInfo();
  if (ballistasChanged) NotifyChangeFieldPalaceBallistaInfo();
  Self().SetPalaceWarType();
  auto& fortresses = List(rsp->FieldAlFortress);
  // Orders the fortresses by construction tick, oldest first: ticks 300, 100, 200 become 100, 200,
  // 300. The sort is stable, so fortresses with equal ticks keep the order the server sent.
  std::stable_sort(
      fortresses.begin(), fortresses.end(),
      [](const pc::FieldAllianceFortressShortInfo& a, const pc::FieldAllianceFortressShortInfo& b) {
        return a.ConstructedTick < b.ConstructedTick;
      });
  // Every stored snapshot starts the watch anew, so it scans the new end ticks. It is started
  // before the listeners are told.
  StartCoroutine(fieldViewportChangeStateRoutine, CoroutineFieldViewportChangeState(&Self()));
  NotifyFieldViewport();
}

// Copies the observer reply into the record type of the normal reply, so the watch and the
// listeners of OnFieldViewport work alike for both. A list added to the snapshot has to be copied
// here as well, or it stays empty while observing.
void HubFieldViewport::RspObserverViewFO(const std::shared_ptr<pc::RspObserverViewFO_data>& rsp) {
  auto snapshot = std::make_shared<pc::RspFieldViewport_data>();
  snapshot->FieldTownObjs = rsp->FieldTownObjs;
  snapshot->FieldFarmObjs = rsp->FieldFarmObjs;
  snapshot->FieldCampObjs = rsp->FieldCampObjs;
  snapshot->FieldMonsterObjs = rsp->FieldMonsterObjs;
  snapshot->FieldTreasureBoxObjs = rsp->FieldTreasureBoxObjs;
  snapshot->FieldRaidMonsterObjs = rsp->FieldRaidMonsterObjs;
  snapshot->FieldBanditNestObjs = rsp->FieldBanditNestObjs;
  snapshot->FieldRuinsObjs = rsp->FieldRuinsObjs;
  snapshot->FieldAlWonder = rsp->FieldAlWonder;
  snapshot->FieldAlFortress = rsp->FieldAlFortress;
  snapshot->FieldAlFarm = rsp->FieldAlFarm;
  snapshot->FieldAlDepot = rsp->FieldAlDepot;
  snapshot->FieldAlMonster = rsp->FieldAlMonster;
  snapshot->FieldPalaceFortress = rsp->FieldPalaceFortress;
  snapshot->FieldPalace = rsp->FieldPalace;
  Field().RspFieldViewport_data = snapshot;
  StartCoroutine(fieldViewportChangeStateRoutine, CoroutineFieldViewportChangeState(&Self()));
  NotifyFieldViewport();
}

// ---- The change-state watch ------------------------------------------------------------------

namespace {

// Tells whether an entry's current state has run out. An end tick of 0 means no end is set and is
// skipped. The comparison is strict: with an end tick of 1000, the entry is not due at 1000 but is
// at 1001.
template <class T>
bool Due(const std::optional<std::vector<T>>& list, int64_t now, const char* kind) {
  for (const T& entry : List(list)) {
    if (entry.CurrentStateEndTick != 0 && entry.CurrentStateEndTick < now) {
      const auto& pos = List(entry.Pos);
      core::Debug::Log(std::string("field viewport: ") + kind + " state ended at " +
                       std::to_string(entry.CurrentStateEndTick) + " (" +
                       (pos.size() > 1 ? std::to_string(pos[0]) + "," + std::to_string(pos[1])
                                       : std::string("?")) +
                       ")");
      return true;
    }
  }
  return false;
}

// Stops at the first kind with an ended state, so one scan logs at most one entry. One is enough,
// because the follow-up fetches the whole viewport again.
bool AnyStateEnded(const pc::RspFieldViewport_data& snapshot, int64_t now) {
  return Due(snapshot.FieldAlWonder, now, "wonder") ||
         Due(snapshot.FieldAlFortress, now, "fortress") || Due(snapshot.FieldAlFarm, now, "farm") ||
         Due(snapshot.FieldAlDepot, now, "depot");
}

}  // namespace

// Asks for the objects again after a state has ended, with at most one request in flight and at
// least one second between sends. Returns true only if a request was made; on false the watch
// tries again at its next scan.
bool HubFieldViewport::SendChangeStateFollowUp() {
  const double now = Self().GetEngine().UnscaledTime();
  // A follow-up whose reply never came (an error reply runs no callback) frees the slot after
  // the transport's wait.
  if (changeStateFollowUpInFlight &&
      now - changeStateFollowUpSentAt < core::GameConst::PacketWaitSec)
    return false;
  // Applies even after the reply has come. If the server still reports the ended state, each reply
  // would otherwise trigger the next request at once: after a send at 100.0, a call at 100.6 is
  // refused and one at 101.2 goes through.
  if (now - changeStateFollowUpSentAt < 1.0) return false;
  const Coordinate centre = Field().centerCoordinate;
  // Asked before the slot is taken, because a request stopped by this gate runs no callback, and
  // the slot would stay taken until the wait ran out.
  if (!MaySendViewport(centre)) return false;
  // Both fields are set before the request goes out, so that the callback's reset comes last and
  // is not overwritten.
  changeStateFollowUpInFlight = true;
  changeStateFollowUpSentAt = now;
  ReqObjectByFieldViewportBoth(centre, [this] { changeStateFollowUpInFlight = false; });
  return true;
}

// Scans the stored snapshot about once a second. It ends after sending a follow-up, since the
// handler of that reply starts a new watch; a refused follow-up leaves it running.
engine::Routine HubFieldViewport::CoroutineFieldViewportChangeState(GameRoutine* self) {
  if (!Field().RspFieldViewport_data) co_return;
  for (;;) {
    // The snapshot in hand at each scan: a newer reply restarts this routine anyway.
    const auto snapshot = Field().RspFieldViewport_data;
    // The order matters: the follow-up is attempted only when a state has really ended, as the
    // call itself sends the request.
    if (snapshot && AnyStateEnded(*snapshot, ServerTickCheckObserve()) &&
        self->SendChangeStateFollowUp()) {
      co_return;
    }
    engine::WaitSeconds second{1.0};
    co_await second;
  }
}

// ---- March requests --------------------------------------------------------------------------

void HubFieldViewport::ReqMarchListByViewport(const Coordinate& coordinate,
                                              core::voidDelegate callback) {
  // Fetches single marches first and multi marches from inside that reply, then hands both over
  // together, so the stored lists are never half updated. If the first reply does not come, the
  // second request is not sent and the stored marches stay as they are.
  if (!MaySendViewport(coordinate)) return;
  pc::ReqSingleMarchListByViewport_data single;
  single.FieldPos = coordinate;
  // Built now and captured by value, because the caller's coordinate may be gone when the first
  // reply arrives.
  pc::ReqMultiMarchListByViewport_data multi;
  multi.FieldPos = coordinate;
  Send(
      single,
      [this, multi, callback = std::move(callback)](
          const std::shared_ptr<pc::RspSingleMarchListByViewport_data>& singles) {
        Send(
            multi,
            [this, singles,
             callback](const std::shared_ptr<pc::RspMultiMarchListByViewport_data>& multis) {
              // Player marches first, then the monster marches as attacks on towns.
              SingleList all = core::GetFieldSingleMarch_ClaList(List(singles->SingleMarchList));
              for (auto& m :
                   rules::GameUtils::GetFieldSingleMarch_ClaList(List(singles->MonsterMarchList)))
                all.push_back(std::move(m));
              RspFieldViewMarchList(std::move(all), List(multis->MultiMarchList), callback);
            },
            kNotIndicator);
      },
      kNotIndicator);
}

void HubFieldViewport::ReqObserverViewMarchList(const Coordinate& coordinate,
                                                core::voidDelegate callback) {
  // The same two-step chain as ReqMarchListByViewport, but with both requests on the Sub
  // connection and no separate monster list to merge.
  if (!MaySendViewport(coordinate)) return;
  pc::ReqObserverViewSingleMarchList_data single;
  single.FieldPos = coordinate;
  pc::ReqObserverViewMultiMarchList_data multi;
  multi.FieldPos = coordinate;
  Send(
      single,
      [this, multi, callback = std::move(callback)](
          const std::shared_ptr<pc::RspObserverViewSingleMarchList_data>& singles) {
        Send(
            multi,
            [this, singles,
             callback](const std::shared_ptr<pc::RspObserverViewMultiMarchList_data>& multis) {
              SingleList newSingles =
                  core::GetFieldSingleMarch_ClaList(List(singles->SingleMarchList));
              const MultiList& newMultis = List(multis->MultiMarchList);
              // Must run before the next call, because it compares the new marches with the stored
              // ones, which the next call overwrites. That call also moves newSingles away.
              RspFieldViewMarchList_Observe(newSingles, newMultis);
              RspFieldViewMarchList(std::move(newSingles), newMultis, callback);
            },
            kNotIndicator, net::NetworkClientType::Sub);
      },
      kNotIndicator, net::NetworkClientType::Sub);
}

// Takes both lists by value because it extends the singles and then moves both into the store. The
// order is fixed: add, compare, store, notify, and the callback last.
void HubFieldViewport::RspFieldViewMarchList(SingleList singles, MultiList multis,
                                             const core::voidDelegate& callback) {
  // Resource gathering marches that are being kept are added before the comparison, so they count
  // as part of the new list and are stored with it.
  for (auto& kept : Self().GetResourceGatherMarchListInViewport())
    singles.push_back(std::move(kept));
  auto& stored = ViewportMarches();
  // Compares new with stored, so both calls have to come before the moves below; afterwards the
  // previous lists are gone and the new ones are emptied.
  const SingleList leftSingles = Self().GetRunOutSingleMarch(singles, stored.SingleMarchList);
  const MultiList leftMultis = Self().GetRunOutMultiMarch(multis, stored.MultiMarchList);
  if (auto& icons = GetFieldHooks().createMarchBattleIcon) icons(leftSingles, leftMultis, false);
  // Stored before the notification, so listeners that read the viewport marches get the new lists.
  stored.SingleMarchList = std::move(singles);
  stored.MultiMarchList = std::move(multis);
  Self().NotifyMarchListByViewportOfBoth();
  RunCallback(callback);
}

// Refreshes the observed objects when the single marches differ from the stored ones: one has
// left, one is new or one has changed state. The multi marches are not compared. With A stored and
// A and B received, B alone is enough to trigger the refresh.
void HubFieldViewport::RspFieldViewMarchList_Observe(const SingleList& singles, const MultiList&) {
  const SingleList& stored = ViewportMarches().SingleMarchList;
  if (stored.empty() && singles.empty()) return;
  auto find = [](const SingleList& list, const std::optional<std::string>& uuid) {
    return std::find_if(list.begin(), list.end(),
                        [&](const core::FieldSingleMarch_Cla& m) { return m.MarchUUID == uuid; });
  };
  bool changed = false;
  for (const auto& old : stored) {
    auto it = find(singles, old.MarchUUID);
    if (it == singles.end()) {
      core::Debug::Log("observed march left: " + Str(old.MarchUUID));
      changed = true;
    } else if (it->CurrentState != old.CurrentState) {
      core::Debug::Log("observed march changed state: " + Str(old.MarchUUID));
      changed = true;
    }
  }
  // The first loop walks the stored marches and cannot see newcomers, so this one walks the new
  // list to find them.
  for (const auto& fresh : singles) {
    auto it = find(stored, fresh.MarchUUID);
    if (it == stored.end() || it->CurrentState != fresh.CurrentState) changed = true;
  }
  // However many marches differ, a single object request is sent, and none if the lists match.
  if (changed) ReqObjectByObserverViewFO(Field().centerCoordinate, {});
}

// ---- Fan-outs --------------------------------------------------------------------------------

void HubFieldViewport::NotifyFieldViewport() {
  Notify([](core::GameNotification& v) { v.OnFieldViewport(); });
}

void HubFieldViewport::NotifyChangeFieldShortPalaceInfo() {
  Notify([](core::GameNotification& v) { v.OnChangeFieldShortPalaceInfo(); });
}

void HubFieldViewport::NotifyChangeFieldPalaceBallistaInfo() {
  Notify([](core::GameNotification& v) { v.OnChangeFieldPalaceBallistaInfo(); });
}

}  // namespace routine
