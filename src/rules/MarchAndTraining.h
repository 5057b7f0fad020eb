// Whether a running march would break the lord's own shield, and the items that raise the
// training count.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "protocol/CoreRecords.h"
#include "protocol/MarchRecords.h"
#include "rules/ItemUtils.h"
#include "tables/enums/ItemEnums.h"

namespace rules {

// March start-condition rows (single marches and rallies) with the columns read here.
struct cMarchStartCondition {
  uint16_t MarchPurpose = 0;
  uint16_t TargetFieldObjectType = 0;
  int32_t BreakMyShield = 0;
};

namespace GameUtils {

// Single marches count unless returning home; rallies count in any state.
bool CheckExistBreakShieldMarch(std::span<const packet_client2continent::SingleMarchInfo> singles,
                                std::span<const packet_client2continent::MultiMarchInfo> rallies,
                                std::span<const cMarchStartCondition> singleRows,
                                std::span<const cMarchStartCondition> multiRows);

// The lord's items that raise the training count, in item-table order.
std::vector<packet_client2continent::InvenItem> GetMyTrainingCountItemList(
    std::span<const cItem_List> itemRows, const Inventories& inv);
nDataTables::ItemType GetLastSelectTrainingCountItemType();
void SetLastSelectTrainingCountItemType(nDataTables::ItemType _itemType);

}  // namespace GameUtils
}  // namespace rules
