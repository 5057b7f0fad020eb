// The start-up's consent popups on the manager's stack, and the facts it hands the manager.
#include "ui/StartupPopups.h"

#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "core/ApplicationData.h"
#include "core/services/Services.h"
#include "engine/DeviceStore.h"
#include "support/TempDir.h"
#include "widgets/ScreenDump.h"

namespace ui {
namespace {

using core::services::ConsentPopup;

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

TEST_F(StartupPopupsTest, AgreeStoresTheConsentAndClosesBeforeTheCallback) {
  ASSERT_EQ(core::services::Get<core::services::StartupUI>(), &startup_);
  struct Case {
    ConsentPopup popup;
    PopupType type;
    const char* path;
    const char* key;
  } cases[] = {
      {ConsentPopup::AccessTerms, PopupType::AccessTerms,
       "UI Root/AccessTermsPopup(Clone)/AgreeButton", "LSK_Terms"},
      {ConsentPopup::GDPRExplain, PopupType::GDPRExplain,
       "UI Root/GDPRExplainPopup(Clone)/AgreeButton", "LSK_GDPR"},
  };
  widgets::ScreenDriver screen(*engine_);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    int agreed = 0;
    bool openAtAgree = true;
    startup_.MakeConsentPopup(c.popup, [&] {
      ++agreed;
      openAtAgree = ui_->IsOpenPopup(c.type);
    });
    Frames(1);
    EXPECT_EQ(Stack(), (std::vector<PopupType>{c.type}));
    EXPECT_EQ(store_.GetInt(c.key), 0);
    EXPECT_TRUE(screen.Tap(c.path));
    EXPECT_EQ(agreed, 1);
    EXPECT_FALSE(openAtAgree);
    EXPECT_EQ(store_.GetInt(c.key), 1);
    Frames(1);
    EXPECT_TRUE(Stack().empty());
  }
}

TEST_F(StartupPopupsTest, TheBackKeyDoesNotDismissAConsent) {
  bool agreed = false;
  startup_.MakeConsentPopup(ConsentPopup::AccessTerms, [&] { agreed = true; });
  Frames(1);
  engine_->GetInput().QueueBack();
  Frames(2);
  EXPECT_EQ(Stack(), (std::vector<PopupType>{PopupType::AccessTerms}));
  EXPECT_FALSE(agreed);
  EXPECT_FALSE(store_.HasKey("LSK_Terms"));
}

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
