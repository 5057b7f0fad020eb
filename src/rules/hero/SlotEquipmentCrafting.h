// Slot equipment's functions: what unlocking a craft, crafting, levelling up, upgrading and
// decomposing cost in resources and materials, the level and grade caps, and the verdicts the
// gem-museum and emblem screens (and their red dots) ask.
//
//   if (rules::GameUtils::CheckPossibleSlotEQLevelUp(type, grade, level)) ...;
//   auto back = rules::GameUtils::GetSlotEQDecompositionItemList(type, grade, level, count);
//
// Crafting and its unlock cost the level-1 row; the others the item's own level. No cost or
// material row is an empty list, which any check passes.
#pragma once

#include <cstdint>
#include <vector>

#include "protocol/CoreRecords.h"
#include "protocol/SocialRecords.h"
#include "tables/enums/HeroEnums.h"

namespace rules::GameUtils {

using packet_client2continent::InvenItem;
using packet_client2continent::Resource;

std::vector<Resource> GetSlotEQFunctionCost(nDataTables::SlotEquipItemType type, int grade,
                                            int level,
                                            nDataTables::SlotEquipmentFunctionType function);
bool CheckEnoughSlotEQFunctionCost(nDataTables::SlotEquipItemType type, int grade, int level,
                                   nDataTables::SlotEquipmentFunctionType function);
std::vector<InvenItem> GetSlotEQCraftUnLockNeedMaterialItemList(nDataTables::SlotEquipItemType type,
                                                                int grade);
std::vector<InvenItem> GetSlotEQCraftNeedMaterialItemList(nDataTables::SlotEquipItemType type,
                                                          int grade);
std::vector<InvenItem> GetSlotEQLevelUpNeedMaterialItemList(nDataTables::SlotEquipItemType type,
                                                            int grade, int level);
std::vector<InvenItem> GetSlotEQUpGradeNeedMaterialItemList(nDataTables::SlotEquipItemType type,
                                                            int grade);
// What decomposing `count` such items gives back.
std::vector<InvenItem> GetSlotEQDecompositionItemList(nDataTables::SlotEquipItemType type,
                                                      int grade, int level, int64_t count = 1);
std::vector<Resource> GetSlotEQDecompositionCost(nDataTables::SlotEquipItemType type, int grade,
                                                 int level, int64_t count);
bool CheckEnoughSlotEQCraftUnLockMaterialItem(nDataTables::SlotEquipItemType type, int grade);
bool CheckEnoughSlotEQCraftMaterialItem(nDataTables::SlotEquipItemType type, int grade);
bool CheckEnoughSlotEQLevelUpMaterialItem(nDataTables::SlotEquipItemType type, int grade,
                                          int level);
bool CheckEnoughSlotEQUpGradeMaterialItem(nDataTables::SlotEquipItemType type, int grade);
bool CheckEnoughSlotEQDecompositioCost(nDataTables::SlotEquipItemType type, int grade, int level,
                                       int64_t count);

bool CheckSlotEQCraftUnLockState(nDataTables::SlotEquipItemType type, int grade);
bool CheckSlotEQCraftUnLockPreCondition(nDataTables::SlotEquipItemType type, int grade);
// 0 without a row (the item then counts as fully levelled).
int GetSlotEQMaxLevel(nDataTables::SlotEquipItemType type, int grade);
bool CheckSlotEQMaxLevelState(nDataTables::SlotEquipItemType type, int grade, int level);
int GetSlotEQMaxGrade(nDataTables::SlotEquipItemType type);
bool CheckSlotEQMaxGradeState(nDataTables::SlotEquipItemType type, int grade);
// Stacks of the type's group in the inventory, whatever their count.
bool CheckHaveUpperGradeSlotItem(nDataTables::SlotEquipItemType type, int grade);
bool CheckHaveUpperLevelSlotItem(nDataTables::SlotEquipItemType type, int grade, int level);

bool CheckPossibleSlotEQCraftUnLock(nDataTables::SlotEquipItemType type, int grade);
bool CheckPossibleSlotEQCraft(nDataTables::SlotEquipItemType type, int grade);
bool CheckPossibleSlotEQLevelUp(nDataTables::SlotEquipItemType type, int grade, int level);
// Only a fully levelled item below the top grade.
bool CheckPossibleSlotEQUpGrade(nDataTables::SlotEquipItemType type, int grade, int level);
bool CheckSlotEQNotiState(const packet_client2continent::OpenSlotEQItemInfo& slot);
bool CheckSlotEQNotiState(const packet_client2continent::SlotEQItemInvenInfo& stack);

}  // namespace rules::GameUtils
