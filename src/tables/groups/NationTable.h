// Table group Nation: its container and the records of its sheets.
// Readers: DataTables::instance().NationTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cAges(F)
CLIENT_RECORD(cAges, NDT_REC_cAges)
#define NDT_REC_cNation(F)
CLIENT_RECORD(cNation, NDT_REC_cNation)
#define NDT_REC_cNation_Choice(F)
CLIENT_RECORD(cNation_Choice, NDT_REC_cNation_Choice)
// clang-format on

class cNationTable {
 public:
  std::vector<cAges> Ages;
  std::vector<cNation> Nation;
  std::vector<cNation_Choice> Nation_Choice;
};

}  // namespace nDataTables
