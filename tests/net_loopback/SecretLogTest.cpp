// No secret in any log line of a whole login and reconnect over loopback.
#include "net/NetFixture.h"

namespace nettest {
namespace {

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
  // The server did receive the member id; the SDK's token never leaves.
  EXPECT_NE(login_.Requests("loginByExtAuth").front().find(kMemberIdSentinel), std::string::npos);
  EXPECT_EQ(login_.Requests("loginByExtAuth").front().find(kTokenSentinel), std::string::npos);
}

}  // namespace
}  // namespace nettest
