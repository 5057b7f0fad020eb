// Table group Statue: its container and the records of its sheets.
// Readers: DataTables::instance().StatueTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cNationStatue(F)
CLIENT_RECORD(cNationStatue, NDT_REC_cNationStatue)
#define NDT_REC_cStatueAttribute(F)
CLIENT_RECORD(cStatueAttribute, NDT_REC_cStatueAttribute)
// clang-format on

class cStatueTable {
 public:
  std::vector<cNationStatue> NationStatue;
  std::vector<cStatueAttribute> StatueAttribute;
};

}  // namespace nDataTables
