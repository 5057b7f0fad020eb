// Table group SeasonalEvent: its container and the records of its sheets.
// Readers: DataTables::instance().SeasonalEventTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cSeasonalEvent_Display(F)
CLIENT_RECORD(cSeasonalEvent_Display, NDT_REC_cSeasonalEvent_Display)
// clang-format on

class cSeasonalEventTable {
 public:
  std::vector<cSeasonalEvent_Display> SeasonalEvent_Display;
};

}  // namespace nDataTables
