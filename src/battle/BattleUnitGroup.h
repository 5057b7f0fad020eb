// One unit group of a replayed battle side and the units inside it: hit points turned into
// unit counts, damage that waits until the end of a turn and is spread from the lowest tier
// up, death counts predicted for the log, the turn's passive rolls and the skill questions the
// damage formula asks.
//
//   BattleInfo_UnitGroup g;
//   g.Init_UnitGroupData(UGT_Archer, battleType, rollType, roll, tables, &fault);
//   g.InitUnitCount(type, 120);
//   g.Init_AllRoundBuff(1.1, 1, 1);
//   g.UpdateTotalData_group();
//
// The group keeps pointers into the unit table it was given; the side holds that table for the
// length of the replay. Missing rows raise the fault and read as absent.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "battle/ReplayFault.h"
#include "rules/battle/CardBattleTypes.h"
#include "tables/groups/UnitTable.h"

namespace battle {

// Rate in percent, the group, the skill's type and the skill; true when the skill fires.
using SkillActiveCheckCB =
    std::function<bool(double, nDataTables::UnitGroupType, nDataTables::UnitGroupSkillType,
                       nDataTables::UnitGroupSkill)>;

struct UnitGroup_SkillData {
  nDataTables::UnitGroupSkillType skillType{};
  nDataTables::UnitGroupSkill skill{};
  bool isActive = false;
};

// A whole number from a quotient, taken as a 15-digit decimal first, so floating-point noise
// below that precision never moves it past an integer.
int32_t CeilAt15Digits(double value);

class BattleInfo_Unit {
 public:
  nDataTables::UnitType unitType{};
  double unitOriginCount = 0;
  int32_t unitCount = 0;
  double unitAccuracyCount = 0;
  const nDataTables::cUnit_Attribute* unitAttr = nullptr;
  double totalHP = 0;
  double totalAtk = 0;
  double totalDef = 0;
  double totalPow = 0;
  double preCalcHP = 0;
  Battle_BuffInfo allRoundBuff;

  void Init_UnitData(nDataTables::UnitType type, double count,
                     const nDataTables::cUnit_Attribute* row);
  void Init_AllRoundBuff(double atk, double def, double hp);
  void UpdateTotalData_Unit();
  void UpdateHpToUnitCount();
  int32_t PreCalcDeathCount(double damage);
};

class BattleInfo_UnitGroup {
 public:
  SkillActiveCheckCB skillActiveCheckCB;
  nDataTables::BattleRollTypeGroup rollType{};
  nDataTables::BattleTypeGroup battleType{};
  nDataTables::UnitGroupType groupType{};
  nDataTables::UnitRangeType rangeType{};
  std::vector<UnitGroup_SkillData> skillList;
  double groupHP = 0;
  double groupAtk = 0;
  double groupDef = 0;
  double groupPow = 0;
  double groupUnitCount = 0;
  Battle_BuffInfo allRoundBuff;
  double waitDmg = 0;
  std::vector<BattleInfo_Unit> unitInfoList;

  void Init_UnitGroupData(nDataTables::UnitGroupType type, nDataTables::BattleTypeGroup battle,
                          nDataTables::BattleRollTypeGroup roll, SkillActiveCheckCB check,
                          std::shared_ptr<const nDataTables::cUnitTable> tables,
                          ReplayFault* fault);
  void InitUnitCount(nDataTables::UnitType type, int32_t count);
  void Init_AllRoundBuff(double atk, double def, double hp);
  void UpdateTotalData_group();
  void SetWaitDamage(double damage) { waitDmg += damage; }
  void ApplyWaitDamage();
  int32_t PreCalcDeathCount(double damage);
  bool IsAllDead() const { return groupHP <= 0; }
  bool IsAllDeadly() const { return groupHP - waitDmg <= 0; }
  // Whether the group's table row was found (a group with units needs it).
  bool HasAttribute() const { return hasAttribute_; }

  void Set_OneTurnBuff();
  void Clr_OneTurnBuff();
  bool IsSkillActive(double rate, nDataTables::UnitGroupType, nDataTables::UnitGroupSkillType type,
                     nDataTables::UnitGroupSkill skill);
  void AddSkillList(nDataTables::UnitGroupSkillType type, nDataTables::UnitGroupSkill skill);

  Battle_BuffInfo GetBuff_BattleType_PassiveSkill() const;
  Battle_BuffInfo GetBuff_SpecialUnit_PassiveSkill() const;
  double GetBuff_ATKTurn_PassiveSkill(nDataTables::UnitGroupType defender) const;
  double GetBuff_DEFTurn_PassiveSkill(nDataTables::UnitGroupType attacker) const;
  double GetBuff_ReduceDmg_PassiveSkill(nDataTables::UnitGroupType attacker) const;
  std::vector<const nDataTables::cBattleType_PassiveSkill*> _GetBuff_BattleType_PassiveSkill()
      const;
  std::vector<const nDataTables::cATKTurn_PassiveSkill*> _GetBuff_ATKTurn_PassiveSkill(
      nDataTables::UnitGroupType defender) const;
  std::vector<const nDataTables::cDEFTurn_PassiveSkill*> _GetBuff_DEFTurn_PassiveSkill(
      nDataTables::UnitGroupType attacker) const;
  std::vector<const nDataTables::cReduceDmg_PassiveSkill*> _GetBuff_ReduceDmg_PassiveSkill(
      nDataTables::UnitGroupType attacker) const;

  const nDataTables::cAdditionalAttack_ActiveSkill* ExistCheck_AdditionalAttack_ActiveSkill() const;
  const nDataTables::cSplash_ActiveSkill* ExistCheck_Splash_ActiveSkill() const;
  const nDataTables::cGuardAttack_ActiveSkill* ExistCheck_GuardAttack_ActiveSkill() const;
  const nDataTables::cAdditionalAttack_ActiveSkill* IsActive_AdditionalAttack_ActiveSkill();
  const nDataTables::cSplash_ActiveSkill* IsActive_Splash_ActiveSkill();
  const nDataTables::cGuardAttack_ActiveSkill* IsActive_GuardAttack_ActiveSkill(
      nDataTables::UnitGroupType enemyAttacker, nDataTables::UnitGroupType allyHit);

 private:
  const UnitGroup_SkillData* FirstSkill(nDataTables::UnitGroupSkill skill) const;
  void Raise(std::string message) const;

  std::shared_ptr<const nDataTables::cUnitTable> tables_;
  // The active-skill rows, found once: the skill list and the tables stay as they are for the
  // length of a replay, and the guard check runs for every group at every hit.
  const nDataTables::cAdditionalAttack_ActiveSkill* additionalRow_ = nullptr;
  const nDataTables::cSplash_ActiveSkill* splashRow_ = nullptr;
  const nDataTables::cGuardAttack_ActiveSkill* guardRow_ = nullptr;
  uint32_t guardAttackers_ = 0;  // bit t: the guard row names group type t as an attacker
  uint32_t guardDefenders_ = 0;  // ... as an ally it protects
  ReplayFault* fault_ = nullptr;
  bool hasAttribute_ = false;
};

}  // namespace battle
