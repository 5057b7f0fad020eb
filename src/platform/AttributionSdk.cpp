/*
 * Keeps only flags and an event count, and reports initialization and events to the log.
 */
#include "platform/AttributionSdk.h"

#include "engine/Log.h"

namespace platform {

void LocalAttributionSdk::Init(const std::string& developerKey) {
  initialized_ = true;
  // Only whether the settings were given; the values stay out of the log.
  engine::log::Info(std::string("attribution ready (developer key ") +
                    (developerKey.empty() && !hasKey_ ? "missing" : "set") + ", application id " +
                    (hasAppId_ ? "set" : "missing") + ")");
}

void LocalAttributionSdk::TrackEvent(const std::string& name, const AttributionValues& values) {
  // Events before Init are counted too, and merely marked in the log.
  ++events_;
  std::string line = "attribution event " + name + " with " + std::to_string(values.size()) +
                     " values" + (initialized_ ? "" : " (before Init)");
  for (const auto& [key, value] : values) line += " " + key + "=" + value;
  engine::log::Info(line);
}

}  // namespace platform
