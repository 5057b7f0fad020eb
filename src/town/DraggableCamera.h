// Cameras the player drags with a finger: the generic draggable camera, the world-conquest
// camera built on it, their touch forwarders, and the constraint rules that the zooming
// cameras (TownCamera.h) share.
//
//   auto* cam = obj->AddComponent<town::UIDraggableCameraExt>();
//   cam->rootForBounds = mapRoot;                      // its widgets bound the view
//   surface->AddComponent<town::UIDragCameraExt>()->draggableCamera = cam;
//
// A drag moves the camera by the finger's delta times -scale, keeps a share of it as
// momentum for after the release and, with momentum and spring, springs back into the
// content's area on release. All steps run on the real (unscaled) frame time.
//
// Hazards: without rootForBounds the component logs and disables itself at start.
#pragma once

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/WeakHandle.h"
#include "widgets/UICamera.h"
#include "widgets/Widget.h"

namespace widgets {
class UIRoot;
class SpringPosition;
}  // namespace widgets

namespace town {

enum class DragEffect { None = 0, Momentum = 1, MomentumAndSpring = 2 };

// Screen margins of a constraint, as fractions of the screen size.
struct ScreenMargins {
  float top = 0, bottom = 0, left = 0, right = 0;
};

// The offset that keeps `box` inside the area `cam` shows (less the margins); moving the
// camera by minus the offset restores it. Zero when rootForBounds is missing or has no
// children.
engine::Vec3 ConstrainOffset(const engine::Object* rootForBounds, const engine::Camera* cam,
                             const widgets::Bounds& box, ScreenMargins margins = {});
// lerp(momentum, momentum + offset * amount%, 0.67): the share of a drag step kept as speed.
engine::Vec2 AddDragMomentum(engine::Vec2 momentum, engine::Vec2 offset, float momentumAmount);
// Marks the touch being dispatched so that its click survives only a small movement.
void MarkTouchForClick();
struct AxisMask2 {
  bool x = true, y = true;
};
enum class SnapResult { Inside, Snapped, Springing };
// Moves the camera by minus a constraint offset: at once, or by the spring (strength 13, world
// space, real time) on the masked axes; the spring started is returned through `spring`.
SnapResult SnapOrSpringBack(engine::Object& cam, engine::Vec3 offset, bool immediate,
                            AxisMask2 axes = {}, widgets::SpringPosition** spring = nullptr);
// The error line and disable of a camera started without its bounds object.
void ReportMissingRootForBounds(engine::Component& camera);

class UIDraggableCameraExt : public engine::Clonable<UIDraggableCameraExt> {
 public:
  UIDraggableCameraExt() = default;
  UIDraggableCameraExt(const UIDraggableCameraExt&) = default;

  engine::Object* rootForBounds = nullptr;
  engine::Vec2 scale{1, 1};
  float scrollWheelFactor = 0;
  DragEffect dragEffect = DragEffect::MomentumAndSpring;
  bool smoothDragStart = true;
  bool resetPositionStart = false;
  float momentumAmount = 35;

  // Viewport markers for ResetPosition (the toolkit's viewport component names them).
  engine::Object* viewportTopLeft = nullptr;
  engine::Object* viewportBottomRight = nullptr;

  engine::Camera* mCam = nullptr;
  bool mPressed = false;
  engine::Vec2 mMomentum;
  widgets::Bounds mBounds;
  float mScroll = 0;
  widgets::UIRoot* mRoot = nullptr;
  bool mDragStarted = false;

  engine::Vec2 currentMomentum() const { return mMomentum; }
  void currentMomentum(engine::Vec2 m) { mMomentum = m; }

  void Press(bool isPressed);
  void Drag(engine::Vec2 delta);
  void Scroll(float delta);
  bool ConstrainToBounds(bool immediate);
  bool ConstrainToBounds(engine::Object* target, bool immediate);
  engine::Vec3 CalculateConstrainOffset() const;
  engine::Vec3 CalculateConstrainOffset(const widgets::Bounds& bound) const;
  engine::Vec3 CalculateConstrainOffset(const widgets::Bounds& bound, float topRate,
                                        float bottomRate, float leftRate, float rightRate) const;
  void ResetPosition();
  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Start() override;
  void Update() override;
  // Where a planar step (x, y) goes in the camera's local space.
  virtual engine::Vec3 PlanarStep(engine::Vec2 d) const { return {d.x, d.y, 0}; }
  // The first drag event of a press, swallowed with smoothDragStart.
  virtual void OnFirstDragSwallowed() {}
  void DisableSpring();
};

// The world-conquest map: the generic camera on the ground plane (local x and z), no zoom,
// and a late clamp that keeps a centre object inside a rectangle of world x and z.
class UIDraggableWorldConquestCamera
    : public engine::Clonable<UIDraggableWorldConquestCamera, UIDraggableCameraExt> {
 public:
  UIDraggableWorldConquestCamera() = default;
  UIDraggableWorldConquestCamera(const UIDraggableWorldConquestCamera&) = default;

  int cameraBoundsOffset = 0;
  engine::WeakHandle<engine::Object> cameraCenterTr;
  float xMin = 0, zMin = 0, xMax = 0, zMax = 0;

  void SetTarget(engine::Object* _cameraCenterTr) {
    cameraCenterTr =
        _cameraCenterTr ? _cameraCenterTr->Weak() : engine::WeakHandle<engine::Object>{};
  }
  void SetBounds(float _xMin, float _zMin, float _xMax, float _zMax);

 protected:
  void LateUpdate() override;
  engine::Vec3 PlanarStep(engine::Vec2 d) const override { return {d.x, 0, d.y}; }
  void OnFirstDragSwallowed() override;
};

// Passes the toolkit's press, drag and wheel events of a touch surface to a camera; without
// one set it takes the nearest on its own object or its parents when it starts.
template <class Camera>
class DragForwarder : public engine::Clonable<DragForwarder<Camera>>,
                      public widgets::UIEventHandler {
 public:
  DragForwarder() = default;
  DragForwarder(const DragForwarder&) = default;
  Camera* draggableCamera = nullptr;

  void OnPress(bool pressed) override {
    if (Live()) draggableCamera->Press(pressed);
  }
  void OnDrag(engine::Vec2 delta) override {
    if (Live()) draggableCamera->Drag(delta);
  }
  void OnScroll(float delta) override {
    if (Live()) draggableCamera->Scroll(delta);
  }
  void OnCloned(const engine::CloneMap& map) override {
    if (draggableCamera) draggableCamera = map.Map(draggableCamera);
  }

 protected:
  void Awake() override {
    if (!draggableCamera)
      draggableCamera = this->GetObject().template GetComponentInParent<Camera>(true);
  }

 private:
  bool Live() const {
    return this->IsActiveAndEnabled() && draggableCamera && !draggableCamera->IsDestroyed();
  }
};

using UIDragCameraExt = DragForwarder<UIDraggableCameraExt>;
using UIDragWolrdConquestCamera = DragForwarder<UIDraggableWorldConquestCamera>;

}  // namespace town
