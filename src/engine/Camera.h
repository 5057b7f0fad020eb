// Cameras: depth, viewport rectangle, projection, and the conversions between world,
// viewport and screen points. Nothing is drawn; widgets and touch dispatch use these.
//
//   auto* cam = engine.CreateObject("UICamera")->AddComponent<engine::Camera>();
//   cam->orthographic = true; cam->orthographicSize = 1;   // world y in -1..1 fills height
//   engine::Vec3 s = cam->WorldToScreenPoint({0, 0, 0});   // screen centre, z = distance
//   engine::Vec3 w = cam->ScreenToWorldPoint({s.x, s.y, 10});
//   engine::Camera::Main(engine);                          // first enabled "MainCamera"
//
// Conventions: the camera looks along its local +Z; screen pixels start at the lower left;
// viewport coordinates are 0..1 over the camera's rect; a point's z is its distance in
// front of the camera. World scale of the camera object is ignored.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

struct Ray {
  Vec3 origin;
  Vec3 direction;  // unit length
  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Clonable<Camera> {
 public:
  float depth = 0;
  Rect rect{0, 0, 1, 1};  // normalized viewport
  bool orthographic = false;
  float orthographicSize = 5;  // half the view height, world units
  float fieldOfView = 60;      // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  int cullingMask = -1;  // layers seen, one bit per layer

  // The cameras that are active and enabled, by increasing depth (ties: creation order).
  static std::vector<Camera*> AllCameras(Engine& engine);
  // The first of AllCameras whose object is tagged "MainCamera", or nullptr.
  static Camera* Main(Engine& engine);

  Rect PixelRect() const;
  float Aspect() const;
  bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1; }

  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 ScreenToViewportPoint(Vec3 screen) const;
  Vec3 ViewportToScreenPoint(Vec3 viewport) const;
  Ray ScreenPointToRay(Vec2 screen) const;
};

}  // namespace engine
