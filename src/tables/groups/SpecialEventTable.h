// Table group SpecialEvent: its container and the records of its sheets.
// Readers: DataTables::instance().SpecialEventTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cEventNewbie_Attribute(F)
#define NDT_REC_cEventNewbie_Mission(F)
#define NDT_REC_cEventNewbie_PointMission(F)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_SpecialEvent(SHEET, GATHER, PART) \
  SHEET(EventNewbie_Attribute) \
  SHEET(EventNewbie_Mission) \
  SHEET(EventNewbie_PointMission)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_SpecialEvent)

class cSpecialEventTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_SpecialEvent)
};

}  // namespace nDataTables
