// What the alliance screens install in the running client: the emblem and symbol-effect
// service the rules draw through (core::services::AllianceViews), the red dot of the HUD's
// alliance button, their template kinds and the popups they answer by type (the lobby, 212).
//
//   alliance::InstallAllianceScreens();     // the composition root, once
//   alliance::UninstallAllianceScreens();   // puts back the service it found
//
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "core/services/AllianceViews.h"

namespace alliance {

class AllianceScreens : public core::services::AllianceViews {
 public:
  engine::Component* CreateAllianceSymbolIcon(
      engine::Object& parent,
      const std::vector<packet_client2continent::AllianceSymbolOptionData>* options) override;
  void CreateAllianceSymbolEffect(engine::Object& parent, uint16_t valueType,
                                  int32_t depth) override;
  void ShowRecommendAllianceFlag(engine::Object& flag) override;
};

void InstallAllianceScreens();
void UninstallAllianceScreens();

}  // namespace alliance
