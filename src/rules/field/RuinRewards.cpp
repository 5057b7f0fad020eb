/*
 * Turns the time spent exploring into a merged list of items. RuinExploreRewards drives the path:
 * ticks become whole rounds, rounds become sheet rows, each row is priced for the castle level,
 * and amounts of the same item type are added up. RuinRewardReceivable is a separate yes-or-no
 * check that this path does not apply. The shared ruins table feeds all of this, and without it no
 * rewards come out.
 */
#include "rules/field/RuinRewards.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/GameConst.h"
#include "engine/Log.h"
#include "rules/device/TableCache.h"

namespace rules::GameUtils {

namespace {
constexpr int64_t kNanoPerSec = 1'000'000'000;
}

std::vector<nDataTables::cRuins_Reward> GetRuinRewardList(
    std::vector<nDataTables::cRuins_Reward>& rows, int32_t startIdx, int32_t count) {
  // Stable, so rows sharing an IDX keep their sheet order. It runs before the count check, so even
  // a request for 0 rounds leaves the sheet sorted.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto& a, const auto& b) { return a.IDX < b.IDX; });
  std::vector<nDataTables::cRuins_Reward> out;
  if (count <= 0 || rows.empty()) return out;
  // Appends rows from the first one with this IDX to the sheet's end or until count is reached,
  // and tells whether the IDX exists. With IDX 0, 1, 2, start 1 and count 5 the result is 1, 2, 0,
  // 1, 2.
  auto from = [&](int32_t idx) {
    auto it = std::find_if(rows.begin(), rows.end(), [idx](const auto& r) { return r.IDX == idx; });
    for (; it != rows.end() && static_cast<int32_t>(out.size()) < count; ++it) out.push_back(*it);
    return it != rows.end() ||
           std::any_of(rows.begin(), rows.end(), [idx](const auto& r) { return r.IDX == idx; });
  };
  if (!from(startIdx)) engine::log::Warning("ruins: no reward row " + std::to_string(startIdx));
  // The cycle goes on from IDX 0 until every round has its row; without an IDX 0 it stops.
  while (static_cast<int32_t>(out.size()) < count) {
    const auto before = out.size();
    from(0);
    if (out.size() == before) break;
  }
  return out;
}

int32_t RuinClearedRounds(int64_t startTick, int64_t now) {
  const int64_t elapsed = std::max<int64_t>(now - startTick, 0) / kNanoPerSec;
  // At least 1, so a zero constant cannot divide by zero. With 600-second rounds, 1250 elapsed
  // seconds give 2.
  const int64_t round = std::max(core::GameConst::RuinsRoundSec, 1);
  return static_cast<int32_t>(std::min<int64_t>(elapsed / round, INT32_MAX));
}

int32_t RuinRewardAmount(const nDataTables::cRuins_Reward& reward, int32_t castleLevel) {
  const auto table = datatables::RuinsTable();
  if (!table) return 0;
  for (const auto& c : table->Ruins_CorrectionValue)
    if (c.ItemType == reward.ItemType && c.CastleLevel == castleLevel)
      // A negative base or factor from the sheet reads as nothing found.
      return std::max(0, static_cast<int32_t>(std::floor(static_cast<float>(reward.RewardValue) *
                                                         c.TownLevelCorrectionValue)));
  return 0;
}

bool RuinRewardReceivable(nDataTables::ItemType item, int32_t castleLevel) {
  const auto table = datatables::RuinsTable();
  if (!table) return true;
  const bool named = std::any_of(
      table->Ruins_CorrectionValue.begin(), table->Ruins_CorrectionValue.end(),
      [&](const auto& c) { return c.ItemType == item && c.CastleLevel == castleLevel; });
  if (!named) return true;
  // An item without a list row has no castle limit to fail.
  const auto* row = GetItem_List(item);
  return !row || row->UseItemLimitTownLevel <= castleLevel;
}

std::vector<packet_client2continent::InvenItem> RuinExploreRewards(int32_t startIdx,
                                                                   int64_t startTick, int64_t until,
                                                                   int32_t castleLevel) {
  std::vector<packet_client2continent::InvenItem> out;
  const auto table = datatables::RuinsTable();
  if (!table) return out;
  const auto rounds =
      GetRuinRewardList(table->Ruins_Reward, startIdx, RuinClearedRounds(startTick, until));
  for (const auto& reward : rounds) {
    const int32_t amount = RuinRewardAmount(reward, castleLevel);
    const auto type = static_cast<uint16_t>(reward.ItemType);
    if (amount <= 0 || type == 0) continue;
    // A linear search keeps the items in the order first found.
    auto it =
        std::find_if(out.begin(), out.end(), [type](const auto& i) { return i.ItemType == type; });
    if (it == out.end()) {
      packet_client2continent::InvenItem item;
      item.ItemType = type;
      item.ItemCount = amount;
      out.push_back(item);
    } else {
      it->ItemCount += amount;
    }
  }
  return out;
}

}  // namespace rules::GameUtils
