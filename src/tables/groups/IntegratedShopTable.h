// Table group IntegratedShop: its container and the records of its sheets.
// Readers: DataTables::instance().IntegratedShopTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cIntegratedShop_Attribute(F)
CLIENT_RECORD(cIntegratedShop_Attribute, NDT_REC_cIntegratedShop_Attribute)
#define NDT_REC_cIntegratedShop_Category(F)
CLIENT_RECORD(cIntegratedShop_Category, NDT_REC_cIntegratedShop_Category)
#define NDT_REC_cIntegratedShop_GroupMatch(F)
CLIENT_RECORD(cIntegratedShop_GroupMatch, NDT_REC_cIntegratedShop_GroupMatch)
#define NDT_REC_cIntegratedShop_ResourceMapping(F)
CLIENT_RECORD(cIntegratedShop_ResourceMapping, NDT_REC_cIntegratedShop_ResourceMapping)
#define NDT_REC_cIntegratedShop_ScheduleMatch(F)
CLIENT_RECORD(cIntegratedShop_ScheduleMatch, NDT_REC_cIntegratedShop_ScheduleMatch)
#define NDT_REC_cIntegratedShop_ShopUseTypeDisplay(F)
CLIENT_RECORD(cIntegratedShop_ShopUseTypeDisplay, NDT_REC_cIntegratedShop_ShopUseTypeDisplay)
#define NDT_REC_cIntegratedShop_StringMapping(F)
CLIENT_RECORD(cIntegratedShop_StringMapping, NDT_REC_cIntegratedShop_StringMapping)
// clang-format on

class cIntegratedShopTable {
 public:
  std::vector<cIntegratedShop_Attribute> IntegratedShop_Attribute;
  std::vector<cIntegratedShop_Category> IntegratedShop_Category;
  std::vector<cIntegratedShop_GroupMatch> IntegratedShop_GroupMatch;
  std::vector<cIntegratedShop_ResourceMapping> IntegratedShop_ResourceMapping;
  std::vector<cIntegratedShop_ScheduleMatch> IntegratedShop_ScheduleMatch;
  std::vector<cIntegratedShop_ShopUseTypeDisplay> IntegratedShop_ShopUseTypeDisplay;
  std::vector<cIntegratedShop_StringMapping> IntegratedShop_StringMapping;
};

}  // namespace nDataTables
