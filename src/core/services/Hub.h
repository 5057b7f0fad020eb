// What core needs of the request hub (GameRoutine): its observer list.
#pragma once

#include <cstdint>
#include <string>

namespace core {
class GameNotification;
}
namespace nDataTables {
enum class StackableType : int32_t;
}  // namespace nDataTables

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

  // Start-up: the hub's LogCallback becomes a receiver of the engine's log lines.
  virtual void RegisterLogCallback() = 0;
  // Start-up: hands the install-attribution SDK its developer key and application id, then
  // initialises it. Only called with a non-empty key; never log either value.
  virtual void InitAttribution(const std::string& developerKey, const std::string& appId) = 0;
  // The account data reset: stops the hub's frame-stepped routines.
  virtual void StopRoutines() = 0;

  // What the UI manager asks of the hub (no-ops until the hub provides them).
  // Clears the player's state before the client returns to the login screen.
  virtual void ClearForRestart() {}
  // Sends an install-attribution event ("EnterTown", "OpenPackagePopup" with its popup type).
  virtual void SendAttributionLog(const std::string& eventName, int value) {
    (void)eventName;
    (void)value;
  }
  // A full-screen popup opened over the field, or the last one closed.
  virtual void NotifyOnExistFullPopupInField() {}
  virtual void NotifyOnNotExistFullPopupInField() {}
  // The offer to buy what a cost lacks (`lack` is the missing amount).
  virtual void OpenLackResourcePopup(nDataTables::StackableType type, int64_t lack) {
    (void)type;
    (void)lack;
  }
};

}  // namespace core::services
