// Table group TreasureBox: its container and the records of its sheets.
// Readers: DataTables::instance().TreasureBoxTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cTreasureBoxAttribute(F)
#define NDT_REC_cTreasureBoxSpawn(F)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_TreasureBox(SHEET, GATHER, PART) \
  SHEET(TreasureBoxAttribute) \
  SHEET(TreasureBoxSpawn)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_TreasureBox)

class cTreasureBoxTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_TreasureBox)
};

}  // namespace nDataTables
