// Table group SlotEquipment: its container and the records of its sheets.
// Readers: DataTables::instance().SlotEquipmentTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cSlotEquipment_Attribute(F)
#define NDT_REC_cSlotEquipment_BuildingList(F)
#define NDT_REC_cSlotEquipment_Craft(F)
#define NDT_REC_cSlotEquipment_CraftUnLockEquipment(F)
#define NDT_REC_cSlotEquipment_CraftUnLockItem(F)
#define NDT_REC_cSlotEquipment_Decomposition(F)
#define NDT_REC_cSlotEquipment_Display(F)
#define NDT_REC_cSlotEquipment_FunctionResourceCost(F)
#define NDT_REC_cSlotEquipment_GradeGroupDisplay(F)
#define NDT_REC_cSlotEquipment_GroupSlotInfo(F)
#define NDT_REC_cSlotEquipment_InitCraft(F)
#define NDT_REC_cSlotEquipment_InitSlot(F)
#define NDT_REC_cSlotEquipment_MaxGrade(F)
#define NDT_REC_cSlotEquipment_MaxLevel(F)
#define NDT_REC_cSlotEquipment_PassiveEffect(F)
#define NDT_REC_cSlotEquipment_SlotAttribute(F)
#define NDT_REC_cSlotEquipment_SlotContentCategory(F)
#define NDT_REC_cSlotEquipment_SlotOpenConditional(F)
#define NDT_REC_cSlotEquipment_SlotOpenConditionalAttribute(F)
#define NDT_REC_cSlotEquipment_UpGradeCost(F)
#define NDT_REC_cSlotEquipment_UpLevelCost(F)
#define NDT_REC_cSlotEquipment_WorldConquestMapping(F)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_SlotEquipment(SHEET, GATHER, PART) \
  SHEET(SlotEquipment_Attribute) \
  SHEET(SlotEquipment_BuildingList) \
  SHEET(SlotEquipment_Craft) \
  SHEET(SlotEquipment_CraftUnLockEquipment) \
  SHEET(SlotEquipment_CraftUnLockItem) \
  SHEET(SlotEquipment_Decomposition) \
  SHEET(SlotEquipment_Display) \
  SHEET(SlotEquipment_FunctionResourceCost) \
  SHEET(SlotEquipment_GradeGroupDisplay) \
  SHEET(SlotEquipment_GroupSlotInfo) \
  SHEET(SlotEquipment_InitCraft) \
  SHEET(SlotEquipment_InitSlot) \
  SHEET(SlotEquipment_MaxGrade) \
  SHEET(SlotEquipment_MaxLevel) \
  SHEET(SlotEquipment_PassiveEffect) \
  SHEET(SlotEquipment_SlotAttribute) \
  SHEET(SlotEquipment_SlotContentCategory) \
  SHEET(SlotEquipment_SlotOpenConditional) \
  SHEET(SlotEquipment_SlotOpenConditionalAttribute) \
  SHEET(SlotEquipment_UpGradeCost) \
  SHEET(SlotEquipment_UpLevelCost) \
  SHEET(SlotEquipment_WorldConquestMapping)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_SlotEquipment)

class cSlotEquipmentTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_SlotEquipment)
};

}  // namespace nDataTables
