// Table group SlotEquipment: its container and the records of its sheets.
// Readers: datatables::SlotEquipmentTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/BuffEnums.h"
#include "tables/enums/HeroEnums.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/enums/TownEnums.h"
#include "tables/enums/WorldEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cSlotEquipment_Attribute(F) \
  F(::nDataTables::SlotEquipmentGroupType, SlotEquipmentGroupType, NONE) \
  F(::nDataTables::SlotEquipItemType, SlotEquipItemType, NONE) \
  F(int32_t, SlotEquipmentGrade, NONE) \
  F(int32_t, SlotEquipmentLevel, NONE) \
  F(int64_t, Power, NONE) \
  F(int64_t, WorldConquestPower, NONE)
#define NDT_REC_cSlotEquipment_BuildingList(F) \
  F(::nDataTables::SlotEquipItemType, SlotEquipItemType, NONE) \
  F(::nDataTables::BuildingType, BuildingType, NONE) \
  F(int32_t, OrderID, NONE)
#define NDT_REC_cSlotEquipment_Craft(F) \
  F(::nDataTables::SlotEquipItemType, SlotEquipItemType, NONE) \
  F(int32_t, SlotEquipmentGrade, NONE) \
  F(::nDataTables::ItemType, SlotEquipmentCraftMaterialItem, NONE) \
  F(int32_t, SlotEquipmentCraftMaterialItemCount, NONE)
#define NDT_REC_cSlotEquipment_CraftUnLockEquipment(F) \
  F(::nDataTables::SlotEquipItemType, SlotEquipItemType, NONE) \
  F(int32_t, SlotEquipmentGrade, NONE) \
  F(::nDataTables::SlotEquipItemType, CraftUnlockConditionSlotEquipment, NONE) \
  F(int32_t, CraftUnlockConditionSlotEquipmentGrade, NONE)
#define NDT_REC_cSlotEquipment_CraftUnLockItem(F) \
  F(::nDataTables::SlotEquipItemType, SlotEquipItemType, NONE) \
  F(int32_t, SlotEquipmentGrade, NONE) \
  F(::nDataTables::ItemType, CraftUnlockItem, NONE) \
  F(int32_t, CraftUnlockItemCount, NONE)
#define NDT_REC_cSlotEquipment_Decomposition(F) \
  F(::nDataTables::SlotEquipItemType, SlotEquipItemType, NONE) \
  F(int32_t, SlotEquipmentGrade, NONE) \
  F(int32_t, SlotEquipmentLevel, NONE) \
  F(::nDataTables::ItemType, SlotEquipmentDecompositionItem1, NONE) \
  F(int32_t, SlotEquipmentDecompositionItem1Count, NONE)
#define NDT_REC_cSlotEquipment_Display(F) \
  F(::nDataTables::SlotEquipItemType, SlotEquipItemType, NONE) \
  F(int32_t, SlotEquipmentGrade, NONE) \
  F(std::string, SlotEquipmentName, NONE) \
  F(std::string, SlotEquipmentExplan, NONE) \
  F(std::string, SlotEquipmentImage, NONE) \
  F(std::string, SlotEquipmentShadowColor, NONE) \
  F(int32_t, SlotEquipmentOder, NONE) \
  F(::nDataTables::ItemGradeType, ItemIconGrade, NONE) \
  F(std::string, EmptySlotImage, NONE)
#define NDT_REC_cSlotEquipment_FunctionResourceCost(F) \
  F(::nDataTables::SlotEquipItemType, SlotEquipItemType, NONE) \
  F(::nDataTables::SlotEquipmentFunctionType, SlotEquipmentFunctionType, NONE) \
  F(int32_t, SlotEquipmentGrade, NONE) \
  F(int32_t, SlotEquipmentLevel, NONE) \
  F(int64_t, FoodValue, NONE) \
  F(int64_t, WoodValue, NONE) \
  F(int64_t, StoneValue, NONE) \
  F(int64_t, IronValue, NONE) \
  F(int64_t, SilverValue, NONE)
#define NDT_REC_cSlotEquipment_GradeGroupDisplay(F) \
  F(::nDataTables::SlotEquipmentGroupType, SlotEquipmentGroupType, NONE) \
  F(int32_t, SlotEquipmentGrade, NONE) \
  F(std::string, SlotEquipmentName, NONE)
#define NDT_REC_cSlotEquipment_GroupSlotInfo(F) \
  F(::nDataTables::SlotEquipmentGroupType, SlotEquipmentGroupType, NONE) \
  F(::nDataTables::SlotContentCategoryType, SlotContentCategoryType, NONE) \
  F(std::string, CategoryUseType, NONE) \
  F(::nDataTables::SlotEquipmentSlotType, SlotEquipmentSlotType, NONE) \
  F(int32_t, SlotNameStringKey, NONE)
#define NDT_REC_cSlotEquipment_InitCraft(F) \
  F(::nDataTables::SlotEquipItemType, SlotEquipItemType, NONE) \
  F(int32_t, SlotEquipmentGrade, NONE)
#define NDT_REC_cSlotEquipment_InitSlot(F) \
  F(::nDataTables::SlotEquipmentGroupType, SlotEquipmentGroupType, NONE) \
  F(::nDataTables::SlotContentCategoryType, SlotContentCategoryType, NONE) \
  F(std::string, CategoryUseType, NONE) \
  F(::nDataTables::SlotEquipmentSlotType, SlotEquipmentSlotType, NONE)
#define NDT_REC_cSlotEquipment_MaxGrade(F) \
  F(::nDataTables::SlotEquipItemType, SlotEquipItemType, NONE) \
  F(int32_t, SlotEquipmentMaxGrade, NONE)
#define NDT_REC_cSlotEquipment_MaxLevel(F) \
  F(::nDataTables::SlotEquipItemType, SlotEquipItemType, NONE) \
  F(int32_t, SlotEquipmentGrade, NONE) \
  F(int32_t, SlotEquipmentMaxLevel, NONE)
#define NDT_REC_cSlotEquipment_PassiveEffect(F) \
  F(::nDataTables::SlotEquipmentGroupType, SlotEquipmentGroupType, NONE) \
  F(::nDataTables::SlotContentCategoryType, SlotContentCategoryType, NONE) \
  F(std::string, CategoryUseType, NONE) \
  F(::nDataTables::SlotEquipmentSlotType, SlotEquipmentSlotType, NONE) \
  F(::nDataTables::SlotEquipItemType, SlotEquipItemType, NONE) \
  F(int32_t, SlotEquipmentGrade, NONE) \
  F(int32_t, SlotEquipmentLevel, NONE) \
  F(::nDataTables::EffectTypeID, EffectTypeID, NONE) \
  F(float, EffectValue, NONE) \
  F(int32_t, EffectDisplayConditional, NONE)
#define NDT_REC_cSlotEquipment_SlotAttribute(F) \
  F(::nDataTables::SlotEquipmentGroupType, SlotEquipmentGroupType, NONE) \
  F(::nDataTables::SlotContentCategoryType, SlotContentCategoryType, NONE) \
  F(std::string, CategoryUseType, NONE) \
  F(::nDataTables::SlotEquipmentSlotType, SlotEquipmentSlotType, NONE) \
  F(::nDataTables::SlotEquipItemType, SlotEquipItemType, NONE)
#define NDT_REC_cSlotEquipment_SlotContentCategory(F) \
  F(::nDataTables::SlotContentCategoryType, SlotContentCategoryType, NONE) \
  F(std::string, CategoryUseType, NONE)
#define NDT_REC_cSlotEquipment_SlotOpenConditional(F) \
  F(::nDataTables::OpenConditionalType, OpenConditionalType, NONE) \
  F(std::string, ConditionalUseType, NONE)
#define NDT_REC_cSlotEquipment_SlotOpenConditionalAttribute(F) \
  F(::nDataTables::SlotEquipmentGroupType, SlotEquipmentGroupType, NONE) \
  F(::nDataTables::SlotContentCategoryType, SlotContentCategoryType, NONE) \
  F(std::string, CategoryUseType, NONE) \
  F(::nDataTables::SlotEquipmentSlotType, SlotEquipmentSlotType, NONE) \
  F(::nDataTables::OpenConditionalType, OpenConditionalType, NONE) \
  F(std::string, SlotOpenPurpose, NONE) \
  F(int64_t, ConditionalValue, NONE)
#define NDT_REC_cSlotEquipment_UpGradeCost(F) \
  F(::nDataTables::SlotEquipItemType, SlotEquipItemType, NONE) \
  F(int32_t, SlotEquipmentGrade, NONE) \
  F(::nDataTables::ItemType, SlotEquipmentUpGradeMaterialItem, NONE) \
  F(int32_t, SlotEquipmentUpgradeMaterialItemCount, NONE)
#define NDT_REC_cSlotEquipment_UpLevelCost(F) \
  F(::nDataTables::SlotEquipItemType, SlotEquipItemType, NONE) \
  F(int32_t, SlotEquipmentGrade, NONE) \
  F(int32_t, SlotEquipmentLevel, NONE) \
  F(::nDataTables::ItemType, SlotEquipmentUpLevelMaterialItem, NONE) \
  F(int32_t, SlotEquipmentUpLevelMaterialItemCount, NONE)
#define NDT_REC_cSlotEquipment_WorldConquestMapping(F) \
  F(::nDataTables::SlotEquipmentGroupType, SlotEquipmentGroupType, NONE) \
  F(::nDataTables::WorldConquestPowerType, WorldConquestPowerType, NONE)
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

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cSlotEquipmentTable> SlotEquipmentTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cSlotEquipmentTable> table);
}  // namespace datatables
