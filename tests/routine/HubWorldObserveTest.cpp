/*
 * Drives the hub through observing another continent, the world login, the paged world list and
 * the move-out request, with a recording transport in place of the fixture's usual one. An
 * observation is a chain: world login, observe call on the login server, sub connection, then
 * ObserverLogin over that connection. Nothing answers on its own, so the tests play the servers
 * and answer in that order. Hooks and view callbacks write into one journal, so comparing it
 * checks order as well as content.
 */
#include <any>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "HubWorldFixture.h"
#include "core/FieldInfo.h"
#include "core/QuestEventHolders.h"
#include "protocol/FieldCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/LoginServerRecords.h"
#include "protocol/WorldContentCommands.h"
#include "routine/march/HubFieldHooks.h"

namespace hubtest {
namespace {

namespace pl = packet_client2login;
using net::WorldPacketType;

// The hub's road with the login server and the sub connection recorded: login-server calls
// wait in `world` to be answered; the sub connect succeeds unless `refuseConnect`.
class ObserveNet : public test::FakeHubNet {
 public:
  // One login-server call kept for later, with its request and both ways out, so a test can choose
  // when it is answered and whether it succeeds or fails.
  struct Call {
    WorldPacketType op;
    std::any request;
    core::NetworkCallBack callback;
    core::stringDelegate onError;
  };
  std::vector<Call> world;
  std::vector<std::string> connects;  // "host:port"
  // Set only by an accepted sub connect. Calling it plays the moment the connection is up, which
  // is when the hub sends ObserverLogin.
  core::voidDelegate connected;
  bool refuseConnect = false;
  bool sub = false;
  int subCloses = 0;
  int networkErrors = 0;
  net::eGameServer server = net::eGameServer::Developer;

  // Queues the call and returns without answering it. The two string arguments are dropped, so
  // these tests cannot compare them.
  void WorldSend(WorldPacketType op, std::any request, std::string, std::string,
                 core::NetworkCallBack callback, core::stringDelegate onError) override {
    world.push_back({op, std::move(request), std::move(callback), std::move(onError)});
  }
  net::eGameServer GameServer() override { return server; }
  // Records the address before deciding, so a refused connect still shows in `connects`. An
  // accepted one keeps the callback without running it, which leaves the state between connecting
  // and connected open for checks.
  bool StartSubConnect(const std::string& host, uint16_t port, core::voidDelegate cb) override {
    connects.push_back(host + ":" + std::to_string(port));
    sub = !refuseConnect;
    if (sub) connected = std::move(cb);
    return sub;
  }
  void CloseSubConnection() override {
    ++subCloses;
    sub = false;
  }
  bool HasSubConnection() override { return sub; }
  void ShowNetworkError() override { ++networkErrors; }

  // Plays the login server for call i: the callback gets the stored request and the reply as a
  // shared_ptr inside std::any. An index past the list throws; a call without a callback is passed
  // over.
  template <class Req, class Rsp>
  void Answer(std::size_t i, std::shared_ptr<Rsp> rsp) {
    Call& c = world.at(i);
    if (c.callback) c.callback(c.request, std::any(std::move(rsp)));
  }
  // The any_cast names the exact shared_ptr type, so a request of another type throws and fails
  // the test.
  template <class Req>
  std::shared_ptr<Req> WorldRequest(std::size_t i) const {
    return std::any_cast<std::shared_ptr<Req>>(world.at(i).request);
  }
};

// Turns each callback it overrides into a journal line. With the name "v", the observe callback
// reads "v:observe".
struct ObserveView : View {
  void OnObserveOtherContinent() override { Write("observe"); }
  void OnReturnMyContinent() override { Write("return"); }
  void OnNotiWorldListUpdate(const std::vector<pl::ContinentConn>& list) override {
    Write("page " + std::to_string(list.size()));
  }
  void OnNotiWorldListTimer() override { Write("timer"); }
};

// Builds a continent record as the login server would send it. The optional keeps a missing
// address apart from an empty one, and the bad-address test tries both.
std::shared_ptr<pl::ContinentConn> Conn(int32_t n, std::optional<std::string> address,
                                        int64_t tick = 0) {
  auto c = std::make_shared<pl::ContinentConn>();
  c->ContinentNumber = n;
  c->ConnectionString = std::move(address);
  c->ServerTick = tick;
  return c;
}

// The helpers act as both servers and work on the newest call or request, so they must follow
// directly on the hub call they answer.
class HubWorldObserveTest : public HubWorldTest {
 protected:
  void SetUp() override {
    HubWorldTest::SetUp();
    // From here the hub's requests go to net_ and not to the base fixture's transport, which is
    // kept so that TearDown can put it back.
    previousNet_ = core::services::Set<routine::HubNet>(&net_);
    auto login = std::make_shared<pl::RspLoginByExtAuthkey>();
    // The own continent is number 1, so asking for 1 means staying or going home, while 2 and 3
    // are foreign.
    login->ContinentConn = Conn(1, "127.0.0.1:7001");
    core::GameData::rspLoginByExtAuthkey = login;
    core::GameData::worldLoginData = std::make_shared<pl::ReqLoginByExtAuthkey>();
    core::GameData::reqLogin_data = std::make_shared<pc::ReqLogin_data>();
    // The observer login and the world-list requests must both carry this key.
    core::GameData::reqLogin_data->WorldSessionkey = "session-1";
    auto& hooks = routine::GetFieldHooks();
    // No coordinates means the home field, written as "field home". Otherwise the first two
    // elements are written, so {600, 600} gives "field 600,600".
    hooks.moveField = [this](const std::optional<std::vector<int32_t>>& c) {
      journal_.push_back(c ? "field " + std::to_string((*c)[0]) + "," + std::to_string((*c)[1])
                           : std::string("field home"));
    };
    hooks.clearBeforeCenterCoordinate = [this] { journal_.push_back("forget centre"); };
    view_ = engine_->CreateObject("v")->AddComponent<ObserveView>();
    view_->journal = &journal_;
    view_->name = "v";
    // A frame passes before the journal is cleared, so whatever setup writes stays out of the
    // exact comparisons in the tests.
    Frame(0.1);
    journal_.clear();
  }
  void TearDown() override {
    // Both hooks capture this fixture and sit in a registry that outlasts it, so they are emptied
    // before it is destroyed.
    routine::GetFieldHooks().moveField = nullptr;
    routine::GetFieldHooks().clearBeforeCenterCoordinate = nullptr;
    core::ApplicationData::bBypassSDK = false;
    // net_ is a member and dies with the fixture, so the service must stop pointing at it first.
    core::services::Set<routine::HubNet>(previousNet_);
    HubWorldTest::TearDown();
  }
  core::cFieldInfo& Field() { return *core::GameData::FieldInfo(); }
  bool Blocked() const { return svc_.ui.inputBlocked; }

  // Answers the world login and the observe call for continent n at `address`.
  void LoginAndObserve(int32_t n, std::optional<std::string> address, int64_t tick = 0) {
    // The world login must already be the newest call. Its index is kept because answering it
    // makes the hub add the observe call right behind it, at login + 1.
    const std::size_t login = net_.world.size() - 1;
    ASSERT_EQ(net_.world[login].op, WorldPacketType::LoginByExtAuth);
    net_.Answer<pl::ReqLoginByExtAuthkey>(login, std::make_shared<pl::RspLoginByExtAuthkey>());
    ASSERT_EQ(net_.world.size(), login + 2);
    ASSERT_EQ(net_.world.back().op, WorldPacketType::ObserveContinent);
    EXPECT_EQ(net_.WorldRequest<pl::ReqObserveContinent>(login + 1)->ConitnentNum, n);
    auto rsp = std::make_shared<pl::RspObserveContinent>();
    rsp->ContinentConn = Conn(n, std::move(address), tick);
    net_.Answer<pl::ReqObserveContinent>(login + 1, rsp);
  }
  // The whole road to observing continent n, answered with success.
  void Observe(int32_t n, const std::string& address) {
    hub_->ReqObserveOtherContinent(n, {600, 600});
    LoginAndObserve(n, address);
    ASSERT_TRUE(net_.connected);
    // ObserverLogin goes out only when the connection reports itself up, so this has to come
    // before the check on the newest request.
    net_.connected();
    ASSERT_EQ(net_.sent.back().command, CommandID::ObserverLogin);
    ReplyLast(std::make_shared<pc::RspObserverLogin_data>());
  }

  template <class Rsp>
  void ReplyLast(std::shared_ptr<Rsp> rsp) {
    net_.Reply(net_.sent.size() - 1, std::move(rsp));
  }

  ObserveNet net_;
  routine::HubNet* previousNet_ = nullptr;
  ObserveView* view_ = nullptr;
};

TEST_F(HubWorldObserveTest, ObservingRunsLoginObserveSubConnectAndObserverLogin) {
  hub_->ReqObserveOtherContinent(2, {600, 600});
  LoginAndObserve(2, "10.0.0.2:7002", 5000);
  EXPECT_EQ(net_.connects, std::vector<std::string>{"10.0.0.2:7002"});
  EXPECT_TRUE(Blocked());
  // An address and an accepted connect are not enough: the flag stays down until the observer
  // login is answered.
  EXPECT_FALSE(Field().checkObserveContinent);
  // The clock runs from the observe reply's tick, by the real frame time.
  const int64_t start = Field().observerTick;
  EXPECT_GE(start, 5000);
  // Ticks count nanoseconds here, so half a second adds 500,000,000. The start is only bounded
  // from below, and the step is measured as a difference.
  Frame(0.5);
  EXPECT_EQ(Field().observerTick - start, 500000000);

  net_.connected();
  ASSERT_EQ(net_.sent.size(), 1u);
  EXPECT_EQ(net_.sent[0].clientType, net::NetworkClientType::Sub);
  auto login = net_.Request<pc::ReqObserverLogin_data>(0);
  EXPECT_EQ(login->WorldSessionkey, "session-1");
  EXPECT_EQ(login->DataVer, "");
  EXPECT_EQ(login->ProtocolVer, std::string(pc::ProtocolInfo::Version));

  ReplyLast(std::make_shared<pc::RspObserverLogin_data>());
  EXPECT_FALSE(Blocked());
  EXPECT_TRUE(Field().checkObserveContinent);
  ASSERT_NE(Field().observeContinentConn, nullptr);
  EXPECT_EQ(Field().observeContinentConn->ContinentNumber, 2);
  // The old centre is forgotten before the view hears of the change, and the field moves last.
  EXPECT_EQ(journal_, (Journal{"forget centre", "v:observe", "field 600,600"}));
  // sent[0] is the observer login, so the two palace summary requests are sent[1] over Main and
  // sent[2] over Sub.
  ASSERT_EQ(net_.Count(CommandID::GetShortPalaceSummaryInfo), 2u);
  EXPECT_EQ(net_.sent[1].clientType, net::NetworkClientType::Main);
  EXPECT_EQ(net_.sent[2].clientType, net::NetworkClientType::Sub);
}

TEST_F(HubWorldObserveTest, OwnOrObservedContinentToastsOrReturns) {
  // Own continent, not observing: a toast and nothing sent.
  hub_->ReqObserveOtherContinent(1, {1, 1});
  EXPECT_EQ(svc_.popups.Last(), "notify:String_UI_Field:10101");
  EXPECT_TRUE(net_.world.empty());

  Observe(2, "10.0.0.2:7002");
  journal_.clear();
  // Neither of the next two requests may raise this count, which shows that no new world login
  // starts.
  const std::size_t calls = net_.world.size();
  // The continent already observed: a toast.
  hub_->ReqObserveOtherContinent(2, {1, 1});
  EXPECT_EQ(svc_.popups.Count("notify:String_UI_Field:10101"), 2);
  EXPECT_EQ(net_.world.size(), calls);

  // Own continent while observing: home without a login-server call.
  hub_->ReqObserveOtherContinent(1, {1, 1});
  EXPECT_EQ(net_.world.size(), calls);
  // The count runs from the start of the test, so 1 means that observing closed nothing and the
  // return closed once.
  EXPECT_EQ(net_.subCloses, 1);
  EXPECT_FALSE(Field().checkObserveContinent);
  EXPECT_EQ(Field().observeContinentConn, nullptr);
  EXPECT_EQ(journal_, (Journal{"forget centre", "v:return", "field home"}));
  EXPECT_EQ(net_.sent.back().command, CommandID::GetShortPalaceSummaryInfo);
  EXPECT_EQ(net_.sent.back().clientType, net::NetworkClientType::Main);
  // The observer clock stopped with the return.
  const int64_t tick = Field().observerTick;
  Frame(0.5);
  EXPECT_EQ(Field().observerTick, tick);
}

TEST_F(HubWorldObserveTest, AThirdContinentWhileObservingLogsInAndObservesAgain) {
  Observe(2, "10.0.0.2:7002");
  // No return home comes in between. LoginAndObserve asserts a new world login as the newest call,
  // so the chain runs again from its start and does not build on the first observation.
  hub_->ReqObserveOtherContinent(3, {10, 10});
  LoginAndObserve(3, "10.0.0.3:7003");
  EXPECT_EQ(net_.connects.back(), "10.0.0.3:7003");
  net_.connected();
  ReplyLast(std::make_shared<pc::RspObserverLogin_data>());
  EXPECT_EQ(Field().observeContinentConn->ContinentNumber, 3);
  EXPECT_FALSE(Blocked());
}

// Every way the observer login can fail unblocks input and leaves no sub connection.
TEST_F(HubWorldObserveTest, EveryFailedObservationUnblocksInputAndClosesTheSubConnection) {
  enum class Fail { Refused, LoginError, NoReply };
  // The three rounds share one fixture, so each failure must also leave the hub able to start the
  // next observation.
  for (Fail fail : {Fail::Refused, Fail::LoginError, Fail::NoReply}) {
    SCOPED_TRACE(static_cast<int>(fail));
    // Refused ends the chain at the connect. The other two get an accepted connection and fail
    // after it.
    net_.refuseConnect = fail == Fail::Refused;
    net_.errors.clear();
    hub_->ReqObserveOtherContinent(2, {600, 600});
    LoginAndObserve(2, "10.0.0.2:7002");
    if (fail == Fail::LoginError) {
      net_.connected();
      auto rsp = std::make_shared<pc::RspObserverLogin_data>();
      rsp->Error = nDataTables::ErrorCode::EC_InvalidParam;
      ReplyLast(rsp);
      ASSERT_EQ(net_.errors.size(), 1u);  // the common error action still shows it
    } else if (fail == Fail::NoReply) {
      net_.connected();
      // Input is still blocked with the login unanswered, so it is the time passing below, 25
      // frames of one second, that has to release it.
      EXPECT_TRUE(Blocked());
      Frames(25, 1.0);
    }
    EXPECT_FALSE(Blocked());
    EXPECT_FALSE(net_.sub);
    EXPECT_FALSE(Field().checkObserveContinent);
    EXPECT_EQ(Field().observeContinentConn, nullptr);
  }
}

// Each address fails for its own reason: absent, empty, no colon, no port, no host, port zero,
// port above 65535, a letter after the digits, a second colon. The range matters because the
// connect takes a uint16_t, in which 70000 would wrap to 4464.
TEST_F(HubWorldObserveTest, AnAddressThatIsNotHostAndPortConnectsNothing) {
  for (std::optional<std::string> bad : {std::optional<std::string>{},
                                         std::optional<std::string>{""},
                                         {"10.0.0.2"},
                                         {"10.0.0.2:"},
                                         {":7002"},
                                         {"10.0.0.2:0"},
                                         {"10.0.0.2:70000"},
                                         {"10.0.0.2:7a"},
                                         {"a:1:2"}}) {
    SCOPED_TRACE(bad.value_or("(none)"));
    hub_->ReqObserveOtherContinent(2, {600, 600});
    LoginAndObserve(2, bad);
    // Nothing empties `connects` between rounds, so one accepted address would fail this check and
    // those of the rounds after it.
    EXPECT_TRUE(net_.connects.empty());
    EXPECT_FALSE(Blocked());
    EXPECT_FALSE(Field().checkObserveContinent);
  }
  EXPECT_TRUE(logs_.Contains("not host:port"));
}

// The bypass picks the test login on Developer and Commercial, while Update and LiveClone keep the
// normal one.
TEST_F(HubWorldObserveTest, WorldLoginUsesTheTestLoginOnlyWithTheBypassOutsideUpdateServers) {
  struct Case {
    bool bypass;
    net::eGameServer server;
    WorldPacketType op;
  };
  for (const Case& c :
       {Case{false, net::eGameServer::Developer, WorldPacketType::LoginByExtAuth},
        Case{true, net::eGameServer::Developer, WorldPacketType::LoginByExtAuthForTest},
        Case{true, net::eGameServer::Commercial, WorldPacketType::LoginByExtAuthForTest},
        Case{true, net::eGameServer::Update, WorldPacketType::LoginByExtAuth},
        Case{true, net::eGameServer::LiveClone, WorldPacketType::LoginByExtAuth}}) {
    core::ApplicationData::bBypassSDK = c.bypass;
    net_.server = c.server;
    // The calls stay unanswered, since the choice shows in the operation alone. The bypass flag is
    // global, so TearDown sets it back to false.
    hub_->WorldLogin({});
    EXPECT_EQ(net_.world.back().op, c.op);
  }
  // A failed call goes to the transport's error handling.
  net_.world.back().onError("timeout");
  EXPECT_EQ(net_.networkErrors, 1);
}

TEST_F(HubWorldObserveTest, WorldListPagesClearOnTheFirstAndClocksFollowRealTime) {
  std::vector<std::string> order;
  // Asks for one page and answers it at once. Each continent n starts at tick 1000 * n, so the
  // clock checks further down compare differences and not absolute values.
  auto page = [&](int32_t first, std::vector<int32_t> numbers) {
    hub_->ReqListContinentByPage(first, [&](const std::any&, const std::any&) {
      // Writes the journal length at the moment of the call: 1 means the view's notice was already
      // in.
      order.push_back("callback " + std::to_string(journal_.size()));
    });
    auto req = net_.WorldRequest<pl::ReqListContinent>(net_.world.size() - 1);
    EXPECT_EQ(req->BaseContinentNumber, first);
    EXPECT_EQ(req->WorldSessionkey, "session-1");
    auto rsp = std::make_shared<pl::RspListContinent>();
    rsp->List.emplace();
    for (int32_t n : numbers) rsp->List->push_back(*Conn(n, "h:1", 1000 * n));
    net_.Answer<pl::ReqListContinent>(net_.world.size() - 1, rsp);
  };
  auto& list = core::GameData::WorldInfo->continentConnList;
  // A leftover entry. If the first page were only appended there would be 3 entries, not 2.
  list.push_back(*Conn(99, ""));
  page(1, {1, 2});
  EXPECT_EQ(journal_, Journal{"v:page 2"});
  EXPECT_EQ(order, std::vector<std::string>{"callback 1"});  // after the notice
  ASSERT_EQ(list.size(), 2u);
  page(9, {9});
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[2].ContinentNumber, 9);

  // Every frame the same real step, whatever the time scale.
  engine_->SetTimeScale(3.0f);
  // At a scale of 3, a scaled clock would gain 750,000,000 in this frame; real time gives
  // 250,000,000. The two entries come from different pages, so appended continents must tick as
  // well.
  const int64_t before = list[0].ServerTick;
  const int64_t before9 = list[2].ServerTick;
  Frame(0.25);
  EXPECT_EQ(list[0].ServerTick - before, 250000000);
  EXPECT_EQ(list[2].ServerTick - before9, 250000000);
  hub_->StopWorldTickCoroutine();
  Frame(0.25);
  // Still measured from before the first frame, so the same difference means the second frame
  // added nothing.
  EXPECT_EQ(list[0].ServerTick - before, 250000000);
}

TEST_F(HubWorldObserveTest, ClocksFromTheLoginServerStopAtTheLastTick) {
  constexpr int64_t kHigh = std::numeric_limits<int64_t>::max();
  hub_->ReqObserveOtherContinent(2, {600, 600});
  // One tick is left below the top of int64_t. A half-second frame adds 500,000,000, which would
  // overflow, so the clock has to stop at the maximum.
  LoginAndObserve(2, "10.0.0.2:7002", kHigh - 1);
  hub_->ReqListContinentByPage(1, nullptr);
  auto rsp = std::make_shared<pl::RspListContinent>();
  rsp->List = std::vector<pl::ContinentConn>{*Conn(1, "h:1", kHigh - 1), *Conn(2, "h:2", 0)};
  net_.Answer<pl::ReqListContinent>(net_.world.size() - 1, rsp);
  Frame(0.5);
  // The first frame reaches the limit, and the second checks that the clock stays there.
  Frame(0.5);
  EXPECT_EQ(Field().observerTick, kHigh);
  const auto& list = core::GameData::WorldInfo->continentConnList;
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].ServerTick, kHigh);
  // A clock far from the end still runs by the frame time.
  EXPECT_GE(list[1].ServerTick, 1'000'000'000);
  EXPECT_LT(list[1].ServerTick, 2'000'000'000);
}

TEST_F(HubWorldObserveTest, WorldListTimerRunsOnceEveryFrameUntilStopped) {
  hub_->StartWorldListTimer();
  hub_->StartWorldListTimer();  // already running: not a second one
  // The first notice comes with the start itself, before a frame has passed.
  EXPECT_EQ(journal_, Journal{"v:timer"});
  Frames(2, 0.1);
  // One notice at the start and one for each of the two frames. A second timer would have doubled
  // this to 6.
  EXPECT_EQ(journal_.size(), 3u);
  hub_->StopWorldListTimer();
  Frames(2, 0.1);
  EXPECT_EQ(journal_.size(), 3u);
}

TEST_F(HubWorldObserveTest, MoveOutContinentFlagFallsOnAnErrorOnly) {
  Observe(2, "10.0.0.2:7002");
  // Success runs first and leaves the flag up; the error round then has to bring it down.
  for (auto error : {nDataTables::ErrorCode::EC_None, nDataTables::ErrorCode::EC_InvalidParam}) {
    hub_->ReqMoveOutContinent();
    // The flag rises with the request, before a reply is in.
    EXPECT_TRUE(Field().moveContinent);
    ASSERT_EQ(net_.sent.back().command, CommandID::MoveOutContinent);
    // The call takes no argument: the destination is the continent being observed.
    EXPECT_EQ(net_.Request<pc::ReqMoveOutContinent_data>(net_.sent.size() - 1)->DstContinentNum, 2);
    auto rsp = std::make_shared<pc::RspMoveOutContinent_data>();
    rsp->Error = error;
    ReplyLast(rsp);
    EXPECT_EQ(Field().moveContinent, error == nDataTables::ErrorCode::EC_None);
  }
  EXPECT_EQ(net_.errors.size(), 1u);
}

}  // namespace
}  // namespace hubtest
