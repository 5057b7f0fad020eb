// Table group ShopFreeGift: its container and the records of its sheets.
// Readers: datatables::ShopFreeGiftTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cGoldShopFreeGift_Display(F) \
  F(std::string, PrefabName, NONE) \
  F(std::string, DeteilInfoPrefabName, NONE) \
  F(std::string, PackageTexture, NONE) \
  F(int32_t, FreeGiftName, NONE) \
  F(int32_t, FreeGiftExplain, NONE)
#define NDT_REC_cGoldShopFreeGift_GetTime(F) \
  F(int32_t, GetRewardCount, NONE) \
  F(int64_t, MinTimeSec, NONE) \
  F(int64_t, MaxTimeSec, NONE)
#define NDT_REC_cGoldShopFreeGift_Reward(F) \
  F(int32_t, TownLevel, NONE) \
  F(int32_t, RandomFixRewardIDX, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_ShopFreeGift(SHEET, GATHER, PART) \
  SHEET(GoldShopFreeGift_Display) \
  SHEET(GoldShopFreeGift_GetTime) \
  SHEET(GoldShopFreeGift_Reward)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_ShopFreeGift)

class cShopFreeGiftTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_ShopFreeGift)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cShopFreeGiftTable> ShopFreeGiftTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cShopFreeGiftTable> table);
}  // namespace datatables
