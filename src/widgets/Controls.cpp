/*
 * Turns presses, clicks and drags into state on buttons, toggles and bars, updates the widgets
 * that show it, and runs the callers' lists through EventDelegate::Execute. Toggles and bars store
 * and draw a new value before their own list runs, so a handler reads the new state. The static
 * current pointers name the reporter; for buttons and event triggers they also act as a guard that
 * drops events raised from inside a running handler. Pointers to other widgets are remapped in
 * OnCloned.
 */
#include "widgets/Controls.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "widgets/View.h"

namespace widgets {

using engine::Object;
using engine::Vec3;

// ---- EventDelegate -------------------------------------------------------------------------

void EventDelegate::Set(List& list, std::function<void()> fn) {
  list.clear();
  if (fn) list.push_back({std::move(fn), false});
}

// An empty function is dropped here, so Execute and IsValid normally meet only callable entries.
void EventDelegate::Add(List& list, std::function<void()> fn, bool oneShot) {
  if (fn) list.push_back({std::move(fn), oneShot});
}

void EventDelegate::Execute(List& list) {
  if (list.empty()) return;
  // Delegates run from this copy, so one that clears or extends the list cannot invalidate the
  // loop; a delegate added meanwhile waits for the next Execute.
  List copy = list;
  bool anyOneShot = false;
  for (auto& d : copy) anyOneShot |= d.oneShot;
  // One-shots leave the real list before anything runs. If a delegate executes the same list
  // again, they are already gone and do not run twice.
  if (anyOneShot) {
    list.erase(
        std::remove_if(list.begin(), list.end(), [](const EventDelegate& d) { return d.oneShot; }),
        list.end());
  }
  for (auto& d : copy) {
    if (d.fn) d.fn();
  }
}

bool EventDelegate::IsValid(const List& list) {
  return std::any_of(list.begin(), list.end(), [](const EventDelegate& d) { return bool(d.fn); });
}

// ---- UIButton ------------------------------------------------------------------------------

UIButton* UIButton::current = nullptr;

void UIButton::Awake() {
  // A name given through SetNormalSprite before Awake wins; otherwise the sprite's current name
  // becomes the normal look.
  if (normalSprite_.empty()) {
    if (UISprite* s = Target()) normalSprite_ = s->SpriteName();
  }
}

UISprite* UIButton::Target() const { return tweenTarget ? tweenTarget : sprite_.On(GetObject()); }

void UIButton::ShowSprite() {
  UISprite* s = Target();
  if (!s) return;
  // Disabled comes before pressed, and pressed before normal. A state with no sprite name of its
  // own falls through to the next, and an empty normal name leaves the sprite as it is.
  const std::string* name = &normalSprite_;
  if (disabledLook_ && !disabledSprite.empty()) {
    name = &disabledSprite;
  } else if (pressed_ && !pressedSprite.empty()) {
    name = &pressedSprite;
  }
  if (!name->empty()) s->SetSpriteName(*name);
}

void UIButton::SetNormalSprite(std::string name) {
  normalSprite_ = std::move(name);
  ShowSprite();
}

bool UIButton::IsEnabled() const {
  if (!IsActiveAndEnabled()) return false;
  // Without a collider there is nothing to switch off, so an active button counts as enabled.
  auto* c = collider_.On(GetObject());
  return !c || c->Enabled();
}

void UIButton::SetIsEnabled(bool enabled) {
  if (auto* c = collider_.On(GetObject())) c->SetEnabled(enabled);
  disabledLook_ = !enabled;
  ShowSprite();
}

void EnsureCollider(UIButton* button) {
  if (button && !button->GetObject().GetComponent<BoxCollider>())
    button->GetObject().AddComponent<BoxCollider>();
}

void SetButtonEnabled(UIButton* button, bool enabled) {
  if (!button) return;
  EnsureCollider(button);
  button->SetIsEnabled(enabled);
}

void UIButton::OnPress(bool pressed) {
  // A press on a disabled button is not recorded, while a release clears the flag whether or not
  // the button is enabled.
  pressed_ = pressed && IsEnabled();
  ShowSprite();
}

void UIButton::Click() {
  // current is shared by all buttons, so a Click made from inside another button's handler is
  // ignored, not queued.
  if (current || !IsEnabled()) return;
  current = this;
  EventDelegate::Execute(onClick);
  current = nullptr;
}

void UIButton::OnCloned(const engine::CloneMap& map) {
  // The copied pointer still names the original's sprite; without the remap a clone would redraw
  // the button it was copied from.
  if (tweenTarget) tweenTarget = map.Map(tweenTarget);
}

// ---- UIEventTrigger ------------------------------------------------------------------------

UIEventTrigger* UIEventTrigger::current = nullptr;

void UIEventTrigger::Run(EventList& list) {
  if (current || !IsActiveAndEnabled()) return;
  current = this;
  EventDelegate::Execute(list);
  current = nullptr;
}

// ---- UIToggle ------------------------------------------------------------------------------

UIToggle* UIToggle::current = nullptr;

void UIToggle::Awake() {
  // A Set made before Awake has already marked the toggle, which keeps startsActive from
  // overwriting that value. The starting value is applied without running onChange.
  if (!initialised_) {
    initialised_ = true;
    value_ = startsActive;
    if (activeSprite) activeSprite->SetAlpha(value_ ? 1.0f : 0.0f);
  }
}

void UIToggle::Set(bool state, bool notify) {
  initialised_ = true;
  if (validator && !validator(state)) return;
  if (state == value_) return;
  // Stored before the group is cleared, so the onChange handlers of the other toggles already see
  // this one as on.
  value_ = state;
  if (activeSprite) activeSprite->SetAlpha(state ? 1.0f : 0.0f);
  if (state && group != 0) {
    for (UIToggle* t : GetEngine().FindComponents<UIToggle>(true)) {
      // Others in the group are switched off directly, without asking their validators. With A on
      // in group 3, turning B on sets B, clears A, runs A's onChange with current = A, then B's
      // with current = B.
      if (t != this && t->group == group && t->value_) {
        t->value_ = false;
        if (t->activeSprite) t->activeSprite->SetAlpha(0);
        if (notify) {
          UIToggle* prev = current;
          current = t;
          EventDelegate::Execute(t->onChange);
          current = prev;
        }
      }
    }
  }
  if (notify) {
    // The previous reporter is put back afterwards, so a handler that sets another toggle finds
    // its own toggle in current again.
    UIToggle* prev = current;
    current = this;
    EventDelegate::Execute(onChange);
    current = prev;
  }
}

UIToggle* UIToggle::GetActiveToggle(engine::Engine& engine, int group) {
  for (UIToggle* t : engine.FindComponents<UIToggle>(true)) {
    if (t->group == group && t->value_) return t;
  }
  return nullptr;
}

void UIToggle::OnClick() {
  if (!IsActiveAndEnabled()) return;
  // Tapping the toggle that is on would leave its group empty, so the tap is ignored unless
  // optionCanBeNone. Set(false) from code is not held back by this.
  if (group != 0 && value_ && !optionCanBeNone) return;
  Set(!value_, true);
}

void UIToggle::OnCloned(const engine::CloneMap& map) {
  if (activeSprite) activeSprite = map.Map(activeSprite);
}

// ---- UIProgressBar -------------------------------------------------------------------------

UIProgressBar* UIProgressBar::current = nullptr;

void UIProgressBar::SetValue(float v) {
  // NaN would pass through the clamp and never compare equal to the stored value.
  if (std::isnan(v)) return;
  v = std::clamp(v, 0.0f, 1.0f);
  if (numberOfSteps > 1) {
    // N steps make N - 1 intervals. With 5 steps, 0.3 * 4 = 1.2 rounds to 1, giving 0.25.
    float steps = static_cast<float>(numberOfSteps - 1);
    v = std::round(v * steps) / steps;
  }
  // Compared after snapping, so a drag that stays within one step does not run onChange.
  if (v == value_) return;
  value_ = v;
  ForceUpdate();
  if (current) {
    EventDelegate::Execute(onChange);
    return;
  }
  current = this;
  EventDelegate::Execute(onChange);
  current = nullptr;
}

void UIProgressBar::ForceUpdate() {
  if (foregroundWidget) {
    // Only filled sprites are driven from here; for other foregrounds the owner reads
    // ShownFraction.
    if (auto* s = dynamic_cast<UISprite*>(foregroundWidget); s && s->type == SpriteType::Filled) {
      s->SetFillAmount(value_);
    }
  }
  if (thumb) {
    UIWidget* ref = MeasureWidget();
    if (!ref) return;
    auto wc = ref->WorldCorners();  // bl, tl, tr, br
    float t = value_;
    // a and b are the midpoints of the edges where the value is 0 and 1. With a.x = 10 and b.x =
    // 210, a value of 0.25 puts the thumb at x = 60; its own z is kept.
    Vec3 a, b;
    switch (fillDirection) {
      case ProgressFill::LeftToRight:
        a = (wc[0] + wc[1]) * 0.5f;
        b = (wc[2] + wc[3]) * 0.5f;
        break;
      case ProgressFill::RightToLeft:
        a = (wc[2] + wc[3]) * 0.5f;
        b = (wc[0] + wc[1]) * 0.5f;
        break;
      case ProgressFill::BottomToTop:
        a = (wc[0] + wc[3]) * 0.5f;
        b = (wc[1] + wc[2]) * 0.5f;
        break;
      case ProgressFill::TopToBottom:
        a = (wc[1] + wc[2]) * 0.5f;
        b = (wc[0] + wc[3]) * 0.5f;
        break;
    }
    Vec3 p = a + (b - a) * t;
    thumb->SetPosition({p.x, p.y, thumb->Position().z});
  }
}

UIWidget* UIProgressBar::MeasureWidget() const {
  if (backgroundWidget) return backgroundWidget;
  if (foregroundWidget) return foregroundWidget;
  // A bar drawn by its own sprite (a settings row's slider) measures touches against it;
  // without this every press and drag read as no change.
  return GetObject().GetComponent<UIWidget>();
}

float UIProgressBar::LocalToValue(Vec3 world) const {
  UIWidget* ref = MeasureWidget();
  if (!ref) return value_;
  // Measured in the widget's local space, so its position and scale drop out. Right to left, with
  // the right edge at 100 and a width of 200, a touch at x = 50 gives 0.25. Points beyond the bar
  // give values outside 0..1, which SetValue clamps; a bar with no extent returns the current
  // value, meaning no change.
  Vec3 p = ref->GetObject().InverseTransformPoint(world);
  auto c = ref->LocalCorners();
  float w = c[2].x - c[0].x, h = c[2].y - c[0].y;
  switch (fillDirection) {
    case ProgressFill::LeftToRight:
      return w > 0 ? (p.x - c[0].x) / w : value_;
    case ProgressFill::RightToLeft:
      return w > 0 ? (c[2].x - p.x) / w : value_;
    case ProgressFill::BottomToTop:
      return h > 0 ? (p.y - c[0].y) / h : value_;
    case ProgressFill::TopToBottom:
      return h > 0 ? (c[2].y - p.y) / h : value_;
  }
  return value_;
}

void UIProgressBar::OnCloned(const engine::CloneMap& map) {
  if (foregroundWidget) foregroundWidget = map.Map(foregroundWidget);
  if (backgroundWidget) backgroundWidget = map.Map(backgroundWidget);
  if (thumb) thumb = map.Map(thumb);
}

// ---- UISlider ------------------------------------------------------------------------------

void UISlider::FromTouch() {
  if (!UICamera::currentTouch) return;
  Vec3 world = UICamera::ScreenToWorld(GetObject(), UICamera::currentTouch->pos);
  SetValue(LocalToValue(world));
}

void UISlider::OnPress(bool pressed) {
  // A release is ignored, so the value from the last press or drag stands.
  if (pressed) FromTouch();
}

// The delta is unused: the value comes from the touch's absolute position, so rounding to steps
// does not build up over a drag.
void UISlider::OnDrag(engine::Vec2) { FromTouch(); }

void GiveSliderABar(UISlider& slider, int width, int height) {
  if (slider.backgroundWidget) return;
  engine::Object* o = FindOrCreatePath(slider.GetObject(), "Background");
  auto* bar = o->GetComponent<UISprite>();
  // A sprite already on the "Background" child is reused, though it is still resized.
  if (!bar) bar = o->AddComponent<UISprite>();
  bar->SetDimensions(width, height);
  slider.backgroundWidget = bar;
}

// ---- UIScrollBar ---------------------------------------------------------------------------

void UIScrollBar::SetBarSize(float s) {
  // The clamp would let NaN through into the stored size.
  if (std::isnan(s)) return;
  barSize_ = std::clamp(s, 0.0f, 1.0f);
  ForceUpdate();
}

}  // namespace widgets
