// Table group Insignia: its container and the records of its sheets.
// Readers: DataTables::instance().InsigniaTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cInsignia_Attribute(F)
CLIENT_RECORD(cInsignia_Attribute, NDT_REC_cInsignia_Attribute)
#define NDT_REC_cInsignia_Effect(F)
CLIENT_RECORD(cInsignia_Effect, NDT_REC_cInsignia_Effect)
// clang-format on

class cInsigniaTable {
 public:
  std::vector<cInsignia_Attribute> Insignia_Attribute;
  std::vector<cInsignia_Effect> Insignia_Effect;
};

}  // namespace nDataTables
