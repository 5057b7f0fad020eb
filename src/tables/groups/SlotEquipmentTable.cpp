#include "tables/groups/SlotEquipmentTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cSlotEquipment_Attribute, NDT_REC_cSlotEquipment_Attribute)
CLIENT_RECORD_DEFINE(cSlotEquipment_BuildingList, NDT_REC_cSlotEquipment_BuildingList)
CLIENT_RECORD_DEFINE(cSlotEquipment_Craft, NDT_REC_cSlotEquipment_Craft)
CLIENT_RECORD_DEFINE(cSlotEquipment_CraftUnLockEquipment,
                     NDT_REC_cSlotEquipment_CraftUnLockEquipment)
CLIENT_RECORD_DEFINE(cSlotEquipment_CraftUnLockItem, NDT_REC_cSlotEquipment_CraftUnLockItem)
CLIENT_RECORD_DEFINE(cSlotEquipment_Decomposition, NDT_REC_cSlotEquipment_Decomposition)
CLIENT_RECORD_DEFINE(cSlotEquipment_Display, NDT_REC_cSlotEquipment_Display)
CLIENT_RECORD_DEFINE(cSlotEquipment_FunctionResourceCost,
                     NDT_REC_cSlotEquipment_FunctionResourceCost)
CLIENT_RECORD_DEFINE(cSlotEquipment_GradeGroupDisplay, NDT_REC_cSlotEquipment_GradeGroupDisplay)
CLIENT_RECORD_DEFINE(cSlotEquipment_GroupSlotInfo, NDT_REC_cSlotEquipment_GroupSlotInfo)
CLIENT_RECORD_DEFINE(cSlotEquipment_InitCraft, NDT_REC_cSlotEquipment_InitCraft)
CLIENT_RECORD_DEFINE(cSlotEquipment_InitSlot, NDT_REC_cSlotEquipment_InitSlot)
CLIENT_RECORD_DEFINE(cSlotEquipment_MaxGrade, NDT_REC_cSlotEquipment_MaxGrade)
CLIENT_RECORD_DEFINE(cSlotEquipment_MaxLevel, NDT_REC_cSlotEquipment_MaxLevel)
CLIENT_RECORD_DEFINE(cSlotEquipment_PassiveEffect, NDT_REC_cSlotEquipment_PassiveEffect)
CLIENT_RECORD_DEFINE(cSlotEquipment_SlotAttribute, NDT_REC_cSlotEquipment_SlotAttribute)
CLIENT_RECORD_DEFINE(cSlotEquipment_SlotContentCategory, NDT_REC_cSlotEquipment_SlotContentCategory)
CLIENT_RECORD_DEFINE(cSlotEquipment_SlotOpenConditional, NDT_REC_cSlotEquipment_SlotOpenConditional)
CLIENT_RECORD_DEFINE(cSlotEquipment_SlotOpenConditionalAttribute,
                     NDT_REC_cSlotEquipment_SlotOpenConditionalAttribute)
CLIENT_RECORD_DEFINE(cSlotEquipment_UpGradeCost, NDT_REC_cSlotEquipment_UpGradeCost)
CLIENT_RECORD_DEFINE(cSlotEquipment_UpLevelCost, NDT_REC_cSlotEquipment_UpLevelCost)
CLIENT_RECORD_DEFINE(cSlotEquipment_WorldConquestMapping,
                     NDT_REC_cSlotEquipment_WorldConquestMapping)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadSlotEquipmentData() {
  auto table = std::make_shared<nDataTables::cSlotEquipmentTable>();
  _SlotEquipmentTable = table;
  table->SlotEquipment_Attribute =
      TableLoader<nDataTables::cSlotEquipment_Attribute>("SlotEquipment/SlotEquipment_Attribute");
  table->SlotEquipment_BuildingList = TableLoader<nDataTables::cSlotEquipment_BuildingList>(
      "SlotEquipment/SlotEquipment_BuildingList");
  table->SlotEquipment_Craft =
      TableLoader<nDataTables::cSlotEquipment_Craft>("SlotEquipment/SlotEquipment_Craft");
  table->SlotEquipment_CraftUnLockEquipment =
      TableLoader<nDataTables::cSlotEquipment_CraftUnLockEquipment>(
          "SlotEquipment/SlotEquipment_CraftUnLockEquipment");
  table->SlotEquipment_CraftUnLockItem = TableLoader<nDataTables::cSlotEquipment_CraftUnLockItem>(
      "SlotEquipment/SlotEquipment_CraftUnLockItem");
  table->SlotEquipment_Decomposition = TableLoader<nDataTables::cSlotEquipment_Decomposition>(
      "SlotEquipment/SlotEquipment_Decomposition");
  table->SlotEquipment_Display =
      TableLoader<nDataTables::cSlotEquipment_Display>("SlotEquipment/SlotEquipment_Display");
  table->SlotEquipment_FunctionResourceCost =
      TableLoader<nDataTables::cSlotEquipment_FunctionResourceCost>(
          "SlotEquipment/SlotEquipment_FunctionResourceCost");
  table->SlotEquipment_GradeGroupDisplay =
      TableLoader<nDataTables::cSlotEquipment_GradeGroupDisplay>(
          "SlotEquipment/SlotEquipment_GradeGroupDisplay");
  table->SlotEquipment_GroupSlotInfo = TableLoader<nDataTables::cSlotEquipment_GroupSlotInfo>(
      "SlotEquipment/SlotEquipment_GroupSlotInfo");
  table->SlotEquipment_InitCraft =
      TableLoader<nDataTables::cSlotEquipment_InitCraft>("SlotEquipment/SlotEquipment_InitCraft");
  table->SlotEquipment_InitSlot =
      TableLoader<nDataTables::cSlotEquipment_InitSlot>("SlotEquipment/SlotEquipment_InitSlot");
  table->SlotEquipment_MaxGrade =
      TableLoader<nDataTables::cSlotEquipment_MaxGrade>("SlotEquipment/SlotEquipment_MaxGrade");
  table->SlotEquipment_MaxLevel =
      TableLoader<nDataTables::cSlotEquipment_MaxLevel>("SlotEquipment/SlotEquipment_MaxLevel");
  table->SlotEquipment_PassiveEffect = TableLoader<nDataTables::cSlotEquipment_PassiveEffect>(
      "SlotEquipment/SlotEquipment_PassiveEffect");
  table->SlotEquipment_SlotAttribute = TableLoader<nDataTables::cSlotEquipment_SlotAttribute>(
      "SlotEquipment/SlotEquipment_SlotAttribute");
  table->SlotEquipment_SlotContentCategory =
      TableLoader<nDataTables::cSlotEquipment_SlotContentCategory>(
          "SlotEquipment/SlotEquipment_SlotContentCategory");
  table->SlotEquipment_SlotOpenConditional =
      TableLoader<nDataTables::cSlotEquipment_SlotOpenConditional>(
          "SlotEquipment/SlotEquipment_SlotOpenConditional");
  table->SlotEquipment_SlotOpenConditionalAttribute =
      TableLoader<nDataTables::cSlotEquipment_SlotOpenConditionalAttribute>(
          "SlotEquipment/SlotEquipment_SlotOpenConditionalAttribute");
  table->SlotEquipment_UpGradeCost = TableLoader<nDataTables::cSlotEquipment_UpGradeCost>(
      "SlotEquipment/SlotEquipment_UpGradeCost");
  table->SlotEquipment_UpLevelCost = TableLoader<nDataTables::cSlotEquipment_UpLevelCost>(
      "SlotEquipment/SlotEquipment_UpLevelCost");
  table->SlotEquipment_WorldConquestMapping =
      TableLoader<nDataTables::cSlotEquipment_WorldConquestMapping>(
          "SlotEquipment/SlotEquipment_WorldConquestMapping");
}

}  // namespace datatables
