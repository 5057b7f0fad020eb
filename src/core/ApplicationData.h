// The build's settings and a few device facts, process-wide. Filled once at start-up from the
// settings file (ApplicationData::LoadSettings); the game language lives in the device store.
//
//   ApplicationData::SetDeviceStore(&store);           // before the first GameLanguage access
//   ApplicationData::LoadSettingsFile("resources/settings.default.json");
//   ApplicationData::SetGameLanguage("SLT_FR");        // saved at once
//   ApplicationData::GameLanguageType();               // SLT_FR
//
// Hazards: main thread only. Without a device store the language lives in memory only.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/Record.h"
#include "tables/enums/SystemEnums.h"

namespace engine {
class DeviceStore;
}

namespace core {

class ApplicationData {
 public:
  ApplicationData() = delete;

  // Device facts; only Country is ever filled (upper-case ISO code of the mobile network).
  struct PhoneState {
    std::string MacAddr;
    std::string PhoneNum;
    std::string Language;
    std::string Country;
    std::string Android_id;
  };

  static inline PhoneState phoneState{};
  static inline nDataTables::AppMarketType MarketType =
      nDataTables::AppMarketType::AMT_Android_Google;
  static inline std::string GameVersion = "0.0.1";
  static inline bool TableCheck = false;
  static inline std::string QAVersion = "1";
  static inline std::string _GameLanguage;
  static inline nDataTables::SystemLanguageType LoginBG = nDataTables::SystemLanguageType::SLT_None;
  static inline bool AssetBundleTest = false;
  static inline bool bBypassSDK = false;
  static inline bool bShowFps = false;
  static inline bool _bShowDebugLog = false;
  static inline bool bShowDebugNetwork = false;
  static inline bool bLocalizeDebugMode = false;
  static inline bool bIgnoreNetworkResponseTime = false;
  static inline bool bPhoneHeadTest = false;
  static inline bool bDisableMarketingLoginDepth = false;
  static inline bool bFieldPreload = false;
  static inline bool bShowLogo = false;
  static inline float UpdateTimeStamp = 0.f;
  static inline bool NotShowAppearGreatman = false;
  static inline bool arabTest = false;
  static inline std::string CurrencyCode;
  // The GDPR notice the consent popups open in the browser.
  static inline std::string GDPRNoticeURL = "https://www.example.com/privacy/gdpr.html";

  // The member name of a SystemLanguageType, or empty before one was chosen. An empty value
  // asks the device store again on every read.
  static const std::string& GameLanguage();
  static void SetGameLanguage(std::string value);
  // nullopt when GameLanguage is no member name: an unknown stored name must not stop start-up.
  static std::optional<nDataTables::SystemLanguageType> GameLanguageType();

  static bool bShowDebugLog() { return _bShowDebugLog; }
  // Also sets Debug::bShowDebug and nQorDebug::QorDebug::bShowDebug, so the three always agree.
  static void SetbShowDebugLog(bool value);

  // Where GameLanguage persists; null keeps it in memory only.
  static void SetDeviceStore(engine::DeviceStore* store);
  static engine::DeviceStore* DeviceStore();

  // Copies the settings of a JSON object (keys are the member names above; unknown keys are
  // other subsystems' and are ignored). False, with a log line, when the text is not valid;
  // the members read before the error keep their new values, the rest their defaults.
  static bool LoadSettings(std::string_view jsonText);
  static bool LoadSettingsFile(const std::filesystem::path& file);

  // Back to the defaults (tests; the device store pointer is kept).
  static void ResetToDefaults();
};

}  // namespace core
