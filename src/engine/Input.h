// Input as events: touches, the back key, the scroll wheel and typed text. The executable
// feeds events from a script or standard input, tests queue them directly; each frame
// takes the next batch (up to a frame break) and exposes it until the next frame.
//
//   auto& in = engine.GetInput();
//   in.QueueTouch(0, TouchPhase::Began, {100, 200});
//   in.QueueFrameBreak();                              // the rest comes a frame later
//   in.QueueTouch(0, TouchPhase::Ended, {100, 200});
//   in.QueueScriptLine("tap 100 200");                 // the same two frames
//   engine.Frame();  in.Touches()[0].phase == TouchPhase::Began
//
// Script lines: "touch <id> began|moved|stationary|ended|canceled <x> <y>",
// "tap <x> <y>", "drag <x0> <y0> <x1> <y1> [steps]", "back", "wheel <delta>",
// "type <text>", "key <name>", "hold <name>" and "unhold <name>" (shift, control or a key
// name), "frame" (a frame break), "frames <n>", "wait <seconds>"
// (nothing more is taken until that much unscaled time has passed), "#..." (a comment).
// A bad line is refused (false) with a warning naming only its command; it never throws.
// QueueScript and AttachStdin end the frame after every other line, so each command of a
// script lands in its own frame.
//
// Hazards: positions are screen pixels with the origin at the lower left. A touch's delta
// is computed from the previous event of the same finger when not given.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode {
  None,
  Escape,
  Return,
  Backspace,
  Tab,
  Space,
  Up,
  Down,
  Left,
  Right,
  // Modifiers: held and released rather than pressed.
  Shift,
  Control
};

struct InputEvent {
  enum class Kind { Touch, Key, Hold, Release, Wheel, Text, FrameBreak, Wait };
  Kind kind = Kind::FrameBreak;
  Touch touch;
  KeyCode key = KeyCode::None;
  float wheel = 0;
  double seconds = 0;  // Wait
  std::string text;
};

class Engine;

class Input {
 public:
  // Queueing (for the next frames).
  void Queue(InputEvent event);
  void QueueTouch(int fingerId, TouchPhase phase, Vec2 position);
  void QueueKey(KeyCode key);
  // A key held down from the next frame until its release (Shift while a tap extends a
  // selection).
  void QueueHold(KeyCode key, bool down);
  void QueueBack() { QueueKey(KeyCode::Escape); }
  void QueueWheel(float delta);
  void QueueText(std::string utf8);
  void QueueFrameBreak();
  bool QueueScriptLine(std::string_view line);
  // Every line of a script text; returns the number of lines refused.
  int QueueScript(std::string_view script);
  void QueueWait(double seconds);
  // Reads script lines from standard input without blocking, once per frame, until end of
  // input (the executable's interactive mode). Returns the frame service id.
  static int AttachStdin(Engine& engine);
  bool HasQueued() const { return !queue_.empty(); }

  // This frame's input.
  const std::vector<Touch>& Touches() const { return touches_; }
  int TouchCount() const { return static_cast<int>(touches_.size()); }
  bool GetKeyDown(KeyCode key) const;
  // True while the key is held ("hold NAME" until "unhold NAME").
  bool GetKey(KeyCode key) const;
  // True while any key is down or held this frame.
  bool AnyKey() const { return !keys_.empty() || !held_.empty(); }
  // The back key of the device (Escape here).
  bool BackKeyDown() const { return GetKeyDown(KeyCode::Escape); }
  float WheelDelta() const { return wheel_; }
  // Characters typed this frame, UTF-8.
  const std::string& InputString() const { return text_; }

  // Called by the engine at the start of a frame with the unscaled time.
  void BeginFrame(double now);

 private:
  double waitUntil_ = -1;
  std::deque<InputEvent> queue_;
  std::vector<Touch> touches_;
  std::vector<KeyCode> keys_;
  std::vector<KeyCode> held_;
  float wheel_ = 0;
  std::string text_;
  std::unordered_map<int, Vec2> lastPosition_;
};

}  // namespace engine
