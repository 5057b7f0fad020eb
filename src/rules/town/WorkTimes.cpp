/*
 * Turns work amounts and base costs into the seconds, gold and resources that remain once the
 * lord's effects are applied. A base figure comes from a table sheet, a game constant or the
 * caller; an effect group is picked for it, and the effect engine's value for that group changes
 * it. The time forms that take effects meet in _CalcEffectedWorkAmountTime, where a speed that is
 * not positive becomes kNoWorkTime. The gold price of a build subtracts the free-finish window
 * from the build time before it converts seconds to gold.
 */
#include "rules/town/WorkTimes.h"

#include <cmath>

#include "base/SaturatingCast.h"
#include "core/Debug.h"
#include "core/GameConst.h"
#include "rules/hero/EffectEngine.h"
#include "rules/item/WalletUtils.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/ResourceTable.h"
#include "tables/groups/WorkSpeedTable.h"

namespace rules::GameUtils {
using nDataTables::EffectGroupType;
using nDataTables::StackableType;
using nDataTables::WorkSpeedTypeGroup;

namespace {

// Food 0, wood 1, stone 2, iron 3: the order of every per-resource group run; -1 otherwise.
int ResourceIndex(StackableType type) {
  // Callers add the result to the first group of a run, so each of them tests for a negative index
  // before the sum; without the test, -1 would land on the group just before the run.
  switch (type) {
    case StackableType::RT_Food:
      return 0;
    case StackableType::RT_Wood:
      return 1;
    case StackableType::RT_Stone:
      return 2;
    case StackableType::RT_Iron:
      return 3;
    default:
      return -1;
  }
}

EffectGroupType GroupAt(int value) { return static_cast<EffectGroupType>(value); }

void WarnNoSpeed(double speed, EffectGroupType group) {
  core::Debug::LogWarning(base::Format("work speed {0} under effect group {1} is not positive",
                                       speed, static_cast<int>(group)));
}

}  // namespace

// The 0 for a missing row is not an error here: the callers' own tests for a positive speed deal
// with it.
float GetWorkSpeed(WorkSpeedTypeGroup _workType) {
  for (const auto& row : datatables::WorkSpeedTable()->WorkSpeed) {
    if (row.WorkSpeedTypeGroup == _workType) return row.WorkSpeedPerSec;
  }
  return 0;
}

double _CalcEffectedWorkAmountTime(double _workAmount, double _baseWorkSpeed,
                                   EffectGroupType _EGT) {
  const double speed = GetEffectValue(_EGT).GetEffectedValue(_baseWorkSpeed);
  // Written as a negated test so that a NaN speed also lands here; speed <= 0 would let it
  // through.
  if (!(speed > 0)) {
    WarnNoSpeed(speed, _EGT);
    return kNoWorkTime;
  }
  return FormalCalcWorkTime(_workAmount, speed);
}

double CalcEffectedWorkAmountTime(double workAmount, WorkSpeedTypeGroup _workType) {
  return _CalcEffectedWorkAmountTime(workAmount, GetWorkSpeed(_workType),
                                     GetMatchedEffectGroupType(_workType));
}

double CalcEffectedWorkAmountTime_AcademyTech(double workAmount,
                                              nDataTables::TechnologyCategoryType _techType) {
  // All technology categories share one base research speed; only the effect group depends on the
  // category.
  return _CalcEffectedWorkAmountTime(workAmount,
                                     GetWorkSpeed(WorkSpeedTypeGroup::WSTG_TownResearchSpeed),
                                     GetMatchedEffectGroupType(_techType));
}

double CalcEffectedWorkAmountTime_UnitTraining(float workAmount,
                                               nDataTables::UnitGroupType _groupType,
                                               int _unitCount) {
  // The time of a single unit is worked out first and then multiplied by the count: 20 seconds for
  // one unit and a count of 3 give 60.
  const double one = _CalcEffectedWorkAmountTime(
      workAmount, GetWorkSpeed(WorkSpeedTypeGroup::WSTG_UnitTrainingSpeed),
      GetMatchedEffectGroupType(_groupType));
  // Zero times infinity is NaN, so a count of 0 at no speed gives kNoWorkTime instead of a value
  // that fails every comparison.
  if (std::isinf(one)) return kNoWorkTime;  // never 0 × infinity
  return _unitCount * one;
}

float CalcEffectedArtifactExploreTime(float workAmount) {
  const float speed = GetWorkSpeed(WorkSpeedTypeGroup::WSTG_ArtifactFragmentExploreSpeed);
  // No effect group changes this speed, so the sheet's figure is used directly: 600 of work at
  // speed 2 takes 300 seconds. EG_None only fills the group in the warning.
  if (!(speed > 0)) {
    WarnNoSpeed(speed, EffectGroupType::EG_None);
    return std::numeric_limits<float>::infinity();
  }
  return workAmount / speed;
}

int GetStaminaRegenTime() {
  // The time may be infinite, and a plain cast of infinity to an integer is undefined in C++,
  // hence the saturating conversion.
  return base::TruncSaturate<int32_t>(CalcEffectedWorkAmountTime(
      core::GameConst::LordStaminaRegenPerSec, WorkSpeedTypeGroup::WSTG_LordStaminaRegenSpeed));
}

int GetFreeBuildSecTime() {
  return base::TruncSaturate<int32_t>(CalcEffectedValue(core::GameConst::FreeBuildCompleteTimeSec,
                                                        EffectGroupType::EG_FreeBuildTime));
}

std::optional<int64_t> GetBuildingUpgradeGoldCoin(float workAmount) {
  // This form prices with the effects now in force; the other one lets a caller pass in an effect
  // value of its own.
  return GetBuildingUpgradeGoldCoin(GetEffectValue(EffectGroupType::EG_BuildingUpgradeSpeed),
                                    workAmount);
}

std::optional<int64_t> GetBuildingUpgradeGoldCoin(const EffectValueData& timeReduceEffect,
                                                  float workAmount) {
  const float base = GetWorkSpeed(WorkSpeedTypeGroup::WSTG_TownBuildingSpeed);
  const double speed =
      FormalCalcEffectValue(base, timeReduceEffect.ratioValue, timeReduceEffect.fixedValue);
  // None differs from the 0 returned below: none means the build never ends, while 0 means the
  // free window already covers it.
  if (!(speed > 0)) return std::nullopt;
  const double time = timeReduceEffect.GetEffectedWorkSpeedValue(workAmount, base);
  int64_t seconds = base::TruncSaturate<int64_t>(time);
  // Only the time beyond the free window is charged. With 1000 seconds of work and a window of
  // 300, 700 seconds are priced; with 300 or fewer the result is 0.
  seconds -= GetFreeBuildSecTime();
  if (seconds < 1) return 0;
  return ExchangeSecToGoldCoin(static_cast<double>(seconds));
}

int32_t GetBuildUseItemGoldCoin(nDataTables::ItemType item, int32_t need, int64_t held,
                                bool hasSlot) {
  if (item == nDataTables::ItemType::IT_None) return 0;
  int64_t missing = 0;
  // Without a slot, held is ignored. For a need of 5, 3 held and a price of 10, the result is 2 *
  // 10 = 20 with a slot and 5 * 10 = 50 without one.
  if (!hasSlot)
    missing = need;
  else if (held < need)
    missing = need - held;
  int32_t price = 0;
  // The loop runs through the whole sheet, so the last matching row sets the price; an item
  // without a row costs 0.
  for (const auto& row : datatables::ItemTable()->Item_List)
    if (row.ItemTypeNum == item) price = row.GoldCoinCost;
  return static_cast<int32_t>(missing * price);
}

int GetAllianceHelpReduceTime(nDataTables::AllianceHelpType _helpType) {
  using H = nDataTables::AllianceHelpType;
  const packet_client2continent::BuildingObj* embassy =
      FirstBuilding(nDataTables::BuildingType::BT_Embassy);
  if (!embassy) return 0;
  int r = 0;
  // The reduction comes from the row of the embassy's exact level; if no row has that level, r
  // stays 0 and still goes through the effects below.
  for (const auto& row : datatables::BuildingTable()->BuildingAbility_Embassy) {
    if (row.Level == embassy->Level) {
      r = row.ReduceDuration;
      break;
    }
  }
  // Treatment and town research share one effect group and the two hammer kinds share another;
  // other kinds get the sheet's figure unchanged.
  switch (_helpType) {
    case H::ALHT_Treat:
    case H::ALHT_TownTech:
      return base::TruncSaturate<int32_t>(
          CalcEffectedValue(r, EffectGroupType::EG_AllianceHelpTime));
    case H::ALHT_Hammer0:
    case H::ALHT_Hammer1:
      return base::TruncSaturate<int32_t>(
          CalcEffectedValue(r, EffectGroupType::EG_AlianceBuildHelpTime));
    default:
      return r;
  }
}

EffectValueData GetEffectedUnitTrainingResourceCost(nDataTables::UnitGroupType _groupType,
                                                    StackableType _stackableType) {
  const int g = static_cast<int>(_groupType);
  const int r = ResourceIndex(_stackableType);
  // Unit groups 1 to 8 each own four consecutive effect groups, in ResourceIndex order. Group 3
  // with stone is 4 * (3 - 1) + 2 = 10 past the first one. Other input gets a default effect
  // value.
  if (g < 1 || g > 8 || r < 0) return {};
  return GetEffectValue(GroupAt(static_cast<int>(EffectGroupType::EG_SwordmanTrainingFoodResource) +
                                4 * (g - 1) + r));
}

EffectGroupType GetArcademyTechResourceCostGroup(StackableType _stackableType,
                                                 nDataTables::TechnologyCategoryType _techType) {
  using T = nDataTables::TechnologyCategoryType;
  const int r = ResourceIndex(_stackableType);
  int first = 0;
  switch (_techType) {
    case T::TCT_Combat:
      first = static_cast<int>(EffectGroupType::EG_BattleTechFoodResource);
      break;
    case T::TCT_DefenseCastle:
      first = static_cast<int>(EffectGroupType::EG_DefCastleTechFoodResource);
      break;
    case T::TCT_Technique:
      first = static_cast<int>(EffectGroupType::EG_TechniqueTechFoodResource);
      break;
    case T::TCT_Resource:
      first = static_cast<int>(EffectGroupType::EG_ResourceTechFoodResource);
      break;
    default:
      break;
  }
  // A first of 0 marks a category without a run. For a known category the resource index is the
  // offset, so iron lies 3 past the food group.
  if (first == 0 || r < 0) return EffectGroupType::EG_None;
  return GroupAt(first + r);
}

int64_t CalcEffectedArcademyTechResourceCost(StackableType _stackableType, int64_t _resourceCost,
                                             nDataTables::TechnologyCategoryType _techType) {
  const EffectGroupType group = GetArcademyTechResourceCostGroup(_stackableType, _techType);
  // A resource or category without a group keeps its full cost, unlike the great-man cost below,
  // which becomes 0.
  if (group == EffectGroupType::EG_None) return _resourceCost;
  return base::TruncSaturate<int64_t>(CalcEffectedValue(static_cast<double>(_resourceCost), group));
}

int CalcEffectedGreatManResearchCost(StackableType _stackableType, int _resourceCost) {
  // Silver coin is the fifth entry of this run, at offset 4, and ResourceIndex does not know it,
  // so it is handled here.
  const int r = _stackableType == StackableType::RT_SilverCoin ? 4 : ResourceIndex(_stackableType);
  if (r < 0) return 0;
  return base::TruncSaturate<int32_t>(CalcEffectedValue(
      _resourceCost, GroupAt(static_cast<int>(EffectGroupType::EG_GreatmanResearchFoodCost) + r)));
}

int CalcArcifactUpgrdeSilverCoinCost(int _cost) {
  return base::TruncSaturate<int32_t>(
      CalcEffectedValue(_cost, EffectGroupType::EG_ArtifactUpgradeSilverCoinCost));
}

}  // namespace rules::GameUtils
