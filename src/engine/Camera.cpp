/*
 * Turns points between world, viewport and screen space, and selects cameras by depth. World and
 * viewport conversions undo each other by sharing one half-height rule: fixed for orthographic
 * cameras, growing with z for perspective ones. Viewport and screen conversions share PixelRect,
 * which is worked out from the current screen size at each call, so results should not be kept
 * across a resize.
 */
#include "engine/Camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Engine.h"
#include "engine/Screen.h"

namespace engine {

std::vector<Camera*> Camera::AllCameras(Engine& engine) {
  std::vector<Camera*> all = engine.FindComponents<Camera>();
  std::erase_if(all, [](Camera* c) { return !c->IsActiveAndEnabled(); });
  // A stable sort keeps the order of FindComponents among cameras of equal depth.
  std::stable_sort(all.begin(), all.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return all;
}

Camera* Camera::Main(Engine& engine) {
  for (Camera* c : AllCameras(engine)) {
    if (c->GetObject().Tag() == "MainCamera") return c;
  }
  return nullptr;
}

Rect Camera::PixelRect() const {
  const Screen& s = GetEngine().GetScreen();
  float w = static_cast<float>(s.Width()), h = static_cast<float>(s.Height());
  return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::Aspect() const {
  Rect p = PixelRect();
  // A rectangle with no height counts as square, which avoids a division by zero.
  return p.height > 0 ? p.width / p.height : 1.f;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Object& o = GetObject();
  Vec3 v = o.Rotation().Inverse() * (world - o.Position());
  float halfH = orthographicSize;
  if (!orthographic) {
    // Dividing by 360 rather than 180 halves the angle as it becomes radians: 60 degrees gives
    // tan(30°), about 0.577, so at z = 10 the half height is 5.77.
    float t = std::tan(fieldOfView * std::numbers::pi_v<float> / 360.f);
    halfH = v.z != 0 ? v.z * t : 0;
  }
  float halfW = halfH * Aspect();
  // With a zero half extent, as in perspective at z = 0, the coordinate falls back to the view
  // centre, 0.5.
  float x = halfW != 0 ? v.x / halfW : 0;
  float y = halfH != 0 ? v.y / halfH : 0;
  return {(x + 1) * 0.5f, (y + 1) * 0.5f, v.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  float halfH = orthographicSize;
  if (!orthographic) halfH = viewport.z * std::tan(fieldOfView * std::numbers::pi_v<float> / 360.f);
  float halfW = halfH * Aspect();
  Vec3 v{(viewport.x * 2 - 1) * halfW, (viewport.y * 2 - 1) * halfH, viewport.z};
  const Object& o = GetObject();
  return o.Position() + o.Rotation() * v;
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
  Rect p = PixelRect();
  return {p.x + viewport.x * p.width, p.y + viewport.y * p.height, viewport.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
  Rect p = PixelRect();
  return {p.width != 0 ? (screen.x - p.x) / p.width : 0,
          p.height != 0 ? (screen.y - p.y) / p.height : 0, screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  // The ray starts on the near plane, not at the camera's position.
  Vec3 nearP = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
  Vec3 farP = ScreenToWorldPoint({screen.x, screen.y, farClipPlane});
  Vec3 d = farP - nearP;
  float len = d.Length();
  // Equal clip planes give no direction; world +Z then keeps it at unit length.
  return {nearP, len > 0 ? d / len : Vec3{0, 0, 1}};
}

}  // namespace engine
