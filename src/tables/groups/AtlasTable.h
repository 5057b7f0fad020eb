// Table group Atlas: its container and the records of its sheets.
// Readers: datatables::AtlasTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cAtlas_Group(F) \
  F(::nDataTables::IconDisplayAtlasType, IconDisplayAtlasType, NONE) \
  F(::nDataTables::IconDisplayAtlasGroupType, IconDisplayAtlasGroupType, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_Atlas(SHEET, GATHER, PART) \
  SHEET(Atlas_Group)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_Atlas)

class cAtlasTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_Atlas)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cAtlasTable> AtlasTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cAtlasTable> table);
}  // namespace datatables
