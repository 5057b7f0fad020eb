// Table group EmoticonManager: its container and the records of its sheets.
// Readers: DataTables::instance().EmoticonManagerTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cEmoticon_Attribute(F)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_EmoticonManager(SHEET, GATHER, PART) \
  SHEET(Emoticon_Attribute)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_EmoticonManager)

class cEmoticonManagerTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_EmoticonManager)
};

}  // namespace nDataTables
