// The local servers answer as one coherent sample: the clock the sample lord's work runs
// against, the wallet the heartbeat carries, and the maintenance window when asked for.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "devserver/continent/ContinentServer.h"
#include "net/wire/QuillSerializer.h"
#include "protocol/LoginCommands.h"
#include "protocol/TownCommands.h"
#include "rules/item/WalletUtils.h"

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
  // The clock is the wall clock, and the work ends keep their distance to the fixture's "now"
  // (a minute after the work began, three minutes before the construction ends).
  using namespace std::chrono;
  const int64_t wall = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
  EXPECT_LE(tick.Tick, wall);
  EXPECT_GT(tick.Tick, wall - int64_t{60'000'000'000});
  const int64_t left = hammers.Hammers->front().EndTick - tick.Tick;
  EXPECT_GT(left, int64_t{120'000'000'000});
  EXPECT_LE(left, int64_t{180'000'000'000});
  const auto research =
      Decoded<p::RspMyTownTechResearchInfo_data>(server, CommandID::MyTownTechResearchInfo);
  ASSERT_TRUE(research.Info);
  EXPECT_EQ(research.Info->State, 2);  // researching
  EXPECT_GT(research.Info->EndTick, tick.Tick);

  // A clock reply scripted with its own wallet keeps it.
  ASSERT_EQ(server.SetReply(CommandID::ServerTick, R"({"Tick":5,"Wallet":{}})"), "");
  const auto own = Decoded<p::RspServerTick_data>(server, CommandID::ServerTick);
  ASSERT_TRUE(own.Wallet);
  EXPECT_EQ(
      rules::GameUtils::GetMyTotalResourceAmount(*own.Wallet, nDataTables::StackableType::RT_Food),
      0);
}

TEST(LocalServerReplies, AFixtureWithoutAClockAnswersItsTicksAsWrittenAndABadClockIsRefused) {
  devserver::ContinentServer server;
  ASSERT_EQ(server.LoadFixtureText(R"({"replies":{"ServerTick":{"Tick":1700000000000000000}}})"),
            "");
  EXPECT_EQ(Decoded<p::RspServerTick_data>(server, CommandID::ServerTick).Tick,
            1700000000000000000);
  EXPECT_NE(server.LoadFixtureText(R"({"clock":{"now":"soon"}})"), "");
}

TEST(LocalServerReplies, AFixtureMomentTheClockWouldMoveOutOfRangeIsRefusedWhenLoaded) {
  struct Case {
    const char* name;
    const char* fixture;
    const char* error;  // a part of the refusal
  };
  const Case cases[] = {
      {"a moment near the top", R"({"clock":{"now":100000000000000000},
         "replies":{"ServerTick":{"Tick":9223372036854775000}}})",
       "\"Tick\" is out of range"},
      {"a clock near the bottom", R"({"clock":{"now":-9223372036854775807}})", "too far"},
  };
  for (const Case& c : cases) {
    devserver::ContinentServer server;
    const std::string error = server.LoadFixtureText(c.fixture);
    EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
  }
  // A reply added after the clock is checked against it too.
  devserver::ContinentServer server;
  ASSERT_EQ(server.LoadFixtureText(R"({"clock":{"now":100000000000000000}})"), "");
  EXPECT_NE(server.SetReply(CommandID::ServerTick, R"({"Tick":9223372036854775000})"), "");
  EXPECT_EQ(server.SetReply(CommandID::ServerTick, R"({"Tick":100000000000000000})"), "");
}

}  // namespace
