// Table group WreckBox: its container and the records of its sheets.
// Readers: DataTables::instance().WreckBoxTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cGreatmanDocumentary_Diplay(F)
#define NDT_REC_cWreck_Attribute(F)
#define NDT_REC_cWreck_SpawnRate(F)
#define NDT_REC_cWreckBoxObjMapping(F)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_WreckBox(SHEET, GATHER, PART) \
  SHEET(GreatmanDocumentary_Diplay) \
  SHEET(Wreck_Attribute) \
  SHEET(Wreck_SpawnRate) \
  SHEET(WreckBoxObjMapping)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_WreckBox)

class cWreckBoxTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_WreckBox)
};

}  // namespace nDataTables
