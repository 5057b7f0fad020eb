// Item answers beyond counting: display groups, resource and boost items, how many VIP-point or
// experience items are still useful, shields, and the compose-item events that use an item.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "protocol/CoreRecords.h"
#include "protocol/QuestEventRecords.h"
#include "tables/enums/BuffEnums.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/TownEnums.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/LordTable.h"

namespace rules {

namespace GameUtils {

using packet_client2continent::ComposeItemEventInfo;
using packet_client2continent::InvenItem;

bool CheckExistItemDisplayGroupType(std::span<const nDataTables::cItemGroup_List> groups,
                                    int32_t _ItemDisplayGroupType,
                                    std::span<const InvenItem> _InvenItemList);
// Distinct groups in the order first met, without "no group"; items without a row are skipped.
std::vector<int32_t> GetItemDisplayGroupTypeList(
    std::span<const nDataTables::cItemGroup_List> groups,
    std::span<const InvenItem> _InvenItemList);
// The items outside every group, in order, with those that have no group row at all (logged).
std::vector<InvenItem> GetInvenItemListExceptGroup(
    std::span<const nDataTables::cItemGroup_List> groups,
    std::span<const InvenItem> _InvenItemList);

int64_t GetCountResourceItem(std::span<const nDataTables::cItem_ResourceItem> rows,
                             const std::vector<InvenItem>* _List, nDataTables::StackableType _Type);
int64_t GetCanUseVIPPointItemCount(std::span<const nDataTables::cItem_VIPpointItem> rows,
                                   nDataTables::ItemType item, int32_t maxVipPoint,
                                   int32_t vipPoint);
int64_t GetCanUseEXPItemCount(std::span<const nDataTables::cItem_ExpItem> rows,
                              std::span<const nDataTables::cLordStatus> levels,
                              nDataTables::ItemType item, int32_t lordLevel, int64_t experience);
bool CheckShieldItem(std::span<const nDataTables::cItem_TimeBuffItem> rows,
                     nDataTables::ItemType _ItemType);

bool CheckComposeItem(std::span<const ComposeItemEventInfo> events,
                      nDataTables::ItemType _ItemType);
std::vector<ComposeItemEventInfo> GetComposeItemInfoList(
    std::span<const ComposeItemEventInfo> events, nDataTables::ItemType _ItemType);

}  // namespace GameUtils
}  // namespace rules
