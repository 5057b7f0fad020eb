// Table group Retension: its container and the records of its sheets.
// Readers: DataTables::instance().RetensionTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cGetRewardTime_Coach(F)
CLIENT_RECORD(cGetRewardTime_Coach, NDT_REC_cGetRewardTime_Coach)
#define NDT_REC_cReward_Coach(F)
CLIENT_RECORD(cReward_Coach, NDT_REC_cReward_Coach)
// clang-format on

class cRetensionTable {
 public:
  std::vector<cGetRewardTime_Coach> GetRewardTime_Coach;
  std::vector<cReward_Coach> Reward_Coach;
};

}  // namespace nDataTables
