// Which power column a power sum reads: the ordinary one, or the world-conquest scale that sits
// beside it in the building, insignia, technology, slot-equipment, great-man and artifact sheets.
//
//   double wc = rules::GameUtils::GetBuildingPower(rules::PowerScale::WorldConquest);
#pragma once

namespace rules {

enum class PowerScale { Ordinary, WorldConquest };

// The row's column of the scale, as a double.
template <class Row>
double PowerOf(const Row& row, PowerScale scale) {
  return scale == PowerScale::WorldConquest ? static_cast<double>(row.WorldConquestPower)
                                            : static_cast<double>(row.Power);
}

}  // namespace rules
