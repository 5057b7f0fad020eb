/*
 * Holds one side of the replay: its eight groups in formation order, their totals and its place in
 * the table of skill rates. Set-up builds the groups from the report's units and the battle
 * tables; the player then steps through them turn by turn and asks for targets, rolls and volleys.
 * Nothing is random here: each draw reads the next rate from randomIDX on, so the number and order
 * of draws must not change. Volley damage gathers in waitDmg until ApplyWaitDamage, which also
 * renews the totals. Missing rows go to the troop's fault, which the groups share.
 */
#include "battle/BattleTroop.h"

#include <algorithm>
#include <string>

#include "rules/device/TableCache.h"
#include "rules/hero/SynastryRules.h"
#include "tables/groups/EffectTable.h"

namespace battle {

namespace nd = nDataTables;
namespace pc = packet_client2continent;
namespace G = rules::GameUtils;

namespace {

// The visiting order for buffs and tower hits. It is independent of the formation, so changing it
// changes the order of log entries and of any rolls made along the way.
constexpr nd::UnitGroupType kGroupTypes[] = {
    nd::UnitGroupType::UGT_None,        nd::UnitGroupType::UGT_Swordman,
    nd::UnitGroupType::UGT_Spearman,    nd::UnitGroupType::UGT_Archer,
    nd::UnitGroupType::UGT_Crossbowman, nd::UnitGroupType::UGT_Cavalry,
    nd::UnitGroupType::UGT_Mountarcher, nd::UnitGroupType::UGT_SiegeRam,
    nd::UnitGroupType::UGT_Siegeweapon};

// The cast lets scoped enums through, which std::to_string does not take; fractions are cut off.
std::string Num(auto value) { return std::to_string(static_cast<long long>(value)); }

// Single precision, as the rate columns are stored; the factor is held to 0 … 1.
float Lerp(float from, float to, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return from + (to - from) * t;
}

}  // namespace

// Weapon rows by group type, then grade, cached for the last table seen. The pointers lead into
// the table's own rows, so the caller must hold the table while using them, and the returned list
// is rebuilt when another table comes in.
const std::vector<const nd::cDefenseWeapon_Attribute*>& SortedDefenseWeapons(
    const std::shared_ptr<const nd::cDefenseWeaponTable>& table) {
  static std::weak_ptr<const nd::cDefenseWeaponTable> sortedFor;
  static const void* sortedData = nullptr;
  static size_t sortedSize = 0;
  static std::vector<const nd::cDefenseWeapon_Attribute*> sorted;
  const auto& rows = table->DefenseWeapon_Attribute;
  // Neither owner ordering before the other means both share one control block. The weak_ptr keeps
  // that block from being reused, so a new table cannot pass for the old one, yet it does not keep
  // the old table alive. Data pointer and size also catch rows that were replaced inside the same
  // table.
  const bool same = !sortedFor.owner_before(table) && !table.owner_before(sortedFor) &&
                    !sortedFor.expired() && sortedData == rows.data() && sortedSize == rows.size();
  if (!same) {
    sorted.clear();
    for (const auto& row : rows) sorted.push_back(&row);
    // Stable: the sheet order among equals decides which rates each weapon draws.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto* a, const auto* b) {
      if (a->DefenseWeaponGroupType != b->DefenseWeaponGroupType)
        return a->DefenseWeaponGroupType < b->DefenseWeaponGroupType;
      return a->DefenseWeaponGrade < b->DefenseWeaponGrade;
    });
    sortedFor = table;
    sortedData = rows.data();
    sortedSize = rows.size();
  }
  return sorted;
}

// Monster records can repeat a unit type, so they are summed by type first: two monsters with 100
// and 50 of one type become a single entry of 150. Types keep the order in which they first
// appear.
void BattleInfo_Troop::Init_TroopData(nd::BattleRollTypeGroup roll, nd::BattleTypeGroup battle,
                                      const std::vector<pc::BattleMonsterInfo>& monsters,
                                      const std::vector<pc::Effect>& effects, int randomIdx) {
  std::vector<pc::BattleUnitInfo> merged;
  for (const auto& monster : monsters) {
    if (!monster.Units) continue;
    for (const auto& unit : *monster.Units) {
      auto seen = std::find_if(merged.begin(), merged.end(),
                               [&](const auto& m) { return m.Type == unit.Type; });
      if (seen == merged.end()) {
        merged.push_back({.Type = unit.Type,
                          .OriginCount = unit.OriginCount,
                          .InjuredCount = unit.InjuredCount,
                          .DeathCount = unit.DeathCount});
      } else {
        seen->OriginCount += unit.OriginCount;
        seen->InjuredCount += unit.InjuredCount;
        seen->DeathCount += unit.DeathCount;
      }
    }
  }
  _Init_TroopData(roll, battle, merged, effects, randomIdx);
}

void BattleInfo_Troop::Init_TroopData(nd::BattleRollTypeGroup roll, nd::BattleTypeGroup battle,
                                      const std::vector<pc::BattleUnitInfo>& units,
                                      const std::vector<pc::Effect>& effects, int randomIdx) {
  _Init_TroopData(roll, battle, units, effects, randomIdx);
}

// Builds the side in a fixed order: rates, formation, groups, unit counts, buffs, totals. A
// missing row raises the fault and set-up carries on with what it has; the player checks the fault
// before it plays.
void BattleInfo_Troop::_Init_TroopData(nd::BattleRollTypeGroup roll, nd::BattleTypeGroup battle,
                                       const std::vector<pc::BattleUnitInfo>& units,
                                       const std::vector<pc::Effect>& effects, int randomIdx) {
  rollType = roll;
  battleType = battle;
  buffEffects = effects;
  totalUnitsInfo = units;
  randomIDX = randomIdx;
  units_ = datatables::UnitTable();

  // Slot 0 is unused because IDX counts from 1, and -1 marks a slot without a row. For N rows the
  // indices must be exactly 1 to N: a repeated index keeps its first rate and leaves a gap
  // elsewhere, which the check below reports.
  rates_.assign(units_->UnitGroupSkillProbability.size() + 1, -1.0f);
  for (const auto& row : units_->UnitGroupSkillProbability)
    if (row.IDX >= 1 && static_cast<size_t>(row.IDX) < rates_.size() && rates_[row.IDX] < 0)
      rates_[row.IDX] = row.Rate;
  if (rates_.size() < 2) fault.Raise("the skill probability table is empty");
  for (size_t i = 1; i < rates_.size() && !fault.failed(); ++i)
    if (rates_[i] < 0) fault.Raise("no skill probability row " + Num(i));
  // The report's start index must already lie in the table; wrapping happens only as draws move
  // on.
  if (randomIdx < 1 || static_cast<size_t>(randomIdx) >= rates_.size())
    fault.Raise("start index " + Num(randomIdx) + " names no skill probability row");

  const nd::cBattle_Formation* formation = nullptr;
  for (const auto& row : datatables::BattleTable()->Battle_Formation)
    if (row.BattleTypeGroup == battle && row.BattleRollTypeGroup == roll) {
      formation = &row;
      break;
    }
  if (!formation) {
    fault.Raise("no Battle_Formation row for battle " + Num(battle) + ", side " + Num(roll));
    battleFormation = {};
  } else {
    battleFormation = *formation;
  }
  // Position in this array is the position in unitGroupList, and thereby the order of attack turns
  // and of who stands in front.
  const nd::UnitGroupType order[] = {battleFormation.BattleOder1, battleFormation.BattleOder2,
                                     battleFormation.BattleOder3, battleFormation.BattleOder4,
                                     battleFormation.BattleOder5, battleFormation.BattleOder6,
                                     battleFormation.BattleOder7, battleFormation.BattleOder8};

  unitGroupList.clear();
  unitGroupList.resize(8);
  // Captures this, so the troop must not be moved or copied once its groups hold the callback.
  // Rolls made by the groups advance the troop's single randomIDX.
  auto roll_cb = [this](double chance, nd::UnitGroupType group, nd::UnitGroupSkillType type,
                        nd::UnitGroupSkill skill) {
    return IsActiveSkill(chance, group, type, skill);
  };
  for (size_t k = 0; k < 8; ++k)
    unitGroupList[k].Init_UnitGroupData(order[k], battle, roll, roll_cb, units_, &fault);

  for (const auto& unit : units) {
    const auto type = static_cast<nd::UnitType>(unit.Type);
    const auto* attr = units_->FindUnitAttribute(type);
    if (!attr) {
      fault.Raise("no Unit_Attribute row for unit " + Num(unit.Type));
      continue;
    }
    // A unit joins the group its attribute row names. If the formation has no such group, the
    // replay fails rather than leaving the unit out.
    if (auto* group = GetUnitGroup(attr->UnitGroupTypeName))
      group->InitUnitCount(type, unit.OriginCount);
    else
      fault.Raise("unit " + Num(unit.Type) + " has no group in the formation");
  }

  for (auto& group : unitGroupList) {
    // Adds up the side's effects that the mapping lists for this battle type, side and group; no
    // mapping counts as an empty list.
    auto mapped = [&](auto list) {
      return G::GetTotalEffectValue(effects, list ? *list : std::vector<nd::EffectType>{});
    };
    const double atk =
        mapped(G::GetBattleEffectList<nd::cBattlEffect_Mapping_ATK>(battle, roll, group.groupType));
    const double def =
        mapped(G::GetBattleEffectList<nd::cBattlEffect_Mapping_DEF>(battle, roll, group.groupType));
    const double hp =
        mapped(G::GetBattleEffectList<nd::cBattlEffect_Mapping_HP>(battle, roll, group.groupType));
    // The sums are percentages: an attack total of 30 gives a factor of 1.3, and no effects give
    // 1.
    group.Init_AllRoundBuff(1 + atk * 0.01, 1 + def * 0.01, 1 + hp * 0.01);
  }
  UpdateTotalData_troop();
  // Runs after the totals because it needs groupHP: a group without hit points may lack its
  // attribute row.
  for (const auto& group : unitGroupList)
    if (group.groupHP > 0 && !group.HasAttribute())
      fault.Raise("no UnitGroup_Attribute row for group " + Num(group.groupType));
}

// Returns the rate at the current index, then moves on, going from the last row back to 1. With
// 100 rows, a draw at index 100 returns row 100 and leaves 1. A bad index raises the fault and
// yields 1, which passes only a chance of 100 percent or more.
double BattleInfo_Troop::GetProbability() {
  if (randomIDX < 1 || static_cast<size_t>(randomIDX) >= rates_.size()) {
    fault.Raise("no skill probability row " + Num(randomIDX));
    return 1;
  }
  const double rate = rates_[randomIDX];
  randomIDX += 1;
  if (static_cast<size_t>(randomIDX) >= rates_.size()) randomIDX = 1;
  return rate;
}

// Takes one draw per call, whatever the result. A chance of 25 needs a rate of 0.25 or less, and
// equality counts as a success. The logged rndIdx is read after the draw, so it names the next
// row, not the one that gave curRate.
bool BattleInfo_Troop::IsActiveSkill(double chance, nd::UnitGroupType group,
                                     nd::UnitGroupSkillType type, nd::UnitGroupSkill skill) {
  const double rate = GetProbability();
  const double need = chance * 0.01;
  AddLog(BattleLogType::SkillActive, BattleLogEntry_Skill{.rollType = rollType,
                                                          .groupType = group,
                                                          .skillType = type,
                                                          .skill = skill,
                                                          .rndIdx = randomIDX,
                                                          .curRate = rate,
                                                          .needRate = need});
  return rate <= need;
}

// Moves to the next group with hit points. From slot 2, with slot 3 dead and slot 4 alive, it
// stops at 4. Past the end the index is held at the last slot and existNextTurn stays false, so
// callers must test that flag and not the index.
void BattleInfo_Troop::AttackTurnMoveToNext() {
  existNextTurn = false;
  for (int i = 0; i < 8; ++i) {
    attackTurnIDX += 1;
    if (attackTurnIDX >= static_cast<int>(unitGroupList.size())) {
      attackTurnIDX = static_cast<int>(unitGroupList.size()) - 1;
      return;
    }
    if (unitGroupList[attackTurnIDX].groupHP > 0) {
      existNextTurn = true;
      return;
    }
  }
}

BattleInfo_UnitGroup* BattleInfo_Troop::GetCurAttackTurnUnitGroup() {
  if (attackTurnIDX < 0 || attackTurnIDX >= static_cast<int>(unitGroupList.size())) return nullptr;
  auto& group = unitGroupList[attackTurnIDX];
  return group.groupHP > 0 ? &group : nullptr;
}

// The front of the side: the first group in formation order with hit points. Damage still waiting
// does not count, so the front stays the same until ApplyWaitDamage.
BattleInfo_UnitGroup* BattleInfo_Troop::GetCurDefenseTurnUnitGroup() {
  for (auto& group : unitGroupList)
    if (group.groupHP > 0) return &group;
  return nullptr;
}

BattleInfo_UnitGroup* BattleInfo_Troop::GetUnitGroup(nd::UnitGroupType type) {
  for (auto& group : unitGroupList)
    if (group.groupType == type) return &group;
  return nullptr;
}

BattleInfo_UnitGroup* BattleInfo_Troop::GetAliveUnitGroup(nd::UnitGroupType type) {
  auto* group = GetUnitGroup(type);
  return group && group->groupHP > 0 ? group : nullptr;
}

// Targets are pointers into unitGroupList and hold until the list is rebuilt. A skill type other
// than the two handled here gives an empty list.
std::vector<BattleInfo_UnitGroup*> BattleInfo_Troop::GetSkillTargetGroup(
    UnitGroup_ActiveSkillType type, nd::UnitGroupSkill skill) {
  std::vector<BattleInfo_UnitGroup*> targets;
  if (type == UnitGroup_ActiveSkillType::SplashAttack) {
    const nd::cSplash_ActiveSkill* row = nullptr;
    for (const auto& r : units_->Splash_ActiveSkill)
      if (r.UnitGroupSkill == skill) {
        row = &r;
        break;
      }
    if (!row) {
      fault.Raise("no Splash_ActiveSkill row for skill " + Num(skill));
      return targets;
    }
    // The order of the columns is the order of the targets. Empty columns and dead groups are left
    // out, so the list can be shorter than the row.
    for (auto column : {row->UnitGroup1, row->UnitGroup2, row->UnitGroup3, row->UnitGroup4,
                        row->UnitGroup5, row->UnitGroup6, row->UnitGroup7, row->UnitGroup8})
      if (column != nd::UnitGroupType::UGT_None)
        if (auto* group = GetAliveUnitGroup(column)) targets.push_back(group);
  } else if (type == UnitGroup_ActiveSkillType::AdditionAttack) {
    int alive = 0;
    // Picks the second living group in formation order, the one behind the front: with slot 0 dead
    // and slots 1 and 3 alive, that is slot 3. With a single living group there is no target.
    for (auto& group : unitGroupList)
      if (group.groupHP > 0 && ++alive == 2) {
        targets.push_back(&group);
        break;
      }
  }
  return targets;
}

// Goes by kGroupTypes, not by formation slot; the roll sequence is shared, so the order settles
// which rate each group would draw here.
void BattleInfo_Troop::Set_OneTurnBuff() {
  for (auto type : kGroupTypes)
    if (auto* group = GetUnitGroup(type)) group->Set_OneTurnBuff();
}

void BattleInfo_Troop::Clr_OneTurnBuff() {
  for (auto& group : unitGroupList) group.Clr_OneTurnBuff();
}

// Counts afresh from zero, groups first, so it can be called again at any time without adding up
// twice.
void BattleInfo_Troop::UpdateTotalData_troop() {
  troopHP = troopAtk = troopDef = troopPow = troopUnitCount = 0;
  for (auto& group : unitGroupList) {
    group.UpdateTotalData_group();
    troopHP += group.groupHP;
    troopAtk += group.groupAtk;
    troopDef += group.groupDef;
    troopPow += group.groupPow;
    troopUnitCount += group.groupUnitCount;
  }
}

// The groups take their waiting damage before the totals are renewed; otherwise the troop's
// figures would lag behind its groups.
void BattleInfo_Troop::ApplyWaitDamage() {
  for (auto& group : unitGroupList) group.ApplyWaitDamage();
  UpdateTotalData_troop();
}

// An empty list also counts as dead, as it is before set-up.
bool BattleInfo_Troop::IsAllDead() const {
  return std::all_of(unitGroupList.begin(), unitGroupList.end(),
                     [](const auto& g) { return g.groupHP <= 0; });
}

// Splits the damage evenly: 900 over three living groups puts 300 on each, whatever their size,
// and what a small group cannot absorb is not passed on. Nothing dies here, as the share only
// joins waitDmg.
void BattleInfo_Troop::BeAttacked_ArrowTower(double damage) {
  if (damage <= 0) return;
  int living = 0;
  for (const auto& group : unitGroupList)
    if (group.groupHP - group.waitDmg > 0) ++living;
  if (living == 0) return;
  const double share = damage / living;
  for (auto type : kGroupTypes) {
    auto* group = GetAliveUnitGroup(type);
    if (!group) continue;
    group->waitDmg += share;
    AddLog(BattleLogType::ArrowTower,
           BattleLogEntry_ArrowTower{.beHitTroopType = rollType,
                                     .beHitGroup = group->groupType,
                                     .damage = share,
                                     .deathCount = group->PreCalcDeathCount(share)});
    group->Set_OneTurnBuff();
  }
}

// Called on the side being hit, with the weapon owner's effects passed in. The rolls therefore
// come from the target's rate sequence and move its index on before round one.
void BattleInfo_Troop::BeAttacked_DefenseWeapon(const std::vector<pc::DefenseWeaponObj>& lost,
                                                const std::vector<pc::Effect>& ownerEffects) {
  const std::shared_ptr<const nd::cDefenseWeaponTable> table = datatables::DefenseWeaponTable();
  for (const auto* row : SortedDefenseWeapons(table)) {
    auto weapon = std::find_if(lost.begin(), lost.end(), [&](const auto& w) {
      return static_cast<nd::DefenseWeaponType>(w.Type) == row->DefenseWeaponType;
    });
    if (weapon == lost.end()) continue;
    std::vector<BattleInfo_UnitGroup*> targets;
    for (auto type : {row->TargetUnitGroup1, row->TargetUnitGroup2})
      if (auto* group = GetAliveUnitGroup(type); group && group->groupHP - group->waitDmg > 0)
        targets.push_back(group);
    if (targets.empty()) continue;
    // Both rates are drawn even when the first one denies the critical hit; drawing the second on
    // demand would shift each later roll. The indices are read after their draws, as in the skill
    // entries.
    const double r1 = GetProbability();
    const int i1 = randomIDX;
    const double r2 = GetProbability();
    const int i2 = randomIDX;
    const auto buff = GetDefenseWeaponBuff(row->DefenseWeaponGroupType, ownerEffects);
    const double base = row->Attack * weapon->Count;
    const double boosted = buff.GetEffectedValue(base);
    const double needCrit = static_cast<double>(row->CriticalChance) * 0.01;
    double crit = 0;
    if (r1 <= needCrit) {
      const float size =
          Lerp(row->CriticalDamageMin, row->CriticalDamageMax, static_cast<float>(r2));
      // The critical part is taken from the unbuffed base. Attack 50 times 10 weapons gives a base
      // of 500; if effects raise it to 600 and the size is 150, the critical part adds 750, and
      // two targets wait for 675 each.
      crit = base * static_cast<double>(size) * 0.01;
    }
    const double n = static_cast<double>(targets.size());
    for (auto* group : targets) {
      const double dmg = (boosted + crit) / n;
      group->waitDmg += dmg;
      AddLog(BattleLogType::DefenseWeapon,
             BattleLogEntry_DefenseWeapon{.beHitTroopType = rollType,
                                          .beHitGroup = group->groupType,
                                          .weaponType = row->DefenseWeaponType,
                                          .criOn_rndIdx = i1,
                                          .criOnCurRate = r1,
                                          .criOnNeedRate = needCrit,
                                          .criDmg_rndIdx = i2,
                                          .criDmgCurRate = r2,
                                          .baseDamage = base / n,
                                          .buffDmg = (boosted - base) / n,
                                          .criDamage = crit / n,
                                          .applyDamage = dmg,
                                          .deathCount = group->PreCalcDeathCount(dmg)});
      group->Clr_OneTurnBuff();
      group->Set_OneTurnBuff();
    }
  }
}

// Collects the owner's effects that apply to this weapon group in three steps: the group's row
// names effect types, the attribute table turns these into effect IDs, and the owner's effects are
// filtered by those IDs. No match leaves the value as constructed.
rules::EffectValueData BattleInfo_Troop::GetDefenseWeaponBuff(
    nd::DefenseWeaponGroupType weaponGroup, const std::vector<pc::Effect>& ownerEffects) {
  rules::EffectValueData value;
  auto effects = datatables::EffectTable();
  const nd::cTownBattleEffect_DefWeapon* row = nullptr;
  for (const auto& r : effects->TownBattleEffect_DefWeapon)
    if (r.DefenseWeaponGroupType == weaponGroup) {
      row = &r;
      break;
    }
  if (!row) {
    fault.Raise("no TownBattleEffect_DefWeapon row for weapon group " + Num(weaponGroup));
    return value;
  }
  std::vector<nd::EffectType> types;
  for (auto t :
       {row->EffectType1, row->EffectType2, row->EffectType3, row->EffectType4, row->EffectType5,
        row->EffectType6, row->EffectType7, row->EffectType8, row->EffectType9, row->EffectType10})
    if (static_cast<int>(t) != 0) types.push_back(t);
  std::vector<nd::EffectTypeID> ids;
  for (const auto& attr : effects->Effect_Attribute)
    if (std::find(types.begin(), types.end(), attr.EffectType) != types.end())
      ids.push_back(attr.EffectTypeID);
  for (const auto& effect : ownerEffects) {
    const auto id = static_cast<nd::EffectTypeID>(effect.EffectTypeID);
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) continue;
    const auto* attr = G::GetEffect_Attribute(id);
    if (!attr) continue;
    // Plus and minus kinds are added alike, with no sign applied here. Fixed amounts and ratios
    // stay apart, for GetEffectedValue to combine with the base; other kinds are ignored.
    switch (attr->EffectArgApplyType) {
      case nd::EffectArgApplyType::EAAT_PlusFixedValue:
      case nd::EffectArgApplyType::EAAT_MinusFixedValue:
        value.fixedValue += effect.EffectValue;
        break;
      case nd::EffectArgApplyType::EAAT_PlusRatio:
      case nd::EffectArgApplyType::EAAT_MinusRatio:
        value.ratioValue += effect.EffectValue;
        break;
      default:
        break;
    }
  }
  return value;
}

}  // namespace battle
