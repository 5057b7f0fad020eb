// The device screen: size in pixels, safe area, dpi, orientation and sleep timeout.
// Tests set them; the executable sets them from its settings.
//
//   auto& screen = engine.GetScreen();
//   screen.SetSize(1280, 720);
//   screen.SetSafeArea({44, 0, 1192, 720});      // a notched phone held landscape
//
// The safe area follows the size (full screen) until it is set explicitly.
#pragma once

#include "engine/Math.h"

namespace engine {

enum class ScreenOrientation {
  Portrait,
  PortraitUpsideDown,
  LandscapeLeft,
  LandscapeRight,
  AutoRotation
};

class Screen {
 public:
  // Screen::sleepTimeout value that keeps the screen on.
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSetting = -2;

  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetSize(int width, int height);
  Rect SafeArea() const;
  void SetSafeArea(Rect area);
  float Dpi() const { return dpi_; }
  void SetDpi(float dpi) { dpi_ = dpi; }

  ScreenOrientation Orientation() const { return orientation_; }
  void SetOrientation(ScreenOrientation o);
  // Which sides auto-rotation may turn to.
  bool autorotateToPortrait = true;
  bool autorotateToPortraitUpsideDown = true;
  bool autorotateToLandscapeLeft = true;
  bool autorotateToLandscapeRight = true;
  // The orientation the device is held in (what AutoRotation follows).
  ScreenOrientation DeviceOrientation() const { return deviceOrientation_; }
  void SetDeviceOrientation(ScreenOrientation o);
  // The side the picture is drawn for: the orientation asked for, or under AutoRotation the
  // device's side when rotation may turn there, else the side shown last.
  ScreenOrientation ShownOrientation() const { return shown_; }

  int SleepTimeout() const { return sleepTimeout_; }
  void SetSleepTimeout(int value) { sleepTimeout_ = value; }

 private:
  int width_ = 1280;
  int height_ = 720;
  float dpi_ = 320;
  bool safeAreaSet_ = false;
  Rect safeArea_;
  ScreenOrientation orientation_ = ScreenOrientation::LandscapeLeft;
  ScreenOrientation deviceOrientation_ = ScreenOrientation::LandscapeLeft;
  ScreenOrientation shown_ = ScreenOrientation::LandscapeLeft;
  void FollowDevice();
  int sleepTimeout_ = kSystemSetting;
};

}  // namespace engine
