// Device and platform answers for start-up, the login screen and the options: the first-start
// game language, the consent flags, the store page and web pages, the frame rate, and the
// right-to-left layout with its mirrored view paths.
//
//   rules::GameUtils::SetLanguageInLogin(app.GetSystemLanguage(), config->SupportLanguage);
//   auto path = GameUtils::GetUIPath("UI/Common/MainUI");   // "UI_Ar/Common_Ar/MainUI_Ar" in
//   Arabic
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/Application.h"
#include "tables/enums/SystemEnums.h"
#include "tables/groups/GDPRTable.h"
#include "tables/groups/GameConfigTable.h"
#include "tables/groups/LanguageTable.h"

namespace packet_client2login {
struct RspLoginByExtAuthkey;
}

namespace rules::GameUtils {

nDataTables::SystemLanguageType ToSystemLanguageType(engine::SystemLanguage deviceLanguage);
// Sets ApplicationData::GameLanguage on the first start only; returns the game language.
std::string SetLanguageInLogin(engine::SystemLanguage deviceLanguage,
                               std::span<const nDataTables::cSupportLanguage> supportLanguages);

bool CheckAgreedAccessTerms();
bool CheckAgreedGDPR();
bool CheckIsEUCountryCode(const std::optional<std::string>& _countryCode,
                          std::span<const nDataTables::cGDPR_NationList> nations);

nDataTables::AppMarketType GetMarketType();

// The store page of the market (Google for any unknown market).
std::string GetMarketAddress(nDataTables::AppMarketType market,
                             const packet_client2login::RspLoginByExtAuthkey& login);

// The web-link row of the game language; none without one.
const nDataTables::cWebSiteLink_LanguageMapping* GetWebSiteLinkRow(
    std::span<const nDataTables::cWebSiteLink_LanguageMapping> rows);
std::string GetTermsWebLink(nDataTables::AppMarketType market,
                            const nDataTables::cWebSiteLink_LanguageMapping& row);
std::string GetPrivacyWebLink(nDataTables::AppMarketType market,
                              const nDataTables::cWebSiteLink_LanguageMapping& row);

// The web pages of the game language's row in the system browser; false when the language has
// no row or the browser refused the address.
bool OpenCSWebLink(engine::Application& app,
                   std::span<const nDataTables::cWebSiteLink_LanguageMapping> rows);
bool OpenDiscordWebLink(engine::Application& app,
                        std::span<const nDataTables::cWebSiteLink_LanguageMapping> rows);
bool OpenHarrowmereWebLink(engine::Application& app,
                           std::span<const nDataTables::cWebSiteLink_LanguageMapping> rows);
bool OpenTermsWebLink(engine::Application& app,
                      std::span<const nDataTables::cWebSiteLink_LanguageMapping> rows);
bool OpenPrivacyWebLink(engine::Application& app,
                        std::span<const nDataTables::cWebSiteLink_LanguageMapping> rows);

// The saved frame rate; else, once the bundles are loaded, the constant-table rate (applied and
// saved); else the built-in 60, not saved.
int GetFPS(engine::Application& app, bool allBundlesLoaded);
void SetFPS(engine::Application& app, int _frame);

bool CheckIsArabUI();
int GetArabUIDirectionValue();
std::string GetUIPath(std::string_view basePath);
std::string GetUIPath(std::string_view basePath, bool arabic);

}  // namespace rules::GameUtils
