// Table group Medal: its container and the records of its sheets.
// Readers: DataTables::instance().MedalTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cMedal_DATA(F)
CLIENT_RECORD(cMedal_DATA, NDT_REC_cMedal_DATA)
// clang-format on

class cMedalTable {
 public:
  std::vector<cMedal_DATA> Medal_DATA;
};

}  // namespace nDataTables
