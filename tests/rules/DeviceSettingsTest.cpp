/*
 * Checks the settings that depend on the device and are kept between starts: game language, Arabic
 * layout, consent, frame rate and web links. The fixture gives ApplicationData a store in a
 * temporary folder, and the rule functions read and write their settings through it. The game
 * language is the state most tests share: it decides the layout paths and the row used for web
 * links, so the order of the SetGameLanguage calls matters.
 */
#include "rules/device/DeviceSettings.h"

#include <gtest/gtest.h>

#include "core/ApplicationData.h"
#include "engine/DeviceStore.h"
#include "support/CoreServices.h"
#include "support/ManualClock.h"
#include "support/TempDir.h"

namespace {

using engine::SystemLanguage;
using nDataTables::SystemLanguageType;
namespace G = rules::GameUtils;

// The members are built from top to bottom. The store takes its path from dir, so dir has to be
// declared before it and is destroyed after it.
class DeviceSettingsTest : public ::testing::Test {
 protected:
  test::ScopedCoreReset reset;
  test::TempDir dir;
  engine::DeviceStore store{dir.Path() / "store.json"};
  // Only the address is handed over, so the store has to stay alive while settings are read or
  // written.
  void SetUp() override { core::ApplicationData::SetDeviceStore(&store); }
};

nDataTables::cSupportLanguage Supported(SystemLanguageType t) {
  nDataTables::cSupportLanguage row;
  row.SystemLanguageType = t;
  return row;
}

// A saved language wins over the device; without one the device language is used if it is listed,
// and SLT_US if not.
TEST_F(DeviceSettingsTest, FirstStartLanguage) {
  const std::vector<nDataTables::cSupportLanguage> rows = {Supported(SystemLanguageType::SLT_US),
                                                           Supported(SystemLanguageType::SLT_KR)};
  EXPECT_EQ(G::SetLanguageInLogin(SystemLanguage::Swedish, rows), "SLT_US");
  // An empty saved language makes the next call behave like a first start again.
  core::ApplicationData::SetGameLanguage("");
  EXPECT_EQ(G::SetLanguageInLogin(SystemLanguage::Thai, rows), "SLT_US");  // Thai not listed
  core::ApplicationData::SetGameLanguage("SLT_FR");                        // chosen by the player
  // Korean is listed and French is not, yet the saved choice is kept without being checked against
  // the rows.
  EXPECT_EQ(G::SetLanguageInLogin(SystemLanguage::Korean, rows), "SLT_FR");
  EXPECT_EQ(store.GetString("LSK_GameLanguage"), "SLT_FR");
}

// Every device language the game has a kind for, and the ones that fall back to English.
TEST_F(DeviceSettingsTest, DeviceLanguageKinds) {
  const std::pair<SystemLanguage, SystemLanguageType> cases[] = {
      {SystemLanguage::Korean, SystemLanguageType::SLT_KR},
      {SystemLanguage::Japanese, SystemLanguageType::SLT_JP},
      {SystemLanguage::ChineseSimplified, SystemLanguageType::SLT_CN},
      {SystemLanguage::ChineseTraditional, SystemLanguageType::SLT_TW},
      {SystemLanguage::Arabic, SystemLanguageType::SLT_AR},
      {SystemLanguage::French, SystemLanguageType::SLT_FR},
      {SystemLanguage::German, SystemLanguageType::SLT_DE},
      {SystemLanguage::Portuguese, SystemLanguageType::SLT_PT},
      {SystemLanguage::Russian, SystemLanguageType::SLT_RU},
      {SystemLanguage::Spanish, SystemLanguageType::SLT_ES},
      {SystemLanguage::Thai, SystemLanguageType::SLT_TH},
      {SystemLanguage::Indonesian, SystemLanguageType::SLT_ID},
      {SystemLanguage::Vietnamese, SystemLanguageType::SLT_VN},
      {SystemLanguage::Italian, SystemLanguageType::SLT_IT},
      {SystemLanguage::Turkish, SystemLanguageType::SLT_TR},
      {SystemLanguage::Chinese, SystemLanguageType::SLT_US},
      {SystemLanguage::English, SystemLanguageType::SLT_US},
      {SystemLanguage::Ukrainian, SystemLanguageType::SLT_US},
      {SystemLanguage::Unknown, SystemLanguageType::SLT_US},
  };
  for (const auto& [device, kind] : cases)
    EXPECT_EQ(G::ToSystemLanguageType(device), kind) << static_cast<int>(device);
  // Pins the number behind the name, so renumbering the enum fails here.
  EXPECT_EQ(static_cast<int>(SystemLanguageType::SLT_VN), 14);

  // Listed in the support sheet, Vietnamese is the first game language.
  const std::vector<nDataTables::cSupportLanguage> rows = {Supported(SystemLanguageType::SLT_US),
                                                           Supported(SystemLanguageType::SLT_VN)};
  // Without this a language saved earlier would be returned and the device language would not be
  // looked at.
  core::ApplicationData::SetGameLanguage("");
  EXPECT_EQ(G::SetLanguageInLogin(SystemLanguage::Vietnamese, rows), "SLT_VN");
}

TEST_F(DeviceSettingsTest, ArabicLayoutPaths) {
  // Every part between slashes gets the suffix, folders included, not just the last name.
  EXPECT_EQ(G::GetUIPath("UI/Common/MainUI", true), "UI_Ar/Common_Ar/MainUI_Ar");
  EXPECT_EQ(G::GetUIPath("MainUI", true), "MainUI_Ar");
  // An empty path counts as one empty part and still gets the suffix.
  EXPECT_EQ(G::GetUIPath("", true), "_Ar");
  // Without the second argument the game language decides. None is set yet, so the path stays as
  // it is and the direction is 1.
  EXPECT_EQ(G::GetUIPath("UI/Common/MainUI"), "UI/Common/MainUI");
  EXPECT_EQ(G::GetArabUIDirectionValue(), 1);
  core::ApplicationData::SetGameLanguage("SLT_AR");
  EXPECT_TRUE(G::CheckIsArabUI());
  EXPECT_EQ(G::GetArabUIDirectionValue(), -1);
  EXPECT_EQ(G::GetUIPath("UI/Common/MainUI"), "UI_Ar/Common_Ar/MainUI_Ar");
}

TEST_F(DeviceSettingsTest, ConsentCountryAndFrameRate) {
  std::vector<nDataTables::cGDPR_NationList> nations(1);
  nations[0].LanguageCode = "DE";
  // A country that is unknown, whether missing or empty, is treated as one that needs consent. The
  // comparison ignores case, so "de" matches "DE".
  EXPECT_TRUE(G::CheckIsEUCountryCode(std::nullopt, nations));
  EXPECT_TRUE(G::CheckIsEUCountryCode(std::string(""), nations));
  EXPECT_TRUE(G::CheckIsEUCountryCode(std::string("de"), nations));
  EXPECT_FALSE(G::CheckIsEUCountryCode(std::string("US"), nations));
  EXPECT_FALSE(G::CheckAgreedGDPR());

  test::ManualClock clock;
  engine::Engine engine(clock);
  engine::Application& app = engine.GetApplication();
  EXPECT_EQ(G::GetFPS(app, false), 60);
  // Reading the default of 60 does not save it; the key is still absent afterwards.
  EXPECT_FALSE(store.HasKey("LSK_FPS"));
  G::SetFPS(app, 30);
  // SetFPS takes effect on the running application at once, and the value is what GetFPS returns
  // afterwards.
  EXPECT_EQ(app.TargetFrameRate(), 30);
  EXPECT_EQ(G::GetFPS(app, true), 30);

  std::vector<nDataTables::cWebSiteLink_LanguageMapping> links(1);
  links[0].SystemLanguageType = SystemLanguageType::SLT_US;
  links[0].URL_Help = "https://help.example/us";
  links[0].URL_Terms_Service_Brassel = "https://terms.example/b";
  links[0].URL_Terms_Service_QOR = "https://terms.example/q";
  links[0].Discord_Link = "file:///etc/passwd";
  EXPECT_FALSE(G::OpenCSWebLink(app, links));  // no game language yet: no row
  core::ApplicationData::SetGameLanguage("SLT_US");
  EXPECT_TRUE(G::OpenCSWebLink(app, links));
  EXPECT_FALSE(G::OpenDiscordWebLink(app, links));     // only web addresses open
  EXPECT_FALSE(G::OpenHarrowmereWebLink(app, links));  // the row has no address
  links[0].URL_Harrowmere = "https://harrowmere.example";
  EXPECT_TRUE(G::OpenHarrowmereWebLink(app, links));
  // For this market the terms come from URL_Terms_Service_QOR, although the Brassel address in the
  // same row is filled in too.
  core::ApplicationData::MarketType = nDataTables::AppMarketType::AMT_Android_OneStore;
  EXPECT_TRUE(G::OpenTermsWebLink(app, links));
  EXPECT_EQ(G::GetTermsWebLink(core::ApplicationData::MarketType, links[0]),
            "https://terms.example/q");
}

}  // namespace
