// What the request hub needs of the tutorial: whether the forced tutorial runs, and forgetting
// its progress at a restart.
#pragma once

namespace core::services {

class HubTutorial {
 public:
  virtual ~HubTutorial() = default;
  virtual bool IsForcedTutoState() const = 0;
  // Forgets the step reply, the starting background and the simulated timer values.
  virtual void Clear() = 0;
};

}  // namespace core::services
