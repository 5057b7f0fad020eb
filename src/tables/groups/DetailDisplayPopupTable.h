// Table group DetailDisplayPopup: its container and the records of its sheets.
// Readers: datatables::DetailDisplayPopupTable()->ListName, searched by the reader
// itself.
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
#define NDT_REC_cDetailDisplayPopupAttribute(F) \
  F(::nDataTables::DetailDisplayPopup, DetailDisplayPopup, NONE) \
  F(int32_t, BuildingAbility_Info_Key, NONE) \
  F(float, TapRatio, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_DetailDisplayPopup(SHEET, GATHER, PART) \
  SHEET(DetailDisplayPopupAttribute)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_DetailDisplayPopup)

class cDetailDisplayPopupTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_DetailDisplayPopup)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cDetailDisplayPopupTable> DetailDisplayPopupTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cDetailDisplayPopupTable> table);
}  // namespace datatables
