/*
 * Settles the device-dependent choices of the game: language, agreed terms, store and web links,
 * frame rate and the layout for Arabic. Choices that must survive a restart go through
 * LoadDeviceOption and SaveDeviceOption, while the language and the market are read from
 * ApplicationData. SetLanguageInLogin fills in the game language, on which the web link row and
 * the Arabic checks depend, so those give meaningful answers once it has run. The link functions
 * share OpenRowLink and differ just in the column they pick.
 */
#include "rules/device/DeviceSettings.h"

#include "base/Enum.h"
#include "base/Text.h"
#include "core/ApplicationData.h"
#include "core/Debug.h"
#include "core/GameConst.h"
#include "protocol/LoginServerRecords.h"
#include "rules/device/LocalSave.h"
#include "rules/device/TableCache.h"

namespace rules::GameUtils {

using nDataTables::AppMarketType;
using nDataTables::SystemLanguageType;

// Languages without a case of their own become SLT_US, the same value SetLanguageInLogin falls
// back to.
SystemLanguageType ToSystemLanguageType(engine::SystemLanguage l) {
  using engine::SystemLanguage;
  switch (l) {
    case SystemLanguage::Korean:
      return SystemLanguageType::SLT_KR;
    case SystemLanguage::Japanese:
      return SystemLanguageType::SLT_JP;
    case SystemLanguage::ChineseSimplified:
      return SystemLanguageType::SLT_CN;
    case SystemLanguage::ChineseTraditional:
      return SystemLanguageType::SLT_TW;
    case SystemLanguage::Arabic:
      return SystemLanguageType::SLT_AR;
    case SystemLanguage::French:
      return SystemLanguageType::SLT_FR;
    case SystemLanguage::German:
      return SystemLanguageType::SLT_DE;
    case SystemLanguage::Portuguese:
      return SystemLanguageType::SLT_PT;
    case SystemLanguage::Russian:
      return SystemLanguageType::SLT_RU;
    case SystemLanguage::Spanish:
      return SystemLanguageType::SLT_ES;
    case SystemLanguage::Thai:
      return SystemLanguageType::SLT_TH;
    case SystemLanguage::Indonesian:
      return SystemLanguageType::SLT_ID;
    case SystemLanguage::Vietnamese:
      return SystemLanguageType::SLT_VN;
    case SystemLanguage::Italian:
      return SystemLanguageType::SLT_IT;
    case SystemLanguage::Turkish:
      return SystemLanguageType::SLT_TR;
    default:
      return SystemLanguageType::SLT_US;
  }
}

std::string SetLanguageInLogin(engine::SystemLanguage deviceLanguage,
                               std::span<const nDataTables::cSupportLanguage> supportLanguages) {
  SystemLanguageType type = ToSystemLanguageType(deviceLanguage);
  bool supported = false;
  // A device language missing from the support table is replaced by SLT_US below. An empty table
  // therefore always leads to SLT_US.
  for (const auto& row : supportLanguages) supported = supported || row.SystemLanguageType == type;
  if (!supported) type = SystemLanguageType::SLT_US;
  core::Debug::Log(base::Format("systemLanguage {0}", base::EnumName(type)));
  // A language already set wins over the device's, so a player's choice is not overwritten at
  // login. The enum name is what gets stored, and CheckIsArabUI compares against that same form.
  if (core::ApplicationData::GameLanguage().empty())
    core::ApplicationData::SetGameLanguage(base::EnumName(type));
  core::Debug::Log(base::Format("GameLanguage {0}", core::ApplicationData::GameLanguage()));
  return core::ApplicationData::GameLanguage();
}

bool CheckAgreedAccessTerms() {
  // Starts as false, so agreement has to come from the stored option.
  bool agreed = false;
  LoadDeviceOption(nDataTables::LocalSaveKey::LSK_Terms, agreed);
  return agreed;
}

bool CheckAgreedGDPR() {
  bool agreed = false;
  LoadDeviceOption(nDataTables::LocalSaveKey::LSK_GDPR, agreed);
  return agreed;
}

bool CheckIsEUCountryCode(const std::optional<std::string>& code,
                          std::span<const nDataTables::cGDPR_NationList> nations) {
  // An unknown country counts as an EU one, so the stricter case applies when the code is missing
  // or empty.
  if (!code || code->empty()) return true;
  // The comparison is exact, so the code is brought to upper case first: "de" matches a row
  // holding "DE".
  const std::string upper = base::ToUpper(*code);
  for (const auto& row : nations)
    if (row.LanguageCode == upper) return true;
  return false;
}

nDataTables::AppMarketType GetMarketType() { return core::ApplicationData::MarketType; }

std::string GetMarketAddress(AppMarketType market,
                             const packet_client2login::RspLoginByExtAuthkey& login) {
  switch (market) {
    case AppMarketType::AMT_IOS:
      return login.IosAddress.value_or("");
    case AppMarketType::AMT_Android_OneStore:
      return login.OneStoreAddress.value_or("");
    // Every market other than iOS and OneStore uses the Google address. An address left out of the
    // login reply comes back as an empty string, which the caller has to expect.
    default:
      return login.GoogleAddress.value_or("");
  }
}

// Null either when the game language does not resolve to a type or when the table has no row for
// it; there is no fallback to another language.
const nDataTables::cWebSiteLink_LanguageMapping* GetWebSiteLinkRow(
    std::span<const nDataTables::cWebSiteLink_LanguageMapping> rows) {
  const auto language = core::ApplicationData::GameLanguageType();
  if (!language) return nullptr;
  for (const auto& row : rows)
    if (row.SystemLanguageType == *language) return &row;
  return nullptr;
}

// OneStore has its own column; all other markets, iOS included, share the second one.
std::string GetTermsWebLink(AppMarketType market,
                            const nDataTables::cWebSiteLink_LanguageMapping& row) {
  return market == AppMarketType::AMT_Android_OneStore ? row.URL_Terms_Service_QOR
                                                       : row.URL_Terms_Service_Brassel;
}
std::string GetPrivacyWebLink(AppMarketType market,
                              const nDataTables::cWebSiteLink_LanguageMapping& row) {
  return market == AppMarketType::AMT_Android_OneStore ? row.URL_Terms_PersonalInfomation_QOR
                                                       : row.URL_Terms_PersonalInfomation_Brassel;
}

namespace {
template <class Pick>
bool OpenRowLink(engine::Application& app,
                 std::span<const nDataTables::cWebSiteLink_LanguageMapping> rows, Pick pick) {
  const auto* row = GetWebSiteLinkRow(rows);
  // Without a row the short circuit keeps pick from dereferencing null, and the result is false
  // with no page opened. Otherwise the result is that of OpenURL.
  return row && app.OpenURL(pick(*row));
}
}  // namespace

bool OpenCSWebLink(engine::Application& app,
                   std::span<const nDataTables::cWebSiteLink_LanguageMapping> rows) {
  return OpenRowLink(app, rows, [](const auto& r) { return r.URL_Help; });
}
bool OpenDiscordWebLink(engine::Application& app,
                        std::span<const nDataTables::cWebSiteLink_LanguageMapping> rows) {
  return OpenRowLink(app, rows, [](const auto& r) { return r.Discord_Link; });
}
bool OpenHarrowmereWebLink(engine::Application& app,
                           std::span<const nDataTables::cWebSiteLink_LanguageMapping> rows) {
  return OpenRowLink(app, rows, [](const auto& r) { return r.URL_Harrowmere; });
}
bool OpenTermsWebLink(engine::Application& app,
                      std::span<const nDataTables::cWebSiteLink_LanguageMapping> rows) {
  return OpenRowLink(app, rows, [](const auto& r) {
    // The market is read when the link is opened, not passed in by the caller.
    return GetTermsWebLink(core::ApplicationData::MarketType, r);
  });
}
bool OpenPrivacyWebLink(engine::Application& app,
                        std::span<const nDataTables::cWebSiteLink_LanguageMapping> rows) {
  return OpenRowLink(app, rows, [](const auto& r) {
    return GetPrivacyWebLink(core::ApplicationData::MarketType, r);
  });
}

int GetFPS(engine::Application& app, bool allBundlesLoaded) {
  int32_t saved = 0;
  LoadDeviceOption(nDataTables::LocalSaveKey::LSK_FPS, saved);
  // 0 stands for no saved rate. A saved rate is returned as it is and not applied to the app here.
  if (saved != 0) return saved;
  // The constant table is read only after all bundles are loaded. Until then the built-in value is
  // returned without being saved; saving it would make the check above return it from then on and
  // the table value would never be used.
  if (!allBundlesLoaded) return core::GameConst::FrameStandardValue;
  const int32_t fps = GetConstIntValue(nDataTables::ConstValueType::CVT_FrameStandardValue);
  // Applies and saves the table value, so later calls return it from the saved option.
  SetFPS(app, fps);
  return fps;
}

void SetFPS(engine::Application& app, int frame) {
  app.SetTargetFrameRate(frame);
  SaveDeviceOption(nDataTables::LocalSaveKey::LSK_FPS, int32_t{frame});
}

bool CheckIsArabUI() {
  return core::ApplicationData::GameLanguage() == base::EnumName(SystemLanguageType::SLT_AR);
}

// A factor for horizontal offsets and scales: -1 mirrors them for Arabic, 1 leaves them unchanged.
int GetArabUIDirectionValue() { return CheckIsArabUI() ? -1 : 1; }

std::string GetUIPath(std::string_view basePath) { return GetUIPath(basePath, CheckIsArabUI()); }

// Adds "_Ar" to every segment of the path, folders as well as the last name: "UI/Popup/Shop"
// becomes "UI_Ar/Popup_Ar/Shop_Ar". Empty segments get it too, so an empty path gives "_Ar" and
// "UI/" gives "UI_Ar/_Ar".
std::string GetUIPath(std::string_view basePath, bool arabic) {
  if (!arabic) return std::string(basePath);
  std::string out;
  size_t start = 0;
  while (true) {
    const size_t slash = basePath.find('/', start);
    // The last segment has no slash after it, so npos is passed on as the length; subtracting
    // start from it would be meaningless as a segment length.
    out.append(basePath.substr(
        start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
    out += "_Ar";
    // Leaving here, after the suffix but before the slash, gives the last segment its "_Ar"
    // without a trailing slash.
    if (slash == std::string_view::npos) break;
    out += '/';
    start = slash + 1;
  }
  return out;
}

}  // namespace rules::GameUtils
