/*
 * Defines the Item group and its linear display lookup, with a numeric form that forwards to the
 * enum one.
 */
#include "tables/groups/ItemTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(Item)

namespace nDataTables {

const cItem_Display* cItemTable::GetItemDisplay(ItemType _ItemType) const {
  for (const auto& row : Item_Display) {
    // The loop binds by reference, so the address is that of the stored row.
    if (row.ItemTypeNum == _ItemType) return &row;
  }
  return nullptr;
}

const cItem_Display* cItemTable::GetItemDisplay(uint16_t _ItemType) const {
  return GetItemDisplay(static_cast<ItemType>(_ItemType));
}

}  // namespace nDataTables
