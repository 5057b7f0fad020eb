/*
 * Turns the slot-equipment sheets into cost and material lists, compares them with what the player
 * holds, and combines the answers into verdicts on unlocking, crafting, levelling and upgrading.
 * Each list getter filters one sheet by type, grade and, where the sheet has it, level; the Enough
 * helpers then test the list entry by entry. Craft unlocks and owned stacks come from
 * GameData::SlotEquipmentData, and its absence reads as nothing unlocked and nothing owned. The
 * CheckPossible functions join these parts, and the notice checks join the level-up and upgrade
 * verdicts. Nothing here spends or changes anything.
 */
#include "rules/hero/SlotEquipmentCrafting.h"

#include <algorithm>

#include "core/Debug.h"
#include "core/GameData.h"
#include "core/SmallHolders.h"
#include "rules/hero/SlotEquipmentRules.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/SlotEquipmentTable.h"

namespace rules::GameUtils {

using nDataTables::SlotEquipItemType;
using nDataTables::SlotEquipmentFunctionType;

namespace {

const nDataTables::cSlotEquipmentTable& Table() { return *datatables::SlotEquipmentTable(); }

// One material per row of (type, grade[, level]).
template <class Row, class Match, class Item, class Count>
std::vector<InvenItem> Materials(const std::vector<Row>& rows, Match match, Item item,
                                 Count count) {
  // The sheets name their item and count columns differently, so the caller passes pointers to
  // members and one loop serves them all. Rows keep their table order.
  std::vector<InvenItem> list;
  for (const auto& r : rows)
    if (match(r))
      list.push_back({.ItemType = static_cast<uint16_t>(r.*item), .ItemCount = r.*count});
  return list;
}

auto Of(SlotEquipItemType type, int grade) {
  // The lambda copies type and grade, so it stays valid after Of returns. Its generic parameter
  // fits any row with these two columns.
  return
      [=](const auto& r) { return r.SlotEquipItemType == type && r.SlotEquipmentGrade == grade; };
}
auto Of(SlotEquipItemType type, int grade, int level) {
  return [=](const auto& r) {
    return r.SlotEquipItemType == type && r.SlotEquipmentGrade == grade &&
           r.SlotEquipmentLevel == level;
  };
}

bool Enough(const std::vector<InvenItem>& items) {
  // Holding exactly the needed count is enough: 5 held against 5 needed passes, 4 fails.
  return std::all_of(items.begin(), items.end(), [](const InvenItem& i) {
    return GetItemCount(static_cast<nDataTables::ItemType>(i.ItemType)) >= i.ItemCount;
  });
}

bool Enough(const std::vector<Resource>& costs) {
  // Same rule for resources; the vector's element type picks the overload, so each list getter can
  // be passed straight in.
  return std::all_of(costs.begin(), costs.end(), [](const Resource& r) {
    return GetMyTotalResourceAmount(static_cast<nDataTables::StackableType>(r.Type)) >= r.Amount;
  });
}

const std::vector<packet_client2continent::SlotEQItemInvenInfo>* GroupStacks(
    SlotEquipItemType type) {
  const auto& data = core::GameData::SlotEquipmentData;
  if (!data) return nullptr;
  // Stacks are keyed by equipment group, not by item type, so callers still have to compare the
  // type. Using find avoids adding an empty group to the shared data. The pointer refers into that
  // data and should not be kept.
  const auto it = data->slotEQInvenItemDic.find(GetSlotEquipmentGroupType(type));
  return it == data->slotEQInvenItemDic.end() ? nullptr : &it->second;
}

}  // namespace

std::vector<Resource> GetSlotEQFunctionCost(SlotEquipItemType type, int grade, int level,
                                            SlotEquipmentFunctionType function) {
  std::vector<Resource> costs;
  for (const auto& r : Table().SlotEquipment_FunctionResourceCost) {
    if (r.SlotEquipItemType != type || r.SlotEquipmentFunctionType != function ||
        r.SlotEquipmentGrade != grade || r.SlotEquipmentLevel != level)
      continue;
    using S = nDataTables::StackableType;
    // The row has one column per resource, and this pairs each with its resource type. The order
    // here is the order of the resulting list.
    const std::pair<S, int64_t> values[] = {{S::RT_Food, r.FoodValue},
                                            {S::RT_Wood, r.WoodValue},
                                            {S::RT_Stone, r.StoneValue},
                                            {S::RT_Iron, r.IronValue},
                                            {S::RT_SilverCoin, r.SilverValue}};
    // Zero columns are dropped, so the list holds real costs only. A row with Food 200, Wood 0,
    // Stone 0, Iron 0 and Silver 50 gives two entries, food 200 and silver 50.
    for (const auto& [kind, amount] : values)
      if (amount > 0) costs.push_back({.Type = static_cast<uint16_t>(kind), .Amount = amount});
    // The first row matching all four keys is the whole cost; a later duplicate would not be added
    // to it.
    break;
  }
  return costs;
}

bool CheckEnoughSlotEQFunctionCost(SlotEquipItemType type, int grade, int level,
                                   SlotEquipmentFunctionType function) {
  return Enough(GetSlotEQFunctionCost(type, grade, level, function));
}

std::vector<InvenItem> GetSlotEQCraftUnLockNeedMaterialItemList(SlotEquipItemType type, int grade) {
  using R = nDataTables::cSlotEquipment_CraftUnLockItem;
  return Materials(Table().SlotEquipment_CraftUnLockItem, Of(type, grade), &R::CraftUnlockItem,
                   &R::CraftUnlockItemCount);
}

std::vector<InvenItem> GetSlotEQCraftNeedMaterialItemList(SlotEquipItemType type, int grade) {
  using R = nDataTables::cSlotEquipment_Craft;
  return Materials(Table().SlotEquipment_Craft, Of(type, grade), &R::SlotEquipmentCraftMaterialItem,
                   &R::SlotEquipmentCraftMaterialItemCount);
}

std::vector<InvenItem> GetSlotEQLevelUpNeedMaterialItemList(SlotEquipItemType type, int grade,
                                                            int level) {
  using R = nDataTables::cSlotEquipment_UpLevelCost;
  // The level is the one the item has now, not the one it would reach.
  return Materials(Table().SlotEquipment_UpLevelCost, Of(type, grade, level),
                   &R::SlotEquipmentUpLevelMaterialItem, &R::SlotEquipmentUpLevelMaterialItemCount);
}

std::vector<InvenItem> GetSlotEQUpGradeNeedMaterialItemList(SlotEquipItemType type, int grade) {
  using R = nDataTables::cSlotEquipment_UpGradeCost;
  // Upgrade materials depend on type and grade alone, while the upgrade's resource cost is also
  // looked up by level.
  return Materials(Table().SlotEquipment_UpGradeCost, Of(type, grade),
                   &R::SlotEquipmentUpGradeMaterialItem, &R::SlotEquipmentUpgradeMaterialItemCount);
}

std::vector<InvenItem> GetSlotEQDecompositionItemList(SlotEquipItemType type, int grade, int level,
                                                      int64_t count) {
  using R = nDataTables::cSlotEquipment_Decomposition;
  auto items =
      Materials(Table().SlotEquipment_Decomposition, Of(type, grade, level),
                &R::SlotEquipmentDecompositionItem1, &R::SlotEquipmentDecompositionItem1Count);
  // The sheet gives the yield of one item, so it is scaled by the number decomposed: a row of 3
  // with count 4 gives 12. The list is a copy, so the table stays untouched.
  for (auto& i : items) i.ItemCount *= count;
  return items;
}

std::vector<Resource> GetSlotEQDecompositionCost(SlotEquipItemType type, int grade, int level,
                                                 int64_t count) {
  auto costs =
      GetSlotEQFunctionCost(type, grade, level, SlotEquipmentFunctionType::SEFT_Decomposition);
  // Scaled like the yield. Since this happens before the comparison,
  // CheckEnoughSlotEQDecompositioCost tests the price of the whole batch.
  for (auto& c : costs) c.Amount *= count;
  return costs;
}

bool CheckEnoughSlotEQCraftUnLockMaterialItem(SlotEquipItemType type, int grade) {
  return Enough(GetSlotEQCraftUnLockNeedMaterialItemList(type, grade));
}
bool CheckEnoughSlotEQCraftMaterialItem(SlotEquipItemType type, int grade) {
  return Enough(GetSlotEQCraftNeedMaterialItemList(type, grade));
}
bool CheckEnoughSlotEQLevelUpMaterialItem(SlotEquipItemType type, int grade, int level) {
  return Enough(GetSlotEQLevelUpNeedMaterialItemList(type, grade, level));
}
bool CheckEnoughSlotEQUpGradeMaterialItem(SlotEquipItemType type, int grade) {
  return Enough(GetSlotEQUpGradeNeedMaterialItemList(type, grade));
}
bool CheckEnoughSlotEQDecompositioCost(SlotEquipItemType type, int grade, int level,
                                       int64_t count) {
  return Enough(GetSlotEQDecompositionCost(type, grade, level, count));
}

bool CheckSlotEQCraftUnLockState(SlotEquipItemType type, int grade) {
  const auto& data = core::GameData::SlotEquipmentData;
  if (!data) return false;
  // Being in the list is what makes a craft unlocked. An unlock is held per type and grade, so one
  // grade says nothing about another.
  return std::any_of(data->slotEQCraftInfoList.begin(), data->slotEQCraftInfoList.end(),
                     [&](const auto& c) {
                       return c.EquipItemType == static_cast<uint16_t>(type) && c.Grade == grade;
                     });
}

bool CheckSlotEQCraftUnLockPreCondition(SlotEquipItemType type, int grade) {
  // Every condition row of the item must already be unlocked, and an item without rows passes.
  // Only direct conditions are tested: if grade 3 requires grade 2, the conditions of grade 2 are
  // not looked at again.
  for (const auto& r : Table().SlotEquipment_CraftUnLockEquipment)
    if (Of(type, grade)(r) &&
        !CheckSlotEQCraftUnLockState(r.CraftUnlockConditionSlotEquipment,
                                     r.CraftUnlockConditionSlotEquipmentGrade))
      return false;
  return true;
}

int GetSlotEQMaxLevel(SlotEquipItemType type, int grade) {
  for (const auto& r : Table().SlotEquipment_MaxLevel)
    if (Of(type, grade)(r)) return r.SlotEquipmentMaxLevel;
  // A missing row is logged because the returned 0 would otherwise look like an ordinary cap.
  core::Debug::Log(
      core::EditorUtil::DebugMessage(base::EnumName(type), grade, "가 테이블에 없음(MaxLevel)"));
  return 0;
}

bool CheckSlotEQMaxLevelState(SlotEquipItemType type, int grade, int level) {
  // At or above the cap counts as full: with a cap of 10, levels 10 and 11 are full and 9 is not.
  return level >= GetSlotEQMaxLevel(type, grade);
}

int GetSlotEQMaxGrade(SlotEquipItemType type) {
  for (const auto& r : Table().SlotEquipment_MaxGrade)
    if (r.SlotEquipItemType == type) return r.SlotEquipmentMaxGrade;
  // With 0 as the top grade, CheckPossibleSlotEQUpGrade refuses a type without a row at grade 0
  // and above.
  return 0;
}

bool CheckSlotEQMaxGradeState(SlotEquipItemType type, int grade) {
  return grade >= GetSlotEQMaxGrade(type);
}

bool CheckHaveUpperGradeSlotItem(SlotEquipItemType type, int grade) {
  const auto* stacks = GroupStacks(type);
  // The type test is needed because the stacks come from the whole group. The comparison is
  // strict, so a stack of the same grade does not count.
  return stacks && std::any_of(stacks->begin(), stacks->end(), [&](const auto& s) {
           return s.EquipItemType == static_cast<uint16_t>(type) && s.Grade > grade;
         });
}

bool CheckHaveUpperLevelSlotItem(SlotEquipItemType type, int grade, int level) {
  const auto* stacks = GroupStacks(type);
  // Levels are compared within one grade only; a higher grade at a lower level is left to
  // CheckHaveUpperGradeSlotItem.
  return stacks && std::any_of(stacks->begin(), stacks->end(), [&](const auto& s) {
           return s.EquipItemType == static_cast<uint16_t>(type) && s.Grade == grade &&
                  s.Level > level;
         });
}

bool CheckPossibleSlotEQCraftUnLock(SlotEquipItemType type, int grade) {
  // An already unlocked craft must fail here, or the unlock would be offered again. All four
  // answers are computed before they are joined, so a failing first one does not skip the others.
  const bool locked = !CheckSlotEQCraftUnLockState(type, grade);
  const bool cost =
      CheckEnoughSlotEQFunctionCost(type, grade, 1, SlotEquipmentFunctionType::SEFT_CraftUnLock);
  const bool materials = CheckEnoughSlotEQCraftUnLockMaterialItem(type, grade);
  const bool before = CheckSlotEQCraftUnLockPreCondition(type, grade);
  return locked && cost && materials && before;
}

bool CheckPossibleSlotEQCraft(SlotEquipItemType type, int grade) {
  const bool unlocked = CheckSlotEQCraftUnLockState(type, grade);
  const bool cost =
      CheckEnoughSlotEQFunctionCost(type, grade, 1, SlotEquipmentFunctionType::SEFT_Craft);
  const bool materials = CheckEnoughSlotEQCraftMaterialItem(type, grade);
  return unlocked && cost && materials;
}

bool CheckPossibleSlotEQLevelUp(SlotEquipItemType type, int grade, int level) {
  // Testing the cap separately matters: at full level a missing cost row would give empty lists,
  // and those pass both Enough checks.
  const bool below = !CheckSlotEQMaxLevelState(type, grade, level);
  const bool cost =
      CheckEnoughSlotEQFunctionCost(type, grade, level, SlotEquipmentFunctionType::SEFT_UpLevel);
  const bool materials = CheckEnoughSlotEQLevelUpMaterialItem(type, grade, level);
  return below && cost && materials;
}

bool CheckPossibleSlotEQUpGrade(SlotEquipItemType type, int grade, int level) {
  const bool cost =
      CheckEnoughSlotEQFunctionCost(type, grade, level, SlotEquipmentFunctionType::SEFT_UpGrade);
  const bool materials = CheckEnoughSlotEQUpGradeMaterialItem(type, grade);
  // This is the exact opposite of the cap test in CheckPossibleSlotEQLevelUp, so one item can
  // never be ready for both. With level cap 10 and top grade 5, a grade 2 item can upgrade at
  // level 10 but not at 9, and a grade 5 item cannot upgrade at all.
  const bool full = level >= GetSlotEQMaxLevel(type, grade);
  const bool belowTop = grade < GetSlotEQMaxGrade(type);
  return cost && materials && full && belowTop;
}

bool CheckSlotEQNotiState(const packet_client2continent::OpenSlotEQItemInfo& slot) {
  // A slot with type 0 is answered before the lookups, which also keeps GetSlotEQMaxLevel from
  // logging a missing row for it.
  if (slot.EquipItemType == 0) return false;
  const auto type = static_cast<SlotEquipItemType>(slot.EquipItemType);
  // The upgrade is examined only when levelling up is not possible. Either one is enough for the
  // notice.
  return CheckPossibleSlotEQLevelUp(type, slot.Grade, slot.Level) ||
         CheckPossibleSlotEQUpGrade(type, slot.Grade, slot.Level);
}

bool CheckSlotEQNotiState(const packet_client2continent::SlotEQItemInvenInfo& stack) {
  const auto type = static_cast<SlotEquipItemType>(stack.EquipItemType);
  // The same two questions for an inventory stack, judged by its type, grade and level; the number
  // of items in the stack plays no part.
  return CheckPossibleSlotEQLevelUp(type, stack.Grade, stack.Level) ||
         CheckPossibleSlotEQUpGrade(type, stack.Grade, stack.Level);
}

}  // namespace rules::GameUtils
