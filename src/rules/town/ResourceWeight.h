// How much one unit of a resource weighs, from the resource sheet: the divisor of every load and
// gathering figure (a march's cargo, a field's countdown, a trading post's cargo).
//
//   const int32_t w = rules::GameUtils::GetResourceWeight(nDataTables::StackableType::RT_Wood);
//   if (w > 0) units = cargo / w;
//
// A resource without a row, or with a weight of 0 or less, has weight 0: nothing of it can be
// carried or gathered, and callers move and show none of it rather than divide by it.
#pragma once

#include <cstdint>

#include "tables/enums/TownEnums.h"

namespace rules::GameUtils {

int32_t GetResourceWeight(nDataTables::StackableType type);

}  // namespace rules::GameUtils
