// The executable's request hub until the real one takes its place: the observer list, the
// engine-log receiver and the attribution SDK's start.
#pragma once

#include <string>

#include "core/GameNotificationList.h"
#include "core/services/Hub.h"
#include "platform/AttributionSdk.h"

namespace app {

class PlaceholderHub final : public core::services::Hub {
 public:
  ~PlaceholderHub() override;
  void Install();

  void AttachGameNotification(core::GameNotification& observer) override { list_.Attach(observer); }
  void DetachGameNotification(core::GameNotification& observer) override { list_.Detach(observer); }
  bool IsInitialized() const override { return true; }
  void RegisterLogCallback() override;
  void InitAttribution(const std::string& developerKey, const std::string& appId) override;
  void StopRoutines() override {}

 private:
  core::GameNotificationList list_;
  platform::LocalAttributionSdk attribution_;
  bool installed_ = false;
};

}  // namespace app
