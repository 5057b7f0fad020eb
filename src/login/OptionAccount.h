// The account pages: who is playing and which services the account is linked to, linking and
// unlinking, changing to another account, starting a new guest account and deleting the member.
// Every step is a platform SDK request through the hub whose result comes back as a hub hook.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/GameNotification.h"
#include "login/OptionPages.h"
#include "platform/PlatformSdk.h"
#include "widgets/Sprite.h"
#include "widgets/UIInput.h"

namespace login {

// Forwards the SDK hooks a page listens to while it is open.
class SdkHookRelay : public core::GameNotification {
 public:
  using Error = std::function<void(const platform::SdkError&)>;
  std::function<void()> loginSuccess, loginCancel, logoutSuccess, deleteMemberSuccess,
      createLinkingSuccess, deleteLinkingSuccess;
  Error loginFailure, logoutFailure, deleteMemberFailure, createLinkingFailure,
      deleteLinkingFailure;

  void OnNotifySDK_LoginSuccess() override { Run(loginSuccess); }
  void OnNotifySDK_LoginFailure(const platform::SdkError& e) override { Run(loginFailure, e); }
  void OnNotifySDK_LoginCancel() override { Run(loginCancel); }
  void OnNotifySDK_LogoutSuccess() override { Run(logoutSuccess); }
  void OnNotifySDK_LogoutFailure(const platform::SdkError& e) override { Run(logoutFailure, e); }
  void OnNotifySDK_DeleteMemberSuccess() override { Run(deleteMemberSuccess); }
  void OnNotifySDK_DeleteMemberFailure(const platform::SdkError& e) override {
    Run(deleteMemberFailure, e);
  }
  void OnNotifySDK_CreateLinkingSuccess() override { Run(createLinkingSuccess); }
  void OnNotifySDK_CreateLinkingFailure(const platform::SdkError& e) override {
    Run(createLinkingFailure, e);
  }
  void OnNotifySDK_DeleteLinkingSuccess() override { Run(deleteLinkingSuccess); }
  void OnNotifySDK_DeleteLinkingFailure(const platform::SdkError& e) override {
    Run(deleteLinkingFailure, e);
  }

 private:
  static void Run(const std::function<void()>& f) {
    if (f) f();
  }
  static void Run(const Error& f, const platform::SdkError& e) {
    if (f) f(e);
  }
};

// A link row of the account page or of the linking page; it redraws on every link result.
class OptionAccountItem : public widgets::View {
 public:
  widgets::Part<widgets::UISprite> spPlatform{this, "Platform"};
  widgets::Part<widgets::UILabel> lbTitle{this, "Title"};
  widgets::Part<engine::Object> objBind{this, "Bind"};
  widgets::Part<engine::Object> objUnbind{this, "Unbind"};
  // Each button lives in the half shown for its state, so a row offers one of them.
  widgets::Part<widgets::UIButton> unbindButton{this, "Bind/UnbindButton"};
  widgets::Part<widgets::UIButton> bindButton{this, "Unbind/BindButton"};
  // A linked row links again from its own half (another account of the same service).
  widgets::Part<widgets::UIButton> bindChangeButton{this, "Bind/BindChangeButton"};
  platform::SdkLinkingType type = platform::SdkLinkingType::Google;
  bool linkagePage = false;  // the linking page's titles say linked / not linked

  void SetBindType(platform::SdkLinkingType t) { type = t; }
  void SetUI();
  void OnClickUnBindButton();
  void OnClickBindButton();
  void OnClickBindChange() { OnClickBindButton(); }

 protected:
  void Awake() override;
};
using OptionAccountLinkageItem = OptionAccountItem;

class OptionAccountUI : public OptionPage {
 public:
  widgets::Part<widgets::UITexture> txGreatman{this, "Greatman"};
  widgets::Part<widgets::UILabel> lbLordName{this, "LordName"};
  widgets::Part<widgets::UILabel> lbTownLevel{this, "TownLevel"};
  widgets::Part<widgets::UILabel> lbContinent{this, "Continent"};
  widgets::Part<widgets::UIGrid> grid{this, "Grid"};
  widgets::Part<widgets::UIButton> linkageButton{this, "LinkageButton"};
  widgets::Part<widgets::UIButton> changeButton{this, "ChangeButton"};
  widgets::Part<widgets::UIButton> newAccountButton{this, "NewAccountButton"};
  widgets::Part<widgets::UIButton> deleteButton{this, "DeleteButton"};
  std::vector<OptionAccountItem*> bindItems;
  // A new-account sequence started from this page is running.
  bool thisPopupRequest = false;

  void SetUI();
  OptionAccountItem* AddBindItem(platform::SdkLinkingType type);
  void OnClickAccountLinkageBtn();
  void OnClickAccountChangeBtn();
  void OnClickDestroyAccount();
  void OnClickNewAccountBtn();
  void NewAccount();
  void OpenDeleteAccountPopup();

 protected:
  void Awake() override;
  void Start() override { SetUI(); }

 private:
  // The end of the new-account sequence, on any outcome.
  void EndRequest(bool deleted);
};

class OptionAccountLinkageUI : public OptionPage {
 public:
  widgets::Part<widgets::UILabel> lbExplain{this, "Explain"};
  widgets::Part<widgets::UIGrid> grid{this, "Grid"};
  std::vector<OptionAccountItem*> items;

  void SetUI();
  OptionAccountItem* AddChildItem(platform::SdkLinkingType type);

 protected:
  void Awake() override;
  void Start() override { SetUI(); }
};

class OptionAccountAdvicePopup : public OptionPage {
 public:
  void OnMove();

 protected:
  void Awake() override;
};

class OptionAccountChangeItem : public widgets::View {
 public:
  using OnClickChangeBtnCB = std::function<void(platform::SdkLoginType)>;
  OnClickChangeBtnCB itemClickCB;
  widgets::Part<widgets::UISprite> spPlatform{this, "Platform"};
  widgets::Part<widgets::UILabel> lbBtn{this, "Button/Label"};
  widgets::Part<widgets::UIButton> button{this, "Button"};
  platform::SdkLoginType type = platform::SdkLoginType::Google;

  void SetBindType(platform::SdkLoginType t, OnClickChangeBtnCB cb);
  void SetUI();
  void OnClickChangeBtn() {
    if (itemClickCB) itemClickCB(type);
  }

 protected:
  void Awake() override;
};

class OptionAccountChangeUI : public OptionPage {
 public:
  widgets::Part<widgets::UIGrid> grid{this, "Grid"};
  std::vector<OptionAccountChangeItem*> items;
  platform::SdkLoginType tempChangeType = platform::SdkLoginType::None;

  void SetUI();
  OptionAccountChangeItem* AddChildItem(platform::SdkLoginType type);
  void OnItemClick(platform::SdkLoginType type);
  void ChangeAccount();
  void GuestReLogin();
  void GameRestart();

 protected:
  void Awake() override;
  void Start() override { SetUI(); }

 private:
  void LoginFailed(int code);
};

class OptionDeleteAccountUI : public OptionPage {
 public:
  widgets::Part<widgets::UIInput> ConfirmInput{this, "Input"};
  widgets::Part<widgets::UISprite> CheckSprite{this, "Check"};
  widgets::Part<widgets::UIButton> ConfirmBtn{this, "ConfirmButton"};
  widgets::Part<widgets::UILabel> deleteTipLabel{this, "Tip"};
  bool bCheckSpell = false;

  void OnChangeInput();
  void OnClickConfirmBtn();

 protected:
  void Awake() override;
  void Start() override;
};

void RegisterAccountPopups();

}  // namespace login
