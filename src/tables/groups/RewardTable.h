// Table group Reward: its container and the records of its sheets.
// Readers: DataTables::instance().RewardTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cFixReward(F)
#define NDT_REC_cRandomFixReward(F)
#define NDT_REC_cRandomReward(F)
#define NDT_REC_cSequentialAttendance_Reward(F)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_Reward(SHEET, GATHER, PART) \
  SHEET(FixReward) \
  SHEET(RandomFixReward) \
  SHEET(RandomReward) \
  SHEET(SequentialAttendance_Reward)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_Reward)

class cRewardTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_Reward)
};

}  // namespace nDataTables
