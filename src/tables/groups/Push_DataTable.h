// Table group Push_Data: its container and the records of its sheets.
// Readers: DataTables::instance().Push_DataTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cPush_Display(F)
#define NDT_REC_cPushContentTemplate_Client(F)
#define NDT_REC_cPushContentTemplate_Server(F)
#define NDT_REC_cPushPlaceholder_Server(F)
#define NDT_REC_cPushString_Server(F)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_Push_Data(SHEET, GATHER, PART) \
  SHEET(Push_Display) \
  SHEET(PushContentTemplate_Client) \
  SHEET(PushContentTemplate_Server) \
  SHEET(PushPlaceholder_Server) \
  SHEET(PushString_Server)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_Push_Data)

class cPush_DataTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_Push_Data)
};

}  // namespace nDataTables
