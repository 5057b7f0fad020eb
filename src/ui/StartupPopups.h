// The start-up's side of the UI manager (core::services::StartupUI): opens the two consent
// popups on the manager's popup stack (their controllers are registered per type), the start
// scene's popup roots and the notched-screen facts.
//
//   ui::StartupPopups startup;
//   startup.Install();        // StartupUI; the manager itself installs NetworkPopups
//
// Hazard: main thread only, like the manager it forwards to.
#pragma once

#include "core/services/UI.h"
#include "engine/WeakHandle.h"
#include "ui/UIManager.h"

namespace ui {

// A consent popup's controller (the login registers one per consent type): it stores the
// consent itself and runs the callback once the player agreed.
class ConsentPopupController : public PopupController {
 public:
  virtual void SetCB(core::voidDelegate agreeCB) = 0;
};

class StartupPopups final : public core::services::StartupUI {
 public:
  StartupPopups() = default;
  ~StartupPopups() override;
  StartupPopups(const StartupPopups&) = delete;
  StartupPopups& operator=(const StartupPopups&) = delete;

  void Install();

  void MakeConsentPopup(core::services::ConsentPopup popup, core::voidDelegate agree) override;
  void SetStandardDepthPopup(engine::Object* popupRoot) override;
  void SetStandardUIRatioPopup(engine::Object* ratioPopup) override;
  int BasicUIRootManualWidth() const override;
  void SetSafeArea(bool isNotchPhone, float safeareaWidthRatio) override;

  engine::Object* StandardUIRatioPopup() const { return ratioPopup_.Get(); }

 private:
  engine::WeakHandle<engine::Object> ratioPopup_;
  bool installed_ = false;
};

}  // namespace ui
