// Table group LeaderBuff: its container and the records of its sheets.
// Readers: DataTables::instance().LeaderBuffTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cLeaderBuff_Data(F)
CLIENT_RECORD(cLeaderBuff_Data, NDT_REC_cLeaderBuff_Data)
// clang-format on

class cLeaderBuffTable {
 public:
  std::vector<cLeaderBuff_Data> LeaderBuff_Data;
};

}  // namespace nDataTables
