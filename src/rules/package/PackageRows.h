// Row and list lookups the cash-package rules share: the first row whose type column holds a
// number, and an absent server list read as empty.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

namespace rules::GameUtils::package_rows {

template <class Row, class Type>
const Row* FirstOfType(const std::vector<Row>& rows, Type Row::*column, int type) {
  auto it = std::find_if(rows.begin(), rows.end(),
                         [&](const Row& r) { return static_cast<int>(r.*column) == type; });
  return it == rows.end() ? nullptr : &*it;
}

template <class T>
const std::vector<T>& Listed(const std::optional<std::vector<T>>& list) {
  static const std::vector<T> kNone;
  return list ? *list : kNone;
}

}  // namespace rules::GameUtils::package_rows
