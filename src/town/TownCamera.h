// The zooming draggable cameras: the town camera and the continent-map camera. Both pan with
// one finger (the view follows the finger at every zoom, slides on with momentum and stays
// inside the content's area), zoom with two fingers or the wheel between soft limits, and
// move by tween on request. The town camera adds a drag callback, a saved origin and a
// tracking shot.
//
//   town::UIDraggableTownCamera* cam = obj->AddComponent<town::UIDraggableTownCamera>();
//   cam->rootForBounds = townRoot;
//   cam->SaveCurrentPosZoom();
//   cam->ZoomToTarget({x, y, 0}, 0.8f, 0.3f, [] { OpenScreen(); });
//   cam->MoveToOriginPos();
//
// A zoom-to always calls its onFinish exactly once: when the size tween ends, or earlier
// when a press or another move stops the tweens, so no caller loses its continuation.
// Hazards: input, momentum and springs run on real time; the tracking shot on scaled time.
#pragma once

#include <string>

#include "core/Delegates.h"
#include "engine/Routine.h"
#include "engine/WeakHandle.h"
#include "town/DraggableCamera.h"
#include "ui/ZoomCamera.h"
#include "widgets/PinchZoom.h"

namespace widgets {
class SpringPosition;
class TweenPosition;
class TweenOrthoSize;
}  // namespace widgets

namespace town {

// What the two zooming cameras share; each screen uses one of the classes below.
class ZoomDragCamera : public engine::Component, public ui::BoundedDragCamera {
 public:
  ZoomDragCamera() = default;
  ZoomDragCamera(const ZoomDragCamera&) = default;

  engine::Object* rootForBounds = nullptr;
  engine::Vec2 scale{1, 1};
  DragEffect dragEffect = DragEffect::MomentumAndSpring;
  bool smoothDragStart = true;
  float momentumAmount = 35;
  float strength = 9;
  float ZoomMin = 0.5f;
  float ZoomMax = 1.5f;
  float bound = 0.1f;
  float ZoomSpeed = 0.005f;

  engine::Camera* mCam = nullptr;
  bool mPressed = false;
  engine::Vec2 mMomentum;
  widgets::Bounds mBounds;
  widgets::UIRoot* mRoot = nullptr;
  bool mDragStarted = false;
  engine::WeakHandle<widgets::SpringPosition> sp;
  engine::WeakHandle<widgets::TweenPosition> tp;
  engine::WeakHandle<widgets::TweenOrthoSize> to;

  widgets::ZoomLimits Limits() const { return {ZoomMin, ZoomMax, bound}; }
  // The camera's orthographic size, with no limits and no tween.
  float ZoomSize() const;
  void ZoomSize(float size);
  // The size for a zoom in world units, where 1 is the screen's normal height: `scale` is world
  // units per unit of size, so the size is the zoom over it, kept inside the zoom limits.
  float SizeForWorldZoom(float worldZoom) const;
  // The same size with no limits, for shots that go closer than a player may zoom.
  float WorldZoomToSize(float worldZoom) const;
  engine::Vec2 currentMomentum() const { return mMomentum; }
  void currentMomentum(engine::Vec2 m) { mMomentum = m; }

  void Press(bool isPressed);
  void Drag(engine::Vec2 delta);
  void Scroll(float delta);
  void StopMovement();
  bool ConstrainToBounds(bool immediate) override;
  engine::Vec3 CalculateConstrainOffset() const;
  engine::Vec3 CalculateConstrainOffset(const widgets::Bounds& bound, float topRate,
                                        float bottomRate, float leftRate, float rightRate) const;
  bool ConstrainToBounds(engine::Vec3 offset, bool immediate);
  void ZoomCorrection();
  void ZoomToTarget(engine::Vec3 target, float zoom, float duration,
                    core::voidDelegate onFinish = nullptr);
  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Start() override;
  void Update() override;
  void LateUpdate() override;

  // The flag a zoom-to holds while it runs; the late step keeps the camera in bounds then.
  virtual bool& ZoomingFlag() = 0;
  virtual void OnDragCallback(bool value) { (void)value; }
  // Whether open popups and tutorials stop the pinch.
  virtual bool PinchWaitsForScreens() const { return false; }
  // The tween of ConstrainToBounds(offset, false) has been started.
  virtual void OnOffsetTweenStarted(widgets::TweenPosition& tween) { (void)tween; }

  void StopTweens();
  void Pinch();
  void ApplyZoomStep(float sizeDelta);
  // Runs the finish of the running zoom-to, once.
  void FinishZoom();

  // Starts the camera's one size tween (finishing a pending zoom-to first).
  widgets::TweenOrthoSize& SizeTween(float size, float duration);
  void DropSizeTween();

 private:
  core::voidDelegate zoomFinish_;
  bool zoomFinishPending_ = false;
};

class UIDraggableTownCamera : public engine::Clonable<UIDraggableTownCamera, ZoomDragCamera> {
 public:
  using DragDelegate = std::function<void(bool)>;

  UIDraggableTownCamera() = default;
  UIDraggableTownCamera(const UIDraggableTownCamera&) = default;

  engine::Vec3 OriginPos;
  float OriginZoom = 0;
  bool isConstraining = false;
  DragDelegate dragDelegate;
  engine::RoutineHandle IETrackingTarget;

  using ZoomDragCamera::ZoomToTarget;
  // Stores the vector as the origin and moves to its x, y with zoom z in 0.3 s.
  void ZoomToTarget(engine::Vec3 targetCamPos);
  void SaveCurrentPosZoom();
  void MoveToOriginPos();
  void StartTrackingTarget(engine::Object* _Target, float _ZoomValue, float _FollowSec,
                           float _ZoomInSec, float _ZoomOutSec);
  void SetOnDragCallback(DragDelegate del) { dragDelegate = std::move(del); }
  void OnDragCallback(bool value) override {
    if (dragDelegate) dragDelegate(value);
  }

 protected:
  bool& ZoomingFlag() override { return isConstraining; }
  bool PinchWaitsForScreens() const override { return true; }
  void OnOffsetTweenStarted(widgets::TweenPosition& tween) override;

 private:
  static engine::Routine TrackingTarget(UIDraggableTownCamera* self,
                                        engine::WeakHandle<engine::Object> target, float zoomValue,
                                        float followSec, float zoomInSec, float zoomOutSec);
};

class UIDraggableContinentMapCamera
    : public engine::Clonable<UIDraggableContinentMapCamera, ZoomDragCamera> {
 public:
  UIDraggableContinentMapCamera() = default;
  UIDraggableContinentMapCamera(const UIDraggableContinentMapCamera&) = default;
  bool isZooming = false;

 protected:
  bool& ZoomingFlag() override { return isZooming; }
};

using UIDragTownCamera = DragForwarder<UIDraggableTownCamera>;
using UIDragContinentMapCamera = DragForwarder<UIDraggableContinentMapCamera>;

// The camera target (x, y) and zoom (z) of a build point's building screens.
class BuildingCamPos : public engine::Clonable<BuildingCamPos> {
 public:
  enum class eZoomType { Big = 0, Small = 1 };
  BuildingCamPos() = default;
  BuildingCamPos(const BuildingCamPos&) = default;

  engine::Object* BuildingCamPoints = nullptr;
  engine::Object* BigPos = nullptr;
  engine::Object* SmallPos = nullptr;

  void ZoomToPos(eZoomType type, UIDraggableTownCamera& townCamera) const;
  void SetPos();
  void OnCloned(const engine::CloneMap& map) override;
};

// Moves a background layer with the camera at its own rates (parallax).
class BGMovement : public engine::Clonable<BGMovement> {
 public:
  BGMovement() = default;
  BGMovement(const BGMovement&) = default;
  engine::Object* TargetCam = nullptr;
  float moveXRate = 0, moveYRate = 0;
  engine::Vec3 tmpPos;
  void OnCloned(const engine::CloneMap& map) override { TargetCam = map.Map(TargetCam); }

 protected:
  void Start() override;
  void FixedUpdate() override;
};

}  // namespace town
