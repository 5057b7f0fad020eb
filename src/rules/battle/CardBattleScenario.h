// Card-battle playback steps from a battle log: a start, the defender's pre-round tower and
// weapon hits, per turn a turn start, its attack steps, an attack end and a turn end, and an
// end. The viewer's own side is the left one.
//
//   auto steps = rules::GameUtils::GetCardBattleScenarioList(player.GetBattleLog(), myAttack);
//
// A pure function of the log and the unit sheets; the log is left as it is.
#pragma once

#include <vector>

#include "rules/battle/CardBattleTypes.h"

namespace rules::GameUtils {

std::vector<battle::CardBattleScenarioStep> GetCardBattleScenarioList(
    const std::vector<battle::BattleLogEntry>& _battleLogList, bool _isMyAttackBattle);
battle::CardBattleScenarioStep GetCardBattleScenarioStep(
    battle::CardBattleDirectionOption _directionOption, int _round = 0, int _turn = 0);
std::vector<battle::CardBattleScenarioStep> GetPreRoundScenarioStepList(
    const std::vector<battle::BattleLogEntry>& _archerTowerLogList,
    const std::vector<battle::BattleLogEntry>& _defenseWeaponLogList, bool _isMyAttackBattle);
// The rolls that govern a turn's buffs; turn (1, 1) takes the last pre-round roll per side and
// skill.
std::vector<battle::BattleLogEntry_Skill> GetTurnBuffList(
    const std::vector<battle::BattleLogEntry>& _totalBuffList, int _round, int _turn);
void SetCardBattleScenarioActiveBuffType(
    const std::vector<battle::BattleLogEntry_Skill>& _turnBuffList,
    battle::CardBattleScenarioStep& _cardBattleScenarioStep, bool _isMyAttackBattle);
// The group's skills of that kind in slot order; empty without the group's row.
std::vector<nDataTables::UnitGroupSkill> GetUnitGroupSkillList(
    nDataTables::UnitGroupType _unitGroupType, nDataTables::UnitGroupSkillType _unitGroupSkillType);
std::vector<nDataTables::UnitGroupType> GetUnitGroupSkillTargetList(
    nDataTables::UnitGroupSkill _unitGroupSkill,
    nDataTables::UnitGroupSkillType _unitGroupSkillType);

}  // namespace rules::GameUtils
