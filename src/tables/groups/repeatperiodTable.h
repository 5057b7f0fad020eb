// Table group repeatperiod: its container and the records of its sheets.
// Readers: DataTables::instance().repeatperiodTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cRepeatPeriod_Hour(F)
CLIENT_RECORD(cRepeatPeriod_Hour, NDT_REC_cRepeatPeriod_Hour)
#define NDT_REC_cRepeatPeriod_Month(F)
CLIENT_RECORD(cRepeatPeriod_Month, NDT_REC_cRepeatPeriod_Month)
#define NDT_REC_cRepeatPeriod_Week(F)
CLIENT_RECORD(cRepeatPeriod_Week, NDT_REC_cRepeatPeriod_Week)
// clang-format on

class crepeatperiodTable {
 public:
  std::vector<cRepeatPeriod_Hour> RepeatPeriod_Hour;
  std::vector<cRepeatPeriod_Month> RepeatPeriod_Month;
  std::vector<cRepeatPeriod_Week> RepeatPeriod_Week;
};

}  // namespace nDataTables
