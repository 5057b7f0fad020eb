/*
 * Keeps the screen's size, safe area and shown side consistent as the program or the device
 * changes them. Under AutoRotation both orientation setters go through FollowDevice; with a fixed
 * orientation the side asked for is shown as it is.
 */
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

void Screen::SetOrientation(ScreenOrientation o) {
  orientation_ = o;
  if (o == ScreenOrientation::AutoRotation) {
    FollowDevice();
  } else {
    shown_ = o;
  }
}

void Screen::SetDeviceOrientation(ScreenOrientation o) {
  deviceOrientation_ = o;
  if (orientation_ == ScreenOrientation::AutoRotation) FollowDevice();
}

void Screen::FollowDevice() {
  bool allowed = false;
  switch (deviceOrientation_) {
    case ScreenOrientation::Portrait:
      allowed = autorotateToPortrait;
      break;
    case ScreenOrientation::PortraitUpsideDown:
      allowed = autorotateToPortraitUpsideDown;
      break;
    case ScreenOrientation::LandscapeLeft:
      allowed = autorotateToLandscapeLeft;
      break;
    case ScreenOrientation::LandscapeRight:
      allowed = autorotateToLandscapeRight;
      break;
    case ScreenOrientation::AutoRotation:
      break;
  }
  // A side that is not allowed leaves the picture where it was: with autorotateToPortrait off,
  // turning the device to Portrait keeps a LandscapeLeft picture.
  if (allowed) shown_ = deviceOrientation_;
}

}  // namespace engine
