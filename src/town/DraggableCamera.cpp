/*
 * Moves a camera by finger drags and wheel turns and keeps its view over the content. Press
 * measures the content into mBounds and stops old motion, Drag steps the camera and feeds
 * mMomentum, Scroll fills mScroll, and Update plays both out once the finger is up. Constraining
 * has two halves: ConstrainOffset measures how far the view is out, and SnapOrSpringBack moves the
 * camera by minus that offset. Start has to run first, since it finds the camera the measuring
 * needs. The world-conquest camera reuses this on the ground plane and adds a clamp in LateUpdate.
 */
#include "town/DraggableCamera.h"

#include <cmath>
#include <string>

#include "core/Debug.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Screen.h"
#include "town/TownServices.h"
#include "widgets/Tween.h"

namespace town {

using engine::Vec2;
using engine::Vec3;

// Turns the camera's viewport, shrunk by the margins, into two world corners and compares them
// with the box on x and y. On a screen 1280 wide with a full-width viewport and a left margin of
// 0.1, the left edge lies at pixel 128. Without children there is nothing to measure, so the
// offset is zero and callers read that as inside.
Vec3 ConstrainOffset(const engine::Object* rootForBounds, const engine::Camera* cam,
                     const widgets::Bounds& box, ScreenMargins m) {
  if (!rootForBounds || rootForBounds->ChildCount() == 0 || !cam) return {};
  const engine::Screen& screen = cam->GetEngine().GetScreen();
  auto w = static_cast<float>(screen.Width()), h = static_cast<float>(screen.Height());
  const engine::Rect& r = cam->rect;
  Vec3 bottomLeft{r.x * w + w * m.left, r.y * h + h * m.bottom, 0};
  Vec3 topRight{r.xMax() * w - w * m.right, r.yMax() * h - h * m.top, 0};
  Vec3 a = cam->ScreenToWorldPoint(bottomLeft);
  Vec3 b = cam->ScreenToWorldPoint(topRight);
  Vec3 mn = box.Min(), mx = box.Max();
  Vec2 off = widgets::ConstrainRect({mn.x, mn.y}, {mx.x, mx.y}, {a.x, a.y}, {b.x, b.y});
  return {off.x, off.y, 0};
}

Vec2 AddDragMomentum(Vec2 momentum, Vec2 offset, float momentumAmount) {
  // From rest, a step of 10 with an amount of 35 gives a target of 3.5 and a momentum of 2.345;
  // repeated steps in one direction add up.
  Vec2 target = momentum + offset * (momentumAmount * 0.01f);
  return momentum + (target - momentum) * 0.67f;
}

void MarkTouchForClick() {
  if (widgets::UICamera::currentTouch)
    widgets::UICamera::currentTouch->clickNotification = widgets::ClickNotification::BasedOnDelta;
}

void ReportMissingRootForBounds(engine::Component& camera) {
  core::Debug::LogError(camera.GetObject().Path() +
                        " needs the 'Root For Bounds' parameter to be set");
  camera.SetEnabled(false);
}

SnapResult SnapOrSpringBack(engine::Object& cam, Vec3 offset, bool immediate, AxisMask2 axes,
                            widgets::SpringPosition** spring) {
  // The squared length is zero just for a zero offset, so this is the test for being inside.
  if (Vec3::Dot(offset, offset) <= 0) return SnapResult::Inside;
  // The immediate move applies the whole offset; the axis mask counts for the spring alone.
  if (immediate) {
    cam.SetPosition(cam.Position() - offset);
    return SnapResult::Snapped;
  }
  Vec3 now = cam.Position();
  Vec3 target = now - offset;
  // A masked axis aims at where the camera already is, so the spring leaves it alone.
  if (!axes.x) target.x = now.x;
  if (!axes.y) target.y = now.y;
  auto* sp = widgets::SpringPosition::Begin(cam, target, 13);
  sp->worldSpace = true;
  sp->ignoreTimeScale = true;
  if (spring) *spring = sp;
  return SnapResult::Springing;
}

// ---- UIDraggableCameraExt ------------------------------------------------------------------

void UIDraggableCameraExt::OnCloned(const engine::CloneMap& map) {
  rootForBounds = map.Map(rootForBounds);
  viewportTopLeft = map.Map(viewportTopLeft);
  viewportBottomRight = map.Map(viewportBottomRight);
  // The copied pointers belong to the source's hierarchy; the copy's own Start looks them up
  // again.
  mCam = nullptr;
  mRoot = nullptr;
}

void UIDraggableCameraExt::Start() {
  mCam = GetObject().GetComponent<engine::Camera>();
  mRoot = widgets::UIRoot::Find(GetObject());
  if (!rootForBounds) {
    ReportMissingRootForBounds(*this);
    return;
  }
  if (resetPositionStart) ResetPosition();
}

void UIDraggableCameraExt::DisableSpring() {
  if (auto* sp = GetObject().GetComponent<widgets::SpringPosition>()) sp->SetEnabled(false);
}

void UIDraggableCameraExt::Press(bool isPressed) {
  // Cleared ahead of the bounds check, so a new press swallows its first drag event even without
  // bounds.
  if (isPressed) mDragStarted = false;
  if (!rootForBounds) return;
  mPressed = isPressed;
  if (isPressed) {
    // Drag constrains against this measurement and does not repeat it, so content that changes
    // during a press counts from the release on, when Update measures again.
    mBounds = widgets::CalculateAbsoluteWidgetBounds(*rootForBounds);
    mMomentum = {};
    mScroll = 0;
    DisableSpring();
  } else if (dragEffect == DragEffect::MomentumAndSpring) {
    ConstrainToBounds(false);
  }
}

void UIDraggableCameraExt::Drag(Vec2 delta) {
  // The swallowed event's delta is dropped, not added to the next one, so the camera starts from
  // rest without a jump.
  if (smoothDragStart && !mDragStarted) {
    mDragStarted = true;
    OnFirstDragSwallowed();
    return;
  }
  MarkTouchForClick();
  if (mRoot) delta = delta * mRoot->PixelSizeAdjustment();
  // The camera moves against the finger, so the content appears to follow it: a delta of 10 to the
  // right at scale 1 moves the camera 10 to the left.
  Vec2 offset{-delta.x * scale.x, -delta.y * scale.y};
  engine::Object& o = GetObject();
  o.SetLocalPosition(o.LocalPosition() + PlanarStep(offset));
  mMomentum = AddDragMomentum(mMomentum, offset, momentumAmount);
  // With MomentumAndSpring the view may leave the area until the release. The other effects snap
  // back during the drag and drop the momentum that pushed outward.
  if (dragEffect != DragEffect::MomentumAndSpring && ConstrainToBounds(true)) {
    mMomentum = {};
    mScroll = 0;
  }
}

void UIDraggableCameraExt::Scroll(float delta) {
  if (!IsActiveAndEnabled()) return;
  // Turning the wheel the other way discards what is still pending, so the view reverses at once.
  if ((mScroll >= 0) != (delta >= 0)) mScroll = 0;
  mScroll += scrollWheelFactor * delta;
}

Vec3 UIDraggableCameraExt::CalculateConstrainOffset() const {
  return ConstrainOffset(rootForBounds, mCam, mBounds);
}
Vec3 UIDraggableCameraExt::CalculateConstrainOffset(const widgets::Bounds& bound) const {
  return ConstrainOffset(rootForBounds, mCam, bound);
}
Vec3 UIDraggableCameraExt::CalculateConstrainOffset(const widgets::Bounds& bound, float topRate,
                                                    float bottomRate, float leftRate,
                                                    float rightRate) const {
  return ConstrainOffset(rootForBounds, mCam, bound, {topRate, bottomRate, leftRate, rightRate});
}

bool UIDraggableCameraExt::ConstrainToBounds(bool immediate) {
  if (!rootForBounds) return false;
  // An axis the camera does not drag on is not sprung back either.
  return SnapOrSpringBack(GetObject(), CalculateConstrainOffset(), immediate,
                          {scale.x > 0, scale.y > 0}) != SnapResult::Inside;
}

// Measures the given target afresh instead of using mBounds, and moves both axes whatever the
// scale, either at once or by a tween of 0.1 seconds.
bool UIDraggableCameraExt::ConstrainToBounds(engine::Object* target, bool immediate) {
  if (!target || !rootForBounds) return false;
  Vec3 offset =
      ConstrainOffset(rootForBounds, mCam, widgets::CalculateAbsoluteWidgetBounds(*target));
  if (offset == Vec3{}) return false;
  engine::Object& o = GetObject();
  if (immediate) {
    o.SetPosition(o.Position() - offset);
  } else {
    widgets::TweenPosition::Begin(o, 0.1f, o.Position() - offset, true);
  }
  return true;
}

void UIDraggableCameraExt::ResetPosition() {
  if (!viewportTopLeft || !viewportBottomRight) return;
  // The midpoint of the markers' local positions becomes the camera's local position, so markers
  // and camera need parents with matching coordinates. The camera's own z stays.
  Vec3 a = viewportTopLeft->LocalPosition(), b = viewportBottomRight->LocalPosition();
  engine::Object& o = GetObject();
  o.SetLocalPosition({(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, o.LocalPosition().z});
}

void UIDraggableCameraExt::Update() {
  float dt = GetEngine().UnscaledDeltaTime();
  if (!mPressed) {
    // The wheel's scroll drains into the momentum, 20 of it per sixtieth of a second: what the
    // spring takes off the scroll this frame, 60 times over. A notch then carries the view as
    // far at 30 frames a second as at 60.
    const float left = widgets::SpringLerp(mScroll, 0, 20, dt);
    mMomentum = mMomentum + Vec2{scale.x, scale.y} * ((mScroll - left) * 60);
    mScroll = left;
    if (mMomentum.Length() > 0.01f) {
      // Returns this frame's step and decays mMomentum in place, which is why the call at the end
      // of Update can ignore the result.
      Vec2 d = widgets::SpringDampen(mMomentum, 9, dt);
      engine::Object& o = GetObject();
      o.SetLocalPosition(o.LocalPosition() + PlanarStep(d));
      if (rootForBounds) mBounds = widgets::CalculateAbsoluteWidgetBounds(*rootForBounds);
      // While coasting, None snaps and the two other effects spring. Once the view is inside, a
      // spring left running would pull against the glide, so it is stopped.
      if (!ConstrainToBounds(dragEffect == DragEffect::None)) DisableSpring();
      return;
    }
  } else {
    DisableSpring();
  }
  // Reached while pressed or when the momentum is spent; a remainder of scroll too small to move
  // the view is dropped.
  mScroll = 0;
  // Decays the momentum during a press too, so a finger that rests before letting go releases the
  // camera slowly or not at all.
  widgets::SpringDampen(mMomentum, 9, dt);
}

// ---- UIDraggableWorldConquestCamera --------------------------------------------------------

void UIDraggableWorldConquestCamera::SetBounds(float _xMin, float _zMin, float _xMax, float _zMax) {
  // Each minimum must not exceed its maximum, because LateUpdate tests both sides of an axis and
  // adds the corrections.
  xMin = _xMin;
  zMin = _zMin;
  xMax = _xMax;
  zMax = _zMax;
}

void UIDraggableWorldConquestCamera::OnFirstDragSwallowed() {
  if (auto* s = Services()) s->NotifyOnDragStartWorldConquestObject();
}

void UIDraggableWorldConquestCamera::LateUpdate() {
  engine::Object* centre = cameraCenterTr.Get();
  if (!centre || centre->IsDestroyed()) return;
  Vec3 p = centre->Position();
  float cx = 0, cz = 0;
  // The correction is the distance back to the edge: with xMax 100 and the centre at 104, cx is
  // -4. The camera is shifted by it, so the centre has to move along with the camera for the clamp
  // to hold.
  if (p.x > xMax) cx += xMax - p.x;
  if (p.x < xMin) cx += xMin - p.x;
  if (p.z > zMax) cz += zMax - p.z;
  if (p.z < zMin) cz += zMin - p.z;
  if (cx == 0 && cz == 0) return;
  // Momentum y drives world z here, as PlanarStep maps it. Just the blocked axis stops; the other
  // keeps gliding along the edge.
  if (cx != 0) mMomentum.x = 0;
  if (cz != 0) mMomentum.y = 0;
  engine::Object& o = GetObject();
  o.SetPosition(o.Position() + Vec3{cx, 0, cz});
}

}  // namespace town
