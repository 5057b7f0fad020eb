// What the request hub needs of the tutorial: whether the forced tutorial runs, whether a
// content tutorial is still to be seen, and forgetting its progress at a restart.
#pragma once

#include "tables/enums/ShopEventEnums.h"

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
};

}  // namespace core::services
