// View components that drive sprite and material values: a tween that swaps a sprite, a grey
// blend as a tween or a fixed value, a fill amount clips may animate, and a list widget
// stretched between two named anchor targets.
//
//   ui::TweenUISprite::Begin(obj, 0.5f, "btn_on");
//   ui::TweenGrayScale::Begin(obj, 1.0f, 0.0f);   // from the current blend to colour
#pragma once

#include <string>

#include "engine/Routine.h"
#include "widgets/ScreenDump.h"
#include "widgets/Sprite.h"
#include "widgets/Tween.h"

namespace ui {

// The grey blend of the texture widget on the same object (1 full grey); the widget shows in
// greys while the blend is above one half.
class TweenGrayScale : public engine::Clonable<TweenGrayScale, widgets::UITweener>,
                       public widgets::DumpDetail {
 public:
  std::string DumpText() const override;
  float from = 1, to = 1;
  float Value() const { return value_; }
  void SetValue(float v);
  static TweenGrayScale* Begin(engine::Object& obj, float duration, float value);
  void SetStartToCurrentValue() { from = value_; }
  void SetEndToCurrentValue() { to = value_; }

 protected:
  void OnUpdate(float f, bool) override { SetValue(from + (to - from) * f); }

 private:
  float value_ = 1;
};

// A fixed grey blend, removed once set unless told to stay.
class GrayScaleValue : public engine::Clonable<GrayScaleValue> {
 public:
  float GrayScaleBlend = 1;
  bool RemoveAtPlay = true;

 protected:
  void OnEnable() override { Apply(); }
  void Start() override { Apply(); }
  void Update() override { Apply(); }

 private:
  void Apply();
};

// Shows `from` until the tween ends, then `to`.
class TweenUISprite : public engine::Clonable<TweenUISprite, widgets::UITweener> {
 public:
  std::string from, to;
  static TweenUISprite* Begin(engine::Object& obj, float duration, const std::string& to);
  static TweenUISprite* Begin(engine::Object& obj, float duration, const std::string& from,
                              const std::string& to);

 protected:
  void OnUpdate(float f, bool) override;
};

// Passes an animatable value to the sprite's fill amount when it changes.
class FillAmountController : public engine::Clonable<FillAmountController>,
                             public widgets::DumpDetail {
 public:
  std::string DumpText() const override;
  float fillAmount = 1;

 protected:
  void Update() override;

 private:
  float last_ = -1;
};

// Stretches the list's widget between two targets found by name (or the panel above it).
class StretchedList : public engine::Clonable<StretchedList> {
 public:
  enum class AnchorUpdate { None, OnEnable, OnStart, NextFrameOfEnable };
  float intervalFromSide1 = 0;
  float intervalFromSide2 = 0;
  std::string leftAnchorTargetObjName;
  std::string rightAnchorTargetObjName;
  bool resetChildWidget = false;
  AnchorUpdate anchorUpdate = AnchorUpdate::OnStart;
  void Reposition();

 protected:
  void OnEnable() override;
  void Start() override {
    if (anchorUpdate == AnchorUpdate::OnStart) Reposition();
  }

 private:
  static engine::Routine NextFrame(StretchedList* self);
};

// A tween standing at its end, ready to play back (a section built open).
void StandAtEnd(widgets::UITweener& tween);
// The scale tween that folds a section's height away and back in a fifth of a second, standing
// open.
widgets::TweenScale* AddFoldTween(engine::Object& section);

}  // namespace ui
