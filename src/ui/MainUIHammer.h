// A work-slot (hammer) button of the main HUD: idle, working with its countdown and a
// hammer that flips to the icon of the building under work, free to finish in the last
// minutes, and for the rented slot an invitation to rent. A tap does what the state offers.
//
//   auto* b = hudObj.Find("Hammer2")->AddComponent<ui::MainUIHammer>();
//   b->hammerType = 2;   // BHT_Period, before the button starts
//
// Reads "Hammer/Timer", "Hammer/Free" and "Hammer/ActiveTimer" in the screen dump.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "core/GameNotification.h"
#include "engine/Routine.h"
#include "ui/ShownTimeText.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/Tween.h"
#include "widgets/View.h"

namespace ui {

class MainUIHammerView : public widgets::View {
 public:
  widgets::Part<engine::Object> objButton{this, "Button"};
  widgets::Part<widgets::UISprite> spHammer{this, "Button/Hammer"};
  widgets::Part<widgets::UISprite> spBuilding{this, "Button/Building"};
  widgets::Part<widgets::UILabel> lbTimer{this, "Timer"};
  widgets::Part<widgets::UILabel> lbFree{this, "Free"};
  widgets::Part<widgets::UILabel> lbActiveTimer{this, "ActiveTimer"};
  widgets::Part<engine::Object> objIdleEff{this, "IdleEffect"};
  widgets::Part<engine::Object> objPeriodHammerEffect{this, "PeriodEffect"};
};

class MainUIHammer : public core::GameNotification {
 public:
  static constexpr int BHT_None = 0, BHT_Permanent = 1, BHT_Period = 2;
  static constexpr int TBHWS_Idle = 1;
  // Free-build seconds (the constant raised by the lord's effects); the constant without them.
  static inline std::function<int32_t()> freeBuildSecTime;
  // Takes the town camera to a build point and taps its building; unset outside the town.
  static inline std::function<void(int32_t buildPos)> focusBuildPoint;
  // Puts the icon of the building with that UUID on the sprite, from the atlas of the town's
  // nations; leaves it alone when there is no such building.
  static inline std::function<void(widgets::UISprite& sprite, const std::string& uuid)>
      buildingIcon;
  // The permanent slot's idle tap: the next recommended quest; false when none is left.
  static inline std::function<bool()> goToNextRecommendQuest;

  int hammerType = BHT_None;
  bool isHammerWorking = false;
  bool bShowTimer = false;
  float ShowTime = 0;
  float displayTime = 2.0f;
  float flipSeconds = 0.3f;  // the flip's length when the button carries no flip tween
  engine::WeakHandle<widgets::TweenScale> twButton;     // the flip, on the button
  engine::WeakHandle<widgets::TweenRotation> twHammer;  // the hammering, on the hammer sprite
  MainUIHammerView* view = nullptr;

  // The slot of this button's kind, found at set-up; null when the lord has none.
  const packet_client2continent::HammerObj* curHammer() const;
  void HammerIdleEffectUpdate();
  void HammerEffectStart(int type);
  void HammerEffectEnd(int type);
  void OpenPeriodHammerActiveTimerLabel();
  void OnClickHammerBtn();
  void BuyBuildHammer2Day();
  // Ticks below which the work finishes free.
  static int64_t FreeBuildTicks();

  void OnStartHammerTimer(const packet_client2continent::HammerObj& hammer) override;
  void OnUpdateHammerTimer(const packet_client2continent::HammerObj& hammer, int64_t last,
                           int64_t total, int64_t remain, float progress) override;
  void OnFinishHammerTimer(const packet_client2continent::HammerObj& hammer,
                           const packet_client2continent::BuildingObj& building,
                           bool demolish) override;
  void OnCancelHammerTimer(const packet_client2continent::HammerObj& hammer) override;
  void OnStartPeriodHammerTimer(const packet_client2continent::HammerObj& hammer) override;
  void OnUpdatePeriodHammerTimer(const packet_client2continent::HammerObj& hammer,
                                 int64_t remain) override;
  void OnFinishPeriodHammerTimer(const packet_client2continent::HammerObj& hammer) override;

 protected:
  void Init() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  int64_t Remaining() const;
  float FlipSeconds() const;
  void EnableStep();
  static engine::Routine IEBuildingEffect(MainUIHammer* self);
  int slot_ = -1;  // index into the lord's hammers
  bool started_ = false;
  engine::RoutineHandle BuildingEffect;
  ShownTimeText timerText_;
  ShownTimeText activeTimerText_;
};

}  // namespace ui
