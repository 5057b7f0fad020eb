/*
 * Works out the lord's limits from a base and one effect group. The base is a game constant, a
 * level-dependent column of a building-ability row, or a number from the caller. ColumnOfFirst and
 * ColumnOfEach fetch building bases, and Raised then applies the effect and narrows the result to
 * an int. The per-building weapon craft volume skips the effect, and the injury rate stays a
 * double. Nothing is cached here, so a result follows the buildings and effects at the time of the
 * call.
 */
#include "rules/town/Capacities.h"

#include <algorithm>

#include "base/SaturatingCast.h"
#include "core/GameConst.h"
#include "rules/device/RowLookup.h"
#include "rules/hero/EffectEngine.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/BattleTable.h"
#include "tables/groups/BuildingTable.h"

namespace rules::GameUtils {
using nDataTables::BuildingType;
using nDataTables::EffectGroupType;
namespace pc = packet_client2continent;
using core::GameConst;

namespace {

std::shared_ptr<nDataTables::cBuildingTable> Buildings() { return datatables::BuildingTable(); }

// The narrowing comes last, after the effect, so fractions survive until the end: an effected
// value of 1050.9 becomes 1050, and one beyond the int range stops at its limit.
int Raised(int64_t value, EffectGroupType group) {
  return base::TruncSaturate<int32_t>(CalcEffectedValue(static_cast<double>(value), group));
}

// A column of the row of the first building of the type; 0 without the building or its row
// (every level is expected to have one).
template <class Row, class Column>
int64_t ColumnOfFirst(BuildingType type, const std::vector<Row>& rows, Column column) {
  const pc::BuildingObj* b = FirstBuilding(type);
  if (!b) return 0;
  // The building's current level picks the row, so an upgrade changes the limit without any code
  // here being told.
  const Row* row = RowOfLevel<Row>(rows, b->Level);
  return row ? row->*column : 0;
}

// The column summed over every building of the type, as integers.
template <class Row, class Column>
int64_t ColumnOfEach(BuildingType type, const std::vector<Row>& rows, Column column) {
  // Sixty-four bits let the sum over many buildings grow past the int range; only Raised narrows
  // it.
  int64_t sum = 0;
  for (const auto& b : MyBuildings()) {
    if (b.Type != static_cast<uint16_t>(type)) continue;
    // A building whose level has no row adds nothing, while the others still count.
    if (const Row* row = RowOfLevel<Row>(rows, b.Level)) sum += row->*column;
  }
  return sum;
}

}  // namespace

// Takes one castle but every army camp, and raises the total once. A castle of 1000 and two camps
// of 500 give a base of 2000, so the effect works on 2000 and the cut to an integer happens a
// single time.
int GetMaxUnitCount() {
  // Holding the table pointer in a local keeps the rows alive while they are passed on by
  // reference.
  auto t = Buildings();
  const int64_t troops = ColumnOfFirst(BuildingType::BT_Castle, t->BuildingAbility_Castle,
                                       &nDataTables::cBuildingAbility_Castle::MaxTroops) +
                         ColumnOfEach(BuildingType::BT_ArmyCamp, t->BuildingAbility_ArmyCamp,
                                      &nDataTables::cBuildingAbility_ArmyCamp::MaxTroops);
  return Raised(troops, EffectGroupType::EG_MaxUnitCount);
}

int GetOnceMarchMaxUnitCount() {
  auto t = Buildings();
  // The constant is part of the base, so a lord without a call-up station still gets it, raised by
  // the effect. It is widened first so that the addition runs in 64 bits.
  const int64_t units =
      int64_t{GameConst::BaseMarchUnitVolume} +
      ColumnOfFirst(BuildingType::BT_CallUpStation, t->BuildingAbility_CallUpStation,
                    &nDataTables::cBuildingAbility_CallUpStation::MaxMarchUnitCount);
  return Raised(units, EffectGroupType::EG_OnceActionTroopUnitCount);
}

int GetTroopMaxSlot() {
  return Raised(GameConst::ActiveTroop_Default, EffectGroupType::EG_TroopSlot);
}

// Finds the building by its position in town, takes the batch volume for its type and level, then
// raises it by the effect of the unit group. An unknown position gives 0 at once, with no effect
// applied.
int GetOnceTrainingMaxCount(int _buildingPos, nDataTables::UnitGroupType _groupType) {
  const pc::BuildingObj* building = nullptr;
  for (const auto& b : MyBuildings()) {
    if (b.Pos == _buildingPos) {
      building = &b;
      break;
    }
  }
  if (!building) return 0;
  auto t = Buildings();
  int64_t base = 0;
  // The four barrack sheets have different row types but share the MaxUnitTrainingVolume column,
  // so a generic lambda reads them all. A level without a row yields 0.
  auto volume = [&](const auto& rows) {
    const auto* row =
        RowOfLevel<typename std::decay_t<decltype(rows)>::value_type>(rows, building->Level);
    return row ? int64_t{row->MaxUnitTrainingVolume} : int64_t{0};
  };
  switch (static_cast<BuildingType>(building->Type)) {
    case BuildingType::BT_FootmanBarrack:
      base = volume(t->BuildingAbility_FootmanBarrack);
      break;
    case BuildingType::BT_ArcheryBarrack:
      base = volume(t->BuildingAbility_ArcheryBarrack);
      break;
    case BuildingType::BT_RiderBarrack:
      base = volume(t->BuildingAbility_RiderBarrack);
      break;
    case BuildingType::BT_SiegeBarrack:
      base = volume(t->BuildingAbility_SiegeBarrack);
      break;
    // A building that is no barrack keeps a base of 0 but still goes on to the effect step below.
    default:
      break;
  }
  // The unit group picks the group on its own: it is not compared with the barrack.
  const int g = static_cast<int>(_groupType);
  // Outside groups 1 to 8 there is no matching effect group, so the plain base is returned,
  // narrowed in the same way.
  if (g < 1 || g > 8) return base::TruncSaturate<int32_t>(static_cast<double>(base));
  // Group 1 maps to EG_OnceSwordmanTrainingCount itself and group 3 to the value two above it.
  // This needs eight consecutive effect groups in the same order as the unit groups; reordering
  // either enum breaks the mapping.
  return Raised(base, static_cast<EffectGroupType>(
                          static_cast<int>(EffectGroupType::EG_OnceSwordmanTrainingCount) + g - 1));
}

// Hospitals add up before the effect is applied, unlike the limits that read only the first
// building of a type.
int GetMaxInjuredUnitCount() {
  return Raised(ColumnOfEach(BuildingType::BT_Hospital, Buildings()->BuildingAbility_Hospital,
                             &nDataTables::cBuildingAbility_Hospital::MaxInjured),
                EffectGroupType::EG_MaxInjured);
}

int GetMaxWallHp() {
  // Leaving early keeps the effect out when there is no gate. ColumnOfFirst alone would return 0
  // too, but Raised would then still run on it.
  if (!FirstBuilding(BuildingType::BT_Gate)) return 0;
  return Raised(ColumnOfFirst(BuildingType::BT_Gate, Buildings()->BuildingAbility_Gate,
                              &nDataTables::cBuildingAbility_Gate::MaxWallHP),
                EffectGroupType::EG_MaxWallPoint);
}

int GetMaxMultiMarchJoinUnit() {
  if (!FirstBuilding(BuildingType::BT_HallOfWar)) return 0;
  return Raised(ColumnOfFirst(BuildingType::BT_HallOfWar, Buildings()->BuildingAbility_HallOfWar,
                              &nDataTables::cBuildingAbility_HallOfWar::MaxRallyTroop),
                EffectGroupType::EG_MaxMultiMarchJoinUnit);
}

int GetMaxJoinMultimarchLordCount() {
  const int raised =
      Raised(GameConst::DefaultMultiMarchTroopSlot, EffectGroupType::EG_JoinMultiMarchLordCount);
  // Effects can neither push the count below 0 nor above the rally's slot maximum.
  return std::clamp(raised, 0, static_cast<int>(GameConst::MaxMultiMarchTroopSlot));
}

int GetAllianceMemberMaxCount() {
  const int raised =
      Raised(GameConst::BeginnigAllianceMaxMember, EffectGroupType::EG_AllianceMemberCount);
  const int low = GameConst::BeginnigAllianceMaxMember;
  // std::clamp needs low <= high, so the upper bound is lifted to the starting size if the
  // configured maximum is smaller: 30 and 20 would give the range 30 to 30.
  const int high = std::max<int>(low, GameConst::MaxAllianceMember);
  return std::clamp(raised, low, high);
}

namespace {
// Both embassy limits start from the same MaxSupportAmount column and differ only in the effect
// group.
int EmbassySupportAmount(EffectGroupType group) {
  if (!FirstBuilding(BuildingType::BT_Embassy)) return 0;
  return Raised(ColumnOfFirst(BuildingType::BT_Embassy, Buildings()->BuildingAbility_Embassy,
                              &nDataTables::cBuildingAbility_Embassy::MaxSupportAmount),
                group);
}
}  // namespace

int GetMaxSupportedUnitCount() { return EmbassySupportAmount(EffectGroupType::EG_MaxSupportUnit); }

int GetAllianceHelpMaxRecieveCount() {
  return EmbassySupportAmount(EffectGroupType::EG_AllianceHelpCount);
}

int GetMaxDefenseWeaponCount() {
  if (!FirstBuilding(BuildingType::BT_BattleWorkshop)) return 0;
  return Raised(
      ColumnOfFirst(BuildingType::BT_BattleWorkshop, Buildings()->BuildingAbility_BattleWorkshop,
                    &nDataTables::cBuildingAbility_BattleWorkshop::MaxDefenseWeapon),
      EffectGroupType::EG_DefenseWeaponMaxCount);
}

// Works on the building the caller passes, not on the first workshop, and returns the raw table
// value without any effect.
int GetOnceDefenseWeaponCraftMaxCount(const pc::BuildingObj& building) {
  auto t = Buildings();
  const auto* row = RowOfLevel<nDataTables::cBuildingAbility_BattleWorkshop>(
      t->BuildingAbility_BattleWorkshop, building.Level);
  return row ? row->MaxWeaponCraftingVolume : 0;
}

int CalcPrisonMaxCount(int _count) { return Raised(_count, EffectGroupType::EG_PrisoncampCount); }

int CalcDecreaseWallDefenceValue(int _value) {
  return Raised(_value, EffectGroupType::EG_WallBurnAmount);
}

double GetInjuredUnitRate(nDataTables::BattleTypeGroup _battleType,
                          nDataTables::BattleRollTypeGroup _rollType) {
  using R = nDataTables::BattleRollTypeGroup;
  // Other roll types return a plain 0 before the effect can alter it.
  if (_rollType != R::BRTG_Attack && _rollType != R::BRTG_Defense) return 0;
  double rate = 0;
  // The first row of the battle type wins. Without one the rate stays 0 but still passes through
  // the effect.
  for (const auto& row : datatables::BattleTable()->BattleInjureRate) {
    if (row.BattleTypeGroup == _battleType) {
      rate = _rollType == R::BRTG_Attack ? row.AttackerinjuredRate : row.DefenderinjuredRate;
      break;
    }
  }
  return CalcEffectedValue(rate, EffectGroupType::EG_InjuredUnitRate);
}

}  // namespace rules::GameUtils
