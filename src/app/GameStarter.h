// The one component of the start scene: prepares the device and the process-wide settings,
// waits for the consents the player must give first, and hands over to the UI manager in the
// Login state. It destroys its own object when done.
//
//   engine::Object* scene = engine.CreateObject("GameStarter");
//   auto* starter = scene->AddComponent<app::GameStarter>();
//   starter->android = &device;                    // the platform bridge
//   starter->standardDepthPopup = popupRoot;       // holds a Camera and a UIRoot
//   starter->AttributionDevKey = settingsKey;      // empty: attribution stays off
//   // the chain starts with the scene's first frame
//
// The chain: CoroutineCheckOBB -> InitAppState -> CheckAccessTerms -> CheckGDPRState ->
// InitGame. Only the expansion-file wait, the permission wait and the two consent popups
// stop it; the popups hold the next step as a callback bound weakly to the starter.
#pragma once

#include <string>
#include <vector>

#include "core/Delegates.h"
#include "core/services/UI.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "net/LoginServerApi.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/enums/SystemEnums.h"

namespace platform {
class AndroidServices;
}
namespace engine {
class BundleCache;
}

namespace app {

class GameStarter : public engine::Component {
 public:
  using eGameServer = net::eGameServer;

  // The start scene's settings (the executable fills them from the settings file).
  eGameServer GameServer = eGameServer::Developer;
  nDataTables::AppMarketType MarketType = nDataTables::AppMarketType::AMT_Android_Google;
  std::string GameVersion;
  std::string QAVersion;
  bool useAPKExpansionFiles = false;
  float UpdateTimeStamp = 0.f;
  nDataTables::SystemLanguageType ClientLanguage = nDataTables::SystemLanguageType::SLT_KR;
  nDataTables::SystemLanguageType LoginBG = nDataTables::SystemLanguageType::SLT_KR;
  std::string CountryCode = "KR";
  std::string CurrencyCode;
  bool BypassSDK = false;
  bool AssetBundleTest = false;
  bool ShowFps = false;
  bool ShowDebugLog = false;
  bool ShowDebugNetwork = false;
  bool LocalizeDebugMode = false;
  bool IgnoreNetworkResponseTime = false;
  bool SaveDebug = false;
  bool IphoneHeadTest = false;
  bool DisableMarketingLoginDepth = false;
  bool FieldPreload = false;
  bool ShutdownTutorial = false;
  bool NotShowAppearGreatman = false;
  bool ForcedTutoStartIdx = false;
  bool arabTest = false;
  bool TableCheck = false;
  nDataTables::ForcedTutorialGroupType StartTutoIdx =
      nDataTables::ForcedTutorialGroupType::FTGT_ViewTown;
  // The scene's popup root (inactive until InitGame) and world-map view object.
  engine::Object* standardDepthPopup = nullptr;
  engine::Object* fieldObject = nullptr;
  // The install-attribution SDK's developer key and application id; supplied by the settings
  // or the environment, never built in.
  std::string AttributionDevKey;
  std::string AttributionAppId;
  // The platform bridge (expansion files, permissions, the network country); null: none.
  platform::AndroidServices* android = nullptr;
  // The engine's asset-bundle cache used for writing; null: none.
  engine::BundleCache* bundleCache = nullptr;

  const std::string READ_EXTERNAL_STORAGE = "android.permission.READ_EXTERNAL_STORAGE";
  const std::string WRITE_EXTERNAL_STORAGE = "android.permission.WRITE_EXTERNAL_STORAGE";

  // The steps, in chain order.
  static engine::Routine CoroutineCheckOBB(GameStarter* self, core::voidDelegate _endCB);
  static engine::Routine CheckReadOBBPermission(GameStarter* self);
  void InitAppState();
  void CheckAccessTerms();
  void CheckGDPRState();
  void InitGame();
  void SetSafeareaInfo();

  void ReqAndroidPermission(const std::vector<std::string>& permissions);
  bool CheckAndroidPermissionGranted(const std::vector<std::string>& permissions) const;

 protected:
  void Start() override;

 private:
  // Goes on with `next` when the consent is settled, else once the player agrees in the popup.
  void AskConsent(bool settled, core::services::ConsentPopup popup, void (GameStarter::*next)());
};

}  // namespace app
