// The login server's calls: addresses, the continent address, the coupon service, the test
// login's limits and the login request the SDK's user makes.
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "net/NetFixture.h"

namespace nettest {
namespace {

using net::WorldPacketType;

TEST(LoginServerApiTest, WorldUrlIsTheBaseAddressAndTheOperationInLowerCamelCase) {
  net::ServerSettings s;
  // The Commercial address is filled in while GameServer still has its default, so the first
  // expectation shows that only the selected set's address goes into the URL.
  s.LoginServerAddress[static_cast<int>(net::eGameServer::Commercial)] = "https://live.example/";
  EXPECT_EQ(net::GetWorldURL(s, WorldPacketType::ObserveContinent),
            "http://127.0.0.1:18080/observeContinent");
  s.GameServer = net::eGameServer::Commercial;
  EXPECT_EQ(net::GetWorldURL(s, WorldPacketType::LoginByExtAuthForTest),
            "https://live.example/loginByExtAuthForTest");
  // 9 names no server set. The result is an empty string, not a bare "/listContinent", so a caller
  // can tell that there is no address to send to.
  s.GameServer = static_cast<net::eGameServer>(9);
  EXPECT_EQ(net::GetWorldURL(s, WorldPacketType::ListContinent), "");
  // An address without its trailing '/' still joins with one.
  s.GameServer = net::eGameServer::Commercial;
  s.LoginServerAddress[static_cast<int>(net::eGameServer::Commercial)] = "http://h:18080";
  EXPECT_EQ(net::GetWorldURL(s, WorldPacketType::LoginByExtAuth), "http://h:18080/loginByExtAuth");
}

TEST(LoginServerApiTest, ServerSettingsComeFromTheSettingsText) {
  net::ServerSettings s;
  // Load changes only the sets the text names: LiveClone gets its new address while Developer
  // keeps the local default. A key with no part in these settings, such as bShowFps, does not make
  // it fail.
  EXPECT_TRUE(s.Load(R"({"GameServer":"LiveClone","LoginServerAddress":{"LiveClone":"http://x/"},
                        "bShowFps":true})"));
  EXPECT_EQ(s.GameServer, net::eGameServer::LiveClone);
  EXPECT_EQ(s.BaseAddress(net::eGameServer::LiveClone), "http://x/");
  EXPECT_EQ(s.BaseAddress(net::eGameServer::Developer), net::kLocalLoginServerAddress);
  // The shipped defaults name the local login server for every set.
  const char* root = std::getenv("CLIENT_SOURCE_DIR");
  // Without CLIENT_SOURCE_DIR the path is relative to the working directory, so the test must then
  // run from the source root.
  std::ifstream in(std::string(root ? root : ".") + "/resources/settings.default.json");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  net::ServerSettings shipped;
  EXPECT_TRUE(shipped.Load(text));
  // A test server: the typed-id login works and the developer panel stays hidden.
  EXPECT_EQ(shipped.GameServer, net::eGameServer::DeveloperA);
  EXPECT_EQ(shipped.BaseAddress(net::eGameServer::Commercial), net::kLocalLoginServerAddress);
  net::ServerSettings bad;
  // The large numbers would pass if they were narrowed before the range check: 4294967297 is 2^32
  // + 1 and becomes 1 in 32 bits, and 18446744073709551615 is 2^64 - 1 and becomes -1 when read as
  // signed. A refused text must leave GameServer as it was.
  for (const char* text : {R"({"GameServer":"Nowhere"})", R"({"GameServer":4294967297})",
                           R"({"GameServer":18446744073709551615})", R"({"GameServer":-1})"}) {
    EXPECT_FALSE(bad.Load(text)) << text;
    EXPECT_EQ(bad.GameServer, net::eGameServer::Developer) << text;
  }
  EXPECT_FALSE(bad.Load("not json"));
}

TEST(LoginServerApiTest, ConnectionStringMustBeHostAndPort) {
  struct Case {
    const char* text;
    bool ok;
    const char* host;
    uint16_t port;
  };
  // Ports run from 1 to 65535, so 0 and 65536 are the nearest refused values on each side. The
  // port must be digits to its end ("70x1" fails), and an IPv6 host needs brackets, which are
  // stripped from the result: "[::1]:65535" gives "::1", while "::1:80" is refused because its
  // last colon is ambiguous.
  for (Case c :
       {Case{"127.0.0.1:7001", true, "127.0.0.1", 7001},
        Case{"game.example:1", true, "game.example", 1}, Case{"[::1]:65535", true, "::1", 65535},
        Case{"host:0", false, "", 0}, Case{"host:65536", false, "", 0}, Case{"host:", false, "", 0},
        Case{":7001", false, "", 0}, Case{"host", false, "", 0}, Case{"host:70x1", false, "", 0},
        Case{"host:-1", false, "", 0}, Case{"::1:80", false, "", 0}, Case{"", false, "", 0},
        Case{"a b:80", false, "", 0}}) {
    auto hp = net::ParseConnectionString(c.text);
    EXPECT_EQ(hp.has_value(), c.ok) << c.text;
    // EXPECT does not stop the test, so the optional is checked again before it is read.
    if (hp && c.ok) {
      EXPECT_EQ(hp->host, c.host);
      EXPECT_EQ(hp->port, c.port);
    }
  }
}

TEST(LoginServerApiTest, CouponReplyIsCodeAndMessage) {
  struct Case {
    const char* text;
    bool empty, success;
    int32_t code;
    const char* message;
  };
  // Empty fields are skipped before the code and message are picked: ",,6,,Used" gives 6 and
  // "Used", and ",," has no field left, so it counts as empty. For "abc,x" the code is 0 although
  // the reply failed, so success has to be read from its own flag and not from code == 0.
  for (Case c :
       {Case{"0,OK", false, true, 0, "OK"}, Case{"5,Not found", false, false, 5, "Not found"},
        Case{"", true, false, 0, ""}, Case{",,", true, false, 0, ""},
        Case{"abc,x", false, false, 0, "x"}, Case{",,6,,Used", false, false, 6, "Used"}}) {
    net::CouponReply r = net::ParseCouponReply(c.text);
    EXPECT_EQ(r.empty, c.empty) << c.text;
    EXPECT_EQ(r.success, c.success) << c.text;
    EXPECT_EQ(r.code, c.code) << c.text;
    EXPECT_EQ(r.message, c.message) << c.text;
  }
}

TEST(LoginServerApiTest, CouponUrlEscapesItsValues) {
  // Each value holds a character that would change the URL if sent raw. An unescaped '&' would end
  // the coupon id after "A B" and start another parameter.
  net::ReqUseCoupon_data r{"http://c.example", "A B&C", 3, "lord/1"};
  EXPECT_EQ(net::GetLoginGetURL(net::LoginGetPacketType::UseCoupon, r),
            "http://c.example/coupon?couponid=A%20B%26C&continentnum=3&lorduuid=lord%2F1");
  EXPECT_EQ(net::GetLoginGetURL(static_cast<net::LoginGetPacketType>(1), r), "");
}

TEST(LoginServerApiTest, LoginRequestSendsAnEmptyTokenWhateverTheSdkHolds) {
  platform::SdkUserInfo user;
  user.MemberId = "m-1";
  user.Token = "t-1";
  auto r = net::MakeWorldLoginRequest(user, 12);
  EXPECT_EQ(r->ExtAuthkey, "m-1");
  // The token has to be present and empty, which differs from leaving it out. The assertion also
  // guards the dereference that follows.
  ASSERT_TRUE(r->Token.has_value());
  EXPECT_EQ(*r->Token, "");
  EXPECT_EQ(r->DemandContinentNum, 12);
  EXPECT_EQ(r->ProtocolVersion, packet_client2login::ProtocolInfo::Version);
}

class LoginServerTest : public NetFixture {
 protected:
  // Sends one coupon request and pumps frames until the client has finished with it. The login
  // reply holding CouponUrl is put into the shared GameData first, because FromGameData builds the
  // request from there. An ASSERT failing in here leaves only this helper, not the calling test.
  void Coupon(const std::string& reply, Seen& seen) {
    login_.SetCouponReply(reply);
    core::GameData::rspLoginByExtAuthkey = std::make_shared<pl::RspLoginByExtAuthkey>();
    // The last character of BaseUrl, its '/', is dropped because the coupon URL adds its own
    // "/coupon".
    core::GameData::rspLoginByExtAuthkey->CouponUrl =
        login_.BaseUrl().substr(0, login_.BaseUrl().size() - 1);
    net_->ReqLoginGetSend(net::LoginGetPacketType::UseCoupon,
                          net::ReqUseCoupon_data::FromGameData("CODE1"), seen.Callback(), nullptr,
                          true);
    // A counted request only shows that the server has been reached; the emptied requestInfoList
    // shows that the client is done with the reply. On a second call in the same test the count is
    // already above zero, so the list alone decides.
    ASSERT_TRUE(PumpUntil(
        [&] { return login_.RequestCount("coupon") > 0 && net_->requestInfoList.Count() == 0; }));
    Frame(0.01);
  }
};

TEST_F(LoginServerTest, HttpCallTakesATransactionId) {
  Seen seen;
  net_->WorldSend(WorldPacketType::ContinentCount, std::make_shared<pl::ReqContinentCount>(),
                  seen.Callback(), nullptr);
  ASSERT_TRUE(PumpUntil([&] { return seen.calls == 1; }));
  EXPECT_EQ(seen.Reply<pl::RspContinentCount>()->Count, 1);
  // NextTid hands out the next id, so 2 shows that the one HTTP call above used up an id.
  EXPECT_EQ(net_->NextTid(), 2);
  EXPECT_FALSE(svc_.ui.IndicatorOpen());
}

TEST_F(LoginServerTest, LoginErrorCodeRunsTheWorldActionAndBuildsNoContinentLogin) {
  // The action is looked up by operation and error code together, so the row must be in place
  // before the reply arrives.
  svc_.tables.world[{WorldPacketType::LoginByExtAuth,
                     pl::Client2LoginErrorCode::CL2LG_EC_ServiceNotReady}] = {
      nDataTables::ErrorPopupActionType::EPAT_CheckUpdate, 3};
  login_.SetErrCode("loginByExtAuth", 4);
  Seen seen;
  std::string error;
  net_->WorldSend(WorldPacketType::LoginByExtAuth, core::GameData::worldLoginData, seen.Callback(),
                  [&](const std::string& e) { error = e; });
  // An error code with a table action reaches neither callback, so the wait has to watch the
  // server check that the action opens.
  ASSERT_TRUE(PumpUntil([&] { return !svc_.ui.serverChecks.empty(); }));
  EXPECT_EQ(seen.calls, 0);
  EXPECT_TRUE(error.empty());
  EXPECT_EQ(core::GameData::reqLogin_data, nullptr);
  ASSERT_NE(core::GameData::rspLoginByExtAuthkey, nullptr);  // kept before its code is read
}

TEST_F(LoginServerTest, TransportFailureGoesToTheErrorCallback) {
  login_.FailNext("listContinent", 503);
  std::string error;
  Seen seen;
  net_->WorldSend(WorldPacketType::ListContinent, std::make_shared<pl::ReqListContinent>(),
                  seen.Callback(), [&](const std::string& e) { error = e; });
  ASSERT_TRUE(PumpUntil([&] { return !error.empty(); }));
  EXPECT_EQ(seen.calls, 0);
  EXPECT_FALSE(svc_.ui.IndicatorOpen());
}

TEST_F(LoginServerTest, TestLoginIsRefusedOnTheLiveServiceOnly) {
  for (auto server : {net::eGameServer::Commercial, net::eGameServer::Developer}) {
    net_->serverSettings.GameServer = server;
    // Both sets point at the loopback server, so a Commercial request that slipped through would
    // be counted there.
    net_->serverSettings.LoginServerAddress[static_cast<int>(server)] = login_.BaseUrl();
    const int before = login_.RequestCount("loginByExtAuthForTest");
    std::string error;
    Seen seen;
    net_->WorldSend(WorldPacketType::LoginByExtAuthForTest, core::GameData::worldLoginData,
                    seen.Callback(), [&](const std::string& e) { error = e; });
    if (server == net::eGameServer::Commercial) {
      EXPECT_FALSE(error.empty());
      // The refusal is reported before any frame runs. These frames give a request sent by mistake
      // time to arrive, so that an unchanged count means something.
      for (int i = 0; i < 20; ++i) Frame(0.01);
      EXPECT_EQ(login_.RequestCount("loginByExtAuthForTest"), before);
    } else {
      ASSERT_TRUE(PumpUntil([&] { return seen.calls == 1; }));
      EXPECT_EQ(login_.RequestCount("loginByExtAuthForTest"), before + 1);
    }
  }
}

// A member signing in after a deletion carries the old continent: the server places it there
// when it knows that continent, and elsewhere at home.
TEST_F(LoginServerTest, ASignInIsPlacedOnTheContinentItAsksFor) {
  login_.AddContinent("127.0.0.1:1", 2);
  struct Case {
    int32_t demand;
    int32_t placed;
  };
  // The same member signs in each time, first on 2 and then on 1, so the placement follows the
  // demand sent and not the earlier login.
  for (const Case& c : {Case{2, 2}, Case{0, 1}, Case{9, 1}}) {
    platform::SdkUserInfo user;
    user.MemberId = "m-new";
    Seen seen;
    net_->WorldSend(WorldPacketType::LoginByExtAuth, net::MakeWorldLoginRequest(user, c.demand),
                    seen.Callback(), nullptr);
    ASSERT_TRUE(PumpUntil([&] { return seen.calls == 1; }));
    const auto rsp = seen.Reply<pl::RspLoginByExtAuthkey>();
    ASSERT_TRUE(rsp && rsp->ContinentConn);
    EXPECT_EQ(rsp->ContinentConn->ContinentNumber, c.placed) << c.demand;
  }
}

// A new account is an id's first login that asks for a continent (the client does after a
// deletion or a new account): the hook hears it with the continent it signs in on, once.
TEST_F(LoginServerTest, OnlyAFirstLoginAskingForAContinentMakesANewAccount) {
  login_.AddContinent("127.0.0.1:1", 2);
  // The list is never cleared between cases, so comparing it whole also catches a second call for
  // the same account.
  std::vector<std::pair<std::string, int32_t>> made;
  login_.OnNewAccount(
      [&](const std::string& id, int32_t continent) { made.emplace_back(id, continent); });
  struct Case {
    const char* member;
    int32_t demand;
    std::vector<std::pair<std::string, int32_t>> heard;  // all the hook heard so far
  };
  // The order matters, since the server remembers ids from one case to the next. The first m-old
  // login asks for no continent yet still makes the id known, so its later demand for 1 reports
  // nothing.
  const std::vector<Case> cases = {
      {"m-old", 0, {}},  // a first login asking for none
      {"m-old", 1, {}},  // the id is known by now
      {"m-new", 2, {{"m-new", 2}}},
      {"m-new", 2, {{"m-new", 2}}},                // its next login is the same account
      {"m-far", 9, {{"m-new", 2}, {"m-far", 1}}},  // no such continent: it signs in on 1
  };
  for (const Case& c : cases) {
    platform::SdkUserInfo user;
    user.MemberId = c.member;
    Seen seen;
    net_->WorldSend(WorldPacketType::LoginByExtAuth, net::MakeWorldLoginRequest(user, c.demand),
                    seen.Callback(), nullptr);
    ASSERT_TRUE(PumpUntil([&] { return seen.calls == 1; }));
    EXPECT_EQ(made, c.heard) << c.member << " " << c.demand;
  }
}

TEST_F(LoginServerTest, CouponOkRefreshesInventoriesAndWalletAndHandsOnTheText) {
  // Set before the request is built, because the lord id travels in the URL as lorduuid.
  core::GameData::rspLogin_data->LordID = "lord-9";
  Seen seen;
  Coupon("0,OK", seen);
  ASSERT_EQ(seen.calls, 1);
  EXPECT_EQ(std::any_cast<std::string>(seen.reply), "0,OK");
  EXPECT_EQ(svc_.hub.Count("ReqInventory 1") + svc_.hub.Count("ReqInventory 4") +
                svc_.hub.Count("ReqInventory 5"),
            3);
  EXPECT_EQ(svc_.hub.Count("ReqWallet"), 1);
  EXPECT_NE(login_.Requests("coupon").front().find("lorduuid=lord-9"), std::string::npos);
}

TEST_F(LoginServerTest, CouponCodeStaysOutOfTheLog) {
  // Network logging is switched on so that the missing code means something; finding "/coupon" in
  // the log confirms that the request was written there.
  core::ApplicationData::SetbShowDebugLog(true);
  core::ApplicationData::bShowDebugNetwork = true;
  Seen seen;
  Coupon("0,OK", seen);
  ASSERT_EQ(seen.calls, 1);
  EXPECT_TRUE(logs_.Contains("/coupon"));
  EXPECT_EQ(logs_.All().find("CODE1"), std::string::npos);
  EXPECT_EQ(net::UrlWithoutQuery("http://h/coupon?couponid=X#f"), "http://h/coupon");
}

TEST_F(LoginServerTest, CouponFailuresShowTheTableTextOrTheServiceMessage) {
  // Only code 5 gets a table row, whose text id 55 wins over the service's "Not found". Code 6 has
  // no row here, so the service's own message is shown.
  svc_.tables.get[5] = {nDataTables::ErrorPopupActionType::EPAT_None, 55};
  struct Case {
    const char* reply;
    const char* text;
  };
  for (Case c : {Case{"5,Not found", "String_Explain_NetworkGetError:55"}, Case{"6,Used", "Used"},
                 Case{"", ""}, Case{"abc,x", "x"}}) {
    Seen seen;
    Coupon(c.reply, seen);
    EXPECT_EQ(seen.calls, 0) << c.reply;
    ASSERT_FALSE(svc_.ui.errorTexts.empty());
    // Texts pile up over the cases, so the last one is compared. The empty reply must add an empty
    // text of its own, or "Used" would still be last.
    EXPECT_EQ(svc_.ui.errorTexts.back(), c.text) << c.reply;
  }
  EXPECT_EQ(svc_.hub.Count("ReqWallet"), 0);
}

// A login server that lies: each reply below comes with status 200. The caller hears an error
// or the server's own code, or a reply with no continent address to connect to; the indicator
// closes, and the next honest reply logs in.
TEST_F(LoginServerTest, ALyingLoginReplyIsRefusedAndLeavesNoContinentLogin) {
  // The brackets balance, so this is well-formed JSON and only its depth can be the reason to
  // refuse it.
  const std::string deep = std::string(20000, '[') + std::string(20000, ']');
  // 3 << 20 is 3145728 characters. The error code is 0, so the code alone gives no reason to turn
  // the reply down.
  const std::string huge =
      R"({"ErrCode":0,"WorldSessionkey":")" + std::string(3 << 20, 'k') + "\"}";
  struct Case {
    const char* name;
    std::string body;
  };
  const Case cases[] = {
      {"not JSON", "<html>gateway</html>"},
      {"empty", ""},
      {"an array", "[1,2,3]"},
      {"a number of the wrong kind", R"({"ErrCode":"0"})"},
      {"cut short", R"({"ErrCode":0,"ContinentConn":{"Connecti)"},
      {"a continent address that is not host and port",
       R"({"ErrCode":0,"ContinentConn":{"ConnectionString":"nohost:abc","ContinentNum":1}})"},
      {"an absurd error code", R"({"ErrCode":9223372036854775807})"},
      {"nested twenty thousand deep", deep},
      {"a session key of three megabytes", huge},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    login_.LieNext("loginByExtAuth", c.body);
    Seen seen;
    std::string error;
    net_->WorldSend(WorldPacketType::LoginByExtAuth, core::GameData::worldLoginData,
                    seen.Callback(), [&](const std::string& e) { error = e; });
    // A bad reply may end in any of three ways: the error callback, the success callback, or a
    // server check opened for an error code.
    const bool heard = PumpUntil(
        [&] { return !error.empty() || seen.calls > 0 || !svc_.ui.serverChecks.empty(); });
    EXPECT_TRUE(heard);
    Frame(0.01);
    // A reply that got through to the success callback must still give no address, and fault must
    // say why.
    if (seen.calls > 0) {
      std::string fault;
      EXPECT_FALSE(net::ContinentAddressOf(seen.Reply<pl::RspLoginByExtAuthkey>(), fault));
      EXPECT_FALSE(fault.empty());
    }
    EXPECT_FALSE(svc_.ui.IndicatorOpen());
    // Without this, an old server check would end the next case's wait at once, before its own
    // reply came.
    svc_.ui.serverChecks.clear();
  }
  // The next honest reply logs in as before.
  Seen seen;
  net_->WorldSend(WorldPacketType::LoginByExtAuth, core::GameData::worldLoginData, seen.Callback(),
                  nullptr);
  ASSERT_TRUE(PumpUntil([&] { return seen.calls == 1; }));
  // An honest reply does build the continent login, which shows that the refused replies left
  // nothing behind that blocks it.
  EXPECT_NE(core::GameData::reqLogin_data, nullptr);
}

}  // namespace
}  // namespace nettest
