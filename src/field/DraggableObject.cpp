/*
 * Moves the map's camera rig over the ground, whose axes are x and z, and keeps the tiles and the
 * requested viewport in step with it. StartPress, DragStep and EndPress carry a press through to
 * its release; Update then runs GlideStep until the speed has died down and clears the drag state.
 * Springs, tweens, edge scrolling and marches move the same rig, so a press or a glide first stops
 * a running spring. Drags, glides, finished springs and edge scrolls add to moveDistance, and
 * GetCallBack asks for a new viewport once that sum passes callbackRange; a march keeps its own
 * sum.
 */
#include "field/DraggableObject.h"

#include <algorithm>
#include <cmath>

#include "base/SaturatingCast.h"
#include "core/FieldInfo.h"
#include "core/GameData.h"
#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "core/services/Tutorial.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Screen.h"
#include "field/FieldHub.h"
#include "field/FieldObject.h"
#include "field/FieldUI.h"
#include "field/MoveObj.h"
#include "tables/groups/TroopTable.h"
#include "ui/HudSupport.h"
#include "ui/UIManager.h"
#include "widgets/Tween.h"
#include "widgets/UICamera.h"

namespace field {

namespace {

using ui::hud::ServerTick;

float Length(engine::Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

bool TutorialPlaying() {
  auto* t = core::services::Get<core::services::Tutorial>();
  return t && t->IsPlayingTuto();
}

}  // namespace

engine::Object& DraggableObject::Rig() const { return GetObject(); }

// moveDistance is left alone, so Update can call GetCallBack right after this and still count the
// drag's travel.
void DraggableObject::SetDragStop() {
  isMoveToMarchState = false;
  checkMoveState = false;
  checkPressStart = false;
  beforePos = springRot = initPos = {};
  dragSpringPower = 0;
  moveDistanceForMoveToMarch = 0;
  dragStartTick = 0;
  // A ring's spring keeps its follower: the stop that ends the tap which opened the ring comes
  // in the next frame, and the tiles must follow the slide. StopTileActionSpring ends both.
}

engine::Vec3 DraggableObject::CalculateConstrainOffset(const widgets::Bounds& bounds,
                                                       const engine::Object*, float) const {
  const auto& s = GetEngine().GetScreen();
  const float w = static_cast<float>(s.Width()), h = static_cast<float>(s.Height());
  const engine::Vec3 lo = GetFieldMousePos({mCamRect.x * w, mCamRect.y * h});
  const engine::Vec3 hi =
      GetFieldMousePos({(mCamRect.x + mCamRect.width) * w, (mCamRect.y + mCamRect.height) * h});
  const engine::Vec3 bmin = bounds.Min(), bmax = bounds.Max();
  // The bounds' x and y are held against the ground's x and z, so the y of the answer is a shift
  // along ground z.
  const engine::Vec2 offset =
      widgets::ConstrainRect({bmin.x, bmin.y}, {bmax.x, bmax.y}, {lo.x, lo.z}, {hi.x, hi.z});
  return {offset.x, offset.y, 0};
}

// Answers false when there is nothing to correct. Otherwise it moves the rig at once or starts a
// spring, so true does not mean the rig has arrived.
bool DraggableObject::ConstrainToBounds(engine::Vec3 offset, bool immediate) {
  if (offset.x * offset.x + offset.y * offset.y + offset.z * offset.z == 0) return false;
  // The offset says how far the bounds must move; the map moves the other way under them.
  engine::Object& rig = Rig();
  if (immediate) {
    rig.SetLocalPosition(rig.LocalPosition() + engine::Vec3{-offset.x, 0, -offset.y});
    CheckLimitMovePos();
    if (auto* view = FieldObject::Current()) view->UpdateMoveField();
    return true;
  }
  // The offset is turned by the rig's yaw: at 90 degrees {10, 0} becomes {0, 0, -10}, and the
  // target lies 10 further along z.
  const float theta = rig.LocalEulerAngles().y * 0.017453292f;
  const engine::Vec3 turned{offset.x * std::cos(theta) + offset.y * std::sin(theta), 0,
                            offset.y * std::cos(theta) - offset.x * std::sin(theta)};
  engine::Vec3 target = rig.LocalPosition() + engine::Vec3{-turned.x, 0, -turned.z};
  target.x = std::clamp(target.x, limitLeftBottom.x, limitRightTop.x);
  target.z = std::clamp(target.z, limitLeftBottom.y, limitRightTop.y);
  springStart_ = rig.LocalPosition();
  auto* spring = widgets::SpringPosition::Begin(rig, target, constrainSpringStrength);
  spring->worldSpace = false;
  spring->ignoreTimeScale = true;
  auto weak = WeakAs<DraggableObject>();
  // The follower is stopped first because it can also end in FinishSpring, which would count the
  // same slide twice.
  widgets::EventDelegate::Set(spring->onFinished, [weak] {
    if (DraggableObject* self = weak.Get()) {
      self->springUpdate_.Stop();
      self->FinishSpring();
    }
  });
  springUpdate_.Stop();
  springUpdate_ = StartRoutine(FollowSpring(this));
  return true;
}

// Counts the slide as the straight line from springStart_, and does so before GetCallBack reads
// the sum.
void DraggableObject::FinishSpring() {
  if (auto* view = FieldObject::Current()) view->UpdateMoveField();
  moveDistance += Length(Rig().LocalPosition() - springStart_);
  GetCallBack();
}

engine::Routine DraggableObject::FollowSpring(DraggableObject* self) {
  for (;;) {
    if (auto* view = FieldObject::Current()) view->UpdateMoveField();
    co_await engine::WaitSeconds{0.1};
    // Far out on the map a float cannot take the spring's last small steps, so it would never
    // arrive: within a fraction of a pixel it has.
    auto* spring = self->Rig().GetComponent<widgets::SpringPosition>();
    if (!spring || !spring->Enabled()) co_return;
    if (Length(self->Rig().LocalPosition() - spring->target) < 0.5f) {
      self->Rig().SetLocalPosition(spring->target);
      spring->SetEnabled(false);
      self->FinishSpring();
      co_return;
    }
  }
}

// Ends a slide without FinishSpring: the way covered so far is not added to moveDistance.
void DraggableObject::StopTileActionSpring() {
  if (auto* spring = Rig().GetComponent<widgets::SpringPosition>(); spring && spring->Enabled())
    spring->SetEnabled(false);
  springUpdate_.Stop();
}

bool DraggableObject::TileActionSpringRunning() const {
  auto* spring = Rig().GetComponent<widgets::SpringPosition>();
  return spring && spring->Enabled();
}

bool DraggableObject::CheckOpenPopupExceptExceptedPopup() {
  using ui::PopupType;
  auto* ui = ui::UIManager::instance();
  for (PopupType t : {PopupType::LordLevelUp, PopupType::CastleLevelUp, PopupType::Tutorial,
                      PopupType::NetworkError, PopupType::SdkError, PopupType::Cloud})
    if (ui->IsOpenPopup(t)) return true;
  return false;
}

bool DraggableObject::CheckDraggable(engine::Vec2) const {
  // The order of the tests matters: a tutorial or an object being moved forbids dragging even with
  // the search popup open, while the search popup on top allows it whatever popup lies beneath.
  if (TutorialPlaying() || MoveObj::Current()) return false;
  auto* ui = ui::UIManager::instance();
  // The search popup leaves the map around it usable.
  const auto& list = ui->PopupList();
  if (!list.empty() && list.back().popupType == ui::PopupType::FindFieldObject) return true;
  return !ui->IsOpenPopup() && !CheckOpenPopupExceptExceptedPopup();
}

// True when the point belongs to the UI: the hit object or one of its parents is a UI root named
// below. Without a FieldUI, or during a tutorial, every point counts as UI.
bool DraggableObject::CheckUISpace(engine::Vec2 screen) const {
  if (!FieldUI::Current() || TutorialPlaying()) return true;
  for (const engine::Object* o = widgets::UICamera::Raycast(GetEngine(), screen); o;
       o = o->Parent()) {
    const std::string& name = o->Name();
    if (name == "FieldUI" || name == "MainUI" || name == "MainUI(Clone)") return true;
  }
  return false;
}

const engine::Camera* DraggableObject::TileCamera() const {
  if (FieldObject* view = FieldObject::Current())
    if (const engine::Camera* cam = view->tileCamera.Get()) return cam;
  const engine::Object* o = Rig().Find("MapCamera");
  return o ? o->GetComponent<engine::Camera>() : nullptr;
}

float DraggableObject::GroundPerPixel(const engine::Camera* cam) const {
  // A zoomed-in camera shows less ground per pixel.
  float scale = unitsPerPixel;
  if (cam && cam->orthographic) scale *= cam->orthographicSize;
  return scale;
}

// The answer holds only for the rig's present place. On a screen of 1000 by 600, with the rig at
// {50, 0, 20} and 2 units per pixel, pixel (600, 300) gives {250, 0, 20}.
engine::Vec3 DraggableObject::GetFieldMousePos(engine::Vec2 screen) const {
  // The tile camera looks straight down on the rig: the screen's centre is the rig's point.
  const auto& s = GetEngine().GetScreen();
  const engine::Vec3 c = Rig().LocalPosition();
  const float scale = GroundPerPixel(TileCamera());
  return {c.x + (screen.x - s.Width() / 2.0f) * scale, 0,
          c.z + (screen.y - s.Height() / 2.0f) * scale};
}

// The inverse of GetFieldMousePos: with the same numbers {250, 0, 20} comes back as (600, 300). A
// null camera means the tile camera.
engine::Vec2 DraggableObject::GetFieldScreenPos(engine::Vec3 ground,
                                                const engine::Camera* camera) const {
  const auto& s = GetEngine().GetScreen();
  const engine::Vec3 c = Rig().LocalPosition();
  const float scale = GroundPerPixel(camera ? camera : TileCamera());
  return {(ground.x - c.x) / scale + s.Width() / 2.0f,
          (ground.z - c.z) / scale + s.Height() / 2.0f};
}

void DraggableObject::StartPress(engine::Vec2 screen) {
  // The spring and the glide are stopped first, or they would pull the rig away under the finger.
  StopTileActionSpring();
  dragSpringPower = 0;
  dragStartTick = ServerTick();
  beforePos = initPos = GetFieldMousePos(screen);
  checkPressStart = checkMoveState = true;
}

void DraggableObject::CheckLimitMovePos() {
  engine::Vec3 p = Rig().LocalPosition();
  p.x = std::clamp(p.x, limitLeftBottom.x, limitRightTop.x);
  p.z = std::clamp(p.z, limitLeftBottom.y, limitRightTop.y);
  Rig().SetLocalPosition(p);
}

void DraggableObject::DragStep(engine::Vec2 screen) {
  const engine::Vec3 g = GetFieldMousePos(screen);
  const engine::Vec3 m{(g.x - beforePos.x) * dragPower.x, 0, (g.z - beforePos.z) * dragPower.y};
  const engine::Vec3 before = Rig().LocalPosition();
  Rig().SetLocalPosition(before - m);
  CheckLimitMovePos();
  // Taken again after the rig has moved, since the same pixel now means another ground point. With
  // dragPower 1, a finger going from 100 to 110 moves the rig by -10 and reads 100 again; keeping
  // 110 would throw the map back on the next step.
  beforePos = GetFieldMousePos(screen);
  moveDistance += Length(m);
  if (auto* view = FieldObject::Current()) view->UpdateMoveField();
}

void DraggableObject::EndPress(engine::Vec2 screen) {
  const engine::Vec3 p = GetFieldMousePos(screen);
  checkPressStart = false;
  const int64_t ticks = base::SaturatingSub(ServerTick(), dragStartTick);
  // A release in the tick of its press has no speed.
  const double speed = ticks > 0 ? Length(p - initPos) / static_cast<double>(ticks) * 1e9 : 0.0;
  // The speed is in ground units per 1e9 ticks: 50 units in 100,000,000 ticks give 500, which
  // springPower then scales.
  dragSpringPower = static_cast<float>(speed) * springPower;
  const engine::Vec3 d = p - beforePos;
  const float len = Length(d);
  springRot = len > 0 ? engine::Vec3{d.x / len, d.y / len, d.z / len} : engine::Vec3{};
}

void DraggableObject::GlideStep() {
  StopTileActionSpring();
  const engine::Vec3 v{springRot.x * dragSpringPower, 0, springRot.z * dragSpringPower};
  Rig().SetLocalPosition(Rig().LocalPosition() - v);
  CheckLimitMovePos();
  moveDistance += Length(v);
  if (auto* view = FieldObject::Current()) view->UpdateMoveField();
  // With power 8 and decreaseSpring 2 the glide steps are 8, 4, 2 and so on. A divisor of 0 is
  // skipped, and the speed then stays as it is.
  if (decreaseSpring != 0) dragSpringPower /= decreaseSpring;
  if (dragSpringPower < stopCallbackOnDrag) GetCallBack();
}

void DraggableObject::EdgeScrollStep(engine::Vec2 pointer) {
  const auto& s = GetEngine().GetScreen();
  const engine::Vec3 a = GetFieldMousePos(pointer);
  const engine::Vec3 c = GetFieldMousePos({s.Width() / 2.0f, s.Height() / 2.0f});
  const engine::Vec3 d = c - a;
  const float len = Length(d);
  if (len <= 0) return;
  // This vector points from the pointer to the centre and is subtracted, so the rig moves toward
  // the pointer by a fixed length: a pointer 30 right and 40 up with dragMovePower 10 moves it by
  // 6 and 8.
  const engine::Vec3 v{d.x / len * dragMovePower, 0, d.z / len * dragMovePower};
  moveDistance += Length(v);
  Rig().SetLocalPosition(Rig().LocalPosition() - v);
  CheckLimitMovePos();
  if (auto* view = FieldObject::Current()) view->UpdateMoveField();
  GetCallBack();
}

void DraggableObject::GetCallBack() {
  // Travel at or under the range is kept and adds to the next call; beyond it the sum restarts
  // from 0.
  if (moveDistance <= callbackRange) return;
  moveDistance = 0;
  if (FieldObject::Current())
    FieldRequests::Get().ReqFieldViewport(core::GameData::FieldInfo()->centerCoordinate);
}

void DraggableObject::UpdateMoveToMarchState(engine::Vec3 move) {
  const engine::Vec3 before = Rig().LocalPosition();
  Rig().SetLocalPosition(before + engine::Vec3{move.x, 0, move.z});
  if (auto* view = FieldObject::Current()) view->UpdateMoveField();
  const float moved = Length(Rig().LocalPosition() - before);
  moveDistanceForMoveToMarch += moved;
  // The faster the camera goes, the farther it may travel before the objects are asked again.
  const nDataTables::cMarch_Camera* row = nullptr;
  // The last row in table order whose speed is reached wins, so the rows must rise by MarchSpeed:
  // with 0, 5 and 10, a step of 7 picks 5.
  for (const auto& r : datatables::TroopTable()->March_Camera)
    if (static_cast<float>(r.MarchSpeed) <= moved) row = &r;
  if (!row || moveDistanceForMoveToMarch <= static_cast<float>(row->ViewportRange)) return;
  moveDistanceForMoveToMarch = 0;
  if (FieldObject::Current())
    FieldRequests::Get().ReqObjectByFieldViewportBoth(
        core::GameData::FieldInfo()->centerCoordinate);
}

void DraggableObject::MoveToTarget(int posX, int posY, float time, core::voidDelegate callback) {
  isMoveToTarget = true;
  const int size = FieldObject::Current() ? FieldObject::Current()->tileSize : 128;
  auto* tween =
      widgets::TweenPosition::Begin(Rig(), time, {float(size * posX), 0, float(size * posY)});
  auto finish = [this, callback = std::move(callback)] {
    // Cleared before the callback, so a callback may start the next MoveToTarget without having
    // its flag wiped.
    isMoveToTarget = false;
    if (callback) callback();
  };
  if (tween) {
    widgets::EventDelegate::Add(tween->onFinished, std::move(finish));
  } else {
    finish();
  }
}

void DraggableObject::StopMoveToTarget() {
  if (auto* tween = Rig().GetComponent<widgets::TweenPosition>()) GetEngine().Destroy(tween);
  // Needed here because this method does not run the finish handler, which clears the flag on
  // arrival.
  isMoveToTarget = false;
}

void DraggableObject::Update() {
  if (isMoveToMarchState || ui::UIManager::instance()->IsBlockedInput()) return;
  if (core::GameData::FieldInfo()->checkZoomState || GetEngine().GetInput().TouchCount() > 1) {
    if (checkMoveState) SetDragStop();
    return;
  }
  if (MoveObj* moving = MoveObj::Current()) {
    if (const auto pointer = moving->Pointer(); moving->checkOverScreen && pointer)
      EdgeScrollStep(*pointer);
    return;
  }
  if (isMoveToTarget) {
    if (auto* view = FieldObject::Current()) {
      // The tween moves the rig itself, so only the tiles are brought up to date.
      view->UpdateMoveField();
      view->SetAllTileObject();
    }
    return;
  }
  if (checkPressStart) return;  // the finger's moves step the drag
  if (dragSpringPower > stopSpring) {
    GlideStep();
    return;
  }
  // Runs once per press, as SetDragStop clears checkMoveState.
  if (checkMoveState) {
    SetDragStop();
    GetCallBack();
  }
}

}  // namespace field
