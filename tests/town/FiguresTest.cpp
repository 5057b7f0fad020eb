/*
 * Checks the figures that move or stand about the town: the goods coach, drill ground models,
 * thieves, forests over unopened ground and the icon over an NPC's head. Tests build small scenes
 * from engine objects, put server data into the shared GameData or pass it to handlers, and step
 * time with Frames. Whatever the components ask of the server or the screen lands in services_,
 * whose counters and stored callbacks the tests read or run in place of an answer. Fields and
 * waypoints are generally set before the first frame, in which a component starts up.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "TownTestSupport.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "engine/Animation.h"
#include "protocol/CoreRecords.h"
#include "protocol/TownCommands.h"
#include "support/GameDataReset.h"
#include "support/Ticks.h"
#include "ui/Timers.h"
#include "town/DrillGround.h"
#include "town/ResourceForest.h"
#include "town/TownCoach.h"
#include "town/TownNPC.h"
#include "town/TownRandom.h"
#include "town/TownThieves.h"
#include "town/WaypointFollower.h"
#include "ui/Animations.h"
#include "widgets/Controls.h"
#include "widgets/Sprite.h"

namespace town {
namespace {

using engine::Vec3;
using nDataTables::UnitGroupType;
using nDataTables::UnitType;
namespace pc = packet_client2continent;

using testsupport::kSec;

class FiguresTest : public testing::TownTest {
 protected:
  // The test framework builds a new fixture object for each test, so this guard covers exactly one
  // test's use of the shared GameData.
  test::ScopedGameDataReset gameData_;
};

// ---- Coach ---------------------------------------------------------------------------------

TEST_F(FiguresTest, CoachPlaceFollowsTheServerClock) {
  // Both offsets are now minus the event, so a negative one lies ahead. The road is 30 units long
  // and the coach covers one unit a second: 10 s before the goods are due it stands at 30 - 10 =
  // 20, and 10 s after a gathering it has gone back 10 from the stop, again 20. Overdue goods hold
  // it at 30. Outside both trips it is parked at x 10000.
  struct Case {
    const char* name;
    int64_t nowFromCan, nowFromLast;
    CoachMoving::CoachType type;
    float x;
    bool cargo;
  } cases[] = {
      {"10 s before the goods are due", -10 * kSec, 3600 * kSec, CoachMoving::CoachType::In, 20,
       true},
      {"10 s after a gathering", -3600 * kSec, 10 * kSec, CoachMoving::CoachType::Out, 20, false},
      {"long after the goods were due", 600 * kSec, 3600 * kSec, CoachMoving::CoachType::In, 30,
       true},
      {"long before", -3600 * kSec, 3600 * kSec, CoachMoving::CoachType::Blind, 10000, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int64_t now = 100000 * kSec;
    auto rsp = std::make_shared<pc::RspTownCoachInfo_data>();
    rsp->Info = std::make_shared<pc::MyTownCoachInfo>();
    // Turns the offset back into a time: -10 s gives now + 10 s, goods still to come.
    rsp->Info->CanGatherTime = now - c.nowFromCan;
    rsp->Info->LastGatherTime = now - c.nowFromLast;
    core::GameData::MyTownInfo->TownCoachInfo_data = rsp;
    services_.serverTime = now;
    engine::Object* entry = engine_->CreateObject("Entry");
    engine::Object* stop = engine_->CreateObject("Stop");
    stop->SetPosition({30, 0, 0});
    engine::Object* o = engine_->CreateObject("Coach");
    auto* clips = o->AddComponent<engine::Animation>();
    clips->AddClip(std::make_shared<engine::AnimationClip>("Walk", 1.0f, engine::WrapMode::Loop));
    clips->AddClip(std::make_shared<engine::AnimationClip>("Idle", 1.0f, engine::WrapMode::Loop));
    auto* coach = o->AddComponent<CoachMoving>();
    coach->cargo = o->CreateChild("Cargo");
    // The road has to be known before the first frame, where the coach works out its place from
    // the server clock.
    coach->waypointList = {entry, stop};
    Frames(1);
    EXPECT_EQ(coach->coachType, c.type);
    EXPECT_NEAR(o->Position().x, c.x, 1e-3);
    EXPECT_EQ(coach->cargo->ActiveSelf(), c.cargo);
    // The cases share object names, so each scene is removed and given a frame to go before the
    // next is built.
    for (auto* x : {entry, stop, o}) engine_->Destroy(x);
    Frames(1);
  }
}

TEST_F(FiguresTest, CoachArrivesAtItsStopExactlyWhenTheGoodsAreDue) {
  const int64_t can = 5000 * kSec;
  auto rsp = std::make_shared<pc::RspTownCoachInfo_data>();
  rsp->Info = std::make_shared<pc::MyTownCoachInfo>();
  rsp->Info->CanGatherTime = can;
  rsp->Info->LastGatherTime = 0;
  core::GameData::MyTownInfo->TownCoachInfo_data = rsp;
  // 40 s is more than the 30 s the trip takes, so the coach is not on the road yet. At 29 s,
  // below, it is.
  services_.serverTime = can - 40 * kSec;
  engine::Object* entry = engine_->CreateObject("Entry");
  engine::Object* stop = engine_->CreateObject("Stop");
  stop->SetPosition({30, 0, 0});
  auto* coach = engine_->CreateObject("Coach")->AddComponent<CoachMoving>();
  coach->waypointList = {entry, stop};
  Frames(1);
  EXPECT_EQ(coach->coachType, CoachMoving::CoachType::Blind);
  EXPECT_EQ(services_.coachTimerStarts, 1);
  services_.serverTime = can - 29 * kSec;
  Frames(1);
  EXPECT_EQ(coach->coachType, CoachMoving::CoachType::In);
  services_.serverTime = can;
  Frames(1);
  EXPECT_NEAR(coach->GetObject().Position().x, 30, 1e-3);
  // Both handlers run while the record still holds the old times. The record then gets the new
  // ones, as after a gathering at the due moment.
  coach->OnFinishTownCoachTimer();
  coach->OnGatherTownCoachItem();
  rsp->Info->LastGatherTime = can;
  rsp->Info->CanGatherTime = can + 3600 * kSec;
  // 31 s is one second more than the way out takes, and the next goods are an hour off, so neither
  // trip is under way.
  services_.serverTime = can + 31 * kSec;
  Frames(1);
  EXPECT_EQ(coach->coachType, CoachMoving::CoachType::Blind);
}

TEST_F(FiguresTest, CoachTimesAtTheEndsOfTheRangeSaturate) {
  // One above the minimum, so that its negation still fits in an int64_t. Even so, now - kLow is
  // beyond the maximum, and signed overflow is undefined in C++, so the difference has to stop at
  // the end of the range.
  constexpr int64_t kLow = std::numeric_limits<int64_t>::min() + 1;
  constexpr int64_t kHigh = std::numeric_limits<int64_t>::max();
  struct Case {
    int64_t can, last;
    CoachMoving::CoachType type;
  } const cases[] = {
      {kLow, kHigh, CoachMoving::CoachType::In},     // due since forever
      {kHigh, kLow, CoachMoving::CoachType::Blind},  // never due, never gathered
      {kHigh, kHigh, CoachMoving::CoachType::Out},   // gathered in the far future
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.can);
    auto rsp = std::make_shared<pc::RspTownCoachInfo_data>();
    rsp->Info = std::make_shared<pc::MyTownCoachInfo>();
    rsp->Info->CanGatherTime = c.can;
    rsp->Info->LastGatherTime = c.last;
    core::GameData::MyTownInfo->TownCoachInfo_data = rsp;
    services_.serverTime = 100000 * kSec;
    engine::Object* entry = engine_->CreateObject("Entry");
    engine::Object* stop = engine_->CreateObject("Stop");
    auto* coach = engine_->CreateObject("Coach")->AddComponent<CoachMoving>();
    coach->waypointList = {entry, stop};
    Frames(2);
    EXPECT_EQ(coach->coachType, c.type);
    for (auto* x : {entry, stop, &coach->GetObject()}) engine_->Destroy(x);
    Frames(1);
  }
}

// ---- Drill ground --------------------------------------------------------------------------

TEST_F(FiguresTest, DrillGroundModelsPerTroopGroup) {
  // The numbers are just distinct keys. What a type is comes from its row, which gives the group,
  // the tier and whether it is a nation unit.
  const auto sword = static_cast<UnitType>(1), cav = static_cast<UnitType>(2),
             nationCav = static_cast<UnitType>(3), pike = static_cast<UnitType>(4);
  // 25 swordsmen fill three slots but 25 cavalry two, so a cavalry model stands for more troops.
  // The nation cavalry goes ahead of tier 3 cavalry despite its own tier 1, and its single model
  // covers slots 1 to 4, which puts the next model in slot 5.
  struct Case {
    const char* name;
    std::vector<DrillUnitRow> rows;
    std::map<UnitType, int64_t> totals;
    int slots;
    std::vector<int> placedSlots;
  } cases[] = {
      {"25 swordsmen",
       {{sword, UnitGroupType::UGT_Swordman, 1, false}},
       {{sword, 25}},
       10,
       {1, 2, 3}},
      {"25 cavalry", {{cav, UnitGroupType::UGT_Cavalry, 1, false}}, {{cav, 25}}, 10, {1, 2}},
      {"15 nation cavalry take four slots, the next model starts after them",
       {{cav, UnitGroupType::UGT_Cavalry, 3, false},
        {nationCav, UnitGroupType::UGT_Cavalry, 1, true}},
       {{nationCav, 15}, {cav, 1}},
       10,
       {1, 5}},
      {"a count of 0 takes no slot",
       {{sword, UnitGroupType::UGT_Swordman, 1, false}},
       {{sword, 0}},
       10,
       {}},
      {"too few slots: higher tiers first",
       {{sword, UnitGroupType::UGT_Swordman, 1, false},
        {pike, UnitGroupType::UGT_Swordman, 2, false}},
       {{sword, 30}, {pike, 20}},
       3,
       {1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The layout takes the slot count and the model check as callables, so it can be tested
    // without any scene. Here each type counts as loaded.
    auto placed = LayoutDrillGround(
        c.rows, c.totals, [&](UnitGroupType) { return c.slots; }, [](UnitType) { return true; });
    std::vector<int> slots;
    for (const auto& p : placed) slots.push_back(p.slot);
    EXPECT_EQ(slots, c.placedSlots);
  }
  // Slot numbers do not tell who stands in them, so the crowded case is laid out again to read the
  // types: the tier 2 pike is placed first and the tier 1 sword gets what is left of the three
  // slots.
  auto placed = LayoutDrillGround(
      {{sword, UnitGroupType::UGT_Swordman, 1, false},
       {pike, UnitGroupType::UGT_Swordman, 2, false}},
      {{sword, 30}, {pike, 20}}, [](UnitGroupType) { return 3; }, [](UnitType) { return true; });
  EXPECT_EQ(placed[0].type, pike);
  EXPECT_EQ(placed[2].type, sword);
  // A type without a display row or a loaded model shows nobody and leaves its slots free.
  auto withoutModel = LayoutDrillGround(
      {{sword, UnitGroupType::UGT_Swordman, 1, false},
       {pike, UnitGroupType::UGT_Swordman, 2, false}},
      {{sword, 25}, {pike, 20}}, [](UnitGroupType) { return 10; },
      [&](UnitType t) { return t != pike; });
  // The pike would have gone first. With no model it must not use up slots, so the three swords
  // start at slot 1.
  ASSERT_EQ(withoutModel.size(), 3u);
  for (const auto& p : withoutModel) EXPECT_EQ(p.type, sword);
  EXPECT_EQ(withoutModel[0].slot, 1);
}

TEST_F(FiguresTest, DrillGroundPutsModelsInNamedSlotsAndEmptiesThemOnTheNextLayout) {
  // Slots are found by name: a child called after the troop group, and under it children numbered
  // from 1.
  engine::Object* points = engine_->CreateObject("DrillGroundUnitPoints");
  engine::Object* group = points->CreateChild("UGT_Swordman");
  for (int i = 1; i <= 4; ++i) group->CreateChild(std::to_string(i));
  engine::Object* model = engine_->CreateObject("Ground_Sword");
  auto* ground = engine_->CreateObject("Town")->AddComponent<DrillGround>();
  ground->DrillGroundUnitPoints = points;
  const auto sword = static_cast<UnitType>(1);
  ground->DrillgroundUnitObjDic[sword] = model;
  std::vector<DrillUnitRow> rows{{sword, UnitGroupType::UGT_Swordman, 1, false}};
  ground->UpdateDrillGroundUnit(rows, {{sword, 25}});
  // 25 troops give three models, so slot 3 is filled and slot 4 stays empty.
  EXPECT_EQ(group->Find("3")->ChildCount(), 1);
  EXPECT_EQ(group->Find("4")->ChildCount(), 0);
  // Going down to 5 troops leaves one model. The frame that follows lets the old models go before
  // the children are counted.
  ground->UpdateDrillGroundUnit(rows, {{sword, 5}});
  Frames(1);
  EXPECT_EQ(group->Find("1")->ChildCount(), 1);
  EXPECT_EQ(group->Find("2")->ChildCount(), 0);
  // The dictionary holds the number of troops, 5, and not the number of models, 1.
  EXPECT_EQ(ground->DrillgroundUnitDic[sword], 5);
}

// ---- Thieves -------------------------------------------------------------------------------

class ThiefTest : public FiguresTest {
 protected:
  // Sets up thief points and a saved thief count, then runs one frame so that the walking copies
  // have started. The count has to be in MyTownInfo before InitThief, which takes from there how
  // many to place. Count and points may differ: 20 thieves on 14 points give 14 walkers.
  TownThieves* MakeTown(int points, int count) {
    core::GameData::MyTownInfo->TownThiefCount = count;
    tpl_ = engine_->CreateObject("Thief_A");
    tpl_->CreateChild("FixRotation");
    tpl_->AddComponent<engine::Animation>();
    tpl_->AddComponent<ThiefInfo>();
    // The template stays hidden, since its copies are what should walk.
    tpl_->SetActive(false);
    auto* thieves = engine_->CreateObject("MyTown")->AddComponent<TownThieves>();
    for (int i = 0; i < points; ++i) {
      auto* f =
          engine_->CreateObject("ThiefPoint" + std::to_string(i))->AddComponent<WaypointFollower>();
      f->InitStart = false;
      thieves->thiefPointList.push_back(f);
    }
    thieves->InitThief({tpl_});
    Frames(1);
    return thieves;
  }
  // The index is a place in the current list, which shrinks as thieves go. Tests that follow one
  // thief keep the pointer, because index 0 may mean another thief after a catch.
  ThiefInfo* Walking(TownThieves* t, int i) {
    return t->walkingThiefList[i]->GetComponent<ThiefInfo>();
  }
  // Taps until the thief is at its end and returns the number of taps. A thief already there gives
  // 0, and the limit of 100 keeps a thief that cannot be caught from hanging the test.
  static int TapsToCatch(ThiefInfo* thief) {
    int taps = 0;
    while (!thief->CheckBeAttackedLast() && taps < 100) {
      thief->OnClickThief();
      ++taps;
    }
    return taps;
  }
  // Builds a reward answer that names no thief, so the observers must work out whose it is. The
  // thieves hear it before the town does. A count of 0 means that the thief escaped.
  void Reply(int64_t count) {
    pc::RspTakeCatchThiefReward_data rsp;
    rsp.RewardItem = std::make_shared<pc::InvenItem>();
    rsp.RewardItem->ItemType = 7;
    rsp.RewardItem->ItemCount = count;
    // The hub's fan-out: every observer of the town hears the reply.
    for (auto* t : engine_->FindComponents<ThiefInfo>()) t->OnTakeCatchThiefReward(rsp);
    for (auto* t : engine_->FindComponents<TownThieves>()) t->OnTakeCatchThiefReward(rsp);
  }
  engine::Object* tpl_ = nullptr;
};

TEST_F(ThiefTest, AThiefNeedsTwoToFiveTaps) {
  auto* thieves = MakeTown(1, 1);
  ThiefInfo* thief = Walking(thieves, 0);
  // Both start outside the expected range, so the first seed replaces them.
  int fewest = 100, most = 0;
  for (uint32_t seed = 0; seed < 300; ++seed) {
    // Seeding has to come before SetInfo, which draws the hit points. SetInfo must also make the
    // thief whole again, as the same one is caught for all 300 seeds.
    TownRandom().Seed(seed);
    thief->SetInfo();
    EXPECT_GE(thief->maxHP, 3000);
    EXPECT_LE(thief->maxHP, 5000);
    int taps = TapsToCatch(thief);
    fewest = std::min(fewest, taps);
    most = std::max(most, taps);
  }
  // Exact equality shows that both 2 and 5 taps do occur; a bare range check would pass without
  // that.
  EXPECT_EQ(fewest, 2);
  EXPECT_EQ(most, 5);
}

TEST_F(ThiefTest, ATapAtZeroDoesNothingAndEachReplyActsForOneThief) {
  auto* thieves = MakeTown(3, 3);
  ThiefInfo* a = Walking(thieves, 0);
  ThiefInfo* b = Walking(thieves, 1);
  TapsToCatch(a);
  TapsToCatch(b);
  EXPECT_EQ(services_.rewardRequests, 2);
  // Every tap that lands shows its hit; a tap on a caught thief shows nothing.
  const int hits = services_.thiefHitEffects;
  // Two thieves at two taps or more each make at least four hits.
  EXPECT_GE(hits, 4);
  a->OnClickThief();
  EXPECT_EQ(services_.rewardRequests, 2);
  EXPECT_EQ(services_.thiefHitEffects, hits);
  Reply(100);
  // Both thieves are waiting, and the first answer goes to a, which asked first.
  EXPECT_TRUE(a->isDead);
  EXPECT_FALSE(b->isDead);
  Frames(1);
  ASSERT_EQ(services_.shownRewards.size(), 1u);
  EXPECT_EQ(services_.shownRewards[0], (std::pair<uint16_t, int64_t>{7, 100}));
  Frames(130);  // 2 s of "Die", then hidden
  EXPECT_FALSE(a->GetObject().ActiveSelf());
  EXPECT_EQ(thieves->walkingThiefList.size(), 2u);
  EXPECT_EQ(core::GameData::MyTownInfo->TownThiefCount, 2);
  EXPECT_EQ(services_.savedThiefCounts.back(), 2);
  Reply(0);  // the second reply is b's: an escape, without a reward
  EXPECT_TRUE(b->isDead);
  Frames(100);
  EXPECT_FALSE(b->GetObject().ActiveSelf());
  // The escape adds no reward, so the list still holds the one from the first reply.
  EXPECT_EQ(services_.shownRewards.size(), 1u);
}

TEST_F(ThiefTest, ARefusedRewardLeavesItsThiefAtZeroUntilTheTownIsBuiltAgain) {
  auto* thieves = MakeTown(2, 2);
  ThiefInfo* a = Walking(thieves, 0);
  ThiefInfo* b = Walking(thieves, 1);
  TapsToCatch(a);
  TapsToCatch(b);
  // The failure callbacks are stored in the order of the requests, so index 0 belongs to a.
  services_.rewardFailures[0]();  // a's reward refused
  EXPECT_LE(a->curHP, 0);
  a->OnClickThief();
  EXPECT_EQ(services_.rewardRequests, 2);  // a tap on it asks nothing
  // After the refusal a no longer waits for an answer. If it still did, it would take this reply
  // and b would be left walking.
  Reply(10);                               // b's reply reaches b, not a
  EXPECT_TRUE(b->isDead);
  EXPECT_FALSE(a->isDead);
  Reply(3);  // a later reply goes past a
  EXPECT_FALSE(a->isDead);
  Frames(130);  // b caught and gone; a keeps walking
  // Two replies were sent but one reward is shown, because the second found no thief waiting for
  // it.
  EXPECT_EQ(services_.shownRewards.size(), 1u);
  EXPECT_TRUE(a->GetObject().ActiveSelf());
  EXPECT_EQ(core::GameData::MyTownInfo->TownThiefCount, 1);
  // The saved count has gone from 2 to 1, so building again places a single thief, with full hit
  // points.
  thieves->InitThief({tpl_});  // the town built again: a's thief walks whole
  Frames(1);
  ASSERT_EQ(thieves->walkingThiefList.size(), 1u);
  ThiefInfo* again = Walking(thieves, 0);
  EXPECT_EQ(again->curHP, again->maxHP);
  EXPECT_GT(again->curHP, 0);
  TapsToCatch(again);
  // Two requests from before plus the new one: the rebuilt thief can be caught and asked for
  // again.
  EXPECT_EQ(services_.rewardRequests, 3);
}

TEST_F(ThiefTest, TheCountStaysWithinTheLimitAndCaughtThievesAreReplaced) {
  auto* thieves = MakeTown(14, 20);
  EXPECT_EQ(thieves->walkingThiefList.size(), 14u);  // cut to the thief points
  // The count written back is held to 12, although 14 thieves were placed.
  EXPECT_EQ(services_.savedThiefCounts.back(), 12);
  thieves->OnNotiSpawnThief();
  EXPECT_EQ(core::GameData::MyTownInfo->TownThiefCount, 12);
  // Catch three; the timer keeps raising the count, and thieves come back up to 12.
  for (int i = 0; i < 3; ++i) {
    // Index 0 works each time because the list moves up once a caught thief is gone.
    TapsToCatch(Walking(thieves, 0));
    Reply(1);
    Frames(130);
  }
  // 14 walkers less three caught leave 11. The five ticks below could add five, but there is room
  // for one before the limit of 12.
  EXPECT_EQ(thieves->walkingThiefList.size(), 11u);
  for (int tick = 0; tick < 5; ++tick) {
    ++core::GameData::MyTownInfo->TownThiefCount;
    thieves->OnNotiSpawnThief();
  }
  EXPECT_EQ(thieves->walkingThiefList.size(), 12u);
  // Goes through all the counts saved on the way, since a wrong value in between would not show in
  // the last one.
  for (int n : services_.savedThiefCounts) {
    EXPECT_GE(n, 0);
    EXPECT_LE(n, 12);
  }
}

TEST_F(ThiefTest, NoTemplateForTheAgeLeavesNoThief) {
  core::GameData::MyTownInfo->TownThiefCount = 6;
  auto* thieves = engine_->CreateObject("MyTown")->AddComponent<TownThieves>();
  // An empty template list must bring the count of 6 down to 0 in the game data and in the saved
  // value alike. MakeTown is not used because it passes a template.
  thieves->InitThief({});
  EXPECT_EQ(core::GameData::MyTownInfo->TownThiefCount, 0);
  EXPECT_EQ(services_.savedThiefCounts.back(), 0);
}

TEST_F(ThiefTest, TheTutorialThiefVanishesOnTheFinishingTapWithoutARequest) {
  auto* thief = engine_->CreateObject("TutorialThief")->AddComponent<ThiefInfo>();
  // Set before the first frame, so the thief starts up as the tutorial one. It has no TownThieves
  // around it and must manage alone.
  thief->isForTutorial = true;
  Frames(1);
  TapsToCatch(thief);
  EXPECT_TRUE(thief->IsDestroyed());
  EXPECT_EQ(services_.rewardRequests, 0);
}

// ---- Resource forest -----------------------------------------------------------------------

TEST_F(FiguresTest, ForestsCoverGroupsNotYetOpened) {
  using G = nDataTables::BuildingPointGroupType;
  // Each row pairs a group with the castle level it needs. At level 3 with nothing owned, groups 1
  // and 2 are covered, while group 3 with its 99 gets no forest even then. With groups 1 and 2
  // owned at level 11, group 2 is covered again because 11 is below 12.
  std::vector<ForestRow> rows{{G::BPGT_Group1, 5}, {G::BPGT_Group2, 12}, {G::BPGT_Group3, 99}};
  struct Case {
    std::vector<int16_t> owned;
    int level;
    std::vector<int> forests;
  } cases[] = {
      {{}, 3, {1, 2}},
      {{1}, 5, {2}},
      {{1, 2}, 11, {2}},  // owned, but the castle is below the group's level again
      {{1, 2, 3}, 20, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ForestsToPlace(rows, c.owned, c.level), c.forests);
}

TEST_F(FiguresTest, ForestOpeningRequestsOnceAndAFailureLeavesItTappable) {
  engine::Object* points = engine_->CreateObject("ResourceForestPoints");
  engine::Object* tpl = engine_->CreateObject("ResourceForest_1");
  auto* f = tpl->AddComponent<ResourceForest>();
  f->resourceBuildingPointGroupType = nDataTables::BuildingPointGroupType::BPGT_Group1;
  f->treeObj = tpl->CreateChild("Trees");
  auto* button = tpl->CreateChild("Tree")->AddComponent<widgets::UIButton>();
  f->tresButtonList = {button};
  // OnSetEffect is called once these two children exist, so that it can pick up the effects.
  tpl->CreateChild("E_open");
  tpl->CreateChild("E_End");
  f->OnSetEffect();
  tpl->SetActive(false);
  int placed = 0;
  std::vector<ForestRow> rows{{nDataTables::BuildingPointGroupType::BPGT_Group1, 5}};
  // Counts how often the forests are asked to be placed anew, which must happen once, at the very
  // end of the opening.
  std::function<void()> again = [&] { ++placed; };
  // No group is owned and the castle is at level 10, above the 5 in the row, so the placed forest
  // is one that can be opened.
  PlaceForests(
      *points, rows, {}, 10, [&](int) { return tpl; }, again);
  // The copy comes from a hidden template and has to be active for the frame that starts it.
  points->GetChild(0)->SetActive(true);
  Frames(1);
  auto* forest = points->GetChild(0)->GetComponent<ResourceForest>();
  EXPECT_TRUE(forest->openableEffect->ActiveSelf());
  widgets::EventDelegate::Execute(forest->tresButtonList[0]->onClick);
  ASSERT_EQ(services_.confirms.size(), 1u);
  // Running the stored callback is the player's yes. The request goes out at this point and
  // checkOpened then blocks further taps.
  services_.confirms[0]();
  EXPECT_TRUE(forest->checkOpened);
  ASSERT_EQ(services_.openRequests.size(), 1u);
  EXPECT_EQ(services_.openRequests[0].first, 1);
  forest->OnOpen();  // requested: a tap does nothing
  EXPECT_EQ(services_.confirms.size(), 1u);
  // The second half of the stored pair is the failure callback. It must clear checkOpened, or the
  // forest could not be tapped again.
  services_.openRequests[0].second();  // the server refused
  EXPECT_FALSE(forest->checkOpened);
  forest->OnOpen();
  services_.confirms[1]();
  EXPECT_EQ(services_.openRequests.size(), 2u);
  // The opening show starts from the server's notice and not from the request. It runs in two
  // stages: the trees are hidden within 70 frames, and the forests are placed again within the
  // next 70, when checkOpened is cleared too.
  forest->OnNotiOpenBuildingPointGroup(nDataTables::BuildingPointGroupType::BPGT_Group1);
  EXPECT_EQ(services_.sounds, (std::vector<std::string>{"buildfield_expand"}));
  Frames(70);
  EXPECT_FALSE(forest->treeObj->ActiveSelf());
  EXPECT_EQ(placed, 0);
  Frames(70);
  EXPECT_EQ(placed, 1);
  EXPECT_FALSE(forest->checkOpened);
}

TEST_F(FiguresTest, LockedForestTellsTheLevelNeeded) {
  // Level 3 is below the 12 the forest needs, so the tap gives a notice with the needed level and
  // opens no confirmation.
  services_.castleLevel = 3;
  auto* f = engine_->CreateObject("ResourceForest_2")->AddComponent<ResourceForest>();
  f->activeTownLevel = 12;
  f->tresButtonList = {f->GetObject().CreateChild("Tree")->AddComponent<widgets::UIButton>()};
  Frames(1);
  widgets::EventDelegate::Execute(f->tresButtonList[0]->onClick);
  EXPECT_EQ(services_.levelNotices, (std::vector<int>{12}));
  EXPECT_TRUE(services_.confirms.empty());
}

// ---- NPC head icons ------------------------------------------------------------------------

TEST_F(FiguresTest, NpcShowsOneIconByPriority) {
  engine::Object* icons[5];
  auto* npc = engine_->CreateObject("Elder")->AddComponent<TownNPCObject>();
  npc->objPartsTarget = npc->GetObject().CreateChild("Parts");
  for (int i = 0; i < 5; ++i) {
    icons[i] = engine_->CreateObject("Icon" + std::to_string(i));
    icons[i]->AddComponent<widgets::UIButton>();
    // Templates are stored by index, one for each kind of icon. Each has a button, since the icons
    // are there to be tapped.
    npc->iconTemplates[i] = icons[i];
  }
  npc->SetGreatmanType(1000, 2, true);
  EXPECT_EQ(npc->idxForIconDepth, 6);
  services_.questBoardOpen = false;
  // With the quest board closed, a quest board icon is refused outright and the current type stays
  // None.
  npc->SetPartsVisible(TownNPCPartsType::QuestBoardWait, true);  // ignored
  EXPECT_EQ(npc->curPartsType, TownNPCPartsType::None);
  services_.questBoardOpen = true;
  services_.inTown = false;
  // Out of town no icon object may be created under the parts target.
  npc->SetPartsVisible(TownNPCPartsType::TipReward, true);  // only the wish
  EXPECT_EQ(npc->objPartsTarget->ChildCount(), 0);
  services_.inTown = true;
  npc->SetPartsVisible(TownNPCPartsType::QuestBoardProgress, true);
  EXPECT_EQ(npc->curPartsType, TownNPCPartsType::QuestBoardProgress);
  // The tip reward outranks quest progress and takes its place. Once it is taken away below, the
  // progress icon returns without being set again, so the lower request has to be remembered.
  npc->SetPartsVisible(TownNPCPartsType::TipReward, true);
  EXPECT_EQ(npc->curPartsType, TownNPCPartsType::TipReward);
  npc->OnPartsClick();
  npc->SetPartsVisible(TownNPCPartsType::TipReward, false);
  EXPECT_EQ(npc->curPartsType, TownNPCPartsType::QuestBoardProgress);
  npc->OnPartsClick();
  // Each click acts on the icon shown at that moment. The 1000 is the value given to
  // SetGreatmanType.
  EXPECT_EQ(services_.npcActions, (std::vector<std::string>{"TipReward", "QuestBoardDetail 1000"}));

  auto* harvest = engine_->CreateObject("HarvestIcon")->AddComponent<TownPartIcon>();
  harvest->progressSprite =
      harvest->GetObject().CreateChild("Fill")->AddComponent<widgets::UISprite>();
  harvest->SetBGProgress(0.4f);
  EXPECT_FLOAT_EQ(harvest->progressSprite->FillAmount(), 0.4f);
}

TEST_F(FiguresTest, WalkOutRunsTheSquadOnTheTownLayerWithTheRunClip) {
  engine::Object* walkGroup = engine_->CreateObject("12_unit_walk");
  engine::Object* a = engine_->CreateObject("A");
  engine::Object* b = engine_->CreateObject("B");
  b->SetPosition({2, 0, 0});
  // The points are 2 units apart at a speed of 60, so both runners arrive within the first few
  // frames. That is what the last checks depend on.
  for (int i = 0; i < 2; ++i) {
    auto* f =
        walkGroup->CreateChild("Runner" + std::to_string(i))->AddComponent<WaypointFollower>();
    f->MoveSpeed = 60;
    f->WaypointGroupList = {
        {WaypointFollower::RepeatStyle::Once, 1, {{a->Weak(), 0}, {b->Weak(), 0}}}};
  }
  walkGroup->SetActive(false);
  engine::Object* model = engine_->CreateObject("Swordman");
  model->CreateChild("Body");
  engine::Object* point = engine_->CreateObject("12");
  auto* ground = engine_->CreateObject("Town")->AddComponent<DrillGround>();
  int laidOut = 0;
  ground->onWalkOutEnd = [&] { ++laidOut; };
  // Without a model there is no squad to send, and the call must return null and do no more.
  EXPECT_EQ(ground->MoveTraningUnit(*point, *walkGroup, nullptr), nullptr);
  engine::Object* squad = ground->MoveTraningUnit(*point, *walkGroup, model);
  ASSERT_NE(squad, nullptr);
  // A weak handle can still be asked after the object is destroyed, which a raw pointer does not
  // allow.
  auto squadHandle = squad->Weak();
  auto runners = squad->GetComponentsInChildren<WaypointFollower>();
  ASSERT_EQ(runners.size(), 2u);
  EXPECT_FALSE(runners[0]->MoveAniIsWalk);
  // Looks at a child inside the copied model, so the layer has to reach the whole tree and not
  // just its root.
  EXPECT_EQ(runners[0]->GetObject().GetChild(0)->Find("Body")->Layer(), ground->townLayer);
  Frames(5);
  auto* unit = runners[0]->TargetUnitAnimation;
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(unit->GetCurrentAnimationType(), ui::UnitAnimationType::Run);
  // Runners arriving end nothing: the group's timer does (next case).
  Frames(20);
  EXPECT_EQ(laidOut, 0);
  EXPECT_NE(squadHandle.Get(), nullptr);
}

// A walk group with its own timer ends when the timer runs out, runners still on their way:
// the ground is laid out once and the group goes.
TEST_F(FiguresTest, AWalkGroupWithATimerEndsWhenTheTimerDoes) {
  engine::Object* walkGroup = engine_->CreateObject("12_unit_walk");
  engine::Object* a = engine_->CreateObject("A");
  engine::Object* b = engine_->CreateObject("B");
  b->SetPosition({600, 0, 0});  // ten seconds away
  auto* f = walkGroup->CreateChild("Runner")->AddComponent<WaypointFollower>();
  // 600 units at a speed of 60 take ten seconds, so the one-second timer must fire with the runner
  // still near the start.
  f->MoveSpeed = 60;
  f->WaypointGroupList = {
      {WaypointFollower::RepeatStyle::Once, 1, {{a->Weak(), 0}, {b->Weak(), 0}}}};
  walkGroup->SetActive(false);  // a template: its timer runs only in the copy
  walkGroup->AddComponent<ui::DestroyTimer>()->SetOnTime(1.0f);
  engine::Object* model = engine_->CreateObject("Swordman");
  engine::Object* point = engine_->CreateObject("12");
  auto* ground = engine_->CreateObject("Town")->AddComponent<DrillGround>();
  int laidOut = 0;
  ground->onWalkOutEnd = [&] { ++laidOut; };
  engine::Object* squad = ground->MoveTraningUnit(*point, *walkGroup, model);
  ASSERT_NE(squad, nullptr);
  auto squadHandle = squad->Weak();
  // After 30 frames the timer is still running and the squad must be there. The 40 that follow
  // take it past its end.
  Frames(30);
  EXPECT_EQ(laidOut, 0);
  EXPECT_NE(squadHandle.Get(), nullptr);
  Frames(40);
  // Exactly one call: the end of the timer and the removal of the group must not both lay out the
  // ground.
  EXPECT_EQ(laidOut, 1);
  EXPECT_EQ(squadHandle.Get(), nullptr);
}

}  // namespace
}  // namespace town
