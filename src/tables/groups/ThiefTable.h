// Table group Thief: its container and the records of its sheets.
// Readers: DataTables::instance().ThiefTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cThief_Reward(F)
CLIENT_RECORD(cThief_Reward, NDT_REC_cThief_Reward)
#define NDT_REC_cThiefSpawn_DATA(F)
CLIENT_RECORD(cThiefSpawn_DATA, NDT_REC_cThiefSpawn_DATA)
// clang-format on

class cThiefTable {
 public:
  std::vector<cThief_Reward> Thief_Reward;
  std::vector<cThiefSpawn_DATA> ThiefSpawn_DATA;
};

}  // namespace nDataTables
