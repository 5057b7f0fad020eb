// The server clock: single-precision steps, the reply that sets it, and the heartbeat.
#include <limits>

#include "net/NetFixture.h"
#include "net/ServerClock.h"

namespace nettest {
namespace {

// Step's result depends on the float type, so the expected values hold only while both the
// multiplication and its operands stay single precision.
TEST(ServerClockTest, StepsAreComputedInSinglePrecisionAndTruncated) {
  struct Case {
    float seconds;
    int64_t step;
  };
  // 0.016f is stored as about 0.01600000076. Times 1e9 that is 16'000'000.76, and floats of this
  // size lie 1 apart, so the product rounds to 16'000'001 before it is truncated. A double product
  // would truncate to 16'000'000, so this row tells the two apart.
  for (Case c : {Case{0.015625f, 15'625'000}, Case{0.016f, 16'000'001}, Case{0.0f, 0},
                 Case{1.0f, 1'000'000'000}}) {
    EXPECT_EQ(net::ServerClock::Step(c.seconds), c.step) << c.seconds;
  }
  net::ServerClock clock;
  clock.Set(100, 200);
  // 0.015625 is 1/64 and exact in binary, so three steps add up without rounding error.
  for (int i = 0; i < 3; ++i) clock.Advance(0.015625f);
  EXPECT_EQ(clock.Tick(), 100 + 3 * 15'625'000);
  EXPECT_EQ(clock.Time(), 200 + 3 * 15'625'000);
}

TEST(ServerClockTest, AClockAtTheEndOfTheRangeStopsThere) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  net::ServerClock clock;
  // Tick has 5 left and Time has none, so a step of 16'000'001 would overflow both. Each value
  // must clamp on its own.
  clock.Set(kMax - 5, kMax);
  clock.Advance(0.016f);
  EXPECT_EQ(clock.Tick(), kMax);
  EXPECT_EQ(clock.Time(), kMax);
  // A frame time no step can hold adds nothing.
  clock.Set(0, 0);
  clock.Advance(std::numeric_limits<float>::infinity());
  clock.Advance(std::numeric_limits<float>::quiet_NaN());
  // 1e12 seconds is 1e21 nanoseconds, past the int64_t limit of about 9.22e18. Converting such a
  // float, an infinity or a NaN to an integer is undefined in C++, so the step has to be refused
  // before the conversion.
  clock.Advance(1e12f);
  EXPECT_EQ(clock.Tick(), 0);
}

class ClockTest : public NetFixture {};

TEST_F(ClockTest, ReplySetsTheClockWhichAdvancesOnUnscaledTimeAndIsAskedAgainEveryMinute) {
  continent_.SetReply(CommandID::ServerTick,
                      R"({"Tick":5000000000,"Time":7000000000,"Stamina":3})");
  LoginChain();
  // A tick of 0 means that no reply has set the clock yet.
  ASSERT_TRUE(PumpUntil([&] { return net_->GetServerTick() != 0; }));
  // Freeze the clock at the reply's values and step it by hand.
  net_->ServerClockState().Set(5'000'000'000, 7'000'000'000);
  engine_->SetTimeScale(0);  // a paused game: the clock still runs
  for (int i = 0; i < 3; ++i) Frame(0.015625);
  EXPECT_EQ(net_->GetServerTick(), 5'000'000'000 + 3 * 15'625'000);
  EXPECT_EQ(net_->GetServerTime(), 7'000'000'000 + 3 * 15'625'000);
  engine_->SetTimeScale(1);

  const std::size_t ticks = ReceivedOf(CommandID::ServerTick);
  // With the three short frames this makes 59.046875 s, still under the minute. The next 1.5 s
  // brings it to 60.546875 s, which makes the request due.
  Frame(59.0);
  EXPECT_EQ(ReceivedOf(CommandID::ServerTick), ticks);
  Frame(1.5);
  ASSERT_TRUE(PumpUntil([&] { return ReceivedOf(CommandID::ServerTick) == ticks + 1; }));
}

TEST_F(ClockTest, ErrorReplyChangesNothingAndTheTutorialKeepsTheWallet) {
  continent_.SetReply(CommandID::ServerTick, R"({"Tick":42,"Time":43,"Stamina":9})");
  svc_.hub.forcedTutorial = true;
  LoginChain();
  // Waiting for the stamina from the reply proves that the reply was handled, so the zero wallet
  // count below is not just a check made too early.
  ASSERT_TRUE(PumpUntil([&] { return svc_.world.stamina == 9; }));
  EXPECT_EQ(svc_.hub.Count("UpdateWallet"), 0);

  continent_.AddFault(CommandID::ServerTick, devserver::Fault::Error, 1, 2);
  const int64_t before = net_->GetServerTick();
  net_->ServerClockState().Set(before, 43);
  net_->ReqRspServerTick();
  // An empty request list means the error has been dealt with. The exact comparison that follows
  // holds only if pumping adds no time to the clock.
  ASSERT_TRUE(PumpUntil([&] { return net_->requestInfoList.Count() == 0; }, 0.0));
  EXPECT_EQ(net_->GetServerTick(), before);
}

TEST_F(ClockTest, ARefusedFirstReplyIsAskedAgainSoonNotAMinuteLater) {
  continent_.SetReply(CommandID::ServerTick, R"({"Tick":42,"Time":43})");
  continent_.AddFault(CommandID::ServerTick, devserver::Fault::Error, 1, 2);
  LoginChain();
  ASSERT_TRUE(PumpUntil([&] { return ReceivedOf(CommandID::ServerTick) == 1; }));
  // The count above shows only that the server got the request. The client must also have finished
  // with the refusal before a tick of 0 says anything.
  ASSERT_TRUE(PumpUntil([&] { return net_->requestInfoList.Count() == 0; }, 0.0));
  EXPECT_EQ(net_->GetServerTick(), 0);
  // 3.5 s is far short of the heartbeat's minute, so a new request can come only from the shorter
  // wait used while the clock is unset.
  Frame(3.5);
  ASSERT_TRUE(PumpUntil([&] { return net_->GetServerTick() >= 42; }));
  // Once set, the heartbeat's minute holds again.
  const std::size_t ticks = ReceivedOf(CommandID::ServerTick);
  // 10 s is well past the wait that was enough for the retry, yet under a minute.
  Frame(10.0);
  EXPECT_EQ(ReceivedOf(CommandID::ServerTick), ticks);
}

TEST_F(ClockTest, ObservedContinentHasItsOwnClock) {
  net_->ServerClockState().Set(10, 20);
  svc_.world.observerTick = 99;
  EXPECT_EQ(net_->GetServerTickCheckObserve(), 10);
  svc_.world.observing = true;
  // Observing changes which clock this getter reads. The lord's own tick stays at 10.
  EXPECT_EQ(net_->GetServerTickCheckObserve(), 99);
  EXPECT_EQ(net_->GetServerTick(), 10);
}

}  // namespace
}  // namespace nettest
