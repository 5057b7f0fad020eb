// Table group Ranking: its container and the records of its sheets.
// Readers: DataTables::instance().RankingTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cRankDisplay(F)
CLIENT_RECORD(cRankDisplay, NDT_REC_cRankDisplay)
#define NDT_REC_cRanking_Attribute(F)
CLIENT_RECORD(cRanking_Attribute, NDT_REC_cRanking_Attribute)
#define NDT_REC_cRanking_Reward(F)
CLIENT_RECORD(cRanking_Reward, NDT_REC_cRanking_Reward)
#define NDT_REC_cRankingGroup_Attribute(F)
CLIENT_RECORD(cRankingGroup_Attribute, NDT_REC_cRankingGroup_Attribute)
#define NDT_REC_cRankingGroup_Display(F)
CLIENT_RECORD(cRankingGroup_Display, NDT_REC_cRankingGroup_Display)
// clang-format on

class cRankingTable {
 public:
  std::vector<cRankDisplay> RankDisplay;
  std::vector<cRanking_Attribute> Ranking_Attribute;
  std::vector<cRanking_Reward> Ranking_Reward;
  std::vector<cRankingGroup_Attribute> RankingGroup_Attribute;
  std::vector<cRankingGroup_Display> RankingGroup_Display;
};

}  // namespace nDataTables
