/*
 * Pans and zooms an orthographic camera by writing its object's position and the camera's size,
 * from input and from tweens. Drag moves the view and collects momentum, which Update spends after
 * the release; wheel and pinch both pass through ApplyZoomStep. Movements are corrected against
 * mBounds, which is measured again when movement stops and while the view slides. A zoom-to runs a
 * position tween and a size tween together, and FinishZoom is the one place that ends it, whether
 * it completes or is interrupted. Stopping tweens can therefore run a caller's callback.
 */
#include "town/TownCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "town/TownServices.h"
#include "widgets/PinchZoom.h"
#include "widgets/Tween.h"

namespace town {

using engine::Vec2;
using engine::Vec3;

namespace {
// Without town services input counts as free, so the camera also works where none are installed.
bool InputBlocked() {
  auto* s = Services();
  return s && s->IsBlockedInput();
}
bool ScreensBusy() {
  auto* s = Services();
  return s && (s->IsOpenPopup() || s->IsPlayingTuto());
}
template <class T>
void Disable(const engine::WeakHandle<T>& h) {
  if (T* t = h.Get()) t->SetEnabled(false);
}
}  // namespace

// ---- ZoomDragCamera ------------------------------------------------------------------------

void ZoomDragCamera::OnCloned(const engine::CloneMap& map) {
  rootForBounds = map.Map(rootForBounds);
  // The clone must find its own camera and root in Start and must not steer the source's tweens.
  // Dropping the pending finish keeps the source's callback from running a second time through the
  // clone.
  mCam = nullptr;
  mRoot = nullptr;
  sp = {};
  tp = {};
  to = {};
  zoomFinish_ = nullptr;
  zoomFinishPending_ = false;
}

void ZoomDragCamera::Start() {
  mCam = GetObject().GetComponent<engine::Camera>();
  mRoot = widgets::UIRoot::Find(GetObject());
  if (!rootForBounds) ReportMissingRootForBounds(*this);
}

float ZoomDragCamera::ZoomSize() const {
  // Before Start has run mCam is still null, so the component is looked up. Without a camera the
  // size is 0.
  const engine::Camera* c = mCam ? mCam : GetObject().GetComponent<engine::Camera>();
  return c ? c->orthographicSize : 0;
}

void ZoomDragCamera::ZoomSize(float size) {
  engine::Camera* c = mCam ? mCam : GetObject().GetComponent<engine::Camera>();
  if (c) c->orthographicSize = size;
}

float ZoomDragCamera::WorldZoomToSize(float worldZoom) const {
  // With scale.y 2 a world zoom of 3 gives size 1.5. A zero scale returns the zoom unchanged
  // instead of dividing by it.
  return scale.y != 0 ? worldZoom / scale.y : worldZoom;
}

float ZoomDragCamera::SizeForWorldZoom(float worldZoom) const {
  return Limits().Hard(WorldZoomToSize(worldZoom));
}

// DropSizeTween comes last and may run the finish of a zoom-to, so callers must expect foreign
// code to run inside this call.
void ZoomDragCamera::StopTweens() {
  Disable(sp);
  Disable(tp);
  DropSizeTween();
}

void ZoomDragCamera::DropSizeTween() {
  Disable(to);
  // A zoom-to whose size tween is stopped still owes its caller the finish.
  FinishZoom();
}

void ZoomDragCamera::StopMovement() {
  // Measured before the tweens stop, because finishing a zoom-to there clamps the view against
  // mBounds.
  if (rootForBounds) mBounds = widgets::CalculateAbsoluteWidgetBounds(*rootForBounds);
  mMomentum = {};
  StopTweens();
}

void ZoomDragCamera::Press(bool isPressed) {
  if (InputBlocked()) return;
  if (isPressed) mDragStarted = false;
  if (!rootForBounds) return;
  mPressed = isPressed;
  OnDragCallback(false);
  if (isPressed) {
    StopMovement();
  } else if (dragEffect == DragEffect::MomentumAndSpring) {
    // Springs the view back if it was released outside the bounds.
    ConstrainToBounds(false);
  }
}

void ZoomDragCamera::Drag(Vec2 delta) {
  if (GetEngine().GetInput().TouchCount() > 1 || InputBlocked()) return;
  // The first move after each press is swallowed, so the view does not jump by the distance the
  // finger covered before the drag was recognised.
  if (smoothDragStart && !mDragStarted) {
    mDragStarted = true;
    return;
  }
  MarkTouchForClick();
  if (mRoot) delta = delta * mRoot->PixelSizeAdjustment();
  // Scaled by the zoom so a finger moves the view by the same share of the screen.
  float size = ZoomSize();
  // The camera moves against the finger, so the content moves with it. With scale 1, a 10 unit
  // drag shifts the camera by 10 at size 1 but by 5 at size 0.5.
  Vec2 offset{-delta.x * size * scale.x, -delta.y * size * scale.y};
  engine::Object& o = GetObject();
  o.SetLocalPosition(o.LocalPosition() + Vec3{offset.x, offset.y, 0});
  mMomentum = AddDragMomentum(mMomentum, offset, momentumAmount);
  ConstrainToBounds(true);
  OnDragCallback(true);
}

void ZoomDragCamera::ApplyZoomStep(float sizeDelta) {
  if (mCam && mCam->orthographic) {
    // The soft limit is applied first, then ZoomCorrection applies the hard one.
    mCam->orthographicSize = Limits().Soft(mCam->orthographicSize + sizeDelta);
    ConstrainToBounds(true);
  }
  ZoomCorrection();
}

void ZoomDragCamera::Scroll(float delta) {
  if (InputBlocked() || !IsActiveAndEnabled()) return;
  if (auto* s = Services(); s && s->IsPlayingTuto()) return;
  StopMovement();
  // At the default ZoomSpeed of 0.005 the step is 2.5 times the wheel delta, so 0.1 changes the
  // size by 0.25.
  ApplyZoomStep(ZoomSpeed * delta * 500);
}

void ZoomDragCamera::Pinch() {
  const engine::Input& in = GetEngine().GetInput();
  if (in.TouchCount() < 2 || InputBlocked()) return;
  if (PinchWaitsForScreens() && ScreensBusy()) return;
  ApplyZoomStep(widgets::PinchDelta(in) * ZoomSpeed);
}

void ZoomDragCamera::Update() {
  float dt = GetEngine().UnscaledDeltaTime();
  if (mPressed) {
    // Repeated each frame while pressed, so a tween started meanwhile cannot pull against the
    // finger.
    StopTweens();
    // The returned movement is dropped on purpose of damping alone: a finger that rests before the
    // release loses its momentum, at twice the usual rate.
    widgets::SpringDampen(mMomentum, 2 * strength, dt);
  } else if (mMomentum.Length() > 0.01f) {
    Vec2 d = widgets::SpringDampen(mMomentum, strength, dt);
    engine::Object& o = GetObject();
    o.SetLocalPosition(o.LocalPosition() + Vec3{d.x, d.y, 0});
    if (rootForBounds) mBounds = widgets::CalculateAbsoluteWidgetBounds(*rootForBounds);
    // False means the view is inside, so no spring is needed. On true the spring may just have
    // been started and must be left running.
    if (!ConstrainToBounds(dragEffect == DragEffect::None)) StopTweens();
    return;
  }
  Pinch();
}

void ZoomDragCamera::LateUpdate() {
  // The tweens may lead past the edge, so the view is clamped after the frame's updates while the
  // flag is held.
  if (ZoomingFlag()) ConstrainToBounds(true);
}

widgets::TweenOrthoSize& ZoomDragCamera::SizeTween(float size, float duration) {
  engine::Object& o = GetObject();
  auto* t = o.GetComponent<widgets::TweenOrthoSize>();
  if (!t) {
    t = o.AddComponent<widgets::TweenOrthoSize>();
    t->SetEnabled(false);
    // The tween reads and writes the size through a weak handle, so it does nothing once this
    // camera has gone. This is set up only when the tween is created; later calls reuse it.
    auto self = WeakAs<ZoomDragCamera>();
    t->getter = [self] {
      auto* c = self.Get();
      return c ? c->ZoomSize() : 0.0f;
    };
    t->setter = [self](float v) {
      if (auto* c = self.Get()) c->ZoomSize(v);
    };
  }
  // Restarting the tween drops its finish; a pending zoom-to is finished first.
  FinishZoom();
  t = widgets::TweenOrthoSize::Begin(o, duration, size);
  to = t->WeakAs<widgets::TweenOrthoSize>();
  return *t;
}

void ZoomDragCamera::ZoomCorrection() {
  float size = ZoomSize();
  float limit = Limits().Hard(size);
  // The player's zoom wins over a tween heading elsewhere. If the size is now 0.9 and the tween
  // aims at 0.7, the tween is dropped and a pending zoom-to finishes.
  if (auto* t = to.Get(); t && t->to != limit) DropSizeTween();
  if (size != limit) {
    ZoomSize(limit);
    SizeTween(limit, 0.5f);
  }
}

Vec3 ZoomDragCamera::CalculateConstrainOffset() const {
  return ConstrainOffset(rootForBounds, mCam, mBounds);
}

Vec3 ZoomDragCamera::CalculateConstrainOffset(const widgets::Bounds& box, float topRate,
                                              float bottomRate, float leftRate,
                                              float rightRate) const {
  return ConstrainOffset(rootForBounds, mCam, box, {topRate, bottomRate, leftRate, rightRate});
}

bool ZoomDragCamera::ConstrainToBounds(bool immediate) {
  if (!rootForBounds) return false;
  widgets::SpringPosition* spring = nullptr;
  // Returns true when the view had to be corrected, at once or by a spring. The spring is kept in
  // sp so that StopTweens can disable it.
  SnapResult r = SnapOrSpringBack(GetObject(), CalculateConstrainOffset(), immediate, {}, &spring);
  if (spring) sp = spring->WeakAs<widgets::SpringPosition>();
  return r != SnapResult::Inside;
}

bool ZoomDragCamera::ConstrainToBounds(Vec3 offset, bool immediate) {
  if (!rootForBounds || offset == Vec3{}) return false;
  engine::Object& o = GetObject();
  if (immediate) {
    // The offset is how far the view is out: at x 20 with offset 5 the camera goes to x 15.
    o.SetPosition(o.Position() - offset);
    return true;
  }
  auto* t = widgets::TweenPosition::Begin(o, 0.1f, o.Position() - offset, true);
  tp = t->WeakAs<widgets::TweenPosition>();
  OnOffsetTweenStarted(*t);
  return true;
}

void ZoomDragCamera::ZoomToTarget(Vec3 target, float zoom, float duration,
                                  core::voidDelegate onFinish) {
  // Looked up each time: a camera removed since the start must not be used.
  mCam = GetObject().GetComponent<engine::Camera>();
  if (!mCam) return;
  // Must come before the flag is set, because finishing an earlier zoom-to clears that flag.
  StopMovement();
  ZoomingFlag() = true;
  auto* t = widgets::TweenPosition::Begin(GetObject(), duration, target);
  tp = t->WeakAs<widgets::TweenPosition>();
  widgets::TweenOrthoSize& size = SizeTween(zoom, duration);
  // Stored only after SizeTween, which finishes any pending zoom-to. Stored earlier, this callback
  // could run before the move began.
  zoomFinish_ = std::move(onFinish);
  zoomFinishPending_ = true;
  auto self = WeakAs<ZoomDragCamera>();
  widgets::EventDelegate::Set(size.onFinished, [self] {
    if (auto* c = self.Get()) c->FinishZoom();
  });
}

void ZoomDragCamera::FinishZoom() {
  if (!zoomFinishPending_) return;
  zoomFinishPending_ = false;
  ZoomingFlag() = false;
  // The size tween may finish a frame step before the position tween: land the position too,
  // or its last step would leave the camera outside the town after the clamp below.
  if (auto* t = tp.Get(); t && t->IsPlaying()) {
    t->Sample(1.0f, true);
    t->SetEnabled(false);
  }
  // The pending flag is cleared and the callback moved out before it runs, so the callback may
  // start another zoom-to without its new finish being lost.
  core::voidDelegate done = std::move(zoomFinish_);
  zoomFinish_ = nullptr;
  if (done) done();
  ConstrainToBounds(true);
}

// ---- UIDraggableTownCamera -----------------------------------------------------------------

void UIDraggableTownCamera::OnOffsetTweenStarted(widgets::TweenPosition& tween) {
  // Holding the flag makes LateUpdate clamp during the tween. It is released after a last clamp at
  // the end.
  isConstraining = true;
  auto self = WeakAs<UIDraggableTownCamera>();
  widgets::EventDelegate::Set(tween.onFinished, [self] {
    if (auto* c = self.Get()) {
      c->ConstrainToBounds(true);
      c->isConstraining = false;
    }
  });
}

void UIDraggableTownCamera::ZoomToTarget(Vec3 targetCamPos) {
  OriginPos = targetCamPos;
  // The vector's z is a zoom: (120, -40, 0.8) moves to (120, -40, 0) at size 0.8.
  ZoomToTarget({targetCamPos.x, targetCamPos.y, 0}, targetCamPos.z, 0.3f);
}

void UIDraggableTownCamera::SaveCurrentPosZoom() {
  OriginPos = GetObject().LocalPosition();
  OriginZoom = ZoomSize();
}

void UIDraggableTownCamera::MoveToOriginPos() { ZoomToTarget(OriginPos, OriginZoom, 0.3f); }

void UIDraggableTownCamera::StartTrackingTarget(engine::Object* _Target, float _ZoomValue,
                                                float _FollowSec, float _ZoomInSec,
                                                float _ZoomOutSec) {
  if (!IsActiveAndEnabled()) return;
  // Only one tracking shot may run, since each writes the camera's position every frame.
  IETrackingTarget.Stop();
  engine::WeakHandle<engine::Object> target;
  if (_Target) target = _Target->Weak();
  IETrackingTarget =
      StartRoutine(TrackingTarget(this, target, _ZoomValue, _FollowSec, _ZoomInSec, _ZoomOutSec));
}

// Zooms in while approaching the target, follows it, then returns to the starting size, but not to
// the starting position. Input stays blocked until the zoom out is over. The target is held
// weakly, and losing it leads straight to the zoom out.
engine::Routine UIDraggableTownCamera::TrackingTarget(UIDraggableTownCamera* self,
                                                      engine::WeakHandle<engine::Object> target,
                                                      float zoomValue, float followSec,
                                                      float zoomInSec, float zoomOutSec) {
  if (auto* s = Services()) s->SetBlockInput(true);
  self->StopMovement();
  engine::Object& cam = self->GetObject();
  float elapsed = 0;
  Vec3 start = cam.Position();
  float origin = self->ZoomSize();
  self->SizeTween(zoomValue, zoomInSec);
  bool lost = false;
  while (true) {
    engine::Object* t = target.Get();
    if (!t || t->IsDestroyed()) {
      lost = true;
      break;
    }
    // Halfway through the zoom in the camera is halfway between its start and the target's current
    // place, so it also lands on a moving target. A zero duration jumps there without dividing by
    // zero.
    float f = zoomInSec > 0 ? std::clamp(elapsed / zoomInSec, 0.0f, 1.0f) : 1.0f;
    cam.SetPosition(start + (t->Position() - start) * f);
    elapsed += self->GetEngine().DeltaTime();
    if (elapsed > zoomInSec) break;
    co_await engine::NextFrame{};
  }
  while (!lost) {
    engine::Object* t = target.Get();
    if (!t || t->IsDestroyed()) break;
    cam.SetPosition(t->Position());
    followSec -= self->GetEngine().DeltaTime();
    co_await engine::NextFrame{};
    // Tested after the wait, so even a zero follow time holds the target for one frame.
    if (followSec <= 0) break;
  }
  self->SizeTween(origin, zoomOutSec);
  co_await engine::WaitSeconds{zoomOutSec};
  if (auto* s = Services()) s->SetBlockInput(false);
}

// ---- BuildingCamPos, BGMovement --------------------------------------------------------------

void BuildingCamPos::ZoomToPos(eZoomType type, UIDraggableTownCamera& townCamera) const {
  // The marker's local z carries the zoom. A point without the wanted marker leaves the camera
  // alone.
  const engine::Object* marker = type == eZoomType::Big ? BigPos : SmallPos;
  if (marker) townCamera.ZoomToTarget(marker->LocalPosition());
}

void BuildingCamPos::SetPos() {
  if (!BuildingCamPoints) return;
  // Markers are found by this object's name: the child of that name under BuildingCamPoints holds
  // BigPos and SmallPos.
  BigPos = BuildingCamPoints->Find(GetObject().Name() + "/BigPos");
  SmallPos = BuildingCamPoints->Find(GetObject().Name() + "/SmallPos");
}

void BuildingCamPos::OnCloned(const engine::CloneMap& map) {
  BuildingCamPoints = map.Map(BuildingCamPoints);
  BigPos = map.Map(BigPos);
  SmallPos = map.Map(SmallPos);
}

void BGMovement::Start() {
  if (TargetCam) tmpPos = TargetCam->LocalPosition();
}

void BGMovement::FixedUpdate() {
  if (!TargetCam || TargetCam->IsDestroyed()) return;
  Vec3 p = TargetCam->LocalPosition();
  if (p == tmpPos) return;
  tmpPos = p;
  engine::Object& o = GetObject();
  // With moveXRate 0.3 a camera at x 100 puts the layer at x 30. The layer keeps its own z, and so
  // its depth.
  o.SetLocalPosition({tmpPos.x * moveXRate, tmpPos.y * moveYRate, o.LocalPosition().z});
}

}  // namespace town
