#include "tables/groups/AllianceTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(Alliance)

namespace nDataTables {

const cContributeRankingReward* cAllianceTable::GetContributeRankingReward(int32_t rank) const {
  for (const cContributeRankingReward& row : ContributeRankingReward) {
    if (row.ContributeRank == rank) return &row;
  }
  return nullptr;
}

}  // namespace nDataTables
