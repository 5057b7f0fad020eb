// Table group Reward: its container and the records of its sheets.
// Readers: DataTables::instance().RewardTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cFixReward(F)
CLIENT_RECORD(cFixReward, NDT_REC_cFixReward)
#define NDT_REC_cRandomFixReward(F)
CLIENT_RECORD(cRandomFixReward, NDT_REC_cRandomFixReward)
#define NDT_REC_cRandomReward(F)
CLIENT_RECORD(cRandomReward, NDT_REC_cRandomReward)
#define NDT_REC_cSequentialAttendance_Reward(F)
CLIENT_RECORD(cSequentialAttendance_Reward, NDT_REC_cSequentialAttendance_Reward)
// clang-format on

class cRewardTable {
 public:
  std::vector<cFixReward> FixReward;
  std::vector<cRandomFixReward> RandomFixReward;
  std::vector<cRandomReward> RandomReward;
  std::vector<cSequentialAttendance_Reward> SequentialAttendance_Reward;
};

}  // namespace nDataTables
