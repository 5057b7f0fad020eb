// Table group Item: its container and the records of its sheets.
// Readers: DataTables::instance().ItemTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cAccelerationITEM_UseAttribute(F)
CLIENT_RECORD(cAccelerationITEM_UseAttribute, NDT_REC_cAccelerationITEM_UseAttribute)
#define NDT_REC_cGachaBox_Attribute(F)
CLIENT_RECORD(cGachaBox_Attribute, NDT_REC_cGachaBox_Attribute)
#define NDT_REC_cItem_AccelerationItem(F)
CLIENT_RECORD(cItem_AccelerationItem, NDT_REC_cItem_AccelerationItem)
#define NDT_REC_cItem_Artifactfragment(F)
CLIENT_RECORD(cItem_Artifactfragment, NDT_REC_cItem_Artifactfragment)
#define NDT_REC_cItem_BuildHammer(F)
CLIENT_RECORD(cItem_BuildHammer, NDT_REC_cItem_BuildHammer)
#define NDT_REC_cItem_DailyQuestPointItem(F)
CLIENT_RECORD(cItem_DailyQuestPointItem, NDT_REC_cItem_DailyQuestPointItem)
#define NDT_REC_cItem_Display(F)
CLIENT_RECORD(cItem_Display, NDT_REC_cItem_Display)
#define NDT_REC_cItem_ExpItem(F)
CLIENT_RECORD(cItem_ExpItem, NDT_REC_cItem_ExpItem)
#define NDT_REC_cItem_FixedRewardBox(F)
CLIENT_RECORD(cItem_FixedRewardBox, NDT_REC_cItem_FixedRewardBox)
#define NDT_REC_cItem_GreatmanSummon(F)
CLIENT_RECORD(cItem_GreatmanSummon, NDT_REC_cItem_GreatmanSummon)
#define NDT_REC_cItem_HuntTicket(F)
CLIENT_RECORD(cItem_HuntTicket, NDT_REC_cItem_HuntTicket)
#define NDT_REC_cItem_IntegratedShopMapping(F)
CLIENT_RECORD(cItem_IntegratedShopMapping, NDT_REC_cItem_IntegratedShopMapping)
#define NDT_REC_cItem_List(F)
CLIENT_RECORD(cItem_List, NDT_REC_cItem_List)
#define NDT_REC_cItem_MarchAcc(F)
CLIENT_RECORD(cItem_MarchAcc, NDT_REC_cItem_MarchAcc)
#define NDT_REC_cItem_MarchExtend(F)
CLIENT_RECORD(cItem_MarchExtend, NDT_REC_cItem_MarchExtend)
#define NDT_REC_cItem_RandomFixRewardBox(F)
CLIENT_RECORD(cItem_RandomFixRewardBox, NDT_REC_cItem_RandomFixRewardBox)
#define NDT_REC_cItem_RandomRewardBox(F)
CLIENT_RECORD(cItem_RandomRewardBox, NDT_REC_cItem_RandomRewardBox)
#define NDT_REC_cItem_ResourceBoost(F)
CLIENT_RECORD(cItem_ResourceBoost, NDT_REC_cItem_ResourceBoost)
#define NDT_REC_cItem_ResourceItem(F)
CLIENT_RECORD(cItem_ResourceItem, NDT_REC_cItem_ResourceItem)
#define NDT_REC_cItem_ReturnMarch(F)
CLIENT_RECORD(cItem_ReturnMarch, NDT_REC_cItem_ReturnMarch)
#define NDT_REC_cItem_ReturnRegion(F)
CLIENT_RECORD(cItem_ReturnRegion, NDT_REC_cItem_ReturnRegion)
#define NDT_REC_cItem_Stamina(F)
CLIENT_RECORD(cItem_Stamina, NDT_REC_cItem_Stamina)
#define NDT_REC_cItem_StoryDungeonTicket(F)
CLIENT_RECORD(cItem_StoryDungeonTicket, NDT_REC_cItem_StoryDungeonTicket)
#define NDT_REC_cItem_SummonUnit(F)
CLIENT_RECORD(cItem_SummonUnit, NDT_REC_cItem_SummonUnit)
#define NDT_REC_cItem_TimeBuffItem(F)
CLIENT_RECORD(cItem_TimeBuffItem, NDT_REC_cItem_TimeBuffItem)
#define NDT_REC_cItem_TimeQuestReset(F)
CLIENT_RECORD(cItem_TimeQuestReset, NDT_REC_cItem_TimeQuestReset)
#define NDT_REC_cItem_TrainingCount(F)
CLIENT_RECORD(cItem_TrainingCount, NDT_REC_cItem_TrainingCount)
#define NDT_REC_cItem_VIPpointItem(F)
CLIENT_RECORD(cItem_VIPpointItem, NDT_REC_cItem_VIPpointItem)
#define NDT_REC_cItem_VIPTimeAtiveItem(F)
CLIENT_RECORD(cItem_VIPTimeAtiveItem, NDT_REC_cItem_VIPTimeAtiveItem)
#define NDT_REC_cItem_WriteItemMail(F)
CLIENT_RECORD(cItem_WriteItemMail, NDT_REC_cItem_WriteItemMail)
#define NDT_REC_cItemGroup_Display(F)
CLIENT_RECORD(cItemGroup_Display, NDT_REC_cItemGroup_Display)
#define NDT_REC_cItemGroup_List(F)
CLIENT_RECORD(cItemGroup_List, NDT_REC_cItemGroup_List)
// clang-format on

class cItemTable {
 public:
  std::vector<cAccelerationITEM_UseAttribute> AccelerationITEM_UseAttribute;
  std::vector<cGachaBox_Attribute> GachaBox_Attribute;
  std::vector<cItem_AccelerationItem> Item_AccelerationItem;
  std::vector<cItem_Artifactfragment> Item_Artifactfragment;
  std::vector<cItem_BuildHammer> Item_BuildHammer;
  std::vector<cItem_DailyQuestPointItem> Item_DailyQuestPointItem;
  std::vector<cItem_Display> Item_Display;
  std::vector<cItem_ExpItem> Item_ExpItem;
  std::vector<cItem_FixedRewardBox> Item_FixedRewardBox;
  std::vector<cItem_GreatmanSummon> Item_GreatmanSummon;
  std::vector<cItem_HuntTicket> Item_HuntTicket;
  std::vector<cItem_IntegratedShopMapping> Item_IntegratedShopMapping;
  std::vector<cItem_List> Item_List;
  std::vector<cItem_MarchAcc> Item_MarchAcc;
  std::vector<cItem_MarchExtend> Item_MarchExtend;
  std::vector<cItem_RandomFixRewardBox> Item_RandomFixRewardBox;
  std::vector<cItem_RandomRewardBox> Item_RandomRewardBox;
  std::vector<cItem_ResourceBoost> Item_ResourceBoost;
  std::vector<cItem_ResourceItem> Item_ResourceItem;
  std::vector<cItem_ReturnMarch> Item_ReturnMarch;
  std::vector<cItem_ReturnRegion> Item_ReturnRegion;
  std::vector<cItem_Stamina> Item_Stamina;
  std::vector<cItem_StoryDungeonTicket> Item_StoryDungeonTicket;
  std::vector<cItem_SummonUnit> Item_SummonUnit;
  std::vector<cItem_TimeBuffItem> Item_TimeBuffItem;
  std::vector<cItem_TimeQuestReset> Item_TimeQuestReset;
  std::vector<cItem_TrainingCount> Item_TrainingCount;
  std::vector<cItem_VIPpointItem> Item_VIPpointItem;
  std::vector<cItem_VIPTimeAtiveItem> Item_VIPTimeAtiveItem;
  std::vector<cItem_WriteItemMail> Item_WriteItemMail;
  std::vector<cItemGroup_Display> ItemGroup_Display;
  std::vector<cItemGroup_List> ItemGroup_List;
};

}  // namespace nDataTables
