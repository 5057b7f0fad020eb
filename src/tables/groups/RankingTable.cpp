#include "tables/groups/RankingTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(Ranking)

namespace nDataTables {

RankLook cRankingTable::GetRankLook(int32_t rank) const {
  for (const cRankDisplay& row : RankDisplay) {
    if (row.Rank == rank) return {row.RankSpriteName, row.RankLabelColor, row.MyRankLabelColor};
  }
  return {};
}

std::vector<RankRewardEntry> cRankingTable::GetRankRewardEntries(
    ActionPointRankingType type) const {
  std::vector<RankRewardEntry> entries;
  int32_t group = 0;
  for (const cRanking_Reward& row : Ranking_Reward) {
    if (row.ActionPointRankingType != type) continue;
    if (!entries.empty() && row.RewardGroupIDX == group) {
      entries.back().LastRank = row.ActionPointRanking;
      continue;
    }
    group = row.RewardGroupIDX;
    entries.push_back({row.ActionPointRanking, row.ActionPointRanking, row.FixRewardIDX});
  }
  return entries;
}

}  // namespace nDataTables
