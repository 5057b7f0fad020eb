// End to end with both local servers: the login chain, overdue requests, reconnects and their
// limits, lost links and the double-login kick.
#include "net/NetFixture.h"

namespace nettest {
namespace {

using net::SendType;

// The waits are crossed by adding up Frame arguments, each moving the game time by that many
// seconds in one step, while PumpUntil runs frames until its condition holds. An ASSERT that fails
// inside one of these helpers leaves the helper only; the calling test carries on.
class ReconnectTest : public NetFixture {
 protected:
  // Brings the client to a logged-in state with the short wait in force. The ServerTick reply has
  // to be set before LoginChain, because the chain itself sends that request, and the last line
  // waits until its value has arrived, so a test starts with no part of the login outstanding
  // there.
  void LoggedIn() {
    continent_.SetReply(CommandID::ServerTick, R"({"Tick":1000,"Time":2000,"Stamina":7})");
    LoginChain();
    core::GameData::isLoginStateComplete = true;  // 10-second waits from here on
    ASSERT_TRUE(PumpUntil([&] { return net_->GetServerTick() >= 1000; }));
  }

  // The header and a part of a frame's body: the link then waits for the rest.
  void PushHalfFrame() {
    // The header is built with 100 while 30 filler bytes follow it, so the frame cannot complete.
    // The pump uses a step of 0 so that waiting for the bytes to arrive uses up none of the time a
    // caller is about to count.
    const net::PacketHeader h(0, static_cast<uint16_t>(NotiID::EnterChatRoom), 100,
                              net::PacketType::Notification, 0);
    const auto packed = net::PacketHeader::Pack(h);
    std::vector<uint8_t> half(packed.begin(), packed.end());
    half.resize(half.size() + 30, 0x90);
    continent_.PushBytes(half);
    ASSERT_TRUE(PumpUntil([&] { return net_->MainFrameInProgress(); }, 0));
  }

  // A frame that stalls halfway while a request is awaited; with `heartbeatOnDeadLink` the
  // heartbeat goes out on the link in the frame it dies. The link comes back by itself.
  void StallAndRecover(bool heartbeatOnDeadLink) {
    // The times add up from the stall: 5.0 seconds, then 4.9, then 0.2 make about 10.1, just past
    // the ten-second wait. MyLordInfo is as old as the stall and runs out with it, while
    // MyWalletInfo, sent after the first 5.0, is only about 5.1 seconds old when the link goes.
    LoggedIn();
    // Taken after LoggedIn, so that the single re-login expected below is counted on top of the
    // first login.
    const int logins = login_.RequestCount("loginByExtAuth");
    Seen lord;
    // The count of 1 withholds one reply; a MyLordInfo sent again after the reconnect would be
    // answered.
    continent_.AddFault(CommandID::MyLordInfo, devserver::Fault::Withhold, 1);
    net_->Send(CommandID::MyLordInfo, pc::ReqMyLordInfo_data{}, lord.Callback(),
               SendType::NotUseCommonErrorAction);
    ASSERT_TRUE(PumpUntil([&] { return ReceivedOf(CommandID::MyLordInfo) == 1; }));
    PushHalfFrame();
    Frame(5.0);
    // Awaited, not yet overdue, when the link goes: its callback checks the error as the hub's
    // reply methods do.
    int walletCalls = 0;
    continent_.AddFault(CommandID::MyWalletInfo, devserver::Fault::Withhold, 1);
    net_->Send(
        CommandID::MyWalletInfo, pc::ReqMyWalletInfo_data{},
        [&](const std::any&, const std::any& rsp) {
          ++walletCalls;
          // The pointer form of any_cast gives null for another type instead of throwing, and the
          // second test covers an empty shared pointer, so the error is read only from a real
          // reply.
          auto* r = std::any_cast<std::shared_ptr<pc::RspMyWalletInfo_data>>(&rsp);
          if (r && *r) net_->IsError(CommandID::MyWalletInfo, (*r)->Error);
        },
        SendType::NotUseCommonErrorAction);
    ASSERT_TRUE(PumpUntil([&] { return ReceivedOf(CommandID::MyWalletInfo) == 1; }));
    Frame(4.9);
    if (heartbeatOnDeadLink) {
      // At about 9.9 seconds, before the stall has run out, the server cuts the link itself.
      // Pumping with step 0 lets the client notice without reaching the ten seconds, and the
      // heartbeat is then sent while the main link is known to be down.
      continent_.CloseSessions();
      ASSERT_TRUE(PumpUntil([&] { return !net_->MainConnected(); }, 0)) << logs_.All();
      net_->ReqRspServerTick();
    }
    Frame(0.2);
    ASSERT_TRUE(PumpUntil(
        [&] {
          // The parts are tested together because the second login request alone comes too early:
          // the chain must also have finished, and both callbacks must have run exactly once.
          return login_.RequestCount("loginByExtAuth") == logins + 1 && !net_->IsReconnecting() &&
                 core::GameData::bLoginState && lord.calls == 1 && walletCalls == 1;
        },
        0.05))
        << logs_.All();
    // Another half second of frames gives a late error text or popup the chance to appear before
    // the checks that there is none.
    for (int i = 0; i < 10; ++i) Frame(0.05);
    EXPECT_EQ(svc_.ui.errorTexts, std::vector<std::string>{}) << logs_.All();
    EXPECT_FALSE(svc_.ui.IsPopupOpen(core::services::NetPopup::NetworkError));
    EXPECT_EQ(net_->reconnectCount, 0);
  }
};

TEST_F(ReconnectTest, LoginChainGoesThroughBothServers) {
  LoggedIn();
  EXPECT_EQ(login_.RequestCount("loginByExtAuth"), 1);
  std::vector<uint16_t> cmds;
  for (const auto& f : continent_.Received()) cmds.push_back(f.header.cmd);
  // At least three, since further commands may follow; only the order of the first three is fixed.
  // The ASSERT also guards the indexing below.
  ASSERT_GE(cmds.size(), 3u);
  EXPECT_EQ(cmds[0], static_cast<uint16_t>(CommandID::GetServerVersions));
  EXPECT_EQ(cmds[1], static_cast<uint16_t>(CommandID::Login));
  EXPECT_EQ(cmds[2], static_cast<uint16_t>(CommandID::ServerTick));
  // The HTTP call drew id 1.
  EXPECT_EQ(continent_.Received()[0].header.tid, 2);
  ASSERT_TRUE(core::GameData::reqLogin_data);
  // The key handed out by the HTTP login must be the one carried in the Login request to the
  // continent server.
  EXPECT_EQ(core::GameData::reqLogin_data->WorldSessionkey, "session-1");
  EXPECT_TRUE(core::GameData::bLoginState);
  EXPECT_EQ(svc_.world.stamina, 7);
  EXPECT_EQ(svc_.hub.Count("UpdateWallet"), 1);
  EXPECT_FALSE(svc_.ui.IndicatorOpen());
}

// Nine seconds of silence stay under the ten-second wait set up by LoggedIn, so the request simply
// remains awaited: no reconnect starts and the count is untouched.
TEST_F(ReconnectTest, ReplyWithinTheWaitIsDispatchedWithoutReconnect) {
  LoggedIn();
  continent_.AddFault(CommandID::MyLordInfo, devserver::Fault::Withhold);
  Seen seen;
  net_->Send(CommandID::MyLordInfo, pc::ReqMyLordInfo_data{}, seen.Callback());
  Frame(9.0);
  EXPECT_FALSE(net_->IsReconnecting());
  EXPECT_EQ(net_->reconnectCount, 0);
}

// Follows one overdue request through the whole recovery: 10.5 seconds of silence start the
// reconnect, a one-second pause follows, then comes a second login and a second MyLordInfo, whose
// reply goes to the callback given with the first. The fault covers a single reply, so the second
// one is answered.
TEST_F(ReconnectTest, SilenceLongerThanTheWaitReconnectsAndResendsToTheFirstCallback) {
  LoggedIn();
  continent_.AddFault(CommandID::MyLordInfo, devserver::Fault::Withhold);
  continent_.SetReply(CommandID::MyLordInfo, R"({"LordInfo":{}})");
  Seen seen;
  net_->Send(CommandID::MyLordInfo, pc::ReqMyLordInfo_data{}, seen.Callback());
  // The server must have taken the first request before the clock jumps, or the withheld reply
  // might not belong to it.
  ASSERT_TRUE(PumpUntil([&] { return ReceivedOf(CommandID::MyLordInfo) == 1; }));
  Frame(10.5);
  EXPECT_TRUE(net_->IsReconnecting());
  EXPECT_EQ(net_->reconnectCount, 1);
  // During the reconnect only the chain's own commands may go out.
  net_->Send(CommandID::MyWalletInfo, pc::ReqMyWalletInfo_data{}, nullptr);
  EXPECT_TRUE(logs_.Contains("MyWalletInfo"));
  EXPECT_TRUE(logs_.Contains("not sent: a reconnect is running"));

  Frame(1.0);  // the pause before the old link is closed
  ASSERT_TRUE(PumpUntil([&] { return seen.calls == 1; })) << logs_.All();
  EXPECT_EQ(login_.RequestCount("loginByExtAuth"), 2);
  EXPECT_EQ(ReceivedOf(CommandID::MyLordInfo), 2u);
  EXPECT_FALSE(net_->IsReconnecting());
  // The count goes back to 0 once the reconnect succeeds, so a later silence starts again from the
  // first attempt.
  EXPECT_EQ(net_->reconnectCount, 0);
  EXPECT_EQ(svc_.hub.finishReconnect, 1);
  EXPECT_NE(seen.Reply<pc::RspMyLordInfo_data>(), nullptr);
  // The re-send went out under a new id, and the refresh after a reconnect ran.
  const auto frames = continent_.Received();
  // Zero stands for "not set yet": the first MyLordInfo frame fills first, the next one fills
  // second. This works because ids start at 1 and have not wrapped in this test.
  uint16_t first = 0, second = 0;
  for (const auto& f : frames) {
    if (f.header.cmd != static_cast<uint16_t>(CommandID::MyLordInfo)) continue;
    (first ? second : first) = f.header.tid;
  }
  EXPECT_NE(first, second);
  EXPECT_EQ(svc_.hub.Count("ReqMarchList"), 1);
  EXPECT_EQ(svc_.hub.Count("RestartPeriodTimer"), 1);
}

// Two requests that run out in the same frame must lead to one reconnect, with both queued for
// sending again, and the second must go out with the NotIndicator it was first sent with.
TEST_F(ReconnectTest, RequestsOverdueInOneFrameShareOneReconnectAndKeepTheirSendType) {
  LoggedIn();
  continent_.AddFault(CommandID::MyLordInfo, devserver::Fault::Withhold);
  continent_.AddFault(CommandID::MyWalletInfo, devserver::Fault::Withhold);
  Seen lord, wallet;
  net_->Send(CommandID::MyLordInfo, pc::ReqMyLordInfo_data{}, lord.Callback());
  net_->Send(CommandID::MyWalletInfo, pc::ReqMyWalletInfo_data{}, wallet.Callback(),
             SendType::NotIndicator);
  ASSERT_TRUE(PumpUntil([&] { return ReceivedOf(CommandID::MyWalletInfo) == 1; }));
  Frame(10.5);
  EXPECT_EQ(net_->reconnectCount, 1);
  EXPECT_EQ(net_->PendingResendCount(), 2u);
  Frame(1.0);
  // A request's entry goes away once its reply is handled, so the list is searched on each pass of
  // the pump and not after it. The flag proves that the check inside the loop really ran.
  bool sawWalletResent = false;
  ASSERT_TRUE(PumpUntil([&] {
    net_->requestInfoList.ForEach([&](const net::RequestInfoList::RequestInfo& info) {
      if (info.packid == CommandID::MyWalletInfo) {
        sawWalletResent = true;
        EXPECT_EQ(info.sendType, SendType::NotIndicator);
      }
    });
    return lord.calls == 1 && wallet.calls == 1;
  })) << logs_.All();
  EXPECT_TRUE(sawWalletResent);
  EXPECT_EQ(login_.RequestCount("loginByExtAuth"), 2);
}

// Counted from the first request, the second is sent at 0.5. After the 9.8-second frame their ages
// are about 10.3 and 9.8, so one is overdue; 0.4 later the second has reached 10.2 and is added to
// the reconnect already waiting.
TEST_F(ReconnectTest, ARequestOverdueDuringTheReconnectPauseJoinsIt) {
  LoggedIn();
  continent_.AddFault(CommandID::MyLordInfo, devserver::Fault::Withhold);
  continent_.AddFault(CommandID::MyWalletInfo, devserver::Fault::Withhold);
  Seen lord, wallet;
  net_->Send(CommandID::MyLordInfo, pc::ReqMyLordInfo_data{}, lord.Callback());
  Frame(0.5);
  net_->Send(CommandID::MyWalletInfo, pc::ReqMyWalletInfo_data{}, wallet.Callback());
  ASSERT_TRUE(PumpUntil([&] { return ReceivedOf(CommandID::MyWalletInfo) == 1; }));
  Frame(9.8);  // only the first is overdue
  ASSERT_TRUE(net_->IsReconnecting());
  EXPECT_EQ(net_->reconnectCount, 1);
  Frame(0.4);  // the second falls overdue inside the one-second pause
  EXPECT_EQ(net_->reconnectCount, 1);
  EXPECT_EQ(net_->PendingResendCount(), 2u);
  // This brings the time since the reconnect began to 1.1 seconds, past the one-second pause,
  // although only 0.7 have gone by since the second request joined.
  Frame(0.7);  // the pause still ends on its first schedule
  ASSERT_TRUE(PumpUntil([&] { return lord.calls == 1 && wallet.calls == 1; })) << logs_.All();
  EXPECT_EQ(login_.RequestCount("loginByExtAuth"), 2);
}

TEST_F(ReconnectTest, NeverAnsweredGivesTwoResendsThenThePopupWhoseOkRestarts) {
  LoggedIn();
  // A count of -1 withholds the reply without limit, so the re-sent requests stay unanswered as
  // well.
  continent_.AddFault(CommandID::MyLordInfo, devserver::Fault::Withhold, -1);
  Seen seen;
  net_->Send(CommandID::MyLordInfo, pc::ReqMyLordInfo_data{}, seen.Callback());
  // Each round waits for the server to hold one more copy, lets it run out with 10.5 seconds and
  // then passes the one-second pause. Two rounds cause two reconnects, which with the first login
  // make the three logins checked below.
  for (std::size_t sent = 1; sent <= 2; ++sent) {
    ASSERT_TRUE(PumpUntil([&] { return ReceivedOf(CommandID::MyLordInfo) == sent; }))
        << logs_.All();
    Frame(10.5);
    Frame(1.0);
  }
  ASSERT_TRUE(PumpUntil([&] { return ReceivedOf(CommandID::MyLordInfo) == 3; })) << logs_.All();
  // The reconnect has to be over first, so that the next 10.5 seconds count as the third copy's
  // wait.
  ASSERT_TRUE(PumpUntil([&] { return !net_->IsReconnecting(); }));
  Frame(10.5);  // overdue a third time: the link is closed
  Frame(0.01);
  ASSERT_TRUE(HasPopup(100014)) << logs_.All();
  EXPECT_EQ(seen.calls, 0);
  EXPECT_FALSE(net_->HasMainConnection());
  EXPECT_EQ(login_.RequestCount("loginByExtAuth"), 3);
  svc_.ui.PressOk();
  ASSERT_EQ(svc_.ui.stateChanges.size(), 1u);
  EXPECT_EQ(svc_.ui.stateChanges[0], core::services::NetStateChange::Restart);
}

TEST_F(ReconnectTest, UnreachableLoginServerGivesFourAttemptsThenTheDisconnectPopup) {
  LoggedIn();
  core::ApplicationData::SetbShowDebugLog(true);
  // Stopped before the link is cut, so that the very first attempt to log in again already fails.
  login_.Stop();
  continent_.CloseSessions();
  ASSERT_TRUE(PumpUntil([&] { return HasPopup(10001); }, 0.05)) << logs_.All();
  int attempts = 0;
  for (const auto& l : logs_.Lines()) {
    // Attempts are counted by this text in the client's log, since a stopped server records no
    // requests. The text must stay the same as the client's, or the count falls to 0.
    attempts += l.text.find("FailSendPacket!! 재연결 스타트") != std::string::npos ? 1 : 0;
  }
  EXPECT_EQ(attempts, 4);
  EXPECT_FALSE(net_->IsReconnecting());
  EXPECT_FALSE(net_->ReconnectRoutineRunning());
  EXPECT_EQ(net_->reconnectCount, 0);
  svc_.ui.PressOk();
  EXPECT_EQ(svc_.ui.stateChanges.back(), core::services::NetStateChange::Restart);
}

TEST_F(ReconnectTest, ALinkThatFallsAfterEveryLoginBacksOffAndThenGivesUp) {
  LoggedIn();
  // Each cut comes right after a successful re-login: the pause before the next one grows, and
  // the fifth fall in a row ends in the disconnect popup rather than a sixth login.
  // The pause the client chose is compared, not the time the re-login took: a loaded machine
  // stretches the round trip by whole frames.
  std::vector<double> pauses;
  std::vector<double> chosen;
  // The bound of 8 merely keeps the loop finite; four cuts should be recovered from and the fifth
  // should show the popup. That last cut adds nothing to the two lists, which therefore hold four
  // entries.
  for (int cut = 0; cut < 8 && !HasPopup(10001); ++cut) {
    const int logins = login_.RequestCount("loginByExtAuth");
    const double cutAt = clock_.Now();
    // Read before the cut, while it still tells the pause that the coming reconnect will use.
    const double delay = net_->ReconnectDelay();
    continent_.CloseSessions();
    ASSERT_TRUE(PumpUntil(
        [&] {
          return HasPopup(10001) || (login_.RequestCount("loginByExtAuth") > logins &&
                                     !net_->IsReconnecting() && core::GameData::bLoginState);
        },
        0.05))
        << logs_.All();
    if (!HasPopup(10001)) {
      pauses.push_back(clock_.Now() - cutAt);
      chosen.push_back(delay);
    }
  }
  ASSERT_TRUE(HasPopup(10001)) << logs_.All();
  EXPECT_EQ(login_.RequestCount("loginByExtAuth"), 1 + 4);
  ASSERT_EQ(pauses.size(), 4u);
  for (std::size_t i = 0; i < pauses.size(); ++i) {
    // Only a lower bound can be checked, because the measured time also contains the round trip
    // and the rounding up to whole frames. The chosen pauses are exact: with a first pause of d
    // they run d, 2d, 4d, 8d.
    EXPECT_GE(pauses[i], chosen[i]) << i;
    if (i > 0) EXPECT_DOUBLE_EQ(chosen[i], chosen[i - 1] * 2) << i;
  }
  EXPECT_TRUE(logs_.Contains("giving up"));
  EXPECT_FALSE(net_->IsReconnecting());
}

// Six falls are more than the five in a row that end in the disconnect popup. With the stable time
// lowered to 0.5, each 0.6-second frame after a re-login lets the link count as stable, so the
// falls do not add up.
TEST_F(ReconnectTest, ALinkThatHeldForgetsTheEarlierReLogins) {
  LoggedIn();
  net_->stableLinkSec = 0.5f;
  for (int round = 0; round < 6; ++round) {
    const int logins = login_.RequestCount("loginByExtAuth");
    continent_.CloseSessions();
    ASSERT_TRUE(PumpUntil(
        [&] {
          return login_.RequestCount("loginByExtAuth") > logins && !net_->IsReconnecting() &&
                 core::GameData::bLoginState;
        },
        0.05))
        << round << logs_.All();
    Frame(0.6);  // the link holds long enough
  }
  EXPECT_FALSE(HasPopup(10001));
}

TEST_F(ReconnectTest, ContinentAddressThatIsNotHostAndPortIsAFailedAttempt) {
  LoggedIn();
  // 99999 is above 65535, the highest port. The HTTP login still succeeds, so each failed attempt
  // shows up as one more login request: one from LoggedIn and four from the attempts.
  login_.SetContinent("127.0.0.1:99999", 1);
  continent_.CloseSessions();
  ASSERT_TRUE(PumpUntil([&] { return HasPopup(10001); }, 0.05)) << logs_.All();
  EXPECT_EQ(login_.RequestCount("loginByExtAuth"), 1 + 4);
  EXPECT_TRUE(logs_.Contains("ContinentConn.ConnectionString is not host:port"));
  EXPECT_FALSE(net_->IsReconnecting());
}

TEST_F(ReconnectTest, LoginServerErrorEndsTheChainWithItsOwnAction) {
  LoggedIn();
  login_.SetErrCode("loginByExtAuth", 5);  // mismatched protocol version, no table row
  continent_.CloseSessions();
  ASSERT_TRUE(PumpUntil(
      [&] {
        return !svc_.ui.errorTexts.empty() &&
               svc_.ui.errorTexts.back() == "String_Explain_WorldError:0";
      },
      0.05))
      << logs_.All();
  // Five more seconds would leave time for another attempt. The login count stays at 2, the
  // refused request included, so an error answered by the login server is not retried as an
  // unreachable server is.
  for (int i = 0; i < 5; ++i) Frame(1.0);
  EXPECT_FALSE(net_->IsReconnecting());
  EXPECT_EQ(login_.RequestCount("loginByExtAuth"), 2);
  // Its OK quits (an error nobody expected).
  svc_.ui.PressOk();
  EXPECT_EQ(svc_.hub.quits, 1);
}

// The client is connected but has not logged in, and the Login state makes a lost link final:
// there is no attempt, no pause and no HTTP request.
TEST_F(ReconnectTest, LinkLostOnTheLoginScreenShowsTheDisconnectPopupAtOnce) {
  Connect();
  svc_.ui.state = core::services::NetGameState::Login;
  continent_.CloseSessions();
  ASSERT_TRUE(PumpUntil([&] { return HasPopup(10001); })) << logs_.All();
  EXPECT_EQ(net_->reconnectCount, 0);
  EXPECT_FALSE(net_->ReconnectRoutineRunning());
  EXPECT_EQ(login_.RequestCount("loginByExtAuth"), 0);
}

TEST_F(ReconnectTest, AFrameStalledHalfwayLosesTheLinkAfterTheWaitAndReconnects) {
  LoggedIn();
  PushHalfFrame();
  // At 9.5 seconds the half frame is still tolerated; the next second takes it past ten.
  Frame(9.5);
  EXPECT_TRUE(net_->MainConnected());
  EXPECT_EQ(login_.RequestCount("loginByExtAuth"), 1);
  Frame(1.0);
  Frame(0.01);
  EXPECT_TRUE(logs_.Contains("a frame stayed incomplete")) << logs_.All();
  ASSERT_TRUE(PumpUntil([&] { return login_.RequestCount("loginByExtAuth") == 2; }, 0.05))
      << logs_.All();
}

TEST_F(ReconnectTest, ARecoveredStallShowsNoError) { StallAndRecover(false); }

// Here the server closes the link shortly before the stall would run out, and the heartbeat is
// sent on it after that.
TEST_F(ReconnectTest, ARecoveredStallShowsNoErrorWhenTheHeartbeatMeetsTheDeadLink) {
  StallAndRecover(true);
}

// The ten-second wait does not apply, as isLoginStateComplete is not set here. No popup may show
// at about 29 seconds and one must at about 30.5, so the connect wait ends in between. The Login
// state makes the failure show the popup directly.
TEST_F(ReconnectTest, ServerThatAcceptsButNeverSpeaksFailsTheConnectAfterTheWait) {
  svc_.ui.state = core::services::NetGameState::Login;
  continent_.SetSilent(true);
  Connect();
  // The tiny frame after each long one gives a result that takes one more frame to surface the
  // chance to show before the check.
  Frame(29.0);
  Frame(0.01);
  EXPECT_FALSE(HasPopup(10001));
  Frame(1.5);
  Frame(0.01);
  EXPECT_TRUE(HasPopup(10001)) << logs_.All();
}

// An observer recovers by asking to observe the same continent again, here 4, and not by repeating
// what was awaited. Since its send type asks for errors, the lost request ends with EC_Disconnect
// in its callback.
TEST_F(ReconnectTest, LinkLostWhileObservingObservesAgainAndDoesNotResend) {
  LoggedIn();
  svc_.world.observing = true;
  svc_.world.observedContinent = 4;
  continent_.AddFault(CommandID::MyLordInfo, devserver::Fault::Withhold);
  Seen seen;
  net_->Send(CommandID::MyLordInfo, pc::ReqMyLordInfo_data{}, seen.Callback(),
             SendType::NotUseCommonErrorAction);
  ASSERT_TRUE(PumpUntil([&] { return ReceivedOf(CommandID::MyLordInfo) == 1; }));
  continent_.CloseSessions();
  ASSERT_TRUE(PumpUntil([&] { return svc_.hub.Count("ReqObserveOtherContinent 4") == 1; }, 0.05))
      << logs_.All();
  EXPECT_EQ(ReceivedOf(CommandID::MyLordInfo), 1u);
  // It was lost with the link: its caller hears of it.
  ASSERT_TRUE(PumpUntil([&] { return seen.calls == 1; }));
  EXPECT_EQ(seen.Reply<pc::RspMyLordInfo_data>()->Error, nDataTables::ErrorCode::EC_Disconnect);
}

TEST_F(ReconnectTest, DoubleLoginKickQuitsAfterTenSecondsWithoutReconnecting) {
  LoggedIn();
  continent_.PushNotification(NotiID::KickedByDoubleLogin);
  ASSERT_TRUE(PumpUntil([&] { return HasPopup(100003); })) << logs_.All();
  EXPECT_TRUE(net_->isDoubleLoginState);
  // The link is also lost after the kick, which would normally start a reconnect; the double-login
  // state must prevent that.
  continent_.CloseSessions();
  ASSERT_TRUE(PumpUntil([&] { return !net_->MainConnected(); }));
  // 5.0 and 5.1 seconds add up to 10.1, just past the ten-second quit. The five further seconds
  // show that it happens once.
  Frame(5.0);
  EXPECT_EQ(svc_.hub.quits, 0);
  Frame(5.1);
  EXPECT_EQ(svc_.hub.quits, 1);
  for (int i = 0; i < 5; ++i) Frame(1.0);
  EXPECT_EQ(svc_.hub.quits, 1);
  EXPECT_FALSE(net_->ReconnectRoutineRunning());
  EXPECT_EQ(net_->reconnectCount, 0);
  EXPECT_EQ(login_.RequestCount("loginByExtAuth"), 1);
}

}  // namespace
}  // namespace nettest
