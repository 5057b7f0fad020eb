/*
 * Checks the field-map rules by writing records into the client's global state and asking the
 * rules about single coordinates. The fixture installs a three-row size table and a fresh
 * viewport; a test then adds objects to the viewport lists, sets the player's identity where
 * ownership matters, and reads back kind, level, relation or shield. Because the rules read the
 * globals that the helpers write, the setup has to come before the queries. The comparator tests
 * at the end work differently: they build pairs of records, change one side and compare.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/Record.h"
#include "core/FieldInfo.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "core/SmallHolders.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceRecords.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/BattleRecords.h"
#include "protocol/FieldCommands.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/LoginCommands.h"
#include "protocol/TownCommands.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/field/FieldCoordinates.h"
#include "rules/field/FieldFriendOrFoe.h"
#include "rules/field/FieldViewportChange.h"
#include "support/GameDataReset.h"
#include "tables/groups/FieldTable.h"
#include "tables/groups/ResourceTable.h"

namespace {

namespace pc = packet_client2continent;
namespace G = rules::GameUtils;
using nDataTables::FieldObjType;
using IFFT = nDataTables::IdentificationFriendOrFoeType;
using Coord = std::vector<int32_t>;

class FieldRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto field = std::make_shared<nDataTables::cFieldTable>();
    auto size = [&](FieldObjType t, int x, int y) {
      nDataTables::cFieldObject_Attribute row;
      row.FieldObjType = t;
      row.Object_Size_X = x;
      row.Object_Size_Y = y;
      field->FieldObject_Attribute.push_back(row);
    };
    // Two kinds are 2 x 2 and one is 1 x 1, so the tests can tell a looked-up size from the 1 x 1
    // that a kind without a row gets.
    size(FieldObjType::FO_Town, 2, 2);
    size(FieldObjType::FO_Food, 1, 1);
    size(FieldObjType::FO_AllianceFortress1, 2, 2);
    datatables::Install(field);
    core::GameData::FieldInfo()->RspFieldViewport_data =
        std::make_shared<pc::RspFieldViewport_data>();
  }
  static pc::RspFieldViewport_data& View() {
    return *core::GameData::FieldInfo()->RspFieldViewport_data;
  }
  // Appends a record at `pos` and returns a reference into the vector. The reference holds only
  // until the next Put on the same list, which may reallocate, so callers finish filling one
  // record before adding another there. The optional must already hold a list.
  template <class T>
  static T& Put(std::optional<std::vector<T>>& list, Coord pos) {
    T r;
    r.Pos = pos;
    list->push_back(r);
    return list->back();
  }
  // Replaces the whole identity: login id, nickname, alliance and member list. The list is cleared
  // first, so a call without members also forgets those of an earlier call.
  static void Me(const std::string& id, const std::string& nick, const std::string& alliance,
                 std::vector<std::pair<std::string, std::string>> members = {}) {
    core::GameData::rspLogin_data->LordID = id;
    core::GameData::MyTownInfo->MyLordInfo_data->LordInfo->Nickname = nick;
    auto& info = *core::GameData::MyAllianceInfo;
    info.MyAllianceInfo_data->Info->MyAlliance->UUID = alliance;
    info.AllianceMemberPrivateList_data->List->clear();
    for (const auto& [mid, mnick] : members) {
      pc::AllianceLordProfile m;
      m.LordID = mid;
      m.Nickname = mnick;
      info.AllianceMemberPrivateList_data->List->push_back(m);
    }
  }
  // As a member it is constructed before SetUp runs and destroyed after the test has ended, so its
  // lifetime encloses the fixture's writes to the globals.
  test::ScopedGameDataReset reset_;
};

TEST_F(FieldRulesTest, CoordinatesClampCentreAndIndex) {
  Coord c{-5, 1200};
  // The clamp works in place and returns its own argument: -5 becomes 0 and 1200 becomes 999, the
  // last valid cell on an axis.
  Coord& same = G::GetCorrectRangeCoordinate(c);
  EXPECT_EQ(&same, &c);
  EXPECT_EQ(c, (Coord{0, 999}));
  EXPECT_TRUE(G::CheckCorrectCoordinate({999, 999}));
  EXPECT_FALSE(G::CheckCorrectCoordinate({1000, 0}));
  EXPECT_FALSE(G::CheckCorrectCoordinate({0, -1}));

  // Half the object's size is subtracted before the cast to int. For a 1 x 1 object -0.3 - 0.5 =
  // -0.8, which truncates towards zero to 0, where rounding down would give -1; 5.5 - 0.5 gives 5.
  EXPECT_EQ(G::ConvertCenterPosToCoordinate({-0.3f, 5.5f}, FieldObjType::FO_Food), (Coord{0, 5}));
  // The centre is the origin plus half the size, so a 2 x 2 town at (10, 20) has its centre at
  // (11, 21), and converting back returns the origin.
  const auto centre = G::ConvertCoordinateToCenterPos({10, 20}, FieldObjType::FO_Town);
  EXPECT_EQ(centre, (std::vector<float>{11.0f, 21.0f}));
  EXPECT_EQ(G::ConvertCenterPosToCoordinate(centre, FieldObjType::FO_Town), (Coord{10, 20}));
  // A kind without a size row counts as 1 x 1: 11.0 - 0.5 truncates to 10.
  EXPECT_EQ(G::ConvertCenterPosToCoordinate(centre, FieldObjType::FO_Ruins), (Coord{10, 20}));

  // The index runs along x first and starts at the row y = 999, going down. Index 1001 is one full
  // row of 1000 plus 1, hence x = 1 and y = 999 - 1 = 998.
  EXPECT_EQ(G::ConvertCsvIndexToPos(0), (Coord{0, 999}));
  EXPECT_EQ(G::ConvertCsvIndexToPos(1001), (Coord{1, 998}));
}

TEST(FarmStateTest, GatheringIsOpenWhileIdleOrGatheringAndForStatesPastExhausted) {
  // State 5 is the closed gap between open values, so a plain "3 or higher" test would be wrong; 6
  // and 9 pin that larger values are open again.
  const std::vector<std::pair<int, bool>> cases = {{0, false}, {1, false}, {2, false}, {3, true},
                                                   {4, true},  {5, false}, {6, true},  {9, true}};
  for (auto [state, open] : cases)
    EXPECT_EQ(G::CheckFarmStateTypePossibleGathering(nDataTables::AllianceFarmStateType(state)),
              open)
        << state;
}

TEST_F(FieldRulesTest, DistanceRingsRoundHalvesToEven) {
  struct Case {
    int distance;
    // With 10 rings over a distance of 500 each ring is 50 wide. 25 / 50 = 0.5 rounds to 0, 75 /
    // 50 = 1.5 rounds to 2 and 125 / 50 = 2.5 also to 2. 500 / 50 = 10 is held at the last index,
    // 9.
    int ring;
  } cases[] = {{0, 0}, {25, 0}, {26, 1}, {74, 1}, {75, 2}, {125, 2}, {500, 9}};
  for (const auto& c : cases)
    EXPECT_EQ(G::DistanceRingIndex({500 + c.distance, 500}, 10), c.ring) << c.distance;
  EXPECT_EQ(G::DistanceRingIndex({0, 999}, 10), 9);
  // Zero rings still give index 0, which is no valid index into an empty list, so a caller has to
  // test for emptiness itself.
  EXPECT_EQ(G::DistanceRingIndex({500, 500}, 0), 0);
}

// The highest resource level around a tile is the last non-zero level column of its band, and 3
// when the band has none.
TEST_F(FieldRulesTest, TheHighestResourceLevelAroundIsItsBandsLastRateOrThree) {
  auto resources = std::make_shared<nDataTables::cResourceTable>();
  nDataTables::cCreatRate none, some;
  // Level 2 has the larger rate but level 7 must win: the position of the last non-zero column
  // counts, not the size of the rate.
  some.ResourceLevel2 = 40;
  some.ResourceLevel7 = 5;
  resources->CreatRate = {some, none};  // inner band first
  datatables::Install(resources);
  using nDataTables::FieldObjType;
  EXPECT_EQ(G::GetHighestFieldObjLevelFromAround({500, 500}, FieldObjType::FO_Food), 7);
  // The far corner lies in the outer of the two bands, whose columns were left unset, so the
  // fallback of 3 applies.
  EXPECT_EQ(G::GetHighestFieldObjLevelFromAround({999, 999}, FieldObjType::FO_Wood), 3);
  // The table is changed after it was installed. The rules see the change because they work on the
  // same shared object, and with no band at all they fall back to 3 as well.
  resources->CreatRate.clear();
  EXPECT_EQ(G::GetHighestFieldObjLevelFromAround({500, 500}, FieldObjType::FO_Food), 3);
}

TEST_F(FieldRulesTest, EveryKindIsFoundAtItsOriginWithItsKindAndLevel) {
  // Each object gets its own x on row 1, so x alone names the case below. A town reports its
  // CastleLevel as the level.
  Put(View().FieldTownObjs, {1, 1}).CastleLevel = 7;
  auto& farm = Put(View().FieldFarmObjs, {2, 1});
  farm.Type = 2, farm.Level = 3;
  // A camp counts as a camp only with a suitable occupier id, so this field has to be set for the
  // lookup to report the kind.
  Put(View().FieldCampObjs, {3, 1}).OccupierLordUUID = "x";
  auto& monster = Put(View().FieldMonsterObjs, {4, 1});
  monster.Type = 8, monster.Level = 4;
  Put(View().FieldTreasureBoxObjs, {5, 1}).Level = 2;
  Put(View().FieldRaidMonsterObjs, {6, 1}).Level = 5;
  Put(View().FieldRuinsObjs, {7, 1});
  auto& fort = Put(View().FieldAlFortress, {8, 1});
  fort.Type = 21, fort.Level = 6;
  auto& alFarm = Put(View().FieldAlFarm, {9, 1});
  alFarm.Type = 25, alFarm.Level = 2;
  Put(View().FieldAlDepot, {10, 1}).Level = 3;
  // The palace is a single record and not a list, so its kind and position are assigned directly
  // instead of through Put.
  View().FieldPalace->FOType = 17;
  View().FieldPalace->Pos = Coord{11, 1};
  Put(View().FieldPalaceFortress, {12, 1}).FOType = 15;
  auto& wonder = Put(View().FieldAlWonder, {13, 1});
  wonder.Type = 33, wonder.Level = 4;
  Put(View().FieldAlMonster, {14, 1}).Level = 9;
  Put(View().FieldBanditNestObjs, {15, 1}).Level = 8;

  struct Case {
    int x;
    int kind;
    // Camp, ruins, palace and palace fortress are given no level above, and the conversion reports
    // 1 for them.
    int level;
  } cases[] = {{1, 5, 7},   {2, 2, 3},   {3, 6, 1},   {4, 8, 4},   {5, 12, 2},
               {6, 18, 5},  {7, 11, 1},  {8, 21, 6},  {9, 25, 2},  {10, 26, 3},
               {11, 17, 1}, {12, 15, 1}, {13, 33, 4}, {14, 38, 9}, {15, 37, 8}};
  for (const auto& c : cases) {
    // `level` is an output argument. It starts at 0, a value no case expects, so a conversion that
    // forgot to write it would fail.
    uint8_t level = 0;
    const auto kind = G::ConvertFieldDataToFieldObjType(G::GetFieldData({c.x, 1}), level);
    EXPECT_EQ(static_cast<int>(kind), c.kind) << c.x;
    EXPECT_EQ(level, c.level) << c.x;
  }
  uint8_t level = 0;
  EXPECT_EQ(G::ConvertFieldDataToFieldObjType(G::GetFieldData({16, 1}), level),
            FieldObjType::FO_None);
  // The level is written even when nothing is found, and then it is 1, not 0.
  EXPECT_EQ(level, 1);
  EXPECT_EQ(G::ConvertCoordinateToFieldObjType({3, 1}), FieldObjType::FO_Camp);
  // The record stays in the viewport; only its occupier changes, which shows that the kind depends
  // on that field and not just on the position.
  View().FieldCampObjs->front().OccupierLordUUID = "";
  EXPECT_EQ(G::ConvertCoordinateToFieldObjType({3, 1}), FieldObjType::FO_None);
}

TEST_F(FieldRulesTest, PalaceOfKindZeroIsNeverFound) {
  // Only the position is set and FOType keeps its default. A matching position is not enough for
  // the palace to be found.
  View().FieldPalace->Pos = Coord{11, 1};
  EXPECT_EQ(G::GetFieldPalaceObjShortInfo({11, 1}), nullptr);
  Coord c{11, 1};
  // Despite its name the function returns true when an object covers the cell, so false here means
  // the cell is free.
  EXPECT_FALSE(G::CheckNoneFieldObject(c));
  // A coordinate with a single component yields the empty alternative and is not read past its
  // end.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(G::GetFieldData({11})));
}

TEST_F(FieldRulesTest, TapOnACoveredCellMapsToTheOrigin) {
  Put(View().FieldTownObjs, {10, 20});
  // The 2 x 2 town at (10, 20) covers x 10 to 11 and y 20 to 21, so this is its far corner.
  // Without the second argument the tap is recognised but left as it was; with true it is
  // overwritten by the origin.
  Coord tap{11, 21};
  EXPECT_TRUE(G::CheckNoneFieldObject(tap));
  EXPECT_EQ(tap, (Coord{11, 21}));
  EXPECT_TRUE(G::CheckNoneFieldObject(tap, true));
  EXPECT_EQ(tap, (Coord{10, 20}));
  Coord origin{10, 20};
  // Comparing the buffer address catches more than comparing values: a tap already on the origin
  // has to keep its storage, and a vector moved into it would change the address.
  const int32_t* before = origin.data();
  EXPECT_TRUE(G::CheckNoneFieldObject(origin, true));
  EXPECT_EQ(origin.data(), before);
  // x = 12 is one past the town's last column, 10 + 2 - 1 = 11.
  Coord outside{12, 20};
  EXPECT_FALSE(G::CheckNoneFieldObject(outside, true));
  // Every fortress kind covers the first fortress kind's footprint.
  Put(View().FieldAlFortress, {50, 50}).Type = 23;
  // Kind 23 has no size row of its own in SetUp. Treated as 1 x 1 it would miss this tap, so the
  // hit shows that the shared 2 x 2 footprint is used.
  Coord corner{51, 51};
  EXPECT_TRUE(G::CheckNoneFieldObject(corner, true));
  EXPECT_EQ(corner, (Coord{50, 50}));
}

TEST_F(FieldRulesTest, FriendOrFoeOfEveryKind) {
  Me("me", "Me", "A", {{"me", "Me"}, {"mate", "Mate"}});
  // A resource farm is judged by the nickname of the lord gathering there: the player's own gives
  // User, a listed member's gives Ally, another name gives Enemy, and no gatherer gives None.
  auto& mine = Put(View().FieldFarmObjs, {1, 1});
  mine.Type = 1, mine.LordNickname = "Me";
  auto& mates = Put(View().FieldFarmObjs, {2, 1});
  mates.Type = 1, mates.LordNickname = "Mate";
  auto& foes = Put(View().FieldFarmObjs, {3, 1});
  foes.Type = 1, foes.LordNickname = "Foe";
  Put(View().FieldFarmObjs, {4, 1}).Type = 1;  // idle
  Put(View().FieldTownObjs, {5, 1}).LordNickname = "Mate";
  Put(View().FieldCampObjs, {7, 1}).LordNickname = "Foe";
  Put(View().FieldMonsterObjs, {8, 1}).Type = 7;
  Put(View().FieldPalaceFortress, {9, 1}).FOType = 13;
  auto& held = Put(View().FieldPalaceFortress, {10, 1});
  held.FOType = 14, held.OccupierLordUUID = "me";
  // The occupier outranks the owner: the player holds a fortress owned by B and the answer is
  // Ally. It is not User, as it is for the palace fortress at x = 10.
  auto& occupied = Put(View().FieldAlFortress, {11, 1});
  occupied.Type = 19, occupied.OccupierLordUUID = "me", occupied.OwnerAllianceUUID = "B";
  auto& other = Put(View().FieldAlFortress, {13, 1});
  other.Type = 20, other.OwnerAllianceUUID = "B";
  auto& ours = Put(View().FieldAlWonder, {15, 1});
  ours.Type = 30, ours.OwnerAllianceUUID = "A";
  auto& farm1 = Put(View().FieldAlFarm, {17, 1});
  farm1.Type = 24, farm1.OwnerAllianceUUID = "A";
  // Same owner as the farm before it, yet kind 25 expects None where kind 24 expects Ally, so the
  // relation of an alliance farm depends on its kind too.
  auto& farm2 = Put(View().FieldAlFarm, {19, 1});
  farm2.Type = 25, farm2.OwnerAllianceUUID = "A";
  Put(View().FieldAlDepot, {21, 1}).OwnerAllianceUUID = "B";
  Put(View().FieldAlMonster, {23, 1}).OwnerAllianceUUID = "A";
  // A bandit nest is an enemy without any owner data, while the raid monster, ruins and palace
  // below stay neutral.
  Put(View().FieldBanditNestObjs, {25, 1});
  Put(View().FieldRaidMonsterObjs, {26, 1});
  Put(View().FieldRuinsObjs, {27, 1});
  View().FieldPalace->FOType = 17;
  View().FieldPalace->Pos = Coord{28, 1};

  struct Case {
    int x;
    IFFT want;
  } cases[] = {{1, IFFT::IFFT_User},  {2, IFFT::IFFT_Ally},   {3, IFFT::IFFT_Enemy},
               {4, IFFT::IFFT_None},  {5, IFFT::IFFT_Ally},   {7, IFFT::IFFT_Enemy},
               {8, IFFT::IFFT_None},  {9, IFFT::IFFT_None},   {10, IFFT::IFFT_User},
               {11, IFFT::IFFT_Ally}, {13, IFFT::IFFT_Enemy}, {15, IFFT::IFFT_Ally},
               {17, IFFT::IFFT_Ally}, {19, IFFT::IFFT_None},  {21, IFFT::IFFT_Enemy},
               {23, IFFT::IFFT_Ally}, {25, IFFT::IFFT_Enemy}, {26, IFFT::IFFT_None},
               {27, IFFT::IFFT_None}, {28, IFFT::IFFT_None},  {40, IFFT::IFFT_None}};
  for (const auto& c : cases)
    EXPECT_EQ(G::GetIdentificationFriendOrFoeType(G::GetFieldData({c.x, 1})), c.want) << c.x;

  // Outside an alliance a member's gathering is an enemy's.
  Me("me", "Me", "");
  // The Me call above also emptied the member list, so the same gathering that was an ally's at
  // first has to turn into an enemy's without any change to the viewport.
  EXPECT_EQ(G::GetIdentificationFriendOrFoeType(G::GetFieldData({2, 1})), IFFT::IFFT_Enemy);
  EXPECT_EQ(G::GetIdentificationFriendOrFoeType(G::GetFieldData({1, 1})), IFFT::IFFT_User);
}

TEST_F(FieldRulesTest, BuildingAndTownFriendOrFoeAndShields) {
  Me("me", "Me", "A", {{"me", "Me"}, {"mate", "Mate"}});
  EXPECT_EQ(G::GetIdentificationFriendOrFoeType("", ""), IFFT::IFFT_Enemy);
  EXPECT_EQ(G::GetIdentificationFriendOrFoeType("A", ""), IFFT::IFFT_Ally);
  // The occupier decides before the owner does: a stranger inside a building of the player's
  // alliance makes it hostile, and the player inside one of B's makes it friendly.
  EXPECT_EQ(G::GetIdentificationFriendOrFoeType("A", "stranger"), IFFT::IFFT_Enemy);
  EXPECT_EQ(G::GetIdentificationFriendOrFoeType("B", "me"), IFFT::IFFT_Ally);

  core::GameData::MyTownInfo->MyTownInfo_data->TownInfo->FieldPos = Coord{40, 40};
  Me("me", "Me", "");
  const auto centre = G::ConvertCoordinateToCenterPos({40, 40}, FieldObjType::FO_Town);
  EXPECT_EQ(G::GetIdentificationFriendOrFoeTypeUseTownCoordinate(centre), IFFT::IFFT_User);
  // The centre is matched against known town positions. A spot that matches none counts as an
  // enemy, so the function has no neutral answer for an unknown town here.
  EXPECT_EQ(G::GetIdentificationFriendOrFoeTypeUseTownCoordinate({60.f, 60.f}), IFFT::IFFT_Enemy);

  pc::FieldTownShortInfo town;
  town.IsShieldOn = true;
  // A town's shield comes from the record passed in. The ballista gets none and still reports 1,
  // because its shield follows the siege state and not a field of its own.
  EXPECT_EQ(G::GetFieldObjShield(FieldObjType::FO_Town, &town), 1);
  EXPECT_EQ(G::GetFieldObjShield(FieldObjType::FO_SiegeBallista, {}), 1);
  EXPECT_EQ(G::GetFieldObjShield(FieldObjType::FO_Camp, {}), 0);
}

TEST_F(FieldRulesTest, MembersTownsBallistasUnderSiegeAndOwnBuildings) {
  Me("me", "Me", "A", {{"me", "Me"}, {"mate", "Mate"}});
  // Me appends members in the order given, so back() is Mate.
  core::GameData::MyAllianceInfo->AllianceMemberPrivateList_data->List->back().TownPos =
      Coord{70, 70};
  const auto mates = G::ConvertCoordinateToCenterPos({70, 70}, FieldObjType::FO_Town);
  EXPECT_EQ(G::GetIdentificationFriendOrFoeTypeUseTownCoordinate(mates), IFFT::IFFT_Ally);
  EXPECT_EQ(G::GetIdentificationFriendOrFoeTypeUseTownCoordinate({80.f, 80.f}), IFFT::IFFT_Enemy);

  // While the siege runs a ballista is open to attack, whoever holds it.
  core::GameData::PalaceInfo->shortPalaceSummaryInfo =
      std::make_shared<pc::ShortPalaceSummaryInfo>();
  core::GameData::PalaceInfo->shortPalaceSummaryInfo->IsStartSiege = true;
  EXPECT_EQ(G::GetFieldObjShield(FieldObjType::FO_FootmanBallista, {}), 0);

  auto& alliance = *core::GameData::MyAllianceInfo;
  alliance.rspGetAllianceFieldObjInfo_data =
      std::make_shared<pc::RspGetAllianceFieldObjInfo_data>();
  auto& fo = *alliance.rspGetAllianceFieldObjInfo_data->AlFOInfo;
  // Each list gets one building at its own position, so a hit tells which lists are searched.
  fo.FortressInfoList->emplace_back().Pos = Coord{1, 2};
  fo.FarmInfoList->emplace_back().Pos = Coord{3, 4};
  fo.DepotInfo->emplace_back().Pos = Coord{5, 6};
  fo.WonderInfoList->emplace_back().Pos = Coord{7, 8};
  EXPECT_TRUE(G::IsAlliancesOwnBuilding({1, 2}));
  EXPECT_TRUE(G::IsAlliancesOwnBuilding({3, 4}));
  EXPECT_TRUE(G::IsAlliancesOwnBuilding({5, 6}));
  EXPECT_FALSE(G::IsAlliancesOwnBuilding({7, 8}));  // wonders are not looked at
  // x is taken from the fortress and y from the farm. Both parts have to match within one
  // building.
  EXPECT_FALSE(G::IsAlliancesOwnBuilding({1, 4}));
}

TEST_F(FieldRulesTest, PrivilegeMatrixGivesRanksInOrder) {
  auto& matrix = *core::GameData::MyAllianceInfo->rspAlliancePrivilegeFunction->List;
  auto entry = [&](int group, bool value) {
    // Every row uses function 7, which is the value the queries below pass as `kick`.
    pc::AllianceGroup2Function e;
    e.Group = group;
    e.Function = 7;
    e.Value = value;
    matrix.push_back(e);
  };
  entry(4, true);
  entry(5, true);
  // A row with a false value exists but grants nothing, so rank 3 must be missing from the list
  // and rank 4 stays the minimum.
  entry(3, false);
  const auto kick = nDataTables::AlliancePrivilegeFunction::ALPF_KickOutAllianceMember;
  EXPECT_EQ(G::GetListGradePrivilege(kick), (std::vector<int>{4, 5}));
  EXPECT_EQ(G::GetMinimumGradePrivilege(kick), nDataTables::AlliancePrivilegeLevelGroup::ALPG_R4);
  using R = nDataTables::AlliancePrivilegeLevelGroup;
  EXPECT_TRUE(G::CheckAlliancePrivilege(R::ALPG_R4, kick));
  EXPECT_TRUE(G::CheckAlliancePrivilege(R::ALPG_R5, kick));
  EXPECT_FALSE(G::CheckAlliancePrivilege(R::ALPG_R3, kick));
  EXPECT_FALSE(G::CheckPossiblePrivilegeGroup(R::ALPG_R3, kick));
}

TEST_F(FieldRulesTest, EmptyIdentityIsNeverMyAlliance) {
  Me("me", "Me", "");
  EXPECT_FALSE(G::CheckJoinAlliance());
  EXPECT_FALSE(G::CheckMyAlliance(""));
  Me("me", "Me", "A", {{"me", "Me"}});
  EXPECT_TRUE(G::CheckMyAlliance("A"));
  EXPECT_FALSE(G::CheckMyAlliance(""));
  EXPECT_TRUE(G::CheckMyAllianceMemberUseNickname("Me"));
  // The alliance's initial is put in parentheses directly before the text, with no space between.
  EXPECT_EQ(G::GetAllianceInitialWithText("ABC", "Nick"), "(ABC)Nick");
  EXPECT_EQ(G::GetAllianceInitialWithText("", "Nick"), "Nick");
}

// Changes the value at `v` so that it differs from what it was.
void Mutate(const base::TypeDesc& t, void* v) {
  using K = base::FieldKind;
  switch (t.kind) {
    case K::kBool:
      *static_cast<bool*>(v) = !*static_cast<bool*>(v);
      return;
    case K::kFloat:
      *static_cast<float*>(v) += 1.0f;
      return;
    case K::kDouble:
      *static_cast<double*>(v) += 1.0;
      return;
    case K::kString:
      *static_cast<std::string*>(v) += "x";
      return;
    case K::kOptional:
      // An optional that holds a value gets that value changed. An empty one is merely filled,
      // since having a value already differs from having none.
      if (t.optional->get(v))
        Mutate(*t.elem, t.optional->emplace(v));
      else
        t.optional->emplace(v);
      return;
    case K::kList:
      // The list is made one entry longer, so that a comparator which looks only at the number of
      // entries notices it too.
      t.list->make(v, t.list->size(v) + 1);
      return;
    case K::kRecordPtr:
      return;  // nested fields are mutated one by one
    default: {
      // Integers and enumerations: add one in the value's own width.
      uint64_t x = 0;
      // `x` is zeroed first because only t.bytes of it are filled, which must be at most 8. The
      // copy back drops a carry: on a little-endian machine a one-byte 255 becomes 256 and is
      // stored as 0, still a different value.
      std::memcpy(&x, v, t.bytes);
      ++x;
      std::memcpy(v, &x, t.bytes);
    }
  }
}

TEST(ViewportChangeTest, EachComparatorSeesExactlyItsDeclaredFields) {
  for (const auto& c : rules::ViewportComparators()) {
    std::vector<std::string> declared;
    for (const auto& f : c.fields) declared.emplace_back(f.path);
    auto isDeclared = [&](const std::string& path) {
      return std::find(declared.begin(), declared.end(), path) != declared.end();
    };
    // A mutation of one field (one nested field inside a nested record).
    auto tryOne = [&](const std::string& path, const std::function<void(void*)>& mutate) {
      auto a = base::MakeSharedRecord(*c.record);
      auto b = base::MakeSharedRecord(*c.record);
      // Two fresh records must compare equal first; otherwise a difference found after the
      // mutation would prove nothing about the field.
      EXPECT_TRUE(rules::CompareDeclaredFields(c, a.get(), b.get())) << c.name;
      mutate(b.get());
      // The result must be "equal" exactly when the path is not declared. This catches a declared
      // field that is ignored as well as an undeclared one that is looked at.
      EXPECT_EQ(rules::CompareDeclaredFields(c, a.get(), b.get()), !isDeclared(path))
          << c.name << " " << path;
      return true;
    };
    std::vector<std::string> seen;
    for (const auto& f : c.record->Fields()) {
      // Nested records are walked one level deep, with paths such as "Outer.Inner". Mutate leaves
      // a record pointer below that unchanged, so a comparator declaring a deeper path would fail
      // the final check.
      if (f.type->kind == base::FieldKind::kRecordPtr) {
        for (const auto& g : f.type->record->Fields()) {
          const std::string path = std::string(f.name) + "." + g.name;
          seen.push_back(path);
          tryOne(path, [&](void* r) {
            void* inner = f.type->record->ops->shared_get(f.In(r));
            // A failed ASSERT returns from this lambda only; tryOne goes on and compares the
            // unchanged records.
            ASSERT_NE(inner, nullptr) << path;
            Mutate(*g.type, g.In(inner));
          });
        }
        continue;
      }
      seen.emplace_back(f.name);
      tryOne(f.name, [&](void* r) { Mutate(*f.type, f.In(r)); });
    }
    // A declared path that matches no field, through a typing error for instance, is never tried
    // above, so it has to be searched for separately.
    for (const auto& d : declared)
      EXPECT_NE(std::find(seen.begin(), seen.end(), d), seen.end()) << c.name << " " << d;
  }
}

TEST(ViewportChangeTest, SymbolsCompareWithoutOrderAndMissingRecordsDiffer) {
  auto sym = [](std::vector<std::pair<int, int>> options) {
    std::vector<pc::AllianceSymbolOptionData> list;
    for (auto [o, v] : options) {
      pc::AllianceSymbolOptionData d;
      d.OptionType = o;
      d.ValueType = v;
      list.push_back(d);
    }
    return list;
  };
  pc::FieldTownShortInfo a, b;
  a.AllianceSymbol = sym({{2, 20}, {1, 10}});
  b.AllianceSymbol = sym({{1, 10}, {2, 20}});
  EXPECT_TRUE(G::CheckSameTownViewportInfo(&a, &b));
  // The comparison reorders the caller's own list, so code that relies on the original order of
  // the symbols must not read it afterwards.
  EXPECT_EQ(a.AllianceSymbol->front().OptionType, 1);  // sorted in place
  b.AllianceSymbol = sym({{1, 10}, {2, 21}});
  EXPECT_FALSE(G::CheckSameTownViewportInfo(&a, &b));
  a.AllianceSymbol.reset();
  b.AllianceSymbol.reset();
  // Two missing symbol lists count as different, not as equal, and so does a null record.
  EXPECT_FALSE(G::CheckSameTownViewportInfo(&a, &b));
  EXPECT_FALSE(G::CheckSameTownViewportInfo(nullptr, &b));

  // Only the number of effects counts.
  pc::FieldTownShortInfo c, d;
  c.LordEffectList->resize(1);
  d.LordEffectList->resize(1);
  // The effect values now differ while both lists have one entry, and the towns still compare as
  // the same.
  d.LordEffectList->front().EffectValue = 5;
  EXPECT_TRUE(G::CheckSameTownViewportInfo(&c, &d));
}

}  // namespace
