/*
 * Measures a pinch by undoing each finger's last movement: a gap that shrank from 120 to 100 gives
 * 20.
 */
#include "widgets/PinchZoom.h"

#include "engine/Input.h"

namespace widgets {

float PinchDelta(const engine::Input& input) {
  if (input.TouchCount() < 2) return 0;
  const auto& t = input.Touches();
  engine::Vec2 p0 = t[0].position - t[0].deltaPosition;
  engine::Vec2 p1 = t[1].position - t[1].deltaPosition;
  return (p0 - p1).Length() - (t[0].position - t[1].position).Length();
}

}  // namespace widgets
