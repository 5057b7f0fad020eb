// The first row of a sheet whose level column equals a level, for the building-ability and
// display sheets the rules read by level.
//
//   const auto* row = rules::GameUtils::RowOfLevel(table->BuildingAbility_Castle, castle.Level);
#pragma once

#include <span>

namespace rules::GameUtils {

template <class Row>
const Row* RowOfLevel(std::span<const Row> rows, int level) {
  for (const Row& row : rows) {
    if (row.Level == level) return &row;
  }
  return nullptr;
}

// The display sheets name the column BuildingLevel.
template <class Row>
const Row* RowOfBuildingLevel(std::span<const Row> rows, int level) {
  for (const Row& row : rows) {
    if (row.BuildingLevel == level) return &row;
  }
  return nullptr;
}

}  // namespace rules::GameUtils
