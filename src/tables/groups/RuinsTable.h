// Table group Ruins: its container and the records of its sheets.
// Readers: DataTables::instance().RuinsTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cRuins_CorrectionValue(F)
#define NDT_REC_cRuins_ExploreTime(F)
#define NDT_REC_cRuins_InjuredChance(F)
#define NDT_REC_cRuins_Reward(F)
#define NDT_REC_cRuins_SpawnValue(F)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_Ruins(SHEET, GATHER, PART) \
  SHEET(Ruins_CorrectionValue) \
  SHEET(Ruins_ExploreTime) \
  SHEET(Ruins_InjuredChance) \
  SHEET(Ruins_Reward) \
  SHEET(Ruins_SpawnValue)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_Ruins)

class cRuinsTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_Ruins)
};

}  // namespace nDataTables
