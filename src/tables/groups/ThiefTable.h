// Table group Thief: its container and the records of its sheets.
// Readers: DataTables::instance().ThiefTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cThief_Reward(F)
#define NDT_REC_cThiefSpawn_DATA(F)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_Thief(SHEET, GATHER, PART) \
  SHEET(Thief_Reward) \
  SHEET(ThiefSpawn_DATA)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_Thief)

class cThiefTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_Thief)
};

}  // namespace nDataTables
