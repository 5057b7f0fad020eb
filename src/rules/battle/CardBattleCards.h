// The card-battle screen's cards and battle log: unit order, count and power of a card, its
// name and picture, removing the dead, the hit animation's kind, every log line and the battle
// kind's explanation.
//
//   std::sort(card.CardUnitList.begin(), card.CardUnitList.end(),
//             [](auto& a, auto& b) { return rules::GameUtils::SortBattleCardUnit(a, b) < 0; });
//   card.UnitCnt = rules::GameUtils::GetBattleCardUnitCnt(card);
//
// Log lines come from "String_UI_CardBattle"; siege cards (rams and siege weapons) have lines of
// their own.
#pragma once

#include <string>

#include "rules/battle/CardBattleTypes.h"

namespace rules::GameUtils {

// By tier, then nation type, lowest first.
int SortBattleCardUnit(const battle::UnitDataInBattleCard& a,
                       const battle::UnitDataInBattleCard& b);
int GetBattleCardUnitCnt(const battle::BattleCardData& _battleCardData);
double GetBattleCardUnitPower(const battle::BattleCardData& _battleCardData);
std::string GetBattleCardName(const battle::BattleCardData& _battleCardData);
// The last unit's picture (the highest tier once sorted); empty for a card without units.
std::string GetBattleCardSpriteName(const battle::BattleCardData& _battleCardData);
// Lowers UnitCnt and Power by the first units of the list; the units keep their counts.
void KillBattleCardhUnits(battle::BattleCardData& _battleCardData, int _TotalDeathCnt);

battle::CardBattleControllType GetCardBattleControllType(
    bool _isAttack, nDataTables::UnitGroupSkill _unitGroupSkill, bool _isCounter,
    bool _beHitFromDefenseWeapon);

std::string GetCardBattleLogMessage(bool _isLeftLog,
                                    const battle::CardBattleScenarioActorCardInfo& _hitActor,
                                    const battle::CardBattleScenarioActorCardInfo& _beHitActor,
                                    nDataTables::UnitGroupSkill _skillType);
// The line of an active passive skill; empty when no skill sheet has it.
std::string GetCardBattleLogMessage(bool _isLeftLog, nDataTables::UnitGroupType _unitGroupType,
                                    nDataTables::UnitGroupSkill _unitGroupSkill,
                                    bool _isAttackTroop, bool _isHitActor);
std::string GetCardBattleLogMessageForSpecialBuff(nDataTables::UnitGroupType _unitGroupType,
                                                  nDataTables::UnitGroupSkill _unitGroupSkill,
                                                  float _value, bool _isAttackBuff);
std::string GetCardBattleLogMessageForArcherTower(
    const battle::CardBattleScenarioActorCardInfo& _beHitActor);
std::string GetCardBattleLogMessageForDefenseWeapon(
    const battle::CardBattleScenarioActorCardInfo& _beHitActor);
std::string GetUnitGroupSkillNameString(nDataTables::UnitGroupSkill _unitGroupSkill);
std::string GetCardBattleTypeExplainString(nDataTables::BattleTypeGroup _battleTypeGroup);
void PlayCardBattleSE(const std::string& _name);

}  // namespace rules::GameUtils
