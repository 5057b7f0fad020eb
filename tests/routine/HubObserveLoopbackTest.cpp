// Observing the local servers' second continent through the real network manager: the hub's
// observation over a real sub connection, the return, and the failures that must leave the
// main link alone and input unblocked.
#include <any>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/QuestEventHolders.h"

#include "core/FieldInfo.h"
#include "net/NetFixture.h"
#include "net/wire/QuillSerializer.h"
#include "protocol/FieldCommands.h"
#include "routine/HubAccess.h"
#include "routine/world/HubWorldObserve.h"

namespace nettest {
namespace {

class HubObserveLoopbackTest : public NetFixture {
 protected:
  void SetUp() override {
    NetFixture::SetUp();
    routine::HubWorldObserve::InstallServices();
    hub_ = routine::Hub<routine::HubWorldObserve>();
    ASSERT_NE(hub_, nullptr);
    ASSERT_TRUE(second_.Start());
    login_.AddContinent("127.0.0.1:" + std::to_string(second_.Port()), 2);
    LoginChain();
  }
  void TearDown() override {
    routine::HubWorldObserve::UninstallServices();
    NetFixture::TearDown();
    second_.Stop();
  }
  core::cFieldInfo& Field() { return *core::GameData::FieldInfo(); }
  static std::size_t Count(const devserver::ContinentServer& s, CommandID cmd) {
    std::size_t n = 0;
    for (const auto& f : s.Received()) n += f.header.cmd == static_cast<uint16_t>(cmd);
    return n;
  }
  // A refused or failed observation leaves the main link as it was and one socket open.
  void ExpectOnlyTheMainLink() {
    for (int i = 0; i < 30; ++i) Frame(0.01);
    EXPECT_FALSE(svc_.ui.inputBlocked);
    EXPECT_FALSE(net_->HasSubConnection());
    EXPECT_TRUE(net_->MainConnected());
    EXPECT_FALSE(net_->ReconnectRoutineRunning());
    EXPECT_FALSE(Field().checkObserveContinent);
    EXPECT_EQ(Field().observeContinentConn, nullptr);
  }

  devserver::ContinentServer second_;
  routine::HubWorldObserve* hub_ = nullptr;
};

TEST_F(HubObserveLoopbackTest, ObservesTheSecondContinentAndReturns) {
  hub_->ReqObserveOtherContinent(2, {600, 600});
  ASSERT_TRUE(PumpUntil([&] { return Field().checkObserveContinent; })) << logs_.All();
  EXPECT_FALSE(svc_.ui.inputBlocked);
  ASSERT_NE(Field().observeContinentConn, nullptr);
  EXPECT_EQ(Field().observeContinentConn->ContinentNumber, 2);
  EXPECT_TRUE(net_->HasSubConnection());

  // The observer login carried the session key of the fresh world login.
  ASSERT_EQ(Count(second_, CommandID::ObserverLogin), 1u);
  for (const auto& f : second_.Received()) {
    if (f.header.cmd != static_cast<uint16_t>(CommandID::ObserverLogin)) continue;
    pc::ReqObserverLogin_data login;
    ASSERT_TRUE(net::QuillSerializer::DeserializePacketBody(f.body, login));
    EXPECT_EQ(login.WorldSessionkey, core::GameData::reqLogin_data->WorldSessionkey);
  }
  EXPECT_EQ(login_.RequestCount("loginByExtAuth"), 2);
  // The palace summaries of both continents.
  ASSERT_TRUE(PumpUntil([&] {
    return Count(continent_, CommandID::GetShortPalaceSummaryInfo) == 1 &&
           Count(second_, CommandID::GetShortPalaceSummaryInfo) == 1;
  }));

  hub_->ReqObserveOtherContinent(1, {500, 500});
  EXPECT_FALSE(net_->HasSubConnection());
  EXPECT_FALSE(Field().checkObserveContinent);
  EXPECT_EQ(login_.RequestCount("loginByExtAuth"), 2);  // no login-server call to go home
}

TEST_F(HubObserveLoopbackTest, ARefusedConnectLeavesTheMainLinkAndInputAlone) {
  devserver::ContinentServer closed;
  ASSERT_TRUE(closed.Start());
  const uint16_t port = closed.Port();
  closed.Stop();
  login_.AddContinent("127.0.0.1:" + std::to_string(port), 3);
  hub_->ReqObserveOtherContinent(3, {600, 600});
  ASSERT_TRUE(PumpUntil([&] { return login_.RequestCount("observeContinent") == 1; }));
  // The refusal comes back from the connect thread: slow under sanitizers.
  ASSERT_TRUE(PumpUntil([&] { return logs_.Contains("sub connection"); })) << logs_.All();
  ExpectOnlyTheMainLink();
}

TEST_F(HubObserveLoopbackTest, AFailedObserverLoginClosesTheSubConnection) {
  second_.AddFault(CommandID::ObserverLogin, devserver::Fault::Error, 1,
                   static_cast<int>(nDataTables::ErrorCode::EC_InvalidParam));
  hub_->ReqObserveOtherContinent(2, {600, 600});
  ASSERT_TRUE(PumpUntil([&] { return Count(second_, CommandID::ObserverLogin) == 1; }));
  ASSERT_TRUE(PumpUntil([&] { return !svc_.ui.inputBlocked; }));
  ExpectOnlyTheMainLink();
}

TEST_F(HubObserveLoopbackTest, TheWorldListPagesByContinentNumber) {
  for (int32_t n = 3; n <= 10; ++n) login_.AddContinent(n == 10 ? "" : "127.0.0.1:9", n);
  std::vector<std::vector<int32_t>> pages;
  auto ask = [&](int32_t first) {
    hub_->ReqListContinentByPage(first, [&](const std::any&, const std::any& reply) {
      std::vector<int32_t> numbers;
      for (const auto& c :
           std::any_cast<std::shared_ptr<pl::RspListContinent>>(reply)->List.value_or(
               std::vector<pl::ContinentConn>{}))
        numbers.push_back(c.ContinentNumber);
      pages.push_back(numbers);
    });
    const std::size_t want = pages.size() + 1;
    ASSERT_TRUE(PumpUntil([&] { return pages.size() == want; }));
  };
  ask(1);
  ask(9);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0], (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(pages[1], (std::vector<int32_t>{9, 10}));
  const auto& list = core::GameData::WorldInfo->continentConnList;
  ASSERT_EQ(list.size(), 10u);  // the first page emptied it, the second appended
  EXPECT_EQ(list.back().ConnectionString.value_or("-"), "");  // listed, not ready
}

// The observation's world login is the test login only where the transport allows it: on the
// live server set it never reaches the login server and nothing is observed.
TEST_F(HubObserveLoopbackTest, TheTestLoginStaysRefusedOnTheLiveServerSet) {
  core::ApplicationData::bBypassSDK = true;
  for (auto server : {net::eGameServer::Developer, net::eGameServer::Commercial}) {
    SCOPED_TRACE(static_cast<int>(server));
    net_->serverSettings.GameServer = server;
    net_->serverSettings.LoginServerAddress[static_cast<int>(server)] = login_.BaseUrl();
    const int before = login_.RequestCount("loginByExtAuthForTest");
    hub_->ReqObserveOtherContinent(2, {600, 600});
    if (server == net::eGameServer::Commercial) {
      for (int i = 0; i < 30; ++i) Frame(0.01);
      EXPECT_EQ(login_.RequestCount("loginByExtAuthForTest"), before);
      EXPECT_EQ(login_.RequestCount("observeContinent"), 1);  // the developer one only
      EXPECT_FALSE(Field().checkObserveContinent);
      EXPECT_TRUE(logs_.Contains("test login is refused"));
    } else {
      ASSERT_TRUE(PumpUntil([&] { return Field().checkObserveContinent; })) << logs_.All();
      EXPECT_EQ(login_.RequestCount("loginByExtAuthForTest"), before + 1);
      hub_->ReqObserveOtherContinent(1, {500, 500});
    }
  }
  core::ApplicationData::bBypassSDK = false;
}

}  // namespace
}  // namespace nettest

namespace nettest {
namespace {

// A second continent that cuts its link at every viewport request: each loss reconnects and
// observes again, later each time, and after a few the map goes home for good.
TEST_F(HubObserveLoopbackTest, AContinentThatKeepsCuttingItsLinkIsObservedLessOftenThenLeft) {
  second_.AddFault(CommandID::ObserverViewFO, devserver::Fault::Close, 1000);
  hub_->ReqObserveOtherContinent(2, {600, 600});
  std::vector<double> logins;  // game seconds of each observer login the continent saw
  double now = 0;
  bool asked = false;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(40);
  while (std::chrono::steady_clock::now() < end && now < 90) {
    Frame(0.05);
    now += 0.05;
    if (Count(second_, CommandID::ObserverLogin) > logins.size()) logins.push_back(now);
    if (Field().checkObserveContinent && !asked) {
      pc::ReqObserverViewFO_data viewport;
      viewport.FieldPos = std::vector<int32_t>{600, 600};
      net_->Send(CommandID::ObserverViewFO, viewport, {}, net::SendType::NotIndicator,
                 net::NetworkClientType::Sub);
      asked = true;
    }
    if (!Field().checkObserveContinent) asked = false;
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  ASSERT_GE(logins.size(), 3u) << logs_.All();
  EXPECT_LE(logins.size(), 5u) << "the first and four more, then no more";
  // The waits between observations grow.
  for (std::size_t i = 2; i < logins.size(); ++i)
    EXPECT_GT(logins[i] - logins[i - 1], logins[i - 1] - logins[i - 2] - 0.5) << i;
  EXPECT_TRUE(logs_.Contains("no longer observed")) << logs_.All();
  EXPECT_FALSE(Field().checkObserveContinent);
  EXPECT_TRUE(net_->MainConnected());
  EXPECT_FALSE(svc_.ui.inputBlocked);
}

}  // namespace
}  // namespace nettest
