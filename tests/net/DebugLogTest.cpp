// The network debug lines, the login timing, and the scrubbing of secrets.
#include <gtest/gtest.h>

#include <string>

#include "base/RecordJson.h"
#include "core/ApplicationData.h"
#include "core/GameData.h"
#include "net/LoginServerApi.h"
#include "net/NetDebugLog.h"
#include "support/CoreServices.h"
#include "support/GameDataReset.h"
#include "support/LogCapture.h"

namespace nettest {
namespace {

using net::NetDebugLog;
using net::NetworkType;

// Pins down the exact text of the network debug lines, the record of login timing and the
// scrubbing of secrets from logged replies. The line and scrub functions are called directly and
// their results compared. Whether something is written depends on process-wide switches, so those
// tests reset the core settings and capture the log.
TEST(NetDebugLogTest, LineCarriesColourKindsAndExtraPairs) {
  // The extra strings are read two at a time as name and value, so these four give "retry : 0" and
  // "subConnection : None" ahead of the data.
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
  // The first colour is for requests, the second for replies. None uses the same colour both ways.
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
  // Names run from the lowest bit up, and each is followed by the separator, even the last. Bits
  // 24 and 26 together therefore give two names and two commas.
  const Case cases[] = {
      {0, ""},
      {1ull << 16, "CDF_NewNotice , "},
      {(1ull << 24) | (1ull << 26), "CDF_ReadyPalaceSiegeDefense , CDF_EndPalaceSiege , "},
      {1ull << 63, "63 , "},  // a bit no member names
  };
  for (const Case& c : cases) EXPECT_EQ(net::NetDebugLog::ChangeDataFlagLog(c.flags), c.text);
}

TEST(NetDebugLogTest, NothingIsWrittenWithoutTheNetworkSwitch) {
  // Puts back the switches set below, which are shared by the whole process.
  test::ScopedCoreReset reset;
  test::LogCapture logs;
  // The general log switch alone is not enough for network lines. The same call is made twice, and
  // only the second, with both switches on, writes.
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
  // No ServerTick request was saved, so this reply adds no entry and is only reported in the log.
  log.SaveLoginDebug(false, packet_client2continent::CommandID::ServerTick, 0, 2.0f, 9);
  ASSERT_EQ(log.loginLogList.size(), 1u);
  EXPECT_EQ(log.loginLogList[0].endSec, 1.5f);
  EXPECT_TRUE(logs.Contains("ServerTick 리스폰스를 안 함..."));
  // The time taken runs from the request at 1.0 to its reply at 1.5, which gives 0.5.
  EXPECT_NE(log.LoginDebugText().find("최종걸린시간 : 0.5"), std::string::npos);
  // From here on the login counts as finished, so the next request is not recorded and the list
  // keeps its one entry.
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
  // Text that is not JSON cannot be searched by field name, so it is replaced as a whole by its
  // length: "Token=abc" has 9 characters.
  EXPECT_EQ(net::ScrubSecretsForLog("Token=abc"), "(9 bytes, not JSON)");
}

TEST(NetDebugLogTest, ScrubMatchesSecretMarksInAnyLetterCase) {
  const std::string text = net::ScrubSecretsForLog(
      R"({"token":"T-2","worldSessionkey":"S-2","DEVICE_ID":"D-2","LordName":"kept"})");
  for (const char* secret : {"T-2", "S-2", "D-2"}) {
    EXPECT_EQ(text.find(secret), std::string::npos) << secret;
  }
  EXPECT_NE(text.find("kept"), std::string::npos);
}

TEST(NetDebugLogTest, ScrubReachesSecretsInsideArrays) {
  // One secret sits in an object in an array, the other in an array inside that array. Values that
  // are not secret must come through unchanged.
  const std::string text = net::ScrubSecretsForLog(
      R"({"List":[{"Token":"T-3","Name":"a"},[{"WorldSessionkey":"S-3"}]],"Top":[1,"x"]})");
  EXPECT_EQ(text.find("T-3"), std::string::npos);
  EXPECT_EQ(text.find("S-3"), std::string::npos);
  EXPECT_NE(text.find(R"("Name":"a")"), std::string::npos);
  EXPECT_NE(text.find(R"("Top":[1,"x"])"), std::string::npos);
}

TEST(NetDebugLogTest, DeeplyNestedReplyIsReplacedByItsLength) {
  // Deep enough to overflow the stack of a recursive walk.
  const std::string deep = std::string(200000, '[') + std::string(200000, ']');
  EXPECT_EQ(net::ScrubSecretsForLog(deep), "(400000 bytes, nested too deeply)");
  // Nesting through objects has to count as well as nesting through arrays.
  std::string objects;
  for (int i = 0; i < 50000; ++i) objects += R"({"a":)";
  objects += "1" + std::string(50000, '}');
  EXPECT_NE(net::ScrubSecretsForLog(objects).find("nested too deeply"), std::string::npos);
  // Brackets inside strings are not nesting; the limit itself still scrubs.
  EXPECT_EQ(base::JsonNestingDepth(R"({"a":"[[[{\"[","b":[1]})"), 2);
  // The limit is inclusive: exactly this many levels are still walked and come back as the same
  // text.
  const std::string atLimit =
      std::string(net::kMaxScrubDepth, '[') + std::string(net::kMaxScrubDepth, ']');
  EXPECT_EQ(net::ScrubSecretsForLog(atLimit), atLimit);
}

}  // namespace
}  // namespace nettest
