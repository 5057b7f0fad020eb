#include "tables/groups/MarketTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cMarket_CategoryRate, NDT_REC_cMarket_CategoryRate)
CLIENT_RECORD_DEFINE(cMarket_ItemList, NDT_REC_cMarket_ItemList)
CLIENT_RECORD_DEFINE(cMarket_SaleApplyRate, NDT_REC_cMarket_SaleApplyRate)
CLIENT_RECORD_DEFINE(cMarket_SaleGrade, NDT_REC_cMarket_SaleGrade)
CLIENT_RECORD_DEFINE(cMarketrenewalCost, NDT_REC_cMarketrenewalCost)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadMarketData() {
  auto table = std::make_shared<nDataTables::cMarketTable>();
  _MarketTable = table;
  table->Market_CategoryRate =
      TableLoader<nDataTables::cMarket_CategoryRate>("Market/Market_CategoryRate");
  table->Market_ItemList = TableLoader<nDataTables::cMarket_ItemList>("Market/Market_ItemList");
  table->Market_SaleApplyRate =
      TableLoader<nDataTables::cMarket_SaleApplyRate>("Market/Market_SaleApplyRate");
  table->Market_SaleGrade = TableLoader<nDataTables::cMarket_SaleGrade>("Market/Market_SaleGrade");
  table->MarketrenewalCost =
      TableLoader<nDataTables::cMarketrenewalCost>("Market/MarketrenewalCost");
}

}  // namespace datatables
