// Table group Shop: its container and the records of its sheets.
// Readers: datatables::ShopTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/ShopEventEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cAllianceTokenShop_GoodsMapping(F) \
  F(int32_t, GoodsLineUp, NONE) \
  F(::nDataTables::GoodsType, GoodsType, NONE) \
  F(int32_t, Token, NONE) \
  F(int32_t, Honor, NONE)
// TapMove has the enum type of the key column in BuildingUpgradeItemShop_Display, so the two
// sheets can be joined on it although the column names differ.
#define NDT_REC_cBuildingUpgradeItemShop_Attribute(F) \
  F(::nDataTables::GoodsType, GoodsType, NONE) \
  F(::nDataTables::BuildingUpgradeItemShopTapType, TapMove, NONE)
#define NDT_REC_cBuildingUpgradeItemShop_Display(F) \
  F(::nDataTables::BuildingUpgradeItemShopTapType, BuildingUpgradeItemShopTapType, NONE) \
  F(std::string, TapIcon, NONE) \
  F(int32_t, TapName, NONE)
// Joins to CrownCoinShop_TapDisplay through CrownCoinShopTapType. Types carry the full namespace
// because fields named like their type hide it inside the record.
#define NDT_REC_cCrownCoinShop_GoodsMapping(F) \
  F(int32_t, SortingOrder, NONE) \
  F(::nDataTables::GoodsType, GoodsType, NONE) \
  F(int32_t, CrownCoin, NONE) \
  F(int32_t, VisibleTownLevel, NONE) \
  F(::nDataTables::CrownCoinShopTapType, CrownCoinShopTapType, NONE)
// The tap's name is a string here, while the TapName columns of the other display sheets are
// integers; code for one does not fit the other.
#define NDT_REC_cCrownCoinShop_TapDisplay(F) \
  F(::nDataTables::CrownCoinShopTapType, CrownCoinShopTapType, NONE) \
  F(std::string, CrownCoinShopTapNameStringKey, NONE) \
  F(int32_t, TapLIstOrder, NONE)
#define NDT_REC_cItem_Goods_Mapping(F) \
  F(::nDataTables::GoodsType, GoodsType, NONE) \
  F(::nDataTables::ItemType, ItemType, NONE) \
  F(int32_t, Amount, NONE) \
  F(::nDataTables::ShopTapType, ShopTapType, NONE)
#define NDT_REC_cMiniGameShop_Attribute(F) \
  F(::nDataTables::GoodsType, GoodsType, NONE) \
  F(::nDataTables::MinaGameShopTapType, MinaGameShopTapType, NONE)
#define NDT_REC_cMiniGameShop_Display(F) \
  F(::nDataTables::MinaGameShopTapType, MinaGameShopTapType, NONE) \
  F(std::string, TapIcon, NONE) \
  F(int32_t, TapName, NONE)
// These three sheets take their columns from the HotSale list defined further down. That order
// works because a macro body is expanded only where it is used, after all the lists are defined.
#define NDT_REC_cShop_Battle(F) NDT_REC_cShop_HotSale(F)
#define NDT_REC_cShop_Buff(F) NDT_REC_cShop_HotSale(F)
#define NDT_REC_cShop_Etc(F) NDT_REC_cShop_HotSale(F)
#define NDT_REC_cShop_GoodsPopupDisplay(F) \
  F(::nDataTables::GoodsPopupType, GoodsPopupType, NONE) \
  F(::nDataTables::GoodsPopupTabType, GoodsPopupTabType, NONE) \
  F(std::string, TabSpriteName, NONE) \
  F(int32_t, TabNameCSV, NONE) \
  F(::nDataTables::ItemType, DisplayItemType, NONE)
// Shared by Shop_Battle, Shop_Buff, Shop_Etc and Shop_HotSale: a column added or removed here
// changes all four record types.
#define NDT_REC_cShop_HotSale(F) \
  F(int32_t, GoodsLineUp, NONE) \
  F(::nDataTables::GoodsType, GoodsType, NONE) \
  F(::nDataTables::GoodsRibbonType, GoodsRibbonType, NONE) \
  F(int32_t, DiscountRate, NONE) \
  F(int32_t, SalesPrice, NONE) \
  F(int32_t, ShopUISign, NONE)
// Starts with the same six columns as Shop_HotSale but spells them out, so a change to the shared
// list does not reach this sheet.
#define NDT_REC_cShop_PublicStore(F) \
  F(int32_t, GoodsLineUp, NONE) \
  F(::nDataTables::GoodsType, GoodsType, NONE) \
  F(::nDataTables::GoodsRibbonType, GoodsRibbonType, NONE) \
  F(int32_t, DiscountRate, NONE) \
  F(int32_t, SalesPrice, NONE) \
  F(int32_t, ShopUISign, NONE) \
  F(::nDataTables::GiftShopCategoryType, GiftShopCategoryType, NONE) \
  F(::nDataTables::GoodsPopupTabType, GoodsPopupTabType, NONE)
// Also separate from the HotSale list: VisibleTownLevel stands before ShopUISign, so this is not
// that list with a column appended.
#define NDT_REC_cShop_Resource(F) \
  F(int32_t, GoodsLineUp, NONE) \
  F(::nDataTables::GoodsType, GoodsType, NONE) \
  F(::nDataTables::GoodsRibbonType, GoodsRibbonType, NONE) \
  F(int32_t, DiscountRate, NONE) \
  F(int32_t, SalesPrice, NONE) \
  F(int32_t, VisibleTownLevel, NONE) \
  F(int32_t, ShopUISign, NONE)
#define NDT_REC_cShop_TapMapping(F) \
  F(::nDataTables::ShopTapType, ShopTapType, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_Shop(SHEET, GATHER, PART) \
  SHEET(AllianceTokenShop_GoodsMapping) \
  SHEET(BuildingUpgradeItemShop_Attribute) \
  SHEET(BuildingUpgradeItemShop_Display) \
  SHEET(CrownCoinShop_GoodsMapping) \
  SHEET(CrownCoinShop_TapDisplay) \
  SHEET(Item_Goods_Mapping) \
  SHEET(MiniGameShop_Attribute) \
  SHEET(MiniGameShop_Display) \
  SHEET(Shop_Battle) \
  SHEET(Shop_Buff) \
  SHEET(Shop_Etc) \
  SHEET(Shop_GoodsPopupDisplay) \
  SHEET(Shop_HotSale) \
  SHEET(Shop_PublicStore) \
  SHEET(Shop_Resource) \
  SHEET(Shop_TapMapping)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_Shop)

class cShopTable {
 public:
  // Shop_Battle, Shop_Buff, Shop_Etc and Shop_HotSale have equal columns but unrelated record
  // types, so code meant for all four has to be a template or be repeated.
  NDT_GROUP_LISTS(NDT_GROUP_Shop)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
// Keep the returned pointer while using rows from its lists; a row reference does not keep the
// container alive.
std::shared_ptr<nDataTables::cShopTable> ShopTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cShopTable> table);
}  // namespace datatables
