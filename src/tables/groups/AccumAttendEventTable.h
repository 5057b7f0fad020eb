// Table group AccumAttendEvent: its container and the records of its sheets.
// Readers: DataTables::instance().AccumAttendEventTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cAccumAttendEvent_DIsplay(F)
CLIENT_RECORD(cAccumAttendEvent_DIsplay, NDT_REC_cAccumAttendEvent_DIsplay)
#define NDT_REC_cAccumAttendEvent_Reward(F)
CLIENT_RECORD(cAccumAttendEvent_Reward, NDT_REC_cAccumAttendEvent_Reward)
#define NDT_REC_cAccumAttendEvent_Schedule(F)
CLIENT_RECORD(cAccumAttendEvent_Schedule, NDT_REC_cAccumAttendEvent_Schedule)
// clang-format on

class cAccumAttendEventTable {
 public:
  std::vector<cAccumAttendEvent_DIsplay> AccumAttendEvent_DIsplay;
  std::vector<cAccumAttendEvent_Reward> AccumAttendEvent_Reward;
  std::vector<cAccumAttendEvent_Schedule> AccumAttendEvent_Schedule;
};

}  // namespace nDataTables
