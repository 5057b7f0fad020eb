#include "tables/groups/ItemTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cAccelerationITEM_UseAttribute, NDT_REC_cAccelerationITEM_UseAttribute)
CLIENT_RECORD_DEFINE(cGachaBox_Attribute, NDT_REC_cGachaBox_Attribute)
CLIENT_RECORD_DEFINE(cItem_AccelerationItem, NDT_REC_cItem_AccelerationItem)
CLIENT_RECORD_DEFINE(cItem_Artifactfragment, NDT_REC_cItem_Artifactfragment)
CLIENT_RECORD_DEFINE(cItem_BuildHammer, NDT_REC_cItem_BuildHammer)
CLIENT_RECORD_DEFINE(cItem_DailyQuestPointItem, NDT_REC_cItem_DailyQuestPointItem)
CLIENT_RECORD_DEFINE(cItem_Display, NDT_REC_cItem_Display)
CLIENT_RECORD_DEFINE(cItem_ExpItem, NDT_REC_cItem_ExpItem)
CLIENT_RECORD_DEFINE(cItem_FixedRewardBox, NDT_REC_cItem_FixedRewardBox)
CLIENT_RECORD_DEFINE(cItem_GreatmanSummon, NDT_REC_cItem_GreatmanSummon)
CLIENT_RECORD_DEFINE(cItem_HuntTicket, NDT_REC_cItem_HuntTicket)
CLIENT_RECORD_DEFINE(cItem_IntegratedShopMapping, NDT_REC_cItem_IntegratedShopMapping)
CLIENT_RECORD_DEFINE(cItem_List, NDT_REC_cItem_List)
CLIENT_RECORD_DEFINE(cItem_MarchAcc, NDT_REC_cItem_MarchAcc)
CLIENT_RECORD_DEFINE(cItem_MarchExtend, NDT_REC_cItem_MarchExtend)
CLIENT_RECORD_DEFINE(cItem_RandomFixRewardBox, NDT_REC_cItem_RandomFixRewardBox)
CLIENT_RECORD_DEFINE(cItem_RandomRewardBox, NDT_REC_cItem_RandomRewardBox)
CLIENT_RECORD_DEFINE(cItem_ResourceBoost, NDT_REC_cItem_ResourceBoost)
CLIENT_RECORD_DEFINE(cItem_ResourceItem, NDT_REC_cItem_ResourceItem)
CLIENT_RECORD_DEFINE(cItem_ReturnMarch, NDT_REC_cItem_ReturnMarch)
CLIENT_RECORD_DEFINE(cItem_ReturnRegion, NDT_REC_cItem_ReturnRegion)
CLIENT_RECORD_DEFINE(cItem_Stamina, NDT_REC_cItem_Stamina)
CLIENT_RECORD_DEFINE(cItem_StoryDungeonTicket, NDT_REC_cItem_StoryDungeonTicket)
CLIENT_RECORD_DEFINE(cItem_SummonUnit, NDT_REC_cItem_SummonUnit)
CLIENT_RECORD_DEFINE(cItem_TimeBuffItem, NDT_REC_cItem_TimeBuffItem)
CLIENT_RECORD_DEFINE(cItem_TimeQuestReset, NDT_REC_cItem_TimeQuestReset)
CLIENT_RECORD_DEFINE(cItem_TrainingCount, NDT_REC_cItem_TrainingCount)
CLIENT_RECORD_DEFINE(cItem_VIPpointItem, NDT_REC_cItem_VIPpointItem)
CLIENT_RECORD_DEFINE(cItem_VIPTimeAtiveItem, NDT_REC_cItem_VIPTimeAtiveItem)
CLIENT_RECORD_DEFINE(cItem_WriteItemMail, NDT_REC_cItem_WriteItemMail)
CLIENT_RECORD_DEFINE(cItemGroup_Display, NDT_REC_cItemGroup_Display)
CLIENT_RECORD_DEFINE(cItemGroup_List, NDT_REC_cItemGroup_List)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadItemData() {
  auto table = std::make_shared<nDataTables::cItemTable>();
  _ItemTable = table;
  table->AccelerationITEM_UseAttribute = TableLoader<nDataTables::cAccelerationITEM_UseAttribute>(
      "Item/AccelerationITEM_UseAttribute");
  table->GachaBox_Attribute =
      TableLoader<nDataTables::cGachaBox_Attribute>("Item/GachaBox_Attribute");
  table->Item_AccelerationItem =
      TableLoader<nDataTables::cItem_AccelerationItem>("Item/Item_AccelerationItem");
  table->Item_Artifactfragment =
      TableLoader<nDataTables::cItem_Artifactfragment>("Item/Item_Artifactfragment");
  table->Item_BuildHammer = TableLoader<nDataTables::cItem_BuildHammer>("Item/Item_BuildHammer");
  table->Item_DailyQuestPointItem =
      TableLoader<nDataTables::cItem_DailyQuestPointItem>("Item/Item_DailyQuestPointItem");
  table->Item_Display = TableLoader<nDataTables::cItem_Display>("Item/Item_Display");
  table->Item_ExpItem = TableLoader<nDataTables::cItem_ExpItem>("Item/Item_ExpItem");
  table->Item_FixedRewardBox =
      TableLoader<nDataTables::cItem_FixedRewardBox>("Item/Item_FixedRewardBox");
  table->Item_GreatmanSummon =
      TableLoader<nDataTables::cItem_GreatmanSummon>("Item/Item_GreatmanSummon");
  table->Item_HuntTicket = TableLoader<nDataTables::cItem_HuntTicket>("Item/Item_HuntTicket");
  table->Item_IntegratedShopMapping =
      TableLoader<nDataTables::cItem_IntegratedShopMapping>("Item/Item_IntegratedShopMapping");
  table->Item_List = TableLoader<nDataTables::cItem_List>("Item/Item_List");
  table->Item_MarchAcc = TableLoader<nDataTables::cItem_MarchAcc>("Item/Item_MarchAcc");
  table->Item_MarchExtend = TableLoader<nDataTables::cItem_MarchExtend>("Item/Item_MarchExtend");
  table->Item_RandomFixRewardBox =
      TableLoader<nDataTables::cItem_RandomFixRewardBox>("Item/Item_RandomFixRewardBox");
  table->Item_RandomRewardBox =
      TableLoader<nDataTables::cItem_RandomRewardBox>("Item/Item_RandomRewardBox");
  table->Item_ResourceBoost =
      TableLoader<nDataTables::cItem_ResourceBoost>("Item/Item_ResourceBoost");
  table->Item_ResourceItem = TableLoader<nDataTables::cItem_ResourceItem>("Item/Item_ResourceItem");
  table->Item_ReturnMarch = TableLoader<nDataTables::cItem_ReturnMarch>("Item/Item_ReturnMarch");
  table->Item_ReturnRegion = TableLoader<nDataTables::cItem_ReturnRegion>("Item/Item_ReturnRegion");
  table->Item_Stamina = TableLoader<nDataTables::cItem_Stamina>("Item/Item_Stamina");
  table->Item_StoryDungeonTicket =
      TableLoader<nDataTables::cItem_StoryDungeonTicket>("Item/Item_StoryDungeonTicket");
  table->Item_SummonUnit = TableLoader<nDataTables::cItem_SummonUnit>("Item/Item_SummonUnit");
  table->Item_TimeBuffItem = TableLoader<nDataTables::cItem_TimeBuffItem>("Item/Item_TimeBuffItem");
  table->Item_TimeQuestReset =
      TableLoader<nDataTables::cItem_TimeQuestReset>("Item/Item_TimeQuestReset");
  table->Item_TrainingCount =
      TableLoader<nDataTables::cItem_TrainingCount>("Item/Item_TrainingCount");
  table->Item_VIPpointItem = TableLoader<nDataTables::cItem_VIPpointItem>("Item/Item_VIPpointItem");
  table->Item_VIPTimeAtiveItem =
      TableLoader<nDataTables::cItem_VIPTimeAtiveItem>("Item/Item_VIPTimeAtiveItem");
  table->Item_WriteItemMail =
      TableLoader<nDataTables::cItem_WriteItemMail>("Item/Item_WriteItemMail");
  table->ItemGroup_Display = TableLoader<nDataTables::cItemGroup_Display>("Item/ItemGroup_Display");
  table->ItemGroup_List = TableLoader<nDataTables::cItemGroup_List>("Item/ItemGroup_List");
}

}  // namespace datatables
