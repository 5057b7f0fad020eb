// Table group ConstValue: its container and the records of its sheets.
// Readers: datatables::ConstValueTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/SystemEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cConstValue(F) \
  F(::nDataTables::ConstValueType, ConstValueType, NONE) \
  F(std::string, ValueType, NONE) \
  F(int32_t, Int_value, NONE) \
  F(float, Float_value, NONE) \
  F(std::string, String_value, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_ConstValue(SHEET, GATHER, PART) \
  SHEET(ConstValue)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_ConstValue)

class cConstValueTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_ConstValue)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cConstValueTable> ConstValueTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cConstValueTable> table);
}  // namespace datatables
