// What core needs of the request hub (GameRoutine): its observer list.
#pragma once

namespace core {
class GameNotification;
}

namespace core::services {

class Hub {
 public:
  virtual ~Hub() = default;
  // The hub singleton, created when missing, appends the observer to its list.
  virtual void AttachGameNotification(GameNotification& observer) = 0;
  virtual void DetachGameNotification(GameNotification& observer) = 0;
  // The hub singleton's initialised flag; asking never creates the hub, so views destroyed
  // during shutdown leave the list alone.
  virtual bool IsInitialized() const = 0;
};

}  // namespace core::services
