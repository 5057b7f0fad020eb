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
#include "tables/DataTables.h"
#include "tables/groups/GDPRTable.h"
#include "tables/groups/GameConfigTable.h"
#include "widgets/ViewTemplate.h"
#include "widgets/Widget.h"

namespace app {

namespace {

using core::services::Get;

engine::DeviceStore* Store() { return core::ApplicationData::DeviceStore(); }

// Device options store bools as the integer 1.
bool ReadBoolOption(const char* key) {
  engine::DeviceStore* store = Store();
  return store && store->GetInt(key) != 0;
}

nDataTables::SystemLanguageType FromSystemLanguage(engine::SystemLanguage l) {
  using L = engine::SystemLanguage;
  using T = nDataTables::SystemLanguageType;
  switch (l) {
    case L::Korean:
      return T::SLT_KR;
    case L::Japanese:
      return T::SLT_JP;
    case L::ChineseSimplified:
      return T::SLT_CN;
    case L::ChineseTraditional:
      return T::SLT_TW;
    case L::Arabic:
      return T::SLT_AR;
    case L::French:
      return T::SLT_FR;
    case L::German:
      return T::SLT_DE;
    case L::Portuguese:
      return T::SLT_PT;
    case L::Russian:
      return T::SLT_RU;
    case L::Spanish:
      return T::SLT_ES;
    case L::Thai:
      return T::SLT_TH;
    case L::Indonesian:
      return T::SLT_ID;
    case L::Vietnamese:
      return T::SLT_VN;
    case L::Italian:
      return T::SLT_IT;
    case L::Turkish:
      return T::SLT_TR;
    default:
      return T::SLT_US;
  }
}

engine::Camera* FirstCamera(engine::Object* root) {
  return root ? root->GetComponentInChildren<engine::Camera>(true) : nullptr;
}

}  // namespace

namespace startup {

int GetFPS() {
  engine::DeviceStore* store = Store();
  int fps = store ? store->GetInt("LSK_FPS") : 0;
  return fps != 0 ? fps : core::GameConst::FrameStandardValue;
}

bool CheckAgreedAccessTerms() { return ReadBoolOption("LSK_Terms"); }
bool CheckAgreedGDPR() { return ReadBoolOption("LSK_GDPR"); }

bool CheckIsEUCountryCode(const std::string& countryCode) {
  if (countryCode.empty()) return true;
  const std::string upper = base::ToUpper(countryCode);
  auto table = datatables::GDPRTable();
  for (const auto& row : table->GDPR_NationList) {
    if (row.LanguageCode == upper) return true;
  }
  return false;
}

void SetLanguageInLogin() {
  engine::Engine* engine = engine::Engine::Current();
  nDataTables::SystemLanguageType lang = FromSystemLanguage(
      engine ? engine->GetApplication().GetSystemLanguage() : engine::SystemLanguage::English);
  auto& tables = datatables::DataTables::instance();
  tables.LoadSupportLanguageAtResFolder();
  bool supported = false;
  for (const auto& row : datatables::GameConfigTable()->SupportLanguage) {
    supported = supported || row.SystemLanguageType == lang;
  }
  if (!supported) lang = nDataTables::SystemLanguageType::SLT_US;
  core::Debug::Log("systemLanguage " + base::EnumName(lang));
  if (core::ApplicationData::GameLanguage().empty()) {
    core::ApplicationData::SetGameLanguage(base::EnumName(lang));
  }
  core::Debug::Log("GameLanguage " + core::ApplicationData::GameLanguage());
}

}  // namespace startup

void GameStarter::Start() {
  auto self = WeakSelf();
  StartRoutine(CoroutineCheckOBB(this, [self] {
    if (auto* c = self.Get()) static_cast<GameStarter*>(c)->InitAppState();
  }));
}

engine::Routine GameStarter::CoroutineCheckOBB(GameStarter* self, core::voidDelegate _endCB) {
  if (!self->useAPKExpansionFiles ||
      self->MarketType != nDataTables::AppMarketType::AMT_Android_Google || !self->android) {
    if (_endCB) _endCB();
    co_return;
  }
  std::string path = self->android->GetMainExpansionFilePath();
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
  if (core::Resmanager::LoadBuiltIn("DATA_TABLE/GameConfig/SupportLanguage", "csv")) co_return;
  const std::vector<std::string> permissions{self->READ_EXTERNAL_STORAGE,
                                             self->WRITE_EXTERNAL_STORAGE};
  if (!self->CheckAndroidPermissionGranted(permissions)) self->ReqAndroidPermission(permissions);
  while (!self->CheckAndroidPermissionGranted(permissions)) co_await engine::NextFrame{};
}

void GameStarter::ReqAndroidPermission(const std::vector<std::string>& permissions) {
  if (!android) return;
  auto self = WeakSelf();
  android->RequestPermissions(
      permissions, [self, permissions](const std::vector<platform::PermissionResult>&) {
        auto* starter = static_cast<GameStarter*>(self.Get());
        if (starter && starter->CheckAndroidPermissionGranted(permissions)) return;
        engine::log::Warning("GameStarter: storage permission refused; quitting");
        if (engine::Engine* engine = engine::Engine::Current()) engine->Quit();
      });
}

bool GameStarter::CheckAndroidPermissionGranted(const std::vector<std::string>& permissions) const {
  if (!android) return false;
  for (const std::string& p : permissions) {
    if (!android->IsPermissionGranted(p)) return false;
  }
  return true;
}

void GameStarter::InitAppState() {
  engine::Engine& engine = GetEngine();
  engine.GetApplication().SetTargetFrameRate(startup::GetFPS());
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
    if (!country.empty()) A::phoneState.Country = country;
  }
  A::phoneState.Country = base::ToUpper(A::phoneState.Country);

  if (GameServer != eGameServer::Commercial && ShowDebugLog) {
    if (auto* hub = Get<core::services::Hub>()) hub->RegisterLogCallback();
  }
  startup::SetLanguageInLogin();
  datatables::DataTables::instance().LoadWebSiteLinkDataAtResFolder();
  CheckAccessTerms();
}

void GameStarter::CheckAccessTerms() {
  AskConsent(startup::CheckAgreedAccessTerms(), core::services::ConsentPopup::AccessTerms,
             &GameStarter::CheckGDPRState);
}

void GameStarter::CheckGDPRState() {
  datatables::DataTables::instance().LoadGDPRDataAtResFolder();
  AskConsent(!startup::CheckIsEUCountryCode(core::ApplicationData::phoneState.Country) ||
                 startup::CheckAgreedGDPR(),
             core::services::ConsentPopup::GDPRExplain, &GameStarter::InitGame);
}

void GameStarter::AskConsent(bool settled, core::services::ConsentPopup popup,
                             void (GameStarter::*next)()) {
  if (settled) {
    (this->*next)();
    return;
  }
  auto* ui = Get<core::services::StartupUI>();
  if (!ui) {
    engine::log::Error("GameStarter: no UI manager for the consent popup");
    return;
  }
  auto self = WeakSelf();
  ui->MakeConsentPopup(popup, [self, next] {
    if (auto* c = self.Get()) (static_cast<GameStarter*>(c)->*next)();
  });
}

void GameStarter::InitGame() {
  if (AttributionDevKey.empty()) {
    engine::log::Info("attribution disabled: no developer key in the settings");
  } else if (auto* hub = Get<core::services::Hub>()) {
    hub->InitAttribution(AttributionDevKey, AttributionAppId);
  }
  datatables::DataTables::instance().LoadErrorDataAtResFolder();
  if (standardDepthPopup) standardDepthPopup->SetActive(true);
  if (auto* ui = Get<core::services::StartupUI>()) ui->SetStandardDepthPopup(standardDepthPopup);
  core::GameData::FieldObject = fieldObject;
  SetSafeareaInfo();
  if (auto* ui = Get<core::services::NetworkPopups>()) {
    ui->ChangeGameState(core::services::NetStateChange::Login);
  }
  GetEngine().Destroy(&GetObject());
}

void GameStarter::SetSafeareaInfo() {
  engine::Engine& engine = GetEngine();
  auto* ui = Get<core::services::StartupUI>();
  const int width = engine.GetScreen().Width();
  const engine::Rect safe = engine.GetScreen().SafeArea();
  float ratio = 1.f;
  bool notch = false;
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
    ratio = (w - (w - safe.width) * core::GameConst::NotchPhoneUIMoveRatio) / w;
    if (engine::Camera* camera = FirstCamera(ratioPopup)) camera->rect = {0, 0, ratio, 1};
    if (engine::Camera* camera = FirstCamera(standardDepthPopup)) camera->depth -= 1;
    if (standardDepthPopup) {
      if (auto* root = standardDepthPopup->GetComponentInChildren<widgets::UIRoot>(true)) {
        const int manual = ui ? ui->BasicUIRootManualWidth() : 1024;
        root->manualWidth = static_cast<int>(std::trunc(static_cast<float>(manual) / ratio));
      }
    }
    notch = true;
  }
  if (ui) ui->SetSafeArea(notch, ratio);
}

}  // namespace app
