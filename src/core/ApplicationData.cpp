/*
 * Keeps the process-wide settings in static members and moves them in and out of one private
 * record, ApplicationSettings, so the JSON reader can fill them by field name. LoadSettings takes
 * the current values with Current, reads the text over them, writes them back with Apply and lets
 * KeepDefinedEnums undo bad enumeration values. The game language is no field of that record:
 * GameLanguage and SetGameLanguage pass it between memory and the device store held in gStore.
 */
#include "core/ApplicationData.h"

#include "base/RecordJson.h"
#include "core/Debug.h"
#include "engine/DataFolder.h"
#include "engine/DeviceStore.h"
#include "engine/Log.h"

namespace core {

namespace {

// Not owned: whoever sets the store must keep it alive until it is replaced or set to null.
engine::DeviceStore* gStore = nullptr;

const std::string& GameLanguageKey() {
  // The key is the enumerator's own name, so renaming LSK_GameLanguage would lose sight of
  // languages already saved.
  static const std::string key = base::EnumName(nDataTables::LocalSaveKey::LSK_GameLanguage);
  return key;
}

// The settings a settings file may carry, named as the members they fill.
#define REC_ApplicationSettings(F)                    \
  F(nDataTables::AppMarketType, MarketType, BYNAME)   \
  F(std::string, GameVersion, NONE)                   \
  F(bool, TableCheck, NONE)                           \
  F(std::string, QAVersion, NONE)                     \
  F(nDataTables::SystemLanguageType, LoginBG, BYNAME) \
  F(bool, AssetBundleTest, NONE)                      \
  F(bool, bBypassSDK, NONE)                           \
  F(bool, bShowFps, NONE)                             \
  F(bool, bShowDebugLog, NONE)                        \
  F(bool, bShowDebugNetwork, NONE)                    \
  F(bool, bLocalizeDebugMode, NONE)                   \
  F(bool, bIgnoreNetworkResponseTime, NONE)           \
  F(bool, bPhoneHeadTest, NONE)                       \
  F(bool, bDisableMarketingLoginDepth, NONE)          \
  F(bool, bFieldPreload, NONE)                        \
  F(bool, bShowLogo, NONE)                            \
  F(float, UpdateTimeStamp, NONE)                     \
  F(bool, NotShowAppearGreatman, NONE)                \
  F(bool, arabTest, NONE)                             \
  F(std::string, CurrencyCode, NONE)                  \
  F(std::string, GDPRNoticeURL, NONE)
CLIENT_RECORD(ApplicationSettings, REC_ApplicationSettings)
CLIENT_RECORD_DEFINE(ApplicationSettings, REC_ApplicationSettings)

ApplicationSettings Current() {
  using A = ApplicationData;
  // Values are matched to fields by position, in the order of REC_ApplicationSettings. Swapping
  // two neighbouring bools still compiles and silently crosses two settings, so a new field needs
  // the same place here as in the list, and a line in Apply.
  return ApplicationSettings{A::MarketType,
                             A::GameVersion,
                             A::TableCheck,
                             A::QAVersion,
                             A::LoginBG,
                             A::AssetBundleTest,
                             A::bBypassSDK,
                             A::bShowFps,
                             A::_bShowDebugLog,
                             A::bShowDebugNetwork,
                             A::bLocalizeDebugMode,
                             A::bIgnoreNetworkResponseTime,
                             A::bPhoneHeadTest,
                             A::bDisableMarketingLoginDepth,
                             A::bFieldPreload,
                             A::bShowLogo,
                             A::UpdateTimeStamp,
                             A::NotShowAppearGreatman,
                             A::arabTest,
                             A::CurrencyCode,
                             A::GDPRNoticeURL};
}

void Apply(const ApplicationSettings& s) {
  using A = ApplicationData;
  A::MarketType = s.MarketType;
  A::GameVersion = s.GameVersion;
  A::TableCheck = s.TableCheck;
  A::QAVersion = s.QAVersion;
  A::LoginBG = s.LoginBG;
  A::AssetBundleTest = s.AssetBundleTest;
  A::bBypassSDK = s.bBypassSDK;
  A::bShowFps = s.bShowFps;
  // Goes through the setter because two more debug flags must change along with _bShowDebugLog.
  A::SetbShowDebugLog(s.bShowDebugLog);
  A::bShowDebugNetwork = s.bShowDebugNetwork;
  A::bLocalizeDebugMode = s.bLocalizeDebugMode;
  A::bIgnoreNetworkResponseTime = s.bIgnoreNetworkResponseTime;
  A::bPhoneHeadTest = s.bPhoneHeadTest;
  A::bDisableMarketingLoginDepth = s.bDisableMarketingLoginDepth;
  A::bFieldPreload = s.bFieldPreload;
  A::bShowLogo = s.bShowLogo;
  A::UpdateTimeStamp = s.UpdateTimeStamp;
  A::NotShowAppearGreatman = s.NotShowAppearGreatman;
  A::arabTest = s.arabTest;
  A::CurrencyCode = s.CurrencyCode;
  A::GDPRNoticeURL = s.GDPRNoticeURL;
}

}  // namespace

const std::string& ApplicationData::GameLanguage() {
  if (_GameLanguage.empty() && gStore) _GameLanguage = gStore->GetString(GameLanguageKey());
  return _GameLanguage;
}

void ApplicationData::SetGameLanguage(std::string value) {
  _GameLanguage = std::move(value);
  if (gStore) {
    gStore->SetString(GameLanguageKey(), _GameLanguage);
    gStore->Save();
  }
}

std::optional<nDataTables::SystemLanguageType> ApplicationData::GameLanguageType() {
  return base::ParseEnum<nDataTables::SystemLanguageType>(GameLanguage());
}

void ApplicationData::SetbShowDebugLog(bool value) {
  _bShowDebugLog = value;
  Debug::bShowDebug = value;
  nQorDebug::QorDebug::bShowDebug = value;
}

// A language already in memory stays when the store changes; only an empty one is read from the
// new store.
void ApplicationData::SetDeviceStore(engine::DeviceStore* store) { gStore = store; }
engine::DeviceStore* ApplicationData::DeviceStore() { return gStore; }

namespace {

// An enumeration setting that names no member (a number out of range) gets back the value it
// had before the settings were read.
bool KeepDefinedEnums(const ApplicationSettings& before) {
  // Works on a copy of the values just applied and writes it back once, after the loop, if a field
  // was put right. Good settings from the same text survive: if LoginBG arrives as a number
  // without a name and bShowFps as true, LoginBG returns to its old value and bShowFps stays true.
  ApplicationSettings s = Current();
  bool ok = true;
  for (const base::FieldDesc& f : base::RecordDescOf<ApplicationSettings>().Fields()) {
    if (f.type->kind != base::FieldKind::kEnum) continue;
    const base::EnumInfo& info = f.type->enum_info();
    const int64_t value = base::LoadSigned(*f.type, f.In(&s));
    if (!info.NameOf(value).empty()) continue;
    engine::log::Error("settings: " + std::string(f.name) + " " + std::to_string(value) +
                       " is not a " + info.Name() + "; the value before is kept");
    base::StoreSigned(*f.type, f.In(&s), base::LoadSigned(*f.type, f.In(&before)));
    ok = false;
  }
  if (!ok) Apply(s);
  return ok;
}

}  // namespace

bool ApplicationData::LoadSettings(std::string_view jsonText) {
  const ApplicationSettings before = Current();
  // Starting from the current values lets a key missing from the text keep what it had.
  ApplicationSettings s = Current();
  base::ReadStatus st = base::FromJsonText(jsonText, s);
  Apply(s);
  // Runs even when the read failed, since the fields read before the error are already applied and
  // may hold an undefined enumeration value.
  const bool enumsOk = KeepDefinedEnums(before);
  if (!st) {
    engine::log::Error("settings: " + st.error);
    return false;
  }
  return enumsOk;
}

bool ApplicationData::LoadSettingsFile(const std::filesystem::path& file) {
  auto text = engine::ReadWholeFile(file, 1u << 20);
  if (!text) {
    // Nothing has been changed yet, so an unreadable file leaves the settings as they were.
    engine::log::Error("settings: cannot read " + file.string());
    return false;
  }
  return LoadSettings(*text);
}

void ApplicationData::ResetToDefaults() {
  phoneState = {};
  Apply(ApplicationSettings{nDataTables::AppMarketType::AMT_Android_Google, "0.0.1", false, "1",
                            nDataTables::SystemLanguageType::SLT_None});
  // Cleared directly and not through SetGameLanguage, which would overwrite the saved name. With a
  // store set, the next GameLanguage call reads the saved name back.
  _GameLanguage.clear();
}

}  // namespace core
