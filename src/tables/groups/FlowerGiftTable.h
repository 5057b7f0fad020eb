// Table group FlowerGift: its container and the records of its sheets.
// Readers: DataTables::instance().FlowerGiftTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cGift_Attribute(F)
CLIENT_RECORD(cGift_Attribute, NDT_REC_cGift_Attribute)
#define NDT_REC_cGift_ManyGiftFunction(F)
CLIENT_RECORD(cGift_ManyGiftFunction, NDT_REC_cGift_ManyGiftFunction)
#define NDT_REC_cGift_PassionAttribute(F)
CLIENT_RECORD(cGift_PassionAttribute, NDT_REC_cGift_PassionAttribute)
#define NDT_REC_cGift_PassionBuff(F)
CLIENT_RECORD(cGift_PassionBuff, NDT_REC_cGift_PassionBuff)
#define NDT_REC_cGift_RankMapping(F)
CLIENT_RECORD(cGift_RankMapping, NDT_REC_cGift_RankMapping)
#define NDT_REC_cGift_SendDisplay(F)
CLIENT_RECORD(cGift_SendDisplay, NDT_REC_cGift_SendDisplay)
// clang-format on

class cFlowerGiftTable {
 public:
  std::vector<cGift_Attribute> Gift_Attribute;
  std::vector<cGift_ManyGiftFunction> Gift_ManyGiftFunction;
  std::vector<cGift_PassionAttribute> Gift_PassionAttribute;
  std::vector<cGift_PassionBuff> Gift_PassionBuff;
  std::vector<cGift_RankMapping> Gift_RankMapping;
  std::vector<cGift_SendDisplay> Gift_SendDisplay;
};

}  // namespace nDataTables
