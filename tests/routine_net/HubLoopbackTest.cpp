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
#include "routine/HubCore.h"
#include "routine_net/LoopbackFixture.h"
#include "support/CoreServices.h"
#include "support/GameDataReset.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "support/NetworkFakes.h"
#include "support/RoutineFakes.h"

namespace {

namespace pc = packet_client2continent;
using pc::CommandID;

// Counts the wallet updates that reach a component, which tells the test when the wallet in a
// ServerTick reply has been applied.
struct WalletView : core::GameNotification {
  int wallets = 0;
  void OnUpdateWalletInfo() override { ++wallets; }
};

using HubLoopbackTest = test::HubLoopbackFixture;

TEST_F(HubLoopbackTest, LoginAndServerTickGoOutWithTheirRecordsAndRepliesReachTheHooks) {
  ASSERT_EQ(continent_.LoadFixtureText(R"({"replies":{
      "Login":{"LordID":"lord-77","ContinentChatRoomCount":2},
      "ServerTick":{"Tick":5000,"Time":1700000000000000000,
                    "Wallet":{"RcsWallet":[{"Type":4,"Amount":1500}]}}}})"),
            "");
  bool connected = false;
  // Connects by hand instead of through the fixture's ConnectAndLogIn, so that the test can fill
  // in the login record itself.
  net_->StartMainConnect("127.0.0.1", continent_.Port(), [&connected] { connected = true; });
  ASSERT_TRUE(PumpUntil([&] { return connected; }));

  // The component has to exist before the tick request, or the update it waits for would go
  // uncounted.
  auto* view = engine_->CreateObject("wallet")->AddComponent<WalletView>();
  auto req = std::make_shared<pc::ReqLogin_data>();
  req->DataVer = "12";
  req->Language = "SLT_US";
  req->Progress_bar = "1";
  // The record must be in GameData before ReqLogin runs; the fields read back from the server
  // below show that it is what goes out.
  core::GameData::reqLogin_data = req;
  bool loggedIn = false;
  hub_->ReqLogin([&loggedIn] { loggedIn = true; });
  ASSERT_TRUE(PumpUntil([&] { return loggedIn; })) << logs_.All();
  EXPECT_EQ(core::GameData::rspLogin_data->LordID, "lord-77");
  EXPECT_TRUE(core::GameData::bLoginState);
  // Decodes what the server received, so the login is checked as it crossed the wire and not as
  // the client holds it.
  auto sent = Received<pc::ReqLogin_data>(CommandID::Login);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->DataVer, "12");
  EXPECT_EQ(sent->Language, "SLT_US");
  EXPECT_EQ(sent->Progress_bar, "1");

  net_->ReqRspServerTick();
  // Waits for the hook and not just the reply, since the wallet is read from GameData next.
  ASSERT_TRUE(PumpUntil([&] { return view->wallets > 0; })) << logs_.All();
  EXPECT_TRUE(Received<pc::ReqServerTick_data>(CommandID::ServerTick));
  const auto& wallet = core::GameData::MyTownInfo->MyWalletInfo_data;
  ASSERT_TRUE(wallet && wallet->Wallet && wallet->Wallet->RcsWallet);
  EXPECT_EQ((*wallet->Wallet->RcsWallet)[0].Amount, 1500);
}

}  // namespace
