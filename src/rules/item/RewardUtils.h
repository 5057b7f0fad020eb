// Merging item and resource lists, fixed reward boxes shown as their contents, Roman numerals.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "protocol/CoreRecords.h"

namespace rules::GameUtils {

using packet_client2continent::InvenItem;
using packet_client2continent::Resource;

// Adds each item with a positive count to the first entry of its type, or appends it; counts
// saturate.
void AddInvenItem(std::vector<InvenItem>& _InvenItemList,
                  const std::vector<InvenItem>* _AddedInvenItemList);
// The one merge of a received list (mail, claim, gift) by item, in first-seen order, before any
// flight, cell or log line is made of it: one entry a kind, positive counts only.
std::vector<InvenItem> MergedByItem(const std::vector<InvenItem>& items);
void AddResource(std::vector<Resource>& _ResourceList,
                 const std::vector<Resource>* _AddedResourceList);
void AddResource(std::vector<Resource>& _ResourceList, const Resource* _AddedResource);

// The items of a fixed reward index (the reward table's item list).
using FixRewardItems = std::function<std::vector<InvenItem>(int32_t fixRewardIDX)>;
// Boxes shown as contents are replaced by their contents, walking the list from its end.
std::vector<InvenItem> GetFixedRewardItemCheckDecomposition(
    std::span<const InvenItem> _InvenItemList, const FixRewardItems& rewardItems);
// The same over the shipped fixed-reward rows.
std::vector<InvenItem> GetFixedRewardItemCheckDecomposition(
    std::span<const InvenItem> _InvenItemList);

// The contents of a fixed reward box (its fixed reward rows), or none for a type that is no box.
std::optional<std::vector<InvenItem>> FixedRewardBoxContents(uint16_t itemType);

std::string IntToRomanAlphabet(int32_t number);
inline std::string GetGMNickName() { return "GM"; }

}  // namespace rules::GameUtils

namespace widgets {
class UISprite;
class UILabel;
}  // namespace widgets

namespace rules::GameUtils {

// The ribbon of shop goods; a type without a ribbon hides the sprite.
void SetRibbonSpriteName(int32_t _Type, widgets::UISprite* _Sprite);
// A type without a ribbon leaves the label as it is.
void SetRibbonName(int32_t _Type, widgets::UILabel* _Label, int32_t _DiscountRate);

}  // namespace rules::GameUtils
