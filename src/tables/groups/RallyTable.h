// Table group Rally: its container and the records of its sheets.
// Readers: DataTables::instance().RallyTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cMultiMarch_UseStamina(F)
#define NDT_REC_cMultiMarchDestinationCondition(F)
#define NDT_REC_cMultiMarchStartCondition(F)
#define NDT_REC_cRallyStandbyTime(F)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_Rally(SHEET, GATHER, PART) \
  SHEET(MultiMarch_UseStamina) \
  SHEET(MultiMarchDestinationCondition) \
  SHEET(MultiMarchStartCondition) \
  SHEET(RallyStandbyTime)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_Rally)

class cRallyTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_Rally)
};

}  // namespace nDataTables
