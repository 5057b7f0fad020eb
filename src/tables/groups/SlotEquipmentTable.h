// Table group SlotEquipment: its container and the records of its sheets.
// Readers: DataTables::instance().SlotEquipmentTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cSlotEquipment_Attribute(F)
CLIENT_RECORD(cSlotEquipment_Attribute, NDT_REC_cSlotEquipment_Attribute)
#define NDT_REC_cSlotEquipment_BuildingList(F)
CLIENT_RECORD(cSlotEquipment_BuildingList, NDT_REC_cSlotEquipment_BuildingList)
#define NDT_REC_cSlotEquipment_Craft(F)
CLIENT_RECORD(cSlotEquipment_Craft, NDT_REC_cSlotEquipment_Craft)
#define NDT_REC_cSlotEquipment_CraftUnLockEquipment(F)
CLIENT_RECORD(cSlotEquipment_CraftUnLockEquipment, NDT_REC_cSlotEquipment_CraftUnLockEquipment)
#define NDT_REC_cSlotEquipment_CraftUnLockItem(F)
CLIENT_RECORD(cSlotEquipment_CraftUnLockItem, NDT_REC_cSlotEquipment_CraftUnLockItem)
#define NDT_REC_cSlotEquipment_Decomposition(F)
CLIENT_RECORD(cSlotEquipment_Decomposition, NDT_REC_cSlotEquipment_Decomposition)
#define NDT_REC_cSlotEquipment_Display(F)
CLIENT_RECORD(cSlotEquipment_Display, NDT_REC_cSlotEquipment_Display)
#define NDT_REC_cSlotEquipment_FunctionResourceCost(F)
CLIENT_RECORD(cSlotEquipment_FunctionResourceCost, NDT_REC_cSlotEquipment_FunctionResourceCost)
#define NDT_REC_cSlotEquipment_GradeGroupDisplay(F)
CLIENT_RECORD(cSlotEquipment_GradeGroupDisplay, NDT_REC_cSlotEquipment_GradeGroupDisplay)
#define NDT_REC_cSlotEquipment_GroupSlotInfo(F)
CLIENT_RECORD(cSlotEquipment_GroupSlotInfo, NDT_REC_cSlotEquipment_GroupSlotInfo)
#define NDT_REC_cSlotEquipment_InitCraft(F)
CLIENT_RECORD(cSlotEquipment_InitCraft, NDT_REC_cSlotEquipment_InitCraft)
#define NDT_REC_cSlotEquipment_InitSlot(F)
CLIENT_RECORD(cSlotEquipment_InitSlot, NDT_REC_cSlotEquipment_InitSlot)
#define NDT_REC_cSlotEquipment_MaxGrade(F)
CLIENT_RECORD(cSlotEquipment_MaxGrade, NDT_REC_cSlotEquipment_MaxGrade)
#define NDT_REC_cSlotEquipment_MaxLevel(F)
CLIENT_RECORD(cSlotEquipment_MaxLevel, NDT_REC_cSlotEquipment_MaxLevel)
#define NDT_REC_cSlotEquipment_PassiveEffect(F)
CLIENT_RECORD(cSlotEquipment_PassiveEffect, NDT_REC_cSlotEquipment_PassiveEffect)
#define NDT_REC_cSlotEquipment_SlotAttribute(F)
CLIENT_RECORD(cSlotEquipment_SlotAttribute, NDT_REC_cSlotEquipment_SlotAttribute)
#define NDT_REC_cSlotEquipment_SlotContentCategory(F)
CLIENT_RECORD(cSlotEquipment_SlotContentCategory, NDT_REC_cSlotEquipment_SlotContentCategory)
#define NDT_REC_cSlotEquipment_SlotOpenConditional(F)
CLIENT_RECORD(cSlotEquipment_SlotOpenConditional, NDT_REC_cSlotEquipment_SlotOpenConditional)
#define NDT_REC_cSlotEquipment_SlotOpenConditionalAttribute(F)
CLIENT_RECORD(cSlotEquipment_SlotOpenConditionalAttribute, NDT_REC_cSlotEquipment_SlotOpenConditionalAttribute)
#define NDT_REC_cSlotEquipment_UpGradeCost(F)
CLIENT_RECORD(cSlotEquipment_UpGradeCost, NDT_REC_cSlotEquipment_UpGradeCost)
#define NDT_REC_cSlotEquipment_UpLevelCost(F)
CLIENT_RECORD(cSlotEquipment_UpLevelCost, NDT_REC_cSlotEquipment_UpLevelCost)
#define NDT_REC_cSlotEquipment_WorldConquestMapping(F)
CLIENT_RECORD(cSlotEquipment_WorldConquestMapping, NDT_REC_cSlotEquipment_WorldConquestMapping)
// clang-format on

class cSlotEquipmentTable {
 public:
  std::vector<cSlotEquipment_Attribute> SlotEquipment_Attribute;
  std::vector<cSlotEquipment_BuildingList> SlotEquipment_BuildingList;
  std::vector<cSlotEquipment_Craft> SlotEquipment_Craft;
  std::vector<cSlotEquipment_CraftUnLockEquipment> SlotEquipment_CraftUnLockEquipment;
  std::vector<cSlotEquipment_CraftUnLockItem> SlotEquipment_CraftUnLockItem;
  std::vector<cSlotEquipment_Decomposition> SlotEquipment_Decomposition;
  std::vector<cSlotEquipment_Display> SlotEquipment_Display;
  std::vector<cSlotEquipment_FunctionResourceCost> SlotEquipment_FunctionResourceCost;
  std::vector<cSlotEquipment_GradeGroupDisplay> SlotEquipment_GradeGroupDisplay;
  std::vector<cSlotEquipment_GroupSlotInfo> SlotEquipment_GroupSlotInfo;
  std::vector<cSlotEquipment_InitCraft> SlotEquipment_InitCraft;
  std::vector<cSlotEquipment_InitSlot> SlotEquipment_InitSlot;
  std::vector<cSlotEquipment_MaxGrade> SlotEquipment_MaxGrade;
  std::vector<cSlotEquipment_MaxLevel> SlotEquipment_MaxLevel;
  std::vector<cSlotEquipment_PassiveEffect> SlotEquipment_PassiveEffect;
  std::vector<cSlotEquipment_SlotAttribute> SlotEquipment_SlotAttribute;
  std::vector<cSlotEquipment_SlotContentCategory> SlotEquipment_SlotContentCategory;
  std::vector<cSlotEquipment_SlotOpenConditional> SlotEquipment_SlotOpenConditional;
  std::vector<cSlotEquipment_SlotOpenConditionalAttribute>
      SlotEquipment_SlotOpenConditionalAttribute;
  std::vector<cSlotEquipment_UpGradeCost> SlotEquipment_UpGradeCost;
  std::vector<cSlotEquipment_UpLevelCost> SlotEquipment_UpLevelCost;
  std::vector<cSlotEquipment_WorldConquestMapping> SlotEquipment_WorldConquestMapping;
};

}  // namespace nDataTables
