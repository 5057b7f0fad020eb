/*
 * Answers two ranking questions by scanning sheet rows: how one rank is drawn, and which rank
 * ranges share a reward.
 */
#include "tables/groups/RankingTable.h"

#include <algorithm>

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
  for (const cRanking_Reward& row : Ranking_Reward) {
    if (row.ActionPointRankingType != type) continue;
    // Ranks 1, 2, 3 in groups 7, 8, 8 give the entries 1..1 and 2..3.
    auto listed = std::find_if(entries.begin(), entries.end(), [&](const RankRewardEntry& e) {
      return e.RewardGroupIDX == row.RewardGroupIDX;
    });
    if (listed != entries.end()) {
      // Assigned, not maximised: the range is right only when a group's rows ascend by rank.
      listed->LastRank = row.ActionPointRanking;
      continue;
    }
    entries.push_back(
        {row.ActionPointRanking, row.ActionPointRanking, row.FixRewardIDX, row.RewardGroupIDX});
  }
  return entries;
}

}  // namespace nDataTables
