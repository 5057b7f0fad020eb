// Table group WorkSpeed: its container and the records of its sheets.
// Readers: DataTables::instance().WorkSpeedTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cWorkSpeed(F)
CLIENT_RECORD(cWorkSpeed, NDT_REC_cWorkSpeed)
// clang-format on

class cWorkSpeedTable {
 public:
  std::vector<cWorkSpeed> WorkSpeed;
};

}  // namespace nDataTables
