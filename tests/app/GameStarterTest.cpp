// The start-up chain: expansion files, device facts, the consents, the login state and the
// notched-screen adjustment, driven frame by frame with the manual clock.
#include "app/GameStarter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "core/ApplicationData.h"
#include "core/GameData.h"
#include "core/Resmanager.h"
#include "engine/Application.h"
#include "engine/BundleCache.h"
#include "engine/Camera.h"
#include "engine/DeviceStore.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "net/NetworkManager.h"
#include "platform/AndroidServices.h"
#include "support/CoreServices.h"
#include "support/GameDataReset.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "support/NetworkFakes.h"
#include "support/StartupFakes.h"
#include "support/TempDir.h"
#include "tables/DataTables.h"
#include "widgets/Widget.h"

namespace {

using core::services::ConsentPopup;
using core::services::NetStateChange;

// The bundles are looked up below CLIENT_SOURCE_DIR, or below the current directory if it is not
// set, so without the variable the tests have to be run from the source root.
std::filesystem::path BuiltIn() {
  const char* root = std::getenv("CLIENT_SOURCE_DIR");
  return std::filesystem::path(root ? root : ".") / "resources/3_AssetBundle";
}

// Several tests run more than one start-up. They call TearDown, make a new engine, then call
// SetUp; the engine has to come in between, because SetUp uses it without creating it.
class GameStarterTest : public ::testing::Test {
 protected:
  test::ScopedCoreReset coreReset;
  test::ScopedGameDataReset gameData;
  test::ScopedCoreServices core;
  test::ScopedNetworkServices net;
  test::ScopedStartupUI startup;
  test::TempDir dir;
  // Declared after dir, whose path it uses. Members are destroyed in reverse order, so the store
  // goes before its directory does.
  engine::DeviceStore store{dir.Path() / "store.json"};
  engine::Resources resources{BuiltIn()};
  test::ManualClock clock;
  // Held by pointer so that it can be thrown away and built anew within a test, while the clock,
  // the device and the store live on.
  std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>(clock);
  platform::ScriptedAndroidServices device;
  engine::Object* depthPopup = nullptr;
  app::GameStarter* starter = nullptr;

  void SetUp() override {
    datatables::DataTables::instance().Reset();
    core::ApplicationData::SetDeviceStore(&store);
    core::Resmanager::SetBuiltInResources(&resources);
    net.ui.state = core::services::NetGameState::GameStart;
    engine->GetScreen().SetSize(1280, 720);
    device.AttachTo(*engine);
    depthPopup = engine->CreateObject("StandardDepthPopup");
    // The safe-area test relies on this 5: on a notched screen the start-up lowers it to 4.
    depthPopup->AddComponent<engine::Camera>()->depth = 5;
    engine->CreateObject("UI Root", depthPopup)->AddComponent<widgets::UIRoot>();
    // Hidden to begin with, so that a test can tell that the start-up switched it on.
    depthPopup->SetActive(false);
    // The starter does its work in the first frame and not on creation. Tests can therefore still
    // set its fields, the store and the screen after SetUp.
    starter = engine->CreateObject("GameStarter")->AddComponent<app::GameStarter>();
    starter->android = &device;
    starter->standardDepthPopup = depthPopup;
  }
  void TearDown() override {
    // The engine goes first, while the tables and resources that its objects may use are still in
    // place. A second reset on an empty pointer does nothing, so calling TearDown again does no
    // harm here.
    engine.reset();
    datatables::DataTables::instance().Reset();
    core::Resmanager::SetBuiltInResources(nullptr);
  }
  void Frames(int n) { test::RunFrames(*engine, clock, n, 1.0 / 60); }
  // Compares the whole list, so a login state that was set twice fails as well. A test that starts
  // again must clear stateChanges first.
  bool InLogin() const {
    return net.ui.stateChanges == std::vector<NetStateChange>{NetStateChange::Login};
  }
};

// The terms are asked for unless stored. GDPR is asked for unless stored, and only if the country
// is in the EU or unknown. The device's country code is stored in capitals.
TEST_F(GameStarterTest, ConsentsDecideThePopupsBeforeTheLoginState) {
  struct Case {
    const char* name;
    bool terms, gdpr;
    const char* country;
    std::vector<ConsentPopup> popups;  // in the order they open as the player agrees
    const char* storedCountry;
  };
  const Case cases[] = {
      {"both stored", true, true, "de", {}, "DE"},
      {"terms asked, not in the EU", false, false, "us", {ConsentPopup::AccessTerms}, "US"},
      {"EU country asks for GDPR", true, false, "de", {ConsentPopup::GDPRExplain}, "DE"},
      {"empty country counts as EU", true, false, "", {ConsentPopup::GDPRExplain}, ""},
      {"both asked",
       false,
       false,
       "fr",
       {ConsentPopup::AccessTerms, ConsentPopup::GDPRExplain},
       "FR"},
      {"GDPR stored, empty country", true, true, "", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    engine = std::make_unique<engine::Engine>(clock);
    net.ui.stateChanges.clear();
    startup.ui = {};
    // Static state that survives the engine. Left alone, the country of the case before could hide
    // a missing update.
    core::ApplicationData::phoneState = {};
    store.DeleteAll();
    // A consent that was not given is left out of the store altogether, not written as 0.
    if (c.terms) store.SetInt("LSK_Terms", 1);
    if (c.gdpr) store.SetInt("LSK_GDPR", 1);
    device.SetNetworkCountry(c.country);
    SetUp();

    Frames(1);
    EXPECT_EQ(core::ApplicationData::phoneState.Country, c.storedCountry);
    for (std::size_t i = 0; i < c.popups.size(); ++i) {
      // Exactly one popup more per round: the second may open only once the player has agreed to
      // the first.
      ASSERT_EQ(startup.ui.popups.size(), i + 1);
      EXPECT_EQ(startup.ui.popups[i], c.popups[i]);
      EXPECT_TRUE(net.ui.stateChanges.empty()) << "the chain waits for the player";
      startup.ui.Agree();
    }
    EXPECT_EQ(startup.ui.popups.size(), c.popups.size());
    // Without popups the login state follows in the start-up's own frame.
    EXPECT_TRUE(InLogin());
    EXPECT_TRUE(depthPopup->ActiveSelf());
    EXPECT_EQ(startup.ui.depthPopup, depthPopup);
    // The starter is gone only after a further frame, one later than the login state.
    Frames(1);
    EXPECT_EQ(engine->FindComponent<app::GameStarter>(true), nullptr) << "destroys itself";
  }
}

TEST_F(GameStarterTest, ACallbackAfterTheStarterIsGoneDoesNothing) {
  // Outside the EU, so the terms are the only popup and one callback is waiting.
  device.SetNetworkCountry("us");
  Frames(1);
  ASSERT_EQ(startup.ui.popups.size(), 1u);
  // Destroying takes effect in the frame that follows. The popup still holds its callback
  // afterwards, and that callback must neither touch the destroyed starter nor move on to the
  // login.
  engine->Destroy(&starter->GetObject());
  Frames(1);
  startup.ui.Agree();
  EXPECT_TRUE(net.ui.stateChanges.empty());
}

TEST_F(GameStarterTest, FrameRateAndDeviceSettings) {
  // With the terms stored and a country outside the EU no popup holds the chain, so the login
  // state is reached within the single frame below.
  store.SetInt("LSK_Terms", 1);
  device.SetNetworkCountry("us");
  starter->SaveDebug = true;
  starter->StartTutoIdx = nDataTables::ForcedTutorialGroupType::FTGT_ViewTown;
  starter->GameVersion = "1.2.3";
  Frames(1);
  EXPECT_EQ(engine->GetApplication().TargetFrameRate(), 60) << "LSK_FPS 0 gives 60";
  EXPECT_EQ(engine->GetScreen().SleepTimeout(), engine::Screen::kNeverSleep);
  EXPECT_TRUE(core::GameData::SaveDebug);
  EXPECT_EQ(core::ApplicationData::GameVersion, "1.2.3");
  EXPECT_FALSE(core::ApplicationData::AssetBundleTest);
  EXPECT_EQ(core::ApplicationData::GameLanguage(), "SLT_US");
  EXPECT_TRUE(InLogin());
}

TEST_F(GameStarterTest, TheBundleCacheMayHoldOneGibibyte) {
  // Created with a limit of 1000 bytes, far from the expected 1,073,741,824, so the check can only
  // pass if the starter sets the limit.
  engine::BundleCache cache(dir.Path() / "bundles", 1000);
  starter->bundleCache = &cache;
  Frames(1);
  EXPECT_EQ(cache.MaximumCacheSize(), 1ull << 30);
}

TEST_F(GameStarterTest, StoredFrameRateIsUsed) {
  // The terms are not stored here, so the chain stops at their popup. The frame rate is set all
  // the same, as it does not depend on the consents.
  store.SetInt("LSK_FPS", 30);
  Frames(1);
  EXPECT_EQ(engine->GetApplication().TargetFrameRate(), 30);
}

TEST_F(GameStarterTest, ExpansionFileIsAwaitedAndReadableDataAsksNoPermission) {
  store.SetInt("LSK_Terms", 1);
  device.SetNetworkCountry("us");
  starter->useAPKExpansionFiles = true;
  Frames(3);
  EXPECT_TRUE(net.ui.stateChanges.empty()) << "no expansion file yet";
  // Three frames but one call: the file is fetched once and then only waited for, not asked for
  // again on each frame.
  EXPECT_EQ(std::count(device.Calls().begin(), device.Calls().end(), "FetchExpansionFile"), 1);
  // The path turns up while the starter is waiting, and the chain goes on to the login without a
  // restart.
  device.SetExpansionFilePath("/sdcard/main.obb");
  Frames(3);
  EXPECT_TRUE(InLogin());
  for (const std::string& call : device.Calls()) {
    EXPECT_EQ(call.find("RequestPermissions"), std::string::npos) << call;
  }
}

TEST_F(GameStarterTest, WithoutExpansionFilesTheAppStateIsSetInTheStartFrame) {
  store.SetInt("LSK_Terms", 1);
  device.SetNetworkCountry("us");
  starter->useAPKExpansionFiles = true;
  // Another market than the default, with the expansion flag still on. The flag alone must not
  // make the start-up wait for a file.
  starter->MarketType = nDataTables::AppMarketType::AMT_Android_OneStore;
  Frames(1);
  EXPECT_TRUE(InLogin()) << "only Google builds wait for an expansion file";
}

TEST_F(GameStarterTest, SafeAreaRatioAndRootWidth) {
  struct Case {
    int width;
    float safeWidth;
    bool notch;
    float ratio;
    int rootWidth;
  };
  // In the first row the safe area is 120 pixels narrower than the screen. 2220 / 2340 would be
  // 0.9487, so the expected ratio is not simply the safe share of the width. In the second row it
  // fills the screen, so the ratio is 1 and the root keeps its width of 1280.
  const Case cases[] = {
      {2340, 2220, true, 0.961026f, 1065},
      {2340, 2340, false, 1.f, 1280},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    TearDown();
    engine = std::make_unique<engine::Engine>(clock);
    startup.ui = {};
    store.SetInt("LSK_Terms", 1);
    device.SetNetworkCountry("us");
    SetUp();
    // Set after SetUp, which has just put the screen back to 1280 by 720, and before the first
    // frame, in which the starter reads it.
    engine->GetScreen().SetSize(c.width, 1080);
    engine->GetScreen().SetSafeArea({0, 0, c.safeWidth, 1080});
    Frames(1);
    ASSERT_TRUE(startup.ui.safeAreaSet);
    EXPECT_EQ(startup.ui.isNotchPhone, c.notch);
    EXPECT_NEAR(startup.ui.ratio, c.ratio, 1e-6);
    auto* root = depthPopup->GetComponentInChildren<widgets::UIRoot>(true);
    EXPECT_EQ(root->manualWidth, c.rootWidth);
    // The extra popup exists only on a notched screen, so its camera is looked at only in that
    // case.
    EXPECT_EQ(startup.ui.ratioPopup != nullptr, c.notch);
    if (c.notch) {
      auto* camera = startup.ui.ratioPopup->GetComponentInChildren<engine::Camera>(true);
      ASSERT_NE(camera, nullptr);
      EXPECT_EQ(camera->rect.width, startup.ui.ratio);
      EXPECT_EQ(depthPopup->GetComponent<engine::Camera>()->depth, 4);
    }
  }
}

TEST_F(GameStarterTest, LogCallbackNeverOnTheLiveServer) {
  struct Case {
    net::eGameServer server;
    bool showDebugLog;
    int registrations;
  };
  // Registration needs both a server other than Commercial and the flag. The first row has the
  // flag on and still expects none, so the server outweighs it.
  const Case cases[] = {{net::eGameServer::Commercial, true, 0},
                        {net::eGameServer::Developer, true, 1},
                        {net::eGameServer::Developer, false, 0}};
  for (const Case& c : cases) {
    TearDown();
    engine = std::make_unique<engine::Engine>(clock);
    // The hub outlives the engine and goes on counting, so without the reset a case would see the
    // registrations of those before it.
    core.hub.logCallbackRegistrations = 0;
    SetUp();
    starter->GameServer = c.server;
    starter->ShowDebugLog = c.showDebugLog;
    Frames(1);
    EXPECT_EQ(core.hub.logCallbackRegistrations, c.registrations);
    EXPECT_EQ(net::NetworkManager::instance()->GameServer(), c.server);
  }
}

TEST_F(GameStarterTest, AttributionStartsOnceWithOrWithoutAKeyAndNeverLogsIt) {
  store.SetInt("LSK_Terms", 1);
  store.SetInt("LSK_GDPR", 1);
  {
    // The inner block ends this capture before the second one begins, so each start-up is checked
    // against its own log.
    test::LogCapture logs;
    Frames(1);
    EXPECT_EQ(core.hub.attributionStarts, 1);
    EXPECT_EQ(core.hub.attributionKeyed, 0);
    EXPECT_TRUE(logs.Contains("no developer key"));
  }
  TearDown();
  engine = std::make_unique<engine::Engine>(clock);
  // Only the number of starts is reset. The keyed count was still 0 after the first start-up, so
  // the 1 below comes from the second.
  core.hub.attributionStarts = 0;
  SetUp();
  starter->AttributionDevKey = "SENTINELkey0123456789ab";
  test::LogCapture logs;
  Frames(1);
  EXPECT_EQ(core.hub.attributionStarts, 1);
  EXPECT_EQ(core.hub.attributionKeyed, 1);
  // Looks for just the first part of the key, so a log line that prints it cut short is caught
  // too.
  EXPECT_FALSE(logs.Contains("SENTINELkey"));
}

}  // namespace
