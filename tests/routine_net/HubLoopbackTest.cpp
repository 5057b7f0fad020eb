// The hub over the real network manager, talking to the local continent server on loopback.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "core/GameData.h"
#include "core/GameNotification.h"
#include "core/MyTownInfo.h"
#include "devserver/continent/ContinentServer.h"
#include "engine/Engine.h"
#include "net/NetworkManager.h"
#include "net/wire/QuillSerializer.h"
#include "protocol/LoginCommands.h"
#include "routine/GameRoutine.h"
#include "support/CoreServices.h"
#include "support/GameDataReset.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "support/NetworkFakes.h"
#include "support/RoutineFakes.h"

namespace {

namespace pc = packet_client2continent;
using pc::CommandID;

struct WalletView : core::GameNotification {
  int wallets = 0;
  void OnUpdateWalletInfo() override { ++wallets; }
};

class HubLoopbackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    core::services::Set<routine::HubNet>(nullptr);  // the network manager's road
    core::services::Set<net::ErrorTables>(&tables_);
    engine_ = std::make_unique<engine::Engine>(clock_);
    ASSERT_TRUE(continent_.Start());
    routine::GameRoutine::InstallServices();
    hub_ = routine::GameRoutine::instance();
    net_ = net::NetworkManager::instance();
    ASSERT_TRUE(hub_ && net_);
  }
  void TearDown() override {
    engine_.reset();
    routine::GameRoutine::UninstallServices();
    core::services::Set<net::ErrorTables>(nullptr);
    continent_.Stop();
  }
  bool PumpUntil(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(8);
    while (std::chrono::steady_clock::now() < end) {
      clock_.Advance(0.001);
      engine_->Frame();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return false;
  }
  template <class Req>
  std::shared_ptr<Req> Received(CommandID cmd) {
    for (const auto& f : continent_.Received()) {
      if (f.header.cmd != static_cast<uint16_t>(cmd)) continue;
      auto r = std::make_shared<Req>();
      if (!net::QuillSerializer::DeserializePacketBody(f.body, *r)) return nullptr;
      return r;
    }
    return nullptr;
  }

  test::ScopedCoreReset coreReset_;
  test::ScopedGameDataReset gameData_;
  test::LogCapture logs_;
  test::ScopedRoutineServices svc_;
  test::FakeErrorTables tables_;
  test::ManualClock clock_;
  std::unique_ptr<engine::Engine> engine_;
  devserver::ContinentServer continent_;
  routine::GameRoutine* hub_ = nullptr;
  net::NetworkManager* net_ = nullptr;
};

TEST_F(HubLoopbackTest, LoginAndServerTickGoOutWithTheirRecordsAndRepliesReachTheHooks) {
  ASSERT_EQ(continent_.LoadFixtureText(R"({"replies":{
      "Login":{"LordID":"lord-77","ContinentChatRoomCount":2},
      "ServerTick":{"Tick":5000,"Time":1700000000000000000,
                    "Wallet":{"RcsWallet":[{"Type":4,"Amount":1500}]}}}})"),
            "");
  bool connected = false;
  net_->StartMainConnect("127.0.0.1", continent_.Port(), [&connected] { connected = true; });
  ASSERT_TRUE(PumpUntil([&] { return connected; }));

  auto* view = engine_->CreateObject("wallet")->AddComponent<WalletView>();
  auto req = std::make_shared<pc::ReqLogin_data>();
  req->DataVer = "12";
  req->Language = "SLT_US";
  req->Progress_bar = "1";
  core::GameData::reqLogin_data = req;
  bool loggedIn = false;
  hub_->ReqLogin([&loggedIn] { loggedIn = true; });
  ASSERT_TRUE(PumpUntil([&] { return loggedIn; })) << logs_.All();
  EXPECT_EQ(core::GameData::rspLogin_data->LordID, "lord-77");
  EXPECT_TRUE(core::GameData::bLoginState);
  auto sent = Received<pc::ReqLogin_data>(CommandID::Login);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->DataVer, "12");
  EXPECT_EQ(sent->Language, "SLT_US");
  EXPECT_EQ(sent->Progress_bar, "1");

  net_->ReqRspServerTick();
  ASSERT_TRUE(PumpUntil([&] { return view->wallets > 0; })) << logs_.All();
  EXPECT_TRUE(Received<pc::ReqServerTick_data>(CommandID::ServerTick));
  const auto& wallet = core::GameData::MyTownInfo->MyWalletInfo_data;
  ASSERT_TRUE(wallet && wallet->Wallet && wallet->Wallet->RcsWallet);
  EXPECT_EQ((*wallet->Wallet->RcsWallet)[0].Amount, 1500);
}

}  // namespace
