// Table group Resource: its container and the records of its sheets.
// Readers: DataTables::instance().ResourceTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cAccelerationResourceToGoldCoin(F)
#define NDT_REC_cAccelerationTimeToGoldCoin(F)
#define NDT_REC_cBuyConditionResourceType_Display(F)
#define NDT_REC_cBuyConditionResourceType_Mapping(F)
#define NDT_REC_cCreatRate(F)
#define NDT_REC_cGetWallet_Attribute(F)
#define NDT_REC_cMarch_UseGetWallet(F)
#define NDT_REC_cResource_Attribute(F)
#define NDT_REC_cResourceFood(F)
#define NDT_REC_cResourceIron(F)
#define NDT_REC_cResourceMapDisplay(F)
#define NDT_REC_cResourceRate(F)
#define NDT_REC_cResourceStone(F)
#define NDT_REC_cResourceWood(F)
#define NDT_REC_cUseWallet_Attribute(F)
#define NDT_REC_cUseWallet_Order(F)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_Resource(SHEET, GATHER, PART) \
  SHEET(AccelerationResourceToGoldCoin) \
  SHEET(AccelerationTimeToGoldCoin) \
  SHEET(BuyConditionResourceType_Display) \
  SHEET(BuyConditionResourceType_Mapping) \
  SHEET(CreatRate) \
  SHEET(GetWallet_Attribute) \
  SHEET(March_UseGetWallet) \
  SHEET(Resource_Attribute) \
  SHEET(ResourceFood) \
  SHEET(ResourceIron) \
  SHEET(ResourceMapDisplay) \
  SHEET(ResourceRate) \
  SHEET(ResourceStone) \
  SHEET(ResourceWood) \
  SHEET(UseWallet_Attribute) \
  SHEET(UseWallet_Order)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_Resource)

class cResourceTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_Resource)
};

}  // namespace nDataTables
