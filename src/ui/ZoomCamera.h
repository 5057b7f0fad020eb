// Pinch zoom for the field's cameras with soft limits that spring back, and the scripted
// zoom of the cloud transition; beside it, a scroll view whose entries shade and shrink away from
// its centre.
//
//   auto* zoom = cameraObj->AddComponent<ui::ZoomCamera>();
//   zoom->camForward = {0, 0, -10};  zoom->defalutDistance = 1;
//   zoom->Zoom(0.8f, 1.0f);           // over one second; pinching waits meanwhile
//
// A pinch may pass the limits by `bound`; once the fingers lift, the camera springs back
// inside them over half a second.
#pragma once

#include <vector>
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/WeakHandle.h"
#include "widgets/PinchZoom.h"
#include "widgets/ScreenDump.h"
#include "widgets/Widget.h"

namespace widgets {
class TweenPosition;
}

namespace ui {

// A drag camera that can be pulled back inside its bounds (the town's drag camera); a zoom on
// the same object keeps it there.
class BoundedDragCamera {
 public:
  virtual ~BoundedDragCamera() = default;
  virtual bool ConstrainToBounds(bool immediate) = 0;
};

class ZoomCamera : public engine::Clonable<ZoomCamera> {
 public:
  engine::Vec3 camForward{0, 0, -1};
  engine::Camera* cam = nullptr;
  float ZoomMin = 0.5f;
  float ZoomMax = 1.2f;
  float bound = 0.1f;
  float perspectiveZoomSpeed = 10;
  float orthoZoomSpeed = 0.005f;
  float curDistance = 0;
  int defalutDistance = 1;
  bool isZooming = false;

  void Zoom(float distance, float duration);
  widgets::ZoomLimits Limits() const { return {ZoomMin, ZoomMax, bound}; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void SpringBack();
  engine::WeakHandle<widgets::TweenPosition> tos;
  // The drag camera on the same object, as a component so that its end is seen.
  engine::WeakHandle<engine::Component> dragableCam;
};

// Fits the camera on its object to the screen rectangle of the widget on the same object.
class ViewPortWidgetCamera : public engine::Clonable<ViewPortWidgetCamera>,
                             public widgets::DumpDetail {
 public:
  std::string DumpText() const override;
  // The camera that sees the widget (the UI camera serving its layer when unset).
  engine::Camera* sourceCamera = nullptr;

 protected:
  void LateUpdate() override;
};

// Turns its object smoothly towards a target, after every frame's updates.
class LookAtTarget_EditModeAble : public engine::Clonable<LookAtTarget_EditModeAble> {
 public:
  engine::Object* target = nullptr;
  float speed = 8;

 protected:
  void LateUpdate() override;
};

// Shades and shrinks the entries of a scroll view by their distance from its centre.
class ChangeObjectAtDistance : public engine::Clonable<ChangeObjectAtDistance>,
                               public widgets::DumpDetail {
 public:
  std::string DumpText() const override;
  float r = 288;
  widgets::Color minColor{0, 0, 0, 1};
  widgets::Color maxColor{1, 1, 1, 1};
  engine::Vec3 minScale{0.5f, 0.5f, 0.5f};
  engine::Vec3 maxScale{1, 1, 1};
  void Shade();

 protected:
  void Start() override;
  void Update() override { Shade(); }

 private:
  bool setUp_ = false;
  std::vector<engine::WeakHandle<widgets::UIWidget>> Children;
};

}  // namespace ui
