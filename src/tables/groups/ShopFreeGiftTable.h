// Table group ShopFreeGift: its container and the records of its sheets.
// Readers: DataTables::instance().ShopFreeGiftTable()->ListName, searched by the reader itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"

namespace nDataTables {

// The rows of this group have no fields yet: each data row loads as an empty record, so the
// sheets' layout is still checked. Give a record its F(...) fields, in column order, when its
// columns are needed.

// clang-format off
#define NDT_REC_cGoldShopFreeGift_Display(F)
CLIENT_RECORD(cGoldShopFreeGift_Display, NDT_REC_cGoldShopFreeGift_Display)
#define NDT_REC_cGoldShopFreeGift_GetTime(F)
CLIENT_RECORD(cGoldShopFreeGift_GetTime, NDT_REC_cGoldShopFreeGift_GetTime)
#define NDT_REC_cGoldShopFreeGift_Reward(F)
CLIENT_RECORD(cGoldShopFreeGift_Reward, NDT_REC_cGoldShopFreeGift_Reward)
// clang-format on

class cShopFreeGiftTable {
 public:
  std::vector<cGoldShopFreeGift_Display> GoldShopFreeGift_Display;
  std::vector<cGoldShopFreeGift_GetTime> GoldShopFreeGift_GetTime;
  std::vector<cGoldShopFreeGift_Reward> GoldShopFreeGift_Reward;
};

}  // namespace nDataTables
