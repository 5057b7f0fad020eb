// Storms against the hub over loopback: a hundred thousand march changes pushed at once, a link
// lost with every request id awaited, and a server that keeps answering with a time already
// past. After each the client still talks to its server, and no kind of request goes out more
// often than its interval allows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "net/wire/PacketHeader.h"
#include "protocol/FieldCommands.h"
#include "protocol/NotificationRecords.h"
#include "protocol/SocialCommands.h"
#include "routine/PastDueAsks.h"
#include "routine_net/LoopbackFixture.h"

namespace floodplay {

namespace pc = packet_client2continent;
using pc::CommandID;
using pc::NotiID;

std::size_t LinesWith(const test::LogCapture& logs, std::string_view part) {
  const auto lines = logs.Lines();
  return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&](const auto& l) {
    return l.text.find(part) != std::string::npos;
  }));
}

class HubFloodLoopbackTest : public test::HubLoopbackFixture {
 protected:
  std::size_t Count(CommandID cmd) const {
    std::size_t n = 0;
    for (const auto& f : continent_.Received())
      if (f.header.cmd == static_cast<uint16_t>(cmd)) ++n;
    return n;
  }
  // `count` march-change pushes in one write; each names its own march unless `oneMarch`.
  void PushMarchChanges(std::size_t count, bool oneMarch) {
    std::vector<uint8_t> bytes;
    for (std::size_t i = 0; i < count; ++i) {
      pc::NotiChangeSingleMarch_data noti;
      noti.MarchInfo->MarchUUID = oneMarch ? std::string("march-1") : "march-" + std::to_string(i);
      noti.MarchInfo->CurrentState = 1;
      noti.MarchInfo->Line->EndTick = int64_t{1} << 62;
      std::vector<uint8_t> body;
      ASSERT_TRUE(net::QuillSerializer::EncodeRecord(
          pc::NotiChangeSingleMarch_data::kClientRecordDesc, &noti, body));
      const auto head = net::PacketHeader::Pack(
          net::PacketHeader(0, static_cast<uint16_t>(NotiID::ChangeSingleMarch),
                            static_cast<uint16_t>(body.size()), net::PacketType::Notification, 0));
      bytes.insert(bytes.end(), head.begin(), head.end());
      bytes.insert(bytes.end(), body.begin(), body.end());
    }
    continent_.PushBytes(std::move(bytes));
  }
  // Frames of `frame` game seconds for `seconds`, each followed by a short wait on the sockets.
  void Run(double seconds, double frame, const std::function<void()>& each = {}) {
    for (double t = 0; t < seconds - 1e-9; t += frame) {
      clock_.Advance(frame);
      engine_->Frame();
      if (each) each();
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
  }
  // Frames until no follow-up ask is left. Game time passes only while no request awaits its
  // reply: how long the loopback server takes behind a storm on the wall clock must not make a
  // reply late (a late reply reconnects).
  bool DrainFollowUps() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(8);
    while (std::chrono::steady_clock::now() < end) {
      clock_.Advance(net_->requestInfoList.Count() == 0 ? 0.01 : 0.0);
      engine_->Frame();
      if (net_->FollowUpCount() == 0) return true;
      std::this_thread::yield();
    }
    return false;
  }
  // The client still talks: a request sent now is answered.
  ::testing::AssertionResult StillAnswered() {
    bool answered = false;
    net_->Send(CommandID::GetUnreadMailCount, pc::ReqGetUnreadMailCount_data{},
               [&answered](const std::any&, const std::any&) { answered = true; });
    if (PumpUntil([&] { return answered; })) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "no answer\n" << logs_.All();
  }
};

TEST_F(HubFloodLoopbackTest, AStormOfMarchChangesAsksForEachListAtMostOncePerInterval) {
  for (const bool oneMarch : {false, true}) {
    SCOPED_TRACE(oneMarch ? "one march" : "distinct marches");
    ASSERT_TRUE(ConnectAndLogIn());
    core::GameData::isLoginStateComplete = true;
    const CommandID kinds[] = {CommandID::MyMarchList, CommandID::MySingleMarchStayingInfo,
                               CommandID::MyTroopInTown};
    std::size_t before[3];
    for (int k = 0; k < 3; ++k) before[k] = Count(kinds[k]);
#if defined(__SANITIZE_THREAD__)
    // Unoptimised and instrumented, the full storm outlasts the pump's wait; the merge is the same.
    constexpr std::size_t kPushes = 10000;
#else
    constexpr std::size_t kPushes = 100000;
#endif
    PushMarchChanges(kPushes, oneMarch);
    constexpr double kSeconds = 6;
    std::size_t mostAwaited = 0, mostWaiting = 0;
    Run(kSeconds, 0.01, [&] {
      mostAwaited = std::max(mostAwaited, net_->requestInfoList.Count());
      mostWaiting = std::max(mostWaiting, net_->WaitingSendCount());
    });
    ASSERT_TRUE(DrainFollowUps()) << logs_.All();
    const auto most =
        static_cast<std::size_t>(kSeconds / net::NetworkManager::kFollowUpMinIntervalSec + 3);
    for (int k = 0; k < 3; ++k) {
      const std::size_t sent = Count(kinds[k]) - before[k];
      EXPECT_GE(sent, 1u) << base::EnumName(kinds[k]);
      EXPECT_LE(sent, most) << base::EnumName(kinds[k]);
    }
    EXPECT_LE(mostAwaited, 8u);
    EXPECT_EQ(mostWaiting, 0u);
    EXPECT_FALSE(net_->IsReconnecting());
    EXPECT_TRUE(StillAnswered());
    net_->CloseMainConnection();
    Run(0.05, 0.01);
  }
}

TEST_F(HubFloodLoopbackTest, ALostLinkFreesEveryAwaitedIdAndLogsItsLossPerCommand) {
  ASSERT_TRUE(ConnectAndLogIn());
  core::GameData::isLoginStateComplete = true;
  constexpr int kSends = 70000;  // more than there are ids: some wait for one
  continent_.AddFault(CommandID::GetUnreadMailCount, devserver::Fault::Withhold, kSends);
  for (int i = 0; i < kSends; ++i)
    net_->Send(CommandID::GetUnreadMailCount, pc::ReqGetUnreadMailCount_data{}, {});
  ASSERT_TRUE(net_->requestInfoList.Full());
  ASSERT_GT(net_->WaitingSendCount(), 0u);
  logs_.Clear();
  net_->CloseMainConnection();
  EXPECT_EQ(net_->requestInfoList.Count(), 0u);
  EXPECT_EQ(net_->WaitingSendCount(), 0u);
  EXPECT_LE(LinesWith(logs_, "GetUnreadMailCount"), 3u) << "one line per command, not per request";
  EXPECT_TRUE(logs_.Contains("requests lost with the link"));
  // A new link and login use the freed ids at once.
  continent_.ClearFaults();
  ASSERT_TRUE(ConnectAndLogIn());
  EXPECT_TRUE(StillAnswered());
}

TEST_F(HubFloodLoopbackTest, AMarchWhoseEndStaysInThePastIsAskedAboutAFewTimesThenLeft) {
  // The server's list keeps a march on its way whose line ended long ago.
  ASSERT_EQ(continent_.SetReply(CommandID::MyMarchList, R"({"SingleInfoList": [
      {"MarchUUID": "stuck", "CurrentState": 1, "Purpose": 1,
       "Line": {"BeginTick": 5, "EndTick": 5}}], "MultiInfoList": []})"),
            "");
  ASSERT_TRUE(ConnectAndLogIn());
  core::GameData::isLoginStateComplete = true;
  net_->StartGetServerTickTimer();
  ASSERT_TRUE(PumpUntil([&] { return net_->GetServerTick() > 0; }));
  bool listed = false;
  hub_->ReqMyMarchList([&listed] { listed = true; });
  ASSERT_TRUE(PumpUntil([&] { return listed; }));
  const std::size_t first = Count(CommandID::MyMarchList);
  logs_.Clear();
  constexpr double kSeconds = 30;
  Run(kSeconds, 0.02);
  const std::size_t asked = Count(CommandID::MyMarchList) - first;
  EXPECT_GE(asked, 2u);
  EXPECT_LE(asked, static_cast<std::size_t>(routine::PastDueAsks::kMaxAsks));
  EXPECT_EQ(LinesWith(logs_, "not asked again"), 1u) << logs_.All();
  EXPECT_TRUE(StillAnswered());
}

}  // namespace floodplay
