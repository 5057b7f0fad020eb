/*
 * Merges reward lists, opens fixed reward boxes into their contents, and fills in the ribbons on
 * shop goods. Merging adds counts per item or resource kind and saturates at the 64-bit limits.
 * Box opening finds the box row in the item table, then asks the reward table for the contents
 * under that row's reward index. The ribbon setters switch on the same type number, one choosing
 * the sprite and the other the text.
 */
#include "rules/item/RewardUtils.h"

#include "tables/groups/RewardTable.h"

#include <algorithm>
#include <unordered_map>

#include "base/SaturatingCast.h"

#include "engine/Object.h"
#include "rules/device/TableCache.h"
#include "rules/text/LocalText.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace rules::GameUtils {

namespace {

// Linear search per call and no filter on the count, unlike AddInvenItem, which skips entries of 0
// or less.
void AddCount(std::vector<InvenItem>& list, const InvenItem& item) {
  auto it = std::find_if(list.begin(), list.end(),
                         [&](const InvenItem& e) { return e.ItemType == item.ItemType; });
  if (it == list.end())
    list.push_back(item);
  else
    it->ItemCount = base::SaturatingAdd(it->ItemCount, item.ItemCount);
}

const nDataTables::cItem_FixedRewardBox* FindBox(const nDataTables::cItemTable& items,
                                                 nDataTables::ItemType type) {
  for (const auto& row : items.Item_FixedRewardBox)
    if (row.ItemTypeNum == type) return &row;
  return nullptr;
}

}  // namespace

void AddInvenItem(std::vector<InvenItem>& list, const std::vector<InvenItem>* added) {
  if (!added) return;
  // Each kind's place in the list, found in constant time: a reward of 10^4 entries of few
  // kinds costs its length, not its length times the kinds.
  std::unordered_map<uint16_t, std::size_t> at;
  at.reserve(list.size());
  // emplace keeps the first index of a kind, so if `list` already repeats one, additions go to its
  // first entry and the later ones stay as they are.
  for (std::size_t i = 0; i < list.size(); ++i) at.emplace(list[i].ItemType, i);
  for (const InvenItem& item : *added) {
    if (item.ItemCount <= 0) continue;
    // list.size() is the index the item will have if it is pushed, so it must be read before
    // push_back. With two kinds in the list, a third is recorded at index 2, and its next
    // occurrence adds to that entry.
    const auto [it, fresh] = at.emplace(item.ItemType, list.size());
    if (fresh)
      list.push_back(item);
    else
      list[it->second].ItemCount = base::SaturatingAdd(list[it->second].ItemCount, item.ItemCount);
  }
}

std::vector<InvenItem> MergedByItem(const std::vector<InvenItem>& items) {
  std::vector<InvenItem> merged;
  // Starting from an empty list leaves one entry per kind, in the order first met, without counts
  // of 0 or less.
  AddInvenItem(merged, &items);
  return merged;
}

void AddResource(std::vector<Resource>& list, const std::vector<Resource>* added) {
  if (!added) return;
  for (const Resource& r : *added)
    if (r.Amount != 0) AddResource(list, &r);
}

void AddResource(std::vector<Resource>& list, const Resource* added) {
  if (!added) return;
  auto it = std::find_if(list.begin(), list.end(),
                         [&](const Resource& e) { return e.Type == added->Type; });
  // An existing entry is kept even when its sum comes to 0; only a new entry must be non-zero.
  if (it != list.end())
    it->Amount = base::SaturatingAdd(it->Amount, added->Amount);
  else if (added->Amount != 0)
    list.push_back(*added);
}

std::vector<InvenItem> GetFixedRewardItemCheckDecomposition(std::span<const InvenItem> list,
                                                            const FixRewardItems& rewardItems) {
  std::vector<InvenItem> out;
  const auto items = datatables::ItemTable();
  // The list is walked from its end, so the output runs in reverse, while the contents of each box
  // keep their own order.
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    const auto* box = FindBox(*items, static_cast<nDataTables::ItemType>(it->ItemType));
    // Items that are not boxes, boxes with another display type, and all boxes when no content
    // source is given stay as they are.
    if (!box || box->RewardDisplayType != 1 || !rewardItems) {
      out.push_back(*it);
      continue;
    }
    // Contents merge into entries already in the output, but plain items are appended unmerged.
    // For a box holding 2 A, followed by 1 A, the plain A comes first and grows to 3; with the
    // plain A listed before the box, two separate entries of A result.
    for (const InvenItem& content : rewardItems(box->FixRewardIDX)) AddCount(out, content);
  }
  return out;
}

std::vector<InvenItem> GetFixedRewardItemCheckDecomposition(std::span<const InvenItem> list) {
  const auto rewards = datatables::RewardTable();
  // Capturing by reference is sound because the callback is used only before this function
  // returns.
  return GetFixedRewardItemCheckDecomposition(list, [&rewards](int32_t idx) {
    return rewards->GetRewardItemList(nDataTables::CommonRewardTypeGroup::CRTG_FixReward, idx);
  });
}

// No value means the item is not a fixed reward box. RewardDisplayType is not consulted, so boxes
// that the decomposition above leaves closed are opened here too.
std::optional<std::vector<InvenItem>> FixedRewardBoxContents(uint16_t itemType) {
  const auto* box = FindBox(*datatables::ItemTable(), static_cast<nDataTables::ItemType>(itemType));
  if (!box) return std::nullopt;
  return datatables::RewardTable()->GetRewardItemList(
      nDataTables::CommonRewardTypeGroup::CRTG_FixReward, box->FixRewardIDX);
}

// Takes the largest numeral that still fits, again and again. The table must stay in descending
// order with the subtractive pairs in it: 1994 gives M, CM, XC, IV. Zero and negative numbers give
// an empty string.
std::string IntToRomanAlphabet(int32_t number) {
  static constexpr struct {
    int32_t value;
    const char* text;
  } kNumerals[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"},
                   {90, "XC"},  {50, "L"},   {40, "XL"}, {10, "X"},   {9, "IX"},
                   {5, "V"},    {4, "IV"},   {1, "I"}};
  std::string out;
  for (const auto& n : kNumerals) {
    while (number >= n.value) {
      out += n.text;
      number -= n.value;
    }
  }
  return out;
}

}  // namespace rules::GameUtils

namespace rules::GameUtils {

namespace {
enum GoodsRibbonType : int32_t { GRT_None = 0, GRT_HotSale = 1, GRT_New = 2, GRT_Discount = 3 };
}

void SetRibbonSpriteName(int32_t type, widgets::UISprite* sprite) {
  if (!sprite) return;
  switch (type) {
    case GRT_HotSale:
      sprite->SetSpriteName("ribbon_3");
      break;
    case GRT_New:
      sprite->SetSpriteName("ribbon_2");
      break;
    case GRT_Discount:
      sprite->SetSpriteName("ribbon_1");
      break;
    default:
      // An unknown type, or none, hides the whole object. The cases above only set the sprite name
      // and do not switch a hidden object back on.
      sprite->GetObject().SetActive(false);
  }
}

void SetRibbonName(int32_t type, widgets::UILabel* label, int32_t discountRate) {
  if (!label) return;
  switch (type) {
    case GRT_HotSale:
      label->SetText(LocalText("String_UI_InventoryShop", 10035));
      break;
    case GRT_New:
      label->SetText(LocalText("String_UI_InventoryShop", 10042));
      break;
    case GRT_Discount:
      // `discountRate` is used for this type alone; the other ribbons ignore it.
      label->SetText(LocalText("String_UI_InventoryShop", 10036, discountRate));
      break;
    default:
      // The label keeps its previous text here, as hiding is done only by SetRibbonSpriteName, on
      // the sprite's object.
      break;
  }
}

}  // namespace rules::GameUtils
