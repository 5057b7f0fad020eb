// What the start-up needs of the UI manager besides the game state (NetworkPopups): the two
// consent popups, the popup root of the start scene and the notched-screen facts.
//
//   auto* ui = core::services::Get<core::services::StartupUI>();
//   ui->MakeConsentPopup(core::services::ConsentPopup::AccessTerms, [] { /* agreed */ });
//
// The UI manager is created on the first of these calls (or on the Login state change).
#pragma once

#include "core/Delegates.h"

#include <vector>

namespace engine {
class Object;
}
namespace packet_client2continent {
struct InvenItem;
}

namespace core::services {

// The consent popups by their PopupType value.
enum class ConsentPopup { AccessTerms = 10, GDPRExplain = 11 };

class StartupUI {
 public:
  virtual ~StartupUI() = default;

  // Opens the popup; `agree` runs once the player agreed (the popup has already stored the
  // consent in the device store: LSK_Terms or LSK_GDPR). A player who never agrees never
  // gets the callback.
  virtual void MakeConsentPopup(ConsentPopup popup, core::voidDelegate agree) = 0;

  // UIManager::standardDepthPopup and UIManager::standardUIRatioPopup.
  virtual void SetStandardDepthPopup(engine::Object* popupRoot) = 0;
  virtual void SetStandardUIRatioPopup(engine::Object* ratioPopup) = 0;
  // UIManager::basicUIRootManualWidth: the design width of the UI root (1024 on phones).
  virtual int BasicUIRootManualWidth() const = 0;
  // UIManager::isNotchPhone and UIManager::safeareaWidthRatio.
  virtual void SetSafeArea(bool isNotchPhone, float safeareaWidthRatio) = 0;
};

// The reward flight of the UI manager, for the hub: one flight carries the whole list.
//
//   core::services::Get<core::services::GatheringFlight>()->MakeGatheringItemEff(items, nullptr);
class GatheringFlight {
 public:
  virtual ~GatheringFlight() = default;
  // With a target the icons fly to it; without one they show over an open full-screen UI, or
  // else fly to the HUD's inventory button (nothing without a HUD). Grants nothing.
  virtual void MakeGatheringItemEff(const std::vector<packet_client2continent::InvenItem>& items,
                                    engine::Object* target) = 0;
};

}  // namespace core::services
