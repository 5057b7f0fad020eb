// Table group ContentHelp: its container and the records of its sheets.
// Readers: DataTables::instance().ContentHelpTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cContentHelpMatrix(F)
#define NDT_REC_cContentHelpPopUp(F)
#define NDT_REC_cContentHelpTab(F)
#define NDT_REC_cContentHelpTabExplain(F)
#define NDT_REC_cContentHelpTabLink(F)
#define NDT_REC_cHelpDisplayMapping(F)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_ContentHelp(SHEET, GATHER, PART) \
  SHEET(ContentHelpMatrix) \
  SHEET(ContentHelpPopUp) \
  SHEET(ContentHelpTab) \
  SHEET(ContentHelpTabExplain) \
  SHEET(ContentHelpTabLink) \
  SHEET(HelpDisplayMapping)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_ContentHelp)

class cContentHelpTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_ContentHelp)
};

}  // namespace nDataTables
