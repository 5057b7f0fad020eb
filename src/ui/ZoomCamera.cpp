/*
 * Zooms a field camera along camForward, fits a camera's viewport to a widget, shades scroll
 * entries by distance and turns objects towards a target. ZoomCamera reads input in Update, lets
 * the soft limits overshoot, then hands the excess to SpringBack; a scripted Zoom raises
 * isZooming, which holds input off until its tween finishes. The viewport and look-at work run in
 * LateUpdate, after the frame's updates have moved things.
 */
#include "ui/ZoomCamera.h"

#include <algorithm>
#include <cmath>

#include "core/FieldInfo.h"
#include "core/GameData.h"
#include "core/services/Services.h"
#include "core/services/Tutorial.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Screen.h"
#include "ui/UIManager.h"
#include "widgets/Layout.h"
#include "widgets/PinchZoom.h"
#include "widgets/Tween.h"
#include "widgets/UICamera.h"

namespace ui {

void ZoomCamera::OnEnable() {
  if (!cam) cam = GetObject().GetComponent<engine::Camera>();
  if (cam && !cam->orthographic) {
    cam->GetObject().SetLocalPosition(camForward * static_cast<float>(defalutDistance));
    curDistance = static_cast<float>(defalutDistance);
  }
  dragableCam = {};
  // BoundedDragCamera is a bare interface, so the cast across to Component is what makes a weak
  // handle possible. Update casts back before using it.
  if (auto* drag = GetObject().GetComponent<BoundedDragCamera>()) {
    if (auto* c = dynamic_cast<engine::Component*>(drag))
      dragableCam = c->WeakAs<engine::Component>();
  }
}

void ZoomCamera::Zoom(float distance, float duration) {
  // curDistance takes the clamped goal at once, while the camera is still travelling. With
  // camForward (0, 0, -10), Zoom(0.8, 1) moves it to (0, 0, -8) in one second.
  curDistance = Limits().Hard(distance);
  isZooming = true;
  engine::Object& target = cam ? cam->GetObject() : GetObject();
  auto* tw = widgets::TweenPosition::Begin(target, duration, camForward * curDistance);
  // The tween may sit on another object than this one and outlive it, so the callback checks a
  // weak handle first.
  auto self = WeakAs<ZoomCamera>();
  widgets::EventDelegate::Set(tw->onFinished, [self] {
    if (auto* z = self.Get()) z->isZooming = false;
  });
}

void ZoomCamera::Update() {
  if (UIManager::HasInstance()) {
    UIManager* ui = UIManager::instance();
    if (ui->IsOpenPopup() || ui->IsBlockedInput()) return;
  }
  if (auto* t = core::services::Get<core::services::Tutorial>(); t && t->IsPlayingTuto()) return;
  if (isZooming || !cam) return;
  const engine::Input& input = GetEngine().GetInput();
  float delta = 0;
  if (input.TouchCount() < 2) {
    float wheel = input.WheelDelta();
    if (wheel == 0) {
      auto* tw = tos.Get();
      // checkZoomState stays as it is while the spring-back tween is still short of its target,
      // and is cleared once input has stopped and the camera has arrived.
      if (!(tw && tw->to != cam->GetObject().LocalPosition()))
        core::GameData::FieldInfo()->checkZoomState = false;
      return;
    }
    delta = wheel;
    if (cam->orthographic) {
      cam->orthographicSize += delta * 0.5f;
    } else {
      curDistance += delta * perspectiveZoomSpeed * 50;
    }
  } else {
    core::GameData::FieldInfo()->checkZoomState = true;
    delta = widgets::PinchDelta(input);
    if (cam->orthographic) {
      cam->orthographicSize += delta * orthoZoomSpeed;
    } else {
      curDistance += delta * perspectiveZoomSpeed * 0.07f;
    }
  }
  const widgets::ZoomLimits limits = Limits();
  if (cam->orthographic) {
    // Soft allows an overshoot of bound: with the defaults, sizes from 0.4 to 1.3. A new size
    // changes how much the camera sees, so the drag camera is then pulled back inside its bounds.
    cam->orthographicSize = limits.Soft(cam->orthographicSize);
    if (auto* drag = dynamic_cast<BoundedDragCamera*>(dragableCam.Get()))
      drag->ConstrainToBounds(true);
  } else {
    curDistance = limits.Soft(curDistance);
    cam->GetObject().SetLocalPosition(camForward * curDistance);
  }
  SpringBack();
}

void ZoomCamera::SpringBack() {
  float c = Limits().Hard(curDistance);
  engine::Vec3 aim = camForward * c;
  // A spring-back heading for an outdated position is removed, so it can't pull against the
  // distance just set.
  if (auto* tw = tos.Get(); tw && tw->to != aim) {
    GetEngine().Destroy(tw);
    tos = {};
  }
  if (curDistance == c) return;
  auto* tw = widgets::TweenPosition::Begin(cam->GetObject(), 0.5f, aim);
  tos = tw->WeakAs<widgets::TweenPosition>();
  auto self = WeakAs<ZoomCamera>();
  // curDistance keeps its overshoot while the tween runs and is clamped only at the end: 1.3
  // becomes 1.2 under the default limits.
  widgets::EventDelegate::Set(tw->onFinished, [self] {
    if (auto* z = self.Get()) z->curDistance = z->Limits().Hard(z->curDistance);
  });
}

std::string ViewPortWidgetCamera::DumpText() const {
  auto* cam = GetObject().GetComponent<engine::Camera>();
  if (!cam) return {};
  const engine::Rect& r = cam->rect;
  return "viewport=" + widgets::DumpFixed2(r.x) + "," + widgets::DumpFixed2(r.y) + "," +
         widgets::DumpFixed2(r.width) + "," + widgets::DumpFixed2(r.height);
}

std::string ChangeObjectAtDistance::DumpText() const {
  std::string out;
  for (const auto& h : Children) {
    const widgets::UIWidget* w = h.Get();
    if (!w || !w->GetObject().ActiveInHierarchy()) continue;
    // With the default black and white the channels are equal, so red alone gives the shade. An
    // entry 144 from the centre reads name:0.50/0.75 with the default r and scales.
    out += (out.empty() ? "shade=" : ",") + w->GetObject().Name() + ":" +
           widgets::DumpFixed2(w->color.r) + "/" +
           widgets::DumpFixed2(w->GetObject().LocalScale().x);
  }
  return out;
}

void ViewPortWidgetCamera::LateUpdate() {
  auto* widget = GetObject().GetComponent<widgets::UIWidget>();
  auto* cam = GetObject().GetComponent<engine::Camera>();
  if (!widget || !cam) return;
  // Unset, the camera that sees the widget is the UI camera serving its layer.
  auto toScreen = [this](engine::Vec3 world) {
    if (sourceCamera) return sourceCamera->WorldToScreenPoint(world);
    const engine::Vec2 p = widgets::UICamera::WorldToScreen(GetObject(), world);
    return engine::Vec3{p.x, p.y, 0};
  };
  auto corners = widget->WorldCorners();  // bottom-left, top-left, top-right, bottom-right
  engine::Vec3 a = toScreen(corners[1]);
  engine::Vec3 b = toScreen(corners[3]);
  const engine::Screen& screen = GetEngine().GetScreen();
  auto w = static_cast<float>(screen.Width()), h = static_cast<float>(screen.Height());
  // The top-left and bottom-right corners become fractions of the screen. On 1000 by 500, corners
  // (100, 400) and (600, 150) give x 0.1, y 0.3, width 0.5 and height 0.5.
  engine::Rect rect{a.x / w, b.y / h, (b.x - a.x) / w, (a.y - b.y) / h};
  // Written only when it changes.
  if (!(rect == cam->rect)) cam->rect = rect;
  // Tying the size to the viewport's height keeps the drawn scale constant when the widget grows
  // or shrinks.
  if (cam->orthographicSize != rect.height) cam->orthographicSize = rect.height;
}

void ChangeObjectAtDistance::Start() {
  auto* scroll = GetObject().GetComponent<widgets::UIScrollView>();
  if (!scroll) return;
  setUp_ = true;
  Children.clear();
  auto* grid = GetObject().GetComponentInChildren<widgets::UIGrid>(true);
  // Widgets are gathered once, from the grid if there is one, so those outside it keep their look.
  engine::Object& under = grid ? grid->GetObject() : GetObject();
  for (auto* w : under.GetComponentsInChildren<widgets::UIWidget>(true))
    Children.push_back(w->WeakAs<widgets::UIWidget>());
  Shade();
}

void ChangeObjectAtDistance::Shade() {
  if (!setUp_) return;
  auto* scroll = GetObject().GetComponent<widgets::UIScrollView>();
  widgets::UIPanel* panel = scroll ? scroll->Panel() : nullptr;
  if (!panel) return;
  auto wc = panel->WorldCorners();
  // Opposite corners average to the panel's centre. Working in local space puts dx in the same
  // units as r, whatever the UI's scale.
  engine::Vec3 centre = GetObject().InverseTransformPoint((wc[0] + wc[2]) * 0.5f);
  for (const auto& h : Children) {
    widgets::UIWidget* w = h.Get();
    if (!w) continue;
    float dx = GetObject().InverseTransformPoint(w->GetObject().Position()).x - centre.x;
    // At a dx of 144 with r 288, t is 0.5: colour halfway, scale 0.75. From 288 outwards an entry
    // has minColor and minScale.
    float t = std::clamp(std::abs(dx) / r, 0.f, 2.f);
    w->color = widgets::Color::Lerp(maxColor, minColor, std::min(t, 1.f));
    float s = std::clamp(1 - t, 0.f, 1.f);
    w->GetObject().SetLocalScale(minScale + (maxScale - minScale) * s);
  }
}

void LookAtTarget_EditModeAble::LateUpdate() {
  if (!target) return;
  const engine::Vec3 toTarget = target->Position() - GetObject().Position();
  // Too close to tell a direction: keep the rotation.
  if (toTarget.Length() <= 0.001f) return;
  // The cap at 1 keeps a long frame from turning past the target; at speed 8, a frame of 0.05
  // seconds covers 0.4 of the turn left.
  const float t = std::clamp(speed * GetEngine().DeltaTime(), 0.f, 1.f);
  GetObject().SetRotation(
      engine::Quat::Slerp(GetObject().Rotation(), engine::Quat::LookRotation(toTarget), t));
}

}  // namespace ui
