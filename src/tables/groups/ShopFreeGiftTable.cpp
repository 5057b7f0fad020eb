#include "tables/groups/ShopFreeGiftTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cGoldShopFreeGift_Display, NDT_REC_cGoldShopFreeGift_Display)
CLIENT_RECORD_DEFINE(cGoldShopFreeGift_GetTime, NDT_REC_cGoldShopFreeGift_GetTime)
CLIENT_RECORD_DEFINE(cGoldShopFreeGift_Reward, NDT_REC_cGoldShopFreeGift_Reward)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadShopFreeGiftData() {
  auto table = std::make_shared<nDataTables::cShopFreeGiftTable>();
  _ShopFreeGiftTable = table;
  table->GoldShopFreeGift_Display =
      TableLoader<nDataTables::cGoldShopFreeGift_Display>("ShopFreeGift/GoldShopFreeGift_Display");
  table->GoldShopFreeGift_GetTime =
      TableLoader<nDataTables::cGoldShopFreeGift_GetTime>("ShopFreeGift/GoldShopFreeGift_GetTime");
  table->GoldShopFreeGift_Reward =
      TableLoader<nDataTables::cGoldShopFreeGift_Reward>("ShopFreeGift/GoldShopFreeGift_Reward");
}

}  // namespace datatables
