/*
 * Plain arithmetic and list trimming that depend on nothing but the arguments.
 */
#include "rules/event/RankingRows.h"

namespace rules::GameUtils {

int RankingPageCount(int shown, int perPage) {
  if (shown <= 0 || perPage <= 0) return 0;
  // Rounds up: 41 places at 20 a page give 60 / 20 = 3.
  return (shown + perPage - 1) / perPage;
}

std::vector<packet_client2continent::RankingInfoForActionPoint> PadRankingRows(
    std::vector<packet_client2continent::RankingInfoForActionPoint> rows, int shown) {
  if (shown < 0) shown = 0;
  if (rows.size() > static_cast<std::size_t>(shown)) rows.resize(static_cast<std::size_t>(shown));
  for (int k = static_cast<int>(rows.size()); k < shown; ++k) {
    packet_client2continent::RankingInfoForActionPoint bare;
    // Places count from 1, so index 17 becomes place 18.
    bare.Ranking = k + 1;
    rows.push_back(bare);
  }
  return rows;
}

}  // namespace rules::GameUtils
