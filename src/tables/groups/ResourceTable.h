// Table group Resource: its container and the records of its sheets.
// Readers: DataTables::instance().ResourceTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cAccelerationResourceToGoldCoin(F)
CLIENT_RECORD(cAccelerationResourceToGoldCoin, NDT_REC_cAccelerationResourceToGoldCoin)
#define NDT_REC_cAccelerationTimeToGoldCoin(F)
CLIENT_RECORD(cAccelerationTimeToGoldCoin, NDT_REC_cAccelerationTimeToGoldCoin)
#define NDT_REC_cBuyConditionResourceType_Display(F)
CLIENT_RECORD(cBuyConditionResourceType_Display, NDT_REC_cBuyConditionResourceType_Display)
#define NDT_REC_cBuyConditionResourceType_Mapping(F)
CLIENT_RECORD(cBuyConditionResourceType_Mapping, NDT_REC_cBuyConditionResourceType_Mapping)
#define NDT_REC_cCreatRate(F)
CLIENT_RECORD(cCreatRate, NDT_REC_cCreatRate)
#define NDT_REC_cGetWallet_Attribute(F)
CLIENT_RECORD(cGetWallet_Attribute, NDT_REC_cGetWallet_Attribute)
#define NDT_REC_cMarch_UseGetWallet(F)
CLIENT_RECORD(cMarch_UseGetWallet, NDT_REC_cMarch_UseGetWallet)
#define NDT_REC_cResource_Attribute(F)
CLIENT_RECORD(cResource_Attribute, NDT_REC_cResource_Attribute)
#define NDT_REC_cResourceFood(F)
CLIENT_RECORD(cResourceFood, NDT_REC_cResourceFood)
#define NDT_REC_cResourceIron(F)
CLIENT_RECORD(cResourceIron, NDT_REC_cResourceIron)
#define NDT_REC_cResourceMapDisplay(F)
CLIENT_RECORD(cResourceMapDisplay, NDT_REC_cResourceMapDisplay)
#define NDT_REC_cResourceRate(F)
CLIENT_RECORD(cResourceRate, NDT_REC_cResourceRate)
#define NDT_REC_cResourceStone(F)
CLIENT_RECORD(cResourceStone, NDT_REC_cResourceStone)
#define NDT_REC_cResourceWood(F)
CLIENT_RECORD(cResourceWood, NDT_REC_cResourceWood)
#define NDT_REC_cUseWallet_Attribute(F)
CLIENT_RECORD(cUseWallet_Attribute, NDT_REC_cUseWallet_Attribute)
#define NDT_REC_cUseWallet_Order(F)
CLIENT_RECORD(cUseWallet_Order, NDT_REC_cUseWallet_Order)
// clang-format on

class cResourceTable {
 public:
  std::vector<cAccelerationResourceToGoldCoin> AccelerationResourceToGoldCoin;
  std::vector<cAccelerationTimeToGoldCoin> AccelerationTimeToGoldCoin;
  std::vector<cBuyConditionResourceType_Display> BuyConditionResourceType_Display;
  std::vector<cBuyConditionResourceType_Mapping> BuyConditionResourceType_Mapping;
  std::vector<cCreatRate> CreatRate;
  std::vector<cGetWallet_Attribute> GetWallet_Attribute;
  std::vector<cMarch_UseGetWallet> March_UseGetWallet;
  std::vector<cResource_Attribute> Resource_Attribute;
  std::vector<cResourceFood> ResourceFood;
  std::vector<cResourceIron> ResourceIron;
  std::vector<cResourceMapDisplay> ResourceMapDisplay;
  std::vector<cResourceRate> ResourceRate;
  std::vector<cResourceStone> ResourceStone;
  std::vector<cResourceWood> ResourceWood;
  std::vector<cUseWallet_Attribute> UseWallet_Attribute;
  std::vector<cUseWallet_Order> UseWallet_Order;
};

}  // namespace nDataTables
