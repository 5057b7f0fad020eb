// Table group WorkingList: its container and the records of its sheets.
// Readers: datatables::WorkingListTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cWorkingList_Data(F) \
  F(::nDataTables::WorkingListType, WorkingListType, NONE) \
  F(int32_t, WorkingListNameStringKey, NONE) \
  F(std::string, WorkingListSpritename, NONE) \
  F(::nDataTables::BuildingType, BuildingType, NONE) \
  F(std::string, PopupType, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_WorkingList(SHEET, GATHER, PART) \
  SHEET(WorkingList_Data)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_WorkingList)

class cWorkingListTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_WorkingList)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cWorkingListTable> WorkingListTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cWorkingListTable> table);
}  // namespace datatables
