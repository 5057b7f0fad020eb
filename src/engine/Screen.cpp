#include "engine/Screen.h"

namespace engine {

void Screen::SetSize(int width, int height) {
  width_ = width > 0 ? width : 0;
  height_ = height > 0 ? height : 0;
}

Rect Screen::SafeArea() const {
  if (!safeAreaSet_) return {0, 0, static_cast<float>(width_), static_cast<float>(height_)};
  return safeArea_;
}

void Screen::SetSafeArea(Rect area) {
  safeArea_ = area;
  safeAreaSet_ = true;
}

}  // namespace engine
