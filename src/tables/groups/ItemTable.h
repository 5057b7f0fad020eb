// Table group Item: its container and the records of its sheets.
// Readers: DataTables::instance().ItemTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cAccelerationITEM_UseAttribute(F)
#define NDT_REC_cGachaBox_Attribute(F)
#define NDT_REC_cItem_AccelerationItem(F)
#define NDT_REC_cItem_Artifactfragment(F)
#define NDT_REC_cItem_BuildHammer(F)
#define NDT_REC_cItem_DailyQuestPointItem(F)
#define NDT_REC_cItem_Display(F)
#define NDT_REC_cItem_ExpItem(F)
#define NDT_REC_cItem_FixedRewardBox(F)
#define NDT_REC_cItem_GreatmanSummon(F)
#define NDT_REC_cItem_HuntTicket(F)
#define NDT_REC_cItem_IntegratedShopMapping(F)
#define NDT_REC_cItem_List(F)
#define NDT_REC_cItem_MarchAcc(F)
#define NDT_REC_cItem_MarchExtend(F)
#define NDT_REC_cItem_RandomFixRewardBox(F)
#define NDT_REC_cItem_RandomRewardBox(F)
#define NDT_REC_cItem_ResourceBoost(F)
#define NDT_REC_cItem_ResourceItem(F)
#define NDT_REC_cItem_ReturnMarch(F)
#define NDT_REC_cItem_ReturnRegion(F)
#define NDT_REC_cItem_Stamina(F)
#define NDT_REC_cItem_StoryDungeonTicket(F)
#define NDT_REC_cItem_SummonUnit(F)
#define NDT_REC_cItem_TimeBuffItem(F)
#define NDT_REC_cItem_TimeQuestReset(F)
#define NDT_REC_cItem_TrainingCount(F)
#define NDT_REC_cItem_VIPpointItem(F)
#define NDT_REC_cItem_VIPTimeAtiveItem(F)
#define NDT_REC_cItem_WriteItemMail(F)
#define NDT_REC_cItemGroup_Display(F)
#define NDT_REC_cItemGroup_List(F)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_Item(SHEET, GATHER, PART) \
  SHEET(AccelerationITEM_UseAttribute) \
  SHEET(GachaBox_Attribute) \
  SHEET(Item_AccelerationItem) \
  SHEET(Item_Artifactfragment) \
  SHEET(Item_BuildHammer) \
  SHEET(Item_DailyQuestPointItem) \
  SHEET(Item_Display) \
  SHEET(Item_ExpItem) \
  SHEET(Item_FixedRewardBox) \
  SHEET(Item_GreatmanSummon) \
  SHEET(Item_HuntTicket) \
  SHEET(Item_IntegratedShopMapping) \
  SHEET(Item_List) \
  SHEET(Item_MarchAcc) \
  SHEET(Item_MarchExtend) \
  SHEET(Item_RandomFixRewardBox) \
  SHEET(Item_RandomRewardBox) \
  SHEET(Item_ResourceBoost) \
  SHEET(Item_ResourceItem) \
  SHEET(Item_ReturnMarch) \
  SHEET(Item_ReturnRegion) \
  SHEET(Item_Stamina) \
  SHEET(Item_StoryDungeonTicket) \
  SHEET(Item_SummonUnit) \
  SHEET(Item_TimeBuffItem) \
  SHEET(Item_TimeQuestReset) \
  SHEET(Item_TrainingCount) \
  SHEET(Item_VIPpointItem) \
  SHEET(Item_VIPTimeAtiveItem) \
  SHEET(Item_WriteItemMail) \
  SHEET(ItemGroup_Display) \
  SHEET(ItemGroup_List)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_Item)

class cItemTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_Item)
};

}  // namespace nDataTables
