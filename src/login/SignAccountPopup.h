// The sign-in choice: Google, Facebook or guest (Game Center has no entry on this platform).
// A successful sign-in restarts the game, and the next login screen signs in with the stored
// type; a failure or a cancel writes the ask marker again and restarts, so the choice shows
// again. Closing the popup also restarts, so the login screen is never left waiting.
#pragma once

#include "core/GameNotification.h"
#include "platform/PlatformSdk.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Layout.h"

namespace login {

class SignAccountPopup;

class SignAccountHooks : public core::GameNotification {
 public:
  SignAccountPopup* popup = nullptr;
  void OnNotifySDK_LoginSuccess() override;
  void OnNotifySDK_LoginFailure(const platform::SdkError& error) override;
  void OnNotifySDK_LoginCancel() override;
  void OnNotifySDK_LogoutSuccess() override;
  void OnNotifySDK_LogoutFailure(const platform::SdkError& error) override;
};

class SignAccountPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UIGrid> grid{this, "Grid"};
  widgets::Part<engine::Object> gameCenter{this, "Grid/GameCenter"};
  widgets::Part<widgets::UIButton> googleButton{this, "Grid/Google"};
  widgets::Part<widgets::UIButton> faceBookButton{this, "Grid/Facebook"};
  widgets::Part<widgets::UIButton> gameCenterButton{this, "Grid/GameCenter/Button"};
  widgets::Part<widgets::UIButton> guestButton{this, "Grid/Guest"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  platform::SdkLoginType loginType = platform::SdkLoginType::None;

  void OnClickLogin(platform::SdkLoginType type);
  void OnClickBackButton() override;
  void Restart();

  void OnLoginSuccess();
  void OnFailure(const platform::SdkError& error);
  void OnLoginCancel();
  void OnLogoutSuccess();

 protected:
  void Awake() override;
};

// Makes SignAccountPopup the controller of the SignAccount popup.
// The SDK error popup with the SDK's text for the error's code; a second caller while it is
// open replaces its text and its OK.
void OpenSdkErrorPopup(const platform::SdkError& error, core::voidDelegate ok);

void RegisterSignAccountPopup();

}  // namespace login
