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

namespace rules {

// Item rows with the columns these answers read.
struct cItemGroup_List {
  nDataTables::ItemType ItemTypeNum{};
  int32_t ItemDisplayGroupType = 0;  // 0: no group
};
struct cItem_ResourceItem {
  nDataTables::ItemType ItemTypeNum{};
  nDataTables::StackableType ResourceType{};
  int32_t ItemAmount = 0;
};
struct cItem_VIPpointItem {
  nDataTables::ItemType ItemTypeNum{};
  int32_t VIPpointAmount = 0;
};
struct cItem_ExpItem {
  nDataTables::ItemType ItemTypeNum{};
  int64_t ExpAmount = 0;
};
struct cItem_TimeBuffItem {
  nDataTables::ItemType ItemTypeNum{};
  nDataTables::BuffEffectIDType BuffEffectIDType{};
};
struct cLordStatus {
  int32_t LordLevel = 0;
  int64_t LordRequiredExp = 0;
};

namespace GameUtils {

using packet_client2continent::ComposeItemEventInfo;
using packet_client2continent::InvenItem;

bool CheckExistItemDisplayGroupType(std::span<const cItemGroup_List> groups,
                                    int32_t _ItemDisplayGroupType,
                                    std::span<const InvenItem> _InvenItemList);
// Distinct groups in the order first met, without "no group"; items without a row are skipped.
std::vector<int32_t> GetItemDisplayGroupTypeList(std::span<const cItemGroup_List> groups,
                                                 std::span<const InvenItem> _InvenItemList);
std::vector<InvenItem> GetInvenItemListExceptGroup(std::span<const cItemGroup_List> groups,
                                                   std::span<const InvenItem> _InvenItemList);

int64_t GetCountResourceItem(std::span<const cItem_ResourceItem> rows,
                             const std::vector<InvenItem>* _List, nDataTables::StackableType _Type);
int64_t GetCanUseVIPPointItemCount(std::span<const cItem_VIPpointItem> rows,
                                   nDataTables::ItemType item, int32_t maxVipPoint,
                                   int32_t vipPoint);
int64_t GetCanUseEXPItemCount(std::span<const cItem_ExpItem> rows,
                              std::span<const cLordStatus> levels, nDataTables::ItemType item,
                              int32_t lordLevel, int64_t experience);
bool CheckShieldItem(std::span<const cItem_TimeBuffItem> rows, nDataTables::ItemType _ItemType);

bool CheckComposeItem(std::span<const ComposeItemEventInfo> events,
                      nDataTables::ItemType _ItemType);
std::vector<ComposeItemEventInfo> GetComposeItemInfoList(
    std::span<const ComposeItemEventInfo> events, nDataTables::ItemType _ItemType);

}  // namespace GameUtils
}  // namespace rules
