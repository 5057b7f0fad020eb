// A row's fields of one type whose names contain a word, in declaration order: for readers that
// take columns by name (the skill sheets' target places, "UnitGroup1" .. "UnitGroup8").
//
//   auto places = datatables::FieldsContaining<nDataTables::UnitGroupType>(row, "UnitGroup");
#pragma once

#include <string_view>
#include <vector>

#include "base/Record.h"

namespace datatables {

template <class T, base::ClientRecord Row>
std::vector<T> FieldsContaining(const Row& row, std::string_view word) {
  std::vector<T> values;
  const base::TypeDesc* type = &base::TypeDescOf<T>();
  for (const base::FieldDesc& field : Row::kClientRecordDesc.Fields()) {
    if (field.type == type && std::string_view(field.name).find(word) != std::string_view::npos) {
      values.push_back(*static_cast<const T*>(field.In(&row)));
    }
  }
  return values;
}

}  // namespace datatables
