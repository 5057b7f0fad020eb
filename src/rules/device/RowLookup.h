// The first row of a sheet whose level column equals a level, for the building-ability and
// display sheets the rules read by level, and the first row that a test or a key column picks
// (the sheets' lookups take the first row in sheet order).
//
//   const auto* row = rules::GameUtils::RowOfLevel(table->BuildingAbility_Castle, castle.Level);
//   const auto* nest = rules::GameUtils::FindFirstRowWith(rows, &cBanditNest_Attribute::Level, 3);
#pragma once

#include <span>
#include <vector>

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

template <class Row, class Pred>
const Row* FindFirstRow(const std::vector<Row>& rows, Pred pred) {
  for (const Row& row : rows)
    if (pred(row)) return &row;
  return nullptr;
}

template <class Row, class Key, class Value>
const Row* FindFirstRowWith(const std::vector<Row>& rows, Key Row::*key, const Value& value) {
  return FindFirstRow(rows, [&](const Row& row) { return row.*key == value; });
}

}  // namespace rules::GameUtils
