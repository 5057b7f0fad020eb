// The arithmetic of one hit and the skill attacks of a turn, in the order the server runs them.
#include <cmath>
#include <string>

#include "battle/BattleLogicPlayer.h"
#include "engine/Log.h"
#include "rules/hero/SynastryRules.h"

namespace battle {

namespace nd = nDataTables;
namespace pc = packet_client2continent;
namespace G = rules::GameUtils;
using R = nd::BattleRollTypeGroup;

namespace {

// Which passive contributions a kind of hit takes: attack bonus, defence bonus, reduction.
struct Passives {
  bool attack = false;
  bool defence = false;
  bool reduction = false;
};
// Normal and the listed skill hits take all three, Flow only the defender's reduction. An unlisted
// type takes none, so a new BattleAttackType ignores passives until it gets a case here.
Passives PassivesOf(BattleAttackType type) {
  switch (type) {
    case BattleAttackType::Normal:
    case BattleAttackType::S_Add:
    case BattleAttackType::S_Splash:
    case BattleAttackType::S_Counter:
      return {true, true, true};
    case BattleAttackType::Flow:
      return {false, false, true};
    default:
      return {};
  }
}

// A side without effects has no pair buff; the sum over no effects is 0 all the same.
double SynastryBuff(double (*buff)(nd::UnitGroupType, nd::UnitGroupType,
                                   const std::vector<pc::Effect>&),
                    const BattleInfo_UnitGroup& A, const BattleInfo_UnitGroup& D,
                    const std::vector<pc::Effect>& effects) {
  return effects.empty() ? 0.0 : buff(A.groupType, D.groupType, effects);
}

}  // namespace

// Returns a reference to the troop's own list, or to a static empty one for other roll types, for
// which SynastryBuff then gives 0.
const std::vector<pc::Effect>& BattleLogicPlayer::GetTroopBuffLst(R rollType) const {
  static const std::vector<pc::Effect> kNone;
  if (rollType == R::BRTG_Attack) return AttackTroop.buffEffects;
  if (rollType == R::BRTG_Defense) return DefenseTroop.buffEffects;
  return kNone;
}

// Turns a raw attack figure into damage and keeps in DmgInfo what CalcOriginDamage needs to go
// back. For example, origin 1000 at 130 percent attack is 1300; a defence of 13 makes it 100, and
// a reduction of 20 leaves 80. Regrouping the floating-point terms can change the last bits.
BattleLogicPlayer::DmgInfo BattleLogicPlayer::CalcTrueDamage(BattleInfo_UnitGroup& A,
                                                             BattleInfo_UnitGroup& D, double origin,
                                                             BattleAttackType type) {
  const Passives passives = PassivesOf(type);
  double passiveAttack = 0;
  if (passives.attack) {
    const Battle_BuffInfo battleBuff = A.GetBuff_BattleType_PassiveSkill();
    const Battle_BuffInfo special = A.GetBuff_SpecialUnit_PassiveSkill();
    passiveAttack =
        ((battleBuff.atkBuff + 0) + special.atkBuff) + A.GetBuff_ATKTurn_PassiveSkill(D.groupType);
  }
  // The round buff is a factor around 1, so 1.2 becomes 120; synastry and passives are percentage
  // points on top, so 10 more gives 130.
  const double attackPercent =
      (A.allRoundBuff.atkBuff - 1) * 100 + 100 + G::GetAttackSynastry(A.groupType, D.groupType) +
      SynastryBuff(&G::GetAttackSynastryBuff, A, D, GetTroopBuffLst(A.rollType)) + passiveAttack;
  const double attackValue = (attackPercent * 0.01) * origin;

  double passiveDefence = 0;
  if (passives.defence) {
    const Battle_BuffInfo battleBuff = D.GetBuff_BattleType_PassiveSkill();
    const Battle_BuffInfo special = D.GetBuff_SpecialUnit_PassiveSkill();
    passiveDefence =
        ((battleBuff.defBuff + 0) + special.defBuff) + D.GetBuff_DEFTurn_PassiveSkill(A.groupType);
  }
  const double defencePercent =
      (D.allRoundBuff.defBuff - 1) * 100 + 100 + G::GetDefenseSynastry(A.groupType, D.groupType) +
      SynastryBuff(&G::GetDefenseSynastryBuff, A, D, GetTroopBuffLst(D.rollType)) + passiveDefence;
  // The fourth root of the defence per unit: a groupDef of 1000000 over 100 units is 10000 each,
  // which gives 10. At 130 percent that becomes 13.
  const double root = std::sqrt(std::sqrt(D.groupDef / D.groupUnitCount));
  const double trueDefence = (defencePercent * 0.01) * root;

  // With a defence of zero or below the attack value passes undivided, which avoids a division by
  // zero and a change of sign.
  const double value = trueDefence > 0 ? attackValue / trueDefence : attackValue;
  const double multiplier =
      passives.reduction ? D.GetBuff_ReduceDmg_PassiveSkill(A.groupType) * -0.01 + 1 : 1;
  DmgInfo info;
  info.trueDmg = ((value * multiplier) * 10000) * 0.0001;
  // Fixed at 100, so its factor in CalcOriginDamage is 1 and the attack bonus stays in a converted
  // excess.
  info.atkBuffedValue = 100.0;
  info.originCalcRatio_trueDefense = trueDefence;
  info.reduceRatio = 1 - multiplier;
  return info;
}

// Books the damage as waiting damage and returns what the target could not absorb, converted back
// to the scale of origin, or 0. With 80 damage and 50 health left, 50 is booked; the excess of 30,
// at defence 13 and a reduction of 0.2, returns 30 * 13 / 0.8 = 487.5.
double BattleLogicPlayer::AttackUnitGroup(BattleInfo_UnitGroup& A, BattleInfo_UnitGroup& D,
                                          double origin, BattleAttackType type,
                                          nd::UnitGroupSkill skill) {
  const DmgInfo info = CalcTrueDamage(A, D, origin, type);
  const double dmg = info.trueDmg;
  const double remaining = D.groupHP - D.waitDmg;
  // Logged before SetWaitDamage, so PreCalcDeathCount sees the group as it was before this hit.
  // The entry holds the full damage, not the part capped to the remaining health.
  AddBattleLog(A.rollType, BattleLogType::Attack,
               BattleLogEntry_Attack{.hitTroop = A.rollType,
                                     .beHitTroop = D.rollType,
                                     .hitGroup = A.groupType,
                                     .beHitGroup = D.groupType,
                                     .atkType = type,
                                     .skillType = skill,
                                     .damage = dmg,
                                     .deathCount = D.PreCalcDeathCount(dmg)});
  if (dmg > remaining) {
    D.SetWaitDamage(remaining);
    const double excess = dmg - remaining;
    return excess > 0 ? CalcOriginDamage(excess, info) : 0;
  }
  D.SetWaitDamage(dmg);
  return 0;
}

double BattleLogicPlayer::CalcOriginDamage(double trueDamage, const DmgInfo& info) {
  double origin = info.originCalcRatio_trueDefense * (trueDamage / (info.atkBuffedValue * 0.01));
  if (info.reduceRatio > 0) origin /= (1 - info.reduceRatio);
  return origin;
}

// Strikes each target with the full percentage: at 60 and an attack of 1000, three groups each
// take an origin of 600. Activation is checked last, so not for a group without the skill or a
// target. The excess that AttackUnitGroup returns is dropped.
void BattleLogicPlayer::SkillAttackUnitGroup_AdditionAttack(BattleInfo_UnitGroup& A,
                                                            BattleInfo_Troop& attacker,
                                                            BattleInfo_Troop& target) {
  const double atk = A.groupAtk;
  const auto* row = A.ExistCheck_AdditionalAttack_ActiveSkill();
  if (!row) return;
  const auto targets =
      target.GetSkillTargetGroup(UnitGroup_ActiveSkillType::AdditionAttack, row->UnitGroupSkill);
  if (targets.empty()) return;
  if (!A.IsActive_AdditionalAttack_ActiveSkill()) return;
  for (auto* group : targets) {
    AttackUnitGroup(A, *group, atk * (static_cast<double>(row->PercentageBaseATK_Per) * 0.01),
                    BattleAttackType::S_Add, row->UnitGroupSkill);
    GuardAttackSkillEntryAdd(A, *group, attacker, target);
  }
}

// Splits one percentage among the targets: 60 over three groups is 20 each, an origin of 200 from
// an attack of 1000. Unlike the addition attack, activation is checked before the targets are
// looked up.
void BattleLogicPlayer::SkillAttackUnitGroup_SplashAttack(BattleInfo_UnitGroup& A,
                                                          BattleInfo_Troop& attacker,
                                                          BattleInfo_Troop& target) {
  const double atk = A.groupAtk;
  const auto* row = A.IsActive_Splash_ActiveSkill();
  if (!row) return;
  const auto targets =
      target.GetSkillTargetGroup(UnitGroup_ActiveSkillType::SplashAttack, row->UnitGroupSkill);
  if (targets.empty()) return;
  // The share is divided in single precision, as the server does.
  const float share = row->PercentageBaseATK_Per / static_cast<float>(targets.size());
  for (auto* group : targets) {
    AttackUnitGroup(A, *group, atk * (static_cast<double>(share) * 0.01),
                    BattleAttackType::S_Splash, row->UnitGroupSkill);
    GuardAttackSkillEntryAdd(A, *group, attacker, target);
  }
}

// Lets each living group of the guarding troop answer the hit of E on D, if its skill is active
// for that pair, using the guard's own attack as the base.
void BattleLogicPlayer::SkillAttackUnitGroup_GuardAttack(BattleInfo_UnitGroup& E,
                                                         BattleInfo_UnitGroup& D,
                                                         BattleInfo_Troop& enemy,
                                                         BattleInfo_Troop& guarding) {
  for (auto& guard : guarding.unitGroupList) {
    // Reads groupHP alone, so damage still waiting does not silence a guard.
    if (!(guard.groupHP > 0)) continue;
    const auto* row = guard.IsActive_GuardAttack_ActiveSkill(E.groupType, D.groupType);
    if (!row) continue;
    AttackUnitGroup(guard, E,
                    (static_cast<double>(row->PercentageBaseATK_Per) * 0.01) * guard.groupAtk,
                    BattleAttackType::S_Counter, row->UnitGroupSkill);
    // The roles are swapped: the guard is now the attacker, so its answer is stacked for its own
    // side and can be answered in turn.
    GuardAttackSkillEntryAdd(guard, E, guarding, enemy);
  }
}

// Files a hit under the side that struck it, for GuardStackUnpacking to read. The entry holds bare
// pointers, so the groups and troops must stay alive and unmoved until then.
void BattleLogicPlayer::GuardAttackSkillEntryAdd(BattleInfo_UnitGroup& atkTurnUG,
                                                 BattleInfo_UnitGroup& defTurnUG,
                                                 BattleInfo_Troop& atkTurnTRP,
                                                 BattleInfo_Troop& defTurnTRP) {
  GuardAttackSkillStackEntry entry{&atkTurnUG, &defTurnUG, &atkTurnTRP, &defTurnTRP};
  if (atkTurnTRP.rollType == R::BRTG_Attack)
    attackerGuardStack.push_back(entry);
  else if (atkTurnTRP.rollType == R::BRTG_Defense)
    defenserGuardStack.push_back(entry);
}

// Works through the hits of rollType in the order they were added, then those of the other side,
// and keeps swapping until the next side has nothing stacked. An empty first stack still passes on
// to the other side.
void BattleLogicPlayer::GuardStackUnpacking(R rollType) {
  if (rollType != R::BRTG_Attack && rollType != R::BRTG_Defense) return;
  R side = rollType;
  for (;;) {
    auto& stack = side == R::BRTG_Attack ? attackerGuardStack : defenserGuardStack;
    // Indexes, not iterators: answers append to the stacks while this one is read.
    for (size_t i = 0; i < stack.size(); ++i) {
      // Two sides that keep answering each other could go on without end, so the entries read are
      // counted and capped. The count is not reset here and carries over between calls. Stopping
      // empties both stacks, so no stale entry is left.
      if (guardTriggers_ >= kMaxGuardTriggersPerTurn) {
        if (!guardCapLogged_)
          engine::log::Warning("battle replay: guard exchange stopped after " +
                               std::to_string(kMaxGuardTriggersPerTurn) + " answers in round " +
                               std::to_string(roundCount) + ", turn " + std::to_string(turnCount));
        guardCapLogged_ = true;
        attackerGuardStack.clear();
        defenserGuardStack.clear();
        return;
      }
      ++guardTriggers_;
      // Copied, since an append while the answer runs may move the stack's storage.
      const GuardAttackSkillStackEntry trigger = stack[i];
      SkillAttackUnitGroup_GuardAttack(*trigger.atkTurnUG, *trigger.defTurnUG, *trigger.atkTurnTRP,
                                       *trigger.defTurnTRP);
    }
    stack.clear();
    side = side == R::BRTG_Attack ? R::BRTG_Defense : R::BRTG_Attack;
    auto& other = side == R::BRTG_Attack ? attackerGuardStack : defenserGuardStack;
    if (other.empty()) return;
  }
}

}  // namespace battle
