// Table group VIP: its container and the records of its sheets.
// Readers: DataTables::instance().VIPTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cVIP_Attribute(F)
#define NDT_REC_cVIP_Effect(F)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_VIP(SHEET, GATHER, PART) \
  SHEET(VIP_Attribute) \
  SHEET(VIP_Effect)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_VIP)

class cVIPTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_VIP)
};

}  // namespace nDataTables
