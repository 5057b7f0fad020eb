// Table group SeasonalEvent: its container and the records of its sheets.
// Readers: datatables::SeasonalEventTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cSeasonalEvent_Display(F) \
  F(int32_t, DisplayOder, NONE) \
  F(::nDataTables::SeasonalEventDisplayType, SeasonalEventDisplayType, NONE) \
  F(std::string, EventImg, NONE) \
  F(int32_t, EventName, NONE) \
  F(int32_t, EventShortInfo, NONE) \
  F(int32_t, Eventperform, NONE) \
  F(int32_t, EventInfo, NONE) \
  F(int32_t, EventRewardInfo, NONE) \
  F(::nDataTables::IntegrateShopType, IntegrateShopType, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_SeasonalEvent(SHEET, GATHER, PART) \
  SHEET(SeasonalEvent_Display)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_SeasonalEvent)

class cSeasonalEventTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_SeasonalEvent)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cSeasonalEventTable> SeasonalEventTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cSeasonalEventTable> table);
}  // namespace datatables
