/*
 * Lets the player pick a sign-in type and steers the SDK's answers back into the login flow. A
 * click reaches OnClickLogin, which logs in at once or first logs out an open session; the SDK's
 * result comes back through SignAccountHooks, which forwards it to the popup. Failure, cancel and
 * closing end in Restart, while success asks for the restart itself, so the ask marker is not
 * written over the stored login type.
 */
#include "login/SignAccountPopup.h"

#include <climits>

#include "core/Debug.h"
#include "core/GameData.h"
#include "core/services/NetworkPopups.h"
#include "core/services/Services.h"
#include "net/NetworkErrorActionManager.h"
#include "net/NetworkManager.h"
#include "routine/HubAccess.h"
#include "routine/session/HubSdk.h"
#include "rules/device/AccountUtils.h"
#include "rules/device/LocalSave.h"
#include "ui/UIGameUtils.h"
#include "ui/UIManager.h"

namespace login {

using platform::SdkLoginType;

void SignAccountHooks::OnNotifySDK_LoginSuccess() {
  if (popup) popup->OnLoginSuccess();
}
void SignAccountHooks::OnNotifySDK_LoginFailure(const platform::SdkError& error) {
  if (popup) popup->OnFailure(error);
}
void SignAccountHooks::OnNotifySDK_LoginCancel() {
  if (popup) popup->OnLoginCancel();
}
void SignAccountHooks::OnNotifySDK_LogoutSuccess() {
  if (popup) popup->OnLogoutSuccess();
}
void SignAccountHooks::OnNotifySDK_LogoutFailure(const platform::SdkError& error) {
  if (popup) popup->OnFailure(error);
}

void SignAccountPopup::Awake() {
  PopupController::Awake();
  // The hook component sits on the popup's own object and holds a plain pointer back to it. Until
  // this assignment its callbacks do nothing.
  GetObject().AddComponent<SignAccountHooks>()->popup = this;
  if (gameCenter) gameCenter->SetActive(false);
  // The row closes up over the hidden button.
  if (grid) grid->Reposition();
  auto weak = WeakAs<SignAccountPopup>();
  auto bind = [&weak](widgets::UIButton& b, SdkLoginType type) {
    widgets::EventDelegate::Set(b.onClick, [weak, type] {
      if (auto* self = weak.Get()) self->OnClickLogin(type);
    });
  };
  bind(*googleButton, SdkLoginType::Google);
  bind(*faceBookButton, SdkLoginType::Facebook);
  bind(*gameCenterButton, SdkLoginType::GameCenter);
  bind(*guestButton, SdkLoginType::Guest);
  widgets::EventDelegate::Set(backButton->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClickBackButton();
  });
}

void SignAccountPopup::OnClickLogin(SdkLoginType type) {
  auto* hub = routine::Hub<routine::HubSdk>();
  if (!hub) return;
  if (!core::GameData::SDKLogined) {
    hub->ReqSDK_Login(type);
  } else {
    // An open session has to end before another login. The choice is stored before the logout
    // request, because OnLogoutSuccess reads it: a click on Google stores Google, logs out, then
    // logs in with Google.
    loginType = type;
    hub->ReqSDK_LogOut();
  }
}

void SignAccountPopup::OnClickBackButton() {
  // Closing without a choice must not leave the login screen waiting with nothing running.
  Restart();
}

void SignAccountPopup::Restart() {
  // Saved before the state change, so the restarted login finds the marker. It is saved even when
  // the popup service is absent and no restart can be requested.
  rules::GameUtils::SaveDeviceOption(nDataTables::LocalSaveKey::LSK_LastSDKLoginType,
                                     static_cast<int32_t>(INT_MIN));
  if (auto* ui = core::services::Get<core::services::NetworkPopups>()) {
    ui->ChangeGameState(core::services::NetStateChange::Restart);
  }
}

void SignAccountPopup::OnLoginSuccess() {
  auto* ui = core::services::Get<core::services::NetworkPopups>();
  if (!ui) return;
  ui->ClosePopup(core::services::NetPopup::SignAccount);
  ui->ChangeGameState(core::services::NetStateChange::Restart);
}

void OpenSdkErrorPopup(const platform::SdkError& error, core::voidDelegate ok) {
  // The SDK's codes have their own texts (and the support button); they are no network keys.
  const auto code = static_cast<platform::SdkErrorCode>(error.Code);
  // The two branches exclude each other, so ok is moved at most once. With neither a UI manager
  // nor a network manager, ok is dropped and never runs.
  if (ui::UIManager::HasInstance()) {
    ui::GameUtils::SDKErrPopup(code, std::move(ok));
  } else if (auto* net = net::NetworkManager::instance()) {
    net->ShowErrorPopup(rules::GameUtils::GetSDKErrString(code), std::move(ok));
  }
}

void SignAccountPopup::OnFailure(const platform::SdkError& error) {
  auto weak = WeakAs<SignAccountPopup>();
  // Serves failed logins and failed logouts alike. The restart waits for the user's OK, so the
  // error text can be read first.
  OpenSdkErrorPopup(error, [weak] {
    if (auto* self = weak.Get()) self->Restart();
  });
}

void SignAccountPopup::OnLoginCancel() {
  core::Debug::Log("SignAccountPopup.OnNotifySDK_LoginCancel");
  Restart();
}

void SignAccountPopup::OnLogoutSuccess() {
  if (auto* hub = routine::Hub<routine::HubSdk>()) hub->ReqSDK_Login(loginType);
}

void RegisterSignAccountPopup() {
  ui::UIManager::RegisterPopupController<SignAccountPopup>(ui::PopupType::SignAccount);
}

}  // namespace login
