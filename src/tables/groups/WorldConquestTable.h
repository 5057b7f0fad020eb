// Table group WorldConquest: its container and the records of its sheets.
// Readers: datatables::WorldConquestTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/BuffEnums.h"
#include "tables/enums/EffectEnums.h"
#include "tables/enums/HeroEnums.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/enums/WorldEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cWorldConquest_AreaAttribute(F) \
  F(::nDataTables::WorldConquestAreaType, WorldConquestAreaType, NONE) \
  F(::nDataTables::ContentScheduleDayType, ContentScheduleDayType, NONE) \
  F(int32_t, AreaOpenCastleLevel, NONE) \
  F(::nDataTables::WorldConquestPowerType, WorldConquestPowerType1, NONE) \
  F(::nDataTables::WorldConquestPowerType, WorldConquestPowerType2, NONE) \
  F(::nDataTables::WorldConquestPowerType, WorldConquestPowerType3, NONE) \
  F(int32_t, StartingPositionX, NONE) \
  F(int32_t, StartingPositionY, NONE) \
  F(int32_t, MaxMapX, NONE) \
  F(int32_t, MaxMapY, NONE)
// Shares its area key with the AreaAttribute record, which holds the rules while this one holds
// the looks. Title and power texts are int32_t keys; colour, image, material and icon are strings.
#define NDT_REC_cWorldConquest_AreaDisplay(F) \
  F(::nDataTables::WorldConquestAreaType, WorldConquestAreaType, NONE) \
  F(int32_t, WorldConquestAreaTitleString, NONE) \
  F(int32_t, WorldConquestPowerInsufficient, NONE) \
  F(::nDataTables::LordRankingType, LordRankingType, NONE) \
  F(std::string, AreaGraphColor, NONE) \
  F(std::string, WorldConquestAreaImage, NONE) \
  F(std::string, UnitFlagMaterialName, NONE) \
  F(std::string, ShipMaterialName, NONE) \
  F(std::string, ShipIconName, NONE)
// Keyed by day type, not by area. An area's own day type is in its AreaAttribute row.
// ShipMaterialName also exists in the AreaDisplay record, so check which of the two a reader
// means.
#define NDT_REC_cWorldConquest_DayTownShipDisplay(F) \
  F(::nDataTables::ContentScheduleDayType, ContentScheduleDayType, NONE) \
  F(std::string, ShipMaterialName, NONE)
// One power type per row, while an AreaAttribute row names three, so showing an area's powers can
// take three lookups here.
#define NDT_REC_cWorldConquest_PowerDisplay(F) \
  F(::nDataTables::WorldConquestPowerType, WorldConquestPowerType, NONE) \
  F(int32_t, WorldConquestPowerString, NONE)
// Movement values chosen by a whole-number distance. The record does not say whether the distance
// is an exact key or a limit; that rule is in the reader's search.
#define NDT_REC_cWorldConquest_TileMoveDisplay(F) \
  F(int32_t, DistanceToDestination, NONE) \
  F(float, Acceleration, NONE) \
  F(float, Speed, NONE) \
  F(float, AngularSpeed, NONE)
// One record for the five exploration sheets gathered below, so all five have to fit these
// columns. It has no column for the source sheet: once gathered, a row does not tell which part it
// came from.
#define NDT_REC_cWorldConquestArea_Explorations(F) \
  F(::nDataTables::WorldConquestAreaType, WorldConquestAreaType, NONE) \
  F(int32_t, ConquestCompletedAreaMinCount, NONE) \
  F(int32_t, PowerCondition, NONE) \
  F(int32_t, FirstFixRewardIDX, NONE) \
  F(int32_t, WorldConquestDailyReward, NONE) \
  F(int32_t, RewardStringKey, NONE)
// The area and island types together identify a position. The map size that goes with these
// coordinates, MaxMapX and MaxMapY, is in the area's AreaAttribute row.
#define NDT_REC_cWorldConquestArea_Island(F) \
  F(::nDataTables::WorldConquestAreaType, WorldConquestAreaType, NONE) \
  F(::nDataTables::WorldConquestIslandType, WorldConquestIslandType, NONE) \
  F(int32_t, IslandMapX, NONE) \
  F(int32_t, IslandMapY, NONE)
// A row is picked by area, island and step together; leaving out the step finds just the first of
// an island's steps. IslandDailyRewardPlus is also a column of the IslandReward record, which has
// no step.
#define NDT_REC_cWorldConquestArea_Island_Upgrade(F) \
  F(::nDataTables::WorldConquestAreaType, WorldConquestAreaType, NONE) \
  F(::nDataTables::WorldConquestIslandType, WorldConquestIslandType, NONE) \
  F(int32_t, IslandUpgradeStep, NONE) \
  F(float, IslandUpgradeRate, NONE) \
  F(int32_t, IslandUpgradeGetPoint, NONE) \
  F(int32_t, IslandDailyRewardPlus, NONE)
// There is no island column, so an effect belongs to an area and a number of upgrade points, not
// to one island.
#define NDT_REC_cWorldConquestArea_Island_Upgrade_Passive(F) \
  F(::nDataTables::WorldConquestAreaType, WorldConquestAreaType, NONE) \
  F(int32_t, WorldConquestUpgradePoint, NONE) \
  F(::nDataTables::EffectTypeID, EffectTypeID, NONE) \
  F(float, EffectValue, NONE)
// There is no step column either: the maximum count and the reset cost apply to the island as a
// whole, unlike the values in the Upgrade record.
#define NDT_REC_cWorldConquestArea_Island_UpgradeCost(F) \
  F(::nDataTables::WorldConquestAreaType, WorldConquestAreaType, NONE) \
  F(::nDataTables::WorldConquestIslandType, WorldConquestIslandType, NONE) \
  F(int32_t, UpgradeMaxCount, NONE) \
  F(int32_t, ResetItemCost, NONE)
// IslandDisplayOrder is a column of its own, so the order on screen need not be the row order; a
// reader that wants it has to sort.
#define NDT_REC_cWorldConquestArea_IslandAttribute(F) \
  F(::nDataTables::WorldConquestAreaType, WorldConquestAreaType, NONE) \
  F(::nDataTables::WorldConquestIslandType, WorldConquestIslandType, NONE) \
  F(int32_t, IslandDisplayOrder, NONE) \
  F(int32_t, IslandLevel, NONE) \
  F(::nDataTables::IslandInfoCategoryType, IslandInfoCategoryType, NONE)
// Keyed by island type alone, so the same looks serve an island type in whatever area it appears.
// IslandName is an int32_t, not text, unlike the string columns after it.
#define NDT_REC_cWorldConquestArea_IslandDisplay(F) \
  F(::nDataTables::WorldConquestIslandType, WorldConquestIslandType, NONE) \
  F(int32_t, IslandName, NONE) \
  F(std::string, IslandImage, NONE) \
  F(std::string, IslandCoinMaterial, NONE) \
  F(std::string, IslandIcon, NONE) \
  F(std::string, IslandObject, NONE) \
  F(::nDataTables::DisplayEffect, IslandUpgradeMaxEffect, NONE) \
  F(::nDataTables::DisplayEffect, IslandOpenEffect, NONE)
// Holds the daily reward for an area and island without regard to upgrades; the per-step column of
// the same name is in the Upgrade record.
#define NDT_REC_cWorldConquestArea_IslandReward(F) \
  F(::nDataTables::WorldConquestAreaType, WorldConquestAreaType, NONE) \
  F(::nDataTables::WorldConquestIslandType, WorldConquestIslandType, NONE) \
  F(int32_t, IslandDailyRewardPlus, NONE)
// Keyed by pixel type with no area column, so areas share these colours. The minimap and the map
// each have their own colour string.
#define NDT_REC_cWorldConquestArea_MapDisplay(F) \
  F(::nDataTables::WorldConquestMinimapPixelType, WorldConquestMinimapPixelType, NONE) \
  F(std::string, MinimapPixelColor, NONE) \
  F(std::string, MapPixelColor, NONE) \
  F(int32_t, MapInfoDisplayOrder, NONE) \
  F(int32_t, MapInfoStringKey, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_WorldConquest(SHEET, GATHER, PART) \
  SHEET(WorldConquest_AreaAttribute) \
  SHEET(WorldConquest_AreaDisplay) \
  SHEET(WorldConquest_DayTownShipDisplay) \
  SHEET(WorldConquest_PowerDisplay) \
  SHEET(WorldConquest_TileMoveDisplay) \
  GATHER(WorldConquestArea_Explorations, \
    PART(WorldConquestArea_Exploration_Building) \
    PART(WorldConquestArea_Exploration_GemMuseum) \
    PART(WorldConquestArea_Exploration_GreatMan) \
    PART(WorldConquestArea_Exploration_Relic) \
    PART(WorldConquestArea_Exploration_Technology)) \
  SHEET(WorldConquestArea_Island) \
  SHEET(WorldConquestArea_Island_Upgrade) \
  SHEET(WorldConquestArea_Island_Upgrade_Passive) \
  SHEET(WorldConquestArea_Island_UpgradeCost) \
  SHEET(WorldConquestArea_IslandAttribute) \
  SHEET(WorldConquestArea_IslandDisplay) \
  SHEET(WorldConquestArea_IslandReward) \
  SHEET(WorldConquestArea_MapDisplay)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_WorldConquest)

class cWorldConquestTable {
 public:
  // The 18 sheets end up in 14 lists: 13 from SHEET entries and one,
  // WorldConquestArea_Explorations, filled from its five parts. Readers use that one list; the
  // parts have no record type of their own.
  NDT_GROUP_LISTS(NDT_GROUP_WorldConquest)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
// The returned handle shares ownership, so rows stay valid while it is held, even if the store is
// given another container meanwhile.
std::shared_ptr<nDataTables::cWorldConquestTable> WorldConquestTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cWorldConquestTable> table);
}  // namespace datatables
