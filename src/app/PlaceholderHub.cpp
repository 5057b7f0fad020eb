/*
 * Fills the Hub service slot on Install and, when destroyed, empties it only if it is still the
 * occupant, so a hub installed later keeps its place.
 */
#include "app/PlaceholderHub.h"

#include "core/services/Services.h"
#include "engine/Log.h"

namespace app {

PlaceholderHub::~PlaceholderHub() {
  if (installed_ && core::services::Get<core::services::Hub>() == this) {
    core::services::Set<core::services::Hub>(nullptr);
  }
}

void PlaceholderHub::Install() {
  installed_ = true;
  core::services::Set<core::services::Hub>(this);
}

// Engine lines already reach standard error; nothing more to receive here.
void PlaceholderHub::RegisterLogCallback() {}

// The key and app id are set before Init starts the SDK.
void PlaceholderHub::InitAttribution(const std::string& developerKey, const std::string& appId) {
  attribution_.SetDeveloperKey(developerKey);
  attribution_.SetAppId(appId);
  attribution_.Init(developerKey);
}

}  // namespace app
