// The full-screen show of a new age (a castle level that starts one, or a nation change): its
// sound, input blocked while it covers the screen, a callback when the town's look is swapped
// (1.5 s), for a castle level-up a second one 2 s later, and its own close.
//
//   ui::UIManager::instance()->MakePopup(ui::PopupType::ReplacePeriod, true,
//                                        {core::voidDelegate(redraw), false});
//
// The close never comes before the show has run its callbacks, and a popup destroyed early
// gives input back: input is never left blocked.
#pragma once

#include "core/Delegates.h"
#include "engine/Routine.h"
#include "ui/UIManager.h"

namespace town {

class ReplacePeriodPopup : public ui::PopupController {
 public:
  static constexpr float kSwapDelay = 1.5f;
  static constexpr float kLevelUpDelay = 2.0f;

  float destroyTimer = 0;  // from the view template

  void SetPopup(core::voidDelegate _inEffCB, bool _IsTownHallLevelUp);
  void SetPopup(core::voidDelegate _inEffCB, bool _IsTownHallLevelUp,
                core::voidDelegate _townHallLevelUpCB);
  // {callback, bool[, callback]} from the queued opener.
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void OnClickBackButton() override;
  // The show's length: the close waits at least this long.
  static float EffectLength(bool townHallLevelUp) {
    return townHallLevelUp ? kSwapDelay + kLevelUpDelay : kSwapDelay;
  }

 protected:
  void OnDestroy() override;

 private:
  static engine::Routine Effect(ReplacePeriodPopup* self, core::voidDelegate inEff,
                                bool townHallLevelUp, core::voidDelegate levelUp);
  static engine::Routine CloseAfter(ReplacePeriodPopup* self, float seconds);
  void Unblock();
  bool blocking_ = false;
  bool effectDone_ = false;
};

}  // namespace town
