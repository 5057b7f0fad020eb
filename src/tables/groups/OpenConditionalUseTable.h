// Table group OpenConditionalUse: its container and the records of its sheets.
// Readers: datatables::OpenConditionalUseTable()->ListName, searched by the reader
// itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/TownEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cOpenConditionalUse_Data(F) \
  F(::nDataTables::OpenConditionalType, OpenConditionalType, NONE) \
  F(std::string, ConditionalUseType, NONE) \
  F(int32_t, ExplainStringKey, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_OpenConditionalUse(SHEET, GATHER, PART) \
  SHEET(OpenConditionalUse_Data)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_OpenConditionalUse)

class cOpenConditionalUseTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_OpenConditionalUse)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cOpenConditionalUseTable> OpenConditionalUseTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cOpenConditionalUseTable> table);
}  // namespace datatables
