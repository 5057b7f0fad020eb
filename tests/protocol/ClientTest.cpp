/*
 * Feeds hand-built frames to a protocol client and checks what a recording listener receives, what
 * is logged and what is dropped. Frame turns a record into a body and a matching header,
 * LoginReply narrows that to one reply, and the tests then spoil single header fields or bytes to
 * reach a given rejection. ProcessFrame's bool and ProcessFrames' count tell what was handled,
 * while the listener's vectors tell what arrived. Each test gets its own listener, client and log
 * capture from the fixture, so counts start at zero. The last two tests cover send failures and
 * connection events around the moment the listener is detached.
 */
#include "protocol/Client.h"

#include <gtest/gtest.h>

#include "net/wire/Zlib.h"
#include "protocol/FakeListener.h"
#include "protocol/LoginCommands.h"
#include "protocol/NotificationRecords.h"
#include "support/LogCapture.h"

namespace {

using namespace packet_client2continent;
using nDataTables::ErrorCode;
using net::PacketHeader;
using net::PacketType;
using net::QuillSerializer;
using net::ReceivedFrame;

// Builds a frame whose header agrees with its body. bodyLen is the length after compression, as it
// would be on the wire, and the cast would wrap above 65535 bytes, so records passed here have to
// stay small. A test that wants a contradiction edits the result afterwards.
template <class T>
ReceivedFrame Frame(PacketType type, uint16_t cmd, uint16_t tid, const T& record,
                    uint8_t reserved = 0) {
  ReceivedFrame f;
  f.buf = QuillSerializer::SerializePacketBody(record);
  // Has to come before the header is built, because the header takes its length from f.buf. A
  // reserved value of 0x02 leaves the body plain and is still copied into the header.
  if (reserved & PacketHeader::kCompressedFlag) f.buf = net::Deflate(f.buf);
  f.header = PacketHeader(tid, cmd, static_cast<uint16_t>(f.buf.size()), type, reserved);
  return f;
}

// The caller's text goes into LordID so that replies can be told apart. Error is left alone and
// arrives as EC_None.
ReceivedFrame LoginReply(uint16_t tid, const std::string& lord, uint8_t reserved = 0) {
  RspLogin_data rsp;
  rsp.LordID = lord;
  rsp.ContinentChatRoomCount = 3;
  return Frame(PacketType::Response, static_cast<uint16_t>(CommandID::Login), tid, rsp, reserved);
}

class ClientTest : public ::testing::Test {
 protected:
  test::FakeListener listener;
  // Declared after listener, whose address it takes. Members are destroyed in reverse order, so
  // the client goes first and never outlives the object it points to.
  protocol::Client client{&listener};
  test::LogCapture logs;
};

TEST_F(ClientTest, RepliesDecodeByCommandAndReachTheManager) {
  RspGetForcedTutorialStep_data step;
  step.IsFinished = true;
  step.CurrentStep = 4;
  // Not the default, so the check on replies[1] cannot pass on a field that was never read.
  step.Error = ErrorCode::EC_InvalidParam;
  const ReceivedFrame frames[] = {
      LoginReply(7, "lord-7"),
      Frame(PacketType::Response, static_cast<uint16_t>(CommandID::GetForcedTutorialStep), 8, step),
  };
  EXPECT_EQ(client.ProcessFrames(frames), 2u);
  ASSERT_EQ(listener.replies.size(), 2u);
  EXPECT_EQ(listener.replies[0].tid, 7);
  EXPECT_EQ(listener.replies[0].cmd, CommandID::Login);
  EXPECT_EQ(listener.replies[0].error, ErrorCode::EC_None);
  auto login = listener.replies[0].record.As<RspLogin_data>();
  ASSERT_TRUE(login);
  EXPECT_EQ(login->LordID, "lord-7");
  EXPECT_EQ(login->ContinentChatRoomCount, 3);
  // Asking for a type other than the decoded one yields nothing instead of reinterpreting the
  // record.
  EXPECT_FALSE(listener.replies[0].record.As<RspServerTick_data>());

  // Error is the third field of this reply: found by name, not by position.
  EXPECT_EQ(listener.replies[1].error, ErrorCode::EC_InvalidParam);
  auto back = listener.replies[1].record.As<RspGetForcedTutorialStep_data>();
  ASSERT_TRUE(back);
  EXPECT_TRUE(base::RecordEquals(*back, step));
}

TEST_F(ClientTest, CompressedRepliesInflateOnlyWhenBitZeroIsSet) {
  // 0x00 and 0x02 carry plain bodies, 0x01 and 0x03 deflated ones. All four must decode to a
  // reply, which shows that bit 0x02 has no say in it.
  for (uint8_t reserved : {0x00, 0x01, 0x02, 0x03}) {
    const ReceivedFrame f = LoginReply(1, "lord", reserved);
    EXPECT_TRUE(client.ProcessFrame(f)) << int{reserved} << logs.All();
  }
  EXPECT_EQ(listener.replies.size(), 4u);
  // One debug line per compressed reply, with the compressed length of its header.
  const ReceivedFrame one = LoginReply(1, "lord", 0x01);
  // The two lines come from 0x01 and 0x03. The frame named one is not processed: it repeats the
  // loop's 0x01 frame to learn the compressed length.
  ASSERT_EQ(listener.debugLines.size(), 2u);
  EXPECT_EQ(listener.debugLines[0], "compressed " + std::to_string(one.header.bodyLen));

  // Notification bodies are never inflated, whatever `reserved` says.
  listener.loginComplete = true;
  NotiEnterChatRoom_data enter;
  enter.RoomNumber = 5;
  ReceivedFrame plain = Frame(PacketType::Notification, 8, 0, enter);
  // Set after Frame has run, so the header claims compression over a plain body. A notification
  // path that tried to inflate would fail here.
  plain.header.reserved = 0x01;
  EXPECT_TRUE(client.ProcessFrame(plain));
  // The reverse case: this body really is deflated, and as nobody inflates it, its bytes do not
  // decode as the record.
  ReceivedFrame deflated = Frame(PacketType::Notification, 8, 0, enter, 0x01);
  EXPECT_FALSE(client.ProcessFrame(deflated));
  ASSERT_EQ(listener.notis.size(), 1u);
  EXPECT_EQ(listener.notis[0].record.As<NotiEnterChatRoom_data>()->RoomNumber, 5);
}

// Seven frames are each spoiled in one way and a good one comes last, so a pass that stopped at
// the first failure would deliver nothing.
TEST_F(ClientTest, ABadFrameIsLoggedAndSkippedAndTheRestOfThePassIsHandled) {
  ReceivedFrame unknownCmd = LoginReply(1, "a");
  unknownCmd.header.cmd = 600;
  ReceivedFrame request = LoginReply(2, "b");
  request.header.ptype = 0;
  ReceivedFrame badPtype = LoginReply(3, "c");
  badPtype.header.ptype = 5;
  ReceivedFrame badZlib = LoginReply(4, "d");
  // The body stays plain, so it is the inflating that fails.
  badZlib.header.reserved = 1;
  ReceivedFrame truncated = LoginReply(5, "e");
  truncated.buf.resize(truncated.buf.size() - 3);
  // The header follows the shortened body. Otherwise this frame would repeat the lengthMismatch
  // case instead of reaching the decoder with a record cut short.
  truncated.header.bodyLen = static_cast<uint16_t>(truncated.buf.size());
  ReceivedFrame unknownNoti = LoginReply(6, "f");
  // Type 2 moves the frame into the notification number space, where 51 names nothing.
  unknownNoti.header.ptype = 2;
  unknownNoti.header.cmd = 51;
  ReceivedFrame lengthMismatch = LoginReply(7, "g");
  lengthMismatch.header.bodyLen = 3;

  const ReceivedFrame frames[] = {unknownCmd, request,     badPtype,       badZlib,
                                  truncated,  unknownNoti, lengthMismatch, LoginReply(9, "ok")};
  EXPECT_EQ(client.ProcessFrames(frames), 1u);
  ASSERT_EQ(listener.replies.size(), 1u);
  EXPECT_EQ(listener.replies[0].tid, 9);
  // Six fragments for seven bad frames: the one with type 5 leaves no line, as checked below.
  for (const char* expected : {"cmd 600", "unexpected packet type: Request", "compressed body",
                               "RspLogin_data", "cmd 51", "body length"}) {
    EXPECT_TRUE(logs.Contains(expected)) << expected << "\n" << logs.All();
  }
  // A packet type beyond the three known ones is skipped without a word.
  EXPECT_FALSE(logs.Contains("ptype 5")) << logs.All();
}

TEST_F(ClientTest, NotificationGateAndForcedTutorialFilter) {
  NotiEnterChatRoom_data enter;
  NotiLeaveChatRoom_data leave;
  const ReceivedFrame enterFrame = Frame(PacketType::Notification, 8, 0, enter);
  const ReceivedFrame leaveFrame = Frame(PacketType::Notification, 9, 0, leave);
  const auto flags = [](uint64_t bits) {
    NotiUpdateChangedFlags_data n;
    n.Flags = bits;
    return Frame(PacketType::Notification, 1, 0, n);
  };

  // Before the login completes only the chat room entry passes.
  listener.loginComplete = false;
  EXPECT_FALSE(client.ProcessFrame(leaveFrame));
  EXPECT_TRUE(client.ProcessFrame(enterFrame));
  ASSERT_EQ(listener.notis.size(), 1u);
  EXPECT_EQ(listener.notis[0].id, NotiID::EnterChatRoom);

  // The forced tutorial lets through only a changed-flags notification that holds a new notice,
  // reduced to that flag.
  listener.loginComplete = true;
  listener.forcedTutorial = true;
  // Emptied so that the size check below counts only what passes while the forced tutorial is on.
  listener.notis.clear();
  EXPECT_FALSE(client.ProcessFrame(enterFrame));
  EXPECT_FALSE(client.ProcessFrame(flags(1u << 5)));
  // The bits going in are 0x10020 and the listener must get 0x10000, so the client rewrites the
  // record and does not merely admit it. Bit 5 alone was refused on the line above.
  EXPECT_TRUE(client.ProcessFrame(flags((1u << 5) | (1u << 16))));
  ASSERT_EQ(listener.notis.size(), 1u);
  EXPECT_EQ(listener.notis[0].id, NotiID::UpdateChangedFlags);
  EXPECT_EQ(listener.notis[0].record.As<NotiUpdateChangedFlags_data>()->Flags, 0x10000u);

  listener.forcedTutorial = false;
  EXPECT_TRUE(client.ProcessFrame(flags(1u << 5)));
  EXPECT_EQ(listener.notis.back().record.As<NotiUpdateChangedFlags_data>()->Flags, 1u << 5);
  // Dropped frames are dropped without a word.
  EXPECT_EQ(logs.Count(engine::LogLevel::Warning) + logs.Count(engine::LogLevel::Error), 0)
      << logs.All();
}

TEST_F(ClientTest, SendFailuresAreReportedOnceByTheResult) {
  using Failure = protocol::Client::SendFailure;
  auto remain = std::shared_ptr<net::RemainReq>();
  ReqServerTick_data tick;
  EXPECT_EQ(client.SendRequest(nullptr, 1, CommandID::ServerTick, tick, remain).failure,
            Failure::kNoConnection);
  EXPECT_TRUE(logs.Contains("Client.SendRequest.catch"));

  // A body the 16-bit length cannot carry is refused and never reaches a connection.
  net::Connection conn;
  ReqAdminTraceLog_data big;
  // Above 65535, the largest length a uint16_t can hold, even before the key and the string header
  // are added.
  big.TraceMsg = std::string(70000, 'x');
  EXPECT_EQ(client.SendRequest(&conn, 2, CommandID::AdminTraceLog, big, remain).failure,
            Failure::kTooLong);
  EXPECT_TRUE(logs.Contains("does not fit a frame")) << logs.All();

  // This small body passes the length check and then fails because conn was only constructed, not
  // connected. The oversized body on the same conn gave kTooLong, so length is judged first.
  EXPECT_EQ(client.SendRequest(&conn, 3, CommandID::ServerTick, tick, remain).failure,
            Failure::kNotConnected);
  // The listener hears of none of them: the caller acts on the result alone.
  EXPECT_TRUE(listener.sendFailed.empty());
  EXPECT_TRUE(listener.closedMain.empty());
}

TEST_F(ClientTest, EventsAfterTheManagerIsGoneReachNobody) {
  net::Connection conn;
  client.handleConnect(conn);
  client.handleCloseConnection(conn);
  EXPECT_EQ(listener.connects, 1);
  // This failure comes from the close, since no failed connect has been reported at this point.
  EXPECT_EQ(listener.failures, 1);
  EXPECT_EQ(listener.debugLines,
            (std::vector<std::string>{"연결 됨", "handleCloseConnection(Connection conn) , True",
                                      "connection 연결 닫힘"}));
  // Gone: the lines still go out, through the writer the manager left; nothing else happens.
  static std::vector<std::string> written;
  // The writer lambda captures nothing, so it can only reach storage of static duration. That
  // storage outlives the test, hence the clear in case the test runs again in the same process.
  written.clear();
  client.SetDebugWriter([](std::string_view text) { written.emplace_back(text); });
  client.SetListener(nullptr);
  client.handleConnect(conn);
  client.handleFailToConnect(conn);
  client.handleCloseConnection(conn);
  client.handleCloseConnection(conn, nullptr);
  EXPECT_TRUE(client.ProcessFrame(LoginReply(1, "x")));  // decoded, handed to nobody
  EXPECT_EQ(listener.connects, 1);
  EXPECT_EQ(listener.failures, 1);
  EXPECT_EQ(listener.debugLines.size(), 3u);
  // One line for each of the four handler calls. With a listener the close wrote a second line,
  // which is absent here, and the trailing True has become False.
  EXPECT_EQ(written, (std::vector<std::string>{
                         "연결 됨", "handleFailToConnect , False",
                         "handleCloseConnection(Connection conn) , False",
                         "handleCloseConnection(Connection conn, RemainReq req) , False , True"}));
  EXPECT_TRUE(listener.replies.empty());
}

}  // namespace
