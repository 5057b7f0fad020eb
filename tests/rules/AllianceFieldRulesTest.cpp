/*
 * Checks the rules for an alliance's buildings on the field, its territory, war lists, ranks and
 * privileges, and new-item notices. Tests prepare the player's own records through Own(), the
 * visible map through View(), and the requirement rows through the shared buildings table, then
 * call the rules::GameUtils helpers on that global state. Messages meant for the player arrive in
 * a recording sink, so a test can tell a silent refusal from an announced one. The same numeric
 * states recur throughout: 2 stands for a building under construction and 3 for a finished one.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/AllianceWarInfo.h"
#include "core/FieldInfo.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceRecords.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/FieldCommands.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/LoginCommands.h"
#include "protocol/MarchRecords.h"
#include "protocol/TownCommands.h"
#include "rules/alliance/AllianceFieldBuildings.h"
#include "rules/alliance/AllianceNewNotices.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/alliance/AllianceWarLists.h"
#include "rules/alliance/AllianceWorldReplies.h"
#include "rules/text/Notices.h"
#include "support/CoreServices.h"
#include "support/GameDataReset.h"
#include "support/Ticks.h"
#include "tables/groups/AllianceBuildingTable.h"
#include "tables/groups/AllianceTable.h"
#include "tables/groups/FieldTable.h"

namespace {

namespace pc = packet_client2continent;
namespace G = rules::GameUtils;
using nDataTables::FieldObjType;
using nDataTables::StackableType;
using S = rules::AllianceBuildingStateType;
using Coord = std::vector<int32_t>;
using testsupport::kSec;

// Stands in for the popups and keeps what would have been shown. OK and notify popups share one
// list, so tests can check text, order and number but not which of the two was opened.
class Toasts : public rules::NoticeSink {
 public:
  std::vector<std::string> shown;
  std::vector<nDataTables::AlliancePrivilegeFunction> lacks;
  void OpenOKPopup(const std::string& t) override { shown.push_back(t); }
  void OpenNotifyPopup(const std::string& t) override { shown.push_back(t); }
  void OpenLackAlliancePrivilege(nDataTables::AlliancePrivilegeFunction f) override {
    lacks.push_back(f);
  }
};

// Holds the buildings table as a member so that tests can change its rows after it has been
// installed. The toast sink is a member as well, and must be taken out of the services before the
// fixture is destroyed.
class AllianceFieldRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set returns the sink that was registered before; it is kept so that TearDown can put it
    // back.
    previous_ = core::services::Set<rules::NoticeSink>(&toasts);
    auto field = std::make_shared<nDataTables::cFieldTable>();
    for (auto kind : {FieldObjType::FO_AllianceFortress1, FieldObjType::FO_Wonder1}) {
      nDataTables::cFieldObject_Attribute row;
      row.FieldObjType = kind;
      // The 2 by 2 footprint enters the territory calculation, so the expected rectangles further
      // down depend on it.
      row.Object_Size_X = row.Object_Size_Y = 2;
      field->FieldObject_Attribute.push_back(row);
    }
    datatables::Install(field);
    buildings = std::make_shared<nDataTables::cAllianceBuildingTable>();
    // Order matters here: the fortress comes first, and the territory test edits its row through
    // front(). The level 1 requirement rows are left at their defaults, so a test that needs
    // amounts replaces them with Level().
    for (auto kind : {FieldObjType::FO_AllianceFortress1, FieldObjType::FO_Wonder1,
                      FieldObjType::FO_AllianceFarm1, FieldObjType::FO_AllianceDepot}) {
      nDataTables::cAllianceFieldBuilding_StartCondition row;
      row.FieldObjType = kind;
      row.TileTerritorySize = 5;
      buildings->AllianceFieldBuilding_StartCondition.push_back(row);
      nDataTables::cAllianceBuilding_RequirementsPerLevel level;
      level.FieldObjType = kind;
      level.AllianceBuildingLevel = 1;
      buildings->AllianceBuilding_RequirementsPerLevel.push_back(level);
    }
    datatables::Install(buildings);
    // A filled alliance id makes the player a member. Tests set it back to an empty string to
    // check the helpers outside an alliance.
    core::GameData::MyAllianceInfo->MyAllianceInfo_data->Info->MyAlliance->UUID = "A";
    // View() dereferences this pointer, so a reply has to be present before a test uses it.
    core::GameData::FieldInfo()->RspFieldViewport_data =
        std::make_shared<pc::RspFieldViewport_data>();
  }
  // Without this the service registry would keep a pointer to a toast sink that is destroyed
  // together with the fixture.
  void TearDown() override { core::services::Set<rules::NoticeSink>(previous_); }
  static pc::AllianceFieldObjInfo& Own() {
    return *core::GameData::MyAllianceInfo->rspGetAllianceFieldObjInfo_data->AlFOInfo;
  }
  static pc::RspFieldViewport_data& View() {
    return *core::GameData::FieldInfo()->RspFieldViewport_data;
  }
  // Sets the work and durability of one level of a building kind. The old row for that kind and
  // level is erased first, since SetUp has already added a level 1 row and a second one would
  // leave two matches. The new row ends up last in the list, so back() refers to it directly after
  // the call.
  void Level(FieldObjType kind, int lv, float work, float durability) {
    nDataTables::cAllianceBuilding_RequirementsPerLevel row;
    row.FieldObjType = kind;
    row.AllianceBuildingLevel = lv;
    row.WorkAmount = work;
    row.Durability = durability;
    auto& rows = buildings->AllianceBuilding_RequirementsPerLevel;
    std::erase_if(rows, [&](const auto& r) {
      return r.FieldObjType == kind && r.AllianceBuildingLevel == lv;
    });
    rows.push_back(row);
  }

  test::ScopedGameDataReset reset_;
  test::ScopedCoreServices services_;
  Toasts toasts;
  rules::NoticeSink* previous_ = nullptr;
  std::shared_ptr<nDataTables::cAllianceBuildingTable> buildings;
};

TEST_F(AllianceFieldRulesTest, EveryKindAndStateHasItsDisplayStateAndText) {
  // Nothing stands, so every "may be built" answer is the refusal (no fortress yet).
  const auto F3 = FieldObjType::FO_AllianceFortress3;
  const auto Farm = FieldObjType::FO_AllianceFarm1;
  const auto Depot = FieldObjType::FO_AllianceDepot;
  const auto Lair = FieldObjType::FO_AllianceMonster1;
  // State 0 asks whether the building may be built, and the refusal text differs: 10181 for a
  // fortress, 10180 for the other kinds. The same number can mean different things by kind, as
  // state 3 is an empty fortress, an idle farm or an active depot. The unknown state 9 and a kind
  // that is no alliance building both come out as Incomplete.
  struct Case {
    FieldObjType kind;
    uint16_t state;
    S want;
    int key;
  } cases[] = {
      {F3, 0, S::CantBuild, 10181},
      {F3, 1, S::Incomplete, 10176},
      {F3, 2, S::Building, 10174},
      {F3, 3, S::Empty, 10177},
      {F3, 4, S::Occupied, 10178},
      {F3, 5, S::Destroyed, 10183},
      {F3, 6, S::Repairing, 10179},
      {F3, 7, S::Destroying, 10184},
      {F3, 9, S::Incomplete, 10176},
      {Farm, 0, S::CantBuild, 10180},
      {Farm, 1, S::Incomplete, 10176},
      {Farm, 2, S::Building, 10174},
      {Farm, 3, S::FarmIdle, 10187},
      {Farm, 4, S::Gather, 10186},
      {Depot, 0, S::CantBuild, 10180},
      {Depot, 1, S::Incomplete, 10176},
      {Depot, 2, S::Building, 10174},
      {Depot, 3, S::Active, 10188},
      {Lair, 0, S::CantBuild, 10180},
      {Lair, 2, S::Building, 10174},
      {Lair, 3, S::Active, 10188},
      {Lair, 4, S::Sommon, 45},
      {FieldObjType::FO_Town, 3, S::Incomplete, 10176},
  };
  // The state and the text are checked from the same row, so the two helpers cannot drift apart
  // unnoticed. The kind and state are printed when a case fails.
  for (const auto& c : cases) {
    EXPECT_EQ(G::GetAllianceBuildingStateType(c.kind, c.state), c.want)
        << static_cast<int>(c.kind) << "/" << c.state;
    EXPECT_EQ(G::GetAllianceBuildingStateText(c.kind, c.state),
              "String_UI_Alliance:" + std::to_string(c.key))
        << static_cast<int>(c.kind) << "/" << c.state;
  }
}

TEST_F(AllianceFieldRulesTest, PlacedFarmAndUnplacedDepot) {
  pc::AllianceFarmInfo food;
  food.Pos = Coord{30, 30};
  food.Type = 24;
  food.ResourceType = static_cast<uint16_t>(StackableType::RT_Food);
  Own().FarmInfoList->push_back(food);
  // A food farm stands while wood is asked for. The standing farm decides the answer, and the
  // state argument of 0 does not lead to a build check.
  EXPECT_EQ(
      G::GetAllianceBuildingStateType(FieldObjType::FO_AllianceFarm1, 0, StackableType::RT_Wood),
      S::AlreadyExist);
  EXPECT_EQ(
      G::GetAllianceBuildingStateText(FieldObjType::FO_AllianceFarm1, 0, StackableType::RT_Wood),
      "String_UI_Alliance:10116");
  // Once the resource matches the standing farm, the state argument is used again, and 4 means
  // gathering.
  EXPECT_EQ(
      G::GetAllianceBuildingStateType(FieldObjType::FO_AllianceFarm1, 4, StackableType::RT_Food),
      S::Gather);
  // Exhausted on the map shows as occupied; taken off the map, it may be built again.
  EXPECT_EQ(
      G::GetAllianceBuildingStateType(FieldObjType::FO_AllianceFarm1, 5, StackableType::RT_Food),
      S::Occupied);
  // A farm at -1, -1 is off the map, so state 5 is no longer looked at. The question becomes
  // whether it may be built, and without a fortress the answer is a refusal.
  Own().FarmInfoList->front().Pos = Coord{-1, -1};
  EXPECT_EQ(
      G::GetAllianceBuildingStateType(FieldObjType::FO_AllianceFarm1, 5, StackableType::RT_Food),
      S::CantBuild);

  pc::AllianceDepotInfo depot;
  // The depot follows the same rule: while it has no place, the state 3 passed in is ignored and
  // the build check answers.
  depot.Pos = Coord{-1, -1};
  Own().DepotInfo->push_back(depot);
  EXPECT_EQ(G::GetAllianceBuildingStateType(FieldObjType::FO_AllianceDepot, 3), S::CantBuild);
  pc::AllianceFortressInfo fort;
  // A fortress in state 2 is enough to turn the depot's answer from CantBuild to CanBuild.
  fort.FortressStateType = 2;
  Own().FortressInfoList->push_back(fort);
  EXPECT_EQ(G::GetAllianceBuildingStateType(FieldObjType::FO_AllianceDepot, 3), S::CanBuild);
  // With a place on the map the depot's own state counts again, and 3 is Active.
  Own().DepotInfo->front().Pos = Coord{40, 40};
  EXPECT_EQ(G::GetAllianceBuildingStateType(FieldObjType::FO_AllianceDepot, 3), S::Active);
}

TEST_F(AllianceFieldRulesTest, StartConditionsAndTheFortressOrder) {
  auto fort = [](int level, uint16_t state) {
    pc::AllianceFortressInfo f;
    f.Level = level;
    f.FortressStateType = state;
    return f;
  };
  // This start condition is added last, so back() of that list refers to it below. Its default
  // values ask for nothing.
  nDataTables::cAllianceFieldBuilding_StartCondition farm2;
  farm2.FieldObjType = FieldObjType::FO_AllianceFarm2;
  buildings->AllianceFieldBuilding_StartCondition.push_back(farm2);
  Level(FieldObjType::FO_AllianceFarm2, 1, 0, 0);
  // A second farm kind needs no standing fortress, a depot does.
  EXPECT_TRUE(G::CheckPossibleAllianceBuildingBuild(FieldObjType::FO_AllianceFarm2));
  EXPECT_FALSE(G::CheckPossibleAllianceBuildingBuild(FieldObjType::FO_AllianceDepot));
  // A fortress in state 1 does not open the depot; the level 3 fortress in state 3 added next
  // does.
  Own().FortressInfoList->push_back(fort(1, 1));
  EXPECT_FALSE(G::CheckPossibleAllianceBuildingBuild(FieldObjType::FO_AllianceDepot));
  Own().FortressInfoList->push_back(fort(3, 3));
  EXPECT_TRUE(G::CheckPossibleAllianceBuildingBuild(FieldObjType::FO_AllianceDepot));
  // The build check sorts the player's own fortress list in place. After it, front() is the level
  // 3 fortress and back() the level 1 one, and the edits below rely on that.
  EXPECT_EQ(Own().FortressInfoList->front().Level, 3);  // sorted, highest first
  // This is the level 1 row of the second farm, added last by Level(). It now needs a level 4
  // fortress, and the best one has level 3.
  buildings->AllianceBuilding_RequirementsPerLevel.back().RequiredFortressLevel = 4;
  EXPECT_FALSE(G::CheckPossibleAllianceBuildingBuild(FieldObjType::FO_AllianceFarm2));
  // Raising the fortress to level 4 meets the level rule, so the refusal that follows comes from
  // the member count alone; setting it to 2 lifts that as well.
  buildings->AllianceFieldBuilding_StartCondition.back().AllianceMemberCount = 2;
  Own().FortressInfoList->front().Level = 4;
  EXPECT_FALSE(G::CheckPossibleAllianceBuildingBuild(FieldObjType::FO_AllianceFarm2));
  Own().AllianceMemberCount = 2;
  EXPECT_TRUE(G::CheckPossibleAllianceBuildingBuild(FieldObjType::FO_AllianceFarm2));

  // This is the level 1 fortress after the sort. With the two fortresses in states 4 and 3 nothing
  // is under construction, so no notice appears even though one is asked for.
  Own().FortressInfoList->back().FortressStateType = 4;
  EXPECT_FALSE(G::CheckExistAllianceBuildingBuildOrUpgrade(true));
  // State 2 is a building in progress. The answer is true either way, and the argument decides
  // whether the player is also told.
  Own().FortressInfoList->push_back(fort(1, 2));
  EXPECT_TRUE(G::CheckExistAllianceBuildingBuildOrUpgrade(false));
  EXPECT_TRUE(toasts.shown.empty());
  EXPECT_TRUE(G::CheckExistAllianceBuildingBuildOrUpgrade(true));
  EXPECT_EQ(toasts.shown, (std::vector<std::string>{"String_UI_Alliance:10175"}));
  // No rank holds the upgrade: its lack notice, and no building check.
  EXPECT_FALSE(G::CheckPossibleAllianceBuildingUpgrade());
  EXPECT_EQ(toasts.lacks.size(), 1u);
}

TEST_F(AllianceFieldRulesTest, WorkProgressAtTheServerTick) {
  const int64_t start = 1000 * kSec;
  // The first argument is the work still to do, not the work done. Of 100, 30 are left, so 70 are
  // done, and 10 seconds at 2 per second make 90. After 40 seconds the sum would be 150 and is
  // held at 100.
  EXPECT_FLOAT_EQ(G::GetAllianceBuildingCurrentWorkAmount(30, 100, 2, start, start + 10 * kSec),
                  90);
  EXPECT_FLOAT_EQ(G::GetAllianceBuildingCurrentWorkAmount(30, 100, 2, start, start + 40 * kSec),
                  100);
  // More work left than the total would give -20, which is held at 0.
  EXPECT_FLOAT_EQ(G::GetAllianceBuildingCurrentWorkAmount(120, 100, 0, start, start), 0);

  const auto F = FieldObjType::FO_AllianceFortress1;
  // The second form works from durability and the difference between neighbouring levels. From
  // level 1 to 2 that is 200 work for 100 durability, so one point of durability stands for 2
  // work.
  Level(F, 1, 100, 50);
  Level(F, 2, 300, 150);
  // Level 2 from durability 100: spans 200 work / 100 durability, remaining 300 - 200 = 100,
  // over 100 s at 1 per second; 50 s in, 250 of 300 are done.
  EXPECT_FLOAT_EQ(G::GetAllianceBuildingCurrentWorkAmount(100, start, start + 100 * kSec, F, 2,
                                                          start + 50 * kSec),
                  250);
  // No start: no speed, the bar rests at what is done.
  EXPECT_FLOAT_EQ(G::GetAllianceBuildingCurrentWorkAmount(100, 0, 0, F, 2, start), 200);
  // A span of no whole second, or no durability step, is a full bar, not a division by zero.
  EXPECT_FLOAT_EQ(
      G::GetAllianceBuildingCurrentWorkAmount(100, start, start + kSec / 2, F, 2, start), 300);
  // Level 3 has the same durability as level 2, so the step to divide by is zero and the bar is
  // full at level 3's amount of 400.
  Level(F, 3, 400, 150);
  EXPECT_FLOAT_EQ(
      G::GetAllianceBuildingCurrentWorkAmount(150, start, start + 10 * kSec, F, 3, start), 400);
}

TEST_F(AllianceFieldRulesTest, TerritoryRectanglesAndTheEarliestHolder) {
  const auto F = FieldObjType::FO_AllianceFortress1;
  // The order is lowest x, highest x, highest y, lowest y. The numbers fit a margin of the
  // footprint times half the size in whole numbers, 2 * (5 / 2) = 4, around tiles 100 to 101. Size
  // 4 therefore gives the same rectangle as 5, and size 1 gives no margin at all.
  EXPECT_EQ(G::GetTerritoryRange({100, 200}, F), (std::vector<float>{96, 105, 205, 196}));
  buildings->AllianceFieldBuilding_StartCondition.front().TileTerritorySize = 4;
  EXPECT_EQ(G::GetTerritoryRange({100, 200}, F), (std::vector<float>{96, 105, 205, 196}));
  buildings->AllianceFieldBuilding_StartCondition.front().TileTerritorySize = 1;
  EXPECT_EQ(G::GetTerritoryRange({100, 200}, F), (std::vector<float>{100, 101, 201, 200}));
  buildings->AllianceFieldBuilding_StartCondition.front().TileTerritorySize = 5;
  // The borders belong to the territory: 105, 196 is its outermost corner, and x = 106 is one tile
  // outside.
  EXPECT_TRUE(G::CheckInAllianceBuildingRange({100, 200}, {105, 196}, F));
  EXPECT_FALSE(G::CheckInAllianceBuildingRange({100, 200}, {106, 200}, F));

  pc::FieldAllianceFortressShortInfo fort;
  fort.Pos = Coord{100, 200};
  fort.Type = 22;
  fort.ConstructedTick = 5;
  fort.FortressStateType = 5;
  View().FieldAlFortress->push_back(fort);
  pc::FieldAllianceWonderShortInfo wonder;
  // The wonder covers x from 102 to 111 and the fortress 96 to 105, so they overlap from 102 to
  // 105. Where they do, the lower ConstructedTick decides, here 3 against 5.
  wonder.Pos = Coord{106, 200};
  wonder.Type = 31;
  wonder.ConstructedTick = 3;
  View().FieldAlWonder->push_back(wonder);
  // A copy of the finished fortress, moved to x = 90 where it would cover 86 to 95. Its tick of 0
  // marks it as not completed.
  pc::FieldAllianceFortressShortInfo building = fort;
  building.Pos = Coord{90, 200};
  building.ConstructedTick = 0;
  View().FieldAlFortress->push_back(building);

  // {104, 200} lies in both: the wonder, completed earlier, holds it.
  EXPECT_TRUE(std::holds_alternative<pc::FieldAllianceWonderShortInfo*>(
      G::GetContainTerritoryData({104, 200})));
  // The result points at the element inside the viewport list and is no copy, so it must not be
  // kept across a change to that list.
  const auto own = G::GetContainTerritoryData({97, 200});
  ASSERT_TRUE(std::holds_alternative<pc::FieldAllianceFortressShortInfo*>(own));
  EXPECT_EQ(std::get<pc::FieldAllianceFortressShortInfo*>(own), &View().FieldAlFortress->front());
  // A fortress still being built claims nothing.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(G::GetContainTerritoryData({88, 200})));
  // State 5 of the holding fortress counts as damaged and state 7 as being destroyed; the two
  // answers exclude each other.
  EXPECT_TRUE(G::CheckSurroundFortressDamaged({97, 200}));
  EXPECT_FALSE(G::CheckSurroundFortressDestroying({97, 200}));
  View().FieldAlFortress->front().FortressStateType = 7;
  EXPECT_FALSE(G::CheckSurroundFortressDamaged({97, 200}));
  EXPECT_TRUE(G::CheckSurroundFortressDestroying({97, 200}));
  // Without a viewport reply no one holds the tile. View() may not be called after this line, as
  // it would dereference the empty pointer.
  core::GameData::FieldInfo()->RspFieldViewport_data.reset();
  EXPECT_TRUE(std::holds_alternative<std::monostate>(G::GetContainTerritoryData({97, 200})));
}

// Fortresses a viewport reply places at the ends of the coordinate range, and ticks at the ends
// of theirs: the territory does not wrap around to the other end.
TEST_F(AllianceFieldRulesTest, TerritoryAndWorkAtTheEndsOfTheRange) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  const auto F = FieldObjType::FO_AllianceFortress1;
  // Offsets that would leave the 32-bit range are added after the conversion to float. At this
  // size a float cannot hold such small offsets, so the comparison guards against a flip to the
  // other end of the range, not against being a few tiles off.
  EXPECT_EQ(G::GetTerritoryRange({kMax, kMin}, F),
            (std::vector<float>{static_cast<float>(kMax - 4), static_cast<float>(kMax) + 5,
                                static_cast<float>(kMin) + 5, static_cast<float>(kMin) - 4}));
  for (const Coord& at : {Coord{kMax, kMax}, Coord{kMin, kMin}}) {
    pc::FieldAllianceFortressShortInfo fort;
    fort.Pos = at;
    fort.Type = 22;
    fort.ConstructedTick = 5;
    View().FieldAlFortress->push_back(fort);
  }
  // The middle and the two mixed corners belong to nobody. If a rectangle edge wrapped around, one
  // of these tiles could fall inside it. The fortress's own tile is still held, as the check after
  // the loop shows.
  for (const Coord& c : {Coord{0, 0}, Coord{kMin, kMax}, Coord{kMax, kMin}})
    EXPECT_TRUE(std::holds_alternative<std::monostate>(G::GetContainTerritoryData(c)));
  EXPECT_FALSE(std::holds_alternative<std::monostate>(G::GetContainTerritoryData({kMax, kMax})));

  // The distance between these two ticks does not fit into 64 bits, so a plain subtraction would
  // overflow. Forwards the work ends full at 100, and with the ticks swapped it stays at 0.
  constexpr int64_t kLow = std::numeric_limits<int64_t>::min() + 1;
  constexpr int64_t kHigh = std::numeric_limits<int64_t>::max();
  EXPECT_FLOAT_EQ(G::GetAllianceBuildingCurrentWorkAmount(0, 100, 1.0f, kLow, kHigh), 100);
  EXPECT_FLOAT_EQ(G::GetAllianceBuildingCurrentWorkAmount(0, 100, 1.0f, kHigh, kLow), 0);
  Level(F, 1, 300, 100);
  // The end lies before the start, so no speed is applied. Level 1 spans 300 work for 100
  // durability, and durability 50 gives the 150 already done.
  EXPECT_FLOAT_EQ(G::GetAllianceBuildingCurrentWorkAmount(50, kHigh, kLow, F, 1, kHigh), 150);
}

TEST_F(AllianceFieldRulesTest, WarListsShowIncomingFirstAndNothingOutsideAnAlliance) {
  auto war = std::make_shared<core::AllianceWarInfo>();
  core::GameData::MyAllianceInfo->AllianceWarInfo = war;
  auto town = [](const std::string& nick) {
    pc::TownSingleWarInfo w;
    w.DstLordNickname = nick;
    return w;
  };
  // References into the war data, so the entries added below are what the helpers will see: one
  // list for marches coming in, one for those going out.
  auto& in = *war->rspAllianceCommingSingleMarchWarInfoList_data->SingleWarInfo;
  auto& out = *war->rspAllianceGoingSingleMarchWarInfoList_data->SingleWarInfo;
  in.TownWarList->push_back(town("in1"));
  in.TownWarList->push_back(town("in2"));
  out.TownWarList->push_back(town("out1"));
  // A camp entry without a target nickname is left out of the result. One is placed in either list
  // so that both sides are checked.
  pc::CampSingleWarInfo nameless, named;
  named.DstLordNickname = "camp";
  in.CampWarList->push_back(nameless);
  out.CampWarList->push_back(named);
  out.CampWarList->push_back(nameless);

  std::vector<std::string> order;
  for (const auto& w : G::GetTownSingleWarInfoList()) order.push_back(*w.DstLordNickname);
  EXPECT_EQ(order, (std::vector<std::string>{"in1", "in2", "out1"}));
  ASSERT_EQ(G::GetCampSingleWarInfoList().size(), 1u);
  EXPECT_EQ(*G::GetCampSingleWarInfoList().front().DstLordNickname, "camp");

  auto& rallies = *war->rspAllianceGoingMultiMarchWarInfoList_data->MultiWarInfo;
  pc::PalaceMultiWarInfo palace;
  pc::TownMultiWarInfo townRally;
  rallies.PalaceWarList->push_back(palace);
  rallies.TownWarList->push_back(townRally);
  const auto bases = G::GetBaseMultiWarInfoList();
  ASSERT_EQ(bases.size(), 2u);
  // Rallies against towns come before those against palaces in the combined list, and an entry is
  // the base record of its rally.
  EXPECT_EQ(bases[0], rallies.TownWarList->front().BaseWarInfo);
  EXPECT_EQ(bases[1], rallies.PalaceWarList->front().BaseWarInfo);

  war->monsterInvade->MonsterWarInfo->MonsterWarList->resize(2);
  // Comparing addresses shows that this helper returns a reference to the stored list, not a copy.
  // It still needs an empty list to refer to when the player has no alliance, as the last check
  // expects.
  EXPECT_EQ(&G::GetMonsterInvadeSingleWarInfoList(),
            &*war->monsterInvade->MonsterWarInfo->MonsterWarList);

  // The war records remain in place. The empty id alone has to be enough to hide them.
  core::GameData::MyAllianceInfo->MyAllianceInfo_data->Info->MyAlliance->UUID = "";
  EXPECT_TRUE(G::GetTownSingleWarInfoList().empty());
  EXPECT_TRUE(G::GetBaseMultiWarInfoList().empty());
  EXPECT_TRUE(G::GetMonsterInvadeSingleWarInfoList().empty());
}

TEST_F(AllianceFieldRulesTest, JoiningDisbandingAndRanks) {
  auto& marches = *core::GameData::MyTownInfo->MyMarchList_data->SingleInfoList;
  pc::SingleMarchInfo march;
  march.FOType = 21;
  march.CurrentState = 1;  // on its way
  marches.push_back(march);
  EXPECT_TRUE(G::CheckJoinable());
  marches.front().CurrentState = 2;  // arrived at the fortress
  EXPECT_FALSE(G::CheckJoinable());
  EXPECT_EQ(toasts.shown, (std::vector<std::string>{"String_ui_field:72"}));

  auto& alliance = *core::GameData::MyAllianceInfo;
  // A single member is left, so the member count does not stand in the way and the wonder decides.
  alliance.AllianceMemberPrivateList_data->List->resize(1);
  pc::AllianceWonderInfo wonder;
  wonder.StateType = 2;  // still being built
  Own().WonderInfoList->push_back(wonder);
  EXPECT_TRUE(G::CheckPossibleDisbandAlliance());
  Own().WonderInfoList->front().StateType = 3;
  EXPECT_FALSE(G::CheckPossibleDisbandAlliance());
  EXPECT_EQ(toasts.shown.back(), "String_UI_Alliance:19");
  // Now both reasons to refuse apply, the second member and the finished wonder, but just one
  // message is shown, the one about the members.
  alliance.AllianceMemberPrivateList_data->List->resize(2);
  toasts.shown.clear();
  EXPECT_FALSE(G::CheckPossibleDisbandAlliance());
  EXPECT_EQ(toasts.shown, (std::vector<std::string>{"String_UI_Alliance:40039"}));

  auto table = std::make_shared<nDataTables::cAllianceTable>();
  nDataTables::cAlliancePrivilege row;
  row.AlliancePrivilegeFunction = nDataTables::AlliancePrivilegeFunction::ALPF_PollSystem;
  // The value 2 in the level 0 column does not put the function into the list of ALPG_None, while
  // the 1 in the level 5 column does put it into the list of rank 5.
  row.AllianceMemberLevel0 = 2;
  row.AllianceMemberLevel5 = 1;
  table->AlliancePrivilege.push_back(row);
  datatables::Install(table);
  using R = nDataTables::AlliancePrivilegeLevelGroup;
  EXPECT_TRUE(G::GetListAlliancePrivilegeFunction(R::ALPG_None).empty());
  EXPECT_EQ(G::GetListAlliancePrivilegeFunction(R::ALPG_R5).size(), 1u);

  // My rank is read from my member record; without it, no answer and no notice.
  const auto poll = nDataTables::AlliancePrivilegeFunction::ALPF_PollSystem;
  EXPECT_FALSE(G::CheckPossiblePrivilegeGroup(poll, true));
  EXPECT_TRUE(toasts.lacks.empty());
  // The player's own member record is found by comparing the login's lord id with the list, so the
  // id has to be set on both sides. Rank 3 has no value in the row, which leads to a refusal with
  // its notice.
  core::GameData::rspLogin_data->LordID = "me";
  alliance.AllianceMemberPrivateList_data->List->front().LordID = "me";
  alliance.AllianceMemberPrivateList_data->List->front().PGLevel = 3;
  EXPECT_FALSE(G::CheckPossiblePrivilegeGroup(poll, true));
  EXPECT_EQ(toasts.lacks, (std::vector<nDataTables::AlliancePrivilegeFunction>{poll}));

  // Rank names: custom names for ranks 5 and 3, the defaults elsewhere, indexed by rank - 1.
  services_.localization.texts[{"String_UI_Alliance", 10092}] = "R{0}";
  // The input runs from rank 5 down to rank 1 and the result from rank 1 up, so "Chief" moves from
  // first to last. Empty names are replaced by the template filled with the rank number.
  EXPECT_EQ(G::GetAlliancePrivilegeLVNameList({"Chief", "", "Guard", "", ""}),
            (std::vector<std::string>{"R1", "R2", "Guard", "R4", "Chief"}));
}

TEST_F(AllianceFieldRulesTest, NewNoticesAgainstTheSeenCache) {
  auto& alliance = *core::GameData::MyAllianceInfo;
  core::GameData::rspLogin_data->LordID = "me";
  // Two of the five requests are the player's own and are not counted, which leaves 3.
  for (const char* who : {"me", "a", "me", "b", "c"}) {
    pc::AllianceHelp help;
    help.LordID = std::string(who);
    alliance.AllianceHelpList_data->HelpList->push_back(help);
  }
  EXPECT_EQ(G::GetNewAllianceSupportNotiInfo(), 3);

  // The first fortress is finished in state 3. The second is still being built in state 2 and must
  // not raise a notice.
  pc::AllianceFortressInfo fort, building;
  fort.Type = 19, fort.FortressStateType = 3;
  building.Type = 20, building.FortressStateType = 2;
  Own().FortressInfoList->push_back(fort);
  Own().FortressInfoList->push_back(building);
  pc::AllianceFarmInfo farm;
  farm.Type = 24, farm.FarmStateType = 3, farm.ResourceType = 3;
  Own().FarmInfoList->push_back(farm);
  pc::AllianceDepotInfo depot;
  depot.DepotStateType = 3;
  Own().DepotInfo->push_back(depot);
  // Asks the helper again on each call and reduces the entries to pairs of building type and
  // resource, so the same check can be repeated after a change.
  auto kinds = [] {
    std::vector<std::pair<int, int>> out;
    for (const auto& e : G::GetNewAllianceTerritoryNotiInfo())
      out.emplace_back(e.type, e.stackableType);
    return out;
  };
  // A resource is given for the farm; the others carry 0. The depot record has no type set here
  // and is still reported as 26.
  EXPECT_EQ(kinds(), (std::vector<std::pair<int, int>>{{19, 0}, {24, 3}, {26, 0}}));
  // The seen cache now holds exactly the entries reported before, so none of them is new any more.
  alliance.allianceNotiInfo->buildingNotiInfoList = {{19, 0}, {24, 3}, {26, 0}};
  EXPECT_TRUE(kinds().empty());
  Own().FarmInfoList->front().ResourceType = 4;  // rebuilt to gather another resource
  EXPECT_EQ(kinds(), (std::vector<std::pair<int, int>>{{24, 4}}));

  pc::WonderInfoForAllianceView wonder;
  wonder.FOType = 31;
  wonder.IsCompleted = true;
  wonder.WonderInfo->OwnerAllianceUUID = "A";
  Own().WonderInfoForView->push_back(wonder);
  EXPECT_EQ(G::GetNewAllianceWonderNotiInfo().size(), 1u);
  // A wonder is remembered by owner and type together. When alliance "B" takes it over, the same
  // wonder counts as new again.
  alliance.allianceNotiInfo->wonderNotiInfoList = {{"A", 31}};
  EXPECT_TRUE(G::GetNewAllianceWonderNotiInfo().empty());
  Own().WonderInfoForView->front().WonderInfo->OwnerAllianceUUID = "B";
  ASSERT_EQ(G::GetNewAllianceWonderNotiInfo().size(), 1u);
  EXPECT_EQ(G::GetNewAllianceWonderNotiInfo().front().allianceUUID, "B");

  // New technologies are the recommended ones without those already seen: 3 and 5 without 5 leaves
  // 3.
  alliance.recommendTechList = {3, 5};
  alliance.allianceNotiInfo->techNotiInfoList = {5};
  EXPECT_EQ(G::GetNewAllianceTechNotiInfo(), (std::vector<uint16_t>{3}));
}

TEST_F(AllianceFieldRulesTest, LordIdByNicknameTakesTheFirstMatchInListOrder) {
  auto& members = *core::GameData::MyAllianceInfo->AllianceMemberPrivateList_data->List;
  for (auto [id, nick] : {std::pair{"a", "Ann"}, std::pair{"b", "Bob"}, std::pair{"c", "Bob"}}) {
    pc::AllianceLordProfile lord;
    lord.LordID = id;
    lord.Nickname = nick;
    members.push_back(lord);
  }
  EXPECT_EQ(G::GetAllianceLordId("Bob"), "b");
  // Upper and lower case count, and an empty nickname finds no one.
  EXPECT_EQ(G::GetAllianceLordId("bob"), "");
  EXPECT_EQ(G::GetAllianceLordId(""), "");
}

TEST_F(AllianceFieldRulesTest, FarmAtACoordinateNeedsBothAxesAndAnAlliance) {
  for (const Coord& at : {Coord{30, 30}, Coord{30, 31}}) {
    pc::AllianceFarmInfo farm;
    farm.Pos = at;
    Own().FarmInfoList->push_back(farm);
  }
  // The two farms share x = 30, so y has to be compared as well. The result points into the
  // player's own list. Swapped axes or a coordinate with a single number give null.
  EXPECT_EQ(G::GeAllianceFarmInfo({30, 31}), &(*Own().FarmInfoList)[1]);
  EXPECT_EQ(G::GeAllianceFarmInfo({31, 30}), nullptr);
  EXPECT_EQ(G::GeAllianceFarmInfo({30}), nullptr);
  core::GameData::MyAllianceInfo->MyAllianceInfo_data->Info->MyAlliance->UUID = "";
  EXPECT_EQ(G::GeAllianceFarmInfo({30, 30}), nullptr);
}

TEST_F(AllianceFieldRulesTest, DepotDailyCapacityRisesByTheDepotLevelAndRoundsHalvesToEven) {
  // Both capacities are odd, so a rise of 50 percent lands exactly on a half, 1501.5 and 1504.5.
  // Rounding halves upwards would give 1505 for the second.
  for (auto [castle, daily] : {std::pair{5, 1001}, std::pair{6, 1003}}) {
    nDataTables::cAllianceDepot_CapacityPerCastleLevel row;
    row.CastleLevel = castle;
    row.DailyCapacity = daily;
    buildings->AllianceDepot_CapacityPerCastleLevel.push_back(row);
  }
  nDataTables::cAllianceDepot_CapacityPerDepotLevel level;
  level.AllianceDepotLevel = 2;
  level.CapacityIncreaseRatio = 50;
  buildings->AllianceDepot_CapacityPerDepotLevel.push_back(level);
  pc::BuildingObj castle;
  // The castle is recognised by its building type, and its level selects the capacity row. The
  // last check raises it to 6 on the list element, since the list holds a copy.
  castle.Type = static_cast<uint16_t>(nDataTables::BuildingType::BT_Castle);
  castle.Level = 5;
  core::GameData::MyTownInfo->MyBuildingInfo_data->Buildings->push_back(castle);
  EXPECT_EQ(G::GetDailyCapacityInAllianceDepot(), 1001);  // no depot record: no rise

  pc::AllianceDepotInfo depot;
  depot.Level = 2;
  Own().DepotInfo->push_back(depot);
  EXPECT_EQ(G::GetDailyCapacityInAllianceDepot(), 1502);  // 1501.5 goes up to the even 1502
  core::GameData::MyTownInfo->MyBuildingInfo_data->Buildings->back().Level = 6;
  EXPECT_EQ(G::GetDailyCapacityInAllianceDepot(), 1504);  // 1504.5 goes down to the even 1504
}

// An upgraded building is looked for among its own kind: the first fortress of the type, the
// first farm of the type, the depot; a wonder kind between them, or a first entry without a
// place, gives nowhere to go.
TEST(UpgradedBuildingPosTest, TheFirstBuildingOfTheUpgradedKind) {
  // This helper takes the record as an argument and does not read the global data, so the test
  // runs without the fixture.
  pc::AllianceFieldObjInfo info;
  const auto fortress = [](uint16_t type, Coord pos) {
    pc::AllianceFortressInfo f;
    f.Type = type;
    f.Pos = std::move(pos);
    return f;
  };
  // Type 20 appears twice and the first entry wins. Type 21 has an entry with an empty position,
  // which gives no place to go.
  info.FortressInfoList = std::vector{fortress(19, {510, 500}), fortress(20, {520, 480}),
                                      fortress(20, {530, 470}), fortress(21, {})};
  pc::AllianceFarmInfo farm;
  farm.Type = 25;
  farm.Pos = Coord{518, 487};
  info.FarmInfoList = std::vector{farm};
  pc::AllianceDepotInfo depot;
  depot.Pos = Coord{516, 484};
  info.DepotInfo = std::vector{depot};
  // Type 24 is a farm kind, but the one farm recorded is 25, and a farm of another type is not
  // used in its place. The depot is found for 26 although its record has no type set.
  const std::pair<uint16_t, std::optional<Coord>> cases[] = {
      {19, Coord{510, 500}}, {20, Coord{520, 480}}, {21, std::nullopt},
      {22, std::nullopt},    {23, std::nullopt},    {24, std::nullopt},
      {25, Coord{518, 487}}, {26, Coord{516, 484}}, {27, std::nullopt}};
  for (const auto& [type, pos] : cases) EXPECT_EQ(G::UpgradedBuildingPos(info, type), pos) << type;
}

}  // namespace

// This test stands after the closing of the unnamed namespace. The fixture and the aliases
// declared in it can still be used, because its names stay visible in the rest of the same source
// file.
TEST_F(AllianceFieldRulesTest, AWonderNeedsTheRightToBuildAndNoWonderYetWithoutANotice) {
  auto matrix = std::make_shared<pc::RspAlliancePrivilegeFunction_data>();
  // The reply grants group 5 the right to construct. The player's rank level of 5 below is matched
  // against that group.
  matrix->List = std::vector<pc::AllianceGroup2Function>{
      {.Group = 5,
       .Function = static_cast<uint16_t>(
           nDataTables::AlliancePrivilegeFunction::ALPF_ConstructAllianceBuilding),
       .Value = true}};
  core::GameData::MyAllianceInfo->rspAlliancePrivilegeFunction = matrix;
  auto& members = *core::GameData::MyAllianceInfo->AllianceMemberPrivateList_data->List;
  members.resize(1);
  core::GameData::rspLogin_data->LordID = "me";
  members.front().LordID = "me";
  members.front().PGLevel = 5;
  const auto wonder = FieldObjType::FO_Wonder1;
  EXPECT_TRUE(G::CheckPossibleAllianceBuildingBuild(wonder));
  pc::AllianceWonderInfo held;
  // The wonder in state 2 does not block another one; changing it to state 4 does.
  held.StateType = 2;  // one being built is no wonder yet
  Own().WonderInfoList->push_back(held);
  EXPECT_TRUE(G::CheckPossibleAllianceBuildingBuild(wonder));
  Own().WonderInfoList->front().StateType = 4;
  EXPECT_FALSE(G::CheckPossibleAllianceBuildingBuild(wonder));
  // With the list empty again the wonder is no obstacle, so the refusal at rank 3 comes from the
  // missing right alone.
  Own().WonderInfoList->clear();
  members.front().PGLevel = 3;
  EXPECT_FALSE(G::CheckPossibleAllianceBuildingBuild(wonder));
  // The check refused twice without a message to the player, so a caller that wants one has to
  // show it itself.
  EXPECT_TRUE(toasts.lacks.empty());
  EXPECT_TRUE(toasts.shown.empty());
}
