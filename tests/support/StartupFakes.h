// A recording fake of what the start-up asks of the UI manager (consent popups, popup roots,
// the notched-screen facts), with a scoped installer.
//
//   test::ScopedStartupUI startup;
//   ... run the start-up ...
//   ASSERT_EQ(startup.ui.popups.size(), 1u);
//   startup.ui.Agree();                        // the player agrees to the newest popup
//
// Header-only: only test programs that link core include it.
#pragma once

#include <utility>
#include <vector>

#include "core/services/Services.h"
#include "core/services/UI.h"

namespace test {

class FakeStartupUI : public core::services::StartupUI {
 public:
  std::vector<core::services::ConsentPopup> popups;
  std::vector<core::voidDelegate> agreeCallbacks;
  engine::Object* depthPopup = nullptr;
  engine::Object* ratioPopup = nullptr;
  int manualWidth = 1024;
  bool safeAreaSet = false;
  bool isNotchPhone = false;
  float ratio = 0.f;

  void MakeConsentPopup(core::services::ConsentPopup popup, core::voidDelegate agree) override {
    popups.push_back(popup);
    agreeCallbacks.push_back(std::move(agree));
  }
  void SetStandardDepthPopup(engine::Object* root) override { depthPopup = root; }
  void SetStandardUIRatioPopup(engine::Object* popup) override { ratioPopup = popup; }
  int BasicUIRootManualWidth() const override { return manualWidth; }
  void SetSafeArea(bool notch, float r) override {
    safeAreaSet = true;
    isNotchPhone = notch;
    ratio = r;
  }
  // Runs the agree callback of the newest popup.
  void Agree() {
    if (!agreeCallbacks.empty() && agreeCallbacks.back()) agreeCallbacks.back()();
  }
};

class ScopedStartupUI {
 public:
  FakeStartupUI ui;
  ScopedStartupUI() : previous_(core::services::Set<core::services::StartupUI>(&ui)) {}
  ~ScopedStartupUI() { core::services::Set<core::services::StartupUI>(previous_); }
  ScopedStartupUI(const ScopedStartupUI&) = delete;
  ScopedStartupUI& operator=(const ScopedStartupUI&) = delete;

 private:
  core::services::StartupUI* previous_;
};

}  // namespace test
