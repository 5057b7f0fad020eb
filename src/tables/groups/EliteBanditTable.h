// Table group EliteBandit: its container and the records of its sheets.
// Readers: DataTables::instance().EliteBanditTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cBanditNest_Attribute(F)
#define NDT_REC_cBanditNest_CreatRate(F)
#define NDT_REC_cBanditNest_EliteBandit(F)
#define NDT_REC_cEliteBandit_Attribute(F)
#define NDT_REC_cEliteBandit_Effect(F)
#define NDT_REC_cEliteBandit_Reward(F)
#define NDT_REC_cEliteBandit_Unit(F)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_EliteBandit(SHEET, GATHER, PART) \
  SHEET(BanditNest_Attribute) \
  SHEET(BanditNest_CreatRate) \
  SHEET(BanditNest_EliteBandit) \
  SHEET(EliteBandit_Attribute) \
  SHEET(EliteBandit_Effect) \
  SHEET(EliteBandit_Reward) \
  SHEET(EliteBandit_Unit)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_EliteBandit)

class cEliteBanditTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_EliteBandit)
};

}  // namespace nDataTables
