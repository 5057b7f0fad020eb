// Table group Shop: its container and the records of its sheets.
// Readers: DataTables::instance().ShopTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cAllianceTokenShop_GoodsMapping(F)
#define NDT_REC_cBuildingUpgradeItemShop_Attribute(F)
#define NDT_REC_cBuildingUpgradeItemShop_Display(F)
#define NDT_REC_cCrownCoinShop_GoodsMapping(F)
#define NDT_REC_cCrownCoinShop_TapDisplay(F)
#define NDT_REC_cItem_Goods_Mapping(F)
#define NDT_REC_cMiniGameShop_Attribute(F)
#define NDT_REC_cMiniGameShop_Display(F)
#define NDT_REC_cShop_Battle(F)
#define NDT_REC_cShop_Buff(F)
#define NDT_REC_cShop_Etc(F)
#define NDT_REC_cShop_GoodsPopupDisplay(F)
#define NDT_REC_cShop_HotSale(F)
#define NDT_REC_cShop_PublicStore(F)
#define NDT_REC_cShop_Resource(F)
#define NDT_REC_cShop_TapMapping(F)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_Shop(SHEET, GATHER, PART) \
  SHEET(AllianceTokenShop_GoodsMapping) \
  SHEET(BuildingUpgradeItemShop_Attribute) \
  SHEET(BuildingUpgradeItemShop_Display) \
  SHEET(CrownCoinShop_GoodsMapping) \
  SHEET(CrownCoinShop_TapDisplay) \
  SHEET(Item_Goods_Mapping) \
  SHEET(MiniGameShop_Attribute) \
  SHEET(MiniGameShop_Display) \
  SHEET(Shop_Battle) \
  SHEET(Shop_Buff) \
  SHEET(Shop_Etc) \
  SHEET(Shop_GoodsPopupDisplay) \
  SHEET(Shop_HotSale) \
  SHEET(Shop_PublicStore) \
  SHEET(Shop_Resource) \
  SHEET(Shop_TapMapping)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_Shop)

class cShopTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_Shop)
};

}  // namespace nDataTables
