// The login screen's start over the shipped sheets and templates: the title background chosen
// by the stored or the device language, the sound settings applied from the device store, and
// the logo, the gauge and the version label.
#include <gtest/gtest.h>

#include "base/Enum.h"
#include "core/ApplicationData.h"
#include "engine/Application.h"
#include "engine/DeviceStore.h"
#include "engine/Engine.h"
#include "login/LoginUI.h"
#include "net/NetworkManager.h"
#include "rules/device/LocalSave.h"
#include "support/LogCapture.h"
#include "support/ShippedData.h"
#include "support/TempDir.h"
#include "ui/Sound.h"
#include "ui/UITestSupport.h"
#include "widgets/View.h"
#include "widgets/ViewTemplate.h"

namespace login {
namespace {

using nDataTables::LocalSaveKey;

class LoginScreenTest : public ui::testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    core::ApplicationData::SetDeviceStore(&store_);
  }
  void TearDown() override {
    core::ApplicationData::SetDeviceStore(nullptr);
    widgets::ViewTemplates::SetLoader(nullptr);
    UITest::TearDown();
  }
  LoginUI* Open() {
    auto* v = widgets::CreateView<LoginUI>(*engine_, "UI/Login/LoginUI", root_, "LoginUI");
    Frames(2);
    return v;
  }
  test::TempDir dir_;
  engine::DeviceStore store_{dir_.Path() / "store.json"};
};

TEST_F(LoginScreenTest, TheTitleBackgroundFollowsTheStoredThenTheDeviceLanguage) {
  test::ShippedData shipped;
  widgets::ViewTemplates::UseResources(shipped.resources());  // the views as the client reads them
  const struct {
    const char* saved;
    engine::SystemLanguage device;
    const char* title;  // null: no background
  } cases[] = {
      {"", engine::SystemLanguage::Korean, "Title_KR"},
      {"", engine::SystemLanguage::English, "Title_Global"},
      {"SLT_KR", engine::SystemLanguage::English, "Title_KR"},
      {"SLT_US", engine::SystemLanguage::Korean, "Title_Global"},
      {"not a language", engine::SystemLanguage::Korean, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.saved) + " / " + (c.title ? c.title : "none"));
    rules::GameUtils::SaveLocalData(LocalSaveKey::LSK_LoginBG, std::string_view(c.saved));
    engine_->GetApplication().SetSystemLanguage(c.device);
    LoginUI* screen = Open();
    engine::Object* bg = screen->BGObj.Get();
    ASSERT_NE(bg, nullptr);
    if (c.title) {
      ASSERT_EQ(bg->ChildCount(), 1);
      EXPECT_EQ(bg->Children().front()->Name(), c.title);
    } else {
      EXPECT_EQ(bg->ChildCount(), 0);
    }
    engine_->Destroy(&screen->GetObject());
    Frames(1);
  }
}

// Nothing loads a flag material yet; a missing one is no crash, only a log line.
TEST_F(LoginScreenTest, AMissingFlagMaterialIsNullAndLogged) {
  core::ApplicationData::SetbShowDebugLog(true);  // the debug log is off by default
  test::LogCapture logs;
  EXPECT_EQ(LoginUI::LoadMaterial("NoSuchFlag"), nullptr);
  EXPECT_TRUE(
      logs.Contains("Building_Atlas_Common/Common_RecommendAllianceFlag/NoSuchFlag가 널임"));
  core::ApplicationData::SetbShowDebugLog(false);
}

TEST_F(LoginScreenTest, TheStoredSoundSettingsReachTheSoundAndAbsentOnesGetTheirDefaults) {
  ui::Sound* sound = ui::Sound::instance();
  Frames(1);  // the sound has started, as it has long before a login screen
  store_.SetInt("LSK_MuteBGM", 1);
  store_.SetFloat("LSK_VolumeSE", 0.25f);
  Open();
  EXPECT_TRUE(sound->GetMuteBGM());
  EXPECT_FLOAT_EQ(sound->GetVolumeSE(), 0.25f);
  EXPECT_FALSE(sound->GetMuteSE());
  EXPECT_FLOAT_EQ(sound->GetVolumeBGM(), 1.0f);
  EXPECT_TRUE(store_.HasKey("LSK_VolumeBGM"));
}

// The logo belongs to the first screen of a process; the market picks the gauge or the
// connecting indicator, and the gauge moves either way; the live service's label is the bare
// version.
TEST_F(LoginScreenTest, TheLogoShowsOnceAndTheMarketPicksGaugeOrIndicator) {
  test::ShippedData shipped;
  widgets::ViewTemplates::UseResources(shipped.resources());
  const bool logo = core::ApplicationData::bShowLogo;
  const auto market = core::ApplicationData::MarketType;
  const std::string version = core::ApplicationData::GameVersion;
  core::ApplicationData::bShowLogo = false;
  core::ApplicationData::GameVersion = "1.2.3";
  const struct {
    nDataTables::AppMarketType market;
    bool logo;
    net::eGameServer server;
  } cases[] = {
      {nDataTables::AppMarketType::AMT_IOS, true, net::eGameServer::Developer},
      {nDataTables::AppMarketType::AMT_IOS, false, net::eGameServer::Commercial},
      {nDataTables::AppMarketType::AMT_Android_Google, false, net::eGameServer::Commercial}};
  for (const auto& c : cases) {
    SCOPED_TRACE(base::EnumName(c.market) + (c.logo ? " first" : " later"));
    core::ApplicationData::MarketType = c.market;
    auto* net = net::NetworkManager::instance();
    ASSERT_NE(net, nullptr);
    const auto server = net->serverSettings.GameServer;
    net->serverSettings.GameServer = c.server;
    LoginUI* screen = Open();
    ASSERT_TRUE(screen->LogoObj.Get() && screen->ConnectingObj.Get() && screen->GaugeObj.Get() &&
                screen->GaugeBar.Get());
    EXPECT_EQ(screen->LogoObj->ActiveSelf(), c.logo);
    const bool ios = c.market == nDataTables::AppMarketType::AMT_IOS;
    EXPECT_EQ(screen->ConnectingObj->ActiveSelf(), ios);
    EXPECT_EQ(screen->GaugeObj->ActiveSelf(), !ios);
    screen->SetGaugeBar(45);
    EXPECT_FLOAT_EQ(screen->GaugeBar->Value(), 0.45f);
    ASSERT_NE(screen->VersionLabel.Get(), nullptr);
    EXPECT_EQ(screen->VersionLabel->Text(),
              c.server == net::eGameServer::Commercial ? "v1.2.3" : "Developer v1.2.3 QA v1");
    net->serverSettings.GameServer = server;
    engine_->Destroy(&screen->GetObject());
    Frames(1);
  }
  core::ApplicationData::bShowLogo = logo;
  core::ApplicationData::MarketType = market;
  core::ApplicationData::GameVersion = version;
}

}  // namespace
}  // namespace login
