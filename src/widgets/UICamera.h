// Touch dispatch: screen touches (or touches aimed at a named widget) become press,
// release, click, drag and scroll events on the top-most object with a box collider.
//
//   class Handle : public engine::Clonable<Handle>, public widgets::UIEventHandler {
//     void OnClick() override { ... }
//     void OnDrag(engine::Vec2 delta) override { ... }
//   };
//   cam->depth = 2;                                   // higher depth is asked first
//   widgets::UICamera::ProcessTouch(engine, 0, engine::TouchPhase::Began, {640, 360});
//
// Hit test: each UI camera serves the colliders in its own scene tree (every tree when no
// camera exists), on the layers of its mask; cameras are asked from the highest depth down,
// and within one the collider whose widget has the highest panel depth, then widget depth,
// wins (later in the tree on ties).
//
// Clicks: a release over the pressed object clicks it unless the touch moved further than
// dragThreshold pixels in all (that starts a drag). A handler may mark the current touch
// ClickNotification::BasedOnDelta (scroll views do): its click then survives a drag that
// stayed within clickThreshold pixels.
//
// Hazards: dispatch state is process-wide (one finger set, as on a phone); Reset() clears
// it between tests. Handlers may destroy objects; the dispatcher holds weak handles.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/WeakHandle.h"

namespace engine {
class Engine;
}

namespace widgets {

// Event hooks a component may implement; delivered to the enabled components of the object
// the event is for.
class UIEventHandler {
 public:
  virtual ~UIEventHandler() = default;
  virtual void OnPress(bool pressed) { (void)pressed; }
  virtual void OnClick() {}
  virtual void OnDragStart() {}
  virtual void OnDrag(engine::Vec2 delta) { (void)delta; }
  virtual void OnDragEnd() {}
  virtual void OnDragOver(engine::Object* dragged) { (void)dragged; }
  virtual void OnDragOut(engine::Object* dragged) { (void)dragged; }
  virtual void OnDrop(engine::Object* dragged) { (void)dragged; }
  virtual void OnScroll(float delta) { (void)delta; }
  virtual void OnSelect(bool selected) { (void)selected; }
  virtual void OnKey(engine::KeyCode key) { (void)key; }
};

// The touch area of an object: the rectangle of its widget (followWidget) or its own box.
class BoxCollider : public engine::Clonable<BoxCollider> {
 public:
  BoxCollider() = default;
  BoxCollider(const BoxCollider&) = default;
  bool followWidget = true;
  engine::Vec3 center;
  engine::Vec3 size{100, 100, 0};
  // Left, bottom, width, height in local space.
  engine::Rect LocalRect() const;
  bool ContainsWorld(engine::Vec3 world) const;
};

enum class ClickNotification { None, Always, BasedOnDelta };

struct TouchState {
  int id = 0;
  engine::Vec2 pos, lastPos, delta, totalDelta;
  engine::WeakHandle<engine::Object> pressed, current, dragged;
  bool dragStarted = false;
  ClickNotification clickNotification = ClickNotification::Always;
  bool forced = false;  // aimed at a named object rather than hit-tested
};

class UICamera : public engine::Clonable<UICamera> {
 public:
  UICamera() = default;
  UICamera(const UICamera&) = default;

  float depth = 0;
  int eventReceiverMask = -1;  // layers served (bit per layer)
  float orthographicSize = 1;  // for views that zoom the UI camera

  // Pixels of movement that start a drag, and that a marked touch may move and still click.
  static float dragThreshold;
  static float clickThreshold;
  static engine::KeyCode submitKey0;
  static engine::KeyCode cancelKey0;

  // The touch being dispatched (valid during a handler call), its finger id, and the key
  // last dispatched.
  static TouchState* currentTouch;
  static int currentTouchID;
  static engine::KeyCode currentKey;
  static engine::Object* SelectedObject();
  static void SetSelectedObject(engine::Object* obj);
  static engine::Object* HoveredObject();
  // Touches begun so far and what the last one landed on (null for nothing), for views that
  // react to a tap anywhere.
  static uint64_t PressCount();
  static engine::Object* LastPressed();

  // Enabled cameras, highest depth first.
  static std::vector<UICamera*> List();

  static engine::Object* Raycast(engine::Engine& engine, engine::Vec2 screen);
  // Screen pixels (origin lower left) <-> world, through the camera serving `obj`.
  static engine::Vec2 WorldToScreen(const engine::Object& obj, engine::Vec3 world);
  static engine::Vec3 ScreenToWorld(const engine::Object& obj, engine::Vec2 screen);

  // One touch event. With a forced target the hit test is skipped: the touch is on it.
  static void ProcessTouch(engine::Engine& engine, int fingerId, engine::TouchPhase phase,
                           engine::Vec2 screen, engine::Object* forcedTarget = nullptr);
  static void ProcessScroll(engine::Engine& engine, float delta, engine::Object* target = nullptr);
  // The frame's touches and wheel from the engine's input (once per frame, whoever calls).
  static void ProcessInput(engine::Engine& engine);
  // Processes input every frame even while no UI camera exists (the executable calls it
  // once); returns the engine's frame-service id.
  static int InstallInputService(engine::Engine& engine);
  // Calls fn on every enabled handler component of obj.
  static void Notify(engine::Object* obj, const std::function<void(UIEventHandler&)>& fn);
  static void Reset();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};

}  // namespace widgets
