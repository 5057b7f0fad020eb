#include "tables/groups/IntegratedShopTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cIntegratedShop_Attribute, NDT_REC_cIntegratedShop_Attribute)
CLIENT_RECORD_DEFINE(cIntegratedShop_Category, NDT_REC_cIntegratedShop_Category)
CLIENT_RECORD_DEFINE(cIntegratedShop_GroupMatch, NDT_REC_cIntegratedShop_GroupMatch)
CLIENT_RECORD_DEFINE(cIntegratedShop_ResourceMapping, NDT_REC_cIntegratedShop_ResourceMapping)
CLIENT_RECORD_DEFINE(cIntegratedShop_ScheduleMatch, NDT_REC_cIntegratedShop_ScheduleMatch)
CLIENT_RECORD_DEFINE(cIntegratedShop_ShopUseTypeDisplay, NDT_REC_cIntegratedShop_ShopUseTypeDisplay)
CLIENT_RECORD_DEFINE(cIntegratedShop_StringMapping, NDT_REC_cIntegratedShop_StringMapping)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadIntegratedShopData() {
  auto table = std::make_shared<nDataTables::cIntegratedShopTable>();
  _IntegratedShopTable = table;
  table->IntegratedShop_Attribute = TableLoader<nDataTables::cIntegratedShop_Attribute>(
      "IntegratedShop/IntegratedShop_Attribute");
  table->IntegratedShop_Category =
      TableLoader<nDataTables::cIntegratedShop_Category>("IntegratedShop/IntegratedShop_Category");
  table->IntegratedShop_GroupMatch = TableLoader<nDataTables::cIntegratedShop_GroupMatch>(
      "IntegratedShop/IntegratedShop_GroupMatch");
  table->IntegratedShop_ResourceMapping = TableLoader<nDataTables::cIntegratedShop_ResourceMapping>(
      "IntegratedShop/IntegratedShop_ResourceMapping");
  table->IntegratedShop_ScheduleMatch = TableLoader<nDataTables::cIntegratedShop_ScheduleMatch>(
      "IntegratedShop/IntegratedShop_ScheduleMatch");
  table->IntegratedShop_ShopUseTypeDisplay =
      TableLoader<nDataTables::cIntegratedShop_ShopUseTypeDisplay>(
          "IntegratedShop/IntegratedShop_ShopUseTypeDisplay");
  table->IntegratedShop_StringMapping = TableLoader<nDataTables::cIntegratedShop_StringMapping>(
      "IntegratedShop/IntegratedShop_StringMapping");
}

}  // namespace datatables
