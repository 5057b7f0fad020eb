/*
 * Works out alliance figures by scanning the caller's table rows from front to back, keeping no
 * state between calls. Level figures come from subtracting neighbouring cumulative rows, and the
 * building check weighs the sheet's limits against a snapshot of the alliance. The achievement
 * popup order and the star bar both rest on one function that picks a kind's current step, so they
 * agree on when a kind is complete. That function returns a pointer into the caller's vector,
 * which must stay alive and unchanged while the pointer is used.
 */
#include "tables/readers/AllianceReaders.h"

#include <algorithm>
#include <cmath>

#include "base/SaturatingCast.h"
#include "protocol/CoreRecords.h"

namespace datatables {

using namespace nDataTables;

namespace {

// The level's row and the row of the level below, for the cumulative columns.
template <class Get>
float OwnOfLevel(const std::vector<cAllianceBuilding_RequirementsPerLevel>& rows, FieldObjType type,
                 int32_t level, Get get) {
  // The two rows may come in either order, so the scan does not stop at the first hit. The null
  // checks keep the first row of a level when it appears twice.
  const cAllianceBuilding_RequirementsPerLevel* current = nullptr;
  const cAllianceBuilding_RequirementsPerLevel* previous = nullptr;
  for (const auto& row : rows) {
    if (row.FieldObjType != type) continue;
    if (!current && row.AllianceBuildingLevel == level) current = &row;
    if (!previous && row.AllianceBuildingLevel == level - 1) previous = &row;
  }
  // A level without a row gives 0. Without a row for the level below, the cumulative value is
  // returned whole: with 100 at level 1 and 250 at level 2, level 1 gives 100 and level 2 gives
  // 150.
  if (!current) return 0.0f;
  return get(*current) - (previous ? get(*previous) : 0.0f);
}

}  // namespace

float OwnWorkOfLevel(const std::vector<cAllianceBuilding_RequirementsPerLevel>& rows,
                     FieldObjType type, int32_t level) {
  return OwnOfLevel(rows, type, level, [](const auto& row) { return row.WorkAmount; });
}

float OwnDurabilityOfLevel(const std::vector<cAllianceBuilding_RequirementsPerLevel>& rows,
                           FieldObjType type, int32_t level) {
  return OwnOfLevel(rows, type, level, [](const auto& row) { return row.Durability; });
}

int32_t TerritoryClaim(int32_t tileTerritorySize, int32_t footprint) {
  // The integer halving comes first, so an odd size loses its half before the multiplication: size
  // 5 and footprint 3 give 2 * 3 = 6, not 7.
  return tileTerritorySize / 2 * footprint;
}

int64_t DepotCapacity(int64_t capacity, float capacityIncreaseRatio) {
  // The ratio is a percentage added on top of the base: 10 with a ratio of 25 gives 12.5, which is
  // then rounded to 12.
  const double raised =
      static_cast<double>(capacity) + static_cast<double>(capacity) * capacityIncreaseRatio / 100.0;
  return static_cast<int64_t>(std::nearbyint(raised));  // the default mode rounds half to even
}

bool MeetsStartCondition(const cAllianceFieldBuilding_StartCondition& condition,
                         int32_t memberCount, int32_t totalTownLevel, int32_t totalTechLevel) {
  return memberCount >= condition.AllianceMemberCount &&
         totalTownLevel >= condition.TotalAllianceTownLevel &&
         totalTechLevel >= condition.TotalAllianceTechnologyLevel;
}

std::vector<::packet_client2continent::InvenItem> AllianceMonsterBasicRewards(
    const cAllianceMonster_Reward& row) {
  const std::pair<ItemType, int32_t> pairs[] = {{row.BasicRewardItem1, row.BasicRewardItem1Count},
                                                {row.BasicRewardItem2, row.BasicRewardItem2Count},
                                                {row.BasicRewardItem3, row.BasicRewardItem3Count},
                                                {row.BasicRewardItem4, row.BasicRewardItem4Count},
                                                {row.BasicRewardItem5, row.BasicRewardItem5Count}};
  std::vector<::packet_client2continent::InvenItem> items;
  for (const auto& [type, count] : pairs) {
    // Empty reward columns are dropped, so the result can be shorter than five or empty, and an
    // index in it does not tell the column number.
    if (count <= 0) continue;
    ::packet_client2continent::InvenItem item;
    item.ItemType = static_cast<uint16_t>(type);
    item.ItemCount = count;
    items.push_back(item);
  }
  return items;
}

bool IsTopFameGrade(const std::vector<cAllianceFameGrade_Attribute>& rows, int32_t grade) {
  // Relies on one row per grade, numbered from 1: ten rows make grade 10 the top. The rows'
  // contents are not read.
  return grade == static_cast<int32_t>(rows.size());
}

const cAlliance_Achievement* CurrentAllianceAchievement(
    const std::vector<cAlliance_Achievement>& rows, AllianceAchievementType type, int64_t count,
    bool* complete) {
  const cAlliance_Achievement* last = nullptr;
  for (const auto& row : rows) {
    if (row.AllianceAchievementType != type) continue;
    // The comparison is strict, so a count equal to a step's purpose has passed that step: with
    // purposes 10, 50 and 100, a count of 10 gives the 50 row. A kind's rows must ascend by
    // PurposeCount for the first hit to be the nearest step.
    if (row.PurposeCount > count) {
      if (complete) *complete = false;
      return &row;
    }
    last = &row;
  }
  // Reached when no step lies above the count. A kind without rows ends here too, with null and
  // `complete` false.
  if (complete) *complete = last != nullptr;
  return last;
}

std::vector<AllianceAchievementType> AllianceAchievementOrder(
    const std::vector<cAlliance_Achievement>& rows,
    const std::function<int64_t(AllianceAchievementType)>& count) {
  struct Kind {
    AllianceAchievementType type;
    const cAlliance_Achievement* lowest;
    bool complete;
  };
  // Holds one entry per kind in order of first appearance. An entry is created from a row, so
  // `lowest` is never null.
  std::vector<Kind> kinds;
  for (const auto& row : rows) {
    auto it = std::find_if(kinds.begin(), kinds.end(), [&](const Kind& kind) {
      return kind.type == row.AllianceAchievementType;
    });
    if (it == kinds.end()) {
      kinds.push_back({row.AllianceAchievementType, &row, false});
    } else if (row.PurposeCount < it->lowest->PurposeCount) {
      it->lowest = &row;
    }
  }
  // Completion is settled before the sort, so `count` is called once per kind and the comparator
  // sees fixed values. Without a `count` function each kind is taken at 0.
  for (auto& kind : kinds)
    CurrentAllianceAchievement(rows, kind.type, count ? count(kind.type) : 0, &kind.complete);
  std::stable_sort(kinds.begin(), kinds.end(), [](const Kind& a, const Kind& b) {
    if (a.complete != b.complete) return !a.complete;
    return a.lowest->OrderIDX < b.lowest->OrderIDX;
  });
  std::vector<AllianceAchievementType> out;
  out.reserve(kinds.size());
  for (const auto& kind : kinds) out.push_back(kind.type);
  return out;
}

StarBar AllianceAchievementStars(const std::vector<cAlliance_Achievement>& rows,
                                 AllianceAchievementType type, int64_t count) {
  StarBar bar;
  bool complete = false;
  const cAlliance_Achievement* current = CurrentAllianceAchievement(rows, type, count, &complete);
  for (const auto& row : rows) {
    if (row.AllianceAchievementType != type) continue;
    ++bar.total;
    // Comparing addresses works because `current` points into this same vector. With purposes 10,
    // 50 and 100 and a count of 10, the second row is current, so one star of three is lit.
    if (&row == current) bar.lit = bar.total - 1;
  }
  // A complete kind has its last row as current, which left `lit` one short of the total.
  if (complete) bar.lit = bar.total;
  return bar;
}

bool CanStartAllianceBuilding(const std::vector<cAllianceFieldBuilding_StartCondition>& conditions,
                              const std::vector<cAllianceBuilding_RequirementsPerLevel>& levels,
                              FieldObjType type, const AllianceBuildState& alliance) {
  const auto condition = std::find_if(conditions.begin(), conditions.end(),
                                      [&](const auto& row) { return row.FieldObjType == type; });
  if (condition == conditions.end()) return false;
  if (!MeetsStartCondition(*condition, alliance.memberCount, alliance.totalTownLevel,
                           alliance.totalTechLevel))
    return false;
  // Wonders are recognised by numeric range, so the enum must keep them contiguous with no other
  // type between. They return here and skip the fortress checks below.
  const int32_t first = static_cast<int32_t>(FieldObjType::FO_Wonder1);
  const int32_t last = static_cast<int32_t>(FieldObjType::FO_Wonder7);
  const int32_t value = static_cast<int32_t>(type);
  if (value >= first && value <= last) return alliance.canConstruct && !alliance.hasWonder;
  const auto levelOne = std::find_if(levels.begin(), levels.end(), [&](const auto& row) {
    return row.FieldObjType == type && row.AllianceBuildingLevel == 1;
  });
  // A missing level-1 row or a required level of 0 sets no limit. An alliance without a fortress
  // has level 0 and fails a positive requirement.
  if (levelOne != levels.end() && levelOne->RequiredFortressLevel > 0 &&
      alliance.highestFortressLevel < levelOne->RequiredFortressLevel)
    return false;
  if (type == FieldObjType::FO_AllianceFarm1 || type == FieldObjType::FO_AllianceDepot ||
      type == FieldObjType::FO_AllianceMonster1)
    return alliance.hasFinishedFortress;
  return true;
}

std::optional<int64_t> DonationConsumeValue(const cAllianceFameGrade_Contribute& row,
                                            StackableType resource) {
  switch (resource) {
    case StackableType::ST_GoldCoin:
      return row.GoldCoinConsumeValue;
    case StackableType::RT_Iron:
      return row.IronConsumeValue;
    case StackableType::RT_Food:
      return row.FoodConsumeValue;
    case StackableType::RT_Wood:
      return row.WoodConsumeValue;
    case StackableType::RT_Stone:
      return row.StoneConsumeValue;
    case StackableType::RT_SilverCoin:
      return row.SilverCoinConsumeValue;
    default:
      // The empty result keeps a resource without a column apart from a column that holds 0.
      return std::nullopt;
  }
}

int64_t DonationCost(const cAllianceFameGrade_Contribute& row, StackableType resource,
                     DonationSlot slot, int32_t jackpotRate, int32_t bigJackpotRate) {
  // That distinction is lost here: a resource without a column costs 0 in each slot.
  const int64_t cost = DonationConsumeValue(row, resource).value_or(0);
  switch (slot) {
    case DonationSlot::Jackpot:
      // The rates are plain multipliers, not percentages: a cost of 500 at rate 3 gives 1500.
      return cost * jackpotRate;
    case DonationSlot::BigJackpot:
      return cost * bigJackpotRate;
    default:
      return cost;
  }
}

}  // namespace datatables
