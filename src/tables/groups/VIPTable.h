// Table group VIP: its container and the records of its sheets.
// Readers: DataTables::instance().VIPTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cVIP_Attribute(F)
CLIENT_RECORD(cVIP_Attribute, NDT_REC_cVIP_Attribute)
#define NDT_REC_cVIP_Effect(F)
CLIENT_RECORD(cVIP_Effect, NDT_REC_cVIP_Effect)
// clang-format on

class cVIPTable {
 public:
  std::vector<cVIP_Attribute> VIP_Attribute;
  std::vector<cVIP_Effect> VIP_Effect;
};

}  // namespace nDataTables
