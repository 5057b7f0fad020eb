// Table group CardBattle_Data: its container and the records of its sheets.
// Readers: DataTables::instance().CardBattle_DataTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cCardDisplay(F)
CLIENT_RECORD(cCardDisplay, NDT_REC_cCardDisplay)
// clang-format on

class cCardBattle_DataTable {
 public:
  std::vector<cCardDisplay> CardDisplay;
};

}  // namespace nDataTables
