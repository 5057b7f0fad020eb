// Tweens: a value moved from `from` to `to` over a duration, after a delay, forward or in
// reverse, once, looping or ping-ponging; and the spring mover.
//
//   auto* t = widgets::TweenPosition::Begin(*obj, 0.3f, {0, 100, 0});   // from where it is
//   widgets::EventDelegate::Add(t->onFinished, [] { Done(); });
//   t->PlayReverse();
//   widgets::SpringPosition::Begin(*obj, {0, 0, 0}, 13);
//
// One tween of each kind per object: Begin reuses it, starts from the current value and
// drops the finish callbacks of the earlier run. A duration of 0 or less puts the value at
// the end at once; the finish callbacks run in the next frame, exactly once. Tweens run on
// unscaled time unless ignoreTimeScale is false.
#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "widgets/Controls.h"
#include "widgets/Widget.h"

namespace widgets {

enum class TweenStyle { Once, Loop, PingPong };
enum class TweenMethod { Linear, EaseIn, EaseOut, EaseInOut };

class UITweener : public engine::Component {
 public:
  static UITweener* current;

  TweenMethod method = TweenMethod::Linear;
  TweenStyle style = TweenStyle::Once;
  float delay = 0;
  float duration = 1;
  bool ignoreTimeScale = true;
  int tweenGroup = 0;
  EventList onFinished;

  float Factor() const { return factor_; }
  int Direction() const { return direction_; }
  bool IsPlaying() const { return IsActiveAndEnabled(); }

  void Play(bool forward);
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  // Back to the start of the current direction (the end when playing in reverse).
  void ResetToBeginning();
  // Applies the value at a factor (0..1) now.
  void Sample(float factor, bool isFinished);

  template <class T>
  static T* Begin(engine::Object& obj, float duration, float delay = 0) {
    T* t = obj.GetComponent<T>();
    if (!t) t = obj.AddComponent<T>();
    t->Restart(duration, delay);
    return t;
  }

 protected:
  UITweener() = default;
  UITweener(const UITweener&) = default;
  virtual void OnUpdate(float factor, bool isFinished) = 0;
  void Update() override;
  void Restart(float duration, float delay);
  void Finish();

  float factor_ = 0;
  int direction_ = 1;
  bool started_ = false;
  double startTime_ = 0;
  bool finishPending_ = false;
};

class TweenPosition : public engine::Clonable<TweenPosition, UITweener> {
 public:
  TweenPosition() = default;
  TweenPosition(const TweenPosition&) = default;
  engine::Vec3 from, to;
  bool worldSpace = false;
  engine::Vec3 Value() const;
  void SetValue(engine::Vec3 v);
  static TweenPosition* Begin(engine::Object& obj, float duration, engine::Vec3 pos,
                              bool worldSpace = false);

 protected:
  void OnUpdate(float f, bool) override { SetValue(from + (to - from) * f); }
};

class TweenScale : public engine::Clonable<TweenScale, UITweener> {
 public:
  TweenScale() = default;
  TweenScale(const TweenScale&) = default;
  engine::Vec3 from = engine::Vec3::One(), to = engine::Vec3::One();
  engine::Vec3 Value() const;
  void SetValue(engine::Vec3 v);
  static TweenScale* Begin(engine::Object& obj, float duration, engine::Vec3 scale);

 protected:
  void OnUpdate(float f, bool) override { SetValue(from + (to - from) * f); }
};

class TweenRotation : public engine::Clonable<TweenRotation, UITweener> {
 public:
  TweenRotation() = default;
  TweenRotation(const TweenRotation&) = default;
  engine::Vec3 from, to;  // Euler degrees
  engine::Vec3 Value() const;
  void SetValue(engine::Vec3 euler);
  static TweenRotation* Begin(engine::Object& obj, float duration, engine::Vec3 euler);

 protected:
  void OnUpdate(float f, bool) override { SetValue(from + (to - from) * f); }
};

// Alpha of the widget (or else the panel) on the same object.
class TweenAlpha : public engine::Clonable<TweenAlpha, UITweener> {
 public:
  TweenAlpha() = default;
  TweenAlpha(const TweenAlpha&) = default;
  float from = 1, to = 1;
  float Value() const;
  void SetValue(float a);
  static TweenAlpha* Begin(engine::Object& obj, float duration, float alpha);

 protected:
  void OnUpdate(float f, bool) override { SetValue(from + (to - from) * f); }
};

class TweenColor : public engine::Clonable<TweenColor, UITweener> {
 public:
  TweenColor() = default;
  TweenColor(const TweenColor&) = default;
  Color from, to;
  Color Value() const;
  void SetValue(Color c);
  static TweenColor* Begin(engine::Object& obj, float duration, Color color);

 protected:
  void OnUpdate(float f, bool) override { SetValue(Color::Lerp(from, to, f)); }
};

// Width of the widget on the same object, in whole pixels.
class TweenWidth : public engine::Clonable<TweenWidth, UITweener> {
 public:
  TweenWidth() = default;
  TweenWidth(const TweenWidth&) = default;
  float from = 100, to = 100;
  float Value() const;
  void SetValue(float w);
  static TweenWidth* Begin(engine::Object& obj, float duration, float width);

 protected:
  void OnUpdate(float f, bool) override { SetValue(from + (to - from) * f); }
};

// Orthographic size of the UI camera on the same object, or of whatever the accessors name.
class TweenOrthoSize : public engine::Clonable<TweenOrthoSize, UITweener> {
 public:
  TweenOrthoSize() = default;
  TweenOrthoSize(const TweenOrthoSize&) = default;
  float from = 1, to = 1;
  std::function<float()> getter;
  std::function<void(float)> setter;
  float Value() const;
  void SetValue(float v);
  static TweenOrthoSize* Begin(engine::Object& obj, float duration, float size);

 protected:
  void OnUpdate(float f, bool) override { SetValue(from + (to - from) * f); }
};

// Moves its object towards a target by a spring and stops when it arrives.
class SpringPosition : public engine::Clonable<SpringPosition> {
 public:
  SpringPosition() = default;
  SpringPosition(const SpringPosition&) = default;
  static SpringPosition* current;

  engine::Vec3 target;
  float strength = 10;
  bool worldSpace = false;
  bool ignoreTimeScale = false;
  bool updateScrollView = false;
  EventList onFinished;

  static SpringPosition* Begin(engine::Object& obj, engine::Vec3 pos, float strength);

 protected:
  void Update() override;
};

}  // namespace widgets
