// The login screen against the local login and continent servers: the sample lord signs in,
// the chain and the table load run side by side, and the town is entered once.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include <httplib.h>

#include "core/ApplicationData.h"
#include "core/AssetManager.h"
#include "core/services/ErrorTables.h"
#include "core/services/Hub.h"
#include "core/services/NetworkHub.h"
#include "engine/DeviceStore.h"
#include "login/DevLoginPanel.h"
#include "login/LoginUI.h"
#include "login/ServerCheckUI.h"
#include "login/SignAccountPopup.h"
#include "net/NetFixture.h"
#include "net/NetworkErrorActionManager.h"
#include "routine/HubCore.h"
#include "rules/device/AccountUtils.h"
#include "rules/device/LocalSave.h"
#include "support/TempDir.h"
#include "tables/DataTables.h"
#include "text/QorLocal.h"
#include "ui/UIManager.h"

namespace {

using nettest::CommandID;

class LoginUITest : public nettest::NetFixture {
 protected:
  void SetUp() override {
    NetFixture::SetUp();
    const char* source = std::getenv("CLIENT_SOURCE_DIR");
    const auto fixture =
        std::filesystem::path(source ? source : ".") / "devserver/fixtures/sample_lord.json";
    ASSERT_EQ(continent_.LoadFixtureFile(fixture.string()), "");
    net_->serverSettings.GameServer = net::eGameServer::Developer;
    core::ApplicationData::bBypassSDK = false;
    // A process where the SDK has already signed the sentinel user in.
    core::GameData::SDKisInit = true;
    core::GameData::SDKLogined = true;
    core::GameData::SDKUserInfo.MemberId = nettest::kMemberIdSentinel;
    core::GameData::SDKUserInfo.Token = nettest::kTokenSentinel;
    core::GameData::isPreLoadDataComplete = true;  // the tables stay those the test installs
    prevHub_ = core::services::Get<core::services::Hub>();
    prevNetHub_ = core::services::Get<core::services::NetworkHub>();
    core::AssetManager::instance()->IsLoadAllAssetBundle = true;  // no content server here
    routine::HubCore::InstallServices();  // the screen's hooks come from the real hub
  }
  void TearDown() override {
    core::ApplicationData::bBypassSDK = false;
    core::GameData::SDKLogined = false;
    core::GameData::SDKisInit = false;
    core::GameData::SDKUserInfo = {};
    if (core::AssetManager::HasInstance())
      core::AssetManager::instance()->IsLoadAllAssetBundle = false;
    NetFixture::TearDown();
    core::services::Set<core::services::Hub>(prevHub_);
    core::services::Set<core::services::NetworkHub>(prevNetHub_);
  }
  core::services::Hub* prevHub_ = nullptr;
  core::services::NetworkHub* prevNetHub_ = nullptr;
  login::LoginUI* MakeScreen() {
    auto* o = engine_->CreateObject("LoginUI");
    return o->AddComponent<login::LoginUI>();
  }
};

TEST_F(LoginUITest, SdkSignInReachesTheTownOnceWithoutLoggingTheSecrets) {
  auto* screen = MakeScreen();
  auto weak = screen->WeakAs<login::LoginUI>();
  ASSERT_TRUE(PumpUntil([&] {
    auto* s = weak.Get();
    return !s || s->EntryCount() > 0 || s->isErrorState;
  })) << "gauge "
      << screen->GaugeBar->Value() << "\n"
      << logs_.All().substr(0, 3000);
  ASSERT_TRUE(weak.Get());
  EXPECT_FALSE(screen->isErrorState) << logs_.All().substr(0, 3000);
  EXPECT_EQ(screen->EntryCount(), 1);
  EXPECT_TRUE(core::GameData::isLoginStateComplete);
  // The background steps ran before the entry: the sample lord has skill points to spend.
  EXPECT_TRUE(core::GameData::bNewLordSkillPoint);
  EXPECT_EQ(std::count(svc_.ui.stateChanges.begin(), svc_.ui.stateChanges.end(),
                       core::services::NetStateChange::MyTown),
            1);
  for (int i = 0; i < 5; ++i) Frame(0.05);
  if (weak.Get()) {
    EXPECT_EQ(weak.Get()->EntryCount(), 1);
  }

  EXPECT_EQ(login_.RequestCount("loginByExtAuth"), 1);
  std::vector<uint16_t> received;
  for (const auto& f : continent_.Received())
    if (f.header.cmd != static_cast<uint16_t>(CommandID::ServerTick))
      received.push_back(f.header.cmd);
  ASSERT_GE(received.size(), 2u);
  EXPECT_EQ(received[0], static_cast<uint16_t>(CommandID::GetServerVersions));
  EXPECT_EQ(received[1], static_cast<uint16_t>(CommandID::Login));
  // The token goes out empty, never the SDK's; neither it nor the member id is logged.
  ASSERT_TRUE(core::GameData::worldLoginData);
  ASSERT_TRUE(core::GameData::worldLoginData->Token.has_value());
  EXPECT_EQ(*core::GameData::worldLoginData->Token, "");
  EXPECT_EQ(core::GameData::worldLoginData->ExtAuthkey.value_or(""), nettest::kMemberIdSentinel);
  EXPECT_EQ(logs_.All().find(nettest::kTokenSentinel), std::string::npos);
  EXPECT_EQ(logs_.All().find(nettest::kMemberIdSentinel), std::string::npos);
}

TEST_F(LoginUITest, TypedIdIsRefusedOnTheLiveService) {
  net_->serverSettings.GameServer = net::eGameServer::Commercial;
  core::ApplicationData::bBypassSDK = true;
  auto* screen = MakeScreen();
  Frame(0.01);
  screen->SetId("someone");
  screen->OnSubmitLogin();
  for (int i = 0; i < 20; ++i) Frame(0.01);
  EXPECT_FALSE(screen->isLoginState);
  EXPECT_EQ(login_.RequestCount("loginByExtAuth"), 0);
  EXPECT_EQ(login_.RequestCount("loginByExtAuthForTest"), 0);
}

// A submit pressed again while the typed-id login runs, at once or frames later, sends nothing.
TEST_F(LoginUITest, ASecondTypedIdSubmitDuringTheLoginSendsNothing) {
  core::ApplicationData::bBypassSDK = true;
  auto* screen = MakeScreen();
  Frame(0.01);
  screen->SetId("someone");
  screen->OnSubmitLogin();
  screen->OnSubmitLogin();
  for (int i = 0; i < 3; ++i) Frame(0.01);
  ASSERT_TRUE(screen->isLoginState);
  screen->OnSubmitLogin();
  ASSERT_TRUE(PumpUntil([&] { return screen->EntryCount() > 0 || screen->isErrorState; }));
  EXPECT_EQ(screen->EntryCount(), 1);
  EXPECT_EQ(login_.RequestCount("loginByExtAuth") + login_.RequestCount("loginByExtAuthForTest"), 1);
}

TEST_F(LoginUITest, ACancelledSignInAsksAgainInsteadOfStalling) {
  core::GameData::SDKLogined = false;
  auto* screen = MakeScreen();
  Frame(0.01);
  screen->OnNotifySDK_LoginCancel();
  Frame(0.01);
  EXPECT_FALSE(screen->isLoginState);
  EXPECT_TRUE(svc_.ui.IsPopupOpen(core::services::NetPopup::SignAccount));
}

// A failed SDK sign-in shows the SDK's own text for its code (not a network key): not
// initialised quits on OK, any other code restarts.
TEST_F(LoginUITest, AFailedSdkSignInShowsItsTextAndQuitsOnlyWhenNotInitialised) {
  using platform::SdkErrorCode;
  for (const auto code : {SdkErrorCode::NetworkError, SdkErrorCode::NotInitialized}) {
    SCOPED_TRACE(static_cast<int>(code));
    svc_.ui.stateChanges.clear();
    svc_.ui.errorTexts.clear();
    auto* screen = MakeScreen();
    Frame(0.01);
    screen->OnNotifySDK_LoginFailure({static_cast<int32_t>(code), "failed"});
    Frame(0.01);
    ASSERT_EQ(svc_.ui.errorTexts.size(), 1u);
    EXPECT_EQ(svc_.ui.errorTexts.back(), rules::GameUtils::GetSDKErrString(code));
    svc_.ui.PressOk();
    const bool quits = code == SdkErrorCode::NotInitialized;
    EXPECT_EQ(engine_->QuitRequested(), quits);
    EXPECT_EQ(svc_.ui.stateChanges.empty(), quits);
    if (quits) break;  // the last case: the engine is on its way out
    engine_->Destroy(&screen->GetObject());
    Frame(0.01);
  }
}

// The sign-in popup never leaves the screen waiting: a success, a cancel and the back button
// each restart (the first two after the SDK answered).
TEST_F(LoginUITest, TheSignInPopupRestartsOnEveryWayOut) {
  using core::services::NetStateChange;
  auto* popup = engine_->CreateObject("SignAccount")->AddComponent<login::SignAccountPopup>();
  Frame(0.01);
  popup->OnClickBackButton();
  popup->OnLoginCancel();
  popup->OnLoginSuccess();
  EXPECT_EQ(svc_.ui.stateChanges,
            (std::vector<NetStateChange>{NetStateChange::Restart, NetStateChange::Restart,
                                         NetStateChange::Restart}));
}

// Game Center is not offered here: the other three buttons close up over its cell.
TEST_F(LoginUITest, TheSignInButtonsLeaveNoGapForTheHiddenGameCenter) {
  auto* popup = engine_->CreateObject("SignAccount")->AddComponent<login::SignAccountPopup>();
  Frame(0.01);
  EXPECT_FALSE(popup->gameCenter->ActiveSelf());
  const float cell = popup->grid->cellWidth;
  EXPECT_FLOAT_EQ(popup->googleButton->GetObject().LocalPosition().x, 0);
  EXPECT_FLOAT_EQ(popup->faceBookButton->GetObject().LocalPosition().x, cell);
  EXPECT_FLOAT_EQ(popup->guestButton->GetObject().LocalPosition().x, 2 * cell);
}

// Here no sheet exists, so the full table load fails: the screen says so and offers a restart
// instead of waiting for the tables forever, and never enters the game.
TEST_F(LoginUITest, AFailedTableLoadShowsAnErrorWithARestart) {
  core::GameData::isPreLoadDataComplete = false;
  auto* screen = MakeScreen();
  ASSERT_TRUE(PumpUntil([&] { return screen->EntryCount() > 0 || screen->isErrorState; }));
  ASSERT_EQ(datatables::DataTables::instance().LastFullLoadResult(),
            datatables::DataTables::FullLoadResult::Failed);
  EXPECT_TRUE(screen->isErrorState);
  EXPECT_TRUE(HasPopup(10001));
  for (int i = 0; i < 10; ++i) Frame(0.05);
  EXPECT_EQ(screen->EntryCount(), 0);
  EXPECT_FALSE(core::GameData::isPreLoadDataComplete);
  svc_.ui.PressOk();
  EXPECT_EQ(svc_.ui.stateChanges.back(), core::services::NetStateChange::Restart);
}

// A device without internet gets the missing-network popup, whose OK restarts, before the SDK
// starts (SDK mode) and before the HTTP login (typed id); nothing is sent either way.
TEST_F(LoginUITest, NoInternetShowsTheNetworkErrorWithARestartBeforeSigningIn) {
  login::LoginUI::internetReachable = [] { return false; };
  for (const bool typed : {false, true}) {
    SCOPED_TRACE(typed ? "typed id" : "SDK");
    core::ApplicationData::bBypassSDK = typed;
    core::GameData::SDKisInit = false;
    svc_.ui.stateChanges.clear();
    auto* screen = MakeScreen();
    Frame(0.01);
    if (typed) {
      screen->SetId("someone");
      screen->OnSubmitLogin();
    }
    for (int i = 0; i < 10; ++i) Frame(0.01);
    EXPECT_TRUE(HasPopup(10001));
    EXPECT_FALSE(core::GameData::SDKisInit);
    EXPECT_EQ(login_.RequestCount("loginByExtAuthForTest"), 0);
    svc_.ui.PressOk();
    ASSERT_FALSE(svc_.ui.stateChanges.empty());
    EXPECT_EQ(svc_.ui.stateChanges.back(), core::services::NetStateChange::Restart);
    engine_->Destroy(&screen->GetObject());
    Frame(0.01);
  }
  login::LoginUI::internetReachable = nullptr;
}

// The maintenance countdown runs down on the device clock and stays at "00:00" after the end;
// without an end time there is no countdown.
TEST_F(LoginUITest, TheMaintenanceCountdownStopsAtZero) {
  auto text = [](const std::string& left) {
    return text::QorLocal::Format(net::NetworkErrorActionManager::kNetworkErrorSheet, 100005, left);
  };
  auto* notice = engine_->CreateObject("ServerCheck")->AddComponent<login::ServerCheckUI>();
  Frame(0.01);
  notice->SetData(0, engine_->UtcNowNanos() + 90LL * 60 * 1000000000);
  EXPECT_EQ(notice->CheckTimerLabel->Text(), text("01:29:59"));
  Frame(91 * 60);
  EXPECT_EQ(notice->CheckTimerLabel->Text(), text("00:00"));
  Frame(60);
  EXPECT_EQ(notice->CheckTimerLabel->Text(), text("00:00"));
  notice->SetData(0, 0);
  Frame(1);
  EXPECT_EQ(notice->CheckTimerLabel->Text(), "");
}

// The typed-id switch exists on the developer server set only.
TEST_F(LoginUITest, TheTypedIdSwitchWorksOnTheDeveloperServersOnly) {
  for (auto server : {net::eGameServer::Developer, net::eGameServer::Commercial}) {
    SCOPED_TRACE(base::EnumName(server));
    net_->serverSettings.GameServer = server;
    core::ApplicationData::bBypassSDK = false;
    core::GameData::bLoginGame = true;
    svc_.ui.stateChanges.clear();
    auto* panel = engine_->CreateObject("LoginIDTest")->AddComponent<login::MainUI_LoginIDTest>();
    Frame(0.01);
    const bool dev = server == net::eGameServer::Developer;
    EXPECT_EQ(panel->active->ActiveSelf(), dev);
    panel->OnSaveID();
    EXPECT_EQ(core::ApplicationData::bBypassSDK, dev);
    EXPECT_EQ(core::GameData::bLoginGame, !dev);
    EXPECT_EQ(svc_.ui.stateChanges.size(), dev ? 1u : 0u);
  }
}

// An HTTP failure of the login server shows popup 10001; its OK signs in again on the same
// screen, and that second pass reaches the town.
TEST_F(LoginUITest, AnHttpFailureOffersANewAttemptThatSucceeds) {
  login_.FailNext("loginByExtAuth", 500);
  auto* screen = MakeScreen();
  ASSERT_TRUE(PumpUntil([&] { return HasPopup(10001); }));
  EXPECT_EQ(screen->EntryCount(), 0);
  svc_.ui.PressOk();
  ASSERT_TRUE(PumpUntil([&] { return screen->EntryCount() > 0 || screen->isErrorState; }));
  EXPECT_EQ(screen->EntryCount(), 1);
  EXPECT_EQ(login_.RequestCount("loginByExtAuth"), 2);
}

// A request beside the chain refused during the load: its popup stops the screen's loading and
// the chain ends behind it; the OK (which asks for the data again) lets the login go on.
TEST_F(LoginUITest, ARefusalBesideTheChainHoldsTheEntryOnlyUntilItsOk) {
  ASSERT_EQ(continent_.LoadFixtureText(R"({"errorOnce":{"MyTroopInTown":"EC_DataNotSync"}})"), "");
  auto* screen = MakeScreen();
  ASSERT_TRUE(PumpUntil([&] { return !svc_.ui.errorTexts.empty(); })) << logs_.All();
  screen->OnNotifyNetworkErrorPopup();  // what the opened popup tells its observers
  ASSERT_TRUE(PumpUntil([] {
    return login::LoginSession::Get().Chain().state() == login::LoginChain::State::Complete;
  })) << logs_.All();
  for (int i = 0; i < 20; ++i) Frame(0.01);
  EXPECT_EQ(screen->EntryCount(), 0);
  svc_.ui.PressOk();
  screen->CancelLoginNetworkLoading();
  ASSERT_TRUE(PumpUntil([&] { return screen->EntryCount() > 0; })) << logs_.All();
  EXPECT_EQ(screen->EntryCount(), 1);
}

// A login server that answers every login with the same body.
class FixedLoginServer {
 public:
  explicit FixedLoginServer(std::string body) : body_(std::move(body)) {
    server_.Put(R"(/.*)", [this](const httplib::Request&, httplib::Response& r) {
      r.set_content(body_, "application/json");
    });
    server_.set_keep_alive_max_count(1);  // no idle connection for stop() to wait on
    port_ = server_.bind_to_any_port("127.0.0.1");
    // Bound and listening already: connections wait in the backlog until the loop runs.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  ~FixedLoginServer() {
    server_.stop();
    thread_.join();
  }
  std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

 private:
  std::string body_;
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

// A login reply that names no usable continent, or cannot be read, is the server's fault: the
// log names what is wrong and the popup says the server's reply was unusable, not that the
// server could not be reached; nothing is connected.
TEST_F(LoginUITest, AnUnusableLoginReplyIsShownAsAServerFault) {
  struct Case {
    const char* body;  // null: the local login server with a continent address of "nowhere"
    const char* logged;
  } const cases[] = {
      {"{}", "no ContinentConn.ConnectionString"},
      {R"({"ContinentConn":null})", "no ContinentConn"},
      {R"({"ContinentConn":{"ConnectionString":""}})", "no ContinentConn.ConnectionString"},
      {"not json", "the login reply is unreadable"},
      {R"({"ContinentConn":"127.0.0.1:7001"})", "the login reply is unreadable"},
      {nullptr, "ContinentConn.ConnectionString is not host:port"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body ? c.body : "nowhere");
    std::unique_ptr<FixedLoginServer> fixed;
    if (c.body) {
      fixed = std::make_unique<FixedLoginServer>(c.body);
      net_->serverSettings.LoginServerAddress[0] = fixed->BaseUrl();
    } else {
      login_.SetContinent("nowhere", 1);
      net_->serverSettings.LoginServerAddress[0] = login_.BaseUrl();
    }
    svc_.ui.errorTexts.clear();
    logs_.Clear();
    auto* screen = MakeScreen();
    ASSERT_TRUE(PumpUntil([&] { return !svc_.ui.errorTexts.empty(); })) << logs_.All();
    EXPECT_TRUE(HasPopup(100050));
    EXPECT_FALSE(HasPopup(10001));
    EXPECT_NE(logs_.All().find(c.logged), std::string::npos) << logs_.All();
    EXPECT_TRUE(continent_.Received().empty());
    EXPECT_EQ(screen->EntryCount(), 0);
    svc_.ui.PressOk();
    engine_->Destroy(&screen->GetObject());
    Frame(0.01);
  }
}

// The error row of the chain's refused reply: a toast only, so no popup is open yet.
struct ToastOnlyErrorTables : core::services::ErrorTables {
  std::optional<core::services::ErrorRow> FindContinentError(
      CommandID command, nDataTables::ErrorCode error) const override {
    if (command != CommandID::MyBuffEffectInfo || error != nDataTables::ErrorCode::EC_Apifail)
      return std::nullopt;
    core::services::ErrorRow row;
    row.ErrorPopupActionType = nDataTables::ErrorPopupActionType::EPAT_NotiPopup;
    return row;
  }
  std::optional<core::services::ErrorRow> FindWorldError(
      packet_client2login::WorldPacketType,
      packet_client2login::Client2LoginErrorCode) const override {
    return std::nullopt;
  }
  std::optional<core::services::ErrorRow> FindGetError(int32_t) const override {
    return std::nullopt;
  }
};

// A continent reply that stops the login chain, and whose error shows no popup of its own, is
// the server's fault too: the log names the reply and its error.
TEST_F(LoginUITest, AContinentReplyThatStopsTheChainIsShownAsAServerFault) {
  ToastOnlyErrorTables errors;
  struct Installed {
    core::services::ErrorTables* previous = core::services::Get<core::services::ErrorTables>();
    ~Installed() { core::services::Set<core::services::ErrorTables>(previous); }
  } installed;
  core::services::Set<core::services::ErrorTables>(&errors);
  continent_.AddFault(CommandID::MyBuffEffectInfo, devserver::Fault::Error, 1,
                      static_cast<int>(nDataTables::ErrorCode::EC_Apifail));
  auto* screen = MakeScreen();
  ASSERT_TRUE(PumpUntil([&] { return screen->EntryCount() > 0 || screen->isErrorState; }));
  EXPECT_TRUE(screen->isErrorState);
  EXPECT_EQ(svc_.ui.errorTexts, std::vector<std::string>{PopupText(100050)});
  EXPECT_NE(logs_.All().find("the MyBuffEffectInfo reply stops the login (EC_Apifail)"),
            std::string::npos)
      << logs_.All();
  svc_.ui.PressOk();
  EXPECT_EQ(svc_.ui.stateChanges.back(), core::services::NetStateChange::Restart);
}

// The ask marker opens the sign-in choice; a success reported meanwhile starts no login.
TEST_F(LoginUITest, TheAskMarkerOpensTheSignInChoice) {
  test::TempDir dir;
  engine::DeviceStore store(dir.Path() / "store.json");
  core::ApplicationData::SetDeviceStore(&store);
  rules::GameUtils::SaveDeviceOption(nDataTables::LocalSaveKey::LSK_LastSDKLoginType,
                                     static_cast<int32_t>(INT_MIN));
  auto* screen = MakeScreen();
  Frame(0.01);
  EXPECT_TRUE(svc_.ui.IsPopupOpen(core::services::NetPopup::SignAccount));
  screen->OnNotifySDK_LoginSuccess();
  for (int i = 0; i < 20; ++i) Frame(0.01);
  EXPECT_FALSE(screen->isLoginState);
  EXPECT_EQ(login_.RequestCount("loginByExtAuth"), 0);
  core::ApplicationData::SetDeviceStore(nullptr);
}

}  // namespace
