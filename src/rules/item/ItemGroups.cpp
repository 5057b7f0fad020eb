/*
 * Answers questions about items by joining inventory entries or item types to table rows that the
 * caller passes in as spans. The display-group functions share GroupOf, the remaining row lookups
 * mostly go through FindItemRow, and the two "can use" counts end in ItemsFor. An item without a
 * row yields 0, false or an omission, except in GetInvenItemListExceptGroup, which keeps it.
 * Nothing is stored between calls.
 */
#include "rules/item/ItemGroups.h"

#include <algorithm>
#include <cmath>

#include "base/SaturatingCast.h"
#include "core/Debug.h"

namespace rules::GameUtils {

namespace {

// Linear search in which the first matching row wins. The row's enum is narrowed to uint16_t
// because inventory entries carry their item type in that width. The returned pointer refers into
// the caller's rows and lives no longer than they do.
template <class Row>
const Row* FindItemRow(std::span<const Row> rows, uint16_t type) {
  for (const Row& row : rows)
    if (static_cast<uint16_t>(row.ItemTypeNum) == type) return &row;
  return nullptr;
}

// `log` decides whether a missing row leaves a debug line: the yes/no check passes false, the two
// list builders pass true.
const nDataTables::cItemGroup_List* GroupOf(std::span<const nDataTables::cItemGroup_List> groups,
                                            const InvenItem& item, bool log) {
  const nDataTables::cItemGroup_List* row = FindItemRow(groups, item.ItemType);
  if (!row && log)
    core::Debug::Log(
        core::EditorUtil::DebugMessage(item.ItemType, "ItemGroup_List 테이블에 존재하지 않음"));
  return row;
}

// Whole items still useful: the missing amount over the amount of one, rounded up, in single
// precision; none once nothing is missing.
int64_t ItemsFor(double missing, double perItem) {
  // The first test also keeps the division away from zero. With 250 missing and 100 per item, 2.5
  // rounds up to 3, so the last item may overshoot.
  if (perItem <= 0 || missing <= 0) return 0;
  return base::TruncSaturate<int64_t>(
      std::ceil(static_cast<float>(missing) / static_cast<float>(perItem)));
}

}  // namespace

bool CheckExistItemDisplayGroupType(std::span<const nDataTables::cItemGroup_List> groups,
                                    int32_t type, std::span<const InvenItem> items) {
  return std::any_of(items.begin(), items.end(), [&](const InvenItem& item) {
    const auto* row = GroupOf(groups, item, false);
    return row && static_cast<int32_t>(row->ItemDisplayGroupType) == type;
  });
}

std::vector<int32_t> GetItemDisplayGroupTypeList(
    std::span<const nDataTables::cItemGroup_List> groups, std::span<const InvenItem> items) {
  std::vector<int32_t> out;
  for (const InvenItem& item : items) {
    const auto* row = GroupOf(groups, item, true);
    if (!row || row->ItemDisplayGroupType == nDataTables::ItemDisplayGroupType::IDGT_None) continue;
    const auto group = static_cast<int32_t>(row->ItemDisplayGroupType);
    // A linear search of the result drops repeats while keeping the order in which groups were
    // first met.
    if (std::find(out.begin(), out.end(), group) == out.end()) out.push_back(group);
  }
  return out;
}

std::vector<InvenItem> GetInvenItemListExceptGroup(
    std::span<const nDataTables::cItemGroup_List> groups, std::span<const InvenItem> items) {
  std::vector<InvenItem> out;
  for (const InvenItem& item : items) {
    // An item the group sheet lacks still shows on its own row: skipping it would hide a reward
    // the player can win (the shipped resource rewards have no group row).
    const auto* row = GroupOf(groups, item, true);
    if (!row || row->ItemDisplayGroupType == nDataTables::ItemDisplayGroupType::IDGT_None)
      out.push_back(item);
  }
  return out;
}

int64_t GetCountResourceItem(std::span<const nDataTables::cItem_ResourceItem> rows,
                             const std::vector<InvenItem>* list, nDataTables::StackableType type) {
  if (!list) return 0;
  int64_t sum = 0;
  for (const InvenItem& item : *list) {
    for (const auto& row : rows) {
      if (row.ResourceType != type || static_cast<uint16_t>(row.ItemTypeNum) != item.ItemType)
        continue;
      // Amount per item times the number held: 3 items worth 1000 each add 3000. Both steps
      // saturate, so a huge count stays at the limit.
      sum = base::SaturatingAdd(sum, base::SaturatingMul(int64_t{row.ItemAmount}, item.ItemCount));
      // One matching row is enough for an item; going on would count it again if the sheet
      // repeated the pair.
      break;
    }
  }
  return sum;
}

int64_t GetCanUseVIPPointItemCount(std::span<const nDataTables::cItem_VIPpointItem> rows,
                                   nDataTables::ItemType item, int32_t maxVipPoint,
                                   int32_t vipPoint) {
  const auto* row = FindItemRow(rows, static_cast<uint16_t>(item));
  if (!row) return 0;
  // Converting the maximum to double first keeps the subtraction out of 32-bit arithmetic, where
  // it could overflow. At or above the maximum the difference is not positive and the answer is 0.
  return ItemsFor(static_cast<double>(maxVipPoint) - vipPoint, row->VIPpointAmount);
}

int64_t GetCanUseEXPItemCount(std::span<const nDataTables::cItem_ExpItem> rows,
                              std::span<const nDataTables::cLordStatus> levels,
                              nDataTables::ItemType item, int32_t lordLevel, int64_t experience) {
  const auto* row = FindItemRow(rows, static_cast<uint16_t>(item));
  if (!row) return 0;
  int64_t needed = 0;
  // Sums the requirement of each level above the lord's own. At level 3, with levels 4 and 5
  // asking 100 and 200 and 50 experience held, 250 is missing, which takes three items of 100.
  for (const auto& level : levels)
    if (level.LordLevel > lordLevel) needed = base::SaturatingAdd(needed, level.LordRequiredExp);
  return ItemsFor(static_cast<double>(base::SaturatingSub(needed, experience)),
                  static_cast<double>(row->ExpAmount));
}

bool CheckShieldItem(std::span<const nDataTables::cItem_TimeBuffItem> rows,
                     nDataTables::ItemType type) {
  const auto* row = FindItemRow(rows, static_cast<uint16_t>(type));
  // Two buff kinds count as shields; an item without a time-buff row is not one.
  return row && (row->BuffEffectIDType == nDataTables::BuffEffectIDType::BEIT_Shield ||
                 row->BuffEffectIDType == nDataTables::BuffEffectIDType::BEIT_GM_Shield);
}

namespace {
bool UsesItem(const ComposeItemEventInfo& e, nDataTables::ItemType type) {
  // An event may come without a recipe list; it then uses no item.
  if (!e.RecipeList) return false;
  return std::any_of(e.RecipeList->begin(), e.RecipeList->end(),
                     [&](const auto& r) { return r.ItemType == static_cast<uint16_t>(type); });
}
}  // namespace

bool CheckComposeItem(std::span<const ComposeItemEventInfo> events, nDataTables::ItemType type) {
  return std::any_of(events.begin(), events.end(),
                     [&](const auto& e) { return UsesItem(e, type); });
}

// Applies the same test as CheckComposeItem, so the result is empty exactly when that returns
// false for the same arguments. The events are copied in their original order.
std::vector<ComposeItemEventInfo> GetComposeItemInfoList(
    std::span<const ComposeItemEventInfo> events, nDataTables::ItemType type) {
  std::vector<ComposeItemEventInfo> out;
  for (const auto& e : events)
    if (UsesItem(e, type)) out.push_back(e);
  return out;
}

}  // namespace rules::GameUtils
