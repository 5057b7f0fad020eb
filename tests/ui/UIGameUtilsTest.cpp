/*
 * Exercises the free helper functions of the UI: the SDK error popup, screen orientation,
 * quitting, the country code and the back key. They act on the current UI manager and engine, so
 * the results are read from there. For the back key, two helpers work in turn: one finds a view's
 * own component among the toolkit's, and the other turns it into a callable handler.
 */
#include "ui/UIGameUtils.h"

#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "engine/Application.h"
#include "ui/Sound.h"
#include "widgets/Layout.h"

namespace ui {
namespace {

namespace G = ui::GameUtils;
using engine::ScreenOrientation;

class UIGameUtilsTest : public testing::UITest {
 protected:
  widgets::ScreenDriver Screen() { return widgets::ScreenDriver(*engine_); }
};

TEST_F(UIGameUtilsTest, TheSDKErrorPopupExplainsTheCodeAndItsButtonAnswers) {
  // The wording is stored under the table name and number before the popup opens, so the dump can
  // show that the error code was mapped to this entry.
  services_.localization.texts[{"String_Explain_NetworkError", 100040}] = "Network trouble";
  int answers = 0;
  G::SDKErrPopup(platform::SdkErrorCode::NetworkError, [&] { ++answers; });
  ASSERT_TRUE(ui_->IsOpenPopup(PopupType::SdkError));
  EXPECT_NE(Dump().find("text=\"Network trouble\""), std::string::npos) << Dump();
  EXPECT_TRUE(Screen().Tap("UI Root/SdkErrorPopup(Clone)/OkButton"));
  EXPECT_EQ(answers, 1);
  EXPECT_FALSE(ui_->IsOpenPopup(PopupType::SdkError));
}

TEST_F(UIGameUtilsTest, LandscapeFollowsTheDeviceSidesAndPortraitIsFixed) {
  engine::Screen& screen = engine_->GetScreen();
  ui_->lastScreenOrientation = ScreenOrientation::LandscapeRight;
  G::SetScreenOrientation(ScreenOrientation::Portrait);
  EXPECT_EQ(ui_->curScreenOrientation, ScreenOrientation::Portrait);
  EXPECT_EQ(screen.Orientation(), ScreenOrientation::Portrait);
  EXPECT_TRUE(screen.autorotateToPortrait);
  EXPECT_FALSE(screen.autorotateToLandscapeLeft || screen.autorotateToLandscapeRight);

  G::SetScreenOrientation(ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(ui_->curScreenOrientation, ScreenOrientation::LandscapeLeft);
  // Asking for one landscape side allows both: the screen is left on auto rotation with the
  // portrait sides off, while the manager remembers the side asked for.
  EXPECT_EQ(screen.Orientation(), ScreenOrientation::AutoRotation);
  EXPECT_TRUE(screen.autorotateToLandscapeLeft && screen.autorotateToLandscapeRight);
  EXPECT_FALSE(screen.autorotateToPortrait || screen.autorotateToPortraitUpsideDown);

  G::SetScreenOrientation(ScreenOrientation::LandscapeRight);  // only remembered
  EXPECT_EQ(ui_->curScreenOrientation, ScreenOrientation::LandscapeRight);
  // The screen is already free to turn to either landscape side, so its setting does not change.
  EXPECT_EQ(screen.Orientation(), ScreenOrientation::AutoRotation);
}

TEST_F(UIGameUtilsTest, QuitEndsTheRunAndTheCountryIsTheDevices) {
  core::ApplicationData::phoneState.Country = "DE";
  EXPECT_EQ(G::GetCountryCode(), "DE");
  G::Quit();
  // Quitting raises a flag and leaves the engine in place, so the test can still read it and tear
  // it down.
  EXPECT_TRUE(engine_->GetApplication().IsQuitting());
}

// Plays the part of a view's own component, one without a back-key handler.
class Custom : public engine::Clonable<Custom> {};

TEST_F(UIGameUtilsTest, TheViewsOwnComponentAndItsBackKey) {
  engine::Object* plain = engine_->CreateObject("Plain", root_);
  plain->AddComponent<widgets::UISprite>();
  plain->AddComponent<widgets::UIButton>();
  plain->AddComponent<PlayButtonSound>();
  // Sprite, button and click sound are common parts and are passed over, so nothing is found until
  // Custom is added.
  EXPECT_EQ(G::GetCustomeKitlet(plain), nullptr);
  auto* custom = plain->AddComponent<Custom>();
  EXPECT_EQ(G::GetCustomeKitlet(plain), custom);
  EXPECT_EQ(G::GetCustomeKitlet(nullptr), nullptr);
  EXPECT_FALSE(G::GetMethodInfo(custom));  // no back-key handler

  ui_->MakePopup(PopupType::OK);
  // The handler comes back as a callable that is empty when there is none, so it is tested before
  // use.
  auto back = G::GetMethodInfo(G::GetCustomeKitlet(ui_->GetPopupObj(PopupType::OK)));
  ASSERT_TRUE(back);
  back();
  Frames(1);
  EXPECT_FALSE(ui_->IsOpenPopup(PopupType::OK));
  // The callable outlives the popup it was made from, so calling it late must be harmless.
  back();  // the popup is gone: nothing happens
}

}  // namespace
}  // namespace ui
