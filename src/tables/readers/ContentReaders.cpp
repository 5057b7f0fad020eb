/*
 * Answers the content screens' questions by linear scans over the caller's table rows, with no
 * state kept between calls. Lookups take the first matching row, so sheet order decides between
 * duplicates. List functions collect pointers to rows, note any figure supplied by a callback, and
 * then sort stably, so ties stay in sheet order. The returned row pointers refer to the caller's
 * vectors and are valid only while those stay alive and unchanged.
 */
#include "tables/readers/ContentReaders.h"

#include <algorithm>
#include <limits>

#include "base/NanoTicks.h"

namespace datatables {

using namespace nDataTables;

int32_t NextExplorationPower(const std::vector<cWorldConquestArea_Explorations>& rows,
                             WorldConquestAreaType area, std::optional<int32_t> exploreCount) {
  // A lord without information counts as 1 and so looks for the row of count 2. The sum is made in
  // 64 bits so that the largest 32-bit count cannot overflow.
  const int64_t wanted = static_cast<int64_t>(exploreCount.value_or(1)) + 1;
  for (const auto& row : rows)
    if (row.WorldConquestAreaType == area && row.ConquestCompletedAreaMinCount == wanted)
      return row.PowerCondition;
  // Also the result once the count has passed the area's last row, so 0 does not by itself mean
  // that a row was found.
  return 0;
}

const cWorldConquestArea_Explorations* ExplorationRewardRow(
    const std::vector<cWorldConquestArea_Explorations>& rows, WorldConquestAreaType area,
    int32_t exploreCount) {
  // Matches the count itself, without the plus one of NextExplorationPower: at count 4 this reads
  // row 4 while the power comes from row 5.
  for (const auto& row : rows)
    if (row.WorldConquestAreaType == area && row.ConquestCompletedAreaMinCount == exploreCount)
      return &row;
  return nullptr;
}

const cWorldConquest_TileMoveDisplay* ShipMoveRow(
    const std::vector<cWorldConquest_TileMoveDisplay>& rows, float pathLength) {
  // The rows must ascend by distance for the first hit to be the tightest. With distances 5, 10
  // and 20, a path of 7 takes the 10 row and a path of 25 falls back to the 20 row.
  for (const auto& row : rows)
    if (static_cast<float>(row.DistanceToDestination) >= pathLength) return &row;
  return rows.empty() ? nullptr : &rows.back();
}

bool IsOnConquestMap(const cWorldConquest_AreaAttribute& area, int32_t x, int32_t y) {
  // The maxima are exclusive: a MaxMapX of 30 allows x from 0 to 29.
  return x >= 0 && y >= 0 && x < area.MaxMapX && y < area.MaxMapY;
}

std::vector<ConquestIsland> AreaIslands(const std::vector<cWorldConquestArea_Island>& rows,
                                        WorldConquestAreaType area) {
  std::vector<ConquestIsland> islands;
  for (const auto& row : rows) {
    if (row.WorldConquestAreaType != area) continue;
    auto it = std::find_if(islands.begin(), islands.end(), [&](const ConquestIsland& island) {
      return island.island == row.WorldConquestIslandType;
    });
    // The insertion may reallocate the vector, so `it` is taken anew from its result before the
    // tile is added.
    if (it == islands.end()) it = islands.insert(islands.end(), {row.WorldConquestIslandType, {}});
    it->tiles.push_back(&row);
  }
  // Tiles are sorted only once all are collected, and the islands themselves keep their order.
  // Tiles (2,1), (0,2) and (1,1) become (1,1), (2,1), (0,2).
  for (auto& island : islands)
    std::stable_sort(island.tiles.begin(), island.tiles.end(), [](const auto* a, const auto* b) {
      return a->IslandMapY != b->IslandMapY ? a->IslandMapY < b->IslandMapY
                                            : a->IslandMapX < b->IslandMapX;
    });
  return islands;
}

std::optional<WorldConquestIslandType> IslandAtTile(
    const std::vector<cWorldConquestArea_Island>& rows, WorldConquestAreaType area, int32_t x,
    int32_t y) {
  // The area is part of the match because different areas can use the same coordinates.
  for (const auto& row : rows)
    if (row.WorldConquestAreaType == area && row.IslandMapX == x && row.IslandMapY == y)
      return row.WorldConquestIslandType;
  return std::nullopt;
}

std::vector<const cWorldConquestArea_IslandAttribute*> IslandListOrder(
    const std::vector<cWorldConquestArea_IslandAttribute>& rows, WorldConquestAreaType area,
    IslandInfoCategoryType category, const std::function<bool(WorldConquestIslandType)>& isOpen) {
  struct Entry {
    const cWorldConquestArea_IslandAttribute* row;
    bool open;
  };
  std::vector<Entry> entries;
  // The open state is asked once per row and stored, so the sort compares fixed values. Without an
  // `isOpen` function each island counts as closed and display order alone decides.
  for (const auto& row : rows)
    if (row.WorldConquestAreaType == area && row.IslandInfoCategoryType == category)
      entries.push_back({&row, isOpen && isOpen(row.WorldConquestIslandType)});
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.open != b.open) return a.open;
    return a.row->IslandDisplayOrder < b.row->IslandDisplayOrder;
  });
  std::vector<const cWorldConquestArea_IslandAttribute*> out;
  out.reserve(entries.size());
  for (const auto& entry : entries) out.push_back(entry.row);
  return out;
}

std::vector<const cWorldConquestArea_MapDisplay*> MapLegend(
    const std::vector<cWorldConquestArea_MapDisplay>& rows) {
  std::vector<const cWorldConquestArea_MapDisplay*> out;
  // Only an order of exactly 0 hides a row from the legend.
  for (const auto& row : rows)
    if (row.MapInfoDisplayOrder != 0) out.push_back(&row);
  std::stable_sort(out.begin(), out.end(), [](const auto* a, const auto* b) {
    return a->MapInfoDisplayOrder < b->MapInfoDisplayOrder;
  });
  return out;
}

const cWorldTreasure_SkillMapping* TreasureSkillInSlot(
    const std::vector<cWorldTreasure_SkillMapping>& rows, WorldTreasureType treasure,
    WorldTreasureSkillSlotType slot) {
  for (const auto& row : rows)
    if (row.WorldTreasureType == treasure && row.WorldTreasureSkillSlotType == slot) return &row;
  return nullptr;
}

bool IsUsableTreasureSkill(WorldTreasureSkillTypeGroup group) {
  // The usable groups are listed by name, so a group added to the enum stays unusable until it is
  // added here.
  return group == WorldTreasureSkillTypeGroup::WTSTG_Active ||
         group == WorldTreasureSkillTypeGroup::WTSTG_DurationActive ||
         group == WorldTreasureSkillTypeGroup::WTSTG_Buff;
}

std::vector<const cWorldTreasure_Attribute*> TreasureDisplayOrder(
    const std::vector<cWorldTreasure_Attribute>& rows) {
  std::vector<const cWorldTreasure_Attribute*> out;
  for (const auto& row : rows) out.push_back(&row);
  std::stable_sort(out.begin(), out.end(), [](const auto* a, const auto* b) {
    return a->WorldTreasureIconOder < b->WorldTreasureIconOder;
  });
  return out;
}

// The cooldown starts at the moment of use, so the effect ends at cooldown end - cooldown +
// duration. With a duration of 10 s, a cooldown of 60 s and a cooldown end at 100 s, the skill was
// used at 40 s and the effect ends at 50 s.
int64_t TreasureBuffEndTick(const cWorldTreasureSkill_Buff& row, int64_t cooldownEndTick) {
  // Sheet seconds are small; only the server's tick can bring the sum near the limit.
  const int64_t shift = base::SecToNano(static_cast<int64_t>(row.DurationTimeSec) -
                                        static_cast<int64_t>(row.CoolTimeSec));
  // The limit is tested by subtraction because the sum itself would overflow, which is undefined
  // for signed integers. A result out of range is held at the nearest limit, here and in the
  // negative case below.
  if (shift > 0 && cooldownEndTick > std::numeric_limits<int64_t>::max() - shift)
    return std::numeric_limits<int64_t>::max();
  if (shift < 0 && cooldownEndTick < std::numeric_limits<int64_t>::min() - shift)
    return std::numeric_limits<int64_t>::min();
  return cooldownEndTick + shift;
}

std::vector<std::string> ThiefTemplates(const std::vector<cThiefSpawn_DATA>& rows, AgeType age) {
  std::vector<std::string> out;
  for (const auto& row : rows) {
    if (row.AgeType != age) continue;
    for (const std::string* name : {&row.Thief1Name, &row.Thief2Name, &row.Thief3Name})
      if (!name->empty()) out.push_back("Town_Unit/Thief_Unit/" + *name);
    // Later rows of the same age are ignored, even when this one has no names, so the result holds
    // at most three paths.
    break;
  }
  return out;
}

std::optional<WreckItemGroupType> WreckGroupOf(const std::vector<cWreck_Attribute>& rows,
                                               WreckItemType item) {
  for (const auto& row : rows)
    if (row.WreckItemType == item) return row.WreckItemGroupType;
  return std::nullopt;
}

bool WreckRefreshesDocuments(WreckItemGroupType group) {
  return group == WreckItemGroupType::WIGT_WreckBottle;
}

std::vector<SlotEquipItemType> SlotAcceptedItems(
    const std::vector<cSlotEquipment_SlotAttribute>& rows, const SlotKey& key) {
  std::vector<SlotEquipItemType> out;
  // A key without a category matches on group and slot alone, so it gathers items from rows of
  // different categories. An item named by several matching rows appears once for each.
  for (const auto& row : rows)
    if (MatchesSlot(row, key)) out.push_back(row.SlotEquipItemType);
  return out;
}

int64_t SlotGroupPower(const std::vector<cSlotEquipment_Attribute>& rows,
                       SlotEquipmentGroupType group, std::span<const EquippedSlotItem> equipped) {
  int64_t total = 0;
  for (const auto& item : equipped) {
    for (const auto& row : rows) {
      // The group is checked on the row, so an equipped item whose rows belong to another group
      // adds nothing.
      if (row.SlotEquipmentGroupType == group && row.SlotEquipItemType == item.item &&
          row.SlotEquipmentGrade == item.grade && row.SlotEquipmentLevel == item.level) {
        total += row.Power;
        // Stops at the first match so that a duplicate row cannot count the same item twice. The
        // same item in two slots still counts for both.
        break;
      }
    }
  }
  return total;
}

std::vector<const cStatueAttribute*> StatueSkillOrder(
    const std::vector<cStatueAttribute>& rows,
    const std::function<int64_t(StatueBuffSkillType)>& secondsLeft) {
  struct Entry {
    const cStatueAttribute* row;
    int64_t left;
  };
  std::vector<Entry> entries;
  entries.reserve(rows.size());
  // The remaining time is read once per row, so a clock that moves on cannot upset the comparator
  // during the sort. Negative times become 0 and count as idle, as do all skills without a
  // `secondsLeft` function.
  for (const auto& row : rows)
    entries.push_back(
        {&row, secondsLeft ? std::max<int64_t>(0, secondsLeft(row.StatueBuffSkillType)) : 0});
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    // Running skills with 30 s and 90 s left and idle ones with OrderIDX 2 and 1 come out as 90 s,
    // 30 s, 1, 2. Two running skills with equal time keep their sheet order, as OrderIDX is
    // compared only between idle ones.
    if ((a.left > 0) != (b.left > 0)) return a.left > 0;
    if (a.left > 0) return a.left > b.left;
    return a.row->OrderIDX < b.row->OrderIDX;
  });
  std::vector<const cStatueAttribute*> out;
  out.reserve(entries.size());
  for (const auto& entry : entries) out.push_back(entry.row);
  return out;
}

std::vector<NationalTreasureSum> AllianceTreasureSums(
    const std::vector<cNationalTreasureAttribute>& rows,
    std::span<const HeldNationalTreasure> held) {
  std::vector<NationalTreasureSum> sums;
  for (const auto& treasure : held) {
    auto sum = std::find_if(sums.begin(), sums.end(), [&](const NationalTreasureSum& s) {
      return s.nation == treasure.nation;
    });
    // The nation's entry is made before its row is looked up, so a nation whose treasures match no
    // row still appears, with both sums 0.
    if (sum == sums.end()) sum = sums.insert(sums.end(), {treasure.nation, 0.0f, 0.0f});
    for (const auto& row : rows) {
      if (row.NationType == treasure.nation && row.BuildingLevel == treasure.level) {
        // Treasures of one nation at different levels add up in one entry: 2 at a value of 1.5 and
        // 1 at a value of 4 give 7.
        sum->value1 += static_cast<float>(treasure.count) * row.AllianceEffectValue1;
        sum->value2 += static_cast<float>(treasure.count) * row.AllianceEffectValue2;
        break;
      }
    }
  }
  return sums;
}

}  // namespace datatables
