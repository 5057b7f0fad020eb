#include "tables/groups/FlowerGiftTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cGift_Attribute, NDT_REC_cGift_Attribute)
CLIENT_RECORD_DEFINE(cGift_ManyGiftFunction, NDT_REC_cGift_ManyGiftFunction)
CLIENT_RECORD_DEFINE(cGift_PassionAttribute, NDT_REC_cGift_PassionAttribute)
CLIENT_RECORD_DEFINE(cGift_PassionBuff, NDT_REC_cGift_PassionBuff)
CLIENT_RECORD_DEFINE(cGift_RankMapping, NDT_REC_cGift_RankMapping)
CLIENT_RECORD_DEFINE(cGift_SendDisplay, NDT_REC_cGift_SendDisplay)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadFlowerGiftData() {
  auto table = std::make_shared<nDataTables::cFlowerGiftTable>();
  _FlowerGiftTable = table;
  table->Gift_Attribute = TableLoader<nDataTables::cGift_Attribute>("FlowerGift/Gift_Attribute");
  table->Gift_ManyGiftFunction =
      TableLoader<nDataTables::cGift_ManyGiftFunction>("FlowerGift/Gift_ManyGiftFunction");
  table->Gift_PassionAttribute =
      TableLoader<nDataTables::cGift_PassionAttribute>("FlowerGift/Gift_PassionAttribute");
  table->Gift_PassionBuff =
      TableLoader<nDataTables::cGift_PassionBuff>("FlowerGift/Gift_PassionBuff");
  table->Gift_RankMapping =
      TableLoader<nDataTables::cGift_RankMapping>("FlowerGift/Gift_RankMapping");
  table->Gift_SendDisplay =
      TableLoader<nDataTables::cGift_SendDisplay>("FlowerGift/Gift_SendDisplay");
}

}  // namespace datatables
