// Table group NPC: its container and the records of its sheets.
// Readers: DataTables::instance().NPCTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cPlaytimeReward_Attribute(F)
CLIENT_RECORD(cPlaytimeReward_Attribute, NDT_REC_cPlaytimeReward_Attribute)
#define NDT_REC_cTipReward(F)
CLIENT_RECORD(cTipReward, NDT_REC_cTipReward)
// clang-format on

class cNPCTable {
 public:
  std::vector<cPlaytimeReward_Attribute> PlaytimeReward_Attribute;
  std::vector<cTipReward> TipReward;
};

}  // namespace nDataTables
