#include "tables/groups/ResourceTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cAccelerationResourceToGoldCoin, NDT_REC_cAccelerationResourceToGoldCoin)
CLIENT_RECORD_DEFINE(cAccelerationTimeToGoldCoin, NDT_REC_cAccelerationTimeToGoldCoin)
CLIENT_RECORD_DEFINE(cBuyConditionResourceType_Display, NDT_REC_cBuyConditionResourceType_Display)
CLIENT_RECORD_DEFINE(cBuyConditionResourceType_Mapping, NDT_REC_cBuyConditionResourceType_Mapping)
CLIENT_RECORD_DEFINE(cCreatRate, NDT_REC_cCreatRate)
CLIENT_RECORD_DEFINE(cGetWallet_Attribute, NDT_REC_cGetWallet_Attribute)
CLIENT_RECORD_DEFINE(cMarch_UseGetWallet, NDT_REC_cMarch_UseGetWallet)
CLIENT_RECORD_DEFINE(cResource_Attribute, NDT_REC_cResource_Attribute)
CLIENT_RECORD_DEFINE(cResourceFood, NDT_REC_cResourceFood)
CLIENT_RECORD_DEFINE(cResourceIron, NDT_REC_cResourceIron)
CLIENT_RECORD_DEFINE(cResourceMapDisplay, NDT_REC_cResourceMapDisplay)
CLIENT_RECORD_DEFINE(cResourceRate, NDT_REC_cResourceRate)
CLIENT_RECORD_DEFINE(cResourceStone, NDT_REC_cResourceStone)
CLIENT_RECORD_DEFINE(cResourceWood, NDT_REC_cResourceWood)
CLIENT_RECORD_DEFINE(cUseWallet_Attribute, NDT_REC_cUseWallet_Attribute)
CLIENT_RECORD_DEFINE(cUseWallet_Order, NDT_REC_cUseWallet_Order)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadResourceData() {
  auto table = std::make_shared<nDataTables::cResourceTable>();
  _ResourceTable = table;
  table->AccelerationResourceToGoldCoin = TableLoader<nDataTables::cAccelerationResourceToGoldCoin>(
      "Resource/AccelerationResourceToGoldCoin");
  table->AccelerationTimeToGoldCoin =
      TableLoader<nDataTables::cAccelerationTimeToGoldCoin>("Resource/AccelerationTimeToGoldCoin");
  table->BuyConditionResourceType_Display =
      TableLoader<nDataTables::cBuyConditionResourceType_Display>(
          "Resource/BuyConditionResourceType_Display");
  table->BuyConditionResourceType_Mapping =
      TableLoader<nDataTables::cBuyConditionResourceType_Mapping>(
          "Resource/BuyConditionResourceType_Mapping");
  table->CreatRate = TableLoader<nDataTables::cCreatRate>("Resource/CreatRate");
  table->GetWallet_Attribute =
      TableLoader<nDataTables::cGetWallet_Attribute>("Resource/GetWallet_Attribute");
  table->March_UseGetWallet =
      TableLoader<nDataTables::cMarch_UseGetWallet>("Resource/March_UseGetWallet");
  table->Resource_Attribute =
      TableLoader<nDataTables::cResource_Attribute>("Resource/Resource_Attribute");
  table->ResourceFood = TableLoader<nDataTables::cResourceFood>("Resource/ResourceFood");
  table->ResourceIron = TableLoader<nDataTables::cResourceIron>("Resource/ResourceIron");
  table->ResourceMapDisplay =
      TableLoader<nDataTables::cResourceMapDisplay>("Resource/ResourceMapDisplay");
  table->ResourceRate = TableLoader<nDataTables::cResourceRate>("Resource/ResourceRate");
  table->ResourceStone = TableLoader<nDataTables::cResourceStone>("Resource/ResourceStone");
  table->ResourceWood = TableLoader<nDataTables::cResourceWood>("Resource/ResourceWood");
  table->UseWallet_Attribute =
      TableLoader<nDataTables::cUseWallet_Attribute>("Resource/UseWallet_Attribute");
  table->UseWallet_Order = TableLoader<nDataTables::cUseWallet_Order>("Resource/UseWallet_Order");
}

}  // namespace datatables
