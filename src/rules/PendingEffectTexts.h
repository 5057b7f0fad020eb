// Stand-in for the effect texts and the nation name, which the effect rules provide: the same
// signatures, minimal texts. Remove this header and its .cpp when those rules are merged and
// include rules/EffectTexts.h and rules/SpiritsAndNation.h instead.
#pragma once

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

}  // namespace rules::GameUtils
