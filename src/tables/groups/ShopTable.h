// Table group Shop: its container and the records of its sheets.
// Readers: DataTables::instance().ShopTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cAllianceTokenShop_GoodsMapping(F)
CLIENT_RECORD(cAllianceTokenShop_GoodsMapping, NDT_REC_cAllianceTokenShop_GoodsMapping)
#define NDT_REC_cBuildingUpgradeItemShop_Attribute(F)
CLIENT_RECORD(cBuildingUpgradeItemShop_Attribute, NDT_REC_cBuildingUpgradeItemShop_Attribute)
#define NDT_REC_cBuildingUpgradeItemShop_Display(F)
CLIENT_RECORD(cBuildingUpgradeItemShop_Display, NDT_REC_cBuildingUpgradeItemShop_Display)
#define NDT_REC_cCrownCoinShop_GoodsMapping(F)
CLIENT_RECORD(cCrownCoinShop_GoodsMapping, NDT_REC_cCrownCoinShop_GoodsMapping)
#define NDT_REC_cCrownCoinShop_TapDisplay(F)
CLIENT_RECORD(cCrownCoinShop_TapDisplay, NDT_REC_cCrownCoinShop_TapDisplay)
#define NDT_REC_cItem_Goods_Mapping(F)
CLIENT_RECORD(cItem_Goods_Mapping, NDT_REC_cItem_Goods_Mapping)
#define NDT_REC_cMiniGameShop_Attribute(F)
CLIENT_RECORD(cMiniGameShop_Attribute, NDT_REC_cMiniGameShop_Attribute)
#define NDT_REC_cMiniGameShop_Display(F)
CLIENT_RECORD(cMiniGameShop_Display, NDT_REC_cMiniGameShop_Display)
#define NDT_REC_cShop_Battle(F)
CLIENT_RECORD(cShop_Battle, NDT_REC_cShop_Battle)
#define NDT_REC_cShop_Buff(F)
CLIENT_RECORD(cShop_Buff, NDT_REC_cShop_Buff)
#define NDT_REC_cShop_Etc(F)
CLIENT_RECORD(cShop_Etc, NDT_REC_cShop_Etc)
#define NDT_REC_cShop_GoodsPopupDisplay(F)
CLIENT_RECORD(cShop_GoodsPopupDisplay, NDT_REC_cShop_GoodsPopupDisplay)
#define NDT_REC_cShop_HotSale(F)
CLIENT_RECORD(cShop_HotSale, NDT_REC_cShop_HotSale)
#define NDT_REC_cShop_PublicStore(F)
CLIENT_RECORD(cShop_PublicStore, NDT_REC_cShop_PublicStore)
#define NDT_REC_cShop_Resource(F)
CLIENT_RECORD(cShop_Resource, NDT_REC_cShop_Resource)
#define NDT_REC_cShop_TapMapping(F)
CLIENT_RECORD(cShop_TapMapping, NDT_REC_cShop_TapMapping)
// clang-format on

class cShopTable {
 public:
  std::vector<cAllianceTokenShop_GoodsMapping> AllianceTokenShop_GoodsMapping;
  std::vector<cBuildingUpgradeItemShop_Attribute> BuildingUpgradeItemShop_Attribute;
  std::vector<cBuildingUpgradeItemShop_Display> BuildingUpgradeItemShop_Display;
  std::vector<cCrownCoinShop_GoodsMapping> CrownCoinShop_GoodsMapping;
  std::vector<cCrownCoinShop_TapDisplay> CrownCoinShop_TapDisplay;
  std::vector<cItem_Goods_Mapping> Item_Goods_Mapping;
  std::vector<cMiniGameShop_Attribute> MiniGameShop_Attribute;
  std::vector<cMiniGameShop_Display> MiniGameShop_Display;
  std::vector<cShop_Battle> Shop_Battle;
  std::vector<cShop_Buff> Shop_Buff;
  std::vector<cShop_Etc> Shop_Etc;
  std::vector<cShop_GoodsPopupDisplay> Shop_GoodsPopupDisplay;
  std::vector<cShop_HotSale> Shop_HotSale;
  std::vector<cShop_PublicStore> Shop_PublicStore;
  std::vector<cShop_Resource> Shop_Resource;
  std::vector<cShop_TapMapping> Shop_TapMapping;
};

}  // namespace nDataTables
