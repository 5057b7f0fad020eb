/*
 * Turns a flat battle log into the ordered steps the card-battle screen plays.
 * GetCardBattleScenarioList separates the entries by kind, puts the tower and weapon steps first,
 * then walks the attacks in runs of equal round and turn. For each run GetTurnBuffList picks the
 * skill rolls that apply, and SetCardBattleScenarioActiveBuffType uses them with the unit tables
 * to mark the cards of a new attack. The log must already be in playing order, because runs are
 * formed from neighbouring entries and nothing is sorted. No state is kept between calls.
 */
#include "rules/battle/CardBattleScenario.h"

#include <algorithm>

#include "tables/groups/UnitTable.h"

namespace rules::GameUtils {

using battle::BattleAttackType;
using battle::BattleLogEntry;
using battle::BattleLogEntry_Attack;
using battle::BattleLogEntry_Skill;
using battle::BattleLogType;
using battle::CardBattleBuffType;
using battle::CardBattleDirectionOption;
using battle::CardBattleScenarioActorCardInfo;
using battle::CardBattleScenarioStep;
using nDataTables::BattleRollTypeGroup;
using nDataTables::UnitGroupSkill;
using nDataTables::UnitGroupSkillType;
using nDataTables::UnitGroupType;

namespace {

const nDataTables::cUnitTable& Units() { return *datatables::UnitTable(); }

// Reads the first row of the skill and collects its filled target columns in column order. Empty
// columns are dropped, so UGT_None never counts as a target; an unknown skill gives an empty list.
template <class Row>
std::vector<UnitGroupType> TargetsOf(const std::vector<Row>& rows, UnitGroupSkill skill) {
  std::vector<UnitGroupType> targets;
  for (const auto& row : rows) {
    if (row.UnitGroupSkill != skill) continue;
    for (UnitGroupType g : {row.UnitGroup1, row.UnitGroup2, row.UnitGroup3, row.UnitGroup4,
                            row.UnitGroup5, row.UnitGroup6, row.UnitGroup7, row.UnitGroup8}) {
      if (g != UnitGroupType::UGT_None) targets.push_back(g);
    }
    break;
  }
  return targets;
}

bool Contains(const auto& list, const auto& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// A roll succeeds when it does not exceed the needed rate: with needRate 30, a curRate of 30 is
// active and 31 is not. One successful roll for the side, kind and skill is enough, whatever other
// rolls the list holds.
bool IsActive(const std::vector<BattleLogEntry_Skill>& buffs, BattleRollTypeGroup side,
              UnitGroupSkillType kind, UnitGroupSkill skill) {
  return std::any_of(buffs.begin(), buffs.end(), [&](const BattleLogEntry_Skill& b) {
    return b.rollType == side && b.skillType == kind && b.skill == skill && b.curRate <= b.needRate;
  });
}

const nDataTables::cBattleType_PassiveSkill* BattleTypeRow(UnitGroupSkill skill) {
  for (const auto& row : Units().BattleType_PassiveSkill) {
    if (row.UnitGroupSkill == skill) return &row;
  }
  return nullptr;
}

// Gives null when the entry holds another payload, so callers can filter by the result. The
// pointer refers into the entry and is valid only as long as the entry is.
template <class Payload>
const Payload* PayloadOf(const BattleLogEntry& entry) {
  return std::get_if<Payload>(&entry.logObj);
}

}  // namespace

CardBattleScenarioStep GetCardBattleScenarioStep(CardBattleDirectionOption _directionOption,
                                                 int _round, int _turn) {
  CardBattleScenarioStep step;
  step.DirectionOption = _directionOption;
  step.round = _round;
  step.turn = _turn;
  return step;
}

// Each of the six slots pairs a kind with a skill, and the matching skills come back in slot
// order. Only the group's first row is read; a group without a row has no skills.
std::vector<UnitGroupSkill> GetUnitGroupSkillList(UnitGroupType _unitGroupType,
                                                  UnitGroupSkillType _unitGroupSkillType) {
  std::vector<UnitGroupSkill> skills;
  for (const auto& row : Units().UnitGroup_Attribute) {
    if (row.UnitGroupTypeName != _unitGroupType) continue;
    const std::pair<UnitGroupSkillType, UnitGroupSkill> slots[] = {
        {row.UnitGroupSkillType1, row.UnitGroupSkill1},
        {row.UnitGroupSkillType2, row.UnitGroupSkill2},
        {row.UnitGroupSkillType3, row.UnitGroupSkill3},
        {row.UnitGroupSkillType4, row.UnitGroupSkill4},
        {row.UnitGroupSkillType5, row.UnitGroupSkill5},
        {row.UnitGroupSkillType6, row.UnitGroupSkill6}};
    for (const auto& [kind, skill] : slots) {
      if (kind == _unitGroupSkillType) skills.push_back(skill);
    }
    break;
  }
  return skills;
}

// Only the three kinds whose sheets list target groups are answered. Battle type skills fall to
// the empty default, which is why the buff marking tests a percentage for them instead of a
// target.
std::vector<UnitGroupType> GetUnitGroupSkillTargetList(UnitGroupSkill _unitGroupSkill,
                                                       UnitGroupSkillType _unitGroupSkillType) {
  const auto& units = Units();
  switch (_unitGroupSkillType) {
    case UnitGroupSkillType::UGST_ReduceDmg_PassiveSkill:
      return TargetsOf(units.ReduceDmg_PassiveSkill, _unitGroupSkill);
    case UnitGroupSkillType::UGST_DEFTurn_PassiveSkill:
      return TargetsOf(units.DEFTurn_PassiveSkill, _unitGroupSkill);
    case UnitGroupSkillType::UGST_ATKTurn_PassiveSkill:
      return TargetsOf(units.ATKTurn_PassiveSkill, _unitGroupSkill);
    default:
      return {};
  }
}

// The opening turn reads the rolls stored under round 0, turn 0, not those under 1, 1. Every later
// turn takes all rolls logged for exactly that round and turn, in log order and with repeats.
std::vector<BattleLogEntry_Skill> GetTurnBuffList(const std::vector<BattleLogEntry>& _totalBuffList,
                                                  int _round, int _turn) {
  std::vector<BattleLogEntry_Skill> buffs;
  if (_round == 1 && _turn == 1) {
    // The rolls made before the first round govern it: the last roll per side and skill.
    for (auto it = _totalBuffList.rbegin(); it != _totalBuffList.rend(); ++it) {
      // Walking backwards makes the first roll found the latest one. If a side rolled the same
      // skill at 80 and later at 20, the 20 is kept and the 80 is skipped as known.
      if (it->round != 0 || it->turn != 0) continue;
      const auto* skill = PayloadOf<BattleLogEntry_Skill>(*it);
      if (!skill) continue;
      const bool known = std::any_of(buffs.begin(), buffs.end(), [&](const auto& b) {
        return b.rollType == skill->rollType && b.skill == skill->skill;
      });
      if (!known) buffs.push_back(*skill);
    }
    return buffs;
  }
  for (const auto& entry : _totalBuffList) {
    if (entry.round != _round || entry.turn != _turn) continue;
    if (const auto* skill = PayloadOf<BattleLogEntry_Skill>(entry)) buffs.push_back(*skill);
  }
  return buffs;
}

// Needs the hitter, the cards hit and isLeftTroopsHit to be set beforehand; without a hitter it
// does nothing. It appends to the skill lists and never clears them, so a second run on the same
// step would list the buffs twice.
void SetCardBattleScenarioActiveBuffType(const std::vector<BattleLogEntry_Skill>& _turnBuffList,
                                         CardBattleScenarioStep& _cardBattleScenarioStep,
                                         bool _isMyAttackBattle) {
  auto& step = _cardBattleScenarioStep;
  if (!step.HitActorCard) return;
  const BattleRollTypeGroup hitSide = step.isLeftTroopsHit == _isMyAttackBattle
                                          ? BattleRollTypeGroup::BRTG_Attack
                                          : BattleRollTypeGroup::BRTG_Defense;
  const BattleRollTypeGroup beHitSide = hitSide == BattleRollTypeGroup::BRTG_Attack
                                            ? BattleRollTypeGroup::BRTG_Defense
                                            : BattleRollTypeGroup::BRTG_Attack;
  auto& hitter = *step.HitActorCard;

  const auto atkTurnSkills =
      GetUnitGroupSkillList(hitter.UnitGroup, UnitGroupSkillType::UGST_ATKTurn_PassiveSkill);
  for (const auto& buff : _turnBuffList) {
    // The roll must belong to the hitter's side, have succeeded and be a skill the hitter's group
    // owns, since the list holds rolls of both sides and of other groups.
    if (buff.rollType != hitSide ||
        buff.skillType != UnitGroupSkillType::UGST_ATKTurn_PassiveSkill ||
        buff.curRate > buff.needRate || !Contains(atkTurnSkills, buff.skill)) {
      continue;
    }
    const auto targets =
        GetUnitGroupSkillTargetList(buff.skill, UnitGroupSkillType::UGST_ATKTurn_PassiveSkill);
    // The bonus depends on whom the hitter strikes, so the skill is added once for each hit card
    // that is among its targets.
    for (const auto& card : step.beHitActorCardList) {
      if (!Contains(targets, card.UnitGroup)) continue;
      hitter.BuffSkillList.push_back(buff.skill);
      hitter.BuffType = CardBattleBuffType::ATK;
    }
  }
  for (UnitGroupSkill skill :
       GetUnitGroupSkillList(hitter.UnitGroup, UnitGroupSkillType::UGST_BattleType_PassiveSkill)) {
    if (!IsActive(_turnBuffList, hitSide, UnitGroupSkillType::UGST_BattleType_PassiveSkill,
                  skill)) {
      continue;
    }
    const auto* row = BattleTypeRow(skill);
    if (!row) continue;
    // The same skill can help an attacker and a defender differently. A row with attack 10 for the
    // attacker and 0 for the defender marks the hitter only when its side attacks.
    const float per = hitSide == BattleRollTypeGroup::BRTG_Attack ? row->AttackerIncreaseATK_Per
                                                                  : row->DefenserIncreaseATK_Per;
    if (per > 0) {
      hitter.BuffSkillList.push_back(skill);
      hitter.BuffType = CardBattleBuffType::ATK;
    }
  }

  // Here the check runs the other way round: the skills belong to the card being hit, the rolls to
  // its side, and the hitter's group must be among the targets.
  for (auto& card : step.beHitActorCardList) {
    for (UnitGroupSkill skill :
         GetUnitGroupSkillList(card.UnitGroup, UnitGroupSkillType::UGST_DEFTurn_PassiveSkill)) {
      if (IsActive(_turnBuffList, beHitSide, UnitGroupSkillType::UGST_DEFTurn_PassiveSkill,
                   skill) &&
          Contains(
              GetUnitGroupSkillTargetList(skill, UnitGroupSkillType::UGST_DEFTurn_PassiveSkill),
              hitter.UnitGroup)) {
        card.BuffSkillList.push_back(skill);
        card.BuffType = CardBattleBuffType::DEF;
      }
    }
    for (UnitGroupSkill skill :
         GetUnitGroupSkillList(card.UnitGroup, UnitGroupSkillType::UGST_BattleType_PassiveSkill)) {
      if (!IsActive(_turnBuffList, beHitSide, UnitGroupSkillType::UGST_BattleType_PassiveSkill,
                    skill)) {
        continue;
      }
      const auto* row = BattleTypeRow(skill);
      if (!row) continue;
      // Reads the defence columns of the same rows whose attack columns were used for the hitter,
      // chosen by the side of the card being hit.
      const float per = beHitSide == BattleRollTypeGroup::BRTG_Attack
                            ? row->AttackerIncreaseDEF_Per
                            : row->DefenserIncreaseDEF_Per;
      if (per > 0) {
        card.BuffSkillList.push_back(skill);
        card.BuffType = CardBattleBuffType::DEF;
      }
    }
    // Has to follow both defence passes: the combined kind is chosen by finding the card already
    // marked DEF, and a defence pass run later would overwrite the mark with plain DEF.
    for (UnitGroupSkill skill :
         GetUnitGroupSkillList(card.UnitGroup, UnitGroupSkillType::UGST_ReduceDmg_PassiveSkill)) {
      if (IsActive(_turnBuffList, beHitSide, UnitGroupSkillType::UGST_ReduceDmg_PassiveSkill,
                   skill) &&
          Contains(
              GetUnitGroupSkillTargetList(skill, UnitGroupSkillType::UGST_ReduceDmg_PassiveSkill),
              hitter.UnitGroup)) {
        card.BuffSkillList.push_back(skill);
        card.BuffType = card.BuffType == CardBattleBuffType::DEF ? CardBattleBuffType::DEFpluReduce
                                                                 : CardBattleBuffType::Reduce;
      }
    }
  }
}

// Tower hits come before weapon hits, each as one step with all its cards, closed by its own
// TurnEnd. Entries with another payload are ignored. These steps have no hitter card, so no buffs
// are worked out for them.
std::vector<CardBattleScenarioStep> GetPreRoundScenarioStepList(
    const std::vector<BattleLogEntry>& _archerTowerLogList,
    const std::vector<BattleLogEntry>& _defenseWeaponLogList, bool _isMyAttackBattle) {
  std::vector<CardBattleScenarioStep> steps;
  // The hits come from the defender's town.
  auto append = [&](CardBattleDirectionOption option,
                    std::vector<CardBattleScenarioActorCardInfo> cards) {
    // Without hits there is neither a step nor a TurnEnd, so an empty log leaves no blank turn on
    // the screen.
    if (cards.empty()) return;
    auto step = GetCardBattleScenarioStep(option);
    // The left side is the player's, so the town's hits come from the left only when the player
    // defends.
    step.isLeftTroopsHit = !_isMyAttackBattle;
    step.beHitActorCardList = std::move(cards);
    steps.push_back(std::move(step));
    steps.push_back(GetCardBattleScenarioStep(CardBattleDirectionOption::TurnEnd));
  };
  std::vector<CardBattleScenarioActorCardInfo> towerCards;
  for (const auto& entry : _archerTowerLogList) {
    if (const auto* hit = PayloadOf<battle::BattleLogEntry_ArrowTower>(entry)) {
      towerCards.push_back({.UnitGroup = hit->beHitGroup, .DeathCount = hit->deathCount});
    }
  }
  append(CardBattleDirectionOption::ArcherTowerAttack, std::move(towerCards));
  std::vector<CardBattleScenarioActorCardInfo> weaponCards;
  for (const auto& entry : _defenseWeaponLogList) {
    const auto* hit = PayloadOf<battle::BattleLogEntry_DefenseWeapon>(entry);
    if (!hit) continue;
    auto it = std::find_if(weaponCards.begin(), weaponCards.end(),
                           [&](const auto& c) { return c.UnitGroup == hit->beHitGroup; });
    // Several weapon hits on one group become a single card with the deaths added up, 5 and 3
    // giving 8. Tower hits above keep one card per entry.
    if (it != weaponCards.end()) {
      it->DeathCount += hit->deathCount;
    } else {
      weaponCards.push_back({.UnitGroup = hit->beHitGroup, .DeathCount = hit->deathCount});
    }
  }
  append(CardBattleDirectionOption::DefenseWeaponAttack, std::move(weaponCards));
  return steps;
}

// Always opens with CardBattleStart and closes with CardBattleEnd, even for an empty log. The
// attacks are kept as pointers into _battleLogList, which must stay unchanged while this runs; the
// other kinds are copied into lists for the helpers.
std::vector<CardBattleScenarioStep> GetCardBattleScenarioList(
    const std::vector<BattleLogEntry>& _battleLogList, bool _isMyAttackBattle) {
  std::vector<const BattleLogEntry*> attacks;
  std::vector<BattleLogEntry> buffs, towers, weapons;
  for (const auto& entry : _battleLogList) {
    switch (entry.logType) {
      case BattleLogType::Attack:
        // Entries whose payload does not match their type are dropped here, because the std::get
        // further down would throw on them.
        if (PayloadOf<BattleLogEntry_Attack>(entry)) attacks.push_back(&entry);
        break;
      case BattleLogType::SkillActive:
        buffs.push_back(entry);
        break;
      case BattleLogType::ArrowTower:
        towers.push_back(entry);
        break;
      case BattleLogType::DefenseWeapon:
        weapons.push_back(entry);
        break;
      default:
        break;
    }
  }

  std::vector<CardBattleScenarioStep> steps;
  steps.push_back(GetCardBattleScenarioStep(CardBattleDirectionOption::CardBattleStart, 1, 1));
  for (auto& step : GetPreRoundScenarioStepList(towers, weapons, _isMyAttackBattle)) {
    steps.push_back(std::move(step));
  }

  for (size_t begin = 0; begin < attacks.size();) {
    const int round = attacks[begin]->round;
    const int turn = attacks[begin]->turn;
    size_t end = begin;
    // Attacks at (1,1), (1,1), (1,2) form the runs [0,2) and [2,3). The first comparison is an
    // entry with itself, so a run has at least one attack and the outer loop moves on.
    while (end < attacks.size() && attacks[end]->round == round && attacks[end]->turn == turn) {
      ++end;
    }
    steps.push_back(GetCardBattleScenarioStep(CardBattleDirectionOption::TurnStart, round, turn));
    const auto turnBuffs = GetTurnBuffList(buffs, round, turn);
    // A run starts without a current step. Carried over from the last turn, a flow or splash
    // hit that opens this turn would add its card to a step already closed by its AttackEnd
    // and TurnEnd: the screen would show the hit a turn early and this turn with no attack.
    std::optional<size_t> current;
    for (size_t k = 0; begin + k < end; ++k) {
      const auto& hit = std::get<BattleLogEntry_Attack>(attacks[begin + k]->logObj);
      // Translates attacker and defender into left and right, with the player on the left. It is
      // the counterpart of the side calculation in SetCardBattleScenarioActiveBuffType, and the
      // two must agree or the wrong side's rolls would be used.
      const bool left = _isMyAttackBattle ? hit.hitTroop == BattleRollTypeGroup::BRTG_Attack
                                          : hit.hitTroop == BattleRollTypeGroup::BRTG_Defense;
      // A normal hit always opens a step of its own. Any other kind may join the current step,
      // provided side, hitting group and skill are the same; a counter from the other side fails
      // that test and gets its own step.
      if (hit.atkType != BattleAttackType::Normal && current) {
        // This reference is used only until the continue, before anything is appended to steps; an
        // append could move the elements and leave it dangling. For the same reason current is an
        // index.
        auto& open = steps[*current];
        if (open.isLeftTroopsHit == left && open.HitActorCard &&
            open.HitActorCard->UnitGroup == hit.hitGroup && open.skillType == hit.skillType) {
          auto card = std::find_if(open.beHitActorCardList.begin(), open.beHitActorCardList.end(),
                                   [&](const auto& c) { return c.UnitGroup == hit.beHitGroup; });
          if (card != open.beHitActorCardList.end()) {
            // A repeated hit on the same group adds to its card, so deaths of 4 and 6 show as one
            // card with 10.
            card->DeathCount += hit.deathCount;
          } else {
            open.beHitActorCardList.push_back(
                {.UnitGroup = hit.beHitGroup, .DeathCount = hit.deathCount});
          }
          continue;
        }
      }
      const bool counter =
          hit.atkType == BattleAttackType::Counter || hit.atkType == BattleAttackType::S_Counter;
      // Closes the previous attack before a new one, but lets a counter follow inside the attack
      // it answers. Normal, counter, normal gives AttackStart, AttackStart, AttackEnd,
      // AttackStart, with the last AttackEnd added after the loop.
      if (k > 0 && !counter) {
        steps.push_back(GetCardBattleScenarioStep(CardBattleDirectionOption::AttackEnd));
      }
      auto step = GetCardBattleScenarioStep(CardBattleDirectionOption::AttackStart);
      step.isLeftTroopsHit = left;
      step.HitActorCard = CardBattleScenarioActorCardInfo{.UnitGroup = hit.hitGroup};
      step.beHitActorCardList.push_back(
          {.UnitGroup = hit.beHitGroup, .DeathCount = hit.deathCount});
      step.AttackType = hit.atkType;
      step.skillType = hit.skillType;
      // A plain counter is shown without buffs, while S_Counter is marked like any other attack.
      // The call comes after the cards are filled in and before the step is moved into the list.
      if (hit.atkType != BattleAttackType::Counter) {
        SetCardBattleScenarioActiveBuffType(turnBuffs, step, _isMyAttackBattle);
      }
      steps.push_back(std::move(step));
      // A counter becomes the current step as well, so a later hit is compared with the counter
      // and no longer with the attack before it.
      current = steps.size() - 1;
    }
    // The loop closes an attack only when another follows, so the last one of the turn is closed
    // here, before the turn itself.
    steps.push_back(GetCardBattleScenarioStep(CardBattleDirectionOption::AttackEnd));
    steps.push_back(GetCardBattleScenarioStep(CardBattleDirectionOption::TurnEnd));
    begin = end;
  }
  steps.push_back(GetCardBattleScenarioStep(CardBattleDirectionOption::CardBattleEnd));
  return steps;
}

}  // namespace rules::GameUtils
