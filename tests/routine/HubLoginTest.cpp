/*
 * Drives the hub's login, its restart clean-up and the dropping of alliance data against the
 * fixture's recorded services. A login test sends through hub_, answers by index with
 * svc_.net.Reply, steps engine time with Frame or Frames, then reads the sent list, the gauge and
 * the GameData statics. Sent requests stay in svc_.net.sent, so a resend shows as a larger size
 * and reply indexes follow the order of sending. The clean-up tests fill shared state first, run a
 * reset and check both what must go and what must stay.
 */
#include "HubFixture.h"
#include "core/ChattingInfo.h"
#include "core/FieldInfo.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "core/services/NotificationHub.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceRecords.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/CoreRecords.h"
#include "protocol/LoginCommands.h"
#include "widgets/Controls.h"

namespace hubtest {
namespace {

using nDataTables::ErrorCode;

std::shared_ptr<pc::RspLogin_data> LoginReply(ErrorCode error, const std::string& lord = "") {
  auto r = std::make_shared<pc::RspLogin_data>();
  r->Error = error;
  if (!lord.empty()) r->LordID = lord;
  return r;
}

class HubLoginTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    // ReqLogin sends this record as it stands and sends nothing when it is null, so each test
    // starts with one. The constant below is the wait in seconds between an inactive reply and the
    // resend.
    core::GameData::reqLogin_data = std::make_shared<pc::ReqLogin_data>();
    core::GameData::reqLogin_data->DataVer = "7";
    svc_.rules.constants[nDataTables::ConstValueType::CVT_InactiveUserLoginDelayTimeSec] = 2;
  }
  // The start value matters because the hub adds its steps to what the bar already shows.
  widgets::UIProgressBar* MakeGauge(float value) {
    auto* bar = engine_->CreateObject("gauge")->AddComponent<widgets::UIProgressBar>();
    bar->SetValue(value);
    return bar;
  }
};

TEST_F(HubLoginTest, InactiveRepliesResendAfterTheDelayAndMoveTheGauge) {
  auto* gauge = MakeGauge(0.05f);
  int done = 0;
  // The last two arguments are the gauge's step and its ceiling: from 0.05 two waits give 0.10 and
  // 0.15, both under 0.3.
  hub_->ReqLogin([&done] { ++done; }, gauge->WeakAs<widgets::UIProgressBar>(), 0.05f, 0.3f);
  ASSERT_EQ(svc_.net.sent.size(), 1u);
  EXPECT_EQ(svc_.net.sent[0].command, CommandID::Login);
  EXPECT_EQ(svc_.net.sent[0].sendType, net::SendType::NotUseCommonErrorAction);
  EXPECT_EQ(svc_.net.Request<pc::ReqLogin_data>(0)->DataVer, "7");  // sent unchanged

  for (int wait = 1; wait <= 2; ++wait) {
    svc_.net.Reply(svc_.net.sent.size() - 1, LoginReply(ErrorCode::EC_InactiveDBLoading));
    Frames(19, 0.1);  // the first step waits a frame, then 1.8 s pass
    EXPECT_EQ(svc_.net.sent.size(), static_cast<std::size_t>(wait));
    // Two more frames bring the waited time to 20 x 0.1 = 2.0 s, the configured delay, so the
    // resend falls due here.
    Frames(2, 0.1);
    EXPECT_EQ(svc_.net.sent.size(), static_cast<std::size_t>(wait + 1));
    EXPECT_NEAR(gauge->Value(), 0.05f + 0.05f * static_cast<float>(wait), 1e-5);
  }
  // An inactive reply counts as neither success nor failure: the callback waits and no error is
  // passed on.
  EXPECT_EQ(done, 0);
  EXPECT_TRUE(svc_.net.errors.empty());

  // The per-lord layout key is read under the new reply's lord.
  svc_.store.SetInt("lord-B_LSK_UsingVerticalUI", 1);
  // Index 2 is the third request, after the first login and two resends.
  svc_.net.Reply(2, LoginReply(ErrorCode::EC_None, "lord-B"));
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(core::GameData::bLoginState);
  EXPECT_TRUE(core::GameData::bLoginGame);
  EXPECT_EQ(core::GameData::rspLogin_data->LordID, "lord-B");
  EXPECT_EQ(svc_.popups.verticalUI, true);
}

TEST_F(HubLoginTest, GaugeNeverPassesTheEndOfItsShare) {
  // A full step would give 0.28 + 0.05 = 0.33, so the bar must stop at the 0.3 ceiling.
  auto* gauge = MakeGauge(0.28f);
  hub_->ReqLogin({}, gauge->WeakAs<widgets::UIProgressBar>(), 0.05f, 0.3f);
  svc_.net.Reply(0, LoginReply(ErrorCode::EC_InactiveDBLoading));
  Frames(30, 0.1);
  EXPECT_NEAR(gauge->Value(), 0.3f, 1e-6);
}

TEST_F(HubLoginTest, WithoutGaugeOrDelayTheLoginGoesOutOnTheNextFrame) {
  // Removing the entry, rather than setting it to zero, also covers a lookup that finds nothing.
  svc_.rules.constants.clear();  // delay 0
  hub_->ReqLogin(nullptr);       // the reconnect's form: no gauge
  svc_.net.Reply(0, LoginReply(ErrorCode::EC_InactiveDBLoading));
  EXPECT_EQ(svc_.net.sent.size(), 1u);  // the first step, run in the reply, waits a frame
  Frame(0.016);
  EXPECT_EQ(svc_.net.sent.size(), 2u);
}

TEST_F(HubLoginTest, OtherErrorsGoToTheCommonActionAndReportFailure) {
  int done = 0, failed = 0;
  hub_->ReqLogin([&done] { ++done; }, {}, 0, 0, [&failed] { ++failed; });
  // The login is sent with NotUseCommonErrorAction, yet an error other than the inactive one still
  // ends up in svc_.net.errors, and the failure callback runs as well.
  svc_.net.Reply(0, LoginReply(ErrorCode::EC_Apifail));
  EXPECT_EQ(done, 0);
  EXPECT_EQ(failed, 1);
  ASSERT_EQ(svc_.net.errors.size(), 1u);
  EXPECT_EQ(svc_.net.errors[0].first, CommandID::Login);
  EXPECT_FALSE(core::GameData::bLoginState);

  core::GameData::reqLogin_data = nullptr;  // the world login has not run
  // Without request data nothing is sent, so the count stays at 1, but the failure callback still
  // runs and the caller is not left waiting.
  hub_->ReqLogin([&done] { ++done; }, {}, 0, 0, [&failed] { ++failed; });
  EXPECT_EQ(svc_.net.sent.size(), 1u);
  EXPECT_EQ(failed, 2);
}

TEST_F(HubLoginTest, RestartClearsTheHubsShareAndTheWaitingResets) {
  auto& info = *core::GameData::FieldInfo();
  info.arrivalTownSingleMarchUUIDList = {"m1"};
  info.tempMarchList.emplace_back();
  hub_->callbackOfRecentChatListByRoom.push_back([] { FAIL() << "dropped, not called"; });
  hub_->checkNetworkForMarchAccel = true;
  hub_->DelayedRepeatWorkTypeList = {nDataTables::RepeatWorkType::RWT_DailyQuestReset};
  hub_->ClearCallback();
  EXPECT_TRUE(hub_->callbackOfRecentChatListByRoom.empty());
  EXPECT_FALSE(hub_->checkNetworkForMarchAccel);

  // The march UI is cleared only when the field HUD is up. Running false before true lets the
  // counter read 0, then 1, while the counters checked after the loop reach 2 because both passes
  // touch them.
  for (bool fieldHud : {false, true}) {
    svc_.popups.fieldHud = fieldHud;
    hub_->ClearForRestart();
    EXPECT_EQ(svc_.popups.clearedMarchUI, fieldHud ? 1 : 0);
  }
  EXPECT_TRUE(info.arrivalTownSingleMarchUUIDList.empty());
  EXPECT_TRUE(info.tempMarchList.empty());
  EXPECT_EQ(svc_.rules.clearedFieldMarch, 2);
  EXPECT_EQ(svc_.tutorial.cleared, 2);
  EXPECT_EQ(svc_.net.reconnectResets, 2);
  // This type was put in the waiting list above, so false shows that the list was emptied.
  EXPECT_FALSE(hub_->CheckDelayedResetDataByRepeatWorkType(
      nDataTables::RepeatWorkType::RWT_DailyQuestReset));
}

}  // namespace
}  // namespace hubtest

namespace hubtest {
namespace {

// Each help-list update adds one entry carrying the view's name, here "v:help".
struct HelpView : View {
  void OnUpdateAllianceHelpList() override { Write("help"); }
};

// A member of an alliance with its effects counted and its chat loaded.
void JoinAlliance() {
  auto mine = std::make_shared<pc::RspGetMyAllianceInfo_data>();
  mine->Info = std::make_shared<pc::MyAllianceInfo>();
  mine->Info->MyAlliance = std::make_shared<pc::AllianceInfo4Join>();
  mine->Info->MyAlliance->UUID = "al-1";
  core::GameData::MyAllianceInfo->MyAllianceInfo_data = mine;

  auto buffs = std::make_shared<pc::RspMyBuffEffectInfo_data>();
  buffs->BuffEffectInfo = std::make_shared<pc::MyBuffEffectObj>();
  // The same effect number sits in both lists, so the reset has to go by list and not by effect.
  buffs->BuffEffectInfo->LordEffectList = std::vector<pc::Effect>{{7, 3.0f}};
  buffs->BuffEffectInfo->AllianceEffectList = std::vector<pc::Effect>{{7, 5.0f}};
  core::GameData::MyTownInfo->MyBuffEffectInfo_data = buffs;

  // The alliance range must fall back to what a new cChattingInfo holds, while the continent range
  // must survive as {1, 2}.
  core::GameData::ChattingInfo->chattingFirstAndLastID[nDataTables::ChattingType::CTT_Alliance] = {
      10, 20};
  core::GameData::ChattingInfo->chattingFirstAndLastID[nDataTables::ChattingType::CTT_Continent] = {
      1, 2};
}

// The kick reaches the hub through the notification service, the restart through the UI
// manager's ClearForRestart: both must leave nothing of the old alliance behind.
TEST_F(HubLoginTest, KickAndRestartLeaveNothingOfTheOldAlliance) {
  using nDataTables::ChattingType;
  const std::function<void()> resets[] = {
      [&] { core::services::Get<core::services::NotificationHub>()->ClearAllianceInfo(); },
      [&] { hub_->ClearForRestart(); },
  };
  auto* view = engine_->CreateObject("help")->AddComponent<HelpView>();
  view->journal = &journal_;
  view->name = "v";
  Frame(0.016);  // the view registers when it starts
  for (const auto& reset : resets) {
    journal_.clear();
    JoinAlliance();
    // The holder itself is replaced, not just emptied, so code that keeps the old pointer would go
    // on seeing the old alliance.
    const auto before = core::GameData::MyAllianceInfo;
    ASSERT_TRUE(before->IsAllianceMember());
    reset();
    EXPECT_NE(core::GameData::MyAllianceInfo, before);
    EXPECT_FALSE(core::GameData::MyAllianceInfo->IsAllianceMember());
    const auto& effects = core::GameData::MyTownInfo->MyBuffEffectInfo_data->BuffEffectInfo;
    // The list must be present and empty, not absent.
    EXPECT_TRUE(effects->AllianceEffectList && effects->AllianceEffectList->empty());
    ASSERT_TRUE(effects->LordEffectList);
    EXPECT_EQ(effects->LordEffectList->size(), 1u);  // the lord's own stay
    auto& loaded = core::GameData::ChattingInfo->chattingFirstAndLastID;
    EXPECT_EQ(loaded[ChattingType::CTT_Alliance],
              core::cChattingInfo().chattingFirstAndLastID.at(ChattingType::CTT_Alliance));
    EXPECT_EQ(loaded[ChattingType::CTT_Continent], (std::vector<int64_t>{1, 2}));
    // The journal is cleared on each pass, so this also proves that a reset announces the help
    // list exactly once.
    EXPECT_EQ(journal_, std::vector<std::string>{"v:help"});
  }
}

}  // namespace
}  // namespace hubtest
