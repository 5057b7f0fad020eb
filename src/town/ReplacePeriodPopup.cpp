/*
 * Runs two routines side by side on the popup: Effect blocks input and fires the callbacks on a
 * timer, CloseAfter waits and then closes the popup. They meet in effectDone_, which Effect sets
 * after its last callback and CloseAfter checks before closing. Unblock is reached both from the
 * end of Effect and from OnDestroy.
 */
#include "town/ReplacePeriodPopup.h"

#include <algorithm>
#include <any>

#include "ui/Sound.h"

namespace town {

void ReplacePeriodPopup::SetPopup(core::voidDelegate _inEffCB, bool _IsTownHallLevelUp) {
  SetPopup(std::move(_inEffCB), _IsTownHallLevelUp, nullptr);
}

void ReplacePeriodPopup::SetPopup(core::voidDelegate _inEffCB, bool _IsTownHallLevelUp,
                                  core::voidDelegate _townHallLevelUpCB) {
  ui::Sound::instance()->PlaySE("civilization_evolution");
  StartRoutine(
      Effect(this, std::move(_inEffCB), _IsTownHallLevelUp, std::move(_townHallLevelUpCB)));
  // Closing ends the show, so a shorter close would skip its callbacks.
  StartRoutine(CloseAfter(this, std::max(destroyTimer, EffectLength(_IsTownHallLevelUp))));
}

void ReplacePeriodPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  // The pointer form of any_cast gives null for another type instead of throwing, so a missing or
  // mistyped argument becomes a null callback. With {redraw, false} the size is 2 and callback(2)
  // is null.
  auto callback = [&args](std::size_t i) -> core::voidDelegate {
    if (i >= args.size()) return nullptr;
    const auto* cb = std::any_cast<core::voidDelegate>(&args[i]);
    return cb ? *cb : nullptr;
  };
  const bool* levelUp = args.size() > 1 ? std::any_cast<bool>(&args[1]) : nullptr;
  SetPopup(callback(0), levelUp && *levelUp, callback(2));
}

// The callbacks are taken by value so that the coroutine keeps its own copies across the waits,
// after SetPopup has returned.
engine::Routine ReplacePeriodPopup::Effect(ReplacePeriodPopup* self, core::voidDelegate inEff,
                                           bool townHallLevelUp, core::voidDelegate levelUp) {
  self->blocking_ = true;
  ui::UIManager::instance()->SetBlockInput(true);
  co_await engine::WaitSeconds{kSwapDelay};
  if (inEff) inEff();
  if (townHallLevelUp) {
    co_await engine::WaitSeconds{kLevelUpDelay};
    if (levelUp) levelUp();
  }
  self->effectDone_ = true;
  self->Unblock();
}

// With destroyTimer 3 and a castle level-up, seconds is max(3, 1.5 + 2) = 3.5.
engine::Routine ReplacePeriodPopup::CloseAfter(ReplacePeriodPopup* self, float seconds) {
  co_await engine::WaitSeconds{seconds};
  // Both waits may end in one frame; the show's callbacks still come first.
  engine::WaitUntil shown{[self] { return self->effectDone_; }};
  co_await shown;
  self->OnClickBackButton();
}

void ReplacePeriodPopup::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(ui::PopupType::ReplacePeriod);
}

void ReplacePeriodPopup::Unblock() {
  // Makes a second call do nothing, so a late OnDestroy can't lift a block that something else has
  // set since.
  if (!blocking_) return;
  blocking_ = false;
  if (ui::UIManager::HasInstance()) ui::UIManager::instance()->SetBlockInput(false);
}

void ReplacePeriodPopup::OnDestroy() {
  Unblock();
  PopupController::OnDestroy();
}

}  // namespace town
