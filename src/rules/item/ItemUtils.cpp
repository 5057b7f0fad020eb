/*
 * Connects item types to the lord's inventory lists, to localized texts and to gold prices. An
 * item's table row names the inventory list to search, and the owned counts, the ownership check
 * and the shortage list all rest on that one lookup in GetInvenSlot. The texts follow a similar
 * path, from the display row to a string key to LocalText. Rows or lists that are absent give
 * null, none, zero or empty text instead of failing.
 */
#include "rules/item/ItemUtils.h"

#include "base/SaturatingCast.h"
#include "core/Debug.h"
#include "rules/text/LocalText.h"
#include "rules/text/Notices.h"
#include "tables/groups/ItemTable.h"

namespace rules::GameUtils {

using nDataTables::InventoryLocationType;
using nDataTables::ItemType;

// Only the list named by the item's InventoryLocationType is searched, so an item lying in another
// list is not found. Null can mean no row, a location not handled here, a list that has not
// arrived, or an item not held. The result points into the caller's list and becomes invalid when
// that vector reallocates.
const InvenSlot* GetInvenSlot(const Inventories& inv, ItemType _ItemType) {
  const nDataTables::cItem_List* row = GetItem_List(_ItemType);
  if (!row) return nullptr;
  const Inventories::Slots* list = nullptr;
  switch (row->InventoryLocationType) {
    case InventoryLocationType::ILT_Inventory:
      list = inv.Inven;
      break;
    case InventoryLocationType::ILT_ArtifactFragmentStoreroom:
      list = inv.ArtifactFragmentList;
      break;
    case InventoryLocationType::ILT_Ticket:
      list = inv.TicketInventoryList;
      break;
    case InventoryLocationType::ILT_SlotEquipmentMaterial:
      list = inv.SlotMaterialInventoryList;
      break;
    default:
      return nullptr;
  }
  if (!list) return nullptr;
  for (const InvenSlot& slot : *list)
    if (slot.Item && slot.Item->ItemType == static_cast<uint16_t>(row->ItemTypeNum)) return &slot;
  return nullptr;
}

const InvenSlot* GetInvenSlot(const Inventories& inv, uint16_t _ItemType) {
  return GetInvenSlot(inv, static_cast<ItemType>(_ItemType));
}

int64_t GetItemCount(const Inventories& inv, ItemType _ItemType) {
  const InvenSlot* slot = GetInvenSlot(inv, _ItemType);
  // Takes the count of the first matching slot; counts are not summed over several slots.
  return slot && slot->Item ? slot->Item->ItemCount : 0;
}

bool CheckHaveItem(const Inventories& inv, ItemType _ItemType, int64_t count) {
  // Only the ordinary inventory is tested here. If another list is still absent, its items count
  // as 0 owned, with no debug line.
  if (!inv.Inven) {
    core::Debug::Log(
        core::EditorUtil::DebugMessage("GameData.MyTownInfo.Inventory_data 이 null 입니다."));
    return false;
  }
  // A `count` of 0 is met even by an item the lord does not hold.
  return GetItemCount(inv, _ItemType) >= count;
}

std::optional<std::string> GetItemName(const nDataTables::cItem_Display* row) {
  if (!row) return std::nullopt;
  // A present row always gives a value, so callers can tell a missing row from whatever text the
  // key yields.
  return LocalText("String_Name_Item", row->ItemNameStringKey);
}
std::optional<std::string> GetItemName(ItemType _ItemType) {
  return GetItemName(GetItem_Display(_ItemType));
}

std::string GetItemDisplayGroupName(nDataTables::ItemDisplayGroupType group) {
  for (const auto& row : datatables::ItemTable()->ItemGroup_Display)
    if (row.ItemDisplayGroupType == group)
      return LocalText("String_Name_ItemGroup", row.GroupNameStringKey);
  return {};
}

std::string GetItemExplain(ItemType _ItemType) {
  const nDataTables::cItem_Display* row = GetItem_Display(_ItemType);
  return row ? LocalText("String_Explain_Item", row->ItemExplainStringKey) : std::string();
}

std::string GetItemAmount(const nDataTables::cItem_Display* row) {
  // Key 0: the item prints no amount on its icon.
  return row && row->ItemIconStringKey != 0
             ? LocalText("String_Explain_ItemIcon", row->ItemIconStringKey)
             : std::string();
}
std::string GetItemAmount(ItemType _ItemType) { return GetItemAmount(GetItem_Display(_ItemType)); }

std::string GetItemNameAndValue(std::span<const InvenItem> list) {
  std::string out;
  for (const InvenItem& item : list) {
    if (!out.empty()) out += ", ";
    // An item without a display row keeps its place in the line with an empty name, followed by
    // its count.
    out += GetItemName(static_cast<ItemType>(item.ItemType)).value_or("");
    out += ' ';
    out += LocalText("String_UI_InventoryShop", 10026, item.ItemCount);
  }
  return out;
}

std::string GetNameCountLabel(const InvenItem& item) {
  std::string count;
  // Below 1 the count text stays empty, and the label is still built around the name. The format
  // groups digits by thousands, so 12500 is passed on as 12,500.
  if (item.ItemCount >= 1)
    count = LocalText("String_UI_InventoryShop", 10026, base::Format("{0:##,0}", item.ItemCount));
  return LocalText("String_UI_InventoryShop", 20001,
                   GetItemName(static_cast<ItemType>(item.ItemType)).value_or(""), count);
}

// Each entry is compared with the full owned count on its own, so `need` is expected to name each
// kind once. Needing 10 and owning 4 gives an entry of 6.
std::vector<InvenItem> GetScarceItemList(const Inventories& inv, std::span<const InvenItem> need) {
  std::vector<InvenItem> out;
  for (const InvenItem& item : need) {
    const int64_t owned = GetItemCount(inv, static_cast<ItemType>(item.ItemType));
    if (item.ItemCount <= owned) continue;
    // Only type and count are filled in; other fields of the needed entry are not carried over.
    InvenItem lack;
    lack.ItemType = item.ItemType;
    lack.ItemCount = item.ItemCount - owned;
    out.push_back(lack);
  }
  return out;
}

int64_t ConvertItemListToGoldCoin(std::span<const InvenItem> need) {
  int64_t sum = 0;
  for (const InvenItem& item : need) {
    const nDataTables::cItem_List* row = GetItem_List(static_cast<ItemType>(item.ItemType));
    // An item without a row adds nothing to the sum, so the total covers priced items only.
    if (!row) continue;
    // Counts come from the server: a huge one prices at the top, never wraps to a bargain.
    sum = base::SaturatingAdd(sum, base::SaturatingMul(int64_t{row->GoldCoinCost}, item.ItemCount));
  }
  return sum;
}

ItemType GetResourceBosstItemType(nDataTables::BuildingType type) {
  using nDataTables::BuildingType;
  switch (type) {
    case BuildingType::BT_Farm:
      return ItemType::IT_FoodBoost24h;
    case BuildingType::BT_LumberCamp:
      return ItemType::IT_WoodBoost24h;
    case BuildingType::BT_Quarry:
      return ItemType::IT_StoneBoost24h;
    case BuildingType::BT_IronMine:
      return ItemType::IT_IronBoost24h;
    default:
      return ItemType::IT_None;
  }
}

std::optional<int64_t> GetItemPriceForPurchase(nDataTables::ItemType _ItemType, bool notice) {
  // Read from the sheet itself, so a price row that arrives with new tables counts at once.
  for (const auto& row : datatables::ItemTable()->Item_List)
    if (row.ItemTypeNum == _ItemType) return row.GoldCoinCost;
  // With `notice` false the refusal is silent: neither the error line nor the toast appears. The
  // empty result stays distinct from a price of 0.
  if (!notice) return std::nullopt;
  core::Debug::LogError("no price row for item " + std::to_string(static_cast<int>(_ItemType)));
  ShowToast(LocalText("String_UI_OK", 100090));
  return std::nullopt;
}

}  // namespace rules::GameUtils
