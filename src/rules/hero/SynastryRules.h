// Combat modifiers between unit groups for the battle logic's replay: synastry percents and
// the buff effects that apply only to a pair of groups, the effect types that raise a group's
// attack, defence or hit points in a battle kind, and which ranges may counter-attack.
//
//   double atk = rules::GameUtils::GetAttackSynastry(hitter, target) +
//                rules::GameUtils::GetAttackSynastryBuff(hitter, target, sideBuffs);
//
// Every value comes from the tables; a pair or key without its row gives 0 or an empty list.
#pragma once

#include <optional>
#include <vector>

#include "protocol/CoreRecords.h"
#include "tables/enums/EffectEnums.h"
#include "tables/enums/UnitEnums.h"
#include "tables/groups/EffectTable.h"

namespace rules::GameUtils {

// One reader serves the three mapping sheets: each row is copied into this by field name.
struct cBattlEffect_Mapping : nDataTables::cBattlEffect_Mapping_ATK {};

double GetTotalEffectValue(const std::vector<packet_client2continent::Effect>& _effectValueList,
                           const std::vector<nDataTables::EffectType>& _applyEffectList);
double GetAttackSynastry(nDataTables::UnitGroupType attacker, nDataTables::UnitGroupType defender);
double GetDefenseSynastry(nDataTables::UnitGroupType attacker, nDataTables::UnitGroupType defender);
// All seven columns, empty ones included.
std::vector<nDataTables::EffectType> GetAttackSynastryApplyEffectList(
    nDataTables::UnitGroupType attacker, nDataTables::UnitGroupType defender);
// From the row whose source is the defending group.
std::vector<nDataTables::EffectType> GetDefenseSynastryApplyEffectList(
    nDataTables::UnitGroupType attacker, nDataTables::UnitGroupType defender);
double GetAttackSynastryBuff(nDataTables::UnitGroupType attacker,
                             nDataTables::UnitGroupType defender,
                             const std::vector<packet_client2continent::Effect>& atkEffects);
double GetDefenseSynastryBuff(nDataTables::UnitGroupType attacker,
                              nDataTables::UnitGroupType defender,
                              const std::vector<packet_client2continent::Effect>& defBuffs);
// A melee group cannot answer a ranged attack.
bool CountAttackAble(nDataTables::UnitRangeType attacker, nDataTables::UnitRangeType countAttacker);

// T is one of the three mapping row types; the list leaves out ET_None.
template <class T>
std::optional<std::vector<nDataTables::EffectType>> GetBattleEffectList(
    nDataTables::BattleTypeGroup _battleType, nDataTables::BattleRollTypeGroup _rollType,
    nDataTables::UnitGroupType _unitGroupType);
extern template std::optional<std::vector<nDataTables::EffectType>>
    GetBattleEffectList<nDataTables::cBattlEffect_Mapping_ATK>(nDataTables::BattleTypeGroup,
                                                               nDataTables::BattleRollTypeGroup,
                                                               nDataTables::UnitGroupType);
extern template std::optional<std::vector<nDataTables::EffectType>>
    GetBattleEffectList<nDataTables::cBattlEffect_Mapping_DEF>(nDataTables::BattleTypeGroup,
                                                               nDataTables::BattleRollTypeGroup,
                                                               nDataTables::UnitGroupType);
extern template std::optional<std::vector<nDataTables::EffectType>>
    GetBattleEffectList<nDataTables::cBattlEffect_Mapping_HP>(nDataTables::BattleTypeGroup,
                                                              nDataTables::BattleRollTypeGroup,
                                                              nDataTables::UnitGroupType);

}  // namespace rules::GameUtils
