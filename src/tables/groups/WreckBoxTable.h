// Table group WreckBox: its container and the records of its sheets.
// Readers: DataTables::instance().WreckBoxTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cGreatmanDocumentary_Diplay(F)
CLIENT_RECORD(cGreatmanDocumentary_Diplay, NDT_REC_cGreatmanDocumentary_Diplay)
#define NDT_REC_cWreck_Attribute(F)
CLIENT_RECORD(cWreck_Attribute, NDT_REC_cWreck_Attribute)
#define NDT_REC_cWreck_SpawnRate(F)
CLIENT_RECORD(cWreck_SpawnRate, NDT_REC_cWreck_SpawnRate)
#define NDT_REC_cWreckBoxObjMapping(F)
CLIENT_RECORD(cWreckBoxObjMapping, NDT_REC_cWreckBoxObjMapping)
// clang-format on

class cWreckBoxTable {
 public:
  std::vector<cGreatmanDocumentary_Diplay> GreatmanDocumentary_Diplay;
  std::vector<cWreck_Attribute> Wreck_Attribute;
  std::vector<cWreck_SpawnRate> Wreck_SpawnRate;
  std::vector<cWreckBoxObjMapping> WreckBoxObjMapping;
};

}  // namespace nDataTables
