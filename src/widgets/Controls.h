// Interactive widgets: buttons with click lists, event triggers, toggles, progress bars,
// sliders and scroll bars.
//
//   auto* b = obj->AddComponent<widgets::UIButton>();
//   widgets::EventDelegate::Set(b->onClick, [] { Buy(); });     // replaces the list
//   widgets::EventDelegate::Add(b->onClick, [] { Log(); });     // appends
//   b->SetIsEnabled(false);                                     // clicks are ignored
//
//   toggle->validator = [](bool next) { return CanSwitch(next); };   // asked before changes
//   bar->SetValue(0.25f);                                        // runs onChange once
//
// Handlers learn who is reporting through the `current` statics (UIButton::current,
// UIToggle::current, UIProgressBar::current), set only while the lists run.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "widgets/Sprite.h"
#include "widgets/UICamera.h"
#include "widgets/Widget.h"

namespace widgets {

struct EventDelegate {
  std::function<void()> fn;
  bool oneShot = false;

  using List = std::vector<EventDelegate>;
  static void Set(List& list, std::function<void()> fn);
  static void Add(List& list, std::function<void()> fn, bool oneShot = false);
  // Runs every delegate of a copy of the list (so a delegate may edit the list); one-shot
  // delegates are removed after they ran.
  static void Execute(List& list);
  static bool IsValid(const List& list);
};
using EventList = EventDelegate::List;

class UIButton : public engine::Clonable<UIButton>, public UIEventHandler {
 public:
  UIButton() = default;
  UIButton(const UIButton&) = default;

  static UIButton* current;

  EventList onClick;
  // The sprite that shows the button's state (own object's sprite when null).
  UISprite* tweenTarget = nullptr;
  std::string hoverSprite, pressedSprite, disabledSprite;

  const std::string& NormalSprite() const { return normalSprite_; }
  // Also shown at once while the button is in its normal state.
  void SetNormalSprite(std::string name);
  bool IsEnabled() const;
  // Switches the collider (touches) and the disabled look.
  void SetIsEnabled(bool enabled);
  bool IsPressed() const { return pressed_; }
  // Runs the click list as a click would (only when enabled).
  void Click();

  void OnPress(bool pressed) override;
  void OnClick() override { Click(); }
  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
  UISprite* Target() const;
  void ShowSprite();

  std::string normalSprite_;
  bool pressed_ = false;
  bool disabledLook_ = false;
  // Held: marches enable their tap areas as their lines come in.
  mutable engine::HeldComponent<BoxCollider> collider_;
  mutable engine::HeldComponent<UISprite> sprite_;
};

// A button that is switched on and off needs its collider, which a synthesized one lacks: without
// it SetIsEnabled only changes the look and the button still reads as enabled.
void EnsureCollider(UIButton* button);

// Switches a button on or off, giving it its collider first; nothing without a button.
void SetButtonEnabled(UIButton* button, bool enabled);

class UIEventTrigger : public engine::Clonable<UIEventTrigger>, public UIEventHandler {
 public:
  UIEventTrigger() = default;
  UIEventTrigger(const UIEventTrigger&) = default;
  static UIEventTrigger* current;

  EventList onPress, onRelease, onClick, onSelect, onDeselect;
  EventList onDragStart, onDrag, onDragEnd, onDragOver, onDragOut;

  void OnPress(bool pressed) override { Run(pressed ? onPress : onRelease); }
  void OnClick() override { Run(onClick); }
  void OnSelect(bool selected) override { Run(selected ? onSelect : onDeselect); }
  void OnDragStart() override { Run(onDragStart); }
  void OnDrag(engine::Vec2) override { Run(onDrag); }
  void OnDragEnd() override { Run(onDragEnd); }
  void OnDragOver(engine::Object*) override { Run(onDragOver); }
  void OnDragOut(engine::Object*) override { Run(onDragOut); }

 private:
  void Run(EventList& list);
};

class UIToggle : public engine::Clonable<UIToggle>, public UIEventHandler {
 public:
  UIToggle() = default;
  UIToggle(const UIToggle&) = default;
  static UIToggle* current;

  int group = 0;  // toggles of one non-zero group: at most one is on
  bool startsActive = false;
  bool optionCanBeNone = false;
  UIWidget* activeSprite = nullptr;  // shown (alpha 1) while on, hidden (alpha 0) while off
  EventList onChange;
  // Asked before each change with the value about to be set; false refuses the change.
  std::function<bool(bool)> validator;

  bool Value() const { return value_; }
  void SetValue(bool v) { Set(v, true); }
  void Set(bool state, bool notify = true);

  static UIToggle* GetActiveToggle(engine::Engine& engine, int group);
  void OnClick() override;
  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;

 private:
  bool value_ = false;
  bool initialised_ = false;
};

enum class ProgressFill { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class UIProgressBar : public engine::Clonable<UIProgressBar> {
 public:
  UIProgressBar() = default;
  UIProgressBar(const UIProgressBar&) = default;
  static UIProgressBar* current;

  UIWidget* foregroundWidget = nullptr;
  UIWidget* backgroundWidget = nullptr;
  engine::Object* thumb = nullptr;
  ProgressFill fillDirection = ProgressFill::LeftToRight;
  int numberOfSteps = 0;  // 0: continuous
  EventList onChange;

  float Value() const { return value_; }
  // Clamped to 0..1 (and snapped to steps); onChange runs when the value changed.
  void SetValue(float v);
  // Places the foreground fill and the thumb for the current value.
  void ForceUpdate();
  // Fraction of the foreground that shows (for sprites that are not filled).
  float ShownFraction() const { return value_; }
  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Start() override { ForceUpdate(); }
  // Value for a world point over the bar.
  float LocalToValue(engine::Vec3 world) const;
  // The widget a touch and the thumb are placed against: the background, the foreground, or
  // the bar's own widget.
  UIWidget* MeasureWidget() const;
  float value_ = 1;
};

class UISlider : public engine::Clonable<UISlider, UIProgressBar>, public UIEventHandler {
 public:
  UISlider() = default;
  UISlider(const UISlider&) = default;
  void OnPress(bool pressed) override;
  void OnDrag(engine::Vec2 delta) override;

 private:
  void FromTouch();
};

// A slider built without its template still needs a bar to measure a touch against, or it
// reads every press and drag as no change. Gives it a background of the size when it has none.
void GiveSliderABar(UISlider& slider, int width = 300, int height = 24);

class UIScrollBar : public engine::Clonable<UIScrollBar, UIProgressBar> {
 public:
  UIScrollBar() = default;
  UIScrollBar(const UIScrollBar&) = default;
  float BarSize() const { return barSize_; }
  void SetBarSize(float s);

 private:
  float barSize_ = 1;
};

}  // namespace widgets
