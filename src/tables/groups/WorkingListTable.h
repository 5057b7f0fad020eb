// Table group WorkingList: its container and the records of its sheets.
// Readers: DataTables::instance().WorkingListTable()->ListName, searched by the reader itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"

namespace nDataTables {

// The rows of this group have no fields yet: each data row loads as an empty record, so the
// sheets' layout is still checked. Give a record its F(...) fields, in column order, when its
// columns are needed.

// clang-format off
#define NDT_REC_cWorkingList_Data(F)
CLIENT_RECORD(cWorkingList_Data, NDT_REC_cWorkingList_Data)
// clang-format on

class cWorkingListTable {
 public:
  std::vector<cWorkingList_Data> WorkingList_Data;
};

}  // namespace nDataTables
