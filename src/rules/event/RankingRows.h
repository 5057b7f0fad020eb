// The rows of a ranking-event table: how many pages cover the places shown, and the rows cut
// or padded to exactly those places.
//
//   PadRankingRows(rows /*17*/, 20);   // 17 rows, then bare places 18, 19, 20
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "core/GameConst.h"
#include "protocol/QuestEventRecords.h"

namespace rules::GameUtils {

// The rows of one page of a standing ranking (lords or alliances): a reply that lists more keeps
// only these, so a page costs what it shows.
inline constexpr int kRankingPageRows = core::GameConst::OncePagingLordInfoCount4Ranking;

// Keeps the first `rows` of a page's list (none of a negative count) and frees the rest.
template <class T>
void KeepRankingPage(std::optional<std::vector<T>>& list, int rows) {
  if (!list || list->size() <= static_cast<std::size_t>(std::max(rows, 0))) return;
  list->resize(static_cast<std::size_t>(std::max(rows, 0)));
  list->shrink_to_fit();
}

// Pages of `perPage` places that cover `shown` places; none for 0 places or a bad page size.
int RankingPageCount(int shown, int perPage);
// Row k is the list's k-th row when there is one, else a bare place k + 1.
std::vector<packet_client2continent::RankingInfoForActionPoint> PadRankingRows(
    std::vector<packet_client2continent::RankingInfoForActionPoint> rows, int shown);

}  // namespace rules::GameUtils
