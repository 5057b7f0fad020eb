/*
 * Turns the hit points of one battle group into unit counts and answers the skill questions asked
 * about it. Init_UnitGroupData comes first, because it loads the skills and lists the units; then
 * come counts and the all-round buff, and UpdateTotalData_group makes the totals. During a turn
 * damage piles up in waitDmg while deaths are predicted on preCalcHP, so the totals stand still
 * until ApplyWaitDamage spends the damage and rebuilds them. Set_OneTurnBuff leaves the passive
 * rolls in the isActive flags that the turn buff getters read, while active skills are rolled when
 * asked for.
 */
#include "battle/BattleUnitGroup.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace battle {

namespace nd = nDataTables;
using nd::UnitGroupSkillType;

namespace {

// Cuts toward zero and clamps, since casting a double outside the int32_t range is undefined. The
// tests are negated so that NaN fails the first one and comes out as the lowest value.
int32_t ToInt32(double value) {
  if (!(value > std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  if (!(value < std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(value);
}

// The first row of a skill table whose skill is `skill`.
template <class Row>
const Row* FirstRowOf(const std::vector<Row>& rows, nd::UnitGroupSkill skill) {
  for (const auto& row : rows)
    if (row.UnitGroupSkill == skill) return &row;
  return nullptr;
}

template <class Row>
std::array<nd::UnitGroupType, 8> GroupColumns(const Row& r) {
  return {r.UnitGroup1, r.UnitGroup2, r.UnitGroup3, r.UnitGroup4,
          r.UnitGroup5, r.UnitGroup6, r.UnitGroup7, r.UnitGroup8};
}

// Each row of a turn table once for every one of its columns that names `type`, in skill order.
template <class Row, class F>
void ForEachRowNaming(const std::vector<UnitGroup_SkillData>& skills, const std::vector<Row>& rows,
                      nd::UnitGroupType type, F&& f) {
  for (const auto& entry : skills) {
    const Row* row = FirstRowOf(rows, entry.skill);
    // A skill of another kind has no row in this sheet, so a miss is normal here and raises
    // nothing.
    if (!row) continue;
    // There is no break after a match: a row that names the type in two columns is handed over
    // twice, so a value of 10 adds 20 to a sum.
    for (auto column : GroupColumns(*row))
      if (column == type) f(*row);
  }
}

// The pointers lead into the table, so the list is good for as long as the table lives.
template <class Row>
std::vector<const Row*> RowsNaming(const std::vector<UnitGroup_SkillData>& skills,
                                   const std::vector<Row>& rows, nd::UnitGroupType type) {
  std::vector<const Row*> listed;
  ForEachRowNaming(skills, rows, type, [&](const Row& row) { listed.push_back(&row); });
  return listed;
}

// A group type as a bit of a set; types outside 0 … 31 are never named.
uint32_t Bit(nd::UnitGroupType type) {
  // A negative type becomes a huge unsigned number and drops out with the large ones; shifting by
  // 32 or more would be undefined.
  const auto t = static_cast<uint32_t>(type);
  return t < 32 ? 1u << t : 0u;
}

std::string SkillName(nd::UnitGroupSkill skill) { return std::to_string(static_cast<int>(skill)); }

}  // namespace

// Rounds up without counting noise: 2.5 gives 3, while 3.0000000000000004, which a division can
// leave in place of 3, prints as 3.00000000000000 and stays 3 instead of becoming 4.
int32_t CeilAt15Digits(double value) {
  if (!std::isfinite(value)) return ToInt32(value);
  const double whole = std::floor(value);
  const double fraction = value - whole;
  if (fraction == 0) return ToInt32(whole);
  // Only a quotient just above an integer can round down onto it at 15 digits.
  if (fraction > std::fabs(value) * 1e-13) return ToInt32(whole + 1);
  // One digit before the point and fourteen after it make the 15; with sign and exponent the text
  // needs at most 22 characters.
  char text[40];
  std::snprintf(text, sizeof text, "%.14e", value);
  return ToInt32(std::ceil(std::strtod(text, nullptr)));
}

void BattleInfo_Unit::Init_UnitData(nd::UnitType type, double count,
                                    const nd::cUnit_Attribute* row) {
  unitType = type;
  unitOriginCount = unitAccuracyCount = count;
  unitCount = ToInt32(std::trunc(std::ceil(count * 10000) * 0.0001));
  unitAttr = row;
}

void BattleInfo_Unit::Init_AllRoundBuff(double atk, double def, double hp) {
  allRoundBuff = {atk, def, hp};
}

// Hit points follow the fractional count, so a wounded unit keeps its partial health, while
// attack, defence and power follow the whole count. After a hit that leaves 2.5 units of 100 hit
// points, the totals hold 250 hit points but the attack of 3 units.
void BattleInfo_Unit::UpdateTotalData_Unit() {
  // This return leaves preCalcHP as it was; the group's death count passes over units without
  // totalHP, so the old figure is not read there.
  if (unitCount < 1 || !unitAttr) {
    totalHP = totalAtk = totalDef = totalPow = 0;
    return;
  }
  totalHP = unitAttr->Hp * unitAccuracyCount * allRoundBuff.hpBuff;
  totalAtk = unitAttr->Attack * unitCount;
  totalDef = unitAttr->Defense * unitCount;
  // The float step rounds counts above 16777216, so 16777217 counts as 16777216; without it the
  // power of very large groups would change.
  totalPow = unitAttr->Power * static_cast<double>(static_cast<float>(unitCount));
  preCalcHP = totalHP;
}

// Anything below a ten-thousandth of a unit is dropped before rounding up. At 100 hit points per
// unit, 250 left gives 3 units, 200.001 gives 2, and 0.005 gives none.
void BattleInfo_Unit::UpdateHpToUnitCount() {
  const double perUnit = unitAttr ? unitAttr->Hp * allRoundBuff.hpBuff : 0;
  unitAccuracyCount = totalHP <= 0 || !(perUnit > 0) ? 0 : totalHP / perUnit;
  unitCount = ToInt32(std::ceil(std::floor(unitAccuracyCount * 10000) * 0.0001));
}

// Compares whole units before and after the hit on preCalcHP, which keeps falling from hit to hit.
// At 100 hit points per unit and 250 left, a hit of 60 goes from 3 units to 2 and returns 1;
// another 60 goes from 190 to 130, still 2 units, and returns 0.
int32_t BattleInfo_Unit::PreCalcDeathCount(double damage) {
  const double perUnit = unitAttr ? unitAttr->Hp * allRoundBuff.hpBuff : 0;
  if (!(perUnit > 0)) return 0;  // no hit points: nothing to kill (refused at set-up)
  const int32_t before = CeilAt15Digits(preCalcHP / perUnit);
  preCalcHP -= damage;
  const int32_t after = CeilAt15Digits(preCalcHP / perUnit);
  return before - after;
}

// Callable from the const getters because the fault belongs to the caller; without one the message
// is dropped.
void BattleInfo_UnitGroup::Raise(std::string message) const {
  if (fault_) fault_->Raise(std::move(message));
}

// The tables must not be null, as their sheets are read at once.
void BattleInfo_UnitGroup::Init_UnitGroupData(nd::UnitGroupType type, nd::BattleTypeGroup battle,
                                              nd::BattleRollTypeGroup roll,
                                              SkillActiveCheckCB check,
                                              std::shared_ptr<const nd::cUnitTable> tables,
                                              ReplayFault* fault) {
  groupType = type;
  battleType = battle;
  rollType = roll;
  skillActiveCheckCB = std::move(check);
  tables_ = std::move(tables);
  fault_ = fault;
  const nd::cUnitGroup_Attribute* attr = nullptr;
  for (const auto& row : tables_->UnitGroup_Attribute)
    if (row.UnitGroupTypeName == type) {
      attr = &row;
      break;
    }
  // A missing group row raises nothing here; the caller can ask through HasAttribute, and this
  // call then adds no skills.
  hasAttribute_ = attr != nullptr;
  if (attr) {
    rangeType = attr->UnitRangeType;
    // Column order becomes skill-list order, which settles the order of the rolls and which skill
    // wins in ExistCheck.
    AddSkillList(attr->UnitGroupSkillType1, attr->UnitGroupSkill1);
    AddSkillList(attr->UnitGroupSkillType2, attr->UnitGroupSkill2);
    AddSkillList(attr->UnitGroupSkillType3, attr->UnitGroupSkill3);
    AddSkillList(attr->UnitGroupSkillType4, attr->UnitGroupSkill4);
    AddSkillList(attr->UnitGroupSkillType5, attr->UnitGroupSkill5);
    AddSkillList(attr->UnitGroupSkillType6, attr->UnitGroupSkill6);
  }
  // These lookups walk skillList, so they must follow the AddSkillList calls. The pointers stay
  // good because the group shares ownership of the tables.
  additionalRow_ = ExistCheck_AdditionalAttack_ActiveSkill();
  splashRow_ = ExistCheck_Splash_ActiveSkill();
  guardRow_ = ExistCheck_GuardAttack_ActiveSkill();
  guardAttackers_ = guardDefenders_ = 0;
  // Folding the columns into two masks leaves the guard check two bit tests: attackers 1 and 4
  // give 2 + 16 = 18.
  if (const auto* row = guardRow_) {
    for (auto t : {row->AttackUnitGroup1, row->AttackUnitGroup2, row->AttackUnitGroup3,
                   row->AttackUnitGroup4, row->AttackUnitGroup5, row->AttackUnitGroup6,
                   row->AttackUnitGroup7, row->AttackUnitGroup8})
      guardAttackers_ |= Bit(t);
    for (auto t : {row->DefenseUnitGroup1, row->DefenseUnitGroup2, row->DefenseUnitGroup3,
                   row->DefenseUnitGroup4, row->DefenseUnitGroup5, row->DefenseUnitGroup6,
                   row->DefenseUnitGroup7, row->DefenseUnitGroup8})
      guardDefenders_ |= Bit(t);
  }
  // The damage walks treat a tier as a run of neighbours and start at the front, so equal tiers
  // must be adjacent and the lowest must come first.
  std::vector<const nd::cUnit_Attribute*> rows;
  for (const auto& row : tables_->Unit_Attribute)
    if (row.UnitGroupTypeName == type) rows.push_back(&row);
  // Table order within a tier, so that sums always run in the same order.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto* a, const auto* b) { return a->UnitTier < b->UnitTier; });
  unitInfoList.clear();
  for (const auto* row : rows) {
    BattleInfo_Unit unit;
    unit.Init_UnitData(row->UnitTypeName, 0, row);
    unitInfoList.push_back(unit);
  }
}

// Sets the count of a listed type, so a second call replaces the first. A type without hit points
// passes at count 0 but raises the fault above it, because unit counts come from dividing by hit
// points. The totals need UpdateTotalData_group afterwards.
void BattleInfo_UnitGroup::InitUnitCount(nd::UnitType type, int32_t count) {
  for (auto& unit : unitInfoList)
    if (unit.unitType == type) {
      unit.Init_UnitData(type, count, unit.unitAttr);
      if (count > 0 && !(unit.unitAttr->Hp > 0))
        Raise("unit " + std::to_string(static_cast<int>(type)) + " has no hit points");
      return;
    }
  Raise("unit " + std::to_string(static_cast<int>(type)) + " is not in group " +
        std::to_string(static_cast<int>(groupType)));
}

// The factors multiply, so 1 changes nothing. They reach the units listed now, so the list must be
// filled first and the totals rebuilt after.
void BattleInfo_UnitGroup::Init_AllRoundBuff(double atk, double def, double hp) {
  allRoundBuff = {atk, def, hp};
  for (auto& unit : unitInfoList) unit.Init_AllRoundBuff(atk, def, hp);
}

// This also sets preCalcHP of living units back to totalHP, so a call between two hits of a turn
// would restart the death prediction.
void BattleInfo_UnitGroup::UpdateTotalData_group() {
  groupHP = groupAtk = groupDef = groupPow = groupUnitCount = 0;
  for (auto& unit : unitInfoList) {
    unit.UpdateTotalData_Unit();
    groupHP += unit.totalHP;
    groupAtk += unit.totalAtk;
    groupDef += unit.totalDef;
    groupPow += unit.totalPow;
    groupUnitCount += unit.unitCount;
  }
}

// The walk of wait damage and of predicted deaths: tier by tier from the lowest, shared within
// a tier in proportion to hit points. Tiers without units are skipped, which is the same as
// visiting every tier number up to the highest.
void BattleInfo_UnitGroup::ApplyWaitDamage() {
  // With units of 300 and 100 hit points in the lowest tier, 200 damage takes 150 and 50; 500
  // damage empties the tier and carries 100 to the next.
  for (size_t begin = 0; begin < unitInfoList.size() && waitDmg > 0;) {
    size_t end = begin;
    while (end < unitInfoList.size() &&
           unitInfoList[end].unitAttr->UnitTier == unitInfoList[begin].unitAttr->UnitTier)
      ++end;
    // Summed before any unit changes, so the shares do not depend on unit order.
    double sum = 0;
    for (size_t i = begin; i < end; ++i)
      if (unitInfoList[i].totalHP > 0) sum += unitInfoList[i].totalHP;
    if (sum > 0) {
      if (sum > waitDmg) {
        for (size_t i = begin; i < end; ++i) {
          auto& unit = unitInfoList[i];
          if (!(unit.totalHP > 0)) continue;
          unit.totalHP -= waitDmg * (unit.totalHP / sum);
          unit.UpdateHpToUnitCount();
        }
        waitDmg = 0;
      } else {
        // Damage equal to the sum lands here too; setting zero outright leaves no rounding
        // remainder that could keep a unit alive.
        for (size_t i = begin; i < end; ++i) {
          auto& unit = unitInfoList[i];
          if (!(unit.totalHP > 0)) continue;
          unit.totalHP = 0;
          unit.UpdateHpToUnitCount();
        }
        waitDmg -= sum;
      }
    }
    begin = end;
  }
  UpdateTotalData_group();
}

// Spreads its own copy of the damage and leaves totalHP and waitDmg alone. Units of 300 and 100
// hit points at 100 each, hit for 200, fall to 150 and 50: the first goes from 3 units to 2, the
// second stays at 1, and the result is 1.
int32_t BattleInfo_UnitGroup::PreCalcDeathCount(double damage) {
  int32_t deaths = 0;
  for (size_t begin = 0; begin < unitInfoList.size() && damage > 0;) {
    size_t end = begin;
    while (end < unitInfoList.size() &&
           unitInfoList[end].unitAttr->UnitTier == unitInfoList[begin].unitAttr->UnitTier)
      ++end;
    double sum = 0;
    for (size_t i = begin; i < end; ++i)
      if (unitInfoList[i].totalHP > 0) sum += unitInfoList[i].totalHP;
    if (sum > 0) {
      const bool shared = sum > damage;
      for (size_t i = begin; i < end; ++i) {
        auto& unit = unitInfoList[i];
        if (!(unit.totalHP > 0)) continue;
        deaths += unit.PreCalcDeathCount(shared ? damage * (unit.totalHP / sum) : unit.totalHP);
      }
      damage = shared ? 0 : damage - sum;
    }
    begin = end;
  }
  return deaths;
}

// The passes run in a fixed order, and within each the skills go in list order. A callback that
// draws its rates in sequence depends on this, so reordering would hand rates to other skills.
void BattleInfo_UnitGroup::Set_OneTurnBuff() {
  const auto& t = *tables_;
  for (auto& entry : skillList) {
    if (entry.skillType != UnitGroupSkillType::UGST_BattleType_PassiveSkill) continue;
    const nd::cBattleType_PassiveSkill* row = nullptr;
    for (const auto& r : t.BattleType_PassiveSkill)
      if (r.UnitGroupSkill == entry.skill && r.BattleTypeGroup == battleType) {
        row = &r;
        break;
      }
    // Without a row for this battle type the skill is simply off, and no roll is made.
    entry.isActive = row && IsSkillActive(row->ActiveRate, groupType, entry.skillType, entry.skill);
  }
  // Unlike the battle-type skills above, a skill of these types must have a row; a miss raises the
  // fault and uses no roll.
  auto pass = [&](UnitGroupSkillType type, const auto& rows, const char* sheet) {
    for (auto& entry : skillList) {
      if (entry.skillType != type) continue;
      const auto* row = FirstRowOf(rows, entry.skill);
      if (!row) {
        Raise(std::string("no ") + sheet + " row for skill " + SkillName(entry.skill));
        entry.isActive = false;
        continue;
      }
      entry.isActive = IsSkillActive(row->ActiveRate, groupType, entry.skillType, entry.skill);
    }
  };
  pass(UnitGroupSkillType::UGST_ATKTurn_PassiveSkill, t.ATKTurn_PassiveSkill,
       "ATKTurn_PassiveSkill");
  pass(UnitGroupSkillType::UGST_DEFTurn_PassiveSkill, t.DEFTurn_PassiveSkill,
       "DEFTurn_PassiveSkill");
  pass(UnitGroupSkillType::UGST_ReduceDmg_PassiveSkill, t.ReduceDmg_PassiveSkill,
       "ReduceDmg_PassiveSkill");
}

// Battle-type passives keep their flag, which the next Set_OneTurnBuff rolls again.
void BattleInfo_UnitGroup::Clr_OneTurnBuff() {
  for (auto& entry : skillList)
    if (entry.skillType == UnitGroupSkillType::UGST_ATKTurn_PassiveSkill ||
        entry.skillType == UnitGroupSkillType::UGST_DEFTurn_PassiveSkill ||
        entry.skillType == UnitGroupSkillType::UGST_ReduceDmg_PassiveSkill)
      entry.isActive = false;
}

// The group argument is ignored in favour of the group's own type. Without a callback no skill
// fires.
bool BattleInfo_UnitGroup::IsSkillActive(double rate, nd::UnitGroupType, UnitGroupSkillType type,
                                         nd::UnitGroupSkill skill) {
  return skillActiveCheckCB && skillActiveCheckCB(rate, groupType, type, skill);
}

// Empty columns are skipped, while a repeated skill gets an entry of its own with its own flag.
void BattleInfo_UnitGroup::AddSkillList(UnitGroupSkillType type, nd::UnitGroupSkill skill) {
  if (type == UnitGroupSkillType::UGST_None || skill == nd::UnitGroupSkill::UGS_None) return;
  skillList.push_back({type, skill, false});
}

// The pointer leads into skillList, so adding a skill can invalidate it.
const UnitGroup_SkillData* BattleInfo_UnitGroup::FirstSkill(nd::UnitGroupSkill skill) const {
  for (const auto& entry : skillList)
    if (entry.skill == skill) return &entry;
  return nullptr;
}

std::vector<const nd::cBattleType_PassiveSkill*>
BattleInfo_UnitGroup::_GetBuff_BattleType_PassiveSkill() const {
  std::vector<const nd::cBattleType_PassiveSkill*> listed;
  for (const auto& entry : skillList)
    if (entry.isActive)
      if (const auto* row = FirstRowOf(tables_->BattleType_PassiveSkill, entry.skill))
        listed.push_back(row);
  return listed;
}

// Which columns count depends on the side: an attacker and a defender get different buffs from the
// same row. The hit-point buff is not touched.
Battle_BuffInfo BattleInfo_UnitGroup::GetBuff_BattleType_PassiveSkill() const {
  Battle_BuffInfo buff;
  for (const auto& entry : skillList) {
    if (!entry.isActive) continue;
    const auto* row = FirstRowOf(tables_->BattleType_PassiveSkill, entry.skill);
    if (!row) continue;
    if (rollType == nd::BattleRollTypeGroup::BRTG_Attack) {
      buff.atkBuff += row->AttackerIncreaseATK_Per;
      buff.defBuff += row->AttackerIncreaseDEF_Per;
    } else if (rollType == nd::BattleRollTypeGroup::BRTG_Defense) {
      buff.atkBuff += row->DefenserIncreaseATK_Per;
      buff.defBuff += row->DefenserIncreaseDEF_Per;
    }
  }
  return buff;
}

// Needs no roll and ignores isActive; it grows with the units still standing. With 50 units and
// 0.1 attack per unit it adds 5, and it shrinks as they die. More than one row may match a skill,
// and each adds its share.
Battle_BuffInfo BattleInfo_UnitGroup::GetBuff_SpecialUnit_PassiveSkill() const {
  Battle_BuffInfo buff;
  for (const auto& entry : skillList)
    for (const auto& row : tables_->SpecialUnit_PassiveSkill) {
      if (row.UnitGroupSkill != entry.skill) continue;
      const BattleInfo_Unit* unit = nullptr;
      for (const auto& u : unitInfoList)
        if (u.unitType == row.UnitType1) {
          unit = &u;
          break;
        }
      if (!unit) {
        Raise("special unit " + std::to_string(static_cast<int>(row.UnitType1)) +
              " is not in group " + std::to_string(static_cast<int>(groupType)));
        continue;
      }
      const double n = unit->unitCount;
      if (n > 0) {
        buff.atkBuff += n * row.IncreaseATKPerUnit_Per;
        buff.defBuff += n * row.IncreaseDEFPerUnit_Per;
      }
    }
  return buff;
}

std::vector<const nd::cATKTurn_PassiveSkill*> BattleInfo_UnitGroup::_GetBuff_ATKTurn_PassiveSkill(
    nd::UnitGroupType defender) const {
  return RowsNaming(skillList, tables_->ATKTurn_PassiveSkill, defender);
}
std::vector<const nd::cDEFTurn_PassiveSkill*> BattleInfo_UnitGroup::_GetBuff_DEFTurn_PassiveSkill(
    nd::UnitGroupType attacker) const {
  return RowsNaming(skillList, tables_->DEFTurn_PassiveSkill, attacker);
}
std::vector<const nd::cReduceDmg_PassiveSkill*>
BattleInfo_UnitGroup::_GetBuff_ReduceDmg_PassiveSkill(nd::UnitGroupType attacker) const {
  return RowsNaming(skillList, tables_->ReduceDmg_PassiveSkill, attacker);
}

// The sums walk the rows in the order the list builders give them, without building the lists.
double BattleInfo_UnitGroup::GetBuff_ATKTurn_PassiveSkill(nd::UnitGroupType defender) const {
  double sum = 0;
  ForEachRowNaming(skillList, tables_->ATKTurn_PassiveSkill, defender, [&](const auto& row) {
    // The flag is that of the first entry with this skill, even when the walk came through a later
    // duplicate.
    if (const auto* entry = FirstSkill(row.UnitGroupSkill); entry && entry->isActive)
      sum += row.IncreaseATK_Per;
  });
  return sum;
}

double BattleInfo_UnitGroup::GetBuff_DEFTurn_PassiveSkill(nd::UnitGroupType attacker) const {
  double sum = 0;
  ForEachRowNaming(skillList, tables_->DEFTurn_PassiveSkill, attacker, [&](const auto& row) {
    if (const auto* entry = FirstSkill(row.UnitGroupSkill); entry && entry->isActive)
      sum += row.IncreaseDEF_Per;
  });
  return sum;
}

double BattleInfo_UnitGroup::GetBuff_ReduceDmg_PassiveSkill(nd::UnitGroupType attacker) const {
  // The group's first reduce-damage entry decides for every row.
  bool active = false;
  for (const auto& entry : skillList)
    if (entry.skillType == UnitGroupSkillType::UGST_ReduceDmg_PassiveSkill) {
      active = entry.isActive;
      break;
    }
  double sum = 0;
  ForEachRowNaming(skillList, tables_->ReduceDmg_PassiveSkill, attacker, [&](const auto& row) {
    if (active) sum += row.DecreaseReduceDmg_Per;
  });
  return sum;
}

namespace {
// The first skill in list order that has a row wins, whatever type its entry carries; sheet order
// matters just among rows of that skill.
template <class Row>
const Row* ExistCheck(const std::vector<UnitGroup_SkillData>& skills,
                      const std::vector<Row>& rows) {
  for (const auto& entry : skills)
    if (const Row* row = FirstRowOf(rows, entry.skill)) return row;
  return nullptr;
}

}  // namespace

const nd::cAdditionalAttack_ActiveSkill*
BattleInfo_UnitGroup::ExistCheck_AdditionalAttack_ActiveSkill() const {
  return ExistCheck(skillList, tables_->AdditionalAttack_ActiveSkill);
}
const nd::cSplash_ActiveSkill* BattleInfo_UnitGroup::ExistCheck_Splash_ActiveSkill() const {
  return ExistCheck(skillList, tables_->Splash_ActiveSkill);
}
const nd::cGuardAttack_ActiveSkill* BattleInfo_UnitGroup::ExistCheck_GuardAttack_ActiveSkill()
    const {
  return ExistCheck(skillList, tables_->GuardAttack_ActiveSkill);
}

const nd::cAdditionalAttack_ActiveSkill*
BattleInfo_UnitGroup::IsActive_AdditionalAttack_ActiveSkill() {
  // A group without the skill returns before the callback, so it uses no roll.
  const auto* row = additionalRow_;
  if (!row) return nullptr;
  return IsSkillActive(row->ActiveRate, groupType,
                       UnitGroupSkillType::UGST_AdditionalAttack_ActiveSkill, row->UnitGroupSkill)
             ? row
             : nullptr;
}

const nd::cSplash_ActiveSkill* BattleInfo_UnitGroup::IsActive_Splash_ActiveSkill() {
  const auto* row = splashRow_;
  if (!row) return nullptr;
  return IsSkillActive(row->ActiveRate, groupType, UnitGroupSkillType::UGST_Splash_ActiveSkill,
                       row->UnitGroupSkill)
             ? row
             : nullptr;
}

// Rolls once the guard row names both the enemy attacker and the ally that was hit. Testing the
// masks first matters, since a roll for a guard that cannot apply would still reach the callback.
const nd::cGuardAttack_ActiveSkill* BattleInfo_UnitGroup::IsActive_GuardAttack_ActiveSkill(
    nd::UnitGroupType enemyAttacker, nd::UnitGroupType allyHit) {
  const auto* row = guardRow_;
  if (!row || !(guardAttackers_ & Bit(enemyAttacker)) || !(guardDefenders_ & Bit(allyHit)))
    return nullptr;
  return IsSkillActive(row->ActiveRate, groupType, UnitGroupSkillType::UGST_GuardAttack_ActiveSkill,
                       row->UnitGroupSkill)
             ? row
             : nullptr;
}

}  // namespace battle
