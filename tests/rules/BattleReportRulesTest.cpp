// Battle report figures and the report detail: unit groups summed under their highest unit, the
// defender's tower kills, and which leaders and lord rows each column shows for a duel seen from
// both sides, a rally seen by a member, an empty wonder, a hunt and an elite bandit.
#include <gtest/gtest.h>

#include "core/GameData.h"
#include "core/MailInfo.h"
#include "protocol/LoginCommands.h"
#include "protocol/MailBodies.h"
#include "protocol/MailBodyRecords.h"
#include "rules/battle/BattleReportDetail.h"
#include "rules/battle/BattleReportRules.h"
#include "support/CoreServices.h"
#include "support/GameDataReset.h"
#include "tables/DataTables.h"
#include "tables/groups/UnitTable.h"

namespace {

namespace GU = rules::GameUtils;
namespace pc = packet_client2continent;
using nDataTables::UnitGroupType;
using nDataTables::UnitType;

// Dead comes before injured in the arguments but after it in the initialiser, which must keep the
// struct's declaration order.
pc::BattleUnitInfo ReportUnit(uint16_t type, int origin, int dead, int injured) {
  return {.Type = type, .OriginCount = origin, .InjuredCount = injured, .DeathCount = dead};
}

// What the popup was asked to show, one line per call.
struct DetailJournal : GU::BattleMailDetailPopup {
  // Lines are kept in call order, so comparing the whole list also fixes the order in which the
  // popup is filled.
  std::vector<std::string> lines;
  static const char* Side(bool ally) { return ally ? "ally " : "enemy "; }
  void SetBattleExplainLabel(nDataTables::BattleTypeGroup t) override {
    lines.push_back("label " + std::to_string(static_cast<int>(t)));
  }
  // The sprite name is written for any form other than a great man's portrait, so a wrong form
  // shows up in the text even if the name is right.
  void SetLeader(bool ally, const GU::BattleDetailLeader& l) override {
    lines.push_back(
        std::string(Side(ally)) + "leader " + l.name +
        (l.form == GU::BattleDetailLeader::Form::GreatMan ? "" : " sprite " + l.sprite));
  }
  // A row without a nickname is a side's total and prints its troop count; a named row prints the
  // name and leaves the count out. The unit types follow in the order received.
  void AddRow(bool ally, const GU::BattleDetailRow& r) override {
    std::string units;
    for (const auto& u : r.units) units += " u" + std::to_string(u.Type);
    lines.push_back(std::string(Side(ally)) + "row " +
                    (r.nickname.empty() ? "total " + std::to_string(r.troopCount) : r.nickname) +
                    (r.form == GU::BattleDetailRow::Form::TownDefence ? " town" : "") + units);
  }
  // Just the remaining power is recorded, cut to a whole number; the four counts are ignored, so
  // these tests do not cover them.
  void SetShortBattleResultUI(bool mine, double remainPower, int64_t, int64_t, int64_t,
                              int64_t) override {
    lines.push_back(std::string(mine ? "mine " : "theirs ") + std::to_string(int(remainPower)));
  }
};

// The two scoped members are built before SetUp runs and destroyed after TearDown. The login set
// in SetUp therefore falls inside their lifetime, and moving them into a test body would break
// that order.
class BattleReportRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store().Reset();
    auto units = std::make_shared<nDataTables::cUnitTable>();
    // Types 1 and 2 share group 1 and type 3 is alone in group 2, so one group has a higher and a
    // lower unit to merge.
    units->Unit_Attribute = {
        {.UnitTypeName = UnitType(1), .UnitGroupTypeName = UnitGroupType(1), .Power = 2},
        {.UnitTypeName = UnitType(2), .UnitGroupTypeName = UnitGroupType(1), .Power = 3},
        {.UnitTypeName = UnitType(3), .UnitGroupTypeName = UnitGroupType(2), .Power = 5}};
    datatables::Install(units);
    core::GameData::rspLogin_data = std::make_shared<pc::RspLogin_data>();
    core::GameData::rspLogin_data->LordID = "me";
  }
  void TearDown() override { store().Reset(); }
  static datatables::DataTables& store() { return datatables::DataTables::instance(); }

  // Sends a JSON body through the real decoder for the given mail type and then through the popup
  // rules, returning what the popup was told. The owner decides which side is the ally.
  std::vector<std::string> Detail(uint16_t mailType, const std::string& body,
                                  const std::string& owner) {
    DetailJournal popup;
    const auto data = protocol::DecodeMailBody(static_cast<nDataTables::MailType>(mailType), body);
    GU::SetBattleMailDetailPopupInfo(data, owner, popup);
    return popup.lines;
  }
  test::ScopedCoreServices services_;
  test::ScopedGameDataReset gameData_;
};

// Group 1 merges types 1 and 2: 7 + 5 = 12 sent, 3 + 2 = 5 dead and 2 + 1 = 3 injured, shown under
// type 2. Its 4 kills are matched by group number. The call reorders the caller's list, so code
// that needs the given order must copy it first.
TEST_F(BattleReportRulesTest, UnitsOfOneGroupSumUnderTheirHighestType) {
  std::vector<pc::BattleUnitInfo> units = {ReportUnit(3, 10, 1, 0), ReportUnit(2, 5, 2, 1),
                                           ReportUnit(1, 7, 3, 2)};
  const std::vector<pc::KillUnitInfo> kills = {{.Type = 1, .KillCount = 4},
                                               {.Type = 9, .KillCount = 50}};
  const auto groups = GU::ConvertBattleUnitGroupInfoList(units, kills);
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(units.front().Type, 1);  // the caller's list is sorted
  EXPECT_EQ(groups[0].unitGroupType, UnitGroupType(1));
  EXPECT_EQ(groups[0].upperUnitType, UnitType(2));
  EXPECT_EQ(groups[0].originCount, 12);
  EXPECT_EQ(groups[0].killedCount, 5);
  EXPECT_EQ(groups[0].damagedCount, 3);
  EXPECT_EQ(groups[0].killCount, 4);  // the kills of a group with no units are dropped
  EXPECT_EQ(groups[1].upperUnitType, UnitType(3));
  EXPECT_FLOAT_EQ(GU::GetPower(units), 2 * 7 + 3 * 5 + 5 * 10);
  // With both flags set, dead and injured are taken off before weighting: 7 - 3 - 2 = 2 of type 1,
  // 5 - 2 - 1 = 2 of type 2 and 10 - 1 = 9 of type 3, or 55 in place of 79.
  EXPECT_FLOAT_EQ(GU::GetPower(units, true, true), 2 * 2 + 3 * 2 + 5 * 9);
  // Filtering by group keeps the order of the input, here highest first.
  EXPECT_EQ(GU::GetUnitTypeList({UnitType(3), UnitType(2), UnitType(1)}, UnitGroupType(1)),
            (std::vector<UnitType>{UnitType(2), UnitType(1)}));
}

// No kill list is sent for the defender, so the count is the tower's 6 plus the weapons' 2. Total
// power is that of the 10 troops at the start, 10 * 2 = 20, with the dead one still included; the
// remaining count is 9.
TEST_F(BattleReportRulesTest, TheDefenderCountsTowerAndWeaponKillsWithoutKillLists) {
  core::ClaMailObj mail;
  mail.data = protocol::DecodeMailBody(
      nDataTables::MailType::MT_TownDefenseWin,
      R"({"KillCountFromArcherTower":6,"KillCountFromDefenseWeapon":2,)"
      R"("DefenserTotalBattleInfo":{"Units":[{"Type":1,"OriginCount":10,"DeathCount":1}]}})");
  const auto defender = GU::GetShortBattleInfo(mail, false);
  EXPECT_EQ(defender.killUnitCnt, 8);
  EXPECT_EQ(defender.remainUnitCnt, 9);
  EXPECT_DOUBLE_EQ(defender.totalPower, 20);
}

// The three unit lists use different types, 2 for the own lord, 1 for the attackers and 3 for the
// defenders, so the type printed in a row tells which list it was taken from.
const char* kDuel =
    R"({"BattleType":1,"AttackerLordID":"att","Attackers":[{"LordID":"att","LordNickname":"Ragnar"}],)"
    R"("DefenserLordID":"def","Defensers":[{"LordID":"def","LordNickname":"Aldwin"}],)"
    R"("MyBattleLordInfo":{"Units":[{"Type":2,"OriginCount":1}]},)"
    R"("AttackerTotalBattleInfo":{"Units":[{"Type":1,"OriginCount":3}]},)"
    R"("DefenserTotalBattleInfo":{"Units":[{"Type":3,"OriginCount":2}]}})";

// The attacker's header comes before the defender's in both views; just the ally and enemy labels
// swap. The enemy's "total 1" counts its lords, not its troops, since the defender brought 2 units
// and still shows 1.
TEST_F(BattleReportRulesTest, ADuelShowsTheOwnRowAndTheOtherSidesTotal) {
  EXPECT_EQ(Detail(5, kDuel, "att"),
            (std::vector<std::string>{"label 1", "ally leader Ragnar", "ally row Ragnar u2",
                                      "enemy leader Aldwin", "enemy row total 1 u3"}));
  EXPECT_EQ(Detail(5, kDuel, "def"),
            (std::vector<std::string>{"label 1", "enemy leader Ragnar", "ally leader Aldwin",
                                      "ally row Aldwin u2", "enemy row total 1 u1"}));
}

// The member sees the leader's name in the header but their own name in the row. The totals count
// the lords listed, 3 attackers and 2 defenders, and the ally total is added last.
TEST_F(BattleReportRulesTest, ARallyOnATownShowsTheMemberTheLeaderAndBothTotals) {
  const std::string rally =
      R"({"BattleType":2,"AttackerLordID":"lead","Attackers":[{"LordID":"lead","LordNickname":"Lead"},)"
      R"({"LordID":"me","LordNickname":"Me"},{"LordID":"x","LordNickname":"X"}],)"
      R"("DefenserLordID":"def","Defensers":[{"LordID":"def","LordNickname":"Aldwin"},)"
      R"({"LordID":"aid","LordNickname":"Aid"}]})";
  EXPECT_EQ(
      Detail(1, rally, "me"),
      (std::vector<std::string>{"label 2", "ally leader Lead", "ally row Me", "enemy leader Aldwin",
                                "enemy row total 2 town", "ally row total 3"}));
  // The defending leader's own row takes the town-defence form; a reinforcer's does not.
  const auto leader = Detail(3, rally, "def");
  // The first three lines are the label and the two headers, as in the duel seen by its defender,
  // so the own row is at index 3.
  EXPECT_EQ(leader[3], "ally row Aldwin town");
  EXPECT_EQ(Detail(3, rally, "aid")[3], "ally row Aid");
}

TEST_F(BattleReportRulesTest, AnEmptyWonderShowsItselfWithNoPower) {
  const auto lines =
      Detail(5,
             R"({"BattleType":5,"BattleFOType":40,"DefenserLordNickname":"The Colossus",)"
             R"("AttackerLordID":"me","Attackers":[{"LordID":"me","LordNickname":"Me"}]})",
             "me");
  // The body lists no defenders, so the enemy total is 0, while the header still takes its name
  // from the defender nickname.
  EXPECT_EQ(lines,
            (std::vector<std::string>{"label 5", "ally leader Me", "ally row Me",
                                      "enemy leader The Colossus sprite ", "enemy row total 0"}));
}

TEST_F(BattleReportRulesTest, AHuntListsEveryMonsterEntryAnEliteBanditOnlyTheFirst) {
  const std::string monsters =
      R"("MonsterUnits":[{"Units":[{"Type":1,"OriginCount":1}]},{"Units":[{"Type":3,"OriginCount":1}]}])";
  const auto hunt = Detail(8, "{" + monsters + "}", "me");
  // The last line is the monsters' row, and the cut starts at its first unit. If no unit were
  // printed, find would return npos and substr would throw, which fails the test.
  EXPECT_EQ(hunt.back().substr(hunt.back().find(" u")), " u1 u3");
  const auto bandit =
      Detail(65, R"({"Attackers":[{"LordID":"me","LordNickname":"Me"}],)" + monsters + "}", "me");
  // The size is asserted first because the indexes below would read past the end of a shorter
  // list.
  ASSERT_EQ(bandit.size(), 6u);
  EXPECT_EQ(bandit[3], "ally row Me");
  EXPECT_EQ(bandit[4], "ally row total 1");
  EXPECT_EQ(bandit[5].substr(bandit[5].find(" u")), " u1");
}

// An empty body adds no leaders or rows, leaving the two summary lines. The first number, 30, is
// taken from the other side and the second, 45, from the own side: 100 - 45 = 55 and 80 - 30 = 50.
// Swapping them would give 70 and 35.
TEST_F(BattleReportRulesTest, RemainingPowerIsTheTotalLessWhatTheOtherSideKilled) {
  DetailJournal popup;
  GU::ShortBattleResultInBattleMail mine, theirs;
  mine.totalPower = 100;
  theirs.totalPower = 80;
  GU::SetBattleMailDetailPopupInfo(protocol::MailBody{}, "me", popup, mine, theirs, 30, 45);
  EXPECT_EQ(popup.lines, (std::vector<std::string>{"mine 55", "theirs 50"}));
}

// The own side is always a lord: a sprite header there is refused, the other side may have one.
TEST_F(BattleReportRulesTest, ASpriteHeaderIsRefusedOnTheAllySideOnly) {
  using Form = GU::BattleDetailLeader::Form;
  // Both sprite forms are tried on both sides, four calls that leave two lines, because a refused
  // header never reaches the popup. The last leader sets no form and is accepted on the ally side,
  // so the default form is the great man's.
  DetailJournal popup;
  for (Form form : {Form::Sprite, Form::SpriteInAtlas}) {
    GU::BattleDetailLeader leader;
    leader.form = form;
    leader.name = "Goblin";
    leader.sprite = "goblin";
    GU::SetInfoLeaderBattleDetailPopup(true, popup, leader);
    GU::SetInfoLeaderBattleDetailPopup(false, popup, leader);
  }
  GU::BattleDetailLeader lord;
  lord.name = "Aldwin";
  GU::SetInfoLeaderBattleDetailPopup(true, popup, lord);
  EXPECT_EQ(popup.lines,
            (std::vector<std::string>{"enemy leader Goblin sprite goblin",
                                      "enemy leader Goblin sprite goblin", "ally leader Aldwin"}));
}

// The subtracted units come back as given; each lowers its own type's total once.
TEST_F(BattleReportRulesTest, SubtractingUnitsLowersTheTotalsInPlace) {
  // Type 2 drops from 5 to 2 and type 1 is untouched. Type 7 has no entry to lower, yet it is
  // still in the returned list, so that list must not be read as what was really subtracted.
  std::vector<pc::UnitObj> total = {{.Type = 1, .Count = 10}, {.Type = 2, .Count = 5}};
  const std::vector<pc::UnitObj> lost = {{.Type = 2, .Count = 3}, {.Type = 7, .Count = 4}};
  const auto back = GU::GetSubArrUnitObj(total, lost);
  EXPECT_EQ(total[0].Count, 10);
  EXPECT_EQ(total[1].Count, 2);
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[1].Type, 7);
}

}  // namespace
