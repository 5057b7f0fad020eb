// A headless client for UI tests: a 1280 x 720 engine on the manual clock with a UI root,
// the core fakes, clips that always load, and the UI manager. Frames are driven by hand.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/CoreServices.h"
#include "support/GameDataReset.h"
#include "support/ManualClock.h"
#include "ui/Popups.h"
#include "ui/Sound.h"
#include "ui/UIManager.h"
#include "widgets/Label.h"
#include "widgets/ScreenDump.h"
#include "widgets/UICamera.h"
#include "widgets/View.h"
#include "widgets/Widget.h"

namespace ui::testing {

// The hub fake, recording what the UI manager asks of it.
class RecordingHub : public test::FakeHub {
 public:
  std::vector<std::string> calls;
  void StopRoutines() override { calls.push_back("StopRoutines"); }
  void ClearForRestart() override { calls.push_back("ClearForRestart"); }
  void SendAttributionLog(const std::string& name, int value) override {
    calls.push_back(name + ":" + std::to_string(value));
  }
  void NotifyOnExistFullPopupInField() override { calls.push_back("ExistFull"); }
  void NotifyOnNotExistFullPopupInField() override { calls.push_back("NotExistFull"); }
  void OpenGoldShop() override { calls.push_back("OpenGoldShop"); }
};

class UITest : public ::testing::Test {
 protected:
  void SetUp() override {
    widgets::UICamera::Reset();
    previousHub_ = core::services::Set<core::services::Hub>(&hub_);
    engine_ = std::make_unique<engine::Engine>(clock_);
    engine_->GetScreen().SetSize(1280, 720);
    root_ = engine_->CreateObject("UI Root");
    root_->AddComponent<widgets::UIRoot>();
    clipLoads_ = std::make_shared<int>(0);
    auto loads = clipLoads_;
    Sound::SetClipLoader([loads](const std::string& path, const std::string&) {
      ++*loads;
      return std::make_shared<engine::AudioClip>(path, 1.0f);
    });
    ui_ = UIManager::instance();
    ui_->SetUIRoot(root_);
  }
  void TearDown() override {
    engine_.reset();
    Sound::SetClipLoader(nullptr);
    UIManager::ClearStateViewFactories();
    core::services::Set<core::services::Hub>(previousHub_);
    widgets::UICamera::Reset();
  }
  void Frames(int n, double dt = 1.0 / 30) { test::RunFrames(*engine_, clock_, n, dt); }
  // Runs a state change to its end (the cloud's 1.2 + 0.7 seconds and the change's frames).
  void Settle() { Frames(90); }
  std::vector<PopupType> Stack() const {
    std::vector<PopupType> out;
    for (const auto& p : ui_->PopupList()) out.push_back(p.popupType);
    return out;
  }
  static float FirstCameraDepth(engine::Object* o) {
    auto cams = o->GetComponentsInChildren<widgets::UICamera>(true);
    return cams.empty() ? -1 : cams.front()->depth;
  }
  std::string Dump() { return widgets::ScreenDump::Dump(*engine_); }
  // The text of the label at `path` below the UI root, or "-" when it is missing or hidden.
  std::string Text(const std::string& path) {
    engine::Object* o = widgets::FindByPath(*root_, path);
    auto* l = o && o->ActiveInHierarchy() ? o->GetComponent<widgets::UILabel>() : nullptr;
    return l ? l->Text() : std::string("-");
  }
  bool Shown(const std::string& path) {
    engine::Object* o = widgets::FindByPath(*root_, path);
    return o && o->ActiveInHierarchy();
  }
  // Taps the object at `path` below the UI root as a person does.
  void Press(const std::string& path) {
    widgets::ScreenDriver screen(*engine_);
    EXPECT_TRUE(screen.Tap("UI Root/" + path)) << screen.LastError();
  }

  test::ScopedCoreReset coreReset_;
  test::ScopedGameDataReset gameData_;
  test::ScopedCoreServices services_;
  RecordingHub hub_;
  core::services::Hub* previousHub_ = nullptr;
  test::ManualClock clock_;
  std::unique_ptr<engine::Engine> engine_;
  engine::Object* root_ = nullptr;
  UIManager* ui_ = nullptr;
  std::shared_ptr<int> clipLoads_;
};

}  // namespace ui::testing
