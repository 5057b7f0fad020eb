// Table group WorkSpeed: its container and the records of its sheets.
// Readers: datatables::WorkSpeedTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cWorkSpeed(F) \
  F(::nDataTables::WorkSpeedTypeGroup, WorkSpeedTypeGroup, NONE) \
  F(float, WorkSpeedPerSec, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_WorkSpeed(SHEET, GATHER, PART) \
  SHEET(WorkSpeed)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_WorkSpeed)

class cWorkSpeedTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_WorkSpeed)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cWorkSpeedTable> WorkSpeedTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cWorkSpeedTable> table);
}  // namespace datatables
