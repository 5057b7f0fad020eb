// The network debug lines, the login timing, and no secret in any log line.
#include "NetFixture.h"
#include "net/NetDebugLog.h"

namespace nettest {
namespace {

using net::NetDebugLog;
using net::NetworkType;

TEST(NetDebugLogTest, LineCarriesColourKindsAndExtraPairs) {
  const std::string line = NetDebugLog::BuildLine(true, NetworkType::Continent, "{x}", 7, "Login",
                                                  {"retry", "0", "subConnection", "None"}, 11, 12);
  EXPECT_EQ(line,
            "<color=green> Continent , Req , Login , TID : 7 , ServerTick : 11, ServerTime : 12 "
            "==> </color>\nretry : 0 , subConnection : None , Data : {x}");
  struct Case {
    NetworkType type;
    const char* out;
    const char* in;
  };
  for (Case c : {Case{NetworkType::Continent, "green", "teal"},
                 Case{NetworkType::Login, "#DC00FF", "#2800FF"},
                 Case{NetworkType::LoginGet, "#8700FF", "#0080FF"},
                 Case{NetworkType::Notification, "#FFFFFF", "#EBD100"},
                 Case{NetworkType::None, "#FFFFFF", "#FFFFFF"}}) {
    EXPECT_STREQ(NetDebugLog::GetDebugNetworkColor(true, c.type), c.out);
    EXPECT_STREQ(NetDebugLog::GetDebugNetworkColor(false, c.type), c.in);
  }
}

TEST(NetDebugLogTest, ChangedFlagsReadAsTheirNames) {
  struct Case {
    uint64_t flags;
    const char* text;
  };
  const Case cases[] = {
      {0, ""},
      {1ull << 16, "CDF_NewNotice , "},
      {(1ull << 24) | (1ull << 26), "CDF_ReadyPalaceSiegeDefense , CDF_EndPalaceSiege , "},
      {1ull << 63, "63 , "},  // a bit no member names
  };
  for (const Case& c : cases) EXPECT_EQ(net::NetDebugLog::ChangeDataFlagLog(c.flags), c.text);
}

TEST(NetDebugLogTest, NothingIsWrittenWithoutTheNetworkSwitch) {
  test::ScopedCoreReset reset;
  test::LogCapture logs;
  core::ApplicationData::SetbShowDebugLog(true);
  NetDebugLog::DebugNetwork(true, NetworkType::Continent, "data", 1, "Login", {}, 0, 0);
  EXPECT_EQ(logs.Lines().size(), 0u);
  core::ApplicationData::bShowDebugNetwork = true;
  NetDebugLog::DebugNetwork(true, NetworkType::Continent, "data", 1, "Login", {}, 0, 0);
  EXPECT_EQ(logs.Lines().size(), 1u);
}

TEST(NetDebugLogTest, LoginTimingKeepsOnlyTheLoginPhase) {
  test::ScopedGameDataReset gameData;
  test::ScopedCoreReset reset;
  test::LogCapture logs;
  core::ApplicationData::SetbShowDebugLog(true);
  NetDebugLog log;
  log.SaveLoginDebug(true, packet_client2continent::CommandID::Login, 1.0f, 0, 5);
  log.SaveLoginDebug(false, packet_client2continent::CommandID::Login, 0, 1.5f, 5);
  log.SaveLoginDebug(false, packet_client2continent::CommandID::ServerTick, 0, 2.0f, 9);
  ASSERT_EQ(log.loginLogList.size(), 1u);
  EXPECT_EQ(log.loginLogList[0].endSec, 1.5f);
  EXPECT_TRUE(logs.Contains("ServerTick 리스폰스를 안 함..."));
  EXPECT_NE(log.LoginDebugText().find("최종걸린시간 : 0.5"), std::string::npos);
  core::GameData::isLoginStateComplete = true;
  log.SaveLoginDebug(true, packet_client2continent::CommandID::MyLordInfo, 3.0f, 0, 6);
  EXPECT_EQ(log.loginLogList.size(), 1u);
}

TEST(NetDebugLogTest, ScrubbedReplyTextKeepsNamesButNoSecretValues) {
  const std::string text = net::ScrubSecretsForLog(
      R"({"ErrCode":0,"WorldSessionkey":"S-1","Inner":{"Token":"T-1","ExtAuthkey":"E-1"},"Name":"n"})");
  EXPECT_EQ(text.find("S-1"), std::string::npos);
  EXPECT_EQ(text.find("T-1"), std::string::npos);
  EXPECT_EQ(text.find("E-1"), std::string::npos);
  EXPECT_NE(text.find("WorldSessionkey"), std::string::npos);
  EXPECT_NE(text.find("\"n\""), std::string::npos);
  EXPECT_EQ(net::ScrubSecretsForLog("Token=abc"), "(9 bytes, not JSON)");
}

class SecretLogTest : public NetFixture {};

TEST_F(SecretLogTest, WholeLoginAndReconnectWithEveryLogOnShowsNoSecret) {
  core::ApplicationData::SetbShowDebugLog(true);
  core::ApplicationData::bShowDebugNetwork = true;
  continent_.SetReply(CommandID::Login, R"({"LordID":"lord-1"})");
  LoginChain();
  core::GameData::isLoginStateComplete = true;
  continent_.CloseSessions();
  ASSERT_TRUE(PumpUntil(
      [&] { return login_.RequestCount("loginByExtAuth") == 2 && !net_->IsReconnecting(); }, 0.05));
  const std::string all = logs_.All();
  EXPECT_NE(all.find("LoginByExtAuth"), std::string::npos);  // the lines were written
  for (const std::string& secret : {std::string(kMemberIdSentinel), std::string(kTokenSentinel),
                                    std::string("session-1"), std::string("session-2")}) {
    EXPECT_EQ(all.find(secret), std::string::npos) << secret;
  }
  // The server did receive them.
  EXPECT_NE(login_.Requests("loginByExtAuth").front().find(kTokenSentinel), std::string::npos);
}

}  // namespace
}  // namespace nettest
