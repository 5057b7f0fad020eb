// The connection, the protocol client and the local continent server over real loopback sockets.
#include "net/wire/Connection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <thread>

#include "devserver/continent/ContinentServer.h"
#include "net/wire/Hex.h"
#include "protocol/Client.h"
#include "protocol/FakeListener.h"
#include "protocol/LoginCommands.h"
#include "protocol/NotificationRecords.h"
#include "support/LogCapture.h"

namespace {

using namespace packet_client2continent;
using namespace std::chrono_literals;
using devserver::Fault;
using nDataTables::ErrorCode;

// Each test gets a fresh fixture, so the counts the listener records start from nothing. A test
// scripts the server, connects, sends through the client, then pumps until the listener has
// recorded the outcome. The client keeps a pointer to the listener, and members are destroyed in
// reverse order, so the listener must stay declared before the client.
class LinkTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server.Start()); }

  // A test about timeouts passes a short packetWait such as 300ms; the 5s default is long enough
  // that a slow machine does not turn an ordinary test into a timeout.
  bool ConnectNow(net::ConnectOptions options = {.packetWait = 5s}) {
    return conn.Connect(client, "127.0.0.1", server.Port(), options);
  }

  // Socket I/O is real: drain the receive queue until `done` holds or the wait runs out.
  template <class Pred>
  bool PumpUntil(Pred done, std::chrono::milliseconds wait = 10s) {
    // The deadline uses the steady clock, so a change of the system time can neither cut the wait
    // short nor stretch it.
    const auto end = std::chrono::steady_clock::now() + wait;
    while (std::chrono::steady_clock::now() < end) {
      client.ProcessQueuedRecvPackets(conn);
      if (done()) return true;
      std::this_thread::sleep_for(1ms);
    }
    // The condition is tested once more because it may have come true during the last sleep. With
    // a wait of zero the loop body is skipped and this is the whole check.
    return done();
  }

  // The link's own lines reach the listener (which writes them only while debug logging is on),
  // never the log directly.
  bool Said(std::string_view text) const {
    // Two conditions have to hold: some debug line contains the text, and the captured log does
    // not. A line that reached the listener but was also logged directly therefore gives false.
    const bool heard = std::any_of(listener.debugLines.begin(), listener.debugLines.end(),
                                   [&](const std::string& l) { return l.find(text) != l.npos; });
    return heard && !logs.Contains(text);
  }

  template <class T>
  bool Send(uint16_t tid, CommandID cmd, const T& req) {
    // The result converts to true when the send succeeded. A test that needs the reason for a
    // failure calls SendRequest itself and reads the result's failure field.
    return static_cast<bool>(client.SendRequest(&conn, tid, cmd, req, nullptr));
  }

  devserver::ContinentServer server;
  test::FakeListener listener;
  protocol::Client client{&listener};
  test::LogCapture logs;
  net::Connection conn;  // last: closed before the receiver goes
};

TEST_F(LinkTest, RequestsArriveIntactAndScriptedRepliesDecode) {
  // SetReply answers with an empty string when it accepts the script and with an error text
  // otherwise, hence the comparison with "". The reply is set before connecting, so it is in place
  // when the request arrives.
  ASSERT_EQ(server.SetReply(CommandID::Login, R"({"LordID":"lord-1","ContinentChatRoomCount":2})"),
            "");
  ASSERT_TRUE(ConnectNow());
  EXPECT_EQ(listener.connects, 1);
  EXPECT_EQ(listener.deadlinesArmed, 1);
  ASSERT_TRUE(Send(5, CommandID::ServerTick, ReqServerTick_data{}));
  ReqLogin_data login;
  login.ProtocolVer = ProtocolInfo::Version;
  ASSERT_TRUE(Send(6, CommandID::Login, login));

  ASSERT_TRUE(server.WaitForFrames(2, 10s));
  const auto got = server.Received();
  // In wire order this is command 2, body length 8 and tid 5, little-endian in two bytes apiece,
  // followed by two zero bytes for the packet type and the reserved byte.
  EXPECT_EQ(test::Hex(net::PacketHeader::Pack(got[0].header)), "02 00 08 00 05 00 00 00");
  // 81 opens a map of one entry, a5 a key of five letters ("Dummy"), and 00 is the value zero.
  // That makes eight bytes, the length the header announced.
  EXPECT_EQ(test::Hex(got[0].body), "81 a5 44 75 6d 6d 79 00");
  EXPECT_TRUE(got[0].decoded);
  EXPECT_EQ(got[1].header.tid, 6);
  EXPECT_TRUE(got[1].decoded);

  ASSERT_TRUE(PumpUntil([&] { return listener.replies.size() == 2; })) << logs.All();
  // Connecting armed one deadline. Two replies have come in by now, yet it is cleared once, so the
  // second reply must not clear it again.
  EXPECT_EQ(listener.deadlinesCleared, 1);
  EXPECT_EQ(listener.replies[0].tid, 5);
  EXPECT_EQ(listener.replies[1].cmd, CommandID::Login);
  auto rsp = listener.replies[1].record.As<RspLogin_data>();
  ASSERT_TRUE(rsp);
  EXPECT_EQ(rsp->LordID, "lord-1");
  EXPECT_EQ(rsp->ContinentChatRoomCount, 2);
}

TEST_F(LinkTest, ServerRepliesInTheWireForm) {
  // The default reply of a command is its reply record's defaults, in the fixed wire form.
  EXPECT_EQ(test::Hex(server.ReplyBody(CommandID::ServerTick)),
            "86 " + test::HexStr("Error") + " " + test::HexStr("EC_None") + " " +
                test::HexStr("Tick") + " 00 " + test::HexStr("Time") + " 00 " +
                test::HexStr("ConsumeFood") + " 00 " + test::HexStr("Wallet") + " 84 " +
                test::HexStr("RcsWallet") + " 90 " + test::HexStr("SafeRcsWallet") + " 90 " +
                test::HexStr("FreeGoldCoinWallet") + " 90 " + test::HexStr("GoldCoinWallet") +
                " 90 " + test::HexStr("Stamina") + " 00");
  ASSERT_EQ(server.SetReply(CommandID::ServerTick, R"({"Error":"EC_Disconnect","Tick":200})"), "");
  const std::string body = test::Hex(server.ReplyBody(CommandID::ServerTick));
  // Tick is signed, so 200 is past the one-byte range and takes the int16 form d1 00 c8. The
  // comparison stops after Tick; the remaining fields are left to the check of the defaults above.
  const std::string head = "86 " + test::HexStr("Error") + " " + test::HexStr("EC_Disconnect") +
                           " " + test::HexStr("Tick") + " d1 00 c8";
  EXPECT_EQ(body.substr(0, head.size()), head);
  // A script is checked against the reply record when it is set: text for an integer field is
  // refused here, before any client could receive it.
  EXPECT_NE(server.SetReply(CommandID::ServerTick, R"({"Tick":"soon"})"), "");
  EXPECT_NE(server.LoadFixtureText(R"({"replies":{"NoSuchCommand":{}}})"), "");
  // A key given twice would silently lose its first value.
  EXPECT_NE(
      server.LoadFixtureText(R"({"replies":{"ServerTick":{}},"replies":{"MyWalletInfo":{}}})"), "");
  EXPECT_NE(server.LoadFixtureText(R"({"replies":{"ServerTick":{"Tick":1,"Tick":2}}})"), "");
  EXPECT_EQ(server.LoadFixtureText(R"({"replies":{"ServerTick":{"Tick":1}},"onConnect":[]})"), "");
}

TEST_F(LinkTest, FramesTrickledOneByteAtATimeDecode) {
  // Header and body now come in over many reads, so the connection has to gather partial data for
  // both before it can hand over a frame.
  server.SetTrickle(true);
  ASSERT_EQ(server.SetReply(CommandID::Login, R"({"LordID":"slow"})"), "");
  ASSERT_TRUE(ConnectNow());
  ASSERT_TRUE(Send(1, CommandID::Login, ReqLogin_data{}));
  ASSERT_TRUE(PumpUntil([&] { return listener.replies.size() == 1; })) << logs.All();
  EXPECT_EQ(listener.replies[0].record.As<RspLogin_data>()->LordID, "slow");
  // The deadline is cleared once for the whole frame, not once per piece that arrives.
  EXPECT_EQ(listener.deadlinesCleared, 1);
}

TEST_F(LinkTest, FramesCoalescedInOneSegmentDecode) {
  // The number matches the three requests below, so their replies can travel together. The reader
  // then has to find the second and third frame in data it has already received, without waiting
  // for more from the socket.
  server.SetCoalesce(3);
  ASSERT_TRUE(ConnectNow());
  for (uint16_t tid = 1; tid <= 3; ++tid)
    ASSERT_TRUE(Send(tid, CommandID::ServerTick, ReqServerTick_data{}));
  ASSERT_TRUE(PumpUntil([&] { return listener.replies.size() == 3; })) << logs.All();
  for (uint16_t i = 0; i < 3; ++i) EXPECT_EQ(listener.replies[i].tid, i + 1);
}

TEST_F(LinkTest, TheReceiveQueueHandsOverWholeFramesOldestFirstAndEmpties) {
  ASSERT_TRUE(ConnectNow());
  // A TCP connect can succeed on the client's side before the server has accepted it. Waiting for
  // the session makes sure there is somebody to push to.
  ASSERT_TRUE(server.WaitForSessions(1, 5s));
  for (int room = 1; room <= 3; ++room) {
    ASSERT_EQ(server.PushNotification(NotiID::EnterChatRoom,
                                      R"({"RoomNumber":)" + std::to_string(room) + "}"),
              "");
  }
  std::vector<net::ReceivedFrame> frames;
  const auto end = std::chrono::steady_clock::now() + 10s;
  while (frames.size() < 3 && std::chrono::steady_clock::now() < end) {
    // This takes frames straight from the connection, without the client decoding them. One call
    // may return none, one or several, so the results are collected until three are there.
    for (auto& f : conn.GetQueuedRecvPackets()) frames.push_back(std::move(f));
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_TRUE(conn.GetQueuedRecvPackets().empty());
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(frames[i].header.ptype, 2);
    // The buffer holds the body alone; the header has been split off and is kept beside it.
    EXPECT_EQ(frames[i].buf.size(), frames[i].header.bodyLen);
    NotiEnterChatRoom_data n;
    ASSERT_TRUE(net::QuillSerializer::DeserializePacketBody(frames[i].buf, n));
    EXPECT_EQ(n.RoomNumber, i + 1);
  }
}

TEST_F(LinkTest, ASilentServerFailsTheConnectAfterThePacketWait) {
  server.SetSilent(true);
  // The clock starts before the connect, so the measured time covers the whole packet wait and the
  // lower bound of 300ms holds however long connecting took.
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(ConnectNow({.packetWait = 300ms}));  // the TCP connect itself succeeds
  EXPECT_EQ(listener.deadlinesArmed, 1);
  ASSERT_TRUE(PumpUntil([&] { return listener.failures == 1; }));
  EXPECT_GE(std::chrono::steady_clock::now() - start, 300ms);
  // Nothing arrived, so the deadline ran out instead of being cleared. This tells the timeout
  // apart from a link that worked first and broke later.
  EXPECT_EQ(listener.deadlinesCleared, 0);
  EXPECT_FALSE(conn.Connected());
  EXPECT_TRUE(conn.LinkFailed());
  EXPECT_TRUE(Said("Connect ! Fail"));
}

TEST_F(LinkTest, ConnectToNothingFailsAndIsReported) {
  devserver::ContinentServer gone;
  ASSERT_TRUE(gone.Start());
  // Starting and stopping a second server yields a port number that was just in use and now has no
  // listener, without guessing at a free one.
  const uint16_t port = gone.Port();
  gone.Stop();
  EXPECT_FALSE(conn.Connect(client, "127.0.0.1", port, {.packetWait = 5s}));
  // The failure is already counted when Connect returns; no pumping is needed to hear of it.
  EXPECT_EQ(listener.failures, 1);
  EXPECT_FALSE(conn.Connected());

  // The .invalid domain is reserved and does not resolve, so this attempt fails at the name
  // lookup. It reports to the same listener, which brings the count from one to two.
  net::Connection unresolvable;
  EXPECT_FALSE(unresolvable.Connect(client, "no-such-host.invalid", 1, {.packetWait = 5s}));
  EXPECT_EQ(listener.failures, 2);
  EXPECT_TRUE(Said("Connect catch"));
}

TEST_F(LinkTest, CompressedRepliesDecode) {
  server.SetCompressReplies(true);
  std::string notices = R"({"NoticeList":[)";
  // 300 notices with 250 characters apiece make 75,000 bytes of text alone, more than the 65535 a
  // 16-bit body length can announce. The letter changes with the index, so a mixed-up notice would
  // show.
  for (int i = 0; i < 300; ++i) {
    if (i) notices += ",";
    notices += R"({"StartTime":)" + std::to_string(i) +
               R"(,"ContentList":[{"SystemLanguageType":2,"Content":")" +
               std::string(250, static_cast<char>('a' + i % 26)) + R"("}]})";
  }
  notices += "]}";
  ASSERT_EQ(server.SetReply(CommandID::GetNoticeList, notices), "");
  ASSERT_GT(server.ReplyBody(CommandID::GetNoticeList).size(), 65535u);  // only fits compressed
  ASSERT_TRUE(ConnectNow());
  ASSERT_TRUE(Send(9, CommandID::GetNoticeList, ReqGetNoticeList_data{}));
  // A small request follows the large one to show that the reader finds the next header correctly
  // after a compressed body.
  ASSERT_TRUE(Send(10, CommandID::ServerTick, ReqServerTick_data{}));
  ASSERT_TRUE(PumpUntil([&] { return listener.replies.size() == 2; })) << logs.All();
  auto list = listener.replies[0].record.As<RspGetNoticeList_data>();
  ASSERT_TRUE(list);
  ASSERT_EQ(list->NoticeList->size(), 300u);
  EXPECT_EQ((*list->NoticeList)[299].StartTime, 299);
  // Notice 27 was filled with 'a' + 27 % 26, which is 'b'.
  EXPECT_EQ((*(*list->NoticeList)[27].ContentList)[0].Content, std::string(250, 'b'));
  EXPECT_EQ(server.Received()[0].header.reserved, 0);  // requests are never compressed
}

TEST_F(LinkTest, BackToBackRequestsUnderASmallSocketBufferArriveIntactAndInOrder) {
  // The fixture's server gives way to a local one with a small receive buffer. That one is
  // destroyed at the end of the test, before the connection, which is a member of the fixture.
  server.Stop();
  devserver::ContinentServer small({.receiveBufferBytes = 4096});
  ASSERT_TRUE(small.Start());
  ASSERT_TRUE(
      conn.Connect(client, "127.0.0.1", small.Port(), {.packetWait = 5s, .sendBufferBytes = 4096}));
  std::vector<std::vector<uint8_t>> bodies;
  // The filler grows from 400 to 1793 characters and adds up to about 219 KB, far beyond the 4096
  // bytes asked for at both ends. The sender therefore has to cope with a full socket, without
  // losing, cutting or reordering frames.
  for (uint16_t i = 0; i < 200; ++i) {
    ReqAdminTraceLog_data req;
    req.TraceMsg =
        "line " + std::to_string(i) + std::string(400 + i * 7, static_cast<char>('a' + i % 26));
    // The expected body is serialized separately from the same record, so the server's copy can be
    // compared byte for byte.
    bodies.push_back(net::QuillSerializer::SerializePacketBody(req));
    ASSERT_TRUE(Send(static_cast<uint16_t>(i + 1), CommandID::AdminTraceLog, req));
  }
  ASSERT_TRUE(small.WaitForFrames(200, 20s)) << small.ReceivedCount();
  const auto got = small.Received();
  for (std::size_t i = 0; i < 200; ++i) {
    EXPECT_EQ(got[i].header.tid, i + 1);
    EXPECT_EQ(got[i].header.cmd, static_cast<uint16_t>(CommandID::AdminTraceLog));
    EXPECT_TRUE(got[i].body == bodies[i]) << i;
    EXPECT_TRUE(got[i].decoded) << i;
  }
  ASSERT_TRUE(PumpUntil([&] { return listener.replies.size() == 200; }));
  // Closing here ends the link while its server still exists, since the server goes out of scope
  // before the connection does.
  conn.Close();
}

TEST_F(LinkTest, ALinkThatFailsAfterConnectingIsReportedOnce) {
  ASSERT_TRUE(ConnectNow());
  ASSERT_TRUE(server.WaitForSessions(1, 5s));
  server.CloseSessions();
  ASSERT_TRUE(PumpUntil([&] { return listener.failures == 1; }));
  EXPECT_TRUE(conn.LinkFailed());
  EXPECT_FALSE(conn.Connected());
  conn.Close();  // already closed: nobody is told again
  // The failed send is reported once, by the result; the listener is not told as well.
  EXPECT_EQ(
      client.SendRequest(&conn, 1, CommandID::ServerTick, ReqServerTick_data{}, nullptr).failure,
      protocol::Client::SendFailure::kNotConnected);
  EXPECT_TRUE(listener.sendFailed.empty());
  EXPECT_EQ(listener.failures, 1);
}

TEST_F(LinkTest, CloseWithARequestPassesItOn) {
  ASSERT_TRUE(ConnectNow());
  // The request is an opaque token: an int posing as a RemainReq so that its pointer can be handed
  // through. It must not be dereferenced, and the deleter casts it back so that delete sees the
  // type that was allocated.
  auto req =
      std::shared_ptr<net::RemainReq>(reinterpret_cast<net::RemainReq*>(new int(1)),
                                      [](net::RemainReq* p) { delete reinterpret_cast<int*>(p); });
  conn.Close(req);
  EXPECT_EQ(listener.failuresWithRequest, 1);
  EXPECT_FALSE(conn.Connected());
  conn.Close();
  // A close that carries a request counts among the failures as well, and the second Close adds
  // nothing to that one.
  EXPECT_EQ(listener.failures, 1);
}

TEST_F(LinkTest, FaultsOnDemand) {
  server.AddFault(CommandID::ServerTick, Fault::UnknownCmd);
  server.AddFault(CommandID::MyLordInfo, Fault::BadPtype);
  server.AddFault(CommandID::MyWalletInfo, Fault::BadZlib);
  // The last two arguments are how many requests the fault applies to and the error code to send.
  // With 2, tids 5 and 6 get EC_InvalidParam and tid 7 gets the normal reply.
  server.AddFault(CommandID::GetNoticeList, Fault::Error, 2,
                  static_cast<int>(ErrorCode::EC_InvalidParam));
  server.AddFault(CommandID::Login, Fault::Withhold);
  ASSERT_TRUE(ConnectNow());
  ASSERT_TRUE(Send(1, CommandID::ServerTick, ReqServerTick_data{}));
  ASSERT_TRUE(Send(2, CommandID::MyLordInfo, ReqMyLordInfo_data{}));
  ASSERT_TRUE(Send(3, CommandID::MyWalletInfo, ReqMyWalletInfo_data{}));
  ASSERT_TRUE(Send(4, CommandID::Login, ReqLogin_data{}));
  for (uint16_t tid = 5; tid <= 7; ++tid) {
    ASSERT_TRUE(Send(tid, CommandID::GetNoticeList, ReqGetNoticeList_data{}));
  }
  // Seven requests give three replies: the answers to tids 1 to 3 are damaged and dropped, and
  // that of tid 4 is withheld. The first reply recorded is thus tid 5, which also shows that
  // damaged frames leave the link usable.
  ASSERT_TRUE(PumpUntil([&] { return listener.replies.size() == 3; })) << logs.All();
  EXPECT_EQ(listener.replies[0].tid, 5);
  EXPECT_EQ(listener.replies[0].error, ErrorCode::EC_InvalidParam);
  EXPECT_EQ(listener.replies[1].error, ErrorCode::EC_InvalidParam);
  EXPECT_EQ(listener.replies[2].error, ErrorCode::EC_None);
  for (const char* expected : {"cmd 600", "compressed body"}) {
    EXPECT_TRUE(logs.Contains(expected)) << expected << "\n" << logs.All();
  }
  EXPECT_FALSE(logs.Contains("ptype 5")) << logs.All();  // an unknown packet type: no word
  EXPECT_EQ(server.ReceivedCount(), 7u);  // the withheld Login arrived all the same

  server.AddFault(CommandID::ServerTick, Fault::Close);
  // This send still succeeds, so the faults so far did not cost the link; closing is the one that
  // ends it.
  ASSERT_TRUE(Send(8, CommandID::ServerTick, ReqServerTick_data{}));
  ASSERT_TRUE(PumpUntil([&] { return listener.failures == 1; }));
}

// A header announcing `bodyLen` bytes and only the first `sent` of them.
std::vector<uint8_t> PartOfAFrame(uint16_t bodyLen, std::size_t sent) {
  const net::PacketHeader h(0, static_cast<uint16_t>(NotiID::EnterChatRoom), bodyLen,
                            net::PacketType::Notification, 0);
  const auto packed = net::PacketHeader::Pack(h);
  std::vector<uint8_t> bytes(packed.begin(), packed.end());
  // The resize appends filler behind the packed header. PartOfAFrame(100, 10) gives 8 + 10 = 18
  // bytes and leaves the reader 90 short.
  bytes.resize(bytes.size() + sent, 0x90);
  return bytes;
}

TEST_F(LinkTest, AFrameThatStallsHalfwayFailsTheLinkAfterThePacketWait) {
  ASSERT_TRUE(ConnectNow({.packetWait = 300ms}));
  ASSERT_TRUE(server.WaitForSessions(1, 5s));
  const auto start = std::chrono::steady_clock::now();
  server.PushBytes(PartOfAFrame(100, 10));
  // PartialFrameId is nonzero while a frame is incomplete. The pump looks at intervals and could
  // miss that state within the short wait, so a failure that has already happened ends this step
  // too.
  ASSERT_TRUE(PumpUntil([&] { return conn.PartialFrameId() != 0 || listener.failures; }));
  ASSERT_TRUE(PumpUntil([&] { return listener.failures == 1; })) << logs.All();
  EXPECT_GE(std::chrono::steady_clock::now() - start, 300ms);
  EXPECT_FALSE(conn.Connected());
  EXPECT_TRUE(Said("a frame stayed incomplete"));
}

TEST_F(LinkTest, CloseInTheMiddleOfAFrameIsALostLinkAndDeliversNothing) {
  ASSERT_TRUE(ConnectNow());
  ASSERT_TRUE(server.WaitForSessions(1, 5s));
  server.PushBytes(PartOfAFrame(100, 40));
  // The half frame must have been noticed before the server closes, so that the loss falls into
  // the reading of the body, as the message checked below requires. The 5s packet wait keeps the
  // stall itself from ending the link first.
  ASSERT_TRUE(PumpUntil([&] { return conn.PartialFrameId() != 0; }));
  server.CloseSessions();
  ASSERT_TRUE(PumpUntil([&] { return listener.failures == 1; }));
  EXPECT_TRUE(Said("handleReadBody(): connection lost, thread: "));
  EXPECT_TRUE(listener.notis.empty());
  EXPECT_TRUE(conn.GetQueuedRecvPackets().empty());
}

TEST_F(LinkTest, AStreamOfGarbageNeverCrashesAndEndsTheLink) {
  ASSERT_TRUE(ConnectNow({.packetWait = 300ms}));
  ASSERT_TRUE(server.WaitForSessions(1, 5s));
  // The fixed seed gives the same bytes in every run, so a failure can be repeated.
  std::mt19937 rng(13);
  std::vector<uint8_t> garbage(64 * 1024);
  for (uint8_t& b : garbage) b = static_cast<uint8_t>(rng());
  server.PushBytes(garbage);
  // Whatever frames the bytes happen to form are refused one by one; the last is never
  // completed, so the link goes.
  ASSERT_TRUE(PumpUntil([&] { return listener.failures == 1; })) << logs.All();
  EXPECT_TRUE(listener.replies.empty());
  EXPECT_FALSE(conn.Connected());
}

TEST_F(LinkTest, AFloodWhileNobodyDrainsStaysWithinTheQueueBoundAndLosesNothing) {
  // The flood is many times the cap, so the connection has to stop reading at the cap and resume
  // as the queue drains. Reading may begin just below the cap: four frames hold about 240 KB,
  // under 262144, so a fifth may enter and make about 300 KB. The bound is therefore the cap plus
  // one frame.
  constexpr std::size_t kCap = 256 * 1024;
  constexpr std::size_t kFrame = net::PacketHeader::kSize + 60000;
  constexpr int kFrames = 200;  // 12 MB
  ASSERT_TRUE(ConnectNow({.packetWait = 5s, .maxQueuedBytes = kCap}));
  ASSERT_TRUE(server.WaitForSessions(1, 5s));
  for (int i = 0; i < kFrames; ++i) {
    // Tid and fill byte both follow i, which lets the end of the test check order and content.
    // With 200 frames i fits a byte without wrapping.
    const net::PacketHeader h(static_cast<uint16_t>(i), 1, 60000, net::PacketType::Response, 0);
    server.PushFrame(h, std::vector<uint8_t>(60000, static_cast<uint8_t>(i)));
  }
  // Waiting for this must not drain anything, so the loop below sleeps instead of calling
  // PumpUntil.
  const auto full = [&] { return conn.QueuedBytes() >= kCap; };
  const auto end = std::chrono::steady_clock::now() + 10s;
  while (!full() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(1ms);
  ASSERT_TRUE(full());
  std::size_t most = 0;
  for (int i = 0; i < 50; ++i) {  // the main thread stalls a while longer
    most = std::max(most, conn.QueuedBytes());
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_LT(most, kCap + kFrame);
  std::vector<net::ReceivedFrame> frames;
  while (frames.size() < kFrames && std::chrono::steady_clock::now() < end + 10s) {
    // The size is sampled before the queue is emptied; afterwards the peak would be gone. Emptying
    // it makes room for the connection to read on.
    most = std::max(most, conn.QueuedBytes());
    for (auto& f : conn.GetQueuedRecvPackets()) frames.push_back(std::move(f));
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_LT(most, kCap + kFrame);
  ASSERT_EQ(frames.size(), static_cast<std::size_t>(kFrames));
  for (int i = 0; i < kFrames; ++i) {
    EXPECT_EQ(frames[i].header.tid, i);
    // The last byte of the body shows that the frame arrived in full.
    EXPECT_EQ(frames[i].buf[59999], static_cast<uint8_t>(i));
  }
  // Holding back for a full queue must not be taken for a stalled or lost link.
  EXPECT_TRUE(conn.Connected());
}

TEST_F(LinkTest, PushedNotificationsArrive) {
  ASSERT_EQ(server.LoadFixtureText(R"({"onConnect":[{"notification":"EnterChatRoom",
                                                    "body":{"RoomNumber":4}}]})"),
            "");
  ASSERT_TRUE(ConnectNow());
  ASSERT_TRUE(server.WaitForSessions(1, 5s));
  ASSERT_EQ(server.PushNotification(NotiID::UpdateChangedFlags, R"({"Flags":65536})"), "");
  // The scripted notification goes out when the session begins, ahead of the one pushed by hand,
  // and the checks below rely on that order. Flags is 65536, one more than 16 bits can hold.
  ASSERT_TRUE(PumpUntil([&] { return listener.notis.size() == 2; })) << logs.All();
  EXPECT_EQ(listener.notis[0].record.As<NotiEnterChatRoom_data>()->RoomNumber, 4);
  EXPECT_EQ(listener.notis[1].record.As<NotiUpdateChangedFlags_data>()->Flags, 65536u);
}

}  // namespace
