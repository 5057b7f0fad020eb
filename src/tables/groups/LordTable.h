// Table group Lord: its container and the records of its sheets.
// Readers: DataTables::instance().LordTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cAnotherDetailGroupDisplay(F)
#define NDT_REC_cAnotherDetailItemDisplay(F)
#define NDT_REC_cDetailGroupDisplay(F)
#define NDT_REC_cDetailItemDisplay(F)
#define NDT_REC_cGuestUserLinkCondition(F)
#define NDT_REC_cLordEffectGroupDisplay_Mapping(F)
#define NDT_REC_cLordStatus(F)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_Lord(SHEET, GATHER, PART) \
  SHEET(AnotherDetailGroupDisplay) \
  SHEET(AnotherDetailItemDisplay) \
  SHEET(DetailGroupDisplay) \
  SHEET(DetailItemDisplay) \
  SHEET(GuestUserLinkCondition) \
  SHEET(LordEffectGroupDisplay_Mapping) \
  SHEET(LordStatus)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_Lord)

class cLordTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_Lord)
};

}  // namespace nDataTables
