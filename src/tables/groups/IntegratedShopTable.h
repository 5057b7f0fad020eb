// Table group IntegratedShop: its container and the records of its sheets.
// Readers: DataTables::instance().IntegratedShopTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cIntegratedShop_Attribute(F)
#define NDT_REC_cIntegratedShop_Category(F)
#define NDT_REC_cIntegratedShop_GroupMatch(F)
#define NDT_REC_cIntegratedShop_ResourceMapping(F)
#define NDT_REC_cIntegratedShop_ScheduleMatch(F)
#define NDT_REC_cIntegratedShop_ShopUseTypeDisplay(F)
#define NDT_REC_cIntegratedShop_StringMapping(F)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_IntegratedShop(SHEET, GATHER, PART) \
  SHEET(IntegratedShop_Attribute) \
  SHEET(IntegratedShop_Category) \
  SHEET(IntegratedShop_GroupMatch) \
  SHEET(IntegratedShop_ResourceMapping) \
  SHEET(IntegratedShop_ScheduleMatch) \
  SHEET(IntegratedShop_ShopUseTypeDisplay) \
  SHEET(IntegratedShop_StringMapping)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_IntegratedShop)

class cIntegratedShopTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_IntegratedShop)
};

}  // namespace nDataTables
