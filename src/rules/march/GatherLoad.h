// How much of a field's resource a gathering march carries home: each unit type's cargo over the
// resource's weight, times its count, within what the field has left, then the lord's cargo
// effect, again within what is left. The troop selection shows this figure and the local
// server loads it, so they cannot differ.
//
//   double load = rules::GameUtils::GatherLoad({{UT_Axeman, 30}}, RT_Food, 12000, effected);
//
// A resource of weight 0 loads nothing. `farmable` below 0 counts as 0.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "tables/enums/TownEnums.h"
#include "tables/enums/UnitEnums.h"

namespace rules::GameUtils {

// The lord's cargo effect on an amount; none leaves it as it is.
using CargoEffect = std::function<double(double)>;

// Units by type and count; the cargo of each from the unit sheet (a type without a row carries
// nothing), the weight from the resource sheet.
double GatherLoad(const std::vector<std::pair<nDataTables::UnitType, int64_t>>& units,
                  nDataTables::StackableType resource, double farmable,
                  const CargoEffect& effected = {});

}  // namespace rules::GameUtils
