/*
 * Takes the player from sign-in to the town, one callback handing over to the next: SDK or typed
 * id, world login, continent connection, server versions, login, bundle download. After the
 * download the login chain and the table preload run side by side and meet in CheckPreLoadData;
 * PreLoadData2, StartBackgroundRoutine and ChangeGameState finish the entry. Progress that must
 * outlast the screen sits in core::GameData, and the chain belongs to LoginSession. A network
 * error popup stops the running routines and notes them in stopped_, from which
 * CancelLoginNetworkLoading resumes. Callbacks hold the screen weakly, so late replies to a closed
 * screen do nothing.
 */
#include "login/LoginUI.h"

#include "login/DevLoginPanel.h"
#include "login/ServerCheckUI.h"
#include "login/SignAccountPopup.h"

#include <climits>
#include <utility>

#include "base/Enum.h"
#include "base/Format.h"
#include "core/ApplicationData.h"
#include "core/AssetManager.h"
#include "core/AtlasInfo.h"
#include "core/Debug.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/QuestEventHolders.h"
#include "core/Resmanager.h"
#include "core/services/HubTown.h"
#include "core/services/HubTutorial.h"
#include "core/services/NetworkPopups.h"
#include "core/services/NotificationHub.h"
#include "core/services/Services.h"
#include "core/services/WorldViews.h"
#include "engine/DeviceStore.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "net/LoginServerApi.h"
#include "net/NetworkErrorActionManager.h"
#include "net/NetworkManager.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/EventCommands.h"
#include "protocol/LoginCommands.h"
#include "routine/GameRoutine.h"
#include "routine/HubAccess.h"
#include "rules/device/DeviceSettings.h"
#include "rules/device/LocalSave.h"
#include "rules/device/LordRules.h"
#include "rules/event/RankingEventRules.h"
#include "rules/text/TextCheck.h"
#include "tables/DataTables.h"
#include "tables/groups/QuestTable.h"
#include "tables/groups/TitleMappingTable.h"
#include "text/QorLocal.h"
#include "text/QorLocalize.h"
#include "text/TranslateManager.h"
#include "ui/Sound.h"
#include "ui/UIManager.h"
#include "widgets/ViewTemplate.h"

namespace login {

namespace pc = packet_client2continent;
namespace pl = packet_client2login;
using nDataTables::LocalSaveKey;

namespace {

// Kept under LSK_LastSDKLoginType in place of a login type. OnNotifySDK_Init must compare against
// it before casting the saved number to SdkLoginType.
constexpr int32_t kAskSignInMarker = INT_MIN;

// A template need not supply every part, so an unbound one is skipped instead of dereferenced.
void SetActive(widgets::Part<engine::Object>& part, bool active) {
  if (part) part->SetActive(active);
}

// The screen works with whichever UI is installed (the UI manager, or the run's stand-in).
core::services::NetworkPopups* Popups() {
  return core::services::Get<core::services::NetworkPopups>();
}

// With no UI installed the change is dropped silently.
void ChangeState(core::services::NetStateChange change) {
  if (auto* ui = Popups()) ui->ChangeGameState(change);
}

// No installed UI counts as not open, so OnNotifySDK_LoginSuccess then carries on with the login.
bool IsOpen(core::services::NetPopup popup) {
  auto* ui = Popups();
  return ui && ui->IsPopupOpen(popup);
}

// Reached both from SDK init and from a cancelled sign-in; the open check keeps a second popup
// from being stacked on the first.
void OpenSignAccount() {
  auto* ui = Popups();
  if (ui && !ui->IsPopupOpen(core::services::NetPopup::SignAccount)) {
    ui->OpenPopup(core::services::NetPopup::SignAccount);
  }
}

// The login cannot go on from what the server sent.
constexpr int kServerFaultKey = 100050;

std::string NetworkErrorText(int key) {
  return net::NetworkErrorActionManager::Text(net::NetworkErrorActionManager::kNetworkErrorSheet,
                                              key);
}

}  // namespace

// --- The session ---------------------------------------------------------------------------

LoginSession& LoginSession::Get() {
  // Built on first use and kept until the process ends, which is what lets a chain outlive the
  // screen that started it.
  static LoginSession session;
  return session;
}

// The chain is built on *transport_, so the class must declare transport_ before chain_: members
// are initialised in declaration order, whatever the order written here.
LoginSession::LoginSession()
    : transport_(std::make_unique<NetworkChainTransport>()),
      chain_(std::make_unique<LoginChain>(*transport_)) {}

// Assigning the new chain destroys the previous one together with its onComplete and onError, so a
// reference from an earlier call must not be used afterwards. The transport is kept and serves
// each chain in turn.
LoginChain& LoginSession::Renew() {
  chain_ = std::make_unique<LoginChain>(*transport_);
  return *chain_;
}

// --- Hooks -----------------------------------------------------------------------------------

void LoginHooks::Init() {
  // LoginUI::Awake sets screen after AddComponent has returned. A notification that comes before
  // that, like one that comes after the screen is gone, is ignored.
  if (screen) screen->Init();
}
void LoginHooks::OnNotifySDK_Init() {
  if (screen) screen->OnNotifySDK_Init();
}
void LoginHooks::OnNotifySDK_LoginSuccess() {
  if (screen) screen->OnNotifySDK_LoginSuccess();
}
void LoginHooks::OnNotifySDK_LoginFailure(const platform::SdkError& error) {
  if (screen) screen->OnNotifySDK_LoginFailure(error);
}
void LoginHooks::OnNotifySDK_LoginCancel() {
  if (screen) screen->OnNotifySDK_LoginCancel();
}
void LoginHooks::OnNotifyNetworkErrorPopup() {
  if (screen) screen->OnNotifyNetworkErrorPopup();
}

// --- The screen ------------------------------------------------------------------------------

void LoginUI::Awake() {
  View::Awake();
  GetObject().AddComponent<LoginHooks>()->screen = this;
  // The widgets store these handlers, so they capture a weak reference and look the screen up
  // again at each event; a captured this could dangle.
  auto weak = WeakAs<LoginUI>();
  if (IdInput) {
    widgets::EventDelegate::Set(IdInput->onChange, [weak] {
      if (auto* self = weak.Get()) self->SetId(self->IdInput->Value());
    });
    widgets::EventDelegate::Set(IdInput->onSubmit, [weak] {
      if (auto* self = weak.Get()) self->OnSubmitLogin();
    });
  }
  // The button and the input's submit event share OnSubmitLogin, whose isLoginState check ignores
  // the second of two quick submits.
  if (SubmitButton) {
    widgets::EventDelegate::Set(SubmitButton->onClick, [weak] {
      if (auto* self = weak.Get()) self->OnSubmitLogin();
    });
  }
  // A template may localize the panel itself; otherwise its labels follow the game language.
  const std::pair<widgets::UILabel*, const char*> panelTexts[] = {{IdInputLabel.Get(), "1"},
                                                                  {SubmitLabel.Get(), "2"}};
  for (const auto& [label, key] : panelTexts) {
    if (!label || label->GetObject().GetComponent<text::QorLocalize>()) continue;
    auto* localize = label->GetObject().AddComponent<text::QorLocalize>();
    localize->LocalFileName = kPanelSheet;
    localize->key = key;
    localize->OnLocalize(key);  // it ran once when added, before it had a sheet
  }
}

// Resets the shared login flags and the widgets, then hands over to InitLoginUI. That call has to
// stay last: with the SDK bypassed and a login request kept from before, it starts the login at
// once, and resets made after it would wipe the running pass.
void LoginUI::Init() {
  SetBG();
  core::GameData::NewAccount_DataReset();
  OptionSettingLoad();
  auto* net = net::NetworkManager::instance();
  // Without a network manager the server counts as Commercial, so the label shows the short form
  // and the typed-id login is judged by that server's rule.
  const auto server = net ? net->GameServer() : net::eGameServer::Commercial;
  if (VersionLabel) {
    if (server == net::eGameServer::Commercial) {
      VersionLabel->SetText(base::Format("v{0}", core::ApplicationData::GameVersion));
    } else {
      // For example, server Update with game version 1.2.3 and QA version 4 reads "Update v1.2.3
      // QA v4".
      VersionLabel->SetText(base::Format("{0} v{1} QA v{2}", base::EnumName(server),
                                         core::ApplicationData::GameVersion,
                                         core::ApplicationData::QAVersion));
    }
  }
  core::GameData::isLoginStateComplete = false;
  core::GameData::bShowFirstPopupAfterLogin = false;
  // The flag works as "already shown": while it is false the logo appears, and setting it true on
  // the next line hides the logo at later calls of Init.
  SetActive(LogoObj, !core::ApplicationData::bShowLogo);
  core::ApplicationData::bShowLogo = true;
  SetActive(BGObj, false);
  SetActive(LoginObj, false);
  const bool ios = core::ApplicationData::MarketType == nDataTables::AppMarketType::AMT_IOS;
  // Exactly one of the two is shown: the connecting object on iOS, the gauge elsewhere.
  // SetGaugeBar is still called on iOS and then only moves a hidden bar.
  SetActive(ConnectingObj, ios);
  SetActive(GaugeObj, !ios);
  SetGaugeBar(0);
  SetActive(LoginFlowObj, false);
  isErrorState = false;
  InitLoginUI();
}

// Chooses the title prefab group by language and builds it under BGObj. With nothing saved, the
// device language is looked up in TitleImage_Mapping_System; a saved name is parsed to a
// SystemLanguageType and looked up in TitleImage_Mapping_ROC. The first matching row wins in both
// tables.
void LoginUI::SetBG() {
  // The lord-local key of the lord logged in before (an empty lord id before any login); the
  // bundles are not there yet, so the title tables come from the built-in resources.
  std::string saved;
  rules::GameUtils::LoadLocalData(LocalSaveKey::LSK_LoginBG, saved);
  auto& tables = datatables::DataTables::instance();
  // Must come before TitleMappingTable() is asked for, since this load supplies the rows searched
  // below.
  tables.LoadLoginDataAtResFolder();
  auto titles = datatables::TitleMappingTable();
  std::string group;
  if (saved.empty()) {
    const auto device = text::ToTableLanguage(GetEngine().GetApplication().GetSystemLanguage());
    for (const auto& row : titles->TitleImage_Mapping_System)
      if (row.SystemLanguage == device) {
        group = row.TitlePrefebGroup;
        break;
      }
  } else if (const auto type = base::ParseEnum<nDataTables::SystemLanguageType>(saved)) {
    for (const auto& row : titles->TitleImage_Mapping_ROC)
      if (row.SystemLanguageType == *type) {
        group = row.TitlePrefebGroup;
        break;
      }
  }
  // No row, or a name that is no language: the background stays empty.
  if (group.empty() || !BGObj) return;
  if (!widgets::ViewTemplates::Instantiate(GetEngine(), "UI/Login/LoginUI/" + group, BGObj.Get()))
    core::Debug::Log("LoginUI: no title background " + group);
}

// Returns null after logging when the material cannot be loaded, so the caller has to check the
// result.
std::shared_ptr<engine::Asset> LoginUI::LoadMaterial(const std::string& name) {
  const std::string path = "Building_Atlas_Common/Common_RecommendAllianceFlag/" + name;
  auto material = core::Resmanager::Load(path, "mat");
  if (!material) core::Debug::Log(path + "가 널임");
  return material;
}

void LoginUI::OptionSettingLoad() {
  namespace GU = rules::GameUtils;
  // Absent keys get their defaults first (volumes 1, not muted).
  for (auto key : {LocalSaveKey::LSK_MuteBGM, LocalSaveKey::LSK_VolumeBGM, LocalSaveKey::LSK_MuteSE,
                   LocalSaveKey::LSK_VolumeSE}) {
    GU::LoadDeviceOptionInit(key);
  }
  // The locals start at the same defaults as the keys: not muted, volume 1.
  bool muteBGM = false, muteSE = false;
  float volumeBGM = 1, volumeSE = 1;
  GU::LoadDeviceOption(LocalSaveKey::LSK_MuteBGM, muteBGM);
  GU::LoadDeviceOption(LocalSaveKey::LSK_VolumeBGM, volumeBGM);
  GU::LoadDeviceOption(LocalSaveKey::LSK_MuteSE, muteSE);
  GU::LoadDeviceOption(LocalSaveKey::LSK_VolumeSE, volumeSE);
  ui::Sound* sound = ui::Sound::instance();
  sound->SetMuteBGM(muteBGM);
  sound->SetVolumeBGM(volumeBGM);
  sound->SetMuteSE(muteSE);
  sound->SetVolumeSE(volumeSE);
}

// Takes 0 to 100 while the bar takes 0 to 1, so 30 sets 0.3. The steps must keep rising or the bar
// jumps back: 1 to 5 up to the server versions, 30 after the login, 45 after the bundles, 65 after
// the tables, 100 before entry.
void LoginUI::SetGaugeBar(float percent) {
  if (GaugeBar) GaugeBar->SetValue(percent / 100.0f);
}

void LoginUI::SetLoginFlowLabel(int idx) {
  if (LoginFlowLabel) text::LocalizeLabel(*LoginFlowLabel, kFlowSheet, idx);
}

void LoginUI::RestartGame() { ChangeState(core::services::NetStateChange::Restart); }

// An unset probe counts as reachable, so the check only has an effect where a probe was installed.
bool LoginUI::Reachable() { return !internetReachable || internetReachable(); }

void LoginUI::OpenNetworkErrorRestart() {
  auto weak = WeakAs<LoginUI>();
  OpenNetworkError([weak] {
    if (auto* self = weak.Get()) self->RestartGame();
  });
}

// ok is handed to the popup as its OK action. Without a network manager there is no popup and ok
// is not called.
void LoginUI::OpenNetworkError(core::voidDelegate ok) {
  if (auto* net = net::NetworkManager::instance()) {
    net->ShowErrorPopup(NetworkErrorText(10001), std::move(ok));
  }
}

// The fault text goes to the log only; the player sees the general server fault message from the
// network error sheet.
void LoginUI::OpenServerFault(std::string_view fault, core::voidDelegate ok) {
  engine::log::Error("LoginUI: " + std::string(fault));
  if (auto* net = net::NetworkManager::instance()) {
    net->ShowErrorPopup(NetworkErrorText(kServerFaultKey), std::move(ok));
  }
}

// --- Sign-in -----------------------------------------------------------------------------------

void LoginUI::InitLoginUI() {
  // Also the retry point after a failed world login, not just the tail of Init, so it clears the
  // error state itself.
  isErrorState = false;
  if (core::ApplicationData::bBypassSDK) {
    // A bypassed login repeated in the same run reuses the kept worldLoginData: no panel opens and
    // SetLoginData is not called again.
    if (core::GameData::bLoginGame && core::GameData::worldLoginData) {
      SetActive(LogoObj, false);
      StartLogin();
    } else {
      // While this is true OnSubmitLogin returns at once, so it must be false before the panel can
      // accept an id.
      isLoginState = false;
      SetActive(LoginObj, true);
      // The developer panel's last typed id, ready to submit.
      if (auto* store = core::ApplicationData::DeviceStore(); store && IdInput) {
        LoginID = store->GetString(MainUI_LoginIDTest::kSavedIdKey);
        IdInput->SetValue(LoginID);
      }
    }
  } else {
    if (core::GameData::bLoginGame) {
      SetActive(LogoObj, false);
    } else {
      SetActive(LoginFlowObj, true);
      SetLoginFlowLabel(0);
    }
    // The request only starts the SDK; the login continues when OnNotifySDK_Init arrives through
    // LoginHooks.
    if (Reachable()) {
      if (auto* hub = routine::GameRoutine::instance()) hub->ReqSDK_Init();
    } else {
      OpenNetworkErrorRestart();
    }
  }
  // A retry comes through here again, so the earlier timer is stopped first and just one is left
  // to hide the logo.
  logo_.Stop();
  logo_ = StartRoutine(LogoTimer(this));
}

engine::Routine LoginUI::LogoTimer(LoginUI* self) {
  // The background goes active before the wait, so it is already in place when the logo
  // disappears.
  SetActive(self->BGObj, true);
  co_await engine::WaitSeconds{self->LogoTime};
  SetActive(self->LogoObj, false);
}

void LoginUI::OnNotifySDK_Init() {
  if (isLoginState) return;  // a pass is already running on this screen
  SetGaugeBar(1);
  int32_t saved = 0;
  rules::GameUtils::LoadDeviceOption(LocalSaveKey::LSK_LastSDKLoginType, saved);
  if (saved == kAskSignInMarker) {
    OpenSignAccount();
    return;
  }
  core::GameData::SDKLoginType = static_cast<platform::SdkLoginType>(saved);
  if (auto* hub = routine::GameRoutine::instance()) hub->ReqSDK_Login(core::GameData::SDKLoginType);
}

void LoginUI::OnNotifySDK_LoginSuccess() {
  if (IsOpen(core::services::NetPopup::SignAccount)) return;  // the popup restarts
  if (isLoginState) return;
  // SetLoginData stores the request that StartLogin sends, so it must come first. It returns false
  // only for a typed id that is refused.
  if (SetLoginData()) StartLogin();
}

void LoginUI::OnNotifySDK_LoginFailure(const platform::SdkError& error) {
  // OK quits the game for NotInitialized and restarts it for every other code.
  const bool notInit = error.Code == static_cast<int32_t>(platform::SdkErrorCode::NotInitialized);
  auto weak = WeakAs<LoginUI>();
  core::voidDelegate ok = [weak, notInit] {
    auto* self = weak.Get();
    if (!self) return;
    if (notInit) {
      self->GetEngine().Quit();
    } else {
      self->RestartGame();
    }
  };
  OpenSdkErrorPopup(error, std::move(ok));
}

void LoginUI::OnNotifySDK_LoginCancel() {
  // A cancelled sign-in leaves nothing running: ask again how to sign in.
  isLoginState = false;
  SetGaugeBar(0);
  OpenSignAccount();
}

void LoginUI::OnSubmitLogin() {
  if (isLoginState) return;
  // A refused id returns before the panel is hidden, leaving it open for another try.
  if (!SetLoginData()) return;
  SetActive(LoginObj, false);
  SetActive(LoginFlowObj, true);
  SetLoginFlowLabel(0);
  StartLogin();
}

// Fills GameData::worldLoginData from the typed id or from the SDK's user info. On false the
// stored request is left as it was, and neither caller starts the login.
bool LoginUI::SetLoginData() {
  auto* net = net::NetworkManager::instance();
  const auto server = net ? net->GameServer() : net::eGameServer::Commercial;
  if (core::ApplicationData::bBypassSDK) {
    if (!net::IsTestLoginAllowed(server)) {
      core::Debug::LogError("LoginUI: the typed login id is refused on this server");
      return false;
    }
    // An id the login server could not match (none, too long, spaces) is refused here, with why.
    if (const auto refused = rules::GameUtils::AccountIdRefusal(LoginID)) {
      core::Debug::Log("LoginUI: the typed login id is refused");
      if (auto* hub = routine::Hub<routine::HubCore>()) hub->OpenNotifyPopup(*refused);
      return false;
    }
    // Only MemberId is set; the other user fields keep their defaults in the request.
    platform::SdkUserInfo typed;
    typed.MemberId = LoginID;
    core::GameData::worldLoginData =
        net::MakeWorldLoginRequest(typed, core::GameData::DemandContinentNum);
  } else {
    core::GameData::worldLoginData =
        net::MakeWorldLoginRequest(core::GameData::SDKUserInfo, core::GameData::DemandContinentNum);
  }
  return true;
}

void LoginUI::StartLogin() {
  // Set before anything is sent: a second submit or SDK notification during the pass is then
  // ignored. WorldSendError clears it again for a retry.
  isLoginState = true;
  SetGaugeBar(2);
  if (Reachable()) {
    LoginByExtAuth();
  } else {
    OpenNetworkErrorRestart();
  }
  core::GameData::WorkingListCountList.clear();
}

void LoginUI::LoginByExtAuth() {
  SetLoginFlowLabel(0);
  auto* net = net::NetworkManager::instance();
  if (!net) return;
  const auto server = net->GameServer();
  auto op = net::WorldPacketType::LoginByExtAuth;
  if (core::ApplicationData::bBypassSDK) {
    // Checked again although SetLoginData already did so: InitLoginUI can start a login from the
    // kept worldLoginData without passing through SetLoginData.
    if (!net::IsTestLoginAllowed(server)) {
      core::Debug::LogError("LoginUI: the typed login id is refused on this server");
      isLoginState = false;
      return;
    }
    // A typed id uses the ForTest command except on LiveClone and Update, where it goes out under
    // the ordinary one. An SDK login keeps LoginByExtAuth on every server.
    if (server != net::eGameServer::LiveClone && server != net::eGameServer::Update) {
      op = net::WorldPacketType::LoginByExtAuthForTest;
    }
  }
  auto weak = WeakAs<LoginUI>();
  net->WorldSend(
      op, core::GameData::worldLoginData,
      [weak](const std::any&, const std::any& reply) {
        if (auto* self = weak.Get()) self->RspWorldLogin(reply);
      },
      [weak](const std::string& error) {
        if (auto* self = weak.Get()) self->WorldSendError(error);
      });
}

// An unreadable reply is shown as a server fault, any other error as a network error; OK retries
// from InitLoginUI in both cases. isLoginState has to be cleared before the retry, because
// OnNotifySDK_Init and OnSubmitLogin return at once while it is set.
void LoginUI::WorldSendError(const std::string& error) {
  auto weak = WeakAs<LoginUI>();
  auto again = [weak] {
    if (auto* self = weak.Get()) {
      self->isLoginState = false;
      self->InitLoginUI();
    }
  };
  if (error == net::kUnreadableReply)
    return OpenServerFault("the login reply is unreadable", again);
  OpenNetworkError(again);
}

void LoginUI::RspWorldLogin(const std::any& reply) {
  SetGaugeBar(3);
  // The pointer form of any_cast yields null on a type mismatch instead of throwing, so a reply of
  // the wrong type is treated like a null one and ContinentAddressOf judges both.
  auto* rsp = std::any_cast<std::shared_ptr<pl::RspLoginByExtAuthkey>>(&reply);
  std::string fault;
  const std::optional<net::HostPort> hp = net::ContinentAddressOf(rsp ? *rsp : nullptr, fault);
  auto weak = WeakAs<LoginUI>();
  if (!hp) {
    OpenServerFault(fault, [weak] {
      if (auto* self = weak.Get()) self->RestartGame();
    });
    return;
  }
  // The world server's reply only names the continent server; the requests that follow go over
  // this second connection.
  net::NetworkManager::instance()->StartMainConnect(hp->host, hp->port, [weak] {
    if (auto* self = weak.Get()) self->RspConnect();
  });
}

void LoginUI::RspConnect() {
  SetGaugeBar(4);
  auto weak = WeakAs<LoginUI>();
  net::NetworkManager::instance()->Send(pc::CommandID::GetServerVersions,
                                        pc::ReqGetServerVersions_data{},
                                        [weak](const std::any&, const std::any& reply) {
                                          if (auto* self = weak.Get())
                                            self->RspGetServerVersions(reply);
                                        });
}

void LoginUI::RspGetServerVersions(const std::any& reply) {
  SetGaugeBar(5);
  // A reply of another type leaves the stored versions and the CDN untouched, and the login still
  // goes on.
  if (auto* r = std::any_cast<std::shared_ptr<pc::RspGetServerVersions_data>>(&reply)) {
    core::GameData::rspGetServerVersions = *r;
    if (*r && core::AssetManager::instance()) {
      // Has to be set before RspLogin starts the bundle download.
      core::AssetManager::instance()->SetCDNIP((*r)->CDN.value_or(""));
    }
  }
  SetLoginFlowLabel(1);
  auto weak = WeakAs<LoginUI>();
  auto* hub = routine::GameRoutine::instance();
  if (!hub) return;
  // The range 0.05 to 0.3 is in bar units and joins the steps around it: 5 percent was set above
  // and RspLogin sets 30. Without a bar an empty gauge is passed.
  hub->ReqLogin(
      [weak] {
        if (auto* self = weak.Get()) self->RspLogin();
      },
      GaugeBar ? GaugeBar->WeakAs<widgets::UIProgressBar>() : routine::GameRoutine::Gauge{}, 0.05f,
      0.3f);
}

void LoginUI::RspLogin() {
  SetGaugeBar(30);
  net::NetworkManager::instance()->StartGetServerTickTimer();
  auto weak = WeakAs<LoginUI>();
  auto* am = core::AssetManager::instance();
  // With no asset manager there is nothing to download, so the step counts as complete at once.
  if (!am) {
    OnCompleteAssetbundleDownload();
    return;
  }
  // The download moves the gauge and writes its own steps (keys 2 to 4) on the flow caption.
  core::AssetDownloadView view;
  // The download reports fractions and SetGaugeBar takes percent: 0.45 becomes 45, the value
  // OnCompleteAssetbundleDownload then sets.
  view.setBar = [weak](float value) {
    if (auto* self = weak.Get()) self->SetGaugeBar(value * 100.0f);
  };
  view.showFlowText = [weak](int key) {
    if (auto* self = weak.Get()) self->SetLoginFlowLabel(key);
  };
  am->StartAssetbundleDownload(
      std::move(view), 0.3f, 0.45f,
      [weak] {
        if (auto* self = weak.Get()) self->OnCompleteAssetbundleDownload();
      },
      [weak] {
        if (auto* self = weak.Get()) self->OnErrorAssetbundleDownload();
      });
}

void LoginUI::OnErrorAssetbundleDownload() {
  if (auto* net = net::NetworkManager::instance()) net->ShowErrorPopup();
}

// --- Preload and entry ---------------------------------------------------------------------------

void LoginUI::OnCompleteAssetbundleDownload() {
  SetGaugeBar(45);
  if (core::GameData::AtlasInfo) core::GameData::AtlasInfo->Init();
  // The constant table's frame rate applies now that every bundle is there.
  engine::Application& app = GetEngine().GetApplication();
  app.SetTargetFrameRate(rules::GameUtils::GetFPS(app, true));
  SetLoginFlowLabel(5);
  // chainDone_, stopped_ and chainFailed_ belong to one pass. They are reset, and both callbacks
  // set, before chain.Start(), so whatever the chain reports finds them ready.
  chainDone_ = false;
  LoginChain& chain = LoginSession::Get().Renew();
  auto weak = WeakAs<LoginUI>();
  // The chain outlives the screen; a screen that is gone never enters the game.
  chain.onComplete = [weak] {
    auto* self = weak.Get();
    if (!self) return;
    // During an error popup StartCheckPreLoadData returns without doing anything. The mark lets
    // CancelLoginNetworkLoading call it again, since the chain reports its end here only once.
    if (self->isErrorState) self->stopped_.chainEnd = true;
    self->StartCheckPreLoadData();
  };
  stopped_ = {};
  chainFailed_ = false;
  chain.onError = [weak](CommandID command, ErrorCode error) {
    auto* self = weak.Get();
    if (!self) return;
    self->isErrorState = true;
    // Tells a refused chain step from a passing network error: CancelLoginNetworkLoading resumes
    // nothing once this is set.
    self->chainFailed_ = true;
    // The continent server answered: what stops the chain is its reply, not the network. The
    // fault takes over a popup the reply's own error action opened, whose OK may do nothing:
    // the stopped login must always offer its restart.
    self->OpenServerFault(
        "the " + base::EnumName(command) + " reply stops the login (" + base::EnumName(error) + ")",
        [weak] {
          if (auto* s = weak.Get()) s->RestartGame();
        });
  };
  chain.Start();
  // CheckPreLoadData waits for this flag as well as for the tables, so it must become true on
  // every path or the entry never starts.
  if (!core::GameData::isGetPurchaseItemsComplete) {
    if (auto* hub = routine::GameRoutine::instance()) {
      hub->ReqSDK_GetPurchaseItems();
    } else {
      core::GameData::isGetPurchaseItemsComplete = true;  // no hub, no store to wait for
    }
  }
  // The flag lives in GameData, not on the screen, so a later login in the same run skips the
  // preload once it has completed.
  if (!core::GameData::isPreLoadDataComplete) StartPreLoadData();
}

void LoginUI::StartPreLoadData() {
  // Stops a load still in progress, so two never write the gauge and the flag together.
  preload_.Stop();
  preload_ = StartRoutine(PreLoadData(this));
}

void LoginUI::OpenTableLoadError() {
  // Set before the popup opens, so a chain that finishes meanwhile cannot start the final steps
  // without tables.
  isErrorState = true;
  auto weak = WeakAs<LoginUI>();
  OpenNetworkError([weak] {
    if (auto* self = weak.Get()) self->RestartGame();
  });
}

engine::Routine LoginUI::PreLoadData(LoginUI* self) {
  self->SetLoginFlowLabel(6);
  auto& tables = datatables::DataTables::instance();
  // Runs the gauge from 45 to 65 percent, matching the steps set before and after it.
  co_await tables.LoadAllDataTables(0.45f, 0.65f, self->GaugeBar ? &*self->GaugeBar : nullptr);
  if (tables.LastFullLoadResult() == datatables::DataTables::FullLoadResult::Failed) {
    // Without the tables the town cannot be shown: say so instead of waiting forever.
    core::Debug::LogError("LoginUI: the table load failed");
    self->OpenTableLoadError();
    co_return;
  }
  self->SetGaugeBar(65);
  // Each NextFrame gives the new gauge value a frame to be drawn before the next blocking step.
  co_await engine::NextFrame{};
  ui::Sound::instance()->PreLoadBGM();
  self->SetGaugeBar(70);
  co_await engine::NextFrame{};
  if (core::ApplicationData::bFieldPreload && fieldPreloadBuild) fieldPreloadBuild();
  self->SetGaugeBar(85);
  co_await engine::NextFrame{};
  // Must remain the last step: a routine stopped earlier leaves the flag false, and the preload is
  // then started again from the beginning.
  core::GameData::isPreLoadDataComplete = true;
}

void LoginUI::StartCheckPreLoadData() {
  // The error check returns before chainDone_ is set, so a call refused during an error popup can
  // be repeated. Once set, the flag keeps a second wait from starting in the same pass.
  if (chainDone_ || isErrorState) return;
  chainDone_ = true;
  wait_ = StartRoutine(CheckPreLoadData(this));
}

engine::Routine LoginUI::CheckPreLoadData(LoginUI* self) {
  // Chain, tables and purchase items finish in no fixed order. The chain's end starts this
  // routine, and the two flags cover the rest.
  engine::WaitUntil loaded{[] {
    return core::GameData::isPreLoadDataComplete && core::GameData::isGetPurchaseItemsComplete;
  }};
  co_await loaded;
  if (core::ApplicationData::bFieldPreload && fieldPreloadInit) {
    auto weak = self->WeakAs<LoginUI>();
    // The field init reports back through a callback, perhaps after an error popup has opened, so
    // the error state is checked again before the last steps start.
    fieldPreloadInit([weak] {
      if (auto* s = weak.Get(); s && !s->isErrorState) s->last_ = s->StartRoutine(PreLoadData2(s));
    });
    co_return;
  }
  // Runs as a routine of its own, held in last_, so an error popup can stop and later resume it
  // apart from the wait.
  self->last_ = self->StartRoutine(PreLoadData2(self));
}

engine::Routine LoginUI::PreLoadData2(LoginUI* self) {
  self->SetLoginFlowLabel(7);
  auto* town = core::services::Get<core::services::HubTown>();
  // The power is calculated only here, once the chain and the tables are both complete.
  if (town && core::GameData::MyTownInfo)
    core::GameData::MyTownInfo->TotalPower = town->CalcPower();
  self->SetGaugeBar(95);
  co_await engine::NextFrame{};
  self->SetLoginFlowLabel(8);
  self->SetGaugeBar(100);
  co_await engine::NextFrame{};
  self->StartBackgroundRoutine();
}

// The login's last steps and countdowns the client has no feature for yet, in their order.
const std::vector<WaitingLoginStep>& WaitingBackgroundSteps() {
  static const std::vector<WaitingLoginStep> steps = {
      // Countdowns started from the chain's replies.
  };
  return steps;
}

// Starts the countdowns from records the chain has stored, so it must not run before the chain has
// ended. Each service is optional and its steps are skipped without it; the state change comes
// last.
void LoginUI::StartBackgroundRoutine() {
  if (auto* town = core::services::Get<core::services::HubTown>())
    town->StartCoroutineMarchFromWatchTower();
  text::TranslateManager::instance();  // reads its tables once
  auto* hub = routine::GameRoutine::instance();
  if (hub) hub->StartCoroutineNotiAppearRaidMonster();
  const auto& quest = core::GameData::QuestInfo;
  if (quest && quest->AchievementList_data) {
    const auto table = datatables::QuestTable();
    // A missing list is treated as empty, and a missing table gives false. With no quest info at
    // all the flag keeps its earlier value.
    const auto achievements = quest->AchievementList_data->AchievementList.value_or(
        std::vector<packet_client2continent::Achievement>{});
    core::GameData::bCompleteAchievement =
        table && rules::GameUtils::CheckCompleteAchievementState(
                     achievements, table->Quest_Achievement, table->Achievement_UI_Display);
  }
  if (const auto& skills = core::GameData::LordSkillInfo; skills && skills->SkillInfo) {
    core::GameData::bNewLordSkillPoint = rules::GameUtils::CheckNewLordSkillPoint(
        skills->SkillInfo->TotalSkillPoint, skills->SkillInfo->SpendSkillPoint);
  }
  if (hub) hub->ArtifactCollectionRewardNotiUpdate();
  if (auto* notices = core::services::Get<core::services::NotificationHub>())
    notices->SetRepresentativePackageData(true);
  if (hub) {
    hub->StartCoroutineRepeatPeriodTimer(true);
    // The chain stored the alliance's invasion record itself.
    hub->StartEndAllianceMonsterInvadeTimer();
    hub->StartWorldTreasureSkillTimer();
    hub->StartDurationActiveSkillTimer();
    hub->StartVoucherPackageBuffTimer();
    hub->StartNormalPackageTimer();      // the chain stored the normal offers
    hub->StartGoldShopFreeGiftTimer();   // and the first free-gift state
    hub->StartFlowergiftTimer();         // and the flower gift season's schedule
    hub->StartBankDepositTimer();        // and the bank record
    hub->StartTimeQuestResetTimer();     // and the time quests
  }
  SetActive(LoginFlowObj, false);
  ChangeGameState();
}

void LoginUI::ChangeGameState() {
  // An error popup during the last steps only postpones the entry: the mark makes
  // CancelLoginNetworkLoading call this again.
  if (isErrorState) {
    core::Debug::Log("isErrorState");
    stopped_.entry = true;
    return;
  }
  // Lets a single entry through, even if a resumed pass arrives here a second time.
  if (entries_ > 0) return;
  ++entries_;
  core::GameData::isLoginStateComplete = true;
  if (auto* net = net::NetworkManager::instance()) net->debugLog.ShowLoginDebug();
  // The forced tutorial starts where its first group's background is; its scenes own the
  // screen, so neither the forced-move notice nor the event notices are scheduled.
  auto* tutorial = core::services::Get<core::services::HubTutorial>();
  if (tutorial && tutorial->IsForcedTutoState()) {
    ChangeState(tutorial->StartsInField() ? core::services::NetStateChange::Field
                                          : core::services::NetStateChange::MyTown);
    return;
  }
  // The notices wait for the town: the state change closes every popup.
  auto entered = [] {
    if (auto* hub = routine::GameRoutine::instance()) hub->CheckForceMovedTown();
    rules::GameUtils::SetNotifyPopupWithStartEventTime();
  };
  // WorldViews takes the notices along with the state change. The plain change has no callback, so
  // there they run straight after it.
  if (auto* views = core::services::Get<core::services::WorldViews>()) {
    views->ChangeGameState(core::services::NetGameState::MyTown, entered);
  } else {
    ChangeState(core::services::NetStateChange::MyTown);
    entered();
  }
}

void LoginUI::OnNotifyNetworkErrorPopup() {
  isErrorState = true;
  // The marks are taken before the Stop calls, after which IsRunning could no longer tell what was
  // interrupted. Using |= keeps earlier marks when a second popup arrives before the first is
  // dismissed: the routines are already stopped by then, and plain assignment would lose them.
  stopped_.preload |= preload_.IsRunning();
  stopped_.wait |= wait_.IsRunning();
  stopped_.last |= last_.IsRunning();
  logo_.Stop();
  preload_.Stop();
  wait_.Stop();
  last_.Stop();
}

// Has to run before the UI manager first enters the Login state, because the factory set here
// builds that state's view.
void RegisterLoginScreen() {
  RegisterSignAccountPopup();
  RegisterServerCheckPopup();
  RegisterDeveloperPanel();
  ui::UIManager::SetStateViewFactory(ui::GameState::Login, [](engine::Object* parent) {
    auto* v =
        widgets::CreateView<LoginUI>(parent->GetEngine(), "UI/Login/LoginUI", parent, "LoginUI");
    return &v->GetObject();
  });
}

// Resumes what OnNotifyNetworkErrorPopup interrupted. The error state is cleared first, since
// StartCheckPreLoadData and ChangeGameState would otherwise return at once.
void LoginUI::CancelLoginNetworkLoading() {
  isErrorState = false;
  // Takes the marks and empties them in one step, so a popup that opens during the resumed work
  // records into a fresh set.
  const Stopped stopped = std::exchange(stopped_, {});
  // A refused login step ends the chain; its popup's OK restarts the game instead.
  if (chainFailed_) return;
  // A refused request beside the chain (its OK asks for the data again) would otherwise leave
  // the loading stopped for good.
  if (stopped.preload && !core::GameData::isPreLoadDataComplete) StartPreLoadData();
  // Only the furthest stage is resumed, as it implies the earlier ones are done. The preload is
  // handled apart because it runs beside the chain: if a popup interrupts both the table load and
  // the wait, the load starts over and the wait starts again for its flag.
  if (stopped.last) {
    last_ = StartRoutine(PreLoadData2(this));
  } else if (stopped.wait) {
    // Started directly, because chainDone_ is already true by now and StartCheckPreLoadData would
    // refuse.
    wait_ = StartRoutine(CheckPreLoadData(this));
  } else if (stopped.chainEnd) {
    StartCheckPreLoadData();
  } else if (stopped.entry) {
    ChangeGameState();
  }
}

}  // namespace login
