/*
 * Looks up how one unit group fares against another and which effects change that. The base
 * percentages come from the battle table, while the lists of applicable effect types come from the
 * effect table. The buff functions first get such a list for a pair of groups and then pass it to
 * GetTotalEffectValue, which adds up the matching effects of the caller. GetBattleEffectList
 * answers a similar question by battle type, roll and unit group, from one of three mapping sheets
 * chosen at compile time. No state is kept between calls.
 */
#include "rules/hero/SynastryRules.h"

#include <algorithm>

#include "base/Record.h"
#include "rules/device/TableCache.h"
#include "tables/groups/BattleTable.h"

namespace rules::GameUtils {

using nDataTables::EffectType;
using nDataTables::UnitGroupType;
using packet_client2continent::Effect;

namespace {

// The first row for the pair wins. All seven columns are returned as they stand, ET_None included,
// unlike GetBattleEffectList, which drops it. No row gives an empty list, and so a buff of 0.
template <class Row>
std::vector<EffectType> SevenColumns(const std::vector<Row>& rows, UnitGroupType src,
                                     UnitGroupType dst) {
  for (const auto& r : rows) {
    if (r.SrcUnitGroupType != src || r.DstUnitGroupType != dst) continue;
    return {r.EffectType1, r.EffectType2, r.EffectType3, r.EffectType4,
            r.EffectType5, r.EffectType6, r.EffectType7};
  }
  return {};
}

// Picks the sheet from the row type at compile time. Any type other than ATK and DEF reaches the
// last branch, so a further sheet needs its own branch here.
template <class T>
const std::vector<T>& MappingSheet() {
  const auto& effects = *datatables::EffectTable();
  if constexpr (std::is_same_v<T, nDataTables::cBattlEffect_Mapping_ATK>) {
    return effects.BattlEffect_Mapping_ATK;
  } else if constexpr (std::is_same_v<T, nDataTables::cBattlEffect_Mapping_DEF>) {
    return effects.BattlEffect_Mapping_DEF;
  } else {
    return effects.BattlEffect_Mapping_HP;
  }
}

}  // namespace

// Effects carry an id, while the list names effect types, so each id is first resolved through its
// attribute row. Ids without a row are skipped. With 0.1 and 0.2 of a listed type and 0.5 of an
// unlisted one, the sum is 0.3. A type listed twice still counts once, because the list is only
// tested for membership.
double GetTotalEffectValue(const std::vector<Effect>& _effectValueList,
                           const std::vector<EffectType>& _applyEffectList) {
  double sum = 0;
  for (const auto& e : _effectValueList) {
    const auto* row = GetEffect_Attribute(static_cast<nDataTables::EffectTypeID>(e.EffectTypeID));
    if (row && std::find(_applyEffectList.begin(), _applyEffectList.end(), row->EffectType) !=
                   _applyEffectList.end())
      sum += e.EffectValue;
  }
  return sum;
}

// Direction matters: swapping attacker and defender reads a different row. A pair without a row
// gives 0.
double GetAttackSynastry(UnitGroupType attacker, UnitGroupType defender) {
  for (const auto& r : datatables::BattleTable()->Battle_AttackSynastry)
    if (r.AtkUnitGroupType == attacker && r.DefUnitGroupType == defender)
      return r.AttackSynastryPer;
  return 0;
}

double GetDefenseSynastry(UnitGroupType attacker, UnitGroupType defender) {
  for (const auto& r : datatables::BattleTable()->Battle_DefenseSynastry)
    if (r.AtkUnitGroupType == attacker && r.DefUnitGroupType == defender)
      return r.DefenseSynastryPer;
  return 0;
}

std::vector<EffectType> GetAttackSynastryApplyEffectList(UnitGroupType attacker,
                                                         UnitGroupType defender) {
  return SevenColumns(datatables::EffectTable()->BattlEffect_Synastry_ATK, attacker, defender);
}

// The arguments are swapped on purpose in the look-up: the defence sheet is read with the defender
// as source and the attacker as destination. Callers still pass the attacker first, as in the
// attack version.
std::vector<EffectType> GetDefenseSynastryApplyEffectList(UnitGroupType attacker,
                                                          UnitGroupType defender) {
  return SevenColumns(datatables::EffectTable()->BattlEffect_Synastry_DEF, defender, attacker);
}

double GetAttackSynastryBuff(UnitGroupType attacker, UnitGroupType defender,
                             const std::vector<Effect>& atkEffects) {
  return GetTotalEffectValue(atkEffects, GetAttackSynastryApplyEffectList(attacker, defender));
}

// Expects the defender's effects, whereas GetAttackSynastryBuff takes the attacker's. The group
// order is the same in both.
double GetDefenseSynastryBuff(UnitGroupType attacker, UnitGroupType defender,
                              const std::vector<Effect>& defBuffs) {
  return GetTotalEffectValue(defBuffs, GetDefenseSynastryApplyEffectList(attacker, defender));
}

// False for one pairing alone: a ranged attacker and a melee counter-attacker. A melee unit can
// counter melee, and a ranged unit can counter either.
bool CountAttackAble(nDataTables::UnitRangeType attacker,
                     nDataTables::UnitRangeType countAttacker) {
  return !(attacker == nDataTables::UnitRangeType::URT_Range &&
           countAttacker == nDataTables::UnitRangeType::URT_Melee);
}

// Uses the first row matching all three keys. When none matches, the result holds an empty list
// rather than std::nullopt, so callers should test for emptiness and not just for a value.
template <class T>
std::optional<std::vector<EffectType>> GetBattleEffectList(
    nDataTables::BattleTypeGroup _battleType, nDataTables::BattleRollTypeGroup _rollType,
    UnitGroupType _unitGroupType) {
  std::vector<EffectType> list;
  for (const auto& row : MappingSheet<T>()) {
    if (row.BattleTypeGroup != _battleType || row.BattleRollTypeGroup != _rollType ||
        row.UnitGroupType != _unitGroupType)
      continue;
    cBattlEffect_Mapping m;
    // Copies the row by field name into one common type, so the twenty columns below are written
    // out once for all three sheets.
    base::CopyByName(row, static_cast<nDataTables::cBattlEffect_Mapping_ATK&>(m));
    for (EffectType t :
         {m.EffectType1,  m.EffectType2,  m.EffectType3,  m.EffectType4,  m.EffectType5,
          m.EffectType6,  m.EffectType7,  m.EffectType8,  m.EffectType9,  m.EffectType10,
          m.EffectType11, m.EffectType12, m.EffectType13, m.EffectType14, m.EffectType15,
          m.EffectType16, m.EffectType17, m.EffectType18, m.EffectType19, m.EffectType20})
      if (t != EffectType::ET_None) list.push_back(t);
    // Further rows with the same keys are ignored, not added to the list.
    break;
  }
  return list;
}

// The template body is in this source file, so other source files can link only against the three
// instantiations listed here. A new row type needs one as well.
template std::optional<std::vector<EffectType>>
    GetBattleEffectList<nDataTables::cBattlEffect_Mapping_ATK>(nDataTables::BattleTypeGroup,
                                                               nDataTables::BattleRollTypeGroup,
                                                               UnitGroupType);
template std::optional<std::vector<EffectType>>
    GetBattleEffectList<nDataTables::cBattlEffect_Mapping_DEF>(nDataTables::BattleTypeGroup,
                                                               nDataTables::BattleRollTypeGroup,
                                                               UnitGroupType);
template std::optional<std::vector<EffectType>>
    GetBattleEffectList<nDataTables::cBattlEffect_Mapping_HP>(nDataTables::BattleTypeGroup,
                                                              nDataTables::BattleRollTypeGroup,
                                                              UnitGroupType);

}  // namespace rules::GameUtils
