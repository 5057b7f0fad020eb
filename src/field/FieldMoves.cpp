/*
 * Turns a request to show a map cell into a viewport move of the current FieldObject. The entry
 * points close the popups first, then OnMap either runs the move at once or, from the town, hands
 * it to ChangeGameState as a callback. That is why the lambdas own copies of their arguments and
 * look the view up again with FieldObject::Current() instead of holding a pointer taken before the
 * state change.
 */
#include "field/FieldMoves.h"

#include "core/FieldInfo.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "engine/Engine.h"
#include "field/DraggableObject.h"
#include "field/FieldObject.h"
#include "protocol/TownCommands.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "ui/UIManager.h"

namespace rules::GameUtils {

namespace {

using field::FieldObject;

// Empty when the town data has not arrived. MoveField() then closes the popups but moves nowhere,
// because the size check in the full overload refuses the empty position.
std::vector<int32_t> OwnTownPos() {
  const auto& town = core::GameData::MyTownInfo;
  if (town && town->MyTownInfo_data && town->MyTownInfo_data->TownInfo &&
      town->MyTownInfo_data->TownInfo->FieldPos)
    return *town->MyTownInfo_data->TownInfo->FieldPos;
  return {};
}

bool InTown() { return ui::UIManager::instance()->GetCurGameState() == ui::GameState::MyTown; }

void StopDrag() {
  if (FieldObject* v = FieldObject::Current())
    if (auto* d = v->GetDraggableObject()) d->SetDragStop();
}

// Runs the move on the map: at once when it is shown, after the state change from the town.
void OnMap(bool fromTown, const std::vector<int32_t>& centre, core::voidDelegate move) {
  if (!fromTown) {
    move();
    return;
  }
  // The target is stored before the state change because the view, when enabled, lays its tiles
  // around centerCoordinate and falls back to the own town if that is empty. MoveViewport can then
  // find the cell already current and finish without a second round of requests.
  if (!centre.empty()) {
    core::GameData::FieldInfo()->centerCoordinate = centre;
    if (FieldObject* v = FieldObject::Current()) v->SetBeforeCenterCoordinate(centre);
  }
  ui::UIManager::instance()->ChangeGameState(ui::GameStateChangeType::Field, std::move(move));
}

engine::Routine WaitThenMoveField() {
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  auto& info = *core::GameData::FieldInfo();
  if (!info.moveContinent) co_return;
  // Cleared before the move, so one continent move leads to one return to the map.
  info.moveContinent = false;
  MoveField();
}

}  // namespace

void MoveField() {
  ui::UIManager::instance()->CloseAllPopup();
  MoveField(OwnTownPos());
}

void MoveField(const std::vector<int32_t>& _MovedPos) { MoveField(_MovedPos, false, nullptr); }

void MoveField(const std::vector<int32_t>& _MovedPos, core::voidDelegate _CB) {
  MoveField(_MovedPos, false, std::move(_CB));
}

// A position with fewer than two values or a negative one is dropped without calling _CB, so a
// caller must not count on the callback to end a wait.
void MoveField(const std::vector<int32_t>& _MovedPos, bool _Point, core::voidDelegate _CB) {
  if (_MovedPos.size() < 2 || _MovedPos[0] < 0 || _MovedPos[1] < 0) return;
  ui::UIManager::instance()->CloseAllPopup();
  StopMoveCamera();
  const bool fromTown = InTown();
  OnMap(fromTown, _MovedPos, [pos = _MovedPos, _Point, cb = std::move(_CB)]() mutable {
    StopDrag();
    if (FieldObject* v = FieldObject::Current()) v->MoveViewport(pos, true, _Point, std::move(cb));
  });
}

void MoveFieldWithActionBtn(const std::vector<int32_t>& _MovedPos) {
  ui::UIManager::instance()->CloseAllPopup();
  OnMap(InTown(), _MovedPos, [pos = _MovedPos] {
    StopDrag();
    if (FieldObject* v = FieldObject::Current()) v->MoveViewportWithTileActionButton(pos);
  });
}

void MoveFieldWithMoveObj(const std::vector<int32_t>& _Coordinate,
                          nDataTables::FieldObjType _FieldObjType,
                          nDataTables::StackableType _StackableType, bool _Preview) {
  auto* ui = ui::UIManager::instance();
  ui->CloseAllPopup();
  ui->SetBlockInput(false);
  // From the town the map opens on its own centre and then jumps.
  OnMap(InTown(), {}, [=] {
    if (FieldObject* v = FieldObject::Current())
      v->MoveViewportForCreatMoveObj(_Coordinate, _FieldObjType, _StackableType, _Preview);
  });
}

// Does nothing unless the camera is following a march. The stopMarchCamera hook takes precedence
// when set, and a plain drag stop is the fallback.
void StopMoveCamera() {
  FieldObject* v = FieldObject::Current();
  auto* drag = v ? v->GetDraggableObject() : nullptr;
  if (!drag || !drag->isMoveToMarchState) return;
  if (FieldObject::stopMarchCamera)
    FieldObject::stopMarchCamera();
  else
    drag->SetDragStop();
}

void MoveInitField() {
  if (!routine::HubExists()) return;
  // One slot: a second call replaces the wait.
  static engine::RoutineHandle slot;
  routine::Hub<routine::HubCore>()->StartCoroutine(slot, WaitThenMoveField());
}

engine::Object* AddChild(engine::Object& parent, engine::Object& child) {
  child.SetParent(&parent, false);
  child.SetLocalScale({1, 1, 1});
  child.SetLocalPosition({0, 0, 0});
  child.SetLocalEulerAngles({0, 0, 0});
  return &child;
}

}  // namespace rules::GameUtils
