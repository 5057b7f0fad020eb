// Table group Market: its container and the records of its sheets.
// Readers: datatables::MarketTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cMarket_CategoryRate(F) \
  F(::nDataTables::MarketGoodsCategoryType, MarketGoodsCategoryType, NONE) \
  F(float, CategoryTypeRate, NONE)
#define NDT_REC_cMarket_ItemList(F) \
  F(int32_t, MarketGoodsIDX, NONE) \
  F(::nDataTables::MarketGoodsCategoryType, MarketGoodsCategoryType, NONE) \
  F(::nDataTables::ItemType, ItemType, NONE) \
  F(int64_t, ItemCount, NONE) \
  F(::nDataTables::StackableType, StackableType, NONE) \
  F(::nDataTables::BuyConditionResourceType, DisplayResourceEnum, NONE) \
  F(int64_t, ItemPrice, NONE) \
  F(int32_t, MinTownLevel, NONE) \
  F(int32_t, MaxTownLevel, NONE)
#define NDT_REC_cMarket_SaleApplyRate(F) \
  F(::nDataTables::MarketGoodsCategoryType, MarketGoodsCategoryType, NONE) \
  F(::nDataTables::MarketSaleGradeType, SaleGrade, NONE) \
  F(float, SaleApplyRate, NONE) \
  F(float, SaleRate, NONE)
#define NDT_REC_cMarket_SaleGrade(F) \
  F(::nDataTables::MarketSaleGradeType, MarketSaleGradeType, NONE) \
  F(int32_t, StringIDX, NONE)
#define NDT_REC_cMarketrenewalCost(F) \
  F(int32_t, MaketrenewalCount, NONE) \
  F(int32_t, GoldCoinCost, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_Market(SHEET, GATHER, PART) \
  SHEET(Market_CategoryRate) \
  SHEET(Market_ItemList) \
  SHEET(Market_SaleApplyRate) \
  SHEET(Market_SaleGrade) \
  SHEET(MarketrenewalCost)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_Market)

class cMarketTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_Market)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cMarketTable> MarketTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cMarketTable> table);
}  // namespace datatables
