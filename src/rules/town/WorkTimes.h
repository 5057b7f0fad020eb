// Work times and effected costs: the seconds a work amount takes at the effected speed of its
// kind, the free-finish window of building work, the gold price of building at once, the time
// one alliance help removes, and the effected resource costs of training and research.
//
//   double secs = rules::GameUtils::CalcEffectedWorkAmountTime(3600, WSTG_TownBuildingSpeed);
//   int window = rules::GameUtils::GetFreeBuildSecTime();
//
// A speed that effects bring to 0 or below has no finite time: the work-time forms then give
// kNoWorkTime and log a warning, and never divide by it.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "rules/hero/EffectValueData.h"
#include "tables/enums/EffectEnums.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/TownEnums.h"
#include "tables/enums/UnitEnums.h"
#include "tables/enums/WorldEnums.h"

namespace rules::GameUtils {

// The time of work that never ends (a speed of 0 or below).
inline constexpr double kNoWorkTime = std::numeric_limits<double>::infinity();

// WorkSpeedPerSec of the kind's first row; 0 without one.
float GetWorkSpeed(nDataTables::WorkSpeedTypeGroup _workType);
double _CalcEffectedWorkAmountTime(double _workAmount, double _baseWorkSpeed,
                                   nDataTables::EffectGroupType _EGT);
double CalcEffectedWorkAmountTime(double workAmount, nDataTables::WorkSpeedTypeGroup _workType);
double CalcEffectedWorkAmountTime_AcademyTech(double workAmount,
                                              nDataTables::TechnologyCategoryType _techType);
double CalcEffectedWorkAmountTime_UnitTraining(float workAmount,
                                               nDataTables::UnitGroupType _groupType,
                                               int _unitCount);
float CalcEffectedArtifactExploreTime(float workAmount);
int GetStaminaRegenTime();
int GetFreeBuildSecTime();
// The gold price of building at once; none when effects bring the building speed to 0 or below,
// since such a build never ends and has nothing to pay off.
std::optional<int64_t> GetBuildingUpgradeGoldCoin(float workAmount);
std::optional<int64_t> GetBuildingUpgradeGoldCoin(const EffectValueData& timeReduceEffect,
                                                  float workAmount);
// The gold that buys what a build row's item requirement lacks: all of `need` when the lord has
// no slot for the item, else what `held` falls short of it, at the item sheet's price.
int32_t GetBuildUseItemGoldCoin(nDataTables::ItemType item, int32_t need, int64_t held,
                                bool hasSlot);
int GetAllianceHelpReduceTime(nDataTables::AllianceHelpType _helpType);

EffectValueData GetEffectedUnitTrainingResourceCost(nDataTables::UnitGroupType _groupType,
                                                    nDataTables::StackableType _stackableType);
// The effect group that changes a research's cost of one resource; EG_None for none.
nDataTables::EffectGroupType GetArcademyTechResourceCostGroup(
    nDataTables::StackableType _stackableType, nDataTables::TechnologyCategoryType _techType);
int64_t CalcEffectedArcademyTechResourceCost(nDataTables::StackableType _stackableType,
                                             int64_t _resourceCost,
                                             nDataTables::TechnologyCategoryType _techType);
// 0 for a resource without a great-man cost group.
int CalcEffectedGreatManResearchCost(nDataTables::StackableType _stackableType, int _resourceCost);
int CalcArcifactUpgrdeSilverCoinCost(int _cost);

}  // namespace rules::GameUtils
