// A small engine with a UI root for widget tests: 1280 x 720 screen, one UI unit per pixel.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Screen.h"
#include "widgets/UICamera.h"
#include "widgets/Widget.h"

namespace widgets::testing {

class WidgetTest : public ::testing::Test {
 protected:
  // UICamera is reset through a static call, so it is cleared here and again after the engine is
  // destroyed, keeping one test's state out of the next.
  void SetUp() override {
    UICamera::Reset();
    engine_ = std::make_unique<engine::Engine>(clock_);
    engine_->GetScreen().SetSize(1280, 720);
    root_ = engine_->CreateObject("UI Root");
    root_->AddComponent<UIRoot>();
  }
  void TearDown() override {
    engine_.reset();
    UICamera::Reset();
  }
  // The clock moves before each frame runs, so Frames(30) at the default step advances it by half
  // a second.
  void Frames(int n, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) {
      clock_.Advance(dt);
      engine_->Frame();
    }
  }
  // Falls back to the working directory when the variable is unset.
  static std::filesystem::path Fixtures() {
    const char* dir = std::getenv("CLIENT_SOURCE_DIR");
    return std::filesystem::path(dir ? dir : ".") / "tests/widgets/fixtures";
  }

  // Declared before engine_, so it is destroyed after it.
  engine::ManualClock clock_;
  std::unique_ptr<engine::Engine> engine_;
  engine::Object* root_ = nullptr;
};

}  // namespace widgets::testing
