/*
 * Checks the hub's raid features: the jump to the nearest raid monster, the continent map's timer,
 * the monster popup with its rankings, and the announcement of each raid start. The tests feed
 * server replies through ReplyLast, move time on with Frames, and read the outcome from the view's
 * journal, the recorded popups and the field hooks. Those hooks and the data tables are global, so
 * a test that sets them relies on TearDown to clear them. The announcement tests also move the
 * next raid start by hand, because the fake rules return only what was last stored.
 */
#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HubWorldFixture.h"
#include "core/FieldInfo.h"
#include "core/MyTownInfo.h"
#include "protocol/CoreRecords.h"
#include "protocol/EventCommands.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/QuestEventRecords.h"
#include "protocol/TownCommands.h"
#include "protocol/WorldContentCommands.h"
#include "routine/march/HubFieldHooks.h"
#include "support/Ticks.h"
#include "tables/DataTables.h"
#include "tables/groups/BuildingTable.h"

namespace hubtest {
namespace {

using core::services::NetGameState;
using nDataTables::ContentsTutorialGroupType;
using testsupport::kSec;

struct RaidView : View {
  void OnAppearRaidMonster() override { Write("appear"); }
  void OnUpdateContinentMapRaidTimer() override { Write("tick"); }
  void OnMarchListByViewportOfBothForMonsterPointer(const std::vector<int32_t>& c) override {
    // Reads two coordinates without a size check, so the hub must pass a full x, y pair.
    Write("pointer " + std::to_string(c[0]) + "," + std::to_string(c[1]));
  }
};

pc::FieldPos At(int32_t x, int32_t y) {
  pc::FieldPos p;
  p.Pos = std::vector<int32_t>{x, y};
  return p;
}

class HubWorldRaidTest : public HubWorldTest {
 protected:
  void SetUp() override {
    HubWorldTest::SetUp();
    view_ = AddView<RaidView>();
    auto& town = core::GameData::MyTownInfo;
    town = std::make_shared<core::cMyTownInfo>();
    town->MyTownInfo_data = std::make_shared<pc::RspMyTownInfo_data>();
    town->MyTownInfo_data->TownInfo = std::make_shared<pc::MyTownObj>();
    // The town tile is the point distances are measured from in the jump tests.
    town->MyTownInfo_data->TownInfo->FieldPos = std::vector<int32_t>{500, 500};
    SetCastle(5);
  }
  void TearDown() override {
    // The hooks hold lambdas that capture a test's locals by reference; left in place, they would
    // dangle once the test body returns.
    routine::GetFieldHooks() = routine::FieldHooks{};
    datatables::DataTables::instance().Reset();
    HubWorldTest::TearDown();
  }
  void SetCastle(int level) {
    auto& info = core::GameData::MyTownInfo->MyBuildingInfo_data;
    // Replaces the whole building reply, so the castle is the only building and a second call
    // leaves no older castle behind.
    info = std::make_shared<pc::RspMyBuildingInfo_data>();
    pc::BuildingObj castle;
    castle.Type = static_cast<uint16_t>(nDataTables::BuildingType::BT_Castle);
    castle.Level = level;
    info->Buildings = std::vector<pc::BuildingObj>{castle};
  }
  void ReplyPositions(std::vector<pc::FieldPos> list) {
    auto rsp = std::make_shared<pc::RspGetRaidMonsterPos_data>();
    rsp->RaidMonsterPosInfo = std::move(list);
    ReplyLast(rsp);
  }
  void ReplyRanking(int32_t rank) {
    auto rsp = std::make_shared<pc::RspGetCurrentRankingBy_data>();
    rsp->RankingInfo = std::make_shared<pc::RankingInfoForActionPoint>();
    rsp->RankingInfo->Ranking = rank;
    ReplyLast(rsp);
  }
  // The next raid start: `in` seconds from the server time.
  void NextRaidIn(int64_t in) {
    // The start is a fixed moment worked out at the call and does not follow the clock, so a test
    // must call this again once that moment has passed.
    svc_.rules.nextReset[nDataTables::RepeatWorkType::RWT_RaidEventStartDate] =
        svc_.net.time + in * kSec;
  }
  int Count(const std::string& what) const {
    // Adds the view's "v:" prefix, so callers pass the bare event name.
    return static_cast<int>(std::count(journal_.begin(), journal_.end(), "v:" + what));
  }
  RaidView* view_ = nullptr;
};

TEST_F(HubWorldRaidTest, TheNearestRaidMonsterIsStrictlyNearerAndTheFirstOfATieWins) {
  using routine::HubWorldRaid;
  const std::vector<int32_t> town{500, 500};
  EXPECT_FALSE(HubWorldRaid::NearestRaidMonster({}, town));
  // Squared distances from (500, 500) are 25, 25 and 2, so the last entry wins although it comes
  // last.
  EXPECT_EQ(HubWorldRaid::NearestRaidMonster({At(503, 504), At(496, 497), At(501, 501)}, town),
            (std::vector<int32_t>{501, 501}));
  // (503, 504) and (496, 497) are both five tiles away.
  EXPECT_EQ(HubWorldRaid::NearestRaidMonster({At(503, 504), At(496, 497)}, town),
            (std::vector<int32_t>{503, 504}));
}

TEST_F(HubWorldRaidTest, WithoutARaidMonsterTheJumpOnlyShowsTheToast) {
  hub_->MoveToRaidMonster();
  ReplyPositions({});
  EXPECT_EQ(svc_.popups.events, (std::vector<std::string>{"notify:String_UI_EventHall:87"}));
  EXPECT_TRUE(svc_.ui.stateChanges.empty());
  // The stored map centre must stay untouched too, or the next visit to the map would open on a
  // tile nobody chose.
  EXPECT_TRUE(core::GameData::FieldInfo()->centerCoordinate.empty());
}

TEST_F(HubWorldRaidTest, FromTheTownTheJumpOpensTheMapOnTheMonsterThenPointsAtIt) {
  std::function<void()> built;
  routine::GetFieldHooks().changeStateToField = [&](std::function<void()> done) {
    // Holds the completion back instead of running it, so the test can look at the state between
    // the request for the map and the map being built.
    built = std::move(done);
  };
  std::vector<int32_t> before;
  routine::GetFieldHooks().setBeforeCenterCoordinate = [&](const std::vector<int32_t>& c) {
    before = c;
  };
  hub_->MoveToRaidMonster();
  // The second monster is the nearer: 5 and 5 tiles off against 20 and 30.
  ReplyPositions({At(520, 530), At(505, 505)});
  EXPECT_EQ(core::GameData::FieldInfo()->centerCoordinate, (std::vector<int32_t>{505, 505}));
  // The map takes the tile as its last centre too (once left at the old one).
  EXPECT_EQ(before, (std::vector<int32_t>{505, 505}));
  ASSERT_TRUE(built);
  // The pointer must wait for the map; before the build ends there is nothing to point on.
  EXPECT_TRUE(journal_.empty());
  built();
  EXPECT_EQ(journal_, (Journal{"v:pointer 505,505"}));
  routine::GetFieldHooks().setBeforeCenterCoordinate = nullptr;
}

TEST_F(HubWorldRaidTest, OnTheMapTheJumpClosesThePopupsAndMovesTheViewport) {
  svc_.ui.state = NetGameState::Field;
  std::vector<int32_t> moved;
  routine::GetFieldHooks().moveViewport = [&](const std::vector<int32_t>& c) { moved = c; };
  hub_->MoveToRaidMonster();
  ReplyPositions({At(490, 480)});
  // In the field state no state change is needed: popups close once and the viewport moves
  // straight to the tile.
  EXPECT_EQ(svc_.ui.closeAll, 1);
  EXPECT_EQ(moved, (std::vector<int32_t>{490, 480}));
}

TEST_F(HubWorldRaidTest, TheContinentMapTicksOncePerFrameHoweverOftenItOpens) {
  hub_->StartContinentMapRaidTimer();
  // The second start must replace the first timer. If both ran, the three frames below would give
  // six ticks.
  hub_->StartContinentMapRaidTimer();
  journal_.clear();
  Frames(3, 0.1);
  EXPECT_EQ(Count("tick"), 3);
  hub_->StopContinentMapRaidTimer();
  Frames(3, 0.1);
  EXPECT_EQ(Count("tick"), 3);
}

TEST_F(HubWorldRaidTest, ThePopupWaitsForBothRankingsAndTheDetail) {
  auto buildings = std::make_shared<nDataTables::cBuildingTable>();
  nDataTables::cBuild_Buildings hall;
  hall.BuildingType = nDataTables::BuildingType::BT_HallOfWar;
  hall.Level = 1;
  // This row's 5 is the castle level from which the cases below expect the tutorial: 4 is too low,
  // 5 is enough.
  hall.BuildingLevel1 = 5;
  buildings->Build_Buildings.push_back(hall);
  datatables::Install(buildings);

  struct Case {
    bool alliance;
    int castle;
    bool tutorial;
  };
  // One condition fails at a time: castle 9 but no alliance, then an alliance with castle 4, then
  // both met exactly at the limit.
  for (const Case c : {Case{false, 9, false}, Case{true, 4, false}, Case{true, 5, true}}) {
    SCOPED_TRACE(std::to_string(c.alliance) + " " + std::to_string(c.castle));
    svc_.rules.inAlliance = c.alliance;
    SetCastle(c.castle);
    svc_.tutorial.played.clear();
    svc_.popups.events.clear();
    // Sent requests pile up over the loop, so each case indexes from where it began.
    const std::size_t first = svc_.net.sent.size();
    hub_->OpenFieldRaidMonsterInfoPopup({505, 505});
    ReplyRanking(3);
    ReplyRanking(7);
    // Two of the three answers are in, and the popup must still hold back until the detail
    // arrives.
    EXPECT_TRUE(svc_.popups.events.empty());
    ASSERT_EQ(svc_.net.sent.size(), first + 3);
    EXPECT_EQ(svc_.net.Request<pc::ReqGetCurrentRankingBy_data>(first)->RankingType, 1);
    EXPECT_EQ(svc_.net.Request<pc::ReqGetCurrentRankingBy_data>(first + 1)->RankingType, 2);
    EXPECT_EQ(svc_.net.Request<pc::ReqGetRaidMonsterDetailInfo_data>(first + 2)->Pos,
              (std::vector<int32_t>{505, 505}));
    auto detail = std::make_shared<pc::RspGetRaidMonsterDetailInfo_data>();
    detail->RaidInfo = std::make_shared<pc::FieldRaidMonsterDetailInfo>();
    detail->RaidInfo->Level = 2;
    ReplyLast(detail);
    EXPECT_EQ(svc_.popups.events, (std::vector<std::string>{"popup:133"}));
    ASSERT_EQ(svc_.popups.popupArgs.size(), 4u);
    EXPECT_EQ(
        std::any_cast<std::shared_ptr<pc::FieldRaidMonsterDetailInfo>>(svc_.popups.popupArgs[0]),
        detail->RaidInfo);
    // The last argument carries the second ranking reply, rank 7; a 3 here would mean that the two
    // rankings were swapped.
    EXPECT_EQ(
        std::any_cast<std::shared_ptr<pc::RankingInfoForActionPoint>>(svc_.popups.popupArgs[3])
            ->Ranking,
        7);
    EXPECT_EQ(!svc_.tutorial.played.empty(), c.tutorial);
  }
}

TEST_F(HubWorldRaidTest, ARankingReplyWithoutARowStillCallsBackOtherErrorsDoNot) {
  using nDataTables::ErrorCode;
  for (ErrorCode e : {ErrorCode::EC_None, ErrorCode::EC_InvalidParam,
                      ErrorCode::EC_NoAllianceJoined, ErrorCode::EC_ResourceAlreadyUsed}) {
    SCOPED_TRACE(base::EnumName(e));
    int called = 0;
    svc_.net.errors.clear();
    hub_->ReqGetCurrentRanking(nDataTables::ActionPointRankingType::APRT_RaidEvent_Alliance,
                               [&](const auto&) { ++called; });
    EXPECT_EQ(svc_.net.sent.back().sendType, net::SendType::NotUseCommonErrorAction);
    // RankingInfo stays unset in each case, so the callback has to cope with a missing row.
    auto rsp = std::make_shared<pc::RspGetCurrentRankingBy_data>();
    rsp->Error = e;
    ReplyLast(rsp);
    // Three of the four codes, the two error codes among them, count as a usable answer and raise
    // no error; the fourth is reported and must not call back.
    const bool usable = e != ErrorCode::EC_ResourceAlreadyUsed;
    EXPECT_EQ(called, usable ? 1 : 0);
    EXPECT_EQ(svc_.net.errors.size(), usable ? 0u : 1u);
  }
}

TEST_F(HubWorldRaidTest, EachRaidStartIsAnnouncedOnceFromCastleLevelFive) {
  NextRaidIn(3);
  SetCastle(4);
  hub_->StartCoroutineNotiAppearRaidMonster();
  // Four seconds of frames carry the clock past the start set 3 s ahead, and castle level 4 must
  // keep it silent.
  Frames(4, 1.0);  // the start passes: the next one is a day away
  NextRaidIn(86400);
  Frames(3, 1.0);
  EXPECT_EQ(Count("appear"), 0);

  SetCastle(5);
  NextRaidIn(2);
  hub_->StartCoroutineNotiAppearRaidMonster();
  Frames(2, 1.0);
  NextRaidIn(86400);
  Frames(3, 1.0);
  EXPECT_EQ(Count("appear"), 1);
  // More frames after the announcement show that a start already passed is not announced again.
  Frames(5, 1.0);
  EXPECT_EQ(Count("appear"), 1);
}

TEST_F(HubWorldRaidTest, RaidsGoOnBeingAnnouncedWhileAndAfterTheTutorialWaits) {
  svc_.tutorial.playable = true;
  svc_.popups.anyPopupOpen = true;  // the tutorial waits for a free town
  NextRaidIn(2);
  hub_->StartCoroutineNotiAppearRaidMonster();
  // Two raid starts pass while the popup still blocks the tutorial, so an announcement loop that
  // waited for the tutorial would miss the second.
  for (int raid = 0; raid < 2; ++raid) {
    NextRaidIn(2);
    Frames(2, 1.0);
    NextRaidIn(600);
    Frames(3, 1.0);
  }
  EXPECT_EQ(Count("appear"), 2);
  EXPECT_TRUE(svc_.tutorial.played.empty());
  svc_.rules.inAlliance = true;
  svc_.popups.anyPopupOpen = false;
  Frame(0.1);
  // Two raids were announced during the wait, yet the tutorial plays once, on the first frame
  // after the town is free.
  EXPECT_EQ(
      svc_.tutorial.played,
      (std::vector<ContentsTutorialGroupType>{ContentsTutorialGroupType::CTGT_RaidMonsterAppear}));
}

}  // namespace
}  // namespace hubtest
