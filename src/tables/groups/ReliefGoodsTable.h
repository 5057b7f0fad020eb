// Table group ReliefGoods: its container and the records of its sheets.
// Readers: DataTables::instance().ReliefGoodsTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cReliefGoods_Attribute(F)
CLIENT_RECORD(cReliefGoods_Attribute, NDT_REC_cReliefGoods_Attribute)
#define NDT_REC_cReliefGoods_BattleMapping(F)
CLIENT_RECORD(cReliefGoods_BattleMapping, NDT_REC_cReliefGoods_BattleMapping)
// clang-format on

class cReliefGoodsTable {
 public:
  std::vector<cReliefGoods_Attribute> ReliefGoods_Attribute;
  std::vector<cReliefGoods_BattleMapping> ReliefGoods_BattleMapping;
};

}  // namespace nDataTables
