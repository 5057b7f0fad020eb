// The per-frame march watch and the end-of-march routines.
#include "routine/march/HubFieldMarchState.h"

#include <algorithm>

#include "core/Debug.h"
#include "core/GameConst.h"
#include "core/services/HubTutorial.h"
#include "routine/GameRoutine.h"
#include "routine/march/HubFieldCommon.h"
#include "rules/field/FieldCoordinates.h"

namespace routine {

using namespace field;
using nDataTables::FieldObjType;
using nDataTables::MultiMarchCurrentState;
using nDataTables::SingleMarchCurrentState;

namespace {

// A missing tutorial service counts as no forced tutorial, so the march watch still runs.
bool ForcedTutorial() {
  const auto* tutorial = core::services::Get<core::services::HubTutorial>();
  return tutorial && tutorial->IsForcedTutoState();
}

// The pause the end routines take between removing an entry locally and going on to their
// requests.
engine::WaitSeconds ServerCalc() {
  return engine::WaitSeconds{core::GameConst::IntervalServerCalc};
}

}  // namespace

// Entry point of the watch. It compares stored end ticks with the server tick and starts an end
// routine or removes the entry. Until the lord's single march list has arrived, the staying and
// viewport scans are held back too. Viewport marches are scanned only in the field state.
void GameRoutine::UpdateMarchState() {
  if (ForcedTutorial()) return;
  const pc::RspMyMarchList_data* list = MyMarchList();
  if (!list || !list->SingleInfoList) return;
  UpdateStayMarchState();
  UpdateMyMarchState();
  if (GameState() == NetGameState::Field) UpdateFieldViewportMarchState();
}

namespace {

// Walks from the last entry: the first step of an end routine removes the entry at once.
// An end the server keeps reporting in the past is asked about a few times, spaced, then left.
bool AskAboutPastEnd(GameRoutine* self, const char* kind, const std::string& uuid,
                     int64_t endTick) {
  // The kind is part of the key, so one march has separate counts for each phase: "single:a1"
  // while travelling and "staying:a1" at its target do not use up each other's asks.
  return self->pastDueMarchAsks.Allow(std::string(kind) + ":" + uuid, endTick,
                                      self->GetEngine().Time(), "the end of");
}

// Scans one kind of staying entry; an absent list is skipped. The ended test comes before
// AskAboutPastEnd, so an entry that is still running uses up no ask.
template <class T, class Ended, class EndOf>
void EndStaying(GameRoutine* self, const std::optional<std::vector<T>>& list, Ended ended,
                EndOf endOf) {
  if (!list) return;
  for (std::size_t i = list->size(); i-- > 0;) {
    // Starting a routine can shrink the list during the walk. With three entries, removing index 2
    // leaves index 1 valid; if only one entry were left, index 1 would be skipped instead of read
    // out of range.
    if (i >= list->size()) continue;
    const T& entry = (*list)[i];
    if (ended(entry) && AskAboutPastEnd(self, "staying", Str(entry.MarchUUID), endOf(entry))) {
      // The routine gets its own copy of the id, because its first step may remove the entry that
      // this reference points to.
      self->StartRoutine(
          HubFieldMarchState::CoroutineEndWaitForGatherOfMe(self, Str(entry.MarchUUID)));
    }
  }
}

}  // namespace

void HubFieldMarchState::UpdateStayMarchState() {
  GameRoutine* self = &Self();
  const int64_t now = ServerTick();
  // Held while scanning: an end routine may replace the stored reply.
  const auto staying = Field().rspMySingleMarchStayingInfo_data;
  if (!staying) return;
  // A tick of 0 means no end is set, so such an entry never ends here. The comparison is strict:
  // an end of 100 is not over at tick 100, but is at 101.
  auto occupying = [now](const auto& e) {
    return e.CurrentStateEndTick > 0 && e.CurrentStateEndTick < now;
  };
  auto occupyingEnd = [](const auto& e) { return e.CurrentStateEndTick; };
  // Farm and ruins entries have end fields of their own, so they bring their own tests, which
  // compare the tick without the zero exception.
  EndStaying(
      self, staying->FarmInfo,
      [now](const pc::MyFieldFarmGatheringInfo& e) { return e.EndTick < now; },
      [](const pc::MyFieldFarmGatheringInfo& e) { return e.EndTick; });
  EndStaying(
      self, staying->RuinsInfo,
      [now](const pc::MyFieldRuinsDetailInfo& e) { return e.ExploreEndTick < now; },
      [](const pc::MyFieldRuinsDetailInfo& e) { return e.ExploreEndTick; });
  EndStaying(self, staying->AlFortressInfo, occupying, occupyingEnd);
  EndStaying(self, staying->AlFarmInfo, occupying, occupyingEnd);
  EndStaying(self, staying->AlDepotInfo, occupying, occupyingEnd);
  EndStaying(self, staying->AlWonderInfo, occupying, occupyingEnd);
  EndStaying(self, staying->AlMonsterInfo, occupying, occupyingEnd);
}

void HubFieldMarchState::UpdateMyMarchState() {
  GameRoutine* self = &Self();
  const int64_t now = ServerTick();
  const auto list = TownHolder().MyMarchList_data;  // held: a routine may replace the reply
  if (!list) return;
  auto& singles = Singles(*list);
  for (std::size_t i = singles.size(); i-- > 0;) {
    if (i >= singles.size()) continue;
    const pc::SingleMarchInfo& m = singles[i];
    // An arrived march is no longer timed by its line, and a returning one has its own end steps
    // in EndRecallMarchOfMeFirstStep and EndRecallMarchOfMeSecondStep, so both are passed over.
    if (m.CurrentState == U16(SingleMarchCurrentState::SMCS_ArrivedAtDest) ||
        m.CurrentState == U16(SingleMarchCurrentState::SMCS_ReturningToHome))
      continue;
    if (EndTick(m.Line) < now && AskAboutPastEnd(self, "single", Str(m.MarchUUID), EndTick(m.Line)))
      self->StartRoutine(CoroutineEndSingleMarchOfMe(self, Str(m.MarchUUID)));
  }
  auto& multis = Multis(*list);
  for (std::size_t i = multis.size(); i-- > 0;) {
    if (i >= multis.size()) continue;
    const pc::MultiMarchInfo& m = multis[i];
    const int64_t end = EndTick(m.Line);
    // Copied before any routine starts, since the removal in its first step may invalidate m.
    const std::string uuid = Str(m.MultiMarchUUID);
    // A gathering rally is timed by its start tick, not by the end of its line.
    if (m.CurrentState == U16(MultiMarchCurrentState::MMCS_Waiting)) {
      if (m.MultiMarchStartTick < now &&
          AskAboutPastEnd(self, "assemble", uuid, m.MultiMarchStartTick))
        self->StartRoutine(CoroutineEndWaitForAssembleOfMe(self, uuid));
    } else if (m.CurrentState == U16(MultiMarchCurrentState::MMCS_ArrivedAtDest)) {
      // For an arrived rally, a line end of 0 means there is nothing to wait for. Both rally
      // branches share the "rally" key, so their asks are counted together.
      if (end != 0 && end < now && AskAboutPastEnd(self, "rally", uuid, end))
        self->StartRoutine(CoroutineEndMultiMarchOfMe(self, uuid));
    } else if (end < now && m.CurrentState != U16(MultiMarchCurrentState::MMCS_Dispersed) &&
               AskAboutPastEnd(self, "rally", uuid, end)) {
      self->StartRoutine(CoroutineEndMultiMarchOfMe(self, uuid));
    }
  }
}

// Works on the marches shown on the map and only removes entries; it sends no request, so the
// limit on repeated asks is not needed.
void HubFieldMarchState::UpdateFieldViewportMarchState() {
  GameRoutine* self = &Self();
  const int64_t now = ServerTickCheckObserve();
  const auto marches = Field().rspMarchListByViewport_data;
  if (!marches) return;
  auto& singles = marches->SingleMarchList;
  for (std::size_t i = singles.size(); i-- > 0;) {
    if (i >= singles.size()) continue;
    // A copy, because the removal below takes the march by reference and erases its entry from the
    // list.
    const core::FieldSingleMarch_Cla m = singles[i];
    if (m.CurrentState == U16(SingleMarchCurrentState::SMCS_ArrivedAtDest)) continue;
    if (EndTick(m.Line) >= now) continue;
    // A returning march is removed through the routine. A moving one is removed directly, unless
    // its target is a resource type, in which case it stays listed after its line has ended.
    if (m.CurrentState == U16(SingleMarchCurrentState::SMCS_ReturningToHome)) {
      self->StartRoutine(CoroutineEndRecallMarchInViewport(self, Str(m.MarchUUID)));
    } else if (m.CurrentState == U16(SingleMarchCurrentState::SMCS_MovingToDest) &&
               !rules::GameUtils::CheckFieldTypeTotalResource(
                   static_cast<FieldObjType>(m.DstFOType))) {
      RemoveFieldSingleMarch(m);
    }
  }
  auto& multis = marches->MultiMarchList;
  for (std::size_t i = multis.size(); i-- > 0;) {
    if (i >= multis.size()) continue;
    const pc::FieldMultiMarch m = multis[i];
    // A gathering rally stays on the map whatever its line says; in any other state it goes once
    // the line end has passed.
    if (m.CurrentState == U16(MultiMarchCurrentState::MMCS_Waiting)) continue;
    if (EndTick(m.Line) < now) RemoveFieldMultiMarch(m);
  }
}

// ---- End routines ----------------------------------------------------------------------------

engine::Routine HubFieldMarchState::CoroutineEndWaitForGatherOfMe(GameRoutine* self,
                                                                  std::string marchUUID) {
  core::Debug::Log("staying march ended: " + marchUUID);
  // Runs before the first wait, so the next frame's scan no longer finds the entry and does not
  // start a second routine for it.
  self->RemoveSingleStayingMarchInfo(marchUUID);
  engine::WaitSeconds wait = ServerCalc();
  co_await wait;
  // The staying information is requested from the march list callback, so the two requests run one
  // after the other.
  self->ReqMyMarchList([self] { self->ReqMySingleMarchStayingInfo(); });
}

engine::Routine HubFieldMarchState::CoroutineEndSingleMarchOfMe(GameRoutine* self,
                                                                std::string marchUUID) {
  core::Debug::Log("march reached its destination: " + marchUUID);
  self->RemoveSinglemarchInfo(marchUUID);
  engine::WaitSeconds wait = ServerCalc();
  co_await wait;
  // The march may have become a staying one, so both lists are read again to replace the entry
  // removed above.
  self->ReqMySingleMarchStayingInfo();
  self->ReqMyMarchList();
  self->ReqDetectMarchingToWatchTower(false);
}

engine::Routine HubFieldMarchState::CoroutineEndWaitForAssembleOfMe(GameRoutine* self,
                                                                    std::string multiUUID) {
  core::Debug::Log("rally gathering over: " + multiUUID);
  self->RemoveMultimarchInfo(multiUUID);
  engine::WaitSeconds wait = ServerCalc();
  co_await wait;
  // Only the march list is requested: a rally whose gathering is over comes back there with its
  // new state.
  self->ReqMyMarchList();
}

engine::Routine HubFieldMarchState::CoroutineEndMultiMarchOfMe(GameRoutine* self,
                                                               std::string multiUUID) {
  core::Debug::Log("rally line ended: " + multiUUID);
  self->RemoveMultimarchInfo(multiUUID);
  engine::WaitSeconds wait = ServerCalc();
  co_await wait;
  self->ReqMySingleMarchStayingInfo();
  self->ReqMyMarchList();
}

engine::Routine HubFieldMarchState::CoroutineEndRecallMarchInViewport(GameRoutine* self,
                                                                      std::string uuid) {
  self->RemoveSingleMarchByViewport(uuid);
  engine::WaitSeconds wait = ServerCalc();
  co_await wait;
}

// Runs the two homecoming steps with the pause between them: the entry disappears at once, and the
// refreshes follow later.
engine::Routine HubFieldMarchState::CoroutineEndRecallMarchOfMe(GameRoutine* self,
                                                                std::string marchUUID) {
  self->EndRecallMarchOfMeFirstStep(marchUUID);
  engine::WaitSeconds wait = ServerCalc();
  co_await wait;
  self->EndRecallMarchOfMeSecondStep(marchUUID);
}

void HubFieldMarchState::EndRecallMarchOfMeFirstStep(const std::string& marchUUID) {
  core::Debug::Log("march home: " + marchUUID);
  Self().RemoveSinglemarchInfo(marchUUID);
}

// Wallet, inventory, march list and town troops are all refreshed, since the local removal in the
// first step touches only the march entry. The id goes along with the troop request.
void HubFieldMarchState::EndRecallMarchOfMeSecondStep(const std::string& marchUUID) {
  Self().UpdateWalletInfo();
  UpdateInventory();
  Self().ReqMyMarchList();
  Self().ReqMyTroopInTownForEndRecallMarchOfMe(marchUUID);
}

// ---- Viewport removals -----------------------------------------------------------------------

void HubFieldMarchState::RemoveFieldSingleMarch(const core::FieldSingleMarch_Cla& march) {
  // The icon hook runs before the erase, so it still receives lists that contain the leaving
  // march.
  auto& marches = ViewportMarches();
  if (auto& icons = GetFieldHooks().createMarchBattleIcon)
    icons(marches.SingleMarchList, marches.MultiMarchList, true);
  auto& list = marches.SingleMarchList;
  auto it = std::find_if(list.begin(), list.end(), [&](const core::FieldSingleMarch_Cla& m) {
    return m.MarchUUID == march.MarchUUID;
  });
  // If the id is no longer listed, nothing is erased, so a repeated removal does no harm.
  if (it != list.end()) list.erase(it);
}

// Same order as for single marches: the hook first, then the erase, matched by the rally id.
void HubFieldMarchState::RemoveFieldMultiMarch(const pc::FieldMultiMarch& march) {
  auto& marches = ViewportMarches();
  if (auto& icons = GetFieldHooks().createMarchBattleIcon)
    icons(marches.SingleMarchList, marches.MultiMarchList, true);
  auto& list = marches.MultiMarchList;
  auto it = std::find_if(list.begin(), list.end(), [&](const pc::FieldMultiMarch& m) {
    return m.MultiMarchUUID == march.MultiMarchUUID;
  });
  if (it != list.end()) list.erase(it);
}

// Takes only the id and, unlike RemoveFieldSingleMarch, does not call the icon hook. An unknown id
// leaves the list unchanged.
void HubFieldMarchState::RemoveSingleMarchByViewport(const std::string& uuid) {
  auto& list = ViewportMarches().SingleMarchList;
  auto it = std::find_if(list.begin(), list.end(), [&](const core::FieldSingleMarch_Cla& m) {
    return Str(m.MarchUUID) == uuid;
  });
  if (it != list.end()) list.erase(it);
}

}  // namespace routine
