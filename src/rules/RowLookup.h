// The first table row that matches: the sheets' lookups take the first row in sheet order.
//
//   const auto* row = rules::FirstRow(rows, [&](const auto& r) { return r.Level == level; });
//   const auto* nest = rules::FirstRowWith(rows, &cBanditNest_Attribute::BanditNestLevel, 3);
#pragma once

#include <vector>

namespace rules {

template <class Row, class Pred>
const Row* FirstRow(const std::vector<Row>& rows, Pred pred) {
  for (const Row& row : rows)
    if (pred(row)) return &row;
  return nullptr;
}

template <class Row, class Key, class Value>
const Row* FirstRowWith(const std::vector<Row>& rows, Key Row::*key, const Value& value) {
  return FirstRow(rows, [&](const Row& row) { return row.*key == value; });
}

}  // namespace rules
