/*
 * Builds a raw sum over the unit types, caps it, hands it to the effect and caps the result again.
 */
#include "rules/march/GatherLoad.h"

#include <algorithm>

#include "rules/town/ResourceWeight.h"
#include "tables/groups/UnitTable.h"

namespace rules::GameUtils {

double GatherLoad(const std::vector<std::pair<nDataTables::UnitType, int64_t>>& units,
                  nDataTables::StackableType resource, double farmable,
                  const CargoEffect& effected) {
  const double weight = GetResourceWeight(resource);
  const auto table = datatables::UnitTable();
  double amount = 0;
  // Skips the division for weight 0; cargo 10, weight 4 and count 30 add 10 / 4 * 30 = 75.
  if (weight > 0)
    for (const auto& [type, count] : units)
      if (const auto* a = table->FindUnitAttribute(type))
        amount += static_cast<double>(a->CargoCapacity / static_cast<float>(weight) *
                                      static_cast<float>(count));
  // Single precision, as the figure has always been shown.
  const float most = static_cast<float>(std::max(0.0, farmable));
  amount = std::clamp(static_cast<float>(amount), 0.f, most);
  // With 12000 left, an effect of plus 10% makes 13200, which the last clamp cuts back to 12000.
  if (effected) amount = effected(amount);
  return std::clamp(static_cast<float>(amount), 0.f, most);
}

}  // namespace rules::GameUtils
