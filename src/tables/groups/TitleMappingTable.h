// Table group TitleMapping: its container and the records of its sheets.
// Readers: datatables::TitleMappingTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/SystemEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cTitleImage_Mapping_ROC(F) \
  F(::nDataTables::SystemLanguageType, SystemLanguageType, NONE) \
  F(std::string, TitlePrefebGroup, NONE)
#define NDT_REC_cTitleImage_Mapping_System(F) \
  F(::nDataTables::SystemLanguage, SystemLanguage, NONE) \
  F(std::string, TitlePrefebGroup, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_TitleMapping(SHEET, GATHER, PART) \
  SHEET(TitleImage_Mapping_ROC) \
  SHEET(TitleImage_Mapping_System)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_TitleMapping)

class cTitleMappingTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_TitleMapping)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cTitleMappingTable> TitleMappingTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cTitleMappingTable> table);
}  // namespace datatables
