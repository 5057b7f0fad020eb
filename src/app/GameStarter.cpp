/*
 * Carries the start scene from its first frame to the Login state. Control moves by continuation:
 * a coroutine ends by calling InitAppState, and the consent steps go through AskConsent, which
 * calls the next step at once or leaves it with a popup. Settings are copied from the component
 * into statics of core::ApplicationData and core::GameData, because InitGame destroys the
 * component at the end. Order matters: the country is settled in InitAppState before
 * CheckGDPRState reads it, and the language and GDPR tables are loaded just before they are read.
 */
#include "app/GameStarter.h"

#include <cmath>

#include "base/Enum.h"
#include "base/Format.h"
#include "base/Text.h"
#include "core/ApplicationData.h"
#include "core/Debug.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/Resmanager.h"
#include "core/services/Hub.h"
#include "core/services/NetworkPopups.h"
#include "core/services/Services.h"
#include "core/services/UI.h"
#include "engine/Application.h"
#include "engine/BundleCache.h"
#include "engine/Camera.h"
#include "engine/DeviceStore.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Screen.h"
#include "net/NetworkManager.h"
#include "platform/AndroidServices.h"
#include "protocol/AOTUtil.h"
#include "rules/device/DeviceSettings.h"
#include "tables/DataTables.h"
#include "tables/groups/GDPRTable.h"
#include "tables/groups/GameConfigTable.h"
#include "widgets/ViewTemplate.h"
#include "widgets/Widget.h"

namespace app {

namespace {

using core::services::Get;

// A null root gives null, so a popup the scene does not have can be passed straight in.
engine::Camera* FirstCamera(engine::Object* root) {
  return root ? root->GetComponentInChildren<engine::Camera>(true) : nullptr;
}

}  // namespace

void GameStarter::Start() {
  // The check may end many frames later; if the starter is gone by then, the weak handle yields
  // null and the chain simply ends.
  auto self = WeakSelf();
  StartRoutine(CoroutineCheckOBB(this, [self] {
    if (auto* c = self.Get()) static_cast<GameStarter*>(c)->InitAppState();
  }));
}

engine::Routine GameStarter::CoroutineCheckOBB(GameStarter* self, core::voidDelegate _endCB) {
  // If any of the three conditions fails there is no file to wait for, and the chain goes on
  // without giving up a frame.
  if (!self->useAPKExpansionFiles ||
      self->MarketType != nDataTables::AppMarketType::AMT_Android_Google || !self->android) {
    if (_endCB) _endCB();
    co_return;
  }
  std::string path = self->android->GetMainExpansionFilePath();
  // An empty path means the file is not there yet. The fetch is asked for once, then the path is
  // polled each frame, and the chain stays here until one comes back.
  if (path.empty()) {
    self->android->FetchExpansionFile();
    while (path.empty()) {
      path = self->android->GetMainExpansionFilePath();
      co_await engine::NextFrame{};
    }
  }
  co_await CheckReadOBBPermission(self);
  if (_endCB) _endCB();
}

engine::Routine GameStarter::CheckReadOBBPermission(GameStarter* self) {
  // Loading a built-in table serves as the probe: if it can be read, storage is reachable and the
  // player is not asked for anything.
  if (core::Resmanager::LoadBuiltIn("DATA_TABLE/GameConfig/SupportLanguage", "csv")) co_return;
  const std::vector<std::string> permissions{self->READ_EXTERNAL_STORAGE,
                                             self->WRITE_EXTERNAL_STORAGE};
  // The request goes out once; the loop after it watches the grant state itself, while a refusal
  // is handled in the request's callback, which quits the engine.
  if (!self->CheckAndroidPermissionGranted(permissions)) self->ReqAndroidPermission(permissions);
  while (!self->CheckAndroidPermissionGranted(permissions)) co_await engine::NextFrame{};
}

void GameStarter::ReqAndroidPermission(const std::vector<std::string>& permissions) {
  if (!android) return;
  auto self = WeakSelf();
  android->RequestPermissions(
      permissions, [self, permissions](const std::vector<platform::PermissionResult>&) {
        auto* starter = static_cast<GameStarter*>(self.Get());
        // The reply's own list is ignored: the state is asked anew, so every permission must be
        // held, not just one of them.
        if (starter && starter->CheckAndroidPermissionGranted(permissions)) return;
        engine::log::Warning("GameStarter: storage permission refused; quitting");
        if (engine::Engine* engine = engine::Engine::Current()) engine->Quit();
      });
}

// True only when all the permissions are held. Without a bridge the answer is false, even for an
// empty list.
bool GameStarter::CheckAndroidPermissionGranted(const std::vector<std::string>& permissions) const {
  if (!android) return false;
  for (const std::string& p : permissions) {
    if (!android->IsPermissionGranted(p)) return false;
  }
  return true;
}

void GameStarter::InitAppState() {
  engine::Engine& engine = GetEngine();
  // The bundles are never loaded this early: the saved rate or the built-in one, not saved.
  engine.GetApplication().SetTargetFrameRate(
      rules::GameUtils::GetFPS(engine.GetApplication(), false));
  engine.GetScreen().SetSleepTimeout(engine::Screen::kNeverSleep);
  if (bundleCache) bundleCache->SetMaximumCacheSize(1ull << 30);

  net::NetworkManager* network = net::NetworkManager::instance();
  if (network) network->serverSettings.GameServer = GameServer;
  protocol::AOTUtil::PrepareAll();

  using A = core::ApplicationData;
  A::MarketType = MarketType;
  A::AssetBundleTest = false;
  A::NotShowAppearGreatman = NotShowAppearGreatman;
  A::GameVersion = GameVersion;
  A::QAVersion = QAVersion;
  A::bBypassSDK = BypassSDK;
  A::bShowFps = ShowFps;
  A::SetbShowDebugLog(ShowDebugLog);
  A::bShowDebugNetwork = ShowDebugNetwork;
  A::bLocalizeDebugMode = LocalizeDebugMode;
  A::bIgnoreNetworkResponseTime = IgnoreNetworkResponseTime;
  A::bPhoneHeadTest = IphoneHeadTest;
  A::bDisableMarketingLoginDepth = DisableMarketingLoginDepth;
  A::arabTest = arabTest;
  A::TableCheck = TableCheck;
  A::bFieldPreload = FieldPreload;
  A::LoginBG = LoginBG;
  A::UpdateTimeStamp = UpdateTimeStamp;
  A::CurrencyCode = CurrencyCode;
  core::GameData::SaveDebug = SaveDebug;
  core::GameData::bShutdownTutorial = ShutdownTutorial;
  core::GameData::bForcedTutoStartIdx = ForcedTutoStartIdx;
  core::GameData::StartTutoIdx = StartTutoIdx;
  core::EditorUtil::checkDebugMode = ShowDebugLog;

  if (android) {
    std::string country = android->GetNetworkCountryIso();
    // An empty code, as from a device with no network country, keeps the country already in
    // phoneState.
    if (!country.empty()) A::phoneState.Country = country;
  }
  // Applied to a kept country too, so that CheckGDPRState compares one letter case with its nation
  // list: "de" becomes "DE".
  A::phoneState.Country = base::ToUpper(A::phoneState.Country);

  // Both conditions must hold: on the Commercial server the callback stays unregistered even with
  // ShowDebugLog on.
  if (GameServer != eGameServer::Commercial && ShowDebugLog) {
    if (auto* hub = Get<core::services::Hub>()) hub->RegisterLogCallback();
  }
  // Must come before SetLanguageInLogin, which is given the SupportLanguage sheet.
  datatables::DataTables::instance().LoadSupportLanguageAtResFolder();
  rules::GameUtils::SetLanguageInLogin(engine.GetApplication().GetSystemLanguage(),
                                       datatables::GameConfigTable()->SupportLanguage);
  datatables::DataTables::instance().LoadWebSiteLinkDataAtResFolder();
  CheckAccessTerms();
}

void GameStarter::CheckAccessTerms() {
  AskConsent(rules::GameUtils::CheckAgreedAccessTerms(), core::services::ConsentPopup::AccessTerms,
             &GameStarter::CheckGDPRState);
}

void GameStarter::CheckGDPRState() {
  datatables::DataTables::instance().LoadGDPRDataAtResFolder();
  // Settled for a country off the list, whatever was agreed before, or for a listed one whose
  // player has agreed. Only a listed country without agreement opens the popup.
  AskConsent(!rules::GameUtils::CheckIsEUCountryCode(core::ApplicationData::phoneState.Country,
                                                     datatables::GDPRTable()->GDPR_NationList) ||
                 rules::GameUtils::CheckAgreedGDPR(),
             core::services::ConsentPopup::GDPRExplain, &GameStarter::InitGame);
}

// A settled consent runs `next` inside this call. With both consents given, InitGame therefore
// runs nested within InitAppState, and the object's destruction has been requested before
// InitAppState returns; code added after these calls must allow for that.
void GameStarter::AskConsent(bool settled, core::services::ConsentPopup popup,
                             void (GameStarter::*next)()) {
  if (settled) {
    (this->*next)();
    return;
  }
  auto* ui = Get<core::services::StartupUI>();
  // Without a UI the player cannot be asked, so the chain stops here rather than taking consent
  // for granted.
  if (!ui) {
    engine::log::Error("GameStarter: no UI manager for the consent popup");
    return;
  }
  auto self = WeakSelf();
  // `next` is captured by value, since the parameter is gone when the player answers.
  ui->MakeConsentPopup(popup, [self, next] {
    if (auto* c = self.Get()) (static_cast<GameStarter*>(c)->*next)();
  });
}

void GameStarter::InitGame() {
  // Started even without a key: the events that follow must never reach an SDK not yet set up.
  if (AttributionDevKey.empty())
    engine::log::Info("attribution: no developer key in the settings, events stay local");
  // The attribution service knows the application by its own package identifier; a setting
  // may name another one.
  const std::string appId =
      AttributionAppId.empty() ? GetEngine().GetApplication().Config().identifier : AttributionAppId;
  if (auto* hub = Get<core::services::Hub>()) hub->InitAttribution(AttributionDevKey, appId);
  datatables::DataTables::instance().LoadErrorDataAtResFolder();
  if (standardDepthPopup) standardDepthPopup->SetActive(true);
  if (auto* ui = Get<core::services::StartupUI>()) ui->SetStandardDepthPopup(standardDepthPopup);
  core::GameData::FieldObject = fieldObject;
  // Needs the popup root, and hands the ratio to the UI before the change to Login below.
  SetSafeareaInfo();
  if (auto* ui = Get<core::services::NetworkPopups>()) {
    ui->ChangeGameState(core::services::NetStateChange::Login);
  }
  // Stays last: the component goes with its object, and weak handles still held elsewhere stop
  // leading to it.
  GetEngine().Destroy(&GetObject());
}

void GameStarter::SetSafeareaInfo() {
  engine::Engine& engine = GetEngine();
  auto* ui = Get<core::services::StartupUI>();
  const int width = engine.GetScreen().Width();
  const engine::Rect safe = engine.GetScreen().SafeArea();
  float ratio = 1.f;
  bool notch = false;
  // Only the width counts: a safe area cut in height alone keeps ratio 1 and no notch.
  if (safe.width < static_cast<float>(width)) {
    core::Debug::Log(base::Format("Scree : {0} / {1}\nSafeArea : {2}", width,
                                  engine.GetScreen().Height(),
                                  base::Format("(x:{0:F2}, y:{1:F2}, width:{2:F2}, height:{3:F2})",
                                               safe.x, safe.y, safe.width, safe.height)));
    const std::string path = "UI/Common/StandardUIRatioPopup";
    core::Resmanager::SetPreLoadObject(path, "json");
    engine::Object* ratioPopup = widgets::ViewTemplates::Exists(path)
                                     ? widgets::ViewTemplates::Instantiate(engine, path)
                                     : nullptr;
    if (!ratioPopup) {
      // Headless builds without the template get the one part the ratio needs: a camera.
      ratioPopup = engine.CreateObject("StandardUIRatioPopup");
      engine.CreateObject("Camera", ratioPopup)->AddComponent<engine::Camera>();
    }
    ratioPopup->SetActive(true);
    if (standardDepthPopup) ratioPopup->SetLocalPosition(standardDepthPopup->LocalPosition());
    if (ui) ui->SetStandardUIRatioPopup(ratioPopup);

    const float w = static_cast<float>(width);
    // Gives up only a share of the unsafe width. With a width of 2000, a safe width of 1800 and a
    // move ratio of 0.5, it is (2000 - 200 * 0.5) / 2000 = 0.95; a move ratio of 1 would give 0.9,
    // and 0 would give 1.
    ratio = (w - (w - safe.width) * core::GameConst::NotchPhoneUIMoveRatio) / w;
    if (engine::Camera* camera = FirstCamera(ratioPopup)) camera->rect = {0, 0, ratio, 1};
    // Relative to the camera's present depth, so a second run on the same popup would lower it
    // again.
    if (engine::Camera* camera = FirstCamera(standardDepthPopup)) camera->depth -= 1;
    if (standardDepthPopup) {
      if (auto* root = standardDepthPopup->GetComponentInChildren<widgets::UIRoot>(true)) {
        const int manual = ui ? ui->BasicUIRootManualWidth() : 1024;
        // Widens the root's layout width as the ratio shrinks, dropping the fraction: 1024 / 0.95
        // gives 1077. The 1024 stands in when there is no UI to ask.
        root->manualWidth = static_cast<int>(std::trunc(static_cast<float>(manual) / ratio));
      }
    }
    notch = true;
  }
  // Reached on uncut screens too, which report no notch and ratio 1.
  if (ui) ui->SetSafeArea(notch, ratio);
}

}  // namespace app
