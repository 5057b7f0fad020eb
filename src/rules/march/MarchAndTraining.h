// Whether a running march would break the lord's own shield, and the items that raise the
// training count.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "protocol/CoreRecords.h"
#include "protocol/MarchRecords.h"
#include "rules/item/ItemUtils.h"
#include "tables/enums/ItemEnums.h"
#include "tables/groups/RallyTable.h"
#include "tables/groups/TroopTable.h"

namespace rules {

namespace GameUtils {

// Single marches count unless returning home; rallies count in any state.
bool CheckExistBreakShieldMarch(std::span<const packet_client2continent::SingleMarchInfo> singles,
                                std::span<const packet_client2continent::MultiMarchInfo> rallies,
                                std::span<const nDataTables::cSingleMarchStartCondition> singleRows,
                                std::span<const nDataTables::cMultiMarchStartCondition> multiRows);

// The lord's items that raise the training count, in item-table order.
std::vector<packet_client2continent::InvenItem> GetMyTrainingCountItemList(
    std::span<const nDataTables::cItem_List> itemRows, const Inventories& inv);
nDataTables::ItemType GetLastSelectTrainingCountItemType();
void SetLastSelectTrainingCountItemType(nDataTables::ItemType _itemType);

}  // namespace GameUtils
}  // namespace rules
