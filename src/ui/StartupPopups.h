// The start-up's side of the UI manager (core::services::StartupUI): the two consent popups on
// the manager's popup stack, the start scene's popup roots and the notched-screen facts.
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

// A consent popup: what the player agrees to and the one button that agrees.
class ConsentPopupView : public PopupController {
 public:
  widgets::Part<widgets::UILabel> TitleLabel{this, "Title"};
  widgets::Part<widgets::UIButton> AgreeButton{this, "AgreeButton"};
  widgets::Part<widgets::UILabel> AgreeLabel{this, "AgreeButton/Label"};

  // Stores the consent under `storeKey` and closes before `agree` runs.
  void SetPopup(const std::string& title, const char* storeKey, core::voidDelegate agree);
  // There is no way past a consent but agreeing.
  void OnClickBackButton() override {}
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
