// Table group IntegratedShop: its container and the records of its sheets.
// Readers: datatables::IntegratedShopTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/enums/TownEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cIntegratedShop_Attribute(F) \
  F(int32_t, ProductIDX, NONE) \
  F(::nDataTables::ItemType, BuyItemType, NONE) \
  F(int32_t, BuyCount, NONE) \
  F(::nDataTables::ItemType, CostItemType, NONE) \
  F(int32_t, CostCount, NONE) \
  F(::nDataTables::RepeatWorkType, RepeatWorkType, NONE) \
  F(int32_t, LimitedCount, NONE) \
  F(int32_t, CastleLv, NONE) \
  F(int32_t, DuplicatedUse, NONE)
#define NDT_REC_cIntegratedShop_Category(F) \
  F(::nDataTables::IntegrateShopType, IntegrateShopType, NONE) \
  F(int32_t, ProductIDX, NONE)
#define NDT_REC_cIntegratedShop_GroupMatch(F) \
  F(::nDataTables::IntegrateShopType, IntegrateShopType, NONE) \
  F(::nDataTables::IntegrateShopGroupType, IntegrateShopGroupType, NONE) \
  F(int32_t, ShopName, NONE) \
  F(int32_t, OrderIDX, NONE) \
  F(::nDataTables::IntegrateShopUseType, IntegrateShopUseType, NONE) \
  F(::nDataTables::ItemType, DisplayItemType, NONE) \
  F(std::string, PopupPrefabName, NONE) \
  F(std::string, PagePrefabName, NONE) \
  F(int32_t, UseItemCountDisplay, NONE)
#define NDT_REC_cIntegratedShop_ResourceMapping(F) \
  F(::nDataTables::ItemType, ItemType, NONE) \
  F(::nDataTables::BuyConditionResourceType, BuyConditionResourceType, NONE) \
  F(int32_t, IsShowBuyItemList, NONE) \
  F(int32_t, BuyItemListPopupNameStringKey, NONE) \
  F(int32_t, BuyItemListPopupExplainStringKey, NONE)
#define NDT_REC_cIntegratedShop_ScheduleMatch(F) \
  F(::nDataTables::IntegrateShopGroupType, IntegrateShopGroupType, NONE) \
  F(::nDataTables::IntegrateShopScheduleType, IntegrateShopScheduleType, NONE)
#define NDT_REC_cIntegratedShop_ShopUseTypeDisplay(F) \
  F(::nDataTables::IntegrateShopUseType, IntegrateShopUseType, NONE) \
  F(int32_t, TitleNameCsv, NONE)
#define NDT_REC_cIntegratedShop_StringMapping(F) \
  F(::nDataTables::RepeatWorkType, RepeatWorkType, NONE) \
  F(int32_t, StringKey, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_IntegratedShop(SHEET, GATHER, PART) \
  SHEET(IntegratedShop_Attribute) \
  SHEET(IntegratedShop_Category) \
  SHEET(IntegratedShop_GroupMatch) \
  SHEET(IntegratedShop_ResourceMapping) \
  SHEET(IntegratedShop_ScheduleMatch) \
  SHEET(IntegratedShop_ShopUseTypeDisplay) \
  SHEET(IntegratedShop_StringMapping)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_IntegratedShop)

class cIntegratedShopTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_IntegratedShop)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cIntegratedShopTable> IntegratedShopTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cIntegratedShopTable> table);
}  // namespace datatables
