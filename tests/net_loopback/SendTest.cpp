// The request road: the send filter, transaction ids, one reply per frame, error replies and
// the checks on what a reply answers.
#include <string>

#include "net/NetFixture.h"
#include "net/RecordAny.h"
#include "protocol/FieldCommands.h"
#include "protocol/WorldContentCommands.h"

namespace nettest {
namespace {

using nDataTables::ErrorCode;
using net::SendType;

class SendTest : public NetFixture {};

// The field tid holds the last id drawn. After 65535 the 16-bit id wraps to 0, which is then used
// like the others, although the very first id is 1.
TEST_F(SendTest, TransactionIdsStartAtOneAndWrapAfter65535) {
  EXPECT_EQ(net_->NextTid(), 1);
  net_->tid = 65534;
  EXPECT_EQ(net_->NextTid(), 65535);
  EXPECT_EQ(net_->NextTid(), 0);
  EXPECT_EQ(net_->NextTid(), 1);
}

// The three sends draw ids 1, 2 and 3. The first is dropped by the filter without calling its
// callback, so the first frame the server sees carries id 2.
TEST_F(SendTest, BeforeLoginOnlyServerVersionsAndLoginGoOut) {
  Connect();
  Seen versions, lord;
  net_->Send(CommandID::MyLordInfo, pc::ReqMyLordInfo_data{}, lord.Callback());
  net_->Send(CommandID::GetServerVersions, pc::ReqGetServerVersions_data{}, versions.Callback());
  net_->Send(CommandID::Login, pc::ReqLogin_data{}, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return versions.calls == 1 && ReceivedOf(CommandID::Login) == 1; }));
  EXPECT_EQ(ReceivedOf(CommandID::MyLordInfo), 0u);
  EXPECT_EQ(lord.calls, 0);
  EXPECT_TRUE(logs_.Contains("MyLordInfo (tid 1) not sent: not logged in"));
  // Ids are drawn for dropped requests too.
  EXPECT_EQ(continent_.Received().front().header.tid, 2);
}

TEST_F(SendTest, ForcedTutorialLetsOnlyItsCommandsThrough) {
  Connect();
  // Setting the flag directly opens the send filter without running the login chain; the tests
  // below do the same.
  core::GameData::bLoginState = true;
  for (bool forced : {true, false}) {
    svc_.hub.forcedTutorial = forced;
    // The server's record grows over both passes, so each pass compares with the counts from its
    // own start.
    const std::size_t notices = ReceivedOf(CommandID::GetNoticeList);
    const std::size_t confirms = ReceivedOf(CommandID::ConfirmContentTutorial);
    net_->Send(CommandID::GetNoticeList, pc::ReqGetNoticeList_data{}, nullptr);
    net_->Send(CommandID::ConfirmContentTutorial, pc::ReqConfirmContentTutorial_data{}, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return ReceivedOf(CommandID::GetNoticeList) == notices + 1; }));
    // An empty request list means that what was sent has been answered, so in the second pass
    // ConfirmContentTutorial has surely arrived before it is counted.
    ASSERT_TRUE(PumpUntil([&] { return net_->requestInfoList.Count() == 0; }));
    EXPECT_EQ(ReceivedOf(CommandID::ConfirmContentTutorial), confirms + (forced ? 0 : 1))
        << "forced " << forced;
  }
}

TEST_F(SendTest, DroppedRequestIsLoggedAndLeavesNoIndicator) {
  // No connection at all.
  net_->Send(CommandID::GetServerVersions, pc::ReqGetServerVersions_data{}, nullptr);
  EXPECT_TRUE(logs_.Contains("not sent: no main connection"));
  EXPECT_FALSE(svc_.ui.IndicatorOpen());
  EXPECT_EQ(net_->requestInfoList.Count(), 0u);

  // The sub connection is missing for an observer command.
  Connect();
  core::GameData::bLoginState = true;
  // Observer commands go over the sub connection, which Connect does not open. The id is 2 because
  // the request dropped above already used 1.
  net_->Send(CommandID::ObserverViewFO, pc::ReqObserverViewFO_data{}, nullptr);
  EXPECT_TRUE(logs_.Contains("ObserverViewFO (tid 2) not sent: its connection does not exist"));
  EXPECT_FALSE(svc_.ui.IndicatorOpen());
  EXPECT_TRUE(net_->liRemainReq.empty());
}

TEST_F(SendTest, BodyTooLongForAFrameIsRefusedAndNeverSent) {
  Connect();
  core::GameData::bLoginState = true;
  pc::ReqAdminTraceLog_data big;
  // 70000 characters are more than a frame's body can carry. The refusal must leave no trace: no
  // awaited entry, nothing in liRemainReq and no open indicator.
  big.TraceMsg = std::string(70000, 'x');
  Seen seen;
  net_->Send(CommandID::AdminTraceLog, big, seen.Callback());
  EXPECT_TRUE(logs_.Contains("not sent: refused by the protocol client"));
  EXPECT_EQ(net_->requestInfoList.Count(), 0u);
  EXPECT_TRUE(net_->liRemainReq.empty());
  EXPECT_FALSE(svc_.ui.IndicatorOpen());
  // The link is still good: the next request goes out and is answered.
  net_->Send(CommandID::MyLordInfo, pc::ReqMyLordInfo_data{}, seen.Callback());
  ASSERT_TRUE(PumpUntil([&] { return seen.calls == 1; }));
  EXPECT_EQ(ReceivedOf(CommandID::AdminTraceLog), 0u);
}

TEST_F(SendTest, IndicatorFollowsTheSendTypes) {
  Connect();
  core::GameData::bLoginState = true;
  net_->Send(CommandID::MyLordInfo, pc::ReqMyLordInfo_data{}, nullptr, SendType::NotIndicator);
  EXPECT_FALSE(svc_.ui.IndicatorOpen());
  // Opened by hand, because the NotIndicator request did not open it; the reply's dispatch then
  // has an indicator to close.
  svc_.ui.OpenPopup(test::FakeNetworkPopups::NetPopup::ConnectIndicator);
  ASSERT_TRUE(PumpUntil([&] { return net_->requestInfoList.Count() == 0; }));
  // Dispatching the only (indicator-less) request closes an indicator left open.
  EXPECT_FALSE(svc_.ui.IndicatorOpen());

  continent_.AddFault(CommandID::MyWalletInfo, devserver::Fault::Withhold);
  net_->Send(CommandID::MyWalletInfo, pc::ReqMyWalletInfo_data{}, nullptr,
             SendType::NotUseCommonErrorAction);
  // NotUseCommonErrorAction changes who handles errors, not the indicator, which still opens with
  // the request.
  EXPECT_TRUE(svc_.ui.IndicatorOpen());
}

// A reply is taken in during one frame and dispatched in a later one, one per frame: the first
// frame queues both ids, the second calls lord and the third calls wallet.
TEST_F(SendTest, TwoRepliesDecodedInOneFrameAreDispatchedInTwoFrames) {
  Connect();
  core::GameData::bLoginState = true;
  continent_.SetCoalesce(2);
  std::vector<std::string> order;
  net_->Send(CommandID::MyLordInfo, pc::ReqMyLordInfo_data{},
             [&](const std::any&, const std::any&) { order.push_back("lord"); });
  net_->Send(CommandID::MyWalletInfo, pc::ReqMyWalletInfo_data{},
             [&](const std::any&, const std::any&) { order.push_back("wallet"); });
  // This wait runs no client frames, so neither reply can be taken in before the counted frames
  // begin.
  ASSERT_TRUE(continent_.WaitForFrames(2, std::chrono::seconds(5)));
  // Let both replies reach the receive queue before the next frame drains it.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  Frame(0.01);
  ASSERT_EQ(net_->liRspTID.size(), 2u);
  EXPECT_TRUE(order.empty());
  Frame(0.01);
  EXPECT_EQ(order, (std::vector<std::string>{"lord"}));
  Frame(0.01);
  EXPECT_EQ(order, (std::vector<std::string>{"lord", "wallet"}));
}

TEST_F(SendTest, FrameThatFailsToDecodeIsSkippedAndTheOnesBehindItAreHandled) {
  Connect();
  core::GameData::bLoginState = true;
  // Sending both replies together places the good one directly behind the broken one, so the skip
  // must end exactly at the frame's border for the wallet reply to be read.
  continent_.SetCoalesce(2);
  continent_.AddFault(CommandID::MyLordInfo, devserver::Fault::BadZlib);
  Seen lord, wallet;
  net_->Send(CommandID::MyLordInfo, pc::ReqMyLordInfo_data{}, lord.Callback());
  net_->Send(CommandID::MyWalletInfo, pc::ReqMyWalletInfo_data{}, wallet.Callback());
  ASSERT_TRUE(PumpUntil([&] { return wallet.calls == 1; }));
  EXPECT_EQ(lord.calls, 0);
  EXPECT_TRUE(logs_.Contains("reply skipped"));
  EXPECT_TRUE(net_->MainConnected());
}

TEST_F(SendTest, AReplyThatDoesNotDecodeFailsItsRequestAtOnceWithoutALoginAgain) {
  Connect();
  core::GameData::bLoginState = true;
  const std::size_t logins = ReceivedOf(CommandID::Login);
  // The popup appears for both send types, but only NotUseCommonErrorAction also gets the
  // callback, with EC_Apifail. This differs from an error reply sent by the server, where the
  // callback replaces the popup.
  for (SendType type : {SendType::None, SendType::NotUseCommonErrorAction}) {
    SCOPED_TRACE(base::EnumName(type));
    continent_.AddFault(CommandID::MyLordInfo, devserver::Fault::BadZlib);
    const std::size_t popups = svc_.ui.errorTexts.size();
    Seen lord;
    net_->Send(CommandID::MyLordInfo, pc::ReqMyLordInfo_data{}, lord.Callback(), type);
    // The frame that reads the reply fails the request; the one after tells the player.
    ASSERT_TRUE(PumpUntil([&] { return net_->requestInfoList.Count() == 0; }));
    EXPECT_TRUE(net_->liRemainReq.empty());
    ASSERT_EQ(svc_.ui.errorTexts.size(), popups + 1);
    EXPECT_EQ(svc_.ui.errorTexts.back(), PopupText(100051));
    EXPECT_EQ(lord.calls, type == SendType::None ? 0 : 1);
    if (lord.calls) {
      EXPECT_EQ(lord.Reply<pc::RspMyLordInfo_data>()->Error, ErrorCode::EC_Apifail);
    }
  }
  // Long past the link's time-out: the link stays and nobody logs in again.
  for (int i = 0; i < 200; ++i) Frame(0.1);
  EXPECT_TRUE(net_->MainConnected());
  EXPECT_EQ(ReceivedOf(CommandID::Login), logins);
}

// An error reply ends in one of two places: the two NotUseCommonErrorAction types hand it to the
// callback and show no text, while the other two show the text and leave the callback uncalled.
// Whether the indicator is used makes no difference.
TEST_F(SendTest, ErrorRepliesReachOnlyCallbacksThatAskForThem) {
  Connect();
  core::GameData::bLoginState = true;
  struct Case {
    SendType type;
    bool callbackSeesError;
  };
  for (Case c : {Case{SendType::None, false}, Case{SendType::NotIndicator, false},
                 Case{SendType::NotUseCommonErrorAction, true},
                 Case{SendType::NotUseCommonErrorActionNotIndicator, true}}) {
    continent_.AddFault(CommandID::MyLordInfo, devserver::Fault::Error, 1,
                        static_cast<int>(ErrorCode::EC_Apifail));
    const std::size_t popups = svc_.ui.errorTexts.size();
    Seen seen;
    net_->Send(CommandID::MyLordInfo, pc::ReqMyLordInfo_data{}, seen.Callback(), c.type);
    ASSERT_TRUE(PumpUntil([&] { return net_->requestInfoList.Count() == 0; }));
    SCOPED_TRACE(base::EnumName(c.type));
    EXPECT_EQ(seen.calls, c.callbackSeesError ? 1 : 0);
    if (c.callbackSeesError) {
      EXPECT_EQ(seen.Reply<pc::RspMyLordInfo_data>()->Error, ErrorCode::EC_Apifail);
      EXPECT_EQ(svc_.ui.errorTexts.size(), popups);
    } else {
      // No table row: the generic text (key 0) of the continent errors.
      ASSERT_EQ(svc_.ui.errorTexts.size(), popups + 1);
      EXPECT_EQ(svc_.ui.errorTexts.back(), "String_Explain_ContinentError:0");
    }
  }
}

TEST_F(SendTest, ReplyUnderAnotherCommandIsDroppedNotDispatched) {
  Connect();
  core::GameData::bLoginState = true;
  // The reply comes back under MyWalletInfo's command but answers the id of MyLordInfo. Matching
  // by id alone would hand the callback a record of the wrong type.
  continent_.AddFault(CommandID::MyLordInfo, devserver::Fault::UnknownCmd, 1,
                      static_cast<int>(CommandID::MyWalletInfo));
  Seen seen;
  net_->Send(CommandID::MyLordInfo, pc::ReqMyLordInfo_data{}, seen.Callback());
  ASSERT_TRUE(PumpUntil([&] { return logs_.Contains("does not answer MyLordInfo"); }));
  for (int i = 0; i < 5; ++i) Frame(0.01);
  EXPECT_EQ(seen.calls, 0);
  EXPECT_EQ(net_->requestInfoList.Count(), 1u);  // still awaited: the right reply may come
}

// This command can travel over either connection, so the caller names the one to use. A missing
// sub connection drops the request; it does not fall back to the main one.
TEST_F(SendTest, GetShortPalaceSummaryInfoNamesItsConnection) {
  Connect();
  core::GameData::bLoginState = true;
  // Without a sub connection the Sub form is dropped, the Main form goes out.
  net_->Send(CommandID::GetShortPalaceSummaryInfo, pc::ReqGetShortPalaceSummaryInfo_data{}, nullptr,
             SendType::None, net::NetworkClientType::Sub);
  EXPECT_TRUE(logs_.Contains("its connection does not exist"));
  net_->Send(CommandID::GetShortPalaceSummaryInfo, pc::ReqGetShortPalaceSummaryInfo_data{}, nullptr,
             SendType::None, net::NetworkClientType::Main);
  ASSERT_TRUE(PumpUntil([&] { return ReceivedOf(CommandID::GetShortPalaceSummaryInfo) == 1; }));
}

// The requests have ids 1, 2 and 3, and the two wallet replies are withheld. Closing the link must
// still deliver the reply already taken in, drop request 2 with a log line, and end request 3 with
// EC_Disconnect, since its type asks for errors.
TEST_F(SendTest, ClearKeepsReceivedRepliesAndAnswersLostRequestsThatSeeErrors) {
  Connect();
  core::GameData::bLoginState = true;
  continent_.AddFault(CommandID::MyWalletInfo, devserver::Fault::Withhold, 2);
  Seen answered, lostCommon, lostOwn;
  net_->Send(CommandID::MyLordInfo, pc::ReqMyLordInfo_data{}, answered.Callback());
  net_->Send(CommandID::MyWalletInfo, pc::ReqMyWalletInfo_data{}, lostCommon.Callback());
  net_->Send(CommandID::MyWalletInfo, pc::ReqMyWalletInfo_data{}, lostOwn.Callback(),
             SendType::NotUseCommonErrorActionNotIndicator);
  // Stop right after the reply's intake, before its dispatch.
  ASSERT_TRUE(PumpUntil([&] { return net_->liRspTID.size() == 1; }));
  net_->CloseMainConnection();
  // Dispatch is spread over frames, so several are run to let both the kept reply and the made-up
  // error reach their callbacks.
  for (int i = 0; i < 4; ++i) Frame(0.01);
  EXPECT_EQ(answered.calls, 1);
  EXPECT_EQ(lostCommon.calls, 0);
  ASSERT_EQ(lostOwn.calls, 1);
  EXPECT_EQ(lostOwn.Reply<pc::RspMyWalletInfo_data>()->Error, ErrorCode::EC_Disconnect);
  // The callback also gets the original request back, so a caller can tell what was lost.
  EXPECT_NE(std::any_cast<std::shared_ptr<pc::ReqMyWalletInfo_data>>(&lostOwn.request), nullptr);
  EXPECT_TRUE(logs_.Contains("MyWalletInfo (tid 2) lost: the link was closed"));
  EXPECT_EQ(net_->requestInfoList.Count(), 0u);
  EXPECT_FALSE(svc_.ui.IndicatorOpen());
  EXPECT_FALSE(core::GameData::bLoginState);
}

TEST_F(SendTest, AnIdStillAwaitedIsSkippedAfterTheWrap) {
  Connect();
  core::GameData::bLoginState = true;
  continent_.AddFault(CommandID::MyWalletInfo, devserver::Fault::Withhold);
  Seen withheld, lord;
  net_->Send(CommandID::MyWalletInfo, pc::ReqMyWalletInfo_data{}, withheld.Callback());
  ASSERT_TRUE(PumpUntil([&] { return ReceivedOf(CommandID::MyWalletInfo) == 1; }));
  // The next draws would be 0 and 1, but 1 still belongs to the withheld wallet request, so the
  // second MyLordInfo moves on to 2. Reusing 1 would let a late reply reach the wrong callback.
  net_->tid = 65535;  // the ids have come round: 0 is free, 1 is still awaited
  net_->Send(CommandID::MyLordInfo, pc::ReqMyLordInfo_data{}, lord.Callback());
  net_->Send(CommandID::MyLordInfo, pc::ReqMyLordInfo_data{}, lord.Callback());
  ASSERT_TRUE(PumpUntil([&] { return lord.calls == 2; })) << logs_.All();
  std::vector<uint16_t> tids;
  for (const auto& f : continent_.Received()) tids.push_back(f.header.tid);
  EXPECT_EQ(tids, (std::vector<uint16_t>{1, 0, 2}));
  EXPECT_EQ(withheld.calls, 0);
  EXPECT_NE(net_->requestInfoList.Find(1), nullptr);
  EXPECT_FALSE(logs_.Contains("awaited by nobody"));
}

TEST_F(SendTest, WhenEveryIdIsAwaitedTheSendWaitsForOne) {
  Connect();
  core::GameData::bLoginState = true;
  // The counter is wider than the id on purpose: a uint16_t would wrap before it could pass the
  // full number of ids. The entries are placed in the list directly and no frame is sent for them.
  for (std::size_t t = 0; t < net::RequestInfoList::kTidCount; ++t) {
    net_->requestInfoList.Add(static_cast<uint16_t>(t), {}, {}, SendType::NotIndicator,
                              net::NetworkType::Login, 0);
  }
  Seen lord;
  net_->Send(CommandID::MyLordInfo, pc::ReqMyLordInfo_data{}, lord.Callback());
  // With no id free the request is kept waiting, neither dropped nor given an id in use. A frame
  // alone changes nothing; once 4321 is removed it is the sole free id, so the request must go out
  // under it.
  EXPECT_EQ(net_->WaitingSendCount(), 1u);
  Frame(0.01);
  EXPECT_EQ(net_->WaitingSendCount(), 1u);
  net_->requestInfoList.Remove(4321);
  ASSERT_TRUE(PumpUntil([&] { return lord.calls == 1; })) << logs_.All();
  EXPECT_EQ(continent_.Received().back().header.tid, 4321);
  EXPECT_EQ(net_->WaitingSendCount(), 0u);
}

// Callbacks take a reply out as a shared pointer to its own type, so ToAny must wrap exactly that
// type, also for error replies made on the client. An empty record becomes an empty any and not a
// null pointer inside one.
TEST(RecordAnyTest, RepliesBecomeTheirOwnSharedPointer) {
  protocol::AnyRecord r = net::MakeErrorReply(CommandID::ServerTick, ErrorCode::EC_Disconnect);
  std::any a = net::ToAny(r);
  auto* p = std::any_cast<std::shared_ptr<pc::RspServerTick_data>>(&a);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ((*p)->Error, ErrorCode::EC_Disconnect);
  EXPECT_FALSE(net::ToAny(protocol::AnyRecord{}).has_value());
}

}  // namespace
}  // namespace nettest
