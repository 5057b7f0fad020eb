// Table group FlowerGift: its container and the records of its sheets.
// Readers: datatables::FlowerGiftTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/BuffEnums.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/ShopEventEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cGift_Attribute(F) \
  F(::nDataTables::GiftType, GiftType, NONE) \
  F(::nDataTables::ItemType, GiftMaterialItemType, NONE) \
  F(int32_t, AddPassionPoint, NONE) \
  F(int32_t, AddPopularityPoint, NONE) \
  F(::nDataTables::GoodsPopupTabType, GoodsPopupTabType, NONE)
#define NDT_REC_cGift_ManyGiftFunction(F) \
  F(int32_t, Grade, NONE) \
  F(::nDataTables::GiftType, GiftType, NONE) \
  F(int32_t, NeedItemCount, NONE) \
  F(int32_t, PushUse, NONE) \
  F(int32_t, MailUse, NONE) \
  F(int32_t, ChatingUse, NONE) \
  F(int32_t, NotiUse, NONE) \
  F(std::string, ChatingTexture, NONE) \
  F(std::string, NotiTexture, NONE)
#define NDT_REC_cGift_PassionAttribute(F) \
  F(int32_t, PassionGrade, NONE) \
  F(int32_t, PassionPoint, NONE)
#define NDT_REC_cGift_PassionBuff(F) \
  F(int32_t, PassionGrade, NONE) \
  F(::nDataTables::BuffEffectIDType, BuffEffectIDType, NONE) \
  F(int32_t, BuffEffectApplySecond, NONE)
#define NDT_REC_cGift_RankMapping(F) \
  F(int32_t, Ranking, NONE) \
  F(std::string, SpritesName, NONE) \
  F(std::string, ListTopColor, NONE) \
  F(std::string, ListBottomColor, NONE) \
  F(std::string, LabelColor, NONE)
#define NDT_REC_cGift_SendDisplay(F) \
  F(::nDataTables::GiftType, GiftType, NONE) \
  F(int32_t, OrderIDX, NONE) \
  F(::nDataTables::ItemType, ItemType, NONE) \
  F(int32_t, BundleValue, NONE) \
  F(::nDataTables::ItemGradeType, ItemGradeType, NONE) \
  F(std::string, Icon, NONE) \
  F(int32_t, BundleNamcCSV, NONE) \
  F(int32_t, BundleExplainCSV, NONE) \
  F(int32_t, BundleSendCSV, NONE) \
  F(int32_t, BundlePopupCSV, NONE) \
  F(int32_t, BundlePopupExplainCSV, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_FlowerGift(SHEET, GATHER, PART) \
  SHEET(Gift_Attribute) \
  SHEET(Gift_ManyGiftFunction) \
  SHEET(Gift_PassionAttribute) \
  SHEET(Gift_PassionBuff) \
  SHEET(Gift_RankMapping) \
  SHEET(Gift_SendDisplay)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_FlowerGift)

class cFlowerGiftTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_FlowerGift)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cFlowerGiftTable> FlowerGiftTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cFlowerGiftTable> table);
}  // namespace datatables
