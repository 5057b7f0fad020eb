// The maintenance notice as the error action opens it: the window handed over by the UI
// manager, the web-page button of the game language, and OK quitting.
#include <gtest/gtest.h>

#include <memory>

#include "core/ApplicationData.h"
#include "engine/Application.h"
#include "login/ServerCheckUI.h"
#include "net/NetworkErrorActionManager.h"
#include "tables/DataTables.h"
#include "tables/groups/LanguageTable.h"
#include "text/QorLocal.h"
#include "ui/UITestSupport.h"
#include "widgets/ScreenDump.h"

namespace {

using nDataTables::SystemLanguageType;

// Registers the notice with the popup system and installs a small language table, so each test
// only picks a game language and a maintenance window.
class ServerCheckUITest : public ui::testing::UITest {
 protected:
  // The popup is registered before any test opens it. Only US and FR get a row, which leaves other
  // languages without a link.
  void SetUp() override {
    UITest::SetUp();
    login::RegisterServerCheckPopup();
    auto language = std::make_shared<nDataTables::cLanguageTable>();
    language->WebSiteLink_LanguageMapping = {{.SystemLanguageType = SystemLanguageType::SLT_US,
                                              .ButtonImage = "Btn_Notice_US",
                                              .ButtonString = 101,
                                              .URL_Title = "https://www.example.com/en/notice"},
                                             {.SystemLanguageType = SystemLanguageType::SLT_FR,
                                              .ButtonImage = "Btn_Notice_FR",
                                              .ButtonString = 102,
                                              .URL_Title = "https://www.example.com/fr/notice"}};
    datatables::Install(language);
  }
  // The tables and the game language are static state changed by the tests, so both are reset
  // before the base teardown.
  void TearDown() override {
    datatables::DataTables::instance().Reset();
    core::ApplicationData::ResetToDefaults();
    UITest::TearDown();
  }
  // The frame lets the notice fill its labels before a test reads them.
  login::ServerCheckUI* Open(int64_t start, int64_t end) {
    ui_->OpenServerCheckPopup(start, end);
    Frames(1);
    return ui_->GetPopupObj<login::ServerCheckUI>(ui::PopupType::ServerCheck);
  }
};

TEST_F(ServerCheckUITest, TheWindowCountsDownAndTheLinkFollowsTheGameLanguage) {
  core::ApplicationData::SetGameLanguage("SLT_FR");
  // 90 minutes ahead in nanoseconds. The LL keeps the product in 64 bits, as 5.4 trillion does not
  // fit a 32-bit int.
  const int64_t end = engine_->UtcNowNanos() + 90LL * 60 * 1000000000;
  login::ServerCheckUI* notice = Open(1, end);
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->bStartTimer);
  // The frame run by Open has used up a little of the 90 minutes, so the whole seconds left read
  // 01:29:59. The expected text goes through the same lookup as the notice, so it does not depend
  // on the wording.
  EXPECT_EQ(notice->CheckTimerLabel->Text(),
            text::QorLocal::Format(net::NetworkErrorActionManager::kNetworkErrorSheet, 100005,
                                   "01:29:59"));
  EXPECT_EQ(notice->linkLabel->Text(),
            text::QorLocal::Get(net::NetworkErrorActionManager::kNetworkErrorSheet, 102));
  EXPECT_EQ(notice->linkSprite->SpriteName(), "Btn_Notice_FR");
  widgets::ScreenDriver screen(*engine_);
  // Tapping by object path goes through the screen's input, so it also checks that the button is
  // connected.
  ASSERT_TRUE(screen.Tap("UI Root/ServerCheckPopup(Clone)/LinkButton"));
  EXPECT_EQ(engine_->GetApplication().OpenedURLs(),
            std::vector<std::string>{"https://www.example.com/fr/notice"});
  ASSERT_TRUE(screen.Tap("UI Root/ServerCheckPopup(Clone)/OkButton"));
  EXPECT_TRUE(engine_->QuitRequested());
}

// A start and end of 0 mean no known window, and SLT_DE has no row in the table, so the timer
// stays off and the link button is hidden.
TEST_F(ServerCheckUITest, WithoutAWindowOrALanguageRowThereIsNoCountdownAndNoLink) {
  core::ApplicationData::SetGameLanguage("SLT_DE");
  login::ServerCheckUI* notice = Open(0, 0);
  ASSERT_NE(notice, nullptr);
  EXPECT_FALSE(notice->bStartTimer);
  EXPECT_EQ(notice->CheckTimerLabel->Text(), "");
  EXPECT_FALSE(notice->LinkButton->GetObject().ActiveSelf());
  // Called directly because the hidden button cannot be tapped.
  notice->OnLink();  // nothing to open
  EXPECT_TRUE(engine_->GetApplication().OpenedURLs().empty());
}

}  // namespace
