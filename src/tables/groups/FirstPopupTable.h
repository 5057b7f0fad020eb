// Table group FirstPopup: its container and the records of its sheets.
// Readers: datatables::FirstPopupTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/ShopEventEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cFirstPopupDisplay_Data(F) \
  F(::nDataTables::FirstRecommandPopupType, FirstRecommandPopupType, NONE) \
  F(int32_t, CastleLevel, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_FirstPopup(SHEET, GATHER, PART) \
  SHEET(FirstPopupDisplay_Data)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_FirstPopup)

class cFirstPopupTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_FirstPopup)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cFirstPopupTable> FirstPopupTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cFirstPopupTable> table);
}  // namespace datatables
