// A server that floods the client with changed-flags notifications: each push acts as it comes,
// a bit acts once a frame, the follow-up requests merge, and every reply still reaches its
// request.
#include <set>
#include <thread>

#include "net/NetFixture.h"
#include "net/wire/QuillSerializer.h"
#include "protocol/NotificationRecords.h"
#include "protocol/SocialCommands.h"
#include "support/NotificationFakes.h"

namespace nettest {
namespace {

// Sends each asked-for request through the manager, as the real hub does, without keeping a
// record per call.
class SendingHub : public test::FakeNotificationHub {
 public:
  net::NetworkManager* net = nullptr;
  std::size_t asked = 0;
  std::set<HubRequest> kinds;
  std::vector<HubRequest> order;
  std::set<const void*> answeredRequests;
  std::size_t completions = 0;

  void Request(HubRequest kind, core::voidDelegate done, bool) override {
    ++asked;
    kinds.insert(kind);
    order.push_back(kind);
    net->Send(CommandID::GetUnreadMailCount, pc::ReqGetUnreadMailCount_data{},
              [this, done](const std::any& req, const std::any&) {
                auto* r = std::any_cast<std::shared_ptr<pc::ReqGetUnreadMailCount_data>>(&req);
                if (r) answeredRequests.insert(r->get());
                ++completions;
                if (done) done();
              });
  }
};

class NotificationFloodTest : public NetFixture {
 protected:
  SendingHub hub_;
  core::services::NotificationHub* previous_ = nullptr;

  void SetUp() override {
    NetFixture::SetUp();
    hub_.net = net_;
    previous_ = core::services::Set<core::services::NotificationHub>(&hub_);
  }
  void TearDown() override {
    core::services::Set<core::services::NotificationHub>(previous_);
    NetFixture::TearDown();
  }

  // One notification's frame.
  static std::vector<uint8_t> FlagsFrame(uint64_t flags) {
    pc::NotiUpdateChangedFlags_data noti;
    noti.Flags = flags;
    std::vector<uint8_t> body;
    EXPECT_TRUE(net::QuillSerializer::EncodeRecord(
        pc::NotiUpdateChangedFlags_data::kClientRecordDesc, &noti, body));
    const net::PacketHeader h(0, static_cast<uint16_t>(NotiID::UpdateChangedFlags),
                              static_cast<uint16_t>(body.size()), net::PacketType::Notification, 0);
    const auto head = net::PacketHeader::Pack(h);
    std::vector<uint8_t> bytes(head.begin(), head.end());
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
  }
  // `count` notifications in one write.
  void Flood(std::size_t count, uint64_t flags) {
    const std::vector<uint8_t> frame = FlagsFrame(flags);
    std::vector<uint8_t> bytes;
    bytes.reserve(count * frame.size());
    for (std::size_t i = 0; i < count; ++i) bytes.insert(bytes.end(), frame.begin(), frame.end());
    continent_.PushBytes(std::move(bytes));
  }
};

TEST_F(NotificationFloodTest, PushesActInArrivalOrderAndEachBitOnceAFrame) {
  LoginChain();
  core::GameData::isLoginStateComplete = true;
  using K = SendingHub::HubRequest;
  constexpr uint64_t kMail = uint64_t{1} << 5, kHorn = uint64_t{1} << 4;
  // Mail, then horn, then both again, in one write read in one frame: the mail's ask comes
  // first (a merge of the frame's bits would ask in bit order, horn first), and the repeat
  // asks nothing more.
  std::vector<uint8_t> bytes;
  for (uint64_t flags : {kMail, kHorn, kMail | kHorn}) {
    const auto frame = FlagsFrame(flags);
    bytes.insert(bytes.end(), frame.begin(), frame.end());
  }
  continent_.PushBytes(std::move(bytes));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // all read before the frame
  Frame(0.001);
  EXPECT_EQ(hub_.order, (std::vector<K>{K::ReqGetUnreadMailCount, K::ReqGetHornMessage}));
  // A later frame's push acts again.
  Flood(1, kMail);
  ASSERT_TRUE(PumpUntil([&] { return hub_.order.size() == 3; })) << logs_.All();
  EXPECT_EQ(hub_.order.back(), K::ReqGetUnreadMailCount);
}

TEST_F(NotificationFloodTest, AHundredThousandFlagsAreDrainedInBoundedFramesAndMerged) {
  LoginChain();
  core::GameData::isLoginStateComplete = true;
  constexpr std::size_t kCount = 100000;
  Flood(kCount, uint64_t{1} << 5);  // CDF_NewMail: asks for the unread count
  Flood(1, uint64_t{1} << 4);       // CDF_Horn, last: once it is asked, the flood is read
  std::size_t mostPerFrame = 0, mostAwaited = 0, mostFollowUps = 0;
  std::size_t before = hub_.asked;
  ASSERT_TRUE(PumpUntil(
      [&] {
        mostPerFrame = std::max(mostPerFrame, hub_.asked - before);
        before = hub_.asked;
        mostAwaited = std::max(mostAwaited, net_->requestInfoList.Count());
        mostFollowUps = std::max(mostFollowUps, net_->FollowUpCount());
        return hub_.kinds.count(SendingHub::HubRequest::ReqGetHornMessage) &&
               net_->FollowUpCount() == 0 && net_->requestInfoList.Count() == 0;
      },
      0.001, std::chrono::milliseconds(60000)))
      << "asked " << hub_.asked << " times\n"
      << logs_.All();
  // A frame's pushes are acted on once: at most one ask of each kind a frame.
  EXPECT_LE(mostPerFrame, 2u);
  EXPECT_LT(hub_.asked, kCount / 10);
  EXPECT_LE(mostAwaited, 2u);  // the follow-up, and now and then the clock
  EXPECT_EQ(mostFollowUps, 1u);
  // Every request that went out was answered, and its reply reached it.
  const std::size_t sent = ReceivedOf(CommandID::GetUnreadMailCount);
  EXPECT_GE(sent, 2u);
  EXPECT_LT(sent, kCount / 10);
  EXPECT_EQ(hub_.answeredRequests.size(), sent);
  EXPECT_GE(hub_.completions, sent);
  EXPECT_FALSE(logs_.Contains("awaited by nobody"));
  EXPECT_TRUE(net_->MainConnected());
}

TEST_F(NotificationFloodTest, AFollowUpAskedWhileOneIsAwaitedIsSentOnceItIsAnswered) {
  LoginChain();
  core::GameData::isLoginStateComplete = true;
  continent_.AddFault(CommandID::GetUnreadMailCount, devserver::Fault::Withhold);
  Flood(1, uint64_t{1} << 5);
  ASSERT_TRUE(PumpUntil([&] { return ReceivedOf(CommandID::GetUnreadMailCount) == 1; }));
  // Three more changes while the first is unanswered (asked for once or more, as the frames
  // read them): one queued re-send, not three.
  Flood(3, uint64_t{1} << 5);
  ASSERT_TRUE(PumpUntil([&] { return hub_.asked >= 2; }));
  for (int i = 0; i < 5; ++i) Frame(0.001);
  const std::size_t asked = hub_.asked;
  EXPECT_LE(asked, 4u);
  EXPECT_EQ(ReceivedOf(CommandID::GetUnreadMailCount), 1u);
  // The withheld one leaves the book (as an answer would): the queued copy goes out.
  std::optional<uint16_t> withheld;
  net_->requestInfoList.ForEach([&](const net::RequestInfoList::RequestInfo& info) {
    if (info.packid == CommandID::GetUnreadMailCount) withheld = info.tid;
  });
  ASSERT_TRUE(withheld);
  net_->requestInfoList.Remove(*withheld);
  ASSERT_TRUE(PumpUntil([&] { return ReceivedOf(CommandID::GetUnreadMailCount) == 2; }));
  // The copies merged into it keep their completion steps.
  ASSERT_TRUE(PumpUntil([&] { return hub_.completions == asked - 1; })) << logs_.All();
  // Past the interval of its kind the merge forgets it; nothing more went out.
  for (int i = 0; i < 7; ++i) Frame(net::NetworkManager::kFollowUpMinIntervalSec / 5);
  EXPECT_EQ(ReceivedOf(CommandID::GetUnreadMailCount), 2u);
  EXPECT_EQ(net_->FollowUpCount(), 0u);
}

}  // namespace
}  // namespace nettest
