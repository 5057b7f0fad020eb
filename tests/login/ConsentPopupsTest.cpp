// The first-start consent popups opened the way the start-up opens them, driven by taps and the
// back key over the shipped texts and link sheet.
#include "login/ConsentPopups.h"

#include <gtest/gtest.h>

#include "support/ShippedData.h"
#include "core/ApplicationData.h"
#include "engine/Application.h"
#include "engine/DeviceStore.h"
#include "engine/Engine.h"
#include "support/TempDir.h"
#include "ui/StartupPopups.h"
#include "ui/UITestSupport.h"

namespace login {
namespace {

using core::services::ConsentPopup;
using ui::PopupType;

// Opens the consent popups through StartupPopups::MakeConsentPopup and drives them with taps and
// the back key. After each move the tests compare the popup stack, the keys in the device store,
// the opened pages and the count kept by the agree callback. The fixture lends its own store to
// ApplicationData for the length of a test, so what a popup saves can be read back through store_.
// Input needs frames to take effect, so a frame or two runs between an action and the check on the
// stack.
class ConsentPopupsTest : public ui::testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    // ApplicationData gets the address of a fixture member, so TearDown has to set it back to null
    // before that member is destroyed.
    core::ApplicationData::SetDeviceStore(&store_);
    startup_.Install();
    RegisterConsentPopups();
  }
  void TearDown() override {
    core::ApplicationData::SetDeviceStore(nullptr);
    UITest::TearDown();
  }
  // Takes a path below "UI Root" and returns whether the tap was taken; the tests rely on false
  // for a disabled button. Popup instances carry "(Clone)" in their names, so the paths must too.
  bool Tap(const std::string& path) {
    return widgets::ScreenDriver(*engine_).Tap("UI Root/" + path);
  }
  // The key is queued, not handled on the spot; without the frames the next check would see the
  // old stack.
  void Back() {
    engine_->GetInput().QueueBack();
    Frames(2);
  }
  engine::Object* Popup(PopupType type) { return ui_->GetPopupObj(type); }

  // Declared before store_, whose path is built from it: members are initialised in declaration
  // order and destroyed in reverse.
  test::TempDir dir_;
  engine::DeviceStore store_{dir_.Path() / "store.json"};
  ui::StartupPopups startup_;
};

TEST_F(ConsentPopupsTest, AgreeToTheTermsOnlyWithBothBoxesTicked) {
  test::ShippedData shipped("SLT_KR");
  int agreed = 0;
  startup_.MakeConsentPopup(ConsentPopup::AccessTerms, [&] { ++agreed; });
  Frames(1);
  auto* popup = ui_->GetPopupObj<AccessTermsPopup>(PopupType::AccessTerms);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->TitleLabel->Text(), "[KR] Terms of Service and Privacy Policy");

  const std::string terms = "AccessTermsPopup(Clone)/TermsCheck";
  const std::string privacy = "AccessTermsPopup(Clone)/PrivacyCheck";
  const std::string agree = "AccessTermsPopup(Clone)/AgreeButton";
  // Each tap, then whether agree may be pressed.
  const struct {
    // Null in the first row checks the popup as it opens, before a box is touched.
    const std::string* tap;
    bool enabled;
  } steps[] = {{nullptr, false}, {&terms, false},   {&privacy, true},
               {&terms, false},  {&privacy, false}, {&terms, false}};
  // The ticks carry over from step to step: terms alone, both, privacy alone, none, terms alone.
  // Agree is enabled in the second of these states and must go back to disabled when a tick is
  // taken away.
  for (const auto& step : steps) {
    if (step.tap) {
      EXPECT_TRUE(Tap(*step.tap)) << *step.tap;
    }
    EXPECT_EQ(popup->AgreeBtn->IsEnabled(), step.enabled);
    if (step.enabled) continue;
    EXPECT_FALSE(Tap(agree));  // a disabled button takes no touch
    popup->OnClickAgree();     // nor does any other path agree with a box unticked
    EXPECT_EQ(agreed, 0);
    EXPECT_FALSE(store_.HasKey("LSK_Terms"));
  }
  // The last step left the terms ticked, so one tap on privacy completes the pair.
  ASSERT_TRUE(Tap(privacy));
  ASSERT_TRUE(popup->AgreeBtn->IsEnabled());
  EXPECT_TRUE(Tap(agree));
  EXPECT_EQ(agreed, 1);
  EXPECT_EQ(store_.GetInt("LSK_Terms"), 1);
  Frames(1);
  // Left open under the GDPR notice; the Login state closes it.
  EXPECT_EQ(Stack(), (std::vector<PopupType>{PopupType::AccessTerms}));

  // The back key never dismisses the terms.
  Back();
  EXPECT_EQ(Stack(), (std::vector<PopupType>{PopupType::AccessTerms}));
}

TEST_F(ConsentPopupsTest, BackingOutOfTheGDPRNoticeShowsWhyAndReturnsToIt) {
  test::ShippedData shipped;
  core::ApplicationData::GDPRNoticeURL = "https://notice.example.com/gdpr";
  int agreed = 0;
  // Starts as true so that the final check for false passes just when the callback ran and found
  // the notice already closed.
  bool openAtAgree = true;
  startup_.MakeConsentPopup(ConsentPopup::GDPRExplain, [&] {
    ++agreed;
    openAtAgree = ui_->IsOpenPopup(PopupType::GDPRExplain);
  });
  Frames(1);
  engine::Object* notice = Popup(PopupType::GDPRExplain);
  ASSERT_NE(notice, nullptr);

  // Backing out does not drop the notice: it stays at the bottom of the stack, inactive, with the
  // disagree popup above it.
  Back();
  EXPECT_EQ(Stack(), (std::vector<PopupType>{PopupType::GDPRExplain, PopupType::GDPRDisagree}));
  EXPECT_FALSE(notice->ActiveSelf());
  EXPECT_TRUE(Tap("GDPRDisagreePopup(Clone)/ReadMeButton"));
  Back();
  EXPECT_EQ(Stack(), (std::vector<PopupType>{PopupType::GDPRExplain}));
  EXPECT_TRUE(notice->ActiveSelf());
  EXPECT_EQ(agreed, 0);
  EXPECT_FALSE(store_.HasKey("LSK_GDPR"));

  // The disagree popup's own back button does the same.
  EXPECT_TRUE(Tap("GDPRExplainPopup(Clone)/BackButton"));
  Frames(1);
  EXPECT_TRUE(Tap("GDPRDisagreePopup(Clone)/BackButton"));
  Frames(1);
  EXPECT_EQ(Stack(), (std::vector<PopupType>{PopupType::GDPRExplain}));

  EXPECT_TRUE(Tap("GDPRExplainPopup(Clone)/ReadMeButton"));
  // One entry comes from each popup's read-me button, and neither tap closed its popup.
  EXPECT_EQ(engine_->GetApplication().OpenedURLs(),
            (std::vector<std::string>{"https://notice.example.com/gdpr",
                                      "https://notice.example.com/gdpr"}));

  EXPECT_TRUE(Tap("GDPRExplainPopup(Clone)/AgreeButton"));
  EXPECT_EQ(agreed, 1);
  EXPECT_FALSE(openAtAgree);
  EXPECT_EQ(store_.GetInt("LSK_GDPR"), 1);
}

TEST_F(ConsentPopupsTest, TheDetailButtonsOpenTheLanguagesTermsAndPrivacyPages) {
  test::ShippedData shipped;
  startup_.MakeConsentPopup(ConsentPopup::AccessTerms, [] {});
  Frames(1);
  EXPECT_TRUE(Tap("AccessTermsPopup(Clone)/TermsDetailButton"));
  EXPECT_TRUE(Tap("AccessTermsPopup(Clone)/PrivacyDetailButton"));
  const auto& urls = engine_->GetApplication().OpenedURLs();
  ASSERT_EQ(urls.size(), 2u);
  // The two pages must differ; their addresses are left to the shipped sheet.
  EXPECT_NE(urls[0], urls[1]);
  EXPECT_EQ(Stack(), (std::vector<PopupType>{PopupType::AccessTerms}));
}

}  // namespace
}  // namespace login
