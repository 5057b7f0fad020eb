// Table group Market: its container and the records of its sheets.
// Readers: DataTables::instance().MarketTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cMarket_CategoryRate(F)
#define NDT_REC_cMarket_ItemList(F)
#define NDT_REC_cMarket_SaleApplyRate(F)
#define NDT_REC_cMarket_SaleGrade(F)
#define NDT_REC_cMarketrenewalCost(F)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_Market(SHEET, GATHER, PART) \
  SHEET(Market_CategoryRate) \
  SHEET(Market_ItemList) \
  SHEET(Market_SaleApplyRate) \
  SHEET(Market_SaleGrade) \
  SHEET(MarketrenewalCost)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_Market)

class cMarketTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_Market)
};

}  // namespace nDataTables
