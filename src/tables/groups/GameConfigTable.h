// Table group GameConfig: its container and the records of its sheets.
// Readers: datatables::GameConfigTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cSupportLanguage(F) \
  F(int32_t, LanguageOrder, NONE) \
  F(::nDataTables::SystemLanguageType, SystemLanguageType, NONE) \
  F(int32_t, LanguageStringKey, NONE) \
  F(int32_t, LanguageActive, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_GameConfig(SHEET, GATHER, PART) \
  SHEET(SupportLanguage)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_GameConfig)

class cGameConfigTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_GameConfig)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cGameConfigTable> GameConfigTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cGameConfigTable> table);
}  // namespace datatables
