// Table group SymbolManager: its container and the records of its sheets.
// Readers: DataTables::instance().SymbolManagerTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cSymbolManager_Attribute(F)
#define NDT_REC_cSymbolManager_CategoryDisplay(F)
#define NDT_REC_cSymbolManager_GroupMapping(F)
#define NDT_REC_cSymbolManager_PreSet(F)
#define NDT_REC_cSymbolManager_Requirement(F)
#define NDT_REC_cSymbolManager_RewardDisplay(F)
#define NDT_REC_cSymbolManager_UIGTMapping(F)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_SymbolManager(SHEET, GATHER, PART) \
  SHEET(SymbolManager_Attribute) \
  SHEET(SymbolManager_CategoryDisplay) \
  SHEET(SymbolManager_GroupMapping) \
  SHEET(SymbolManager_PreSet) \
  SHEET(SymbolManager_Requirement) \
  SHEET(SymbolManager_RewardDisplay) \
  SHEET(SymbolManager_UIGTMapping)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_SymbolManager)

class cSymbolManagerTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_SymbolManager)
};

}  // namespace nDataTables
