/*
 * Keeps one shared pointer to the current TownActions and falls back to a logging one while it is
 * null, so callers of Get need no check.
 */
#include "town/TownActions.h"

#include "core/Debug.h"
#include "core/services/NetworkHub.h"
#include "core/services/Services.h"

namespace town {
namespace {

class LoggingActions : public TownActions {
 public:
  void Request(std::string_view name, int32_t pos) override {
    core::Debug::Log("town request " + std::string(name) + " at " + std::to_string(pos));
  }
  void Notify(const std::string& text) override {
    if (auto* hub = core::services::Get<core::services::NetworkHub>()) hub->OpenNotifyPopup(text);
  }
};

TownActions*& Slot() {
  static TownActions* current = nullptr;
  return current;
}

}  // namespace

TownActions& TownActions::Get() {
  static LoggingActions fallback;
  return Slot() ? *Slot() : fallback;
}

// Returns the replaced pointer, null if none was set, so a caller can put it back. The object
// isn't owned here and must outlive its installation.
TownActions* TownActions::Set(TownActions* actions) {
  TownActions* previous = Slot();
  Slot() = actions;
  return previous;
}

}  // namespace town
