// Pushed notifications over loopback from the local continent server: which get through before
// the login completes, that a bad one never stops the ones behind it, and that one pushed after
// the login reaches its handler.
#include "net/NetFixture.h"
#include "core/ChattingInfo.h"
#include "core/MyAllianceInfo.h"
#include "protocol/NotificationRecords.h"
#include "support/NotificationFakes.h"

namespace nettest {
namespace {

class NotificationLoopbackTest : public NetFixture {
 protected:
  test::ScopedNotificationHub hub_;

  void PushRaw(NotiID id, std::vector<uint8_t> body) {
    net::PacketHeader h;
    h.cmd = static_cast<uint16_t>(id);
    h.bodyLen = static_cast<uint16_t>(body.size());
    h.ptype = static_cast<uint8_t>(net::PacketType::Notification);
    continent_.PushFrame(h, std::move(body));
  }
};

TEST_F(NotificationLoopbackTest, BeforeLoginOnlyTheChatRoomEntryGetsThrough) {
  Connect();
  ASSERT_FALSE(core::GameData::isLoginStateComplete);
  // Not a MessagePack map: decoding it would log a skipped notification.
  PushRaw(NotiID::LeaveChatRoom, {0xC1, 0xC1, 0xC1});
  continent_.PushNotification(NotiID::UpdateAllianceMarchWarInfoList, R"({"ListCnt":9})");
  continent_.PushNotification(NotiID::EnterChatRoom, R"({"RoomNumber":3})");
  ASSERT_TRUE(PumpUntil([] { return core::GameData::ChattingInfo->RoomNumber == 3; }))
      << logs_.All();
  EXPECT_FALSE(logs_.Contains("notification skipped")) << logs_.All();
  EXPECT_EQ(core::GameData::MyAllianceInfo->warListCount, 0);
}

TEST_F(NotificationLoopbackTest, ABadNotificationIsSkippedAndTheNextHandled) {
  Connect();
  core::GameData::isLoginStateComplete = true;
  PushRaw(NotiID::UpdateAllianceMarchWarInfoList, {0xC1});
  continent_.PushNotification(NotiID::UpdateAllianceMarchWarInfoList, R"({"ListCnt":5})");
  ASSERT_TRUE(PumpUntil([] { return core::GameData::MyAllianceInfo->warListCount == 5; }))
      << logs_.All();
  EXPECT_TRUE(logs_.Contains("notification skipped"));
  EXPECT_EQ(hub_.fake.events.size(), 1u) << "only the good one raised its event";
}

TEST_F(NotificationLoopbackTest, AfterLoginANotificationReachesItsHandler) {
  continent_.SetReply(CommandID::ServerTick, R"({"Tick":1000,"Time":2000})");
  LoginChain();
  core::GameData::isLoginStateComplete = true;
  continent_.PushNotification(NotiID::UpdateChangedFlags, R"({"Flags":32})");  // CDF_NewMail
  ASSERT_TRUE(PumpUntil([&] { return !hub_.fake.requests.empty(); })) << logs_.All();
  EXPECT_EQ(hub_.fake.requests, std::vector<core::services::HubRequest>{
                                    core::services::HubRequest::ReqGetUnreadMailCount});
}

}  // namespace
}  // namespace nettest
