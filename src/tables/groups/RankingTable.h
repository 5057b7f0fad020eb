// Table group Ranking: its container and the records of its sheets.
// Readers: DataTables::instance().RankingTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cRankDisplay(F)
#define NDT_REC_cRanking_Attribute(F)
#define NDT_REC_cRanking_Reward(F)
#define NDT_REC_cRankingGroup_Attribute(F)
#define NDT_REC_cRankingGroup_Display(F)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_Ranking(SHEET, GATHER, PART) \
  SHEET(RankDisplay) \
  SHEET(Ranking_Attribute) \
  SHEET(Ranking_Reward) \
  SHEET(RankingGroup_Attribute) \
  SHEET(RankingGroup_Display)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_Ranking)

class cRankingTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_Ranking)
};

}  // namespace nDataTables
