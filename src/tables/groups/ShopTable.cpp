#include "tables/groups/ShopTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cAllianceTokenShop_GoodsMapping, NDT_REC_cAllianceTokenShop_GoodsMapping)
CLIENT_RECORD_DEFINE(cBuildingUpgradeItemShop_Attribute, NDT_REC_cBuildingUpgradeItemShop_Attribute)
CLIENT_RECORD_DEFINE(cBuildingUpgradeItemShop_Display, NDT_REC_cBuildingUpgradeItemShop_Display)
CLIENT_RECORD_DEFINE(cCrownCoinShop_GoodsMapping, NDT_REC_cCrownCoinShop_GoodsMapping)
CLIENT_RECORD_DEFINE(cCrownCoinShop_TapDisplay, NDT_REC_cCrownCoinShop_TapDisplay)
CLIENT_RECORD_DEFINE(cItem_Goods_Mapping, NDT_REC_cItem_Goods_Mapping)
CLIENT_RECORD_DEFINE(cMiniGameShop_Attribute, NDT_REC_cMiniGameShop_Attribute)
CLIENT_RECORD_DEFINE(cMiniGameShop_Display, NDT_REC_cMiniGameShop_Display)
CLIENT_RECORD_DEFINE(cShop_Battle, NDT_REC_cShop_Battle)
CLIENT_RECORD_DEFINE(cShop_Buff, NDT_REC_cShop_Buff)
CLIENT_RECORD_DEFINE(cShop_Etc, NDT_REC_cShop_Etc)
CLIENT_RECORD_DEFINE(cShop_GoodsPopupDisplay, NDT_REC_cShop_GoodsPopupDisplay)
CLIENT_RECORD_DEFINE(cShop_HotSale, NDT_REC_cShop_HotSale)
CLIENT_RECORD_DEFINE(cShop_PublicStore, NDT_REC_cShop_PublicStore)
CLIENT_RECORD_DEFINE(cShop_Resource, NDT_REC_cShop_Resource)
CLIENT_RECORD_DEFINE(cShop_TapMapping, NDT_REC_cShop_TapMapping)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadShopData() {
  auto table = std::make_shared<nDataTables::cShopTable>();
  _ShopTable = table;
  table->AllianceTokenShop_GoodsMapping = TableLoader<nDataTables::cAllianceTokenShop_GoodsMapping>(
      "Shop/AllianceTokenShop_GoodsMapping");
  table->BuildingUpgradeItemShop_Attribute =
      TableLoader<nDataTables::cBuildingUpgradeItemShop_Attribute>(
          "Shop/BuildingUpgradeItemShop_Attribute");
  table->BuildingUpgradeItemShop_Display =
      TableLoader<nDataTables::cBuildingUpgradeItemShop_Display>(
          "Shop/BuildingUpgradeItemShop_Display");
  table->CrownCoinShop_GoodsMapping =
      TableLoader<nDataTables::cCrownCoinShop_GoodsMapping>("Shop/CrownCoinShop_GoodsMapping");
  table->CrownCoinShop_TapDisplay =
      TableLoader<nDataTables::cCrownCoinShop_TapDisplay>("Shop/CrownCoinShop_TapDisplay");
  table->Item_Goods_Mapping =
      TableLoader<nDataTables::cItem_Goods_Mapping>("Shop/Item_Goods_Mapping");
  table->MiniGameShop_Attribute =
      TableLoader<nDataTables::cMiniGameShop_Attribute>("Shop/MiniGameShop_Attribute");
  table->MiniGameShop_Display =
      TableLoader<nDataTables::cMiniGameShop_Display>("Shop/MiniGameShop_Display");
  table->Shop_Battle = TableLoader<nDataTables::cShop_Battle>("Shop/Shop_Battle");
  table->Shop_Buff = TableLoader<nDataTables::cShop_Buff>("Shop/Shop_Buff");
  table->Shop_Etc = TableLoader<nDataTables::cShop_Etc>("Shop/Shop_Etc");
  table->Shop_GoodsPopupDisplay =
      TableLoader<nDataTables::cShop_GoodsPopupDisplay>("Shop/Shop_GoodsPopupDisplay");
  table->Shop_HotSale = TableLoader<nDataTables::cShop_HotSale>("Shop/Shop_HotSale");
  table->Shop_PublicStore = TableLoader<nDataTables::cShop_PublicStore>("Shop/Shop_PublicStore");
  table->Shop_Resource = TableLoader<nDataTables::cShop_Resource>("Shop/Shop_Resource");
  table->Shop_TapMapping = TableLoader<nDataTables::cShop_TapMapping>("Shop/Shop_TapMapping");
}

}  // namespace datatables
