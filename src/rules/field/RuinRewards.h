// A ruin exploration's rewards: one per round of RuinsRoundSec seconds, following the ruins
// reward sheet in IDX order from the exploration's start index and wrapping to IDX 0, each
// amount scaled by the lord's castle level. The exploration popup lists them; the local server
// gives them when the exploration ends.
//
//   auto rows = rules::GameUtils::GetRuinRewardList(table->Ruins_Reward, start, rounds);
//   auto items = rules::GameUtils::RuinExploreRewards(start, startTick, now, castleLevel);
#pragma once

#include <cstdint>
#include <vector>

#include "protocol/CoreRecords.h"
#include "tables/groups/RuinsTable.h"

namespace rules::GameUtils {

// The rewards of `count` rounds from the row whose IDX is startIdx, wrapping to IDX 0. Sorts
// `rows` by IDX in place first, so the shared sheet stays in cycle order for later readers.
std::vector<nDataTables::cRuins_Reward> GetRuinRewardList(
    std::vector<nDataTables::cRuins_Reward>& rows, int32_t startIdx, int32_t count);
// Whole rounds found between the start and `now` (ticks).
int32_t RuinClearedRounds(int64_t startTick, int64_t now);
// The reward's amount at a castle level: the base times the level's factor, 0 without a row.
int32_t RuinRewardAmount(const nDataTables::cRuins_Reward& reward, int32_t castleLevel);
// Whether the lord may receive a reward of this item: an item the castle level's correction
// row names is held back while the item asks for a higher castle than the lord's.
bool RuinRewardReceivable(nDataTables::ItemType item, int32_t castleLevel);
// What an exploration from `startTick` found by `until`: the rounds' rewards as items, one
// entry per item type in the order first found, nothing for a round worth 0.
std::vector<packet_client2continent::InvenItem> RuinExploreRewards(int32_t startIdx,
                                                                   int64_t startTick, int64_t until,
                                                                   int32_t castleLevel);

}  // namespace rules::GameUtils
