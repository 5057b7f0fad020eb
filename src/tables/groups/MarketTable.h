// Table group Market: its container and the records of its sheets.
// Readers: DataTables::instance().MarketTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cMarket_CategoryRate(F)
CLIENT_RECORD(cMarket_CategoryRate, NDT_REC_cMarket_CategoryRate)
#define NDT_REC_cMarket_ItemList(F)
CLIENT_RECORD(cMarket_ItemList, NDT_REC_cMarket_ItemList)
#define NDT_REC_cMarket_SaleApplyRate(F)
CLIENT_RECORD(cMarket_SaleApplyRate, NDT_REC_cMarket_SaleApplyRate)
#define NDT_REC_cMarket_SaleGrade(F)
CLIENT_RECORD(cMarket_SaleGrade, NDT_REC_cMarket_SaleGrade)
#define NDT_REC_cMarketrenewalCost(F)
CLIENT_RECORD(cMarketrenewalCost, NDT_REC_cMarketrenewalCost)
// clang-format on

class cMarketTable {
 public:
  std::vector<cMarket_CategoryRate> Market_CategoryRate;
  std::vector<cMarket_ItemList> Market_ItemList;
  std::vector<cMarket_SaleApplyRate> Market_SaleApplyRate;
  std::vector<cMarket_SaleGrade> Market_SaleGrade;
  std::vector<cMarketrenewalCost> MarketrenewalCost;
};

}  // namespace nDataTables
