/*
 * Checks one side of a battle on its own: how it draws from the probability table, orders its
 * turns, picks targets and takes tower and weapon damage. Side wires a troop to a log vector, so a
 * test installs the tables, calls Init, triggers one action and reads the entries. Draws share one
 * running index per troop, so the logged indexes show which steps drew and in what order. Damage
 * is only pended by these actions, not yet taken from the hit points.
 */
#include <gtest/gtest.h>

#include "ReplayFixture.h"
#include "battle/BattleTroop.h"

namespace replaytest {
namespace {

using TroopTest = ReplayTest;

// The log callback captures this, so a Side must stay where it was built; a copy or a move would
// leave the callback writing to the old object.
struct Side {
  battle::BattleInfo_Troop troop;
  std::vector<battle::BattleLogEntry> log;
  Side() {
    troop.SetLog_CB([this](R roll, battle::BattleLogType type, battle::BattleLogObj obj) {
      // No battle is running to supply a round and a turn, so both are entered as 0.
      log.push_back({roll, type, 0, 0, std::move(obj)});
    });
  }
  void Init(std::vector<pc::BattleUnitInfo> units, int start = 1) {
    troop.Init_TroopData(R::BRTG_Attack, kTown, units, {}, start);
  }
};

// Each draw moves to the next row first and then reads it. Starting at row 3 of 3, the first draw
// wraps to row 1, and the fourth is back at row 1.
TEST_F(TroopTest, TheRateWalkWrapsAndEqualityFires) {
  tables.units.UnitGroupSkillProbability.pop_back();  // rows 1 … 3
  tables.Install();
  Side side;
  // Starting on the last row makes the very first draw test the wrap.
  side.Init({{.Type = kSwordA, .OriginCount = 1}}, 3);
  ASSERT_FALSE(side.troop.fault.failed()) << side.troop.fault.message();
  std::vector<bool> fired;
  for (int i = 0; i < 4; ++i)
    fired.push_back(side.troop.IsActiveSkill(25, UGT::UGT_Swordman, UGST::UGST_ATKTurn_PassiveSkill,
                                             kSkillSword));
  std::vector<int> idx;
  std::vector<double> rates;
  for (const auto& e : side.log) {
    const auto& s = std::get<battle::BattleLogEntry_Skill>(e.logObj);
    idx.push_back(s.rndIdx);
    rates.push_back(s.curRate);
  }
  EXPECT_EQ(idx, (std::vector<int>{1, 2, 3, 1}));
  EXPECT_EQ(rates, (std::vector<double>{0.5, 0.25, 0.75, 0.5}));
  // A rate of 25 is compared as 0.25, and a skill fires when the drawn value is not above it: 0.5
  // fails, 0.25 fires, 0.75 and 0.5 fail.
  EXPECT_EQ(fired, (std::vector<bool>{false, true, false, false}));  // 0.25 <= 0.25 fires
}

TEST_F(TroopTest, TurnsVisitLivingGroupsInFormationOrder) {
  tables.Install();
  Side side;
  // Formation indices 0 (swordman), 2 (archer) and 4 (cavalry).
  side.Init({{.Type = kSwordA, .OriginCount = 1},
             {.Type = kArcher, .OriginCount = 1},
             {.Type = kCavalry, .OriginCount = 1}});
  std::vector<int> turns;
  // Clearing puts the cursor before the first group, so one move is needed before there is a
  // current group. That is why the loop moves in its first clause.
  side.troop.ClrAttackTurnIDX();
  for (side.troop.AttackTurnMoveToNext(); side.troop.existNextTurn;
       side.troop.AttackTurnMoveToNext())
    turns.push_back(side.troop.attackTurnIDX);
  EXPECT_EQ(turns, (std::vector<int>{0, 2, 4}));
  // When no living group is left the cursor rests on index 7, whose group is empty here, so the
  // current group is null.
  EXPECT_EQ(side.troop.attackTurnIDX, 7);
  EXPECT_EQ(side.troop.GetCurAttackTurnUnitGroup(), nullptr);
  // The defending group is the first living one and does not depend on the exhausted attack
  // cursor.
  EXPECT_EQ(side.troop.GetCurDefenseTurnUnitGroup()->groupType, UGT::UGT_Swordman);

  // The second living group is the additional attack's target; a splash row naming a dead
  // group and a living one hits the living one alone.
  const auto add = side.troop.GetSkillTargetGroup(battle::UnitGroup_ActiveSkillType::AdditionAttack,
                                                  kSkillSword);
  // Swordmen are the first living group and archers the second, although spearmen stand between
  // them in the formation: dead groups are skipped in the count.
  ASSERT_EQ(add.size(), 1u);
  EXPECT_EQ(add[0]->groupType, UGT::UGT_Archer);
}

TEST_F(TroopTest, ArrowTowerSharesItsDamageAndTheHitGroupsRollAgain) {
  tables.Install();
  Side side;
  side.Init({{.Type = kCavalry, .OriginCount = 100},
             {.Type = kSwordA, .OriginCount = 100},
             {.Type = kSpear, .OriginCount = 100}});
  // The damage is split evenly among the living groups: 900 / 3 = 300 each.
  side.troop.BeAttacked_ArrowTower(900);
  std::vector<std::pair<int, double>> hits;
  int rolls = 0;
  for (const auto& e : side.log) {
    if (const auto* t = std::get_if<battle::BattleLogEntry_ArrowTower>(&e.logObj))
      hits.emplace_back(I(t->beHitGroup), t->damage);
    // The comparison counts as 0 or 1, so this adds up the skill rolls that follow the hits.
    rolls += e.logType == battle::BattleLogType::SkillActive;
  }
  // The hits come in the order of groups 1, 2, 5, not in the order the units were given, which
  // began with the cavalry.
  EXPECT_EQ(hits, (std::vector<std::pair<int, double>>{{1, 300}, {2, 300}, {5, 300}}));
  EXPECT_EQ(rolls, 1);  // only the swordmen have a passive
  EXPECT_EQ(side.troop.GetUnitGroup(UGT::UGT_Cavalry)->waitDmg, 300);
}

TEST_F(TroopTest, ALostWeaponDrawsTwiceWhenItFindsATargetAndNeverWithout) {
  // Equal group and grade: sheet order decides, so the second weapon row is tried second.
  auto second = tables.weapons.DefenseWeapon_Attribute[0];
  second.DefenseWeaponType = nd::DefenseWeaponType::DWT_T1vsHorseman;
  second.TargetUnitGroup1 = UGT::UGT_Cavalry;
  second.TargetUnitGroup2 = UGT::UGT_None;
  // With a chance of 0 the drawn 0.25 cannot give a critical hit, which shows that the second draw
  // happens regardless.
  second.CriticalChance = 0;
  tables.weapons.DefenseWeapon_Attribute.push_back(second);
  tables.Install();
  Side side;
  side.Init({{.Type = kCavalry, .OriginCount = 100}});
  const std::vector<pc::DefenseWeaponObj> lost = {{.Type = 1, .Count = 1}, {.Type = 2, .Count = 3}};
  side.troop.BeAttacked_DefenseWeapon(lost, {});
  ASSERT_EQ(side.log.size(), 1u);  // the footman weapon's targets are dead: nothing drawn
  const auto& hit = std::get<battle::BattleLogEntry_DefenseWeapon>(side.log[0].logObj);
  EXPECT_EQ(hit.weaponType, nd::DefenseWeaponType::DWT_T1vsHorseman);
  // The walk starts at row 1, so this weapon's two draws use rows 2 and 3. Had the first weapon
  // drawn as well, they would have come later.
  EXPECT_EQ(hit.criOn_rndIdx, 2);
  EXPECT_EQ(hit.criDmg_rndIdx, 3);
  EXPECT_EQ(hit.criDamage, 0);  // 0.25 > 0: no critical, both draws made anyway
  EXPECT_EQ(hit.applyDamage, 60);
  EXPECT_EQ(side.troop.randomIDX, 3);

  // Both rows tie on group and grade, so the footman weapon must stay first, as in the sheet.
  const auto& sorted = battle::SortedDefenseWeapons(datatables::DefenseWeaponTable());
  ASSERT_EQ(sorted.size(), 2u);
  EXPECT_EQ(sorted[0]->DefenseWeaponType, nd::DefenseWeaponType::DWT_T1vsFootman);
}

TEST_F(TroopTest, MonsterEntriesOfOneTypeAreMerged) {
  tables.Install();
  battle::BattleInfo_Troop troop;
  pc::BattleMonsterInfo a, b;
  a.Units = std::vector<pc::BattleUnitInfo>{{.Type = kSpear, .OriginCount = 10, .DeathCount = 1}};
  b.Units = std::vector<pc::BattleUnitInfo>{{.Type = kArcher, .OriginCount = 2},
                                            {.Type = kSpear, .OriginCount = 5, .DeathCount = 2}};
  troop.Init_TroopData(R::BRTG_Defense, kTown, std::vector<pc::BattleMonsterInfo>{a, b}, {}, 1);
  // Three entries shrink to two because both monsters bring spearmen: 10 + 5 = 15 units and 1 + 2
  // = 3 deaths.
  ASSERT_EQ(troop.GetTotalUnitsInfo().size(), 2u);
  EXPECT_EQ(troop.GetTotalUnitsInfo()[0].OriginCount, 15);
  EXPECT_EQ(troop.GetTotalUnitsInfo()[0].DeathCount, 3);
  // The group starts with the full 15; the 3 recorded deaths are not subtracted.
  EXPECT_EQ(troop.GetUnitGroup(UGT::UGT_Spearman)->groupUnitCount, 15);
}

}  // namespace
}  // namespace replaytest
