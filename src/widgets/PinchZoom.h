// The pinch and the zoom limits that the zooming cameras share: how far two fingers closed this
// frame, and limits a pinch may pass by a margin before a spring brings the zoom back inside.
//
//   widgets::ZoomLimits limits{0.5f, 1.5f, 0.1f};
//   size = limits.Soft(size + widgets::PinchDelta(engine.GetInput()) * 0.005f);
//   if (limits.Outside(size)) StartSpring(limits.Hard(size));
//
// The zoom value is whatever the camera zooms by (an orthographic size, a distance).
#pragma once

#include <algorithm>

namespace engine {
class Input;
}

namespace widgets {

// The distance between the first two touches' previous positions minus the distance now:
// positive when the fingers close, negative when they spread, 0 with fewer than two touches.
float PinchDelta(const engine::Input& input);

struct ZoomLimits {
  float min = 0.5f;
  float max = 1.5f;
  // How far a pinch may pass either limit.
  float bound = 0.1f;

  // Where a pinch or wheel step may take the value.
  float Soft(float value) const { return std::clamp(value, min - bound, max + bound); }
  // Where the spring takes it back.
  float Hard(float value) const { return std::clamp(value, min, max); }
  bool Outside(float value) const { return Hard(value) != value; }
};

}  // namespace widgets
