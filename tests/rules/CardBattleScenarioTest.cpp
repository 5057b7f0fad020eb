/*
 * Checks how a raw battle log becomes the ordered steps that a card battle plays, and how skill
 * rolls turn into buff marks on the cards. Small helpers build log entries, and Directions reduces
 * the resulting steps to their kinds, so a test can compare the whole sequence before looking into
 * single steps. The second argument of GetCardBattleScenarioList says whether the viewer attacked,
 * which decides the side shown on the left. Unit and skill rows installed by the fixture link a
 * unit group to its skills and a skill to the groups it works against.
 */
#include "rules/battle/CardBattleScenario.h"

#include <gtest/gtest.h>

#include "support/CoreServices.h"
#include "tables/DataTables.h"
#include "tables/groups/UnitTable.h"

namespace {

namespace G = rules::GameUtils;
using battle::BattleAttackType;
using battle::BattleLogEntry;
using battle::BattleLogEntry_Attack;
using battle::BattleLogEntry_Skill;
using battle::BattleLogType;
using battle::CardBattleBuffType;
using Dir = battle::CardBattleDirectionOption;
using nDataTables::BattleRollTypeGroup;
using nDataTables::UnitGroupSkill;
using nDataTables::UnitGroupSkillType;
using nDataTables::UnitGroupType;

constexpr auto kAtkRoll = BattleRollTypeGroup::BRTG_Attack;
constexpr auto kDefRoll = BattleRollTypeGroup::BRTG_Defense;
constexpr auto kSwordman = UnitGroupType::UGT_Swordman;
constexpr auto kSpearman = UnitGroupType::UGT_Spearman;
constexpr auto kArcher = UnitGroupType::UGT_Archer;
constexpr auto kCavalry = UnitGroupType::UGT_Cavalry;
// The numbers only tie rolls, unit rows and skill rows together; a roll matters for a card when
// its skill also appears in the row of that card's group.
const UnitGroupSkill kAtkTurnSkill{11}, kDefTurn{12}, kReduce{13}, kBattleTypeSkill{14},
    kSplash{15};

// The side is that of the troops who strike, and it goes into both the entry and its attack
// record. A counter by the defender is therefore built with kDefRoll.
BattleLogEntry Attack(int round, int turn, BattleRollTypeGroup side, UnitGroupType hitter,
                      UnitGroupType target, BattleAttackType type, int deaths,
                      UnitGroupSkill skill = UnitGroupSkill{}) {
  return {.rollType = side,
          .logType = BattleLogType::Attack,
          .round = round,
          .turn = turn,
          .logObj = BattleLogEntry_Attack{.hitTroop = side,
                                          .hitGroup = hitter,
                                          .beHitGroup = target,
                                          .atkType = type,
                                          .skillType = skill,
                                          .deathCount = deaths}};
}
// cur is the rolled rate and need the rate to compare it with. Equal values count as active, which
// the test of the first turn's buffs depends on.
BattleLogEntry Roll(int round, int turn, BattleRollTypeGroup side, UnitGroupSkillType kind,
                    UnitGroupSkill skill, double cur, double need) {
  return {
      .rollType = side,
      .logType = BattleLogType::SkillActive,
      .round = round,
      .turn = turn,
      .logObj = BattleLogEntry_Skill{
          .rollType = side, .skillType = kind, .skill = skill, .curRate = cur, .needRate = need}};
}
// Tower and weapon entries set no round or turn: they belong before the first round and get their
// own steps there.
BattleLogEntry Tower(UnitGroupType target, int deaths) {
  return {.logType = BattleLogType::ArrowTower,
          .logObj = battle::BattleLogEntry_ArrowTower{.beHitGroup = target, .deathCount = deaths}};
}
BattleLogEntry Weapon(UnitGroupType target, int deaths) {
  return {
      .logType = BattleLogType::DefenseWeapon,
      .logObj = battle::BattleLogEntry_DefenseWeapon{.beHitGroup = target, .deathCount = deaths}};
}

// Keeps the kinds in step order. The tests compare this list with ASSERT_EQ before indexing into
// the steps, so a wrong sequence stops the test instead of reading the wrong step or past the end.
std::vector<Dir> Directions(const std::vector<battle::CardBattleScenarioStep>& steps) {
  std::vector<Dir> out;
  for (const auto& s : steps) out.push_back(s.DirectionOption);
  return out;
}

class CardBattleScenarioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store().Reset();
    auto units = std::make_shared<nDataTables::cUnitTable>();
    // Archers roll an attack-turn skill against spearmen and a battle-type skill; swordmen
    // defend with a defence-turn and a reduction skill against archers; cavalry's battle-type
    // skill gives nothing to a defender.
    units->UnitGroup_Attribute = {
        {.UnitGroupTypeName = kArcher,
         .UnitGroupSkillType1 = UnitGroupSkillType::UGST_ATKTurn_PassiveSkill,
         .UnitGroupSkill1 = kAtkTurnSkill,
         .UnitGroupSkillType2 = UnitGroupSkillType::UGST_BattleType_PassiveSkill,
         .UnitGroupSkill2 = kBattleTypeSkill},
        {.UnitGroupTypeName = kSwordman,
         .UnitGroupSkillType1 = UnitGroupSkillType::UGST_ReduceDmg_PassiveSkill,
         .UnitGroupSkill1 = kReduce,
         .UnitGroupSkillType2 = UnitGroupSkillType::UGST_DEFTurn_PassiveSkill,
         .UnitGroupSkill2 = kDefTurn},
        {.UnitGroupTypeName = kSpearman,
         .UnitGroupSkillType1 = UnitGroupSkillType::UGST_ReduceDmg_PassiveSkill,
         .UnitGroupSkill1 = kReduce}};
    // A skill row names the groups that the skill works against, not those that own it: the
    // archers' skill is aimed at spearmen.
    units->ATKTurn_PassiveSkill = {{.UnitGroupSkill = kAtkTurnSkill, .UnitGroup1 = kSpearman}};
    units->DEFTurn_PassiveSkill = {{.UnitGroupSkill = kDefTurn, .UnitGroup1 = kArcher}};
    // The second group slot is left out on purpose of the target list check: the result must hold
    // cavalry and archers with nothing for the gap.
    units->ReduceDmg_PassiveSkill = {
        {.UnitGroupSkill = kReduce, .UnitGroup1 = kCavalry, .UnitGroup3 = kArcher}};
    // The attacker's share is 5 and the defender's 0, so the same skill marks an attacking hitter
    // but not a defending one.
    units->BattleType_PassiveSkill = {{.UnitGroupSkill = kBattleTypeSkill,
                                       .AttackerIncreaseATK_Per = 5,
                                       .DefenserIncreaseATK_Per = 0}};
    datatables::Install(units);
  }
  void TearDown() override { store().Reset(); }
  static datatables::DataTables& store() { return datatables::DataTables::instance(); }
  test::ScopedCoreServices services;
};

TEST_F(CardBattleScenarioTest, BracketsAroundTurnsAndPreRoundHits) {
  // A log without entries still yields a start and an end, and the start already carries round 1
  // and turn 1.
  auto empty = G::GetCardBattleScenarioList({}, true);
  ASSERT_EQ(Directions(empty), (std::vector{Dir::CardBattleStart, Dir::CardBattleEnd}));
  EXPECT_EQ(empty[0].round, 1);
  EXPECT_EQ(empty[0].turn, 1);

  auto one = G::GetCardBattleScenarioList(
      {Attack(1, 1, kAtkRoll, kSwordman, kSpearman, BattleAttackType::Normal, 4)}, true);
  EXPECT_EQ(Directions(one), (std::vector{Dir::CardBattleStart, Dir::TurnStart, Dir::AttackStart,
                                          Dir::AttackEnd, Dir::TurnEnd, Dir::CardBattleEnd}));
  EXPECT_EQ(one[1].round, 1);
  EXPECT_EQ(one[1].turn, 1);
  // The attacker strikes and the viewer attacked, so the hit comes from the left.
  EXPECT_TRUE(one[2].isLeftTroopsHit);
  ASSERT_EQ(one[2].beHitActorCardList.size(), 1u);
  EXPECT_EQ(one[2].beHitActorCardList[0].DeathCount, 4);

  // The viewer defended: tower and weapon hits are left-side, as is the defender's attack.
  const std::vector<BattleLogEntry> log = {
      Tower(kSwordman, 1),
      Tower(kSwordman, 2),
      Tower(kSwordman, 3),
      Weapon(kSpearman, 5),
      Weapon(kSpearman, 6),
      Attack(1, 1, kDefRoll, kSwordman, kSpearman, BattleAttackType::Normal, 1)};
  auto defended = G::GetCardBattleScenarioList(log, false);
  // The three tower hits share one step and the two weapon hits another. Both steps are closed by
  // a TurnEnd without a TurnStart before them, since no turn has begun yet.
  ASSERT_EQ(Directions(defended),
            (std::vector{Dir::CardBattleStart, Dir::ArcherTowerAttack, Dir::TurnEnd,
                         Dir::DefenseWeaponAttack, Dir::TurnEnd, Dir::TurnStart, Dir::AttackStart,
                         Dir::AttackEnd, Dir::TurnEnd, Dir::CardBattleEnd}));
  EXPECT_TRUE(defended[1].isLeftTroopsHit);
  // A tower has no unit group, so the step has no hitter card and readers must check for one
  // before using it.
  EXPECT_FALSE(defended[1].HitActorCard);
  EXPECT_EQ(defended[1].beHitActorCardList.size(), 3u);  // tower hits are not merged
  EXPECT_TRUE(defended[3].isLeftTroopsHit);
  ASSERT_EQ(defended[3].beHitActorCardList.size(), 1u);
  // Weapon hits on the same group are merged, unlike tower hits: 5 + 6 = 11.
  EXPECT_EQ(defended[3].beHitActorCardList[0].DeathCount, 11);
  // The defender strikes here, and the viewer defended, so this too is a hit from the left.
  EXPECT_TRUE(defended[6].isLeftTroopsHit);
  EXPECT_EQ(log.size(), 6u);
}

TEST_F(CardBattleScenarioTest, CountersOpenTheirOwnStepAndFlowsMerge) {
  auto countered = G::GetCardBattleScenarioList(
      {Attack(1, 1, kAtkRoll, kSwordman, kSpearman, BattleAttackType::Normal, 1),
       Attack(1, 1, kDefRoll, kSpearman, kSwordman, BattleAttackType::Counter, 1)},
      true);
  // The counter's AttackStart follows the first one directly; a single AttackEnd closes both.
  ASSERT_EQ(Directions(countered),
            (std::vector{Dir::CardBattleStart, Dir::TurnStart, Dir::AttackStart, Dir::AttackStart,
                         Dir::AttackEnd, Dir::TurnEnd, Dir::CardBattleEnd}));
  // The attacker's hit and the defender's counter come from opposite sides.
  EXPECT_NE(countered[2].isLeftTroopsHit, countered[3].isLeftTroopsHit);

  auto flowed = G::GetCardBattleScenarioList(
      {Attack(1, 1, kAtkRoll, kCavalry, kSwordman, BattleAttackType::Normal, 1),
       Attack(1, 1, kAtkRoll, kCavalry, kSpearman, BattleAttackType::Flow, 2),
       Attack(1, 1, kAtkRoll, kCavalry, kArcher, BattleAttackType::Flow, 3),
       Attack(1, 1, kAtkRoll, kCavalry, kSwordman, BattleAttackType::Flow, 4),
       // Another hitter's overflow opens a new step after an attack end.
       Attack(1, 1, kAtkRoll, kSwordman, kArcher, BattleAttackType::Flow, 5)},
      true);
  // The first four entries have the same hitter and become one step. The fifth has another hitter,
  // so it needs an AttackEnd before its own AttackStart, where a counter would not.
  ASSERT_EQ(Directions(flowed),
            (std::vector{Dir::CardBattleStart, Dir::TurnStart, Dir::AttackStart, Dir::AttackEnd,
                         Dir::AttackStart, Dir::AttackEnd, Dir::TurnEnd, Dir::CardBattleEnd}));
  const auto& cards = flowed[2].beHitActorCardList;
  // Four hits give three cards, because the swordmen are hit twice: 1 + 4 = 5 deaths on one card.
  // The cards keep the order in which the groups were first hit.
  ASSERT_EQ(cards.size(), 3u);
  EXPECT_EQ(cards[0].UnitGroup, kSwordman);
  EXPECT_EQ(cards[0].DeathCount, 5);
  EXPECT_EQ(cards[1].UnitGroup, kSpearman);
  EXPECT_EQ(cards[2].UnitGroup, kArcher);
}

TEST_F(CardBattleScenarioTest, ANewTurnNeverMergesIntoThePreviousTurnsStep) {
  // The second entry has the same hitter and is a Flow, so within one turn it would join the first
  // step. The change from turn 1 to turn 2 alone keeps them apart.
  auto steps = G::GetCardBattleScenarioList(
      {Attack(1, 1, kAtkRoll, kCavalry, kSwordman, BattleAttackType::Normal, 1),
       Attack(1, 2, kAtkRoll, kCavalry, kSpearman, BattleAttackType::Flow, 2)},
      true);
  ASSERT_EQ(Directions(steps),
            (std::vector{Dir::CardBattleStart, Dir::TurnStart, Dir::AttackStart, Dir::AttackEnd,
                         Dir::TurnEnd, Dir::TurnStart, Dir::AttackStart, Dir::AttackEnd,
                         Dir::TurnEnd, Dir::CardBattleEnd}));
  // Index 2 is the attack of turn 1 and index 6 that of turn 2. One card in each shows that the
  // spearmen were not added to the earlier step.
  EXPECT_EQ(steps[2].beHitActorCardList.size(), 1u);
  ASSERT_EQ(steps[6].beHitActorCardList.size(), 1u);
  EXPECT_EQ(steps[6].beHitActorCardList[0].UnitGroup, kSpearman);
}

TEST_F(CardBattleScenarioTest, FirstTurnBuffsComeFromTheLastPreRoundRoll) {
  const auto kind = UnitGroupSkillType::UGST_ATKTurn_PassiveSkill;
  // Two rolls for the same skill come before the first round, with 0.9 and then 0.5 against a
  // needed 0.5. The defender's rolls in turns 1 and 2 use the same skill, so a mix-up of turns
  // would show in the results.
  const std::vector<BattleLogEntry> rolls = {Roll(0, 0, kAtkRoll, kind, kAtkTurnSkill, 0.9, 0.5),
                                             Roll(0, 0, kAtkRoll, kind, kAtkTurnSkill, 0.5, 0.5),
                                             Roll(1, 1, kDefRoll, kind, kAtkTurnSkill, 0.1, 0.5),
                                             Roll(1, 2, kDefRoll, kind, kAtkTurnSkill, 0.1, 0.5)};
  auto first = G::GetTurnBuffList(rolls, 1, 1);
  // For round 1, turn 1 only one roll is left: the later of the two from before the round. The
  // defender's roll logged in that turn is not added, which the rate of 0.5 confirms.
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].curRate, 0.5);
  EXPECT_EQ(G::GetTurnBuffList(rolls, 1, 2).size(), 1u);

  // The later roll (equal rates) is active: the archer's attack on spearmen is buffed.
  std::vector<BattleLogEntry> log = rolls;
  log.push_back(Attack(1, 1, kAtkRoll, kArcher, kSpearman, BattleAttackType::Normal, 1));
  auto steps = G::GetCardBattleScenarioList(log, true);
  // Start and TurnStart come first, so index 2 is the attack. Its hitter is a unit group, so the
  // card is present and can be dereferenced.
  const auto& hitter = *steps[2].HitActorCard;
  EXPECT_EQ(hitter.BuffType, CardBattleBuffType::ATK);
  EXPECT_EQ(hitter.BuffSkillList, std::vector<UnitGroupSkill>{kAtkTurnSkill});
}

TEST_F(CardBattleScenarioTest, BuffMarkingOnHitterAndHitCards) {
  // Builds an attack step with one hitter and one target without going through a log, so that buff
  // marking can be checked alone. The left flag, together with the viewer's role passed later,
  // tells which side's rolls belong to the hitter.
  auto step = [](UnitGroupType hitter, UnitGroupType target, bool left) {
    auto s = G::GetCardBattleScenarioStep(Dir::AttackStart);
    s.isLeftTroopsHit = left;
    s.HitActorCard = battle::CardBattleScenarioActorCardInfo{.UnitGroup = hitter};
    s.beHitActorCardList.push_back({.UnitGroup = target});
    return s;
  };
  const BattleLogEntry_Skill defTurn{.rollType = kDefRoll,
                                     .skillType = UnitGroupSkillType::UGST_DEFTurn_PassiveSkill,
                                     .skill = kDefTurn};
  const BattleLogEntry_Skill reduce{.rollType = kDefRoll,
                                    .skillType = UnitGroupSkillType::UGST_ReduceDmg_PassiveSkill,
                                    .skill = kReduce};
  const BattleLogEntry_Skill atkTurn{.rollType = kAtkRoll,
                                     .skillType = UnitGroupSkillType::UGST_ATKTurn_PassiveSkill,
                                     .skill = kAtkTurnSkill};
  const BattleLogEntry_Skill battleType{
      .rollType = kAtkRoll,
      .skillType = UnitGroupSkillType::UGST_BattleType_PassiveSkill,
      .skill = kBattleTypeSkill};

  // Archers (attacker, left) on swordmen: defence-turn then reduction, both against archers.
  auto both = step(kArcher, kSwordman, true);
  // The viewer attacked and the left side hits, so the attacker's rolls belong to the archers and
  // the defender's to the swordmen.
  G::SetCardBattleScenarioActiveBuffType({defTurn, reduce, atkTurn, battleType}, both, true);
  EXPECT_EQ(both.beHitActorCardList[0].BuffType, CardBattleBuffType::DEFpluReduce);
  // Defence-turn comes first although the swordmen's unit row lists the reduction in its first
  // slot, so the order of that row does not decide.
  EXPECT_EQ(both.beHitActorCardList[0].BuffSkillList, (std::vector{kDefTurn, kReduce}));
  // The attack-turn skill does not target swordmen; the battle-type skill's attacker share does.
  EXPECT_EQ(both.HitActorCard->BuffSkillList, std::vector<UnitGroupSkill>{kBattleTypeSkill});
  EXPECT_EQ(both.HitActorCard->BuffType, CardBattleBuffType::ATK);

  auto reduceOnly = step(kArcher, kSpearman, true);
  G::SetCardBattleScenarioActiveBuffType({reduce}, reduceOnly, true);
  // Spearmen own only the reduction skill, and archers are among its targets, so the mark is plain
  // Reduce instead of the combined one.
  EXPECT_EQ(reduceOnly.beHitActorCardList[0].BuffType, CardBattleBuffType::Reduce);

  // As defender (the viewer defended and the left side hits) the battle-type share is 0.
  auto defending = step(kArcher, kSwordman, true);
  auto defenderRoll = battleType;
  // The roll must belong to the defender, who is the hitter here. With the attacker's side left in
  // place, the card would stay unmarked for the wrong reason and the zero share would go untested.
  defenderRoll.rollType = kDefRoll;
  G::SetCardBattleScenarioActiveBuffType({defenderRoll}, defending, false);
  // The skill belongs to the archers and was rolled by their side, but a share of 0 neither sets a
  // buff type nor adds the skill to the list.
  EXPECT_EQ(defending.HitActorCard->BuffType, CardBattleBuffType::None);
  EXPECT_TRUE(defending.HitActorCard->BuffSkillList.empty());
}

TEST_F(CardBattleScenarioTest, SkillListsAndTargets) {
  // Archers have two skills; only the one whose slot has the requested kind is returned.
  EXPECT_EQ(G::GetUnitGroupSkillList(kArcher, UnitGroupSkillType::UGST_ATKTurn_PassiveSkill),
            std::vector<UnitGroupSkill>{kAtkTurnSkill});
  // Cavalry has no row among the unit groups, which gives an empty list instead of a failure.
  EXPECT_TRUE(
      G::GetUnitGroupSkillList(kCavalry, UnitGroupSkillType::UGST_ATKTurn_PassiveSkill).empty());
  EXPECT_EQ(
      G::GetUnitGroupSkillTargetList(kReduce, UnitGroupSkillType::UGST_ReduceDmg_PassiveSkill),
      (std::vector{kCavalry, kArcher}));
  // The splash skill has no row in the fixture's tables, and its target list is empty.
  EXPECT_TRUE(
      G::GetUnitGroupSkillTargetList(kSplash, UnitGroupSkillType::UGST_Splash_ActiveSkill).empty());
}

}  // namespace
