// The login screen: the view of the Login state. It signs in (platform SDK or a typed id),
// logs in at the login server, connects to the continent server, asks for its versions, logs
// into the game, checks the bundles, then runs the initial data chain beside the table load and
// enters the town once both are done.
//
//   login::RegisterLoginScreen();     // the UI manager builds a LoginUI on every change to Login
//
// The chain lives in a LoginSession that outlives the screen, so replies that arrive after the
// screen is gone land in the holders and never in a destroyed view. An error popup puts the
// screen into its error state: its routines stop and the entry is refused.
#pragma once

#include <vector>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/GameNotification.h"
#include "engine/Routine.h"
#include "login/LoginChain.h"
#include "ui/LoginErrorState.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/UIInput.h"
#include "widgets/View.h"

namespace engine {
class Asset;
}

namespace login {

// A step of the login's last work that waits for a later feature.
struct WaitingLoginStep {
  const char* step;
  const char* waitsFor;
  const char* fillsWith;  // the qualified operation that will run the step
};
// StartBackgroundRoutine's steps, the entry's completion steps and the countdowns of the chain's
// replies that wait.
const std::vector<WaitingLoginStep>& WaitingBackgroundSteps();

// The long-lived owner of the chain (one per process).
class LoginSession {
 public:
  static LoginSession& Get();
  LoginChain& Chain() { return *chain_; }
  // A new chain for a new pass (the old one's late replies are ignored by its generation).
  LoginChain& Renew();

 private:
  LoginSession();
  std::unique_ptr<ChainTransport> transport_;
  std::unique_ptr<LoginChain> chain_;
};

class LoginUI;

// The screen's hub observer: it registers when the screen starts and hands the hooks over.
class LoginHooks : public core::GameNotification {
 public:
  LoginUI* screen = nullptr;
  void OnNotifySDK_Init() override;
  void OnNotifySDK_LoginSuccess() override;
  void OnNotifySDK_LoginFailure(const platform::SdkError& error) override;
  void OnNotifySDK_LoginCancel() override;
  void OnNotifyNetworkErrorPopup() override;

 protected:
  void Init() override;
};

class LoginUI : public widgets::View, public ui::LoginErrorState {
 public:
  // Whether the device reports any internet connection; unset counts as connected.
  static inline std::function<bool()> internetReachable;
  // With ApplicationData::bFieldPreload the field view is built during the loading (hidden) and
  // filled before the last steps; the field area installs both.
  static inline std::function<void()> fieldPreloadBuild;
  static inline std::function<void(core::voidDelegate done)> fieldPreloadInit;
  float LogoTime = 3.0f;
  widgets::Part<engine::Object> LogoObj{this, "Logo"};
  widgets::Part<engine::Object> BGObj{this, "BG"};
  widgets::Part<engine::Object> LoginObj{this, "LoginPanel"};
  widgets::Part<widgets::UIInput> IdInput{this, "LoginPanel/IdInput"};
  widgets::Part<widgets::UIButton> SubmitButton{this, "LoginPanel/Submit"};
  widgets::Part<widgets::UILabel> IdInputLabel{this, "LoginPanel/IdInput/Label"};
  widgets::Part<widgets::UILabel> SubmitLabel{this, "LoginPanel/Submit/Label"};
  widgets::Part<engine::Object> LoginFlowObj{this, "Flow"};
  widgets::Part<widgets::UILabel> LoginFlowLabel{this, "Flow/Label"};
  widgets::Part<engine::Object> GaugeObj{this, "Gauge"};
  widgets::Part<widgets::UIProgressBar> GaugeBar{this, "Gauge/Bar"};
  widgets::Part<engine::Object> ConnectingObj{this, "Connecting"};
  widgets::Part<widgets::UILabel> VersionLabel{this, "Version"};

  static constexpr const char* kFlowSheet = "String_UI_LoginFlow";
  // The typed-id panel's texts: key 1 the input's placeholder, key 2 the submit button.
  static constexpr const char* kPanelSheet = "String_UI_Login";

  bool isErrorState = false;
  bool isLoginState = false;
  std::string LoginID;
  // How many times this screen entered the game (0 or 1).
  int EntryCount() const { return entries_; }

  void SetGaugeBar(float percent);
  void SetLoginFlowLabel(int idx);
  void RestartGame();
  void SetId(const std::string& id) { LoginID = id; }
  void OnSubmitLogin();

  void InitLoginUI();
  void OnNotifySDK_Init();
  void OnNotifySDK_LoginSuccess();
  void OnNotifySDK_LoginFailure(const platform::SdkError& error);
  void OnNotifySDK_LoginCancel();
  void OnNotifyNetworkErrorPopup();
  // The network error popup was answered: the screen accepts input again, and a load the popup
  // stopped goes on unless the login itself was refused (its OK restarts the game).
  void CancelLoginNetworkLoading() override;

  // The typed-id login is refused on the live service; false when it was.
  bool SetLoginData();
  void StartLogin();
  // Loads the tables and the music over several frames (once per process).
  void StartPreLoadData();
  // A recommended-alliance flag material; null (and a log line) when it is missing.
  static std::shared_ptr<engine::Asset> LoadMaterial(const std::string& name);

 protected:
  void Awake() override;

 private:
  friend class LoginHooks;
  void Init();
  void SetBG();
  void OptionSettingLoad();
  void LoginByExtAuth();
  void RspWorldLogin(const std::any& reply);
  void WorldSendError(const std::string& error);
  void RspConnect();
  void RspGetServerVersions(const std::any& reply);
  void RspLogin();
  void OnCompleteAssetbundleDownload();
  void OnErrorAssetbundleDownload();
  static bool Reachable();
  // The missing-network popup whose OK restarts the game.
  void OpenNetworkErrorRestart();
  void OpenNetworkError(core::voidDelegate ok);
  // The server answered with something the login cannot go on from: logged with what is wrong,
  // and shown as the server's fault rather than the network's.
  void OpenServerFault(std::string_view fault, core::voidDelegate ok);
  void StartCheckPreLoadData();
  void StartBackgroundRoutine();
  void ChangeGameState();
  void OpenTableLoadError();

  static engine::Routine LogoTimer(LoginUI* self);
  static engine::Routine PreLoadData(LoginUI* self);
  static engine::Routine CheckPreLoadData(LoginUI* self);
  static engine::Routine PreLoadData2(LoginUI* self);

  engine::RoutineHandle logo_, preload_, wait_, last_;
  bool chainDone_ = false;
  // What an error popup stopped or held back, for its OK to take up again.
  struct Stopped {
    bool preload = false, wait = false, last = false, chainEnd = false, entry = false;
  } stopped_;
  bool chainFailed_ = false;
  int entries_ = 0;
};

// Makes LoginUI the Login state's view.
void RegisterLoginScreen();

}  // namespace login
