// The local servers answer as one coherent sample: the clock the sample lord's work runs
// against, the wallet the heartbeat carries, and the maintenance window when asked for.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "devserver/continent/ContinentServer.h"
#include "net/wire/QuillSerializer.h"
#include "protocol/LoginCommands.h"
#include "protocol/TownCommands.h"
#include "rules/WalletUtils.h"

namespace {

namespace fs = std::filesystem;
namespace p = packet_client2continent;
using p::CommandID;

fs::path SampleLord() {
  const char* source = std::getenv("CLIENT_SOURCE_DIR");
  return fs::path(source ? source : ".") / "devserver/fixtures/sample_lord.json";
}

template <class T>
T Decoded(const devserver::ContinentServer& server, CommandID cmd) {
  T out;
  EXPECT_TRUE(net::QuillSerializer::DeserializePacketBody(server.ReplyBody(cmd), out));
  return out;
}

TEST(LocalServerReplies, TheHeartbeatCarriesTheSampleWalletAndAClockInsideItsWork) {
  devserver::ContinentServer server;
  ASSERT_EQ(server.LoadFixtureFile(SampleLord().string()), "");
  const auto tick = Decoded<p::RspServerTick_data>(server, CommandID::ServerTick);
  ASSERT_TRUE(tick.Wallet);
  EXPECT_EQ(
      rules::GameUtils::GetMyTotalResourceAmount(*tick.Wallet, nDataTables::StackableType::RT_Food),
      50000);
  const auto hammers = Decoded<p::RspMyHammerInfo_data>(server, CommandID::MyHammerInfo);
  ASSERT_TRUE(hammers.Hammers && !hammers.Hammers->empty());
  EXPECT_GT(tick.Tick, hammers.Hammers->front().BeginTick);
  EXPECT_LT(tick.Tick, hammers.Hammers->front().EndTick);

  // A clock reply scripted with its own wallet keeps it.
  ASSERT_EQ(server.SetReply(CommandID::ServerTick, R"({"Tick":5,"Wallet":{}})"), "");
  const auto own = Decoded<p::RspServerTick_data>(server, CommandID::ServerTick);
  ASSERT_TRUE(own.Wallet);
  EXPECT_EQ(
      rules::GameUtils::GetMyTotalResourceAmount(*own.Wallet, nDataTables::StackableType::RT_Food),
      0);
}

}  // namespace
