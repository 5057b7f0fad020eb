// Table group FlowerGift: its container and the records of its sheets.
// Readers: DataTables::instance().FlowerGiftTable()->ListName, searched by the reader itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"

namespace nDataTables {

// The rows of this group have no fields yet: each data row loads as an empty record, so the
// sheets' layout is still checked. Give a record its F(...) fields, in column order, when its
// columns are needed.

// clang-format off
#define NDT_REC_cGift_Attribute(F)
#define NDT_REC_cGift_ManyGiftFunction(F)
#define NDT_REC_cGift_PassionAttribute(F)
#define NDT_REC_cGift_PassionBuff(F)
#define NDT_REC_cGift_RankMapping(F)
#define NDT_REC_cGift_SendDisplay(F)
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
