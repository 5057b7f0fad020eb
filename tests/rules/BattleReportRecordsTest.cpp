// The sides of a battle report as the report screens read them: who won, the kills a defender's
// town adds, hunting sides with and without troops, and the lord row's unit and weapon groups.
#include <gtest/gtest.h>
#include <limits>

#include "core/GameData.h"
#include "protocol/LoginCommands.h"
#include "rules/battle/BattleReportRecords.h"
#include "support/GameDataReset.h"
#include "tables/DataTables.h"
#include "tables/groups/DefenseWeaponTable.h"
#include "tables/groups/UnitTable.h"

namespace {

namespace GU = rules::GameUtils;
namespace pc = packet_client2continent;
using nDataTables::IdentificationFriendOrFoeType;
using nDataTables::UnitGroupType;
using nDataTables::UnitType;

// The arguments run origin, dead, injured, while the initialiser has to follow the declaration
// order of the struct and sets injured before dead. RecordUnit(1, 10, 2, 1) therefore means 2 dead
// and 1 injured.
pc::BattleUnitInfo RecordUnit(uint16_t type, int origin, int dead, int injured) {
  return {.Type = type, .OriginCount = origin, .InjuredCount = injured, .DeathCount = dead};
}

// Every test starts from freshly installed unit and weapon tables and a login as "me". The rules
// read both from global state, so a test that skipped this setup would depend on whatever ran
// before it.
class BattleReportRecordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tables().Reset();
    auto units = std::make_shared<nDataTables::cUnitTable>();
    // Types 1 and 3 share group 2 while type 2 is alone in group 1. Group order thus differs from
    // type order, which lets the grouping test tell sorting by group from sorting by type.
    units->Unit_Attribute = {
        {.UnitTypeName = UnitType(1), .UnitGroupTypeName = UnitGroupType(2), .Power = 2},
        {.UnitTypeName = UnitType(2), .UnitGroupTypeName = UnitGroupType(1), .Power = 3},
        {.UnitTypeName = UnitType(3), .UnitGroupTypeName = UnitGroupType(2), .Power = 5}};
    datatables::Install(units);
    auto weapons = std::make_shared<nDataTables::cDefenseWeaponTable>();
    using WT = nDataTables::DefenseWeaponType;
    using WG = nDataTables::DefenseWeaponGroupType;
    // Types 5 and 7 share a group and 9 stands apart. Type 77, used further down, has no row on
    // purpose of testing unknown weapons.
    weapons->DefenseWeapon_Attribute = {
        {.DefenseWeaponType = WT(5), .DefenseWeaponGroupType = WG(1)},
        {.DefenseWeaponType = WT(7), .DefenseWeaponGroupType = WG(1)},
        {.DefenseWeaponType = WT(9), .DefenseWeaponGroupType = WG(2)}};
    datatables::Install(weapons);
    core::GameData::rspLogin_data = std::make_shared<pc::RspLogin_data>();
    core::GameData::rspLogin_data->LordID = "me";
  }
  void TearDown() override { tables().Reset(); }
  static datatables::DataTables& tables() { return datatables::DataTables::instance(); }

  // A one-on-one battle with the logged-in lord attacking. Each call returns a new body, but its
  // totals are held by shared pointers, so a plain copy of a body would share them and see changes
  // made through the other.
  static pc::BattleReportMailBody Duel() {
    pc::BattleReportMailBody b;
    b.AttackerLordID = "me";
    b.AttackerLordNickname = "Aldwin";
    b.Attackers = std::vector<pc::BattleLordInfo>{{.AllianceInitial = "DAWN",
                                                   .LordID = "me",
                                                   .LordNickname = "Aldwin",
                                                   .LordGreatmanType = 4}};
    b.AttackerTotalBattleInfo = std::make_shared<pc::BattleTotalInfo>();
    b.AttackerTotalBattleInfo->Units =
        std::vector<pc::BattleUnitInfo>{RecordUnit(1, 10, 2, 1), RecordUnit(3, 4, 0, 0)};
    b.AttackerTotalBattleInfo->KillUnit =
        std::vector<pc::KillUnitInfo>{{.Type = 2, .KillCount = 60}, {.Type = 1, .KillCount = 40}};
    b.DefenserLordID = "foe";
    b.DefenserLordNickname = "Ragnar";
    b.Defensers = std::vector<pc::BattleLordInfo>{{.LordID = "foe", .LordNickname = "Ragnar"}};
    b.DefenserTotalBattleInfo = std::make_shared<pc::BattleTotalInfo>();
    b.DefenserTotalBattleInfo->Units = std::vector<pc::BattleUnitInfo>{RecordUnit(2, 8, 1, 1)};
    b.DefenserTotalBattleInfo->KillUnit.reset();  // the server left it out
    // These two counts are credited to the defending side on top of its kill list, 42 in all.
    b.KillCountFromArcherTower = 12;
    b.KillCountFromDefenseWeapon = 30;
    b.MyBattleLordInfo = std::make_shared<pc::BattleLordDetailInfo>();
    b.MyBattleLordInfo->KillUnit.reset();
    return b;
  }
};

// The flag passed to the constructor picks the attacker's side when true. Role 1 is an attacker's
// win and role 2 a defender's; 0 and 3 leave both sides without a win, so one side's loss must not
// be read as the other's victory.
TEST_F(BattleReportRecordsTest, WinnerRoleDecidesEachSidesWin) {
  for (auto [role, attackerWins, defenderWins] :
       {std::tuple{1, true, false}, {2, false, true}, {0, false, false}, {3, false, false}}) {
    pc::BattleReportMailBody b = Duel();
    b.BattleWinnerRole = static_cast<uint16_t>(role);
    EXPECT_EQ(GU::MarchInfoInBattleReportMail(b, true).checkWin, attackerWins) << role;
    EXPECT_EQ(GU::MarchInfoInBattleReportMail(b, false).checkWin, defenderWins) << role;
  }
}

TEST_F(BattleReportRecordsTest, SidesCarryTheirLeaderPowerAndKills) {
  pc::BattleReportMailBody b = Duel();
  const GU::MarchInfoInBattleReportMail atk(b, true);
  EXPECT_EQ(atk.allianceInit, "DAWN");
  EXPECT_EQ(atk.greatManType, 4);
  // Power counts the troops that set out, at 2 for type 1 and 5 for type 3, giving 40. Lost power
  // counts injured as well as dead: (2 + 1) * 2 = 6.
  EXPECT_FLOAT_EQ(atk.power, 10 * 2 + 4 * 5);
  EXPECT_FLOAT_EQ(atk.losePower, 3 * 2);
  EXPECT_EQ(atk.totalKillCount, 100);  // tower and weapon kills belong to the defender
  ASSERT_TRUE(atk.myBattleLordInfo);   // the logged-in lord attacked
  // The duel leaves this kill list out; building the side fills in an empty one, so readers can
  // use it without a check.
  EXPECT_TRUE(atk.myBattleLordInfo->KillUnit.has_value());

  // The defender's missing kill list becomes an empty one in the body itself.
  const GU::MarchInfoInBattleReportMail def(b, false);
  EXPECT_EQ(def.totalKillCount, 12 + 30);
  EXPECT_TRUE(b.DefenserTotalBattleInfo->KillUnit.has_value());
  // The own detail is attached just to the side the logged-in lord fought on, although the body
  // carries it for either side.
  EXPECT_FALSE(def.myBattleLordInfo);
  b.DefenserTotalBattleInfo->KillUnit =
      std::vector<pc::KillUnitInfo>{{.Type = 1, .KillCount = 100}};
  // 100 listed kills plus 12 from the tower and 30 from weapons.
  EXPECT_EQ(GU::MarchInfoInBattleReportMail(b, false).totalKillCount, 142);
  // Server counts near the top stop there instead of wrapping to a negative total.
  b.KillCountFromArcherTower = std::numeric_limits<int32_t>::max();
  // The 100 listed kills, the largest tower count and 30 more would overflow a 32-bit sum, so the
  // total is capped at the type's maximum.
  EXPECT_EQ(GU::MarchInfoInBattleReportMail(b, false).totalKillCount,
            std::numeric_limits<int32_t>::max());
}

// The owner ID says whose view is wanted, and the friend-or-foe type asks for that owner's side or
// the opposite one. Any caller has to be ready for an empty result, as asking for an ally gives no
// side.
TEST_F(BattleReportRecordsTest, TheOwnerPicksTheSides) {
  pc::BattleReportMailBody b = Duel();
  using K = IdentificationFriendOrFoeType;
  EXPECT_TRUE(GU::GetEnemyOrMyMarchInfoInBattleReportMail(b, K::IFFT_User, "me")->checkAttack);
  EXPECT_FALSE(GU::GetEnemyOrMyMarchInfoInBattleReportMail(b, K::IFFT_Enemy, "me")->checkAttack);
  // A lord who is no attacker is read as the defender.
  EXPECT_FALSE(GU::GetEnemyOrMyMarchInfoInBattleReportMail(b, K::IFFT_User, "foe")->checkAttack);
  EXPECT_TRUE(GU::GetEnemyOrMyMarchInfoInBattleReportMail(b, K::IFFT_Enemy, "foe")->checkAttack);
  EXPECT_FALSE(GU::GetEnemyOrMyMarchInfoInBattleReportMail(b, K::IFFT_Ally, "me").has_value());
}

// For a hunt the flag means the monster side, unlike the battle constructor where true is the
// attacker. The lord's figures come from the first entry alone: 10 * 2 = 20 power and (1 + 1) * 2
// = 4 lost. The second entry's 99 troops would add 495 if it were counted.
TEST_F(BattleReportRecordsTest, HuntingSidesUseTheFirstEntryAndSurviveEmptyLists) {
  pc::HuntingResultMailBody h;
  h.IsWin = true;
  h.AttackerNickname = "Aldwin";
  pc::BattleMonsterInfo first, second;
  first.Units = std::vector<pc::BattleUnitInfo>{RecordUnit(1, 10, 1, 1)};
  first.KillUnit = std::vector<pc::KillUnitInfo>{{.Type = 2, .KillCount = 7}};
  second.Units = std::vector<pc::BattleUnitInfo>{RecordUnit(3, 99, 0, 0)};
  h.AttackerUnits = std::vector<pc::BattleMonsterInfo>{first, second};
  const GU::MarchInfoInBattleReportMail lord(h, false);
  EXPECT_TRUE(lord.checkWin);
  // The body is given a nickname but no ID, and the side still carries the ID of the logged-in
  // lord.
  EXPECT_EQ(lord.leaderID, "me");
  EXPECT_FLOAT_EQ(lord.power, 20);
  EXPECT_FLOAT_EQ(lord.losePower, 4);
  EXPECT_EQ(lord.totalKillCount, 7);
  ASSERT_EQ(lord.lordInfoList.size(), 1u);
  // No monster entry at all: a side without troops rather than a read past the list.
  const GU::MarchInfoInBattleReportMail monster(h, true);
  EXPECT_FALSE(monster.checkWin);
  EXPECT_EQ(monster.power, 0);
  EXPECT_EQ(monster.totalKillCount, 0);
}

TEST_F(BattleReportRecordsTest, LordRowGroupsKeepTheirEntriesAndSortByGroup) {
  // By group these entries read 2, 1, 2 and none, so both the order of first meeting and the
  // sorted order can be seen in the results.
  const std::vector<pc::BattleUnitInfo> units = {RecordUnit(3, 1, 0, 0), RecordUnit(2, 1, 0, 0),
                                                 RecordUnit(1, 1, 0, 0), RecordUnit(42, 1, 0, 0)};
  // Type here is matched against the unit group, not the unit type: the 9 kills land on group 2,
  // although unit type 2 belongs to group 1.
  const std::vector<pc::KillUnitInfo> kills = {{.Type = 2, .KillCount = 9}};
  auto groups = GU::GetUnitGroupInfoList(units, &kills, true);
  ASSERT_EQ(groups.size(), 2u);  // the type without a row is left out
  EXPECT_EQ(groups[0].unitGroupType, UnitGroupType(1));
  EXPECT_EQ(groups[0].killCount, 0);
  ASSERT_EQ(groups[1].battleUnitInfoList.size(), 2u);
  EXPECT_EQ(groups[1].battleUnitInfoList[0].Type, 3);  // in the order met
  EXPECT_EQ(groups[1].killCount, 9);
  // A null kill list is accepted, and with sorting off the group of the first entry, type 3,
  // leads.
  EXPECT_EQ(GU::GetUnitGroupInfoList(units, nullptr, false)[0].unitGroupType, UnitGroupType(2));
  // A monster entry groups the same way, unsorted, with its own kills.
  pc::BattleMonsterInfo monster;
  monster.Units = units;
  monster.KillUnit = kills;
  const auto monsterGroups = GU::GetUnitGroupInfoList(monster);
  ASSERT_EQ(monsterGroups.size(), 2u);
  EXPECT_EQ(monsterGroups[0].unitGroupType, UnitGroupType(2));
  EXPECT_EQ(monsterGroups[0].killCount, 9);
}

// Sorting puts the weapons in the order 77, 9, 7, 5. Type 77 has no table row and is skipped, 9
// opens its own group, and 7 names the group it shares with 5. That group sums its losses to 3 + 2
// and its kills to 4 + 6. The kill entries are matched by weapon type here, whereas unit kills are
// matched by group.
TEST_F(BattleReportRecordsTest, LostWeaponsOfOneGroupAreNamedByTheHighest) {
  std::vector<pc::DefenseWeaponObj> lost = {{.Type = 5, .Count = 2},
                                            {.Type = 9, .Count = 1},
                                            {.Type = 7, .Count = 3},
                                            {.Type = 77, .Count = 4}};
  const std::vector<pc::DefenseWeaponKillUnitInfo> kills = {{.Type = 5, .KillCount = 4},
                                                            {.Type = 7, .KillCount = 6}};
  const auto groups = GU::GetDefenseWeaponGroupInfoList(lost, kills);
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(static_cast<int>(groups[0].bestDefenseWeaponType), 9);
  EXPECT_EQ(static_cast<int>(groups[1].bestDefenseWeaponType), 7);
  EXPECT_EQ(groups[1].loseCount, 5);
  EXPECT_EQ(groups[1].killCount, 10);
  EXPECT_EQ(lost.front().Type, 77);  // sorted in place, highest first
}

}  // namespace
