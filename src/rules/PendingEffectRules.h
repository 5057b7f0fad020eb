// Stand-in for the effect texts, the nation name and the building position, which the effect
// rules provide: the same signatures, minimal bodies. Remove this header and its .cpp when those
// rules are merged and include rules/EffectTexts.h, rules/SpiritsAndNation.h and
// rules/BuildingRules.h instead.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tables/enums/BuffEnums.h"
#include "tables/enums/EffectEnums.h"
#include "tables/enums/TownEnums.h"

namespace rules::GameUtils {

std::string GetEffectExplainString(nDataTables::EffectTypeID etid, std::string_view colorCode = "");
std::string GetEffectValueString(nDataTables::EffectDisplayType type, float value,
                                 std::string_view colorCode = "");
std::string GetEffectValueString(nDataTables::EffectTypeID etid, float value,
                                 std::string_view colorCode = "");
std::string GetNationName(nDataTables::NationType nation);
// Build point of the first building of the type; 0 without one.
int32_t GetBuildingPos(nDataTables::BuildingType type);

}  // namespace rules::GameUtils
