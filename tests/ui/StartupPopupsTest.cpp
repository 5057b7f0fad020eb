// The facts the start-up hands the manager (the consent popups' own tests are the login's).
#include "ui/StartupPopups.h"

#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "core/ApplicationData.h"
#include "core/services/Services.h"
#include "engine/DeviceStore.h"
#include "support/TempDir.h"

namespace ui {
namespace {

class StartupPopupsTest : public testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    core::ApplicationData::SetDeviceStore(&store_);
    startup_.Install();
  }
  void TearDown() override {
    core::ApplicationData::SetDeviceStore(nullptr);
    UITest::TearDown();
  }
  test::TempDir dir_;
  engine::DeviceStore store_{dir_.Path() / "store.json"};
  StartupPopups startup_;
};

TEST_F(StartupPopupsTest, SafeAreaAndDepthPopupReachTheManager) {
  startup_.SetSafeArea(true, 0.9f);
  EXPECT_TRUE(ui_->isNotchPhone);
  EXPECT_FLOAT_EQ(ui_->safeareaWidthRatio, 0.9f);
  EXPECT_EQ(startup_.BasicUIRootManualWidth(), ui_->basicUIRootManualWidth);
  engine::Object* depth = engine_->CreateObject("StandardDepthPopup");
  startup_.SetStandardDepthPopup(depth);
  EXPECT_NE(depth->GetComponent<StandardDepthPopup>(), nullptr);
}

}  // namespace
}  // namespace ui

namespace ui {
namespace {

// The start-up ends with the network layer's Login change; it must reach the login state.
using StartupLoginTest = testing::UITest;

TEST_F(StartupLoginTest, TheStartUpsLoginChangeShowsTheLoginState) {
  auto* popups = core::services::Get<core::services::NetworkPopups>();
  ASSERT_EQ(popups, ui_);
  popups->ChangeGameState(core::services::NetStateChange::Login);
  Settle();
  EXPECT_EQ(ui_->GetCurGameState(), GameState::Login);
  EXPECT_EQ(popups->CurrentGameState(), core::services::NetGameState::Login);
  EXPECT_NE(Dump().find("UI Root/Login/Title"), std::string::npos);
}

}  // namespace
}  // namespace ui
