// The rows of a ranking-event table: how many pages cover the places shown, and the rows cut
// or padded to exactly those places.
//
//   PadRankingRows(rows /*17*/, 20);   // 17 rows, then bare places 18, 19, 20
#pragma once

#include <vector>

#include "protocol/QuestEventRecords.h"

namespace rules::GameUtils {

// Pages of `perPage` places that cover `shown` places; none for 0 places or a bad page size.
int RankingPageCount(int shown, int perPage);
// Row k is the list's k-th row when there is one, else a bare place k + 1.
std::vector<packet_client2continent::RankingInfoForActionPoint> PadRankingRows(
    std::vector<packet_client2continent::RankingInfoForActionPoint> rows, int shown);

}  // namespace rules::GameUtils
