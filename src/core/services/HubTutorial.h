// What the request hub, the login and the town need of the tutorial: whether the forced
// tutorial runs and on which clock, whether a content tutorial is still to be seen, resuming the
// forced tutorial at login, and forgetting its progress at a restart. Every method but the two
// pure ones answers "no tutorial" by default.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "core/Delegates.h"
#include "tables/enums/ShopEventEnums.h"

namespace packet_client2continent {
struct RspGetForcedTutorialStep_data;
}

namespace core::services {

class HubTutorial {
 public:
  virtual ~HubTutorial() = default;
  virtual bool IsForcedTutoState() const = 0;
  // The lord has that content tutorial and has not confirmed it yet.
  virtual bool CheckPlayableTutorial(nDataTables::ContentsTutorialGroupType type) const {
    (void)type;
    return false;
  }
  // Plays that content tutorial when it may be played.
  virtual void PlayContentsTuto(nDataTables::ContentsTutorialGroupType type) { (void)type; }
  // Forgets the step reply, the starting background and the simulated timer values.
  virtual void Clear() = 0;

  // ---- The forced tutorial -----------------------------------------------------------------
  // The login's answer to GetForcedTutorialStep, kept (and marked finished) by the tutorial.
  virtual void SetForcedTutorialStep(
      std::shared_ptr<packet_client2continent::RspGetForcedTutorialStep_data> rsp) {
    (void)rsp;
  }
  // Installs the simulated data of the group the kept step resumes, then calls `done`.
  virtual void ResumeForcedTuto(core::voidDelegate done) {
    if (done) done();
  }
  // Opens the tutorial popup on the current group, once the town or the field shows.
  virtual void PlayForcedTuto() {}
  virtual bool IsPlayingForcedTuto() const { return false; }
  // The login ends in the field rather than the town.
  virtual bool StartsInField() const { return false; }
  // The forced tutorial's group while its data are installed.
  virtual std::optional<nDataTables::ForcedTutorialGroupType> CurForcedTutorialGroup() const {
    return std::nullopt;
  }

  // ---- The tutorial clock of the town timers (nanoseconds) --------------------------------
  virtual int64_t TutoTimerPauseTick() const { return 0; }
  virtual void AddTutoTimerPauseTick(int64_t nanoseconds) { (void)nanoseconds; }
  virtual void ClearTutoTimerPauseTick() {}
  virtual void SetTutoTimerPauseTick(int64_t nanoseconds) { (void)nanoseconds; }
  virtual bool IsPauseTimer() const { return false; }
};

}  // namespace core::services
