// One side of a replayed battle: its eight unit groups in formation order, its effects, its
// walk through the shared table of pre-drawn rates, the turn order, skill targets, the opening
// arrow-tower and defence-weapon hits, and the side's totals. Log entries leave through the
// callback the replay engine gives.
//
//   BattleInfo_Troop side;
//   side.SetLog_CB(sink);
//   side.Init_TroopData(BRTG_Attack, BTG_FieldBattle, units, effects, startIdx);
//   if (side.fault.failed()) ...   // a missing row: the replay cannot run
//
// The side reads the table store once at set-up and holds what it read until it is gone.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "battle/BattleUnitGroup.h"
#include "battle/ReplayFault.h"
#include "protocol/BattleRecords.h"
#include "protocol/CoreRecords.h"
#include "rules/battle/CardBattleTypes.h"
#include "rules/hero/EffectValueData.h"
#include "tables/groups/BattleTable.h"
#include "tables/groups/DefenseWeaponTable.h"
#include "tables/groups/UnitTable.h"

namespace battle {

using AddLog_CB =
    std::function<void(nDataTables::BattleRollTypeGroup, BattleLogType, BattleLogObj&&)>;

enum class UnitGroup_ActiveSkillType { AdditionAttack = 0, SplashAttack = 1, GuardAttack = 2 };

// The defence-weapon rows by weapon group, then grade, sheet order among equals; made once for
// each loaded table (the caller holds the table while it reads them).
const std::vector<const nDataTables::cDefenseWeapon_Attribute*>& SortedDefenseWeapons(
    const std::shared_ptr<const nDataTables::cDefenseWeaponTable>& table);

class BattleInfo_Troop {
 public:
  AddLog_CB addLog_CB;
  nDataTables::BattleRollTypeGroup rollType{};
  nDataTables::BattleTypeGroup battleType{};
  nDataTables::cBattle_Formation battleFormation;
  double troopHP = 0;
  double troopAtk = 0;
  double troopDef = 0;
  double troopPow = 0;
  double troopUnitCount = 0;
  std::vector<BattleInfo_UnitGroup> unitGroupList;
  std::vector<packet_client2continent::BattleUnitInfo> totalUnitsInfo;
  std::vector<packet_client2continent::Effect> buffEffects;
  int attackTurnIDX = -1;
  bool existNextTurn = false;
  int randomIDX = 1;
  ReplayFault fault;

  BattleInfo_Troop() = default;
  // The groups call back into their side: a side stays where it was made.
  BattleInfo_Troop(const BattleInfo_Troop&) = delete;
  BattleInfo_Troop& operator=(const BattleInfo_Troop&) = delete;

  void SetLog_CB(AddLog_CB cb) { addLog_CB = std::move(cb); }
  void Init_TroopData(nDataTables::BattleRollTypeGroup roll, nDataTables::BattleTypeGroup battle,
                      const std::vector<packet_client2continent::BattleMonsterInfo>& monsters,
                      const std::vector<packet_client2continent::Effect>& effects, int randomIdx);
  void Init_TroopData(nDataTables::BattleRollTypeGroup roll, nDataTables::BattleTypeGroup battle,
                      const std::vector<packet_client2continent::BattleUnitInfo>& units,
                      const std::vector<packet_client2continent::Effect>& effects, int randomIdx);
  void _Init_TroopData(nDataTables::BattleRollTypeGroup roll, nDataTables::BattleTypeGroup battle,
                       const std::vector<packet_client2continent::BattleUnitInfo>& units,
                       const std::vector<packet_client2continent::Effect>& effects, int randomIdx);

  double GetProbability();
  bool IsActiveSkill(double chance, nDataTables::UnitGroupType group,
                     nDataTables::UnitGroupSkillType type, nDataTables::UnitGroupSkill skill);

  void ClrAttackTurnIDX() { attackTurnIDX = -1; }
  void AttackTurnMoveToNext();
  BattleInfo_UnitGroup* GetCurAttackTurnUnitGroup();
  BattleInfo_UnitGroup* GetCurDefenseTurnUnitGroup();
  BattleInfo_UnitGroup* GetAliveUnitGroup(nDataTables::UnitGroupType type);
  BattleInfo_UnitGroup* GetUnitGroup(nDataTables::UnitGroupType type);
  std::vector<BattleInfo_UnitGroup*> GetSkillTargetGroup(UnitGroup_ActiveSkillType type,
                                                         nDataTables::UnitGroupSkill skill);

  void Set_OneTurnBuff();
  void Clr_OneTurnBuff();
  void UpdateTotalData_troop();
  void ApplyWaitDamage();
  bool IsAllDead() const;

  void BeAttacked_ArrowTower(double damage);
  void BeAttacked_DefenseWeapon(const std::vector<packet_client2continent::DefenseWeaponObj>& lost,
                                const std::vector<packet_client2continent::Effect>& ownerEffects);
  rules::EffectValueData GetDefenseWeaponBuff(
      nDataTables::DefenseWeaponGroupType group,
      const std::vector<packet_client2continent::Effect>& ownerEffects);

  const std::vector<packet_client2continent::BattleUnitInfo>& GetTotalUnitsInfo() const {
    return totalUnitsInfo;
  }

 private:
  template <class Entry>
  void AddLog(BattleLogType type, Entry&& entry) {
    if (!addLog_CB) return;
    BattleLogObj obj(std::forward<Entry>(entry));
    addLog_CB(rollType, type, std::move(obj));
  }

  std::shared_ptr<const nDataTables::cUnitTable> units_;
  std::vector<float> rates_;  // by IDX; slot 0 unused
};

}  // namespace battle
