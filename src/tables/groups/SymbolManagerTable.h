// Table group SymbolManager: its container and the records of its sheets.
// Readers: DataTables::instance().SymbolManagerTable()->ListName, searched by the reader itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"

namespace nDataTables {

// The rows of this group have no fields yet: each data row loads as an empty record, so the
// sheets' layout is still checked. Give a record its F(...) fields, in column order, when its
// columns are needed.

// clang-format off
#define NDT_REC_cSymbolManager_Attribute(F)
CLIENT_RECORD(cSymbolManager_Attribute, NDT_REC_cSymbolManager_Attribute)
#define NDT_REC_cSymbolManager_CategoryDisplay(F)
CLIENT_RECORD(cSymbolManager_CategoryDisplay, NDT_REC_cSymbolManager_CategoryDisplay)
#define NDT_REC_cSymbolManager_GroupMapping(F)
CLIENT_RECORD(cSymbolManager_GroupMapping, NDT_REC_cSymbolManager_GroupMapping)
#define NDT_REC_cSymbolManager_PreSet(F)
CLIENT_RECORD(cSymbolManager_PreSet, NDT_REC_cSymbolManager_PreSet)
#define NDT_REC_cSymbolManager_Requirement(F)
CLIENT_RECORD(cSymbolManager_Requirement, NDT_REC_cSymbolManager_Requirement)
#define NDT_REC_cSymbolManager_RewardDisplay(F)
CLIENT_RECORD(cSymbolManager_RewardDisplay, NDT_REC_cSymbolManager_RewardDisplay)
#define NDT_REC_cSymbolManager_UIGTMapping(F)
CLIENT_RECORD(cSymbolManager_UIGTMapping, NDT_REC_cSymbolManager_UIGTMapping)
// clang-format on

class cSymbolManagerTable {
 public:
  std::vector<cSymbolManager_Attribute> SymbolManager_Attribute;
  std::vector<cSymbolManager_CategoryDisplay> SymbolManager_CategoryDisplay;
  std::vector<cSymbolManager_GroupMapping> SymbolManager_GroupMapping;
  std::vector<cSymbolManager_PreSet> SymbolManager_PreSet;
  std::vector<cSymbolManager_Requirement> SymbolManager_Requirement;
  std::vector<cSymbolManager_RewardDisplay> SymbolManager_RewardDisplay;
  std::vector<cSymbolManager_UIGTMapping> SymbolManager_UIGTMapping;
};

}  // namespace nDataTables
