/*
 * Replays battle reports from start to finish and checks the resulting log, failure state and
 * round count. A test first adjusts the tables and calls Install, then builds a report, hands it
 * to a BattleLogicPlayer with SetData and runs PlayBattle. Tests that play a battle check Failed
 * before they read the log, because a stopped replay leaves it empty. The start indexes fix where
 * the skill rolls begin, so turns, hits and golden texts can be compared exactly. Two tests skip
 * PlayBattle and call the player directly, to check a single hit and the log's filter.
 */
#include <gtest/gtest.h>

#include "ReplayFixture.h"
#include "support/LogCapture.h"

namespace replaytest {
namespace {

using BattleLogicPlayerTest = ReplayTest;
using battle::BattleLogType;

// Splash for the cavalry; guard and reduction for the swordmen (see skills_one_round.log).
void SkillTables(Tables& t) {
  // Row 0 holds the swordmen and row 4 the cavalry. This helper edits only the table object, so
  // the caller has to call Install afterwards.
  auto& sword = t.units.UnitGroup_Attribute[0];
  sword.UnitGroupSkillType2 = UGST::UGST_GuardAttack_ActiveSkill;
  sword.UnitGroupSkill2 = UGS::UGS_SwordmanSkill2;
  sword.UnitGroupSkillType3 = UGST::UGST_ReduceDmg_PassiveSkill;
  sword.UnitGroupSkill3 = UGS::UGS_SwordmanSkill3;
  // The swordmen answer when cavalry hit spearmen: AttackUnitGroup1 names the enemy that struck,
  // DefenseUnitGroup1 the ally that was struck. With a rate of 100 the answer does not depend on
  // where the probability walk stands.
  t.units.GuardAttack_ActiveSkill = {{.UnitGroupSkill = UGS::UGS_SwordmanSkill2,
                                      .ActiveRate = 100,
                                      .PercentageBaseATK_Per = 50,
                                      .AttackUnitGroup1 = UGT::UGT_Cavalry,
                                      .DefenseUnitGroup1 = UGT::UGT_Spearman}};
  t.units.ReduceDmg_PassiveSkill = {{.UnitGroupSkill = UGS::UGS_SwordmanSkill3,
                                     .ActiveRate = 100,
                                     .UnitGroup1 = UGT::UGT_Cavalry,
                                     .DecreaseReduceDmg_Per = 50}};
  auto& cavalry = t.units.UnitGroup_Attribute[4];
  cavalry.UnitGroupSkillType1 = UGST::UGST_Splash_ActiveSkill;
  cavalry.UnitGroupSkill1 = UGS::UGS_CavalrySkill1;
  // Splash names swordmen and spearmen, the two groups SkillReport gives the defender. A defender
  // with neither leaves the skill nothing to hit, which the splash test below relies on.
  t.units.Splash_ActiveSkill = {{.UnitGroupSkill = UGS::UGS_CavalrySkill1,
                                 .ActiveRate = 100,
                                 .PercentageBaseATK_Per = 50,
                                 .UnitGroup1 = UGT::UGT_Swordman,
                                 .UnitGroup2 = UGT::UGT_Spearman}};
}

// A fight small enough to work out by hand: 4 cavalry against 2 swordmen and 1 spearman. The
// spearman is there so that the swordmen's guard has an ally to answer for.
pc::BattleReportMailBody SkillReport() {
  pc::BattleReportMailBody report;
  report.BattleType = 2;
  report.DefenserTownLv = 5;
  report.AttackerStartRandomIdx = report.DefenserStartRandomIdx = 1;
  report.AttackerTotalBattleInfo = Army({{.Type = kCavalry, .OriginCount = 4}});
  report.DefenserTotalBattleInfo =
      Army({{.Type = kSwordA, .OriginCount = 2}, {.Type = kSpear, .OriginCount = 1}});
  return report;
}

std::string Replay(const pc::BattleReportMailBody& report) {
  battle::BattleLogicPlayer player;
  player.SetData(report);
  player.PlayBattle();
  // EXPECT rather than ASSERT, because gtest's fatal assertions need a function that returns void.
  // After a failure the helper still returns the text of an empty log, so the caller's comparison
  // fails as well.
  EXPECT_FALSE(player.Failed()) << player.FailureMessage();
  return LogText(player.GetBattleLog());
}

// The hand-worked reports; the same fixtures hold in every build, sanitizers included.
TEST_F(BattleLogicPlayerTest, HandWorkedReportsGiveTheirGoldenLogs) {
  tables.Install();
  // Kept for the comparison below, where a new player replays the same report. State left behind
  // outside the player would show up there as a difference.
  const std::string tower = Replay(TowerWeaponReport());
  EXPECT_EQ(tower, GoldenLog("pvp_tower_weapon.log"));
  EXPECT_EQ(Replay(TowerWeaponReport()), tower);  // the same report twice

  // The tower report has to be replayed before this point, since its golden log belongs to the
  // tables without these skills. The edits need a second Install before the skill report runs.
  SkillTables(tables);
  tables.Install();
  EXPECT_EQ(Replay(SkillReport()), GoldenLog("skills_one_round.log"));
}

// A round has as many turn steps as the side with more living groups: max(3, 5) = 5. The smaller
// side strikes in steps 1 to 3 and is idle in 4 and 5.
TEST_F(BattleLogicPlayerTest, ThreeGroupsAgainstFiveGiveFiveTurnSteps) {
  // A tier 1 row with 10 hit points and 1 attack. The two added rows give the defender a fourth
  // and a fifth group.
  tables.units.Unit_Attribute.push_back(UnitRow(41, UGT::UGT_Crossbowman, 1, 10, 1, 1));
  tables.units.Unit_Attribute.push_back(UnitRow(61, UGT::UGT_Mountarcher, 1, 10, 1, 1));
  tables.Install();
  pc::BattleReportMailBody report;
  report.BattleType = 2;
  report.DefenserTownLv = 5;
  report.AttackerStartRandomIdx = report.DefenserStartRandomIdx = 1;
  // Big armies that barely scratch each other in one round.
  report.AttackerTotalBattleInfo = Army({{.Type = kSwordA, .OriginCount = 1000},
                                         {.Type = kSpear, .OriginCount = 1000},
                                         {.Type = kArcher, .OriginCount = 1000}});
  report.DefenserTotalBattleInfo = Army({{.Type = kSwordA, .OriginCount = 1000},
                                         {.Type = kSpear, .OriginCount = 1000},
                                         {.Type = kArcher, .OriginCount = 1000},
                                         {.Type = 41, .OriginCount = 1000},
                                         {.Type = 61, .OriginCount = 1000}});
  battle::BattleLogicPlayer player;
  player.SetData(report);
  player.PlayBattle();
  ASSERT_FALSE(player.Failed()) << player.FailureMessage();
  // Keyed by the striking side, 1 for the attacker and 2 for the defender. Sets drop repeats, so
  // several hits in one step or the same step in a later round count once.
  std::map<int, std::set<int>> turnsOfSide;
  std::set<int> rolledTurns;
  for (const auto& e : player.GetBattleLog()) {
    if (e.logType == BattleLogType::Attack) {
      const auto& a = std::get<battle::BattleLogEntry_Attack>(e.logObj);
      // Only normal hits show that a group took its own turn; hits caused by skills are left out.
      if (a.atkType == battle::BattleAttackType::Normal) turnsOfSide[I(a.hitTroop)].insert(e.turn);
    }
    // Rolls made before the first round carry round 0, so the round filter keeps them out of the
    // set.
    if (e.logType == BattleLogType::SkillActive && e.round == 1) rolledTurns.insert(e.turn);
  }
  EXPECT_EQ(turnsOfSide[1], (std::set<int>{1, 2, 3}));
  EXPECT_EQ(turnsOfSide[2], (std::set<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(rolledTurns, (std::set<int>{2, 3, 4, 5}));  // turn 1 uses the pre-round rolls
  // The last entry still belongs to step 5, so the steps in which the attacker is idle are played
  // and logged too.
  EXPECT_EQ(player.GetBattleLog().back().turn, 5);
}

// Damage lands at the end of a turn step: a group the attacking side wipes out still strikes.
TEST_F(BattleLogicPlayerTest, AGroupKilledInATurnStepStillTakesItsTurn) {
  tables.Install();
  pc::BattleReportMailBody report;
  report.BattleType = 2;
  report.DefenserTownLv = 5;
  report.AttackerStartRandomIdx = report.DefenserStartRandomIdx = 1;
  // The 1000 swordmen are certain to kill the lone defender with their first hit, so the
  // defender's only chance to strike is the same turn step.
  report.AttackerTotalBattleInfo = Army({{.Type = kSwordA, .OriginCount = 1000}});
  report.DefenserTotalBattleInfo = Army({{.Type = kSwordA, .OriginCount = 1}});
  battle::BattleLogicPlayer player;
  player.SetData(report);
  player.PlayBattle();
  ASSERT_FALSE(player.Failed()) << player.FailureMessage();
  int attackerKills = 0, defenderHits = 0;
  for (const auto& e : player.GetBattleLog()) {
    if (e.logType != BattleLogType::Attack) continue;
    const auto& a = std::get<battle::BattleLogEntry_Attack>(e.logObj);
    // Checked before the filter on the attack type, so hits of other kinds must fall in round 1,
    // turn 1 as well.
    EXPECT_EQ(e.round, 1);
    EXPECT_EQ(e.turn, 1);
    if (a.atkType != battle::BattleAttackType::Normal) continue;
    // hitTroop is the side that deals the hit, not the one that suffers it. The attacker's
    // deathCount therefore counts defenders killed.
    if (a.hitTroop == R::BRTG_Attack) attackerKills += a.deathCount;
    if (a.hitTroop == R::BRTG_Defense) defenderHits += 1;
  }
  // Without a kill the next check would prove nothing, since a living defender strikes anyway.
  EXPECT_GE(attackerKills, 1);
  EXPECT_EQ(defenderHits, 1);
  EXPECT_EQ(player.roundCount, 1);  // the defender is gone before round 2
}

// A hit larger than what is left pends only the rest, and the log keeps the whole hit.
TEST_F(BattleLogicPlayerTest, AHitPastTheRemainingHitPointsPendsOnlyTheRest) {
  tables.Install();
  pc::BattleReportMailBody report;
  report.BattleType = 2;
  report.DefenserTownLv = 5;
  report.AttackerStartRandomIdx = report.DefenserStartRandomIdx = 1;
  report.AttackerTotalBattleInfo = Army({{.Type = kCavalry, .OriginCount = 1}});
  report.DefenserTotalBattleInfo = Army({{.Type = kSwordA, .OriginCount = 30}});  // 300 hit points
  battle::BattleLogicPlayer player;
  player.SetData(report);
  // SetData alone builds both troops, so the groups can be fetched and a single hit made without
  // playing the battle.
  ASSERT_FALSE(player.Failed()) << player.FailureMessage();
  auto* A = player.AttackTroop.GetUnitGroup(UGT::UGT_Cavalry);
  auto* D = player.DefenseTroop.GetUnitGroup(UGT::UGT_Swordman);
  ASSERT_TRUE(A && D);
  ASSERT_EQ(D->groupHP, 300);
  // 100 of the 300 hit points are already spoken for, which leaves room for 200. SetWaitDamage
  // does not limit what it is given (UnitGroupTest pends 201 on a group with 200), so the limit
  // checked here comes from AttackUnitGroup.
  D->SetWaitDamage(100);
  // A base damage of 1 gives the factor between base and true damage, and dividing 500 by it gives
  // the base that lands as 500. If the factor were 2, the base would be 250. This holds because
  // true damage grows in proportion to the base.
  const double origin =
      500 / player.CalcTrueDamage(*A, *D, 1, battle::BattleAttackType::Normal).trueDmg;
  player.AttackUnitGroup(*A, *D, origin, battle::BattleAttackType::Normal,
                         nd::UnitGroupSkill::UGS_None);
  // 100 + 500 would be 600, but the pending damage stops at the group's 300.
  EXPECT_DOUBLE_EQ(D->waitDmg, 300);
  ASSERT_FALSE(player.GetBattleLog().empty());
  const auto& hit = std::get<battle::BattleLogEntry_Attack>(player.GetBattleLog().back().logObj);
  // The log carries the full 500, not the 200 that was pended. The tolerance covers the rounding
  // from dividing by the factor and applying it again.
  EXPECT_NEAR(hit.damage, 500, 1e-6);
}

// A splash row that names no living group still rolls, and the roll is logged, but hits nothing.
TEST_F(BattleLogicPlayerTest, ASplashWithNoLivingTargetRollsAndHitsNothing) {
  SkillTables(tables);
  tables.Install();
  auto report = SkillReport();
  // Archers are in neither target slot of the splash row, so the skill can fire but finds nobody.
  report.DefenserTotalBattleInfo = Army({{.Type = kArcher, .OriginCount = 5}});
  battle::BattleLogicPlayer player;
  player.SetData(report);
  player.PlayBattle();
  ASSERT_FALSE(player.Failed()) << player.FailureMessage();
  int splashRolls = 0, splashHits = 0;
  for (const auto& e : player.GetBattleLog()) {
    // The type is tested first because std::get throws when the entry holds another payload; the
    // && keeps it from running on those entries.
    if (e.logType == BattleLogType::SkillActive &&
        std::get<battle::BattleLogEntry_Skill>(e.logObj).skillType == UGST::UGST_Splash_ActiveSkill)
      ++splashRolls;
    if (e.logType == BattleLogType::Attack &&
        std::get<battle::BattleLogEntry_Attack>(e.logObj).atkType ==
            battle::BattleAttackType::S_Splash)
      ++splashHits;
  }
  // Without at least one roll, zero hits could just mean that the skill was never tried.
  EXPECT_GE(splashRolls, 1);
  EXPECT_EQ(splashHits, 0);
}

// With an empty defending army only the pre-round is played: opening troop counts, the entries
// between and closing troop counts, all stamped round 0 and turn 0.
TEST_F(BattleLogicPlayerTest, ASideDeadBeforeRoundOneEndsAfterThePreRound) {
  tables.Install();
  auto report = TowerWeaponReport();
  report.DefenserTotalBattleInfo = Army({});
  battle::BattleLogicPlayer player;
  player.SetData(report);
  player.PlayBattle();
  ASSERT_FALSE(player.Failed()) << player.FailureMessage();
  std::vector<BattleLogType> kinds;
  for (const auto& e : player.GetBattleLog()) {
    EXPECT_EQ(e.round, 0);
    EXPECT_EQ(e.turn, 0);
    // Neighbouring entries of one kind are folded together, so two counts, two other entries of
    // one kind and two counts again give 3 kinds.
    if (kinds.empty() || kinds.back() != e.logType) kinds.push_back(e.logType);
  }
  // With counts at both ends, three kinds prove that something else was logged in between. As a
  // fatal check it also guarantees enough entries for the indexing below.
  ASSERT_GE(kinds.size(), 3u);
  EXPECT_EQ(player.GetBattleLog()[0].logType, BattleLogType::TroopCount);
  EXPECT_EQ(player.GetBattleLog()[1].logType, BattleLogType::TroopCount);
  EXPECT_EQ(player.GetBattleLog().rbegin()[0].logType, BattleLogType::TroopCount);
  EXPECT_EQ(player.GetBattleLog().rbegin()[1].logType, BattleLogType::TroopCount);
  EXPECT_EQ(player.roundCount, 0);
  EXPECT_NE(player.ResultText().find("the attacker wins after 0 of 1 rounds"), std::string::npos)
      << player.ResultText();
}

TEST_F(BattleLogicPlayerTest, OnlyTheReplaysOwnKindsReachTheLog) {
  tables.Install();
  battle::BattleLogicPlayer player;
  // Four kinds are offered and dropped, the last one made from a bare number. AddBattleLog filters
  // by kind, not by payload, since all four carry a plain string.
  for (auto kind : {BattleLogType::RoundBuff, BattleLogType::Debug_RemainUnits,
                    BattleLogType::Debug_String, static_cast<BattleLogType>(42)})
    player.AddBattleLog(R::BRTG_Attack, kind, battle::BattleLogEntry_String{"x"});
  // An accepted kind goes through the same call, so a filter that drops everything would fail the
  // size check.
  player.AddBattleLog(R::BRTG_Attack, BattleLogType::Attack, battle::BattleLogEntry_Attack{});
  EXPECT_EQ(player.GetBattleLog().size(), 1u);
}

// A replay that cannot run shows why and keeps no log.
TEST_F(BattleLogicPlayerTest, MissingRowsAndUnitsWithoutHitPointsStopTheReplay) {
  // Each case damages one thing in otherwise working input. The lambdas capture nothing, which is
  // what lets them convert to the plain function pointer.
  struct Case {
    const char* name;
    void (*change)(Tables&, pc::BattleReportMailBody&);
    // A fragment searched for in the failure message. For the probability hole, the second row is
    // renumbered from 2 to 7, so the search for row 2 comes up empty. Start index 5 fails because
    // the table has four rows.
    const char* message;
  } cases[] = {
      {"unknown unit",
       [](Tables&, pc::BattleReportMailBody& r) {
         r.AttackerTotalBattleInfo->Units->push_back({.Type = 999, .OriginCount = 1});
       },
       "no Unit_Attribute row for unit 999"},
      {"probability hole",
       [](Tables& t, pc::BattleReportMailBody&) { t.units.UnitGroupSkillProbability[1].IDX = 7; },
       "no skill probability row 2"},
      {"start index past the table",
       [](Tables&, pc::BattleReportMailBody& r) { r.DefenserStartRandomIdx = 5; },
       "start index 5 names no skill probability row"},
      {"skill row",
       [](Tables& t, pc::BattleReportMailBody&) { t.units.ATKTurn_PassiveSkill.clear(); },
       "no ATKTurn_PassiveSkill row for skill 1"},
      {"hit points", [](Tables& t, pc::BattleReportMailBody&) { t.units.Unit_Attribute[2].Hp = 0; },
       "unit 21 has no hit points"},
      {"round row", [](Tables&, pc::BattleReportMailBody& r) { r.DefenserTownLv = 9; },
       "no Battle_RoundCount row for town level 9"},
  };
  for (const auto& c : cases) {
    // Tables and report are made anew for each case, so damage from one case cannot cause the
    // failure expected in the next. Install has to follow the change.
    Tables t;
    auto report = TowerWeaponReport();
    c.change(t, report);
    t.Install();
    battle::BattleLogicPlayer player;
    player.SetData(report);
    player.PlayBattle();
    // Non-fatal checks let the remaining cases run, and the case name tells which one failed.
    EXPECT_TRUE(player.Failed()) << c.name;
    EXPECT_NE(player.FailureMessage().find(c.message), std::string::npos)
        << c.name << ": " << player.FailureMessage();
    EXPECT_TRUE(player.GetBattleLog().empty()) << c.name;
  }
}

// Cavalry hit swordmen, the swordmen's guard strikes back at the cavalry, the cavalry's guard
// answers that, and so on. With both rates at 100 no roll ever breaks the chain, so only the cap
// ends it.
TEST_F(BattleLogicPlayerTest, EndlessGuardExchangesStopAtTheCap) {
  SkillTables(tables);
  // Cavalry guards answer swordmen, swordmen guards answer cavalry: every roll succeeds.
  tables.units.GuardAttack_ActiveSkill[0].DefenseUnitGroup2 = UGT::UGT_Swordman;
  // Tiny answers keep both groups alive through the whole chain: 4096 answers at 0.0001 add up to
  // about 0.41, less than a single answer at the earlier 50.
  tables.units.GuardAttack_ActiveSkill[0].PercentageBaseATK_Per = 0.0001f;
  tables.units.GuardAttack_ActiveSkill.push_back({.UnitGroupSkill = UGS::UGS_CavalrySkill2,
                                                  .ActiveRate = 100,
                                                  .PercentageBaseATK_Per = 0.0001f,
                                                  .AttackUnitGroup1 = UGT::UGT_Swordman,
                                                  .DefenseUnitGroup1 = UGT::UGT_Cavalry});
  // A skill is found through its group's row, so the cavalry need both the type and the skill in
  // slot 2 before the new guard row is used.
  tables.units.UnitGroup_Attribute[4].UnitGroupSkillType2 = UGST::UGST_GuardAttack_ActiveSkill;
  tables.units.UnitGroup_Attribute[4].UnitGroupSkill2 = UGS::UGS_CavalrySkill2;
  tables.Install();
  // Created before the replay so that the message written during PlayBattle is captured.
  test::LogCapture logs;
  battle::BattleLogicPlayer player;
  player.SetData(SkillReport());
  player.PlayBattle();
  ASSERT_FALSE(player.Failed()) << player.FailureMessage();
  EXPECT_TRUE(logs.Contains("guard exchange stopped after 4096 answers")) << logs.All();
  // Reaching the cap is no failure: the battle carries on and still ends with its troop counts.
  EXPECT_EQ(player.GetBattleLog().back().logType, BattleLogType::TroopCount);
}

TEST_F(BattleLogicPlayerTest, ARoundLimitPastTheCapPlaysTheCapAndSaysSo) {
  // 50 hit points and 0 attack, so neither side can die and end the battle before the round limit.
  tables.units.Unit_Attribute.push_back(UnitRow(22, UGT::UGT_Spearman, 1, 50, 0, 1));
  // The replay takes its round limit from the row that matches the report's DefenserTownLv, which
  // is set to 7 below.
  tables.battle.Battle_RoundCount.push_back(
      {.DefenseLordCastleLevel = 7, .TotalBattleRound = 1'000'000});
  tables.Install();
  pc::BattleReportMailBody report;
  report.BattleType = 2;
  report.DefenserTownLv = 7;
  report.AttackerStartRandomIdx = report.DefenserStartRandomIdx = 1;
  // Spearmen without attack: nobody is ever hurt.
  report.AttackerTotalBattleInfo = Army({{.Type = 22, .OriginCount = 1}});
  report.DefenserTotalBattleInfo = Army({{.Type = 22, .OriginCount = 1}});
  test::LogCapture logs;
  battle::BattleLogicPlayer player;
  player.SetData(report);
  player.PlayBattle();
  ASSERT_FALSE(player.Failed()) << player.FailureMessage();
  // The limit of 1000000 is cut to kMaxRounds, 1000, and the battle then plays exactly that many
  // rounds.
  EXPECT_EQ(player.roundCount, battle::BattleLogicPlayer::kMaxRounds);
  EXPECT_TRUE(logs.Contains("1000000 rounds cut to 1000")) << logs.All();
}

}  // namespace
}  // namespace replaytest
