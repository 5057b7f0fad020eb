/*
 * Checks the monster invasion routine, which waits for the end of a run or its reward delay, along
 * with the camera jump to an invading march and the national treasure popup. The clock starts at a
 * fixed time and the tables hold short durations, so frames of one second cross each deadline
 * within a test. AllianceRecord sends the request and answers it, which starts the routine, and
 * the tests then count the requests that follow. Alliance membership exists both as a rule and as
 * a record, and the fixture changes the two together.
 */
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "HubWorldFixture.h"
#include "core/FieldInfo.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "core/SmallHolders.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceRecords.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/FieldCommands.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/MarchRecords.h"
#include "protocol/TownCommands.h"
#include "protocol/WorldContentCommands.h"
#include "routine/march/HubFieldHooks.h"
#include "support/Ticks.h"
#include "tables/DataTables.h"
#include "tables/groups/RankingTable.h"
#include "tables/groups/TroopTable.h"

namespace hubtest {
namespace {

using core::services::NetGameState;
using testsupport::kSec;
// 100000 seconds expressed in ticks, far enough from zero that a start some seconds in the past
// stays positive.
constexpr int64_t kInvasionStart = 100000 * kSec;

struct InvasionView : View {
  void OnGetAllianceMonsterInvadeInfo() override { Write("alliance"); }
};

class HubWorldInvasionTest : public HubWorldTest {
 protected:
  void SetUp() override {
    HubWorldTest::SetUp();
    view_ = AddView<InvasionView>();
    // Tick and time start equal, because start times here are taken from the one and march lines
    // from the other.
    svc_.net.tick = svc_.net.time = kInvasionStart;
    nDataTables::cRankingGroup_Attribute group;
    group.ActionPointRankingGroupType =
        nDataTables::ActionPointRankingGroupType::APRGT_MonsterInvadeEvent;
    // A run lasts 10 seconds. The expectations on deadlines below are all counted from this value.
    group.UptimeTimeSec = 10;
    ranking_->RankingGroup_Attribute.push_back(group);
    datatables::Install(ranking_);
    datatables::Install(troops_);
    JoinAlliance();
  }
  void TearDown() override {
    // Tests put lambdas into the global hooks that refer to their own locals, so the hooks are
    // emptied once the test body is over.
    routine::GetFieldHooks() = routine::FieldHooks{};
    datatables::DataTables::instance().Reset();
    HubWorldTest::TearDown();
  }
  // Sets the rule and fills the record down to the alliance UUID, so code that asks either one
  // sees a member.
  void JoinAlliance() {
    svc_.rules.inAlliance = true;
    auto& mine = core::GameData::MyAllianceInfo;
    mine->MyAllianceInfo_data = std::make_shared<pc::RspGetMyAllianceInfo_data>();
    mine->MyAllianceInfo_data->Info = std::make_shared<pc::MyAllianceInfo>();
    mine->MyAllianceInfo_data->Info->MyAlliance = std::make_shared<pc::AllianceInfo4Join>();
    mine->MyAllianceInfo_data->Info->MyAlliance->UUID = "al-1";
  }
  // Removes the inner record and leaves its holder in place, so JoinAlliance can fill it again in
  // the same test.
  void LeaveAlliance() {
    svc_.rules.inAlliance = false;
    core::GameData::MyAllianceInfo->MyAllianceInfo_data.reset();
  }
  // The alliance record: running since `startedAgo` seconds when `running`.
  void AllianceRecord(bool running, int64_t startedAgo, uint16_t condition = 1) {
    // Needs alliance membership, since otherwise no request goes out to be answered. Each call
    // adds one request of this kind, which the counts in the tests include.
    hub_->ReqGetAllianceMonsterInvadeInfo();
    auto rsp = std::make_shared<pc::RspGetAllianceMonsterInvadeInfo_data>();
    rsp->IsStart = running;
    rsp->MonsterInvadeConditionType = condition;
    rsp->StartTime = svc_.net.time - startedAgo * kSec;
    ReplyLast(rsp);
  }
  void MarchTime(int32_t sec) {
    // Cleared first so that there is one row for the invasion march, whatever an earlier case has
    // set.
    troops_->March_Monster.clear();
    nDataTables::cMarch_Monster row;
    row.MonsterMarchType = nDataTables::MonsterMarchType::MMT_MonsterInvade;
    row.MarchTimeSec = sec;
    troops_->March_Monster.push_back(row);
  }
  // A march of 20 tiles along x that begins at the given moment, so its current position is (500,
  // 500) and every offset in a result comes from looking ahead.
  static pc::MarchLineInfo Line(int64_t now) {
    pc::MarchLineInfo line;
    line.PosFrom = std::make_shared<pc::MarchLinePos>();
    line.PosFrom->Pos = std::vector<float>{500, 500};
    line.PosTo = std::make_shared<pc::MarchLinePos>();
    line.PosTo->Pos = std::vector<float>{520, 500};
    line.BeginTick = now;  // the march is at its start
    line.EndTick = now + 100 * kSec;
    line.BaseDuration = 100 * kSec;
    return line;
  }

  std::shared_ptr<nDataTables::cRankingTable> ranking_ =
      std::make_shared<nDataTables::cRankingTable>();
  std::shared_ptr<nDataTables::cTroopTable> troops_ = std::make_shared<nDataTables::cTroopTable>();
  InvasionView* view_ = nullptr;
};

TEST_F(HubWorldInvasionTest, TheAllianceRecordIsStoredAnnouncedAndAskedOnlyInAnAlliance) {
  AllianceRecord(true, 0);
  EXPECT_EQ(journal_, (Journal{"v:alliance"}));
  EXPECT_TRUE(core::GameData::MonsterInvadeInfo->AllianceMonsterInvadeInfo->IsStart);
  LeaveAlliance();
  // Compared with the count before the call, since the first part of the test has sent a request
  // already.
  const std::size_t sent = svc_.net.sent.size();
  hub_->ReqGetAllianceMonsterInvadeInfo();
  EXPECT_EQ(svc_.net.sent.size(), sent);
}

TEST_F(HubWorldInvasionTest, AnInvasionThatDoesNotRunEndsTheRoutineAtOnce) {
  AllianceRecord(false, 0);
  // Twenty seconds are well past a run of 10, so a routine still waiting would have asked by now.
  // The single alliance request is the one sent by AllianceRecord.
  Frames(20, 1.0);
  EXPECT_EQ(svc_.net.Count(CommandID::GetMonsterInvadeInfo), 0u);
  EXPECT_EQ(svc_.net.Count(CommandID::GetAllianceMonsterInvadeInfo), 1u);
}

TEST_F(HubWorldInvasionTest, TheEndOfTheRunAsksBothRecordsOnce) {
  // Started 7 seconds ago with a run of 10, so 3 are left: nothing is asked after 2 seconds, and
  // both records are asked once soon after.
  AllianceRecord(true, 7);
  Frames(2, 1.0);
  EXPECT_EQ(svc_.net.Count(CommandID::GetMonsterInvadeInfo), 0u);
  Frames(10, 1.0);
  EXPECT_EQ(svc_.net.Count(CommandID::GetMonsterInvadeInfo), 1u);
  // Two, because AllianceRecord sent the first and the end of the run sent the second.
  EXPECT_EQ(svc_.net.Count(CommandID::GetAllianceMonsterInvadeInfo), 2u);
}

TEST_F(HubWorldInvasionTest, PendingRewardsAreWaitedOutThenBothRecordsAskedOnce) {
  // Added to the run, this puts the deadline 15 seconds after the start. The row can still be
  // changed here because the installed table is shared.
  ranking_->RankingGroup_Attribute.back().EndDelayAddSec = 5;
  AllianceRecord(true, 12, 3);  // run of 10 s over, rewards due 3 s from now
  Frames(2, 1.0);
  EXPECT_EQ(svc_.net.Count(CommandID::GetMonsterInvadeInfo), 0u);
  Frames(10, 1.0);
  EXPECT_EQ(svc_.net.Count(CommandID::GetMonsterInvadeInfo), 1u);
  EXPECT_EQ(svc_.net.Count(CommandID::GetAllianceMonsterInvadeInfo), 2u);
  // A reply still reporting the delay after it passed ends the routine without asking again.
  AllianceRecord(true, 20, 3);
  // At 20 seconds since the start the deadline of 15 has passed. The third alliance request is
  // AllianceRecord's own, so the routine has added none and cannot loop on a late server.
  Frames(10, 1.0);
  EXPECT_EQ(svc_.net.Count(CommandID::GetMonsterInvadeInfo), 1u);
  EXPECT_EQ(svc_.net.Count(CommandID::GetAllianceMonsterInvadeInfo), 3u);
}

TEST_F(HubWorldInvasionTest, TheCameraLeadsTheInvadingMarchByTheTablesMarchTime) {
  struct Case {
    int32_t marchTime;
    bool onField;
    std::vector<int32_t> target;
  };
  // 20 tiles in t seconds: half a second ahead on the map, two seconds (t / 2 whole seconds
  // as divisor) from the town; a march time of 1 cannot be halved and leaves the march in view.
  for (const Case& c :
       {Case{10, true, {501, 500}}, Case{10, false, {504, 500}}, Case{1, true, {510, 500}},
        Case{1, false, {500, 500}}, Case{0, true, {500, 500}}}) {
    SCOPED_TRACE(std::to_string(c.marchTime) + (c.onField ? " field" : " town"));
    // A march time of 10 gives 2 tiles a second: half a second ahead is 1 tile, hence 501. From
    // the town the divisor is 10 / 2 = 5, so 20 / 5 adds 4 tiles, hence 504. A time of 1 gives 1 /
    // 2 = 0 in whole seconds, and the target stays at 500.
    MarchTime(c.marchTime);
    // The line itself lasts 100 seconds, which would be 0.2 tiles a second. The expected 501 shows
    // that the table's time is used instead.
    EXPECT_EQ(routine::HubWorldInvasion::MonsterInvadeLookTarget(Line(kInvasionStart), c.onField,
                                                                 kInvasionStart),
              std::optional<std::vector<int32_t>>(c.target));
  }
}

TEST_F(HubWorldInvasionTest, TheJumpRefreshesTheWatchListAndToastsForAMarchThatLeftIt) {
  auto& town = core::GameData::MyTownInfo;
  if (!town) town = std::make_shared<core::cMyTownInfo>();
  town->MyBuildingInfo_data = std::make_shared<pc::RspMyBuildingInfo_data>();
  // The building list gets a watch tower of level 1 before the jump asks for the watch list.
  pc::BuildingObj tower;
  tower.Type = static_cast<uint16_t>(nDataTables::BuildingType::BT_WatchTower);
  tower.Level = 1;
  town->MyBuildingInfo_data->Buildings = std::vector<pc::BuildingObj>{tower};
  MarchTime(10);
  std::vector<std::optional<std::vector<int32_t>>> moves;
  // Keeps every target the hub asks for, so a missing move and a repeated one both show in the
  // size.
  routine::GetFieldHooks().moveField = [&](const auto& c) { moves.push_back(c); };
  auto watched = [&] {
    auto rsp = std::make_shared<pc::RspDetectMarchingToWatchTower_data>();
    pc::MonsterMarchInfoFromWatchTower m;
    m.MarchUUID = "invader";
    m.MarchType = 1;
    // Built from the current tick for each reply, so the march is at its start when the hub works
    // out the target.
    m.Line = std::make_shared<pc::MarchLineInfo>(Line(svc_.net.tick));
    rsp->MonsterMarchList = std::vector<pc::MonsterMarchInfoFromWatchTower>{m};
    return rsp;
  };
  // The reply lists a march, but not this one, so the player gets a toast and the camera stays
  // where it is.
  hub_->MoveCurrentMonsterInvadePos("gone");
  ReplyLast(watched());
  EXPECT_EQ(svc_.popups.Last(), "notify:String_UI_WatchTower:40048");
  EXPECT_TRUE(moves.empty());
  hub_->MoveCurrentMonsterInvadePos("invader");
  ReplyLast(watched());
  // An ASSERT, because the next line reads the first move.
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0], (std::vector<int32_t>{504, 500}));  // from the town
}

TEST_F(HubWorldInvasionTest, TheNationalTreasureAsksForTheListOnlyInAnAlliance) {
  LeaveAlliance();
  hub_->OpenUI_NationalTreasureInfoUI();
  // Outside an alliance there is no list to ask for, so the popup opens at once and without
  // arguments.
  EXPECT_TRUE(svc_.net.sent.empty());
  EXPECT_EQ(svc_.popups.Last(), "popup:58h");
  EXPECT_TRUE(svc_.popups.popupArgs.empty());
  JoinAlliance();
  hub_->OpenUI_NationalTreasureInfoUI();
  // Still one popup, the one from before joining: the second waits for the reply.
  EXPECT_EQ(svc_.popups.Count("popup:"), 1);
  auto rsp = std::make_shared<pc::RspMyAllianceNationalTreasureInfo_data>();
  rsp->TreasureList = std::vector<pc::AllianceNationalTreasure>(2);
  ReplyLast(rsp);
  EXPECT_EQ(svc_.popups.Count("popup:58h"), 2);
  // One entry for two popups, since the first was opened without arguments.
  ASSERT_EQ(svc_.popups.popupArgs.size(), 1u);
  // any_cast throws unless the argument holds exactly this vector type, so the type handed to the
  // popup is checked as well as the size.
  EXPECT_EQ(
      std::any_cast<std::vector<pc::AllianceNationalTreasure>>(svc_.popups.popupArgs[0]).size(),
      2u);
}

}  // namespace
}  // namespace hubtest
