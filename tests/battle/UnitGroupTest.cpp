/*
 * Checks a single unit group without a troop or a battle around it: unit counts from hit points,
 * the spread of pending damage, death predictions and passive and guard rolls. GroupUnderTest
 * replaces the probability walk with scripted answers and counts the calls, so a test can tell a
 * failed roll from one never made. Hit point tests add units with InitUnitCount, then call
 * Init_AllRoundBuff and UpdateTotalData_group before reading totals. Pending damage is set first
 * and changes the units only when ApplyWaitDamage runs.
 */
#include <gtest/gtest.h>

#include "ReplayFixture.h"
#include "battle/BattleUnitGroup.h"

namespace replaytest {
namespace {

// A swordman group of the fixture's tables, rolls answered by a script.
struct GroupUnderTest {
  // The roll callback captures this and the group is given the address of fault, so the object
  // must not be copied or moved after construction.
  battle::BattleInfo_UnitGroup group;
  std::vector<bool> answers;
  int rolls = 0;
  battle::ReplayFault fault;

  explicit GroupUnderTest(UGT type = UGT::UGT_Swordman) {
    group.Init_UnitGroupData(
        type, kTown, R::BRTG_Attack,
        [this](double, UGT, UGST, UGS) {
          // Rolls past the end of the script fail, but they are still counted, so an unexpected
          // extra roll shows up in rolls.
          const bool yes = rolls < static_cast<int>(answers.size()) && answers[rolls];
          ++rolls;
          return yes;
        },
        datatables::UnitTable(), &fault);
  }
  battle::BattleInfo_Unit& Unit(uint16_t type) {
    for (auto& u : group.unitInfoList)
      if (u.unitType == static_cast<nd::UnitType>(type)) return u;
    throw std::logic_error("no unit");
  }
};

using UnitGroupTest = ReplayTest;

// The unit count is hit points divided by the 10 of one swordman, cut to four decimals and then
// rounded up. 20.0004 gives 2.00004, cut to 2.0000, so 2 units; 20.001 gives 2.0001, which
// survives the cut, so 3.
TEST_F(UnitGroupTest, CountsCutToFourDecimalsBeforeRoundingUp) {
  tables.Install();
  GroupUnderTest g;
  g.group.InitUnitCount(static_cast<nd::UnitType>(kSwordA), 3);
  // Factors of 1 leave the table's values unchanged, so the expected numbers follow directly from
  // the rows.
  g.group.Init_AllRoundBuff(1, 1, 1);
  g.group.UpdateTotalData_group();
  auto& unit = g.Unit(kSwordA);
  EXPECT_EQ(unit.unitCount, 3);
  struct Case {
    double hp;
    int count;
  } cases[] = {{25, 3}, {20.0004, 2}, {20.001, 3}, {0, 0}};
  for (const auto& c : cases) {
    // Written directly, past the damage path, so that only the rounding is under test.
    unit.totalHP = c.hp;
    unit.UpdateHpToUnitCount();
    EXPECT_EQ(unit.unitCount, c.count) << c.hp;
  }
}

// Two tier 1 units and one tier 2 unit, 600 hit points in all. Tier 2 must stay untouched as long
// as tier 1 can absorb the damage.
TEST_F(UnitGroupTest, WaitDamageTakesTheLowestTierFirstAndSharesATierByHitPoints) {
  tables.units.Unit_Attribute.push_back(UnitRow(13, UGT::UGT_Swordman, 2, 100, 1, 1));
  tables.Install();
  GroupUnderTest g;
  g.group.InitUnitCount(static_cast<nd::UnitType>(kSwordA), 30);  // 300 hit points
  g.group.InitUnitCount(static_cast<nd::UnitType>(kSwordB), 10);  // 100
  g.group.InitUnitCount(static_cast<nd::UnitType>(13), 2);        // tier 2: 200
  g.group.Init_AllRoundBuff(1, 1, 1);
  g.group.UpdateTotalData_group();
  // The tier 2 unit has to come last in the list.
  ASSERT_EQ(g.group.unitInfoList.back().unitType, static_cast<nd::UnitType>(13));

  g.group.SetWaitDamage(100);
  g.group.ApplyWaitDamage();
  // Tier 1 holds 300 + 100 = 400, so the 100 damage splits 3 to 1: 75 from the first unit, leaving
  // 225, and 25 from the second, leaving 75.
  EXPECT_EQ(g.Unit(kSwordA).totalHP, 225);
  EXPECT_EQ(g.Unit(kSwordB).totalHP, 75);
  EXPECT_EQ(g.group.groupHP, 500);

  // Exactly the tier's sum wipes it and leaves nothing for the next tier.
  g.group.SetWaitDamage(300);
  // 300 pending against 500 left: the group is neither dead nor sure to die.
  EXPECT_TRUE(!g.group.IsAllDead() && !g.group.IsAllDeadly());
  g.group.ApplyWaitDamage();
  EXPECT_EQ(g.Unit(kSwordA).unitCount + g.Unit(kSwordB).unitCount, 0);
  // The 300 equal the 225 + 75 left in tier 1, so nothing is carried over and tier 2 keeps all of
  // its 200.
  EXPECT_EQ(g.Unit(13).totalHP, 200);
  EXPECT_EQ(g.group.waitDmg, 0);

  // One more than the whole group stays in the field.
  g.group.SetWaitDamage(201);
  // IsAllDeadly looks ahead and counts the pending damage, while IsAllDead goes by the hit points
  // left and turns true only after the damage is applied.
  EXPECT_TRUE(g.group.IsAllDeadly());
  EXPECT_FALSE(g.group.IsAllDead());
  g.group.ApplyWaitDamage();
  EXPECT_TRUE(g.group.IsAllDead());
  EXPECT_EQ(g.group.waitDmg, 1);
}

TEST_F(UnitGroupTest, DeathPredictionsRunAgainstTheWorkingHitPoints) {
  tables.Install();
  battle::BattleInfo_Unit unit;
  const auto row = UnitRow(kSwordA, UGT::UGT_Swordman, 1, 10, 1, 1);
  unit.Init_UnitData(row.UnitTypeName, 3, &row);
  unit.Init_AllRoundBuff(1, 1, 1);
  // Each prediction lowers preCalcHP, so it is set back to 25 before the second series; otherwise
  // that would start from 15.
  unit.preCalcHP = 25;
  EXPECT_EQ(unit.PreCalcDeathCount(10), 1);  // ceil 2.5 = 3 -> ceil 1.5 = 2
  unit.preCalcHP = 25;
  EXPECT_EQ(unit.PreCalcDeathCount(5), 1);  // 3 -> 2
  // The two hits of 5 build on each other: 25 to 20 is 3 units to 2, then 20 to 15 is still 2
  // units, because a partly hurt unit counts as alive.
  EXPECT_EQ(unit.PreCalcDeathCount(5), 0);  // 2 -> 2
  // Noise below 15 digits never adds a death: 0.1 x 3 is 0.30000000000000004.
  EXPECT_EQ(battle::CeilAt15Digits(0.1 * 3 * 10), 3);
  // This excess lies in the 11th significant digit, well within the 15 that are kept, so it is
  // real and rounds up.
  EXPECT_EQ(battle::CeilAt15Digits(3.0000000001), 4);
  EXPECT_EQ(battle::CeilAt15Digits(-0.75), 0);
}

TEST_F(UnitGroupTest, PassiveRollsAndQueries) {
  // A second swordman skill that is a battle-type passive with no row for town battles, and a
  // turn row that names spearmen twice.
  tables.units.UnitGroup_Attribute[0].UnitGroupSkillType2 = UGST::UGST_BattleType_PassiveSkill;
  tables.units.UnitGroup_Attribute[0].UnitGroupSkill2 = UGS::UGS_SwordmanSkill2;
  // The row is for field battles while the group is built with kTown, so it must not match
  // although its rate is 100.
  tables.units.BattleType_PassiveSkill = {{.UnitGroupSkill = UGS::UGS_SwordmanSkill2,
                                           .ActiveRate = 100,
                                           .BattleTypeGroup = nd::BattleTypeGroup::BTG_FieldBattle,
                                           .AttackerIncreaseATK_Per = 7}};
  tables.units.ATKTurn_PassiveSkill[0].UnitGroup3 = UGT::UGT_Spearman;
  tables.Install();
  GroupUnderTest g;
  // One answer is enough, since only the turn skill is expected to roll.
  g.answers = {true};
  g.group.Set_OneTurnBuff();
  EXPECT_EQ(g.rolls, 1);  // the battle-type skill has no town row: inactive, no roll
  EXPECT_EQ(g.group.GetBuff_ATKTurn_PassiveSkill(UGT::UGT_Spearman), 100);
  // The turn buff is looked up by target group, and the row does not name archers.
  EXPECT_EQ(g.group.GetBuff_ATKTurn_PassiveSkill(UGT::UGT_Archer), 0);
  // The row's 7 would appear here if the battle type were ignored.
  EXPECT_EQ(g.group.GetBuff_BattleType_PassiveSkill().atkBuff, 0);
  // The rolled buffs last until they are cleared; after this the query that gave 100 gives 0.
  g.group.Clr_OneTurnBuff();
  EXPECT_EQ(g.group.GetBuff_ATKTurn_PassiveSkill(UGT::UGT_Spearman), 0);
}

TEST_F(UnitGroupTest, AGuardRowThatDoesNotNameTheAllyHitDrawsNothing) {
  // Row 1 holds the spearmen, who get a guard that answers only when cavalry hit archers.
  tables.units.UnitGroup_Attribute[1].UnitGroupSkillType1 = UGST::UGST_GuardAttack_ActiveSkill;
  tables.units.UnitGroup_Attribute[1].UnitGroupSkill1 = UGS::UGS_SpearmanSkill1;
  tables.units.GuardAttack_ActiveSkill = {{.UnitGroupSkill = UGS::UGS_SpearmanSkill1,
                                           .ActiveRate = 100,
                                           .PercentageBaseATK_Per = 50,
                                           .AttackUnitGroup1 = UGT::UGT_Cavalry,
                                           .DefenseUnitGroup1 = UGT::UGT_Archer}};
  tables.Install();
  GroupUnderTest g(UGT::UGT_Spearman);
  // The roll would succeed if it were made, so the null below can only come from the names not
  // matching.
  g.answers = {true};
  EXPECT_EQ(g.group.IsActive_GuardAttack_ActiveSkill(UGT::UGT_Cavalry, UGT::UGT_Swordman), nullptr);
  // The names are checked before the roll. In a real troop every draw moves the shared index, so a
  // needless one would shift all the rolls after it.
  EXPECT_EQ(g.rolls, 0);
  EXPECT_NE(g.group.IsActive_GuardAttack_ActiveSkill(UGT::UGT_Cavalry, UGT::UGT_Archer), nullptr);
  EXPECT_EQ(g.rolls, 1);
}

// The first reduce-damage skill's roll decides for every reduction row the group holds.
TEST_F(UnitGroupTest, AFailedFirstReductionRollCancelsEveryReductionRow) {
  // Two reduction skills against the same group, worth 30 and 20, so the sum tells which rows were
  // counted.
  auto& sword = tables.units.UnitGroup_Attribute[0];
  sword.UnitGroupSkillType2 = UGST::UGST_ReduceDmg_PassiveSkill;
  sword.UnitGroupSkill2 = UGS::UGS_SwordmanSkill2;
  sword.UnitGroupSkillType3 = UGST::UGST_ReduceDmg_PassiveSkill;
  sword.UnitGroupSkill3 = UGS::UGS_SwordmanSkill3;
  tables.units.ReduceDmg_PassiveSkill = {{.UnitGroupSkill = UGS::UGS_SwordmanSkill2,
                                          .ActiveRate = 100,
                                          .UnitGroup1 = UGT::UGT_Cavalry,
                                          .DecreaseReduceDmg_Per = 30},
                                         {.UnitGroupSkill = UGS::UGS_SwordmanSkill3,
                                          .ActiveRate = 100,
                                          .UnitGroup1 = UGT::UGT_Cavalry,
                                          .DecreaseReduceDmg_Per = 20}};
  tables.Install();
  struct Case {
    std::vector<bool> answers;  // the turn skill, then the two reductions
    // The first reduction's answer gives all or nothing: false gives 0 even when the second
    // succeeds, and true gives 30 + 20 = 50 even when the second fails.
    double reduction;
  } cases[] = {{{true, false, true}, 0}, {{true, true, false}, 50}, {{true, true, true}, 50}};
  for (const auto& c : cases) {
    GroupUnderTest g;
    g.answers = c.answers;
    g.group.Set_OneTurnBuff();
    // The second reduction is rolled whatever the first one gave, so the number of draws stays at
    // three in each case.
    EXPECT_EQ(g.rolls, 3);
    EXPECT_EQ(g.group.GetBuff_ReduceDmg_PassiveSkill(UGT::UGT_Cavalry), c.reduction)
        << c.answers[1] << c.answers[2];
    // The reduction depends on the group asked about: archers are in neither row and get 0 in each
    // case.
    EXPECT_EQ(g.group.GetBuff_ReduceDmg_PassiveSkill(UGT::UGT_Archer), 0);
  }
}

}  // namespace
}  // namespace replaytest
