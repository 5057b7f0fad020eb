// Items: which inventory list holds an item, how many the lord owns, its texts, and what a list
// of needed items lacks or costs in gold coins.
//
//   rules::Inventories inv{holder.Inventory_data ? &holder.Inventory_data->Inven : nullptr, ...};
//   int64_t n = rules::GameUtils::GetItemCount(inv, nDataTables::ItemType::IT_Shield8h);
//
// Item rows come from the row caches (TableCache.h).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "protocol/CoreRecords.h"
#include "rules/device/TableCache.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/TownEnums.h"

namespace rules {

// The lord's inventory lists; null where the list has not arrived yet.
struct Inventories {
  using Slots = std::vector<packet_client2continent::InvenSlot>;
  const Slots* Inven = nullptr;  // the ordinary inventory
  const Slots* ArtifactFragmentList = nullptr;
  const Slots* TicketInventoryList = nullptr;
  const Slots* SlotMaterialInventoryList = nullptr;
};

namespace GameUtils {

using packet_client2continent::InvenItem;
using packet_client2continent::InvenSlot;

const InvenSlot* GetInvenSlot(const Inventories& inv, nDataTables::ItemType _ItemType);
const InvenSlot* GetInvenSlot(const Inventories& inv, uint16_t _ItemType);
int64_t GetItemCount(const Inventories& inv, nDataTables::ItemType _ItemType);
// False (and a debug line) before the ordinary inventory has arrived.
bool CheckHaveItem(const Inventories& inv, nDataTables::ItemType _ItemType, int64_t count = 1);

// None for an absent row.
std::optional<std::string> GetItemName(const nDataTables::cItem_Display* _cItem_Display);
std::optional<std::string> GetItemName(nDataTables::ItemType _ItemType);
std::string GetItemExplain(nDataTables::ItemType _ItemType);
// Empty for a group without a display row.
std::string GetItemDisplayGroupName(nDataTables::ItemDisplayGroupType _ItemDisplayGroupType);
std::string GetItemAmount(const nDataTables::cItem_Display* _cItem_Display);
std::string GetItemAmount(nDataTables::ItemType _ItemType);
std::string GetItemNameAndValue(std::span<const InvenItem> _InvenItemList);
std::string GetNameCountLabel(const InvenItem& _invenItem);

// The needed items the lord lacks, with the missing counts; items owned in full are left out.
std::vector<InvenItem> GetScarceItemList(const Inventories& inv,
                                         std::span<const InvenItem> _NeedInvenItem);
int64_t ConvertItemListToGoldCoin(std::span<const InvenItem> _NeedInvenItem);

// The 24-hour production boost of a resource building; IT_None for any other.
nDataTables::ItemType GetResourceBosstItemType(nDataTables::BuildingType buildingType);

// The gold price of an item a paid request buys. Without the item's price row the purchase is
// refused with a notice (unless `notice` is false): a request is never sent for nothing.
std::optional<int64_t> GetItemPriceForPurchase(nDataTables::ItemType _ItemType, bool notice = true);

}  // namespace GameUtils
}  // namespace rules
