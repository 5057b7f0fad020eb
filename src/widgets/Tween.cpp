/*
 * Moves object properties over time, either by a duration and easing curve or by a spring. A
 * kind's Begin finds or adds its component, reads the current value as the start and restarts it;
 * from then on Update advances a factor between 0 and 1, Sample eases it, and the kind's OnUpdate
 * writes the blended value. Finishing disables the component first and then runs the callbacks,
 * with the static current pointing at the mover for their duration. Callbacks belong after Begin,
 * which clears the list.
 */
#include "widgets/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "widgets/Layout.h"
#include "widgets/UICamera.h"

namespace widgets {

using engine::Vec3;

UITweener* UITweener::current = nullptr;
SpringPosition* SpringPosition::current = nullptr;

namespace {
// Each curve maps 0 to 0 and 1 to 1, so the ends are exact up to rounding whatever the method. At
// a quarter of the way, EaseInOut gives 0.25 - sin(pi/2) / (2 pi), about 0.09; at half way EaseIn
// gives about 0.29 and EaseOut about 0.71.
float Ease(TweenMethod m, float f) {
  constexpr float kPi = 3.14159265f;
  switch (m) {
    case TweenMethod::Linear:
      return f;
    case TweenMethod::EaseIn:
      return 1 - std::sin(0.5f * kPi * (1 - f));
    case TweenMethod::EaseOut:
      return std::sin(0.5f * kPi * f);
    case TweenMethod::EaseInOut: {
      float f2 = f * 2 * kPi;
      return f - std::sin(f2) / (2 * kPi);
    }
  }
  return f;
}
}  // namespace

// The style goes back to Once and the direction to forward, but method, ignoreTimeScale and
// tweenGroup keep what an earlier run set on a reused component.
void UITweener::Restart(float d, float dl) {
  duration = d;
  delay = dl;
  style = TweenStyle::Once;
  direction_ = 1;
  factor_ = 0;
  started_ = false;
  finishPending_ = false;
  onFinished.clear();
  SetEnabled(true);
  // The value lands at once, but the callbacks wait for the next Update so that the caller can
  // still add them after Begin returns.
  if (d <= 0) {
    Sample(1, true);
    factor_ = 1;
    finishPending_ = true;
  }
}

// The factor is kept, so turning round in mid-run goes back from the present value instead of
// jumping to an end. A tween that has already started does not wait for its delay again, and the
// finish callbacks stay in place for the new run.
void UITweener::Play(bool forward) {
  direction_ = forward ? 1 : -1;
  finishPending_ = false;
  if (duration <= 0) {
    factor_ = forward ? 1.0f : 0.0f;
    Sample(factor_, true);
    finishPending_ = true;
  }
  SetEnabled(true);
}

// Clearing started_ makes the next Update record a new start time, so the delay applies again. The
// enabled state is left alone.
void UITweener::ResetToBeginning() {
  started_ = false;
  finishPending_ = false;
  factor_ = direction_ < 0 ? 1.0f : 0.0f;
  Sample(factor_, false);
}

void UITweener::Sample(float factor, bool isFinished) {
  float f = std::clamp(factor, 0.0f, 1.0f);
  OnUpdate(Ease(method, f), isFinished);
}

// Disabling comes before the callbacks: one that plays or restarts this tween enables it again,
// and that must not be undone afterwards. The previous current is put back because a callback may
// finish another tween inside this one.
void UITweener::Finish() {
  SetEnabled(false);
  UITweener* prev = current;
  current = this;
  EventDelegate::Execute(onFinished);
  current = prev;
}

void UITweener::Update() {
  if (finishPending_) {
    finishPending_ = false;
    Finish();
    return;
  }
  engine::Engine& e = GetEngine();
  float dt = ignoreTimeScale ? e.UnscaledDeltaTime() : e.DeltaTime();
  double now = ignoreTimeScale ? e.UnscaledTime() : e.Time();
  if (!started_) {
    started_ = true;
    // The frame that starts the tween does not move it.
    startTime_ = now + delay;
    return;
  }
  if (now < startTime_) return;
  // With a duration of 0.5 s and a frame of 0.1 s the factor moves by 0.2.
  float step = duration > 0 ? dt / duration : 1.0f;
  factor_ += step * static_cast<float>(direction_);
  if (style == TweenStyle::Loop) {
    // Loop keeps only the fraction: 1.25 wraps to 0.25, and in reverse -0.25 becomes 0.75.
    if (factor_ > 1) factor_ -= std::floor(factor_);
    if (factor_ < 0) factor_ += std::ceil(-factor_);
  } else if (style == TweenStyle::PingPong) {
    // PingPong reflects the overshoot, so no time is lost at the turn: 1.2 becomes 0.8, heading
    // back.
    if (factor_ > 1) {
      factor_ = 2 - factor_;
      direction_ = -1;
    } else if (factor_ < 0) {
      factor_ = -factor_;
      direction_ = 1;
    }
  }
  if (style == TweenStyle::Once && (factor_ >= 1 || factor_ <= 0)) {
    // The last step usually overshoots; clamping puts the value exactly on the end, 1.07 becoming
    // 1.
    factor_ = std::clamp(factor_, 0.0f, 1.0f);
    Sample(factor_, true);
    Finish();
    return;
  }
  Sample(factor_, false);
}

// ---- Kinds ---------------------------------------------------------------------------------

Vec3 TweenPosition::Value() const {
  return worldSpace ? GetObject().Position() : GetObject().LocalPosition();
}

void TweenPosition::SetValue(Vec3 v) {
  if (worldSpace) {
    GetObject().SetPosition(v);
  } else {
    GetObject().SetLocalPosition(v);
  }
}

TweenPosition* TweenPosition::Begin(engine::Object& obj, float duration, Vec3 pos,
                                    bool worldSpace) {
  auto* t = obj.GetComponent<TweenPosition>();
  if (!t) t = obj.AddComponent<TweenPosition>();
  // Must precede Value(), which reads the position in the space this flag selects.
  t->worldSpace = worldSpace;
  t->from = t->Value();
  t->to = pos;
  t->Restart(duration, 0);
  return t;
}

Vec3 TweenScale::Value() const { return GetObject().LocalScale(); }
void TweenScale::SetValue(Vec3 v) { GetObject().SetLocalScale(v); }

TweenScale* TweenScale::Begin(engine::Object& obj, float duration, Vec3 scale) {
  auto* t = obj.GetComponent<TweenScale>();
  if (!t) t = obj.AddComponent<TweenScale>();
  t->from = t->Value();
  t->to = scale;
  t->Restart(duration, 0);
  return t;
}

Vec3 TweenRotation::Value() const { return GetObject().LocalEulerAngles(); }
void TweenRotation::SetValue(Vec3 euler) { GetObject().SetLocalEulerAngles(euler); }

TweenRotation* TweenRotation::Begin(engine::Object& obj, float duration, Vec3 euler) {
  auto* t = obj.GetComponent<TweenRotation>();
  if (!t) t = obj.AddComponent<TweenRotation>();
  t->from = t->Value();
  t->to = euler;
  t->Restart(duration, 0);
  return t;
}

// The widget is preferred over the panel, in the same order as SetValue, so the start value comes
// from the thing that will be faded.
float TweenAlpha::Value() const {
  if (auto* w = GetObject().GetComponent<UIWidget>()) return w->Alpha();
  if (auto* p = GetObject().GetComponent<UIPanel>()) return p->alpha;
  return 1;
}

void TweenAlpha::SetValue(float a) {
  if (auto* w = GetObject().GetComponent<UIWidget>()) {
    w->SetAlpha(a);
  } else if (auto* p = GetObject().GetComponent<UIPanel>()) {
    p->alpha = a;
  }
}

TweenAlpha* TweenAlpha::Begin(engine::Object& obj, float duration, float alpha) {
  auto* t = obj.GetComponent<TweenAlpha>();
  if (!t) t = obj.AddComponent<TweenAlpha>();
  t->from = t->Value();
  t->to = alpha;
  t->Restart(duration, 0);
  return t;
}

Color TweenColor::Value() const {
  auto* w = GetObject().GetComponent<UIWidget>();
  return w ? w->color : Color::White();
}

void TweenColor::SetValue(Color c) {
  if (auto* w = GetObject().GetComponent<UIWidget>()) w->color = c;
}

TweenColor* TweenColor::Begin(engine::Object& obj, float duration, Color color) {
  auto* t = obj.GetComponent<TweenColor>();
  if (!t) t = obj.AddComponent<TweenColor>();
  t->from = t->Value();
  t->to = color;
  t->Restart(duration, 0);
  return t;
}

float TweenWidth::Value() const {
  auto* w = GetObject().GetComponent<UIWidget>();
  return w ? static_cast<float>(w->Width()) : 0;
}

void TweenWidth::SetValue(float v) {
  // Rounds to the nearest pixel, where a bare cast would cut 10.6 down to 10.
  if (auto* w = GetObject().GetComponent<UIWidget>()) w->SetWidth(static_cast<int>(std::lround(v)));
}

TweenWidth* TweenWidth::Begin(engine::Object& obj, float duration, float width) {
  auto* t = obj.GetComponent<TweenWidth>();
  if (!t) t = obj.AddComponent<TweenWidth>();
  t->from = t->Value();
  t->to = width;
  t->Restart(duration, 0);
  return t;
}

float TweenOrthoSize::Value() const {
  // A component newly added by Begin has no accessors yet, so its start value comes from the
  // camera, or is 1 without one; a reused component reads through its getter.
  if (getter) return getter();
  auto* c = GetObject().GetComponent<UICamera>();
  return c ? c->orthographicSize : 1;
}

void TweenOrthoSize::SetValue(float v) {
  if (setter) {
    setter(v);
  } else if (auto* c = GetObject().GetComponent<UICamera>()) {
    c->orthographicSize = v;
  }
}

TweenOrthoSize* TweenOrthoSize::Begin(engine::Object& obj, float duration, float size) {
  auto* t = obj.GetComponent<TweenOrthoSize>();
  if (!t) t = obj.AddComponent<TweenOrthoSize>();
  t->from = t->Value();
  t->to = size;
  t->Restart(duration, 0);
  return t;
}

// ---- SpringPosition ------------------------------------------------------------------------

SpringPosition* SpringPosition::Begin(engine::Object& obj, Vec3 pos, float strength) {
  auto* sp = obj.GetComponent<SpringPosition>();
  if (!sp) sp = obj.AddComponent<SpringPosition>();
  sp->target = pos;
  sp->strength = strength;
  // Only target, strength and callbacks are renewed; worldSpace, ignoreTimeScale and
  // updateScrollView carry over from earlier use.
  sp->onFinished.clear();
  sp->SetEnabled(true);
  return sp;
}

void SpringPosition::Update() {
  engine::Engine& e = GetEngine();
  float dt = ignoreTimeScale ? e.UnscaledDeltaTime() : e.DeltaTime();
  engine::Object& o = GetObject();
  Vec3 now = worldSpace ? o.Position() : o.LocalPosition();
  Vec3 next = SpringLerp(now, target, strength, dt);
  bool done = (next - target).Length() < 0.01f;
  // Within 0.01 units the object snaps onto the target, so it ends there exactly and the spring
  // can stop.
  if (done) next = target;
  if (worldSpace) {
    o.SetPosition(next);
  } else {
    o.SetLocalPosition(next);
  }
  // Runs after the move, so the scroll view works from the content's new position.
  if (updateScrollView) {
    if (auto* p = o.GetComponentInParent<UIPanel>(true)) {
      if (auto* sv = p->GetObject().GetComponent<UIScrollView>()) {
        sv->InvalidateBounds();
        sv->UpdateScrollbars();
      }
    }
  }
  if (done) {
    // Disabled before the callbacks, so one that calls Begin on the same object leaves the spring
    // running.
    SetEnabled(false);
    SpringPosition* prev = current;
    current = this;
    EventDelegate::Execute(onFinished);
    current = prev;
  }
}

}  // namespace widgets
