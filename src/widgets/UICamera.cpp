/*
 * Turns touches and wheel movement into press, drag, drop, click, select and scroll calls on the
 * handlers of the object under the finger. ProcessInput feeds each of the frame's touches to
 * ProcessTouch, which keeps one TouchState per finger, asks Raycast what was hit and delivers the
 * events through Notify. For one finger the phases must come in order: Began builds the state,
 * moves update it, and Ended or Canceled erases it. Touches, selection, hover and the camera list
 * are process-wide, shared between cameras and engines.
 */
#include "widgets/UICamera.h"

#include <algorithm>
#include <limits>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Screen.h"
#include "widgets/Widget.h"

namespace widgets {

using engine::Object;
using engine::Vec2;
using engine::Vec3;

// Both limits are compared with the length of the touch's net movement in screen pixels, and must
// be exceeded: a move of (6, 8) has length 10 and does not yet start a drag.
float UICamera::dragThreshold = 10;
float UICamera::clickThreshold = 40;
engine::KeyCode UICamera::submitKey0 = engine::KeyCode::Return;
engine::KeyCode UICamera::cancelKey0 = engine::KeyCode::Escape;
TouchState* UICamera::currentTouch = nullptr;
// The value -100 marks that no touch is being processed.
int UICamera::currentTouchID = -100;
engine::KeyCode UICamera::currentKey = engine::KeyCode::None;

namespace {
std::vector<UICamera*>& Cameras() {
  static std::vector<UICamera*> c;
  return c;
}
std::map<int, TouchState>& Touches() {
  static std::map<int, TouchState> t;
  return t;
}
engine::WeakHandle<Object>& Selected() {
  static engine::WeakHandle<Object> s;
  return s;
}
engine::WeakHandle<Object>& Hovered() {
  static engine::WeakHandle<Object> h;
  return h;
}
int64_t& LastProcessedFrame() {
  static int64_t f = -1;
  return f;
}
const engine::Engine*& LastEngine() {
  static const engine::Engine* e = nullptr;
  return e;
}
}  // namespace

// ---- BoxCollider ---------------------------------------------------------------------------

engine::Rect BoxCollider::LocalRect() const {
  // A following collider takes its rectangle from the widget's opposite corners 0 and 2, so it
  // keeps up with resizing. Without a widget it falls back to its own figures: centre (0, 0) and
  // size 100 x 40 give a rectangle starting at (-50, -20).
  if (followWidget) {
    if (auto* w = GetObject().GetComponent<UIWidget>()) {
      auto c = w->LocalCorners();
      return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
    }
  }
  return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
}

bool BoxCollider::ContainsWorld(Vec3 world) const {
  // Testing in local space lets the object's own rotation and scale count. Points on the edge are
  // inside.
  Vec3 p = GetObject().InverseTransformPoint(world);
  engine::Rect r = LocalRect();
  return p.x >= r.x && p.x <= r.xMax() && p.y >= r.y && p.y <= r.yMax();
}

// ---- Camera registry -----------------------------------------------------------------------

void UICamera::OnEnable() {
  auto& c = Cameras();
  if (std::find(c.begin(), c.end(), this) == c.end()) c.push_back(this);
}

void UICamera::OnDisable() {
  auto& c = Cameras();
  c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

void UICamera::Update() { ProcessInput(GetEngine()); }

// Returns a fresh list, highest depth first, so a caller's loop is unaffected when cameras are
// enabled or disabled meanwhile. The stable sort leaves cameras of equal depth in the order they
// were enabled.
std::vector<UICamera*> UICamera::List() {
  std::vector<UICamera*> out;
  for (UICamera* c : Cameras()) {
    if (!c->IsDestroyed() && c->IsActiveAndEnabled()) out.push_back(c);
  }
  std::stable_sort(out.begin(), out.end(),
                   [](UICamera* a, UICamera* b) { return a->depth > b->depth; });
  return out;
}

Object* UICamera::SelectedObject() { return Selected().Get(); }
Object* UICamera::HoveredObject() { return Hovered().Get(); }

// The handle changes before anyone is told, so a handler that asks for the selected object already
// sees the new one. The old object hears of its loss before the new one hears of its gain.
void UICamera::SetSelectedObject(Object* obj) {
  Object* old = Selected().Get();
  if (old == obj) return;
  Selected() = obj ? obj->Weak() : engine::WeakHandle<Object>();
  if (old) Notify(old, [](UIEventHandler& h) { h.OnSelect(false); });
  if (obj) Notify(obj, [](UIEventHandler& h) { h.OnSelect(true); });
}

// Forgetting the last frame and engine matters as much as dropping the touches: otherwise the next
// ProcessInput could take its frame for one already done. The camera list, the press count and the
// last pressed object are kept.
void UICamera::Reset() {
  Touches().clear();
  Selected().Reset();
  Hovered().Reset();
  currentTouch = nullptr;
  currentTouchID = -100;
  currentKey = engine::KeyCode::None;
  LastProcessedFrame() = -1;
  LastEngine() = nullptr;
}

// ---- Mapping -------------------------------------------------------------------------------

namespace {
// Picks the deepest-ranked camera, in List order, that shares the object's root and accepts its
// layer.
UICamera* CameraFor(const Object& obj) {
  Object* root = const_cast<Object&>(obj).Root();
  for (UICamera* c : UICamera::List()) {
    if (c->GetObject().Root() == root && (c->eventReceiverMask & (1 << obj.Layer()))) return c;
  }
  return nullptr;
}

struct Mapping {
  Vec3 center;
  float unitsPerPixel = 1;
};

// The middle of the screen maps to the camera's x and y, or to the root's position without a
// camera; z comes from the root. With 0.5 units per pixel, a centre at 0 and a screen 1280 wide,
// pixel 740 lands at (740 - 640) * 0.5 = 50. Without a root one pixel is one unit.
Mapping MappingFor(const Object& obj, UICamera* cam) {
  Mapping m;
  const Object& ref = cam ? cam->GetObject() : obj;
  UIRoot* root = UIRoot::Find(ref);
  if (root) {
    m.unitsPerPixel = root->PixelSizeAdjustment() * root->GetObject().LossyScale().x;
    m.center = root->GetObject().Position();
  }
  if (cam) {
    Vec3 p = cam->GetObject().Position();
    m.center = {p.x, p.y, m.center.z};
  }
  return m;
}
}  // namespace

Vec2 UICamera::WorldToScreen(const Object& obj, Vec3 world) {
  const engine::Screen& s = obj.GetEngine().GetScreen();
  Mapping m = MappingFor(obj, CameraFor(obj));
  return {(world.x - m.center.x) / m.unitsPerPixel + static_cast<float>(s.Width()) / 2,
          (world.y - m.center.y) / m.unitsPerPixel + static_cast<float>(s.Height()) / 2};
}

Vec3 UICamera::ScreenToWorld(const Object& obj, Vec2 screen) {
  const engine::Screen& s = obj.GetEngine().GetScreen();
  Mapping m = MappingFor(obj, CameraFor(obj));
  return {m.center.x + (screen.x - static_cast<float>(s.Width()) / 2) * m.unitsPerPixel,
          m.center.y + (screen.y - static_cast<float>(s.Height()) / 2) * m.unitsPerPixel,
          m.center.z};
}

// ---- Hit test ------------------------------------------------------------------------------

namespace {
int HitDepth(const Object& o) {
  if (auto* w = o.GetComponent<UIWidget>()) return w->RaycastDepth();
  // A bare collider sits at the depth of the widgets below it.
  int best = std::numeric_limits<int>::min();
  for (UIWidget* w : o.GetComponentsInChildren<UIWidget>())
    best = std::max(best, w->RaycastDepth());
  if (best != std::numeric_limits<int>::min()) return best;
  auto* p = o.GetComponentInParent<UIPanel>(true);
  return p ? p->depth * 1000 : 0;
}

void CollectHits(Object* o, int mask, Vec2 screen, engine::Engine& engine, UICamera* cam,
                 std::vector<std::pair<int, Object*>>& hits) {
  // An inactive object hides its whole subtree from touches.
  if (!o->ActiveSelf()) return;
  // The mask applies to this object alone; its children are still visited, since they may be on
  // another layer.
  if (mask & (1 << o->Layer())) {
    for (BoxCollider* c : o->GetComponents<BoxCollider>()) {
      if (!c->Enabled()) continue;
      Mapping m = MappingFor(*o, cam);
      const engine::Screen& s = engine.GetScreen();
      Vec3 world{m.center.x + (screen.x - static_cast<float>(s.Width()) / 2) * m.unitsPerPixel,
                 m.center.y + (screen.y - static_cast<float>(s.Height()) / 2) * m.unitsPerPixel, 0};
      if (c->ContainsWorld(world)) {
        hits.push_back({HitDepth(*o), o});
        // One hit per object is enough, however many of its colliders contain the point.
        break;
      }
    }
  }
  for (Object* child : o->Children()) CollectHits(child, mask, screen, engine, cam, hits);
}

Object* Best(std::vector<std::pair<int, Object*>>& hits) {
  if (hits.empty()) return nullptr;
  // Highest depth; the later one in tree order on ties.
  Object* best = nullptr;
  int bestDepth = std::numeric_limits<int>::min();
  for (auto& [d, o] : hits) {
    // Parents are collected before their children, so on equal depth the child wins. That matters
    // for a bare collider, which borrows the highest depth found below it.
    if (d >= bestDepth) {
      bestDepth = d;
      best = o;
    }
  }
  return best;
}
}  // namespace

// The first camera with a hit decides, so an object seen by a higher camera covers those of lower
// ones whatever their widget depths. With no camera, all roots are searched and the mask -1 admits
// every layer.
Object* UICamera::Raycast(engine::Engine& engine, Vec2 screen) {
  auto cams = List();
  if (cams.empty()) {
    std::vector<std::pair<int, Object*>> hits;
    for (Object* r : engine.Roots()) CollectHits(r, -1, screen, engine, nullptr, hits);
    return Best(hits);
  }
  for (UICamera* c : cams) {
    std::vector<std::pair<int, Object*>> hits;
    CollectHits(c->GetObject().Root(), c->eventReceiverMask, screen, engine, c, hits);
    if (Object* o = Best(hits)) return o;
  }
  return nullptr;
}

// ---- Dispatch ------------------------------------------------------------------------------

void UICamera::Notify(Object* obj, const std::function<void(UIEventHandler&)>& fn) {
  // Handlers are gathered as weak handles before the first call, because a call may add, remove or
  // destroy components. Each is checked again just before its turn, so once a handler deactivates
  // the object the rest are skipped.
  if (!obj || obj->IsDestroyed()) return;
  std::vector<engine::WeakHandle<engine::Component>> handlers;
  for (engine::Component* c : obj->Components()) {
    if (dynamic_cast<UIEventHandler*>(c)) handlers.push_back(c->WeakSelf());
  }
  for (auto& h : handlers) {
    engine::Component* c = h.Get();
    if (!c || !c->Enabled() || !c->GetObject().ActiveInHierarchy()) continue;
    fn(*dynamic_cast<UIEventHandler*>(c));
  }
}

namespace {
struct Presses {
  uint64_t count = 0;
  engine::WeakHandle<Object> last;
};
Presses& PressState() {
  static Presses p;
  return p;
}
}  // namespace

uint64_t UICamera::PressCount() { return PressState().count; }
Object* UICamera::LastPressed() { return PressState().last.Get(); }

void UICamera::ProcessTouch(engine::Engine& engine, int fingerId, engine::TouchPhase phase,
                            Vec2 screen, Object* forcedTarget) {
  using engine::TouchPhase;
  // References into a std::map survive insertions, so t stays valid when a handler starts a touch
  // with another finger.
  TouchState& t = Touches()[fingerId];
  TouchState* prevTouch = currentTouch;
  int prevId = currentTouchID;
  currentTouch = &t;
  currentTouchID = fingerId;
  // A forced touch skips the hit test and stays on the given target, or on the pressed object when
  // a later call names none.
  auto hitAt = [&](Vec2 p) -> Object* {
    if (t.forced) return forcedTarget ? forcedTarget : t.pressed.Get();
    return Raycast(engine, p);
  };

  if (phase == TouchPhase::Began) {
    ++PressState().count;
    // A Began for a finger still on record starts from a blank state.
    t = TouchState{};
    t.id = fingerId;
    t.forced = forcedTarget != nullptr;
    t.pos = t.lastPos = screen;
    Object* hit = hitAt(screen);
    t.pressed = t.current = t.dragged = hit ? hit->Weak() : engine::WeakHandle<Object>();
    PressState().last = t.pressed;
    Hovered() = t.current;
    if (hit) {
      // The press is delivered before the selection changes; pressing empty space clears the
      // selection.
      Notify(hit, [](UIEventHandler& h) { h.OnPress(true); });
      SetSelectedObject(hit);
    } else {
      SetSelectedObject(nullptr);
    }
  } else if (phase == TouchPhase::Moved || phase == TouchPhase::Stationary) {
    t.delta = screen - t.pos;
    t.lastPos = t.pos;
    t.pos = screen;
    // This is a vector sum, not a path length: a finger that goes 30 pixels out and 30 back is at
    // zero again.
    t.totalDelta = t.totalDelta + t.delta;
    Object* hit = hitAt(screen);
    Object* dragged = t.dragged.Get();
    if (!t.dragStarted && t.totalDelta.Length() > dragThreshold && dragged) {
      t.dragStarted = true;
      // Here starting a drag cancels the click at once, while BasedOnDelta allows it until
      // clickThreshold is passed: with the default limits, a 25 pixel drag can still click.
      if (t.clickNotification == ClickNotification::Always)
        t.clickNotification = ClickNotification::None;
      Notify(dragged, [](UIEventHandler& h) { h.OnDragStart(); });
    }
    if (t.dragStarted && dragged) {
      Object* cur = t.current.Get();
      if (hit != cur) {
        if (cur) Notify(cur, [&](UIEventHandler& h) { h.OnDragOut(dragged); });
        if (hit) Notify(hit, [&](UIEventHandler& h) { h.OnDragOver(dragged); });
      }
      // Movement before the drag began is not made up: after two moves of 6 pixels the drag starts
      // at 12, and the first OnDrag carries 6.
      Vec2 d = t.delta;
      if (d.x != 0 || d.y != 0) Notify(dragged, [d](UIEventHandler& h) { h.OnDrag(d); });
    }
    t.current = hit ? hit->Weak() : engine::WeakHandle<Object>();
    Hovered() = t.current;
    if (t.clickNotification == ClickNotification::BasedOnDelta &&
        t.totalDelta.Length() > clickThreshold) {
      t.clickNotification = ClickNotification::None;
    }
  } else {  // Ended or Canceled
    // Going through Moved lets the final stretch count towards drag and click limits and reach the
    // drag handlers before the release.
    if (screen.x != t.pos.x || screen.y != t.pos.y) {
      // A release away from the last position moves there first.
      ProcessTouch(engine, fingerId, TouchPhase::Moved, screen, forcedTarget);
      currentTouch = &t;
      currentTouchID = fingerId;
    }
    Object* pressed = t.pressed.Get();
    Object* dragged = t.dragged.Get();
    Object* hit = hitAt(screen);
    if (t.dragStarted && dragged) {
      Notify(dragged, [](UIEventHandler& h) { h.OnDragEnd(); });
      if (hit) Notify(hit, [&](UIEventHandler& h) { h.OnDrop(dragged); });
    }
    // Decided before the release is announced, from the state as the finger lifted. The handlers
    // then hear drag end, drop, release and click, in that order.
    bool click = phase == TouchPhase::Ended && pressed && hit == pressed &&
                 t.clickNotification != ClickNotification::None;
    if (pressed) Notify(pressed, [](UIEventHandler& h) { h.OnPress(false); });
    pressed = t.pressed.Get();  // a release handler may have destroyed it
    if (click && pressed) Notify(pressed, [](UIEventHandler& h) { h.OnClick(); });
    Touches().erase(fingerId);
    // If this touch was already current when the call came in, its entry has just been erased, so
    // the pointer becomes null instead of being restored.
    currentTouch = prevTouch == &t ? nullptr : prevTouch;
    currentTouchID = prevTouch == &t ? -100 : prevId;
    return;
  }
  currentTouch = prevTouch;
  currentTouchID = prevId;
}

void UICamera::ProcessScroll(engine::Engine& engine, float delta, Object* target) {
  // Hover follows touches and outlasts the release, so without a target the wheel goes to whatever
  // was touched last, if it still exists.
  Object* o = target ? target : Hovered().Get();
  (void)engine;
  if (o) Notify(o, [delta](UIEventHandler& h) { h.OnScroll(delta); });
}

void UICamera::ProcessInput(engine::Engine& engine) {
  // Every enabled camera's Update and the frame service lead here, so only the first call in a
  // frame does the work; a second pass would deliver each touch twice. Comparing the engine as
  // well keeps two engines at the same frame number apart.
  if (LastEngine() == &engine && LastProcessedFrame() == engine.FrameCount()) return;
  LastEngine() = &engine;
  LastProcessedFrame() = engine.FrameCount();
  const engine::Input& in = engine.GetInput();
  for (const engine::Touch& t : in.Touches()) {
    ProcessTouch(engine, t.fingerId, t.phase, t.position);
  }
  if (in.WheelDelta() != 0) ProcessScroll(engine, in.WheelDelta());
}

// With this service input is processed even when no camera is there to call Update.
int UICamera::InstallInputService(engine::Engine& engine) {
  engine::Engine* e = &engine;
  return engine.AddFrameService([e] { ProcessInput(*e); });
}

}  // namespace widgets
