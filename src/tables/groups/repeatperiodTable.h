// Table group repeatperiod: its container and the records of its sheets.
// Readers: DataTables::instance().repeatperiodTable()->ListName, searched by the reader itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"

namespace nDataTables {

// The rows of this group have no fields yet: each data row loads as an empty record, so the
// sheets' layout is still checked. Give a record its F(...) fields, in column order, when its
// columns are needed.

// clang-format off
#define NDT_REC_cRepeatPeriod_Hour(F)
#define NDT_REC_cRepeatPeriod_Month(F)
#define NDT_REC_cRepeatPeriod_Week(F)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_repeatperiod(SHEET, GATHER, PART) \
  SHEET(RepeatPeriod_Hour) \
  SHEET(RepeatPeriod_Month) \
  SHEET(RepeatPeriod_Week)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_repeatperiod)

class crepeatperiodTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_repeatperiod)
};

}  // namespace nDataTables
