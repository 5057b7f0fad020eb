/*
 * Checks how the hub notices that a daily, weekly or other periodic reset has come due and what it
 * then asks the server for. The period timer steps once a second and compares the stored moments
 * with the server clock when a new minute begins; a due type goes on a waiting list, its next
 * moment is stored, and about three seconds later its action runs. The tests set the clock and the
 * moments the rules give, step frames and look at the waiting list and the requests sent. The last
 * test calls the actions directly, without the wait.
 */
#include "HubFixture.h"
#include "core/MyTownInfo.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/ItemShopCommands.h"
#include "protocol/TownCommands.h"
#include "support/Ticks.h"

namespace hubtest {
namespace {

using nDataTables::RepeatWorkType;
using testsupport::kSec;
// 2026-12-27 10:00:00 UTC.
constexpr int64_t kTen = 1'798'365'600LL * kSec;

class HubDailyResetTest : public HubTest {
 protected:
  // Server clock at `t`; the frames advance it with the engine.
  void At(int64_t t) { svc_.net.time = t; }
  // Counts the requests of one command since svc_.net.sent was last cleared.
  std::size_t Sent(CommandID c) const { return svc_.net.Count(c); }
};

TEST_F(HubDailyResetTest, ResetIsNoticedAtTheNewMinuteAndAskedForAboutThreeSecondsLater) {
  svc_.rules.nextReset[RepeatWorkType::RWT_DailyQuestReset] = kTen;
  At(kTen - 400'000'000);  // 09:59:59.6
  // With true the timer fills the table of moments from the rules before its first step. That step
  // runs at 09:59:59.6, when the reset is still ahead.
  hub_->StartCoroutineRepeatPeriodTimer(true);
  EXPECT_EQ(core::GameData::repeatWorkTypeResetTimeDic.size(), 44u);
  EXPECT_FALSE(hub_->CheckDelayedResetDataByRepeatWorkType(RepeatWorkType::RWT_DailyQuestReset));

  // Must be set before the second step, because catching the reset makes the hub read the next
  // moment from the rules and store it.
  svc_.rules.nextReset[RepeatWorkType::RWT_DailyQuestReset] = kTen + 86'400 * kSec;
  Frames(10, 0.1);  // the second step, at 10:00:00.6
  EXPECT_TRUE(hub_->CheckDelayedResetDataByRepeatWorkType(RepeatWorkType::RWT_DailyQuestReset));
  EXPECT_EQ(core::GameData::repeatWorkTypeResetTimeDic[RepeatWorkType::RWT_DailyQuestReset],
            kTen + 86'400 * kSec);

  // A guarded action during the wait shows 100043 and is refused.
  EXPECT_TRUE(hub_->GuardDelayedResetData(RepeatWorkType::RWT_DailyQuestReset));
  EXPECT_EQ(svc_.popups.Last(), "ok:|String_UI_OK:100043|");
  // A type that is not waiting is let through; the guard looks at the given type, not at whether
  // the list holds something.
  EXPECT_FALSE(hub_->GuardDelayedResetData(RepeatWorkType::RWT_MarketGoodsResetTime));

  // 2.9 s after the reset was noticed nothing has left yet; two more frames bring it to 3.1 s and
  // the request is out.
  Frames(29, 0.1);
  EXPECT_EQ(Sent(CommandID::GetQuestList), 0u);
  Frames(2, 0.1);
  ASSERT_EQ(Sent(CommandID::GetQuestList), 1u);
  EXPECT_EQ(svc_.net.Request<pc::ReqGetQuestList_data>(0)->QuestRecycleType, 1);
  EXPECT_FALSE(hub_->CheckDelayedResetDataByRepeatWorkType(RepeatWorkType::RWT_DailyQuestReset));

  // Caught once: the stored moment is the next one.
  Frames(700, 0.1);
  EXPECT_EQ(Sent(CommandID::GetQuestList), 1u);
}

// The start at 10:00:00 doesn't count a moment equal to now as passed, and no check follows within
// the same minute. It is caught at 10:01, and 64.5 s of frames reach past the three-second wait
// that follows.
TEST_F(HubDailyResetTest, MomentEqualToNowIsCaughtAtTheNextMinute) {
  At(kTen);
  svc_.rules.nextReset[RepeatWorkType::RWT_MarketGoodsResetTime] = kTen;
  hub_->StartCoroutineRepeatPeriodTimer(true);
  Frames(5, 0.1);
  EXPECT_TRUE(hub_->DelayedRepeatWorkTypeList.empty());
  Frames(640, 0.1);  // past 10:01 and its wait
  EXPECT_EQ(Sent(CommandID::TownMarketInfo), 1u);
}

// The moment the rules give keeps the clock's fraction of a second (a login at x.884 gives
// 10:00:00.884); the reset still falls on its whole second, so a minute check at 10:00:00.6
// takes it rather than leaving it to 10:01.
TEST_F(HubDailyResetTest, AMomentOffTheWholeSecondIsCaughtInItsOwnMinute) {
  At(kTen - 400'000'000);  // 09:59:59.6
  svc_.rules.nextReset[RepeatWorkType::RWT_MarketGoodsResetTime] = kTen + 884'000'000;
  hub_->StartCoroutineRepeatPeriodTimer(true);
  EXPECT_EQ(core::GameData::repeatWorkTypeResetTimeDic[RepeatWorkType::RWT_MarketGoodsResetTime],
            kTen);
  svc_.rules.nextReset[RepeatWorkType::RWT_MarketGoodsResetTime] = kTen + 86'400 * kSec;
  Frames(10, 0.1);  // the second step, at 10:00:00.6
  EXPECT_TRUE(
      hub_->CheckDelayedResetDataByRepeatWorkType(RepeatWorkType::RWT_MarketGoodsResetTime));
  // Four seconds are enough for the wait after the catch. Had the reset been left to 10:01, no
  // request would be out yet.
  Frames(40, 0.1);
  EXPECT_EQ(Sent(CommandID::TownMarketInfo), 1u);
}

// The market's period reset stores the new goods, then tells an open market to rebuild itself.
struct MarketResetView : core::GameNotification {
  std::vector<std::string> seen;
  void OnUpdateTownMarketInfo() override { seen.push_back("update"); }
  void OnResetTownMarkInfo() override { seen.push_back("reset"); }
};

TEST_F(HubDailyResetTest, TheMarketResetUpdatesThenResets) {
  auto* view = engine_->CreateObject("market")->AddComponent<MarketResetView>();
  // The view registers in its Start, so it needs this frame before the reply can reach it.
  Frame(0.01);
  hub_->ReqTownMarketInfo();
  ASSERT_EQ(Sent(CommandID::TownMarketInfo), 1u);
  auto rsp = std::make_shared<pc::RspTownMarketInfo_data>();
  rsp->Info = std::make_shared<pc::MyTownMarketInfo>();
  rsp->Info->RefreshCount = 2;
  svc_.net.Reply(svc_.net.sent.size() - 1, rsp);
  EXPECT_EQ(view->seen, (std::vector<std::string>{"update", "reset"}));
  EXPECT_EQ(core::GameData::MyTownInfo->marketInfo->Info->RefreshCount, 2);
}

TEST_F(HubDailyResetTest, TwoTypesDueTogetherWaitTogether) {
  At(kTen + 30 * kSec);
  auto& dic = core::GameData::repeatWorkTypeResetTimeDic;
  // With false the start below leaves the table alone, so the moments written here are the ones it
  // judges. All three lie 30 s in the past and are due in the first step, inside the start.
  dic[RepeatWorkType::RWT_DailyQuestReset] = kTen;
  dic[RepeatWorkType::RWT_GreatmanFreeSummonCountReset] = kTen;
  dic[RepeatWorkType::RWT_LogInBonusVipPointReset] = kTen;  // waits for nothing
  hub_->StartCoroutineRepeatPeriodTimer(false);             // keeps the moments (resume, reconnect)
  EXPECT_TRUE(hub_->CheckDelayedResetDataByRepeatWorkType(RepeatWorkType::RWT_DailyQuestReset));
  EXPECT_TRUE(hub_->CheckDelayedResetDataByRepeatWorkType(
      RepeatWorkType::RWT_GreatmanFreeSummonCountReset));
  EXPECT_FALSE(
      hub_->CheckDelayedResetDataByRepeatWorkType(RepeatWorkType::RWT_LogInBonusVipPointReset));
  // One wait of about three seconds serves both types, and both requests go out at its end.
  Frames(31, 0.1);
  EXPECT_EQ(Sent(CommandID::GetQuestList), 1u);
  EXPECT_EQ(Sent(CommandID::GetGachaGreatmanInfo), 1u);
  EXPECT_TRUE(hub_->DelayedRepeatWorkTypeList.empty());
  // A type without a repeat-period row is now never due.
  EXPECT_EQ(dic[RepeatWorkType::RWT_DailyQuestReset], std::numeric_limits<int64_t>::max());
}

// Calls the action of each type directly and compares the commands in the order they were sent.
// The contribution ranks send nothing without an alliance, and a type the table doesn't know is
// ignored.
TEST_F(HubDailyResetTest, ActionTableByWorkType) {
  struct Case {
    RepeatWorkType type;
    bool inAlliance;
    std::vector<CommandID> sent;
  };
  const std::vector<Case> cases = {
      {RepeatWorkType::RWT_AllianceContributionDailyRankRenewal, false, {}},
      {RepeatWorkType::RWT_AllianceContributionDailyRankRenewal,
       true,
       {CommandID::AllianceMemberPrivateList}},
      {RepeatWorkType::RWT_AllianceContributionWeeklyRankRenewal, false, {}},
      {RepeatWorkType::RWT_AllianceContributionWeeklyRankRenewal,
       true,
       // The alliance record follows the buff refresh, as every ask for it does.
       {CommandID::MyBuffEffectInfo, CommandID::GetMyAllianceInfo,
        CommandID::AllianceMemberPrivateList, CommandID::GetQuestList}},
      {RepeatWorkType::RWT_WeeklyQuestReset, false, {CommandID::GetQuestList}},
      {RepeatWorkType::RWT_StoryDungeonTictketReset, false, {CommandID::GetLordDungeonInfo}},
      {RepeatWorkType::RWT_SlotMachineReset, false, {CommandID::ResetMiniGameFreeTicket}},
      {RepeatWorkType::RWT_WorldConquestScheduleRotation, false, {CommandID::GetLordConquestInfo}},
      {RepeatWorkType::RWT_UserPlaytimeResetTime, false, {CommandID::MyLordInfo}},
      {RepeatWorkType::RWT_CashPackageDailyReset, false, {}},
      {static_cast<RepeatWorkType>(99), false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(base::EnumName(c.type) + (c.inAlliance ? " in alliance" : ""));
    // Each case must see its own requests alone, since the whole list is compared.
    svc_.net.sent.clear();
    svc_.rules.inAlliance = c.inAlliance;
    hub_->ResetDataByRepeatWorkType(c.type);
    std::vector<CommandID> got;
    for (const auto& s : svc_.net.sent) got.push_back(s.command);
    EXPECT_EQ(got, c.sent);
  }
  EXPECT_EQ(svc_.net.Request<pc::ReqGetQuestList_data>(0), nullptr);  // last case sent nothing

  // This reset is applied to the local record: the count goes from 3 to 20 without waiting for a
  // reply.
  core::GameData::MyTownInfo->TownRuinsInfo_data->Info->RemainFinishCount = 3;
  hub_->ResetDataByRepeatWorkType(RepeatWorkType::RWT_TownRuinExploreImmediateCompleteCountReset);
  EXPECT_EQ(core::GameData::MyTownInfo->TownRuinsInfo_data->Info->RemainFinishCount, 20);

  View* v = MakeView("v");
  Frame(0.01);
  // Here the action is to tell the views, so the journal is checked rather than the requests.
  hub_->ResetDataByRepeatWorkType(RepeatWorkType::RWT_MissionEventMissionPointCalculateStartTime);
  EXPECT_EQ(journal_, std::vector<std::string>{"v:missionend"});
  (void)v;
}

}  // namespace
}  // namespace hubtest
