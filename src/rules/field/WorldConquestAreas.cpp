/*
 * Joins the lord's conquest reply, which holds explored tiles, open islands and upgrade steps,
 * with the conquest sheets, which hold limits, rewards and display data. Small lookups find the
 * reply entry or sheet row and return null when there is none; the public functions turn that null
 * into 0, false, an empty string or no asset. Area totals are built from the per-island functions.
 * Nothing here changes the reply or the sheets, so results follow whatever reply is current at the
 * call.
 */
#include "rules/field/WorldConquestAreas.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "base/SaturatingCast.h"

#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/ObjectPathData.h"
#include "core/QuestEventHolders.h"
#include "core/Resmanager.h"
#include "protocol/BattleRecords.h"
#include "protocol/CoreRecords.h"
#include "protocol/WorldContentCommands.h"
#include "rules/device/RowLookup.h"
#include "rules/field/WorldConquestMap.h"
#include "rules/item/IconWidgets.h"
#include "rules/text/LocalText.h"
#include "rules/text/TextFormat.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/WorldConquestTable.h"

namespace rules::GameUtils {

namespace pc = packet_client2continent;
using nDataTables::ItemType;

namespace {

constexpr std::string_view kNames = "String_Name_WorldConquest";

auto& ConquestTable() { return *datatables::WorldConquestTable(); }

// The first entry for the area, or null before the reply arrives or when it does not list the
// area. It points into the reply, so it must not be kept across an update of that data.
const pc::LordConquestInfo* Entry(WorldConquestAreaType area) {
  const auto& data = core::GameData::WorldConquestData;
  if (!data || !data->LordConquestInfo || !data->LordConquestInfo->ConquestInfo) return nullptr;
  for (const auto& e : *data->LordConquestInfo->ConquestInfo)
    if (e.ExplorationType == static_cast<uint16_t>(area)) return &e;
  return nullptr;
}
// Null means the island is not open for this lord: the other functions take presence in this list
// as the open state.
const pc::IslandInfo* Island(WorldConquestAreaType area, WorldConquestIslandType island) {
  const auto* e = Entry(area);
  if (!e || !e->IslandList) return nullptr;
  for (const auto& i : *e->IslandList)
    if (i.IslandType == static_cast<uint16_t>(island)) return &i;
  return nullptr;
}
// An empty span stands for a missing entry or list, so loops over it need no null check of their
// own.
std::span<const pc::IslandInfo> Islands(const pc::LordConquestInfo* e) {
  if (!e || !e->IslandList) return {};
  return *e->IslandList;
}

// The islands of the list that the area's sheet knows, each type once (the first, as Island()
// finds it): a list that repeats or invents islands never counts past the sheet.
std::vector<const pc::IslandInfo*> KnownIslands(WorldConquestAreaType area) {
  // The pointers refer to the reply's own records, not copies. If the sheet has islands 1 and 2
  // and the reply lists 1, 1, 9, 2, the result is the first 1 and then 2.
  std::vector<const pc::IslandInfo*> kept;
  std::vector<uint16_t> seen;
  const auto& attrs = ConquestTable().WorldConquestArea_IslandAttribute;
  for (const auto& island : Islands(Entry(area))) {
    if (std::find(seen.begin(), seen.end(), island.IslandType) != seen.end()) continue;
    // The type must be known for this very area; a row for the same island type under another area
    // does not count.
    const bool known = std::any_of(attrs.begin(), attrs.end(), [&](const auto& r) {
      return r.WorldConquestAreaType == area &&
             static_cast<uint16_t>(r.WorldConquestIslandType) == island.IslandType;
    });
    if (!known) continue;
    seen.push_back(island.IslandType);
    kept.push_back(&island);
  }
  return kept;
}

template <class Row, class Pred>
int Count(const std::vector<Row>& rows, Pred pred) {
  return static_cast<int>(std::count_if(rows.begin(), rows.end(), pred));
}

const auto* Attribute(WorldConquestAreaType area) { return WorldConquestAreaAttribute(area); }
const auto* Display(WorldConquestAreaType area) { return WorldConquestAreaDisplay(area); }
const nDataTables::cWorldConquestArea_IslandDisplay* IslandDisplay(WorldConquestIslandType t) {
  return FindFirstRow(ConquestTable().WorldConquestArea_IslandDisplay,
                      [&](const auto& r) { return r.WorldConquestIslandType == t; });
}
// Matches the step exactly, so a step without a row gives null, which the callers turn into 0
// profit or 0 points.
const nDataTables::cWorldConquestArea_Island_Upgrade* Upgrade(WorldConquestAreaType area,
                                                              WorldConquestIslandType island,
                                                              int step) {
  return FindFirstRow(ConquestTable().WorldConquestArea_Island_Upgrade, [&](const auto& r) {
    return r.WorldConquestAreaType == area && r.WorldConquestIslandType == island &&
           r.IslandUpgradeStep == step;
  });
}
// Keyed by area and island without a step: the try limit and the reset price stay the same at
// whatever step the island is.
const nDataTables::cWorldConquestArea_Island_UpgradeCost* Cost(WorldConquestAreaType area,
                                                               WorldConquestIslandType island) {
  return FindFirstRow(ConquestTable().WorldConquestArea_Island_UpgradeCost, [&](const auto& r) {
    return r.WorldConquestAreaType == area && r.WorldConquestIslandType == island;
  });
}

// Takes the result of PathOf directly, so a path that was not found becomes a null asset instead
// of a load attempt.
std::shared_ptr<engine::Asset> Material(const std::string* path) {
  return path ? core::Resmanager::Load(*path, "json") : nullptr;
}
// Returns a pointer into the list rather than a copy, so the list must outlive its use. The first
// matching row wins.
template <class List, class Pred>
const std::string* PathOf(const List& list, Pred pred) {
  for (const auto& row : list)
    if (pred(row)) return &row.path;
  return nullptr;
}

}  // namespace

int GetWorldConquestCurExploreCnt(WorldConquestAreaType area) {
  const auto* e = Entry(area);
  return e ? e->ExploreCount : 0;
}

// Derived from the map itself: counts the tiles whose table state is 1. It walks the whole width
// times height on each call, so keep the result when it is needed repeatedly.
int GetWorldConquestMaxExploreCnt(WorldConquestAreaType area) {
  const auto size = GetWorldConquestMapMaxCount(area);
  int count = 0;
  for (int x = 0; x < size[0]; ++x)
    for (int y = 0; y < size[1]; ++y)
      if (GetMapTileTableState(area, x, y) == 1) ++count;
  return count;
}

// The start tiles are taken off both sides, so they do not count as progress. With 1 start tile,
// 21 tiles in the area and 11 explored, the result is 10 / 20 = 0.5.
float GetWorldConquestExploreProgress(WorldConquestAreaType area) {
  const int start = core::GameConst::WorldConquestStartTileConut;
  const int span = GetWorldConquestMaxExploreCnt(area) - start;
  // Only the start tile to explore: nothing is left, and nothing to divide by.
  if (span <= 0) return 1.0f;
  return static_cast<float>(GetWorldConquestCurExploreCnt(area) - start) / static_cast<float>(span);
}

int GetWorldConquestTotalExploreProfit(WorldConquestAreaType area, int explored) {
  const auto* row =
      FindFirstRow(ConquestTable().WorldConquestArea_Explorations, [&](const auto& r) {
        // Compares for equality, not for the highest row reached: the row whose count is exactly
        // the explored count supplies the reward, and a count without its own row gives 0.
        return r.WorldConquestAreaType == area && r.ConquestCompletedAreaMinCount == explored;
      });
  return row ? row->WorldConquestDailyReward : 0;
}

// The exploration reward plus each open island's current profit. An exploration reward of 100 with
// islands worth 50 and 40 gives 190. An island the sheets have no rows for adds 0.
int GetWorldConquestAreaTotalProfit(WorldConquestAreaType area) {
  const auto* e = Entry(area);
  if (!e) return 0;
  int profit = GetWorldConquestTotalExploreProfit(area, e->ExploreCount);
  for (const auto& island : Islands(e))
    profit += GetCurIslandProfit(area, static_cast<WorldConquestIslandType>(island.IslandType));
  return profit;
}

// The current day comes from the server's reply, not from the device clock, so changing the
// device's date does not change the answer.
bool CheckWorldConquestTodaysAreaType(WorldConquestAreaType area) {
  const auto* row = Attribute(area);
  const auto& data = core::GameData::WorldConquestData;
  if (!row || !data || !data->LordConquestInfo) return false;
  return static_cast<uint16_t>(row->ContentScheduleDayType) ==
         data->LordConquestInfo->ContentScheduleDayType;
}

// Gathers the sheet's one-tile rows into one record per island type. Islands come out in the order
// their first row appears in the sheet, and the rows of one island need not be adjacent.
std::vector<WorldConquestIslandMapData> GetIslandMapData(WorldConquestAreaType area) {
  std::vector<WorldConquestIslandMapData> islands;
  for (const auto& row : ConquestTable().WorldConquestArea_Island) {
    if (row.WorldConquestAreaType != area) continue;
    auto it = std::find_if(islands.begin(), islands.end(), [&](const auto& i) {
      return i.worldConquestIslandType == row.WorldConquestIslandType;
    });
    if (it == islands.end()) {
      islands.push_back({row.WorldConquestIslandType, {}, {}});
      // The push may have moved the vector's storage, which makes the old iterator invalid, so it
      // is taken again.
      it = std::prev(islands.end());
    }
    it->tilePos.push_back({row.IslandMapX, row.IslandMapY});
  }
  for (auto& island : islands) {
    // Element 1 is compared before element 0: tiles (3,2), (1,2), (5,1) become (5,1), (1,2),
    // (3,2), and the object stands on (5,1).
    std::stable_sort(
        island.tilePos.begin(), island.tilePos.end(),
        [](const auto& a, const auto& b) { return a[1] != b[1] ? a[1] < b[1] : a[0] < b[0]; });
    // The front exists for each island, because a record is created only together with its first
    // tile.
    island.objectPos = island.tilePos.front();
  }
  return islands;
}

// Counts rows of the attribute sheet, the same one KnownIslands filters by, so GetCurOpenIslandCnt
// cannot exceed this number as long as the sheet names each island once per area.
int GetIslandMaxCnt(WorldConquestAreaType area) {
  return Count(ConquestTable().WorldConquestArea_IslandAttribute,
               [&](const auto& r) { return r.WorldConquestAreaType == area; });
}

// Counts rows of the reward sheet instead of the attribute sheet, so it matches GetIslandMaxCnt
// only while both sheets list the same islands.
int GetWorldConquestAreaTotalIslandCnt(WorldConquestAreaType area) {
  return Count(ConquestTable().WorldConquestArea_IslandReward,
               [&](const auto& r) { return r.WorldConquestAreaType == area; });
}

int GetCurOpenIslandCnt(WorldConquestAreaType area) {
  return static_cast<int>(KnownIslands(area).size());
}

// Looks only at the lord's reply; unlike GetCurOpenIslandCnt it does not ask whether the sheet
// knows the island.
bool CheckWorldConquestIslandOpenState(WorldConquestAreaType area, WorldConquestIslandType island) {
  return Island(area, island) != nullptr;
}

// An island that is not open and an open one at step 0 both give 0;
// CheckWorldConquestIslandOpenState tells them apart.
int GetCurIslandUpgradeCnt(WorldConquestAreaType area, WorldConquestIslandType island) {
  const auto* i = Island(area, island);
  return i ? i->UpgradeStep : 0;
}

// The number of upgrade rows, which equals the highest step when steps run from 1 with one row
// each.
int GetMaxIslandUpgradeCnt(WorldConquestAreaType area, WorldConquestIslandType island) {
  return Count(ConquestTable().WorldConquestArea_Island_Upgrade, [&](const auto& r) {
    return r.WorldConquestAreaType == area && r.WorldConquestIslandType == island;
  });
}

// Adds in 64 bits and clamps at the end, so large steps from the reply cannot overflow the int and
// a negative sum reads as 0.
int GetTotalCurIslandUpgradeCnt(WorldConquestAreaType area) {
  int64_t steps = 0;
  for (const pc::IslandInfo* island : KnownIslands(area))
    steps = base::SaturatingAdd(steps, int64_t{island->UpgradeStep});
  return static_cast<int>(std::clamp<int64_t>(steps, 0, std::numeric_limits<int>::max()));
}

int GetTotalMaxIslandUpgradeCnt(WorldConquestAreaType area) {
  return Count(ConquestTable().WorldConquestArea_Island_Upgrade,
               [&](const auto& r) { return r.WorldConquestAreaType == area; });
}

int GetIslandMaxUpgradeTryCount(WorldConquestAreaType area, WorldConquestIslandType island) {
  const auto* row = Cost(area, island);
  return row ? row->UpgradeMaxCount : 0;
}

// With 3 tries allowed and 1 used, 2 remain. An island that is not open has used none and gets the
// full limit.
int GetIslandRemainUpgradeTryCount(WorldConquestAreaType area, WorldConquestIslandType island) {
  const auto* i = Island(area, island);
  return GetIslandMaxUpgradeTryCount(area, island) - (i ? i->UseUpgradeCount : 0);
}

int GetNeedIslandResetTicketCnt(WorldConquestAreaType area, WorldConquestIslandType island) {
  const auto* row = Cost(area, island);
  return row ? row->ResetItemCost : 0;
}

int64_t GetIslandResetFreeTicketCnt() {
  return GetItemCount(ItemType::IT_IslandUpgradeResetFreeTicket);
}
int64_t GetIslandResetTicketCnt() { return GetItemCount(ItemType::IT_IslandUpgradeResetTicket); }
// Free and ordinary reset tickets are separate items; this is the sum to hold against
// GetNeedIslandResetTicketCnt when either kind may pay.
int64_t GetIslandResetTicketTotalCnt() {
  return GetIslandResetFreeTicketCnt() + GetIslandResetTicketCnt();
}

int GetIslandOpenProfit(WorldConquestAreaType area, WorldConquestIslandType island) {
  const auto* row =
      FindFirstRow(ConquestTable().WorldConquestArea_IslandReward, [&](const auto& r) {
        return r.WorldConquestAreaType == area && r.WorldConquestIslandType == island;
      });
  return row ? row->IslandDailyRewardPlus : 0;
}

int GetIslandUpgradeProfit(WorldConquestAreaType area, WorldConquestIslandType island, int step) {
  const auto* row = Upgrade(area, island, step);
  return row ? row->IslandDailyRewardPlus : 0;
}

// The opening reward plus the row of the given step alone; earlier steps are not added. With 50
// for opening, 10 at step 1 and 25 at step 2, an island at step 2 earns 75, not 85. So each step's
// row has to carry the whole bonus up to that step.
int CalcIslandProfit(WorldConquestAreaType area, WorldConquestIslandType island, int step) {
  return GetIslandOpenProfit(area, island) + GetIslandUpgradeProfit(area, island, step);
}

int CalcIslandProfit(WorldConquestAreaType area, const pc::IslandInfo& island) {
  return CalcIslandProfit(area, static_cast<WorldConquestIslandType>(island.IslandType),
                          island.UpgradeStep);
}

// The profit at the step the lord has reached; 0 while the island is closed, although
// CalcIslandProfit would still give its opening reward.
int GetCurIslandProfit(WorldConquestAreaType area, WorldConquestIslandType island) {
  const auto* i = Island(area, island);
  return i ? CalcIslandProfit(area, *i) : 0;
}

// The points of this one step's row, not a sum over the steps before it.
int GetIslandUpgradePoint(WorldConquestAreaType area, WorldConquestIslandType island, int step) {
  const auto* row = Upgrade(area, island, step);
  return row ? row->IslandUpgradeGetPoint : 0;
}

int GetIslandUpgradePoint(WorldConquestAreaType area, WorldConquestIslandType island) {
  const auto* i = Island(area, island);
  return i ? GetIslandUpgradePoint(area, island, i->UpgradeStep) : 0;
}

int GetCurIslandUpgradePoint(WorldConquestAreaType area, WorldConquestIslandType island) {
  return GetIslandUpgradePoint(area, island);
}

// Adds the points of each open island at its current step; without the lord's entry the loop has
// nothing to visit and the total stays 0.
int GetWorldConquestAreaTotalUpgradePoint(WorldConquestAreaType area) {
  int points = 0;
  for (const auto& island : Islands(Entry(area)))
    points += GetIslandUpgradePoint(area, static_cast<WorldConquestIslandType>(island.IslandType));
  return points;
}

std::string GetWorldConquestAreaNameStr(WorldConquestAreaType area) {
  const auto* row = Display(area);
  return row ? LocalText(kNames, row->WorldConquestAreaTitleString) : std::string();
}

std::string GetWorldConquestIslandNameStr(WorldConquestIslandType island) {
  const auto* row = IslandDisplay(island);
  return row ? LocalText(kNames, row->IslandName) : std::string();
}

// The area's scheduled day as text, from the same sheet field that
// CheckWorldConquestTodaysAreaType compares.
std::string GetWorldConquestOpenDataStr(WorldConquestAreaType area) {
  const auto* row = Attribute(area);
  return row ? GetDateString(row->ContentScheduleDayType) : std::string();
}

std::shared_ptr<engine::Asset> GetWorldConquestAreaTexture(WorldConquestAreaType area) {
  const auto* row = Display(area);
  return row ? LoadTexture(
                   {"WorldConquestObject/WorldConquestImage/" + row->WorldConquestAreaImage, "png"})
             : nullptr;
}

std::shared_ptr<engine::Asset> GetWorldConquestIslandTexture(WorldConquestIslandType island) {
  const auto* row = IslandDisplay(island);
  return row ? LoadTexture({"WorldConquestObject/WorldConquestImage/" + row->IslandIcon, "png"})
             : nullptr;
}

// Gives just the icon's name and loads nothing, unlike the texture functions above.
std::string GetWorldConquestShipIcon(WorldConquestAreaType area) {
  const auto* row = Display(area);
  return row ? row->ShipIconName : std::string();
}

// Null until the path data is loaded, and also when no row names this area.
std::shared_ptr<engine::Asset> GetWorldConquestShipMaterial(WorldConquestAreaType area) {
  const auto& paths = core::GameData::PathData();
  if (!paths) return nullptr;
  return Material(PathOf(paths->WorldConquestShipMaterialPathList,
                         [&](const auto& r) { return r.worldConquestAreaType == area; }));
}

// Searches the same ship list by opening day instead of by area; if several rows share a day, the
// first one supplies the material.
std::shared_ptr<engine::Asset> GetWorldConquestShipMaterial(
    nDataTables::ContentScheduleDayType day) {
  const auto& paths = core::GameData::PathData();
  if (!paths) return nullptr;
  return Material(PathOf(paths->WorldConquestShipMaterialPathList,
                         [&](const auto& r) { return r.contentScheduleDayType == day; }));
}

std::shared_ptr<engine::Asset> GetWorldConquestFlagMaterial(WorldConquestAreaType area) {
  const auto& paths = core::GameData::PathData();
  if (!paths) return nullptr;
  return Material(PathOf(paths->WorldConquestFlagMaterialPathList,
                         [&](const auto& r) { return r.worldConquestAreaType == area; }));
}

std::shared_ptr<engine::Asset> GetIslandCoinMaterial(WorldConquestIslandType island) {
  const auto& paths = core::GameData::PathData();
  if (!paths) return nullptr;
  return Material(PathOf(paths->WorldConquestIslandCoinMaterialPathList,
                         [&](const auto& r) { return r.worldConquestIslandType == island; }));
}

// The display sheet read backwards, from ranking to area. WCAT_None means that no area uses this
// ranking, so callers should check for it before asking about the area.
WorldConquestAreaType ConvertRankingTypeToAreaType(nDataTables::LordRankingType type) {
  const auto* row = FindFirstRow(ConquestTable().WorldConquest_AreaDisplay,
                                 [&](const auto& r) { return r.LordRankingType == type; });
  return row ? row->WorldConquestAreaType : WorldConquestAreaType::WCAT_None;
}

}  // namespace rules::GameUtils
