// Table group FountainOfGoddess: its container and the records of its sheets.
// Readers: DataTables::instance().FountainOfGoddessTable()->ListName, searched by the reader
// itself.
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
#define NDT_REC_cFountainOfGoddess_LuckyChance(F)
#define NDT_REC_cFountainOfGoddess_MileageData(F)
#define NDT_REC_cFountainOfGoddess_SlotDisplay(F)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_FountainOfGoddess(SHEET, GATHER, PART) \
  SHEET(FountainOfGoddess_LuckyChance) \
  SHEET(FountainOfGoddess_MileageData) \
  SHEET(FountainOfGoddess_SlotDisplay)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_FountainOfGoddess)

class cFountainOfGoddessTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_FountainOfGoddess)
};

}  // namespace nDataTables
