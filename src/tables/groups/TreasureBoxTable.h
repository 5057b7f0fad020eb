// Table group TreasureBox: its container and the records of its sheets.
// Readers: DataTables::instance().TreasureBoxTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cTreasureBoxAttribute(F)
CLIENT_RECORD(cTreasureBoxAttribute, NDT_REC_cTreasureBoxAttribute)
#define NDT_REC_cTreasureBoxSpawn(F)
CLIENT_RECORD(cTreasureBoxSpawn, NDT_REC_cTreasureBoxSpawn)
// clang-format on

class cTreasureBoxTable {
 public:
  std::vector<cTreasureBoxAttribute> TreasureBoxAttribute;
  std::vector<cTreasureBoxSpawn> TreasureBoxSpawn;
};

}  // namespace nDataTables
