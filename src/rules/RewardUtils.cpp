/*
 * Merges item and resource lists by type, replaces fixed reward boxes with their contents, and
 * writes numbers as Roman numerals.
 */
#include "rules/RewardUtils.h"

#include <algorithm>

#include "rules/TableCache.h"

namespace rules::GameUtils {

namespace {

// One entry per ItemType: a repeated type only raises the count, and the other fields of the first
// entry stay.
void AddCount(std::vector<InvenItem>& list, const InvenItem& item) {
  auto it = std::find_if(list.begin(), list.end(),
                         [&](const InvenItem& e) { return e.ItemType == item.ItemType; });
  if (it == list.end())
    list.push_back(item);
  else
    it->ItemCount += item.ItemCount;
}

const cItem_FixedRewardBox* FindBox(nDataTables::ItemType type) {
  const auto& rows = RuleTables::Get().Item_FixedRewardBox;
  if (!rows) return nullptr;
  for (const auto& row : *rows)
    if (row.ItemTypeNum == type) return &row;
  return nullptr;
}

}  // namespace

void AddInvenItem(std::vector<InvenItem>& list, const std::vector<InvenItem>* added) {
  if (!added) return;
  for (const InvenItem& item : *added)
    if (item.ItemCount > 0) AddCount(list, item);
}

// Only zero amounts are skipped, so a negative amount lowers the total, whereas AddInvenItem drops
// negative counts.
void AddResource(std::vector<Resource>& list, const std::vector<Resource>* added) {
  if (!added) return;
  for (const Resource& r : *added)
    if (r.Amount != 0) AddResource(list, &r);
}

void AddResource(std::vector<Resource>& list, const Resource* added) {
  if (!added) return;
  auto it = std::find_if(list.begin(), list.end(),
                         [&](const Resource& e) { return e.Type == added->Type; });
  if (it != list.end())
    it->Amount += added->Amount;
  else if (added->Amount != 0)
    list.push_back(*added);
}

std::vector<InvenItem> GetFixedRewardItemCheckDecomposition(std::span<const InvenItem> list,
                                                            const FixRewardItems& rewardItems) {
  std::vector<InvenItem> out;
  // Walks from the back, so the last item of the list comes first in the result. Box contents are
  // merged by type, while an unopened item is appended as its own entry.
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    const cItem_FixedRewardBox* box = FindBox(static_cast<nDataTables::ItemType>(it->ItemType));
    if (!box || box->RewardDisplayType != 1 || !rewardItems) {
      out.push_back(*it);
      continue;
    }
    for (const InvenItem& content : rewardItems(box->FixRewardIDX)) AddCount(out, content);
  }
  return out;
}

std::string IntToRomanAlphabet(int32_t number) {
  static constexpr struct {
    int32_t value;
    const char* text;
  } kNumerals[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"},
                   {90, "XC"},  {50, "L"},   {40, "XL"}, {10, "X"},   {9, "IX"},
                   {5, "V"},    {4, "IV"},   {1, "I"}};
  std::string out;
  // The subtractive pairs sit in the descending list, so taking the largest fit is enough: 1994
  // gives M, CM, XC, IV. Zero and negative numbers give an empty string.
  for (const auto& n : kNumerals) {
    while (number >= n.value) {
      out += n.text;
      number -= n.value;
    }
  }
  return out;
}

}  // namespace rules::GameUtils
