// How the alliance building, depot, monster, fame and achievement screens read their sheets:
// pure functions over the rows and the server's figures.
//
//   float work = datatables::OwnWorkOfLevel(ab->AllianceBuilding_RequirementsPerLevel, fo, 3);
//   int64_t daily = datatables::DepotCapacity(row.DailyCapacity, depot.CapacityIncreaseRatio);
//   bool top = datatables::IsTopFameGrade(fame->AllianceFameGrade_Attribute, grade);
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "tables/groups/AllianceBuildingTable.h"
#include "tables/groups/FameGradeTable.h"

namespace packet_client2continent {
struct InvenItem;
}

namespace datatables {

// The work (or durability) of a level alone: its cumulative value less the previous level's.
float OwnWorkOfLevel(const std::vector<nDataTables::cAllianceBuilding_RequirementsPerLevel>& rows,
                     nDataTables::FieldObjType type, int32_t level);
float OwnDurabilityOfLevel(
    const std::vector<nDataTables::cAllianceBuilding_RequirementsPerLevel>& rows,
    nDataTables::FieldObjType type, int32_t level);
// Tiles a building claims beyond its footprint on every side.
int32_t TerritoryClaim(int32_t tileTerritorySize, int32_t footprint);
// A depot capacity raised by its level's ratio in percent, to the nearest whole number
// (halves to the even neighbour).
int64_t DepotCapacity(int64_t capacity, float capacityIncreaseRatio);
// Whether an alliance's totals reach a building's start condition.
bool MeetsStartCondition(const nDataTables::cAllianceFieldBuilding_StartCondition& condition,
                         int32_t memberCount, int32_t totalTownLevel, int32_t totalTechLevel);
// The basic rewards of an alliance monster level: items 1 to 5 with a count above 0.
std::vector<::packet_client2continent::InvenItem> AllianceMonsterBasicRewards(
    const nDataTables::cAllianceMonster_Reward& row);

// The alliance is at its top fame grade: its grade is the number of rows.
bool IsTopFameGrade(const std::vector<nDataTables::cAllianceFameGrade_Attribute>& rows,
                    int32_t grade);

// The current step of an alliance achievement kind: its first row whose count is above the
// server's count; the last row, with `complete` set, when there is none. Null without rows.
const nDataTables::cAlliance_Achievement* CurrentAllianceAchievement(
    const std::vector<nDataTables::cAlliance_Achievement>& rows,
    nDataTables::AllianceAchievementType type, int64_t count, bool* complete = nullptr);

// The achievement popup: kinds not complete before complete ones, then ascending OrderIDX (taken
// from the kind's row with the lowest count). `count` gives the server's count of a kind.
std::vector<nDataTables::AllianceAchievementType> AllianceAchievementOrder(
    const std::vector<nDataTables::cAlliance_Achievement>& rows,
    const std::function<int64_t(nDataTables::AllianceAchievementType)>& count);
// The star bar of a kind: its current step minus one out of its rows, all stars when complete.
struct StarBar {
  int32_t lit = 0;
  int32_t total = 0;
};
StarBar AllianceAchievementStars(const std::vector<nDataTables::cAlliance_Achievement>& rows,
                                 nDataTables::AllianceAchievementType type, int64_t count);

// What the alliance has for a building start beyond its three totals.
struct AllianceBuildState {
  int32_t memberCount = 0;
  int32_t totalTownLevel = 0;
  int32_t totalTechLevel = 0;
  int32_t highestFortressLevel = 0;  // 0 without a fortress
  bool hasFinishedFortress = false;  // a fortress whose state is past incomplete
  bool canConstruct = false;         // the privilege to construct alliance buildings
  bool hasWonder = false;
};
// Whether a building may be started: the three totals of its start condition, the fortress
// level its level-1 row names, a finished fortress for the farm, depot and monster, and for a
// wonder the privilege and no wonder yet. False without a start condition row.
bool CanStartAllianceBuilding(
    const std::vector<nDataTables::cAllianceFieldBuilding_StartCondition>& conditions,
    const std::vector<nDataTables::cAllianceBuilding_RequirementsPerLevel>& levels,
    nDataTables::FieldObjType type, const AllianceBuildState& alliance);

enum class DonationSlot { Normal, Jackpot, BigJackpot };
// The row's figure for one donation of the resource; none for a resource the row has no column of.
std::optional<int64_t> DonationConsumeValue(const nDataTables::cAllianceFameGrade_Contribute& row,
                                            nDataTables::StackableType resource);
// The cost of a donation of the resource the server names this time.
int64_t DonationCost(const nDataTables::cAllianceFameGrade_Contribute& row,
                     nDataTables::StackableType resource, DonationSlot slot, int32_t jackpotRate,
                     int32_t bigJackpotRate);

}  // namespace datatables
