// Slot equipment: gems in the gem museum's slots and emblems in the slots of single buildings.
// The slot look-ups, the use type's number and text forms, the passive effects of placed items,
// the power they add to the lord's, and the list order.
//
//   auto effects =
//   rules::GameUtils::GetSlotEQAllPassiveEffect(SlotEquipmentGroupType::SEGT_GemMuseum); double
//   power = rules::GameUtils::GetSlotEQAllPower();
//
// Slot records are compared on all four key numbers; table rows carry the use type as the
// member name of the category's enumeration and match category-aware: on all four values for a
// category other than SCCT_None, else on group and slot alone.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/CoreRecords.h"
#include "protocol/SocialRecords.h"
#include "rules/hero/PowerScale.h"
#include "rules/text/ColorAndFlags.h"
#include "tables/enums/HeroEnums.h"
#include "tables/enums/ShopEventEnums.h"
#include "widgets/Widget.h"

namespace rules::GameUtils {

using packet_client2continent::OpenSlotEQItemInfo;
using packet_client2continent::SlotEQItemInvenInfo;

// "" and "0" are 0 without a table look-up; an unknown category or member is 0.
uint16_t ConvertSlotEQCategoryUseTypeToUshort(nDataTables::SlotContentCategoryType category,
                                              const std::string& useType);
// The name of the member at that position of the category's enumeration; "" for 0.
std::string ConvertSlotEQCategoryUseTypeToString(nDataTables::SlotContentCategoryType category,
                                                 uint16_t useType);

bool CheckSlotUnLockState(nDataTables::SlotEquipmentGroupType group,
                          nDataTables::SlotContentCategoryType category, uint16_t useType,
                          nDataTables::SlotEquipmentSlotType slot);
const OpenSlotEQItemInfo* GetSlotInfo(nDataTables::SlotEquipmentGroupType group,
                                      nDataTables::SlotContentCategoryType category,
                                      uint16_t useType, nDataTables::SlotEquipmentSlotType slot);
bool CheckSlotUnLockState(nDataTables::SlotEquipmentGroupType group,
                          nDataTables::SlotContentCategoryType category, const std::string& useType,
                          nDataTables::SlotEquipmentSlotType slot);
bool CheckSlotUnLockState(nDataTables::SlotEquipmentGroupType group,
                          nDataTables::SlotEquipmentSlotType slot);
const OpenSlotEQItemInfo* GetSlotInfo(nDataTables::SlotEquipmentGroupType group,
                                      nDataTables::SlotContentCategoryType category,
                                      const std::string& useType,
                                      nDataTables::SlotEquipmentSlotType slot);
const OpenSlotEQItemInfo* GetSlotInfo(nDataTables::SlotEquipmentGroupType group,
                                      nDataTables::SlotEquipmentSlotType slot);
// Locked, and its opening condition (if any) holds.
bool CheckPossibleSlotUnLock(nDataTables::SlotEquipmentGroupType group,
                             nDataTables::SlotContentCategoryType category,
                             const std::string& useType, nDataTables::SlotEquipmentSlotType slot);
bool CheckPossibleSlotUnLock(nDataTables::SlotEquipmentGroupType group,
                             nDataTables::SlotContentCategoryType category, uint16_t useType,
                             nDataTables::SlotEquipmentSlotType slot);
bool CheckPossibleSlotUnLock(nDataTables::SlotEquipmentGroupType group,
                             nDataTables::SlotEquipmentSlotType slot);
std::string GetSlotName(nDataTables::SlotEquipmentGroupType group,
                        nDataTables::SlotContentCategoryType category, const std::string& useType,
                        nDataTables::SlotEquipmentSlotType slot);
std::string GetSlotName(nDataTables::SlotEquipmentGroupType group,
                        nDataTables::SlotContentCategoryType category, uint16_t useType,
                        nDataTables::SlotEquipmentSlotType slot);
std::string GetSlotName(nDataTables::SlotEquipmentGroupType group,
                        nDataTables::SlotEquipmentSlotType slot);
// Some open slot of that use type holds exactly this stack's item.
bool CheckEquipedSlotItem(const SlotEQItemInvenInfo& stack, uint16_t useType);
bool CheckEquipedSlotItem(nDataTables::SlotEquipmentGroupType group,
                          nDataTables::SlotEquipmentSlotType slot);
// The slot is open and empty, and a held stack (count 1 or more) of an accepted type exists.
bool CheckPossibleEquipItemInEmptySlot(nDataTables::SlotEquipmentGroupType group,
                                       nDataTables::SlotContentCategoryType category,
                                       uint16_t useType, nDataTables::SlotEquipmentSlotType slot);
nDataTables::SlotEquipmentGroupType GetSlotEquipmentGroupType(nDataTables::SlotEquipItemType type);

using SlotEQEffect = packet_client2continent::Effect;
// Each effect type once, in the order of its first row, with its rows' values added.
std::vector<SlotEQEffect> GetSlotEQPassiveEffect(nDataTables::SlotEquipmentGroupType group,
                                                 nDataTables::SlotContentCategoryType category,
                                                 const std::string& useType,
                                                 nDataTables::SlotEquipmentSlotType slot,
                                                 nDataTables::SlotEquipItemType type, int grade,
                                                 int level);
std::vector<SlotEQEffect> GetSlotEQPassiveEffect(nDataTables::SlotEquipmentGroupType group,
                                                 nDataTables::SlotContentCategoryType category,
                                                 uint16_t useType,
                                                 nDataTables::SlotEquipmentSlotType slot,
                                                 nDataTables::SlotEquipItemType type, int grade,
                                                 int level);
std::vector<SlotEQEffect> GetSlotEQPassiveEffect(nDataTables::SlotEquipmentGroupType group,
                                                 nDataTables::SlotEquipmentSlotType slot,
                                                 nDataTables::SlotEquipItemType type, int grade,
                                                 int level);
// The group's filled open slots, lowest slot first, merged.
std::vector<SlotEQEffect> GetSlotEQAllPassiveEffect(nDataTables::SlotEquipmentGroupType group);
std::vector<SlotEQEffect> GetSlotEQDictionaryPassiveEffect(nDataTables::SlotEquipItemType type,
                                                           int grade, int level);

// The attribute row's Power (or world-conquest power) of each filled open slot of the group.
double GetSlotEQPower(nDataTables::SlotEquipmentGroupType group,
                      PowerScale scale = PowerScale::Ordinary);
double GetSlotEQAllPower();

std::string GetSlotEQName(nDataTables::SlotEquipItemType type, int grade);
std::string GetSlotEQExplain(nDataTables::SlotEquipItemType type, int grade);
std::string GetSlotEQGradeNameString(nDataTables::SlotEquipmentGroupType group, int grade);
// Empty without the display row.
std::string GetSlotEQSprite(nDataTables::SlotEquipItemType type, int grade);
// Components from 0 to 1; transparent black without the display row.
widgets::Color GetSlotEQShadowColor(nDataTables::SlotEquipItemType type, int grade);
// Opaque white without the display row.
Color32 GetSlotEQBGColor(nDataTables::SlotEquipItemType type, int grade);

// Higher grade, then higher level, then lower item type first.
int SortSlotEQ(const SlotEQItemInvenInfo& a, const SlotEQItemInvenInfo& b);
int SortSlotEQ(const OpenSlotEQItemInfo& a, const OpenSlotEQItemInfo& b);

}  // namespace rules::GameUtils
