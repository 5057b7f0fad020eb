// Table group NationalTreasure: its container and the records of its sheets.
// Readers: DataTables::instance().NationalTreasureTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cNationalTreasure_Display(F)
CLIENT_RECORD(cNationalTreasure_Display, NDT_REC_cNationalTreasure_Display)
#define NDT_REC_cNationalTreasureAttribute(F)
CLIENT_RECORD(cNationalTreasureAttribute, NDT_REC_cNationalTreasureAttribute)
// clang-format on

class cNationalTreasureTable {
 public:
  std::vector<cNationalTreasure_Display> NationalTreasure_Display;
  std::vector<cNationalTreasureAttribute> NationalTreasureAttribute;
};

}  // namespace nDataTables
