// Table group WorldConquest: its container and the records of its sheets.
// Readers: DataTables::instance().WorldConquestTable()->ListName, searched by the reader itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"

namespace nDataTables {

// The rows of this group have no fields yet: each data row loads as an empty record, so the
// sheets' layout is still checked. Give a record its F(...) fields, in column order, when its
// columns are needed.

// clang-format off
#define NDT_REC_cWorldConquest_AreaAttribute(F)
#define NDT_REC_cWorldConquest_AreaDisplay(F)
#define NDT_REC_cWorldConquest_DayTownShipDisplay(F)
#define NDT_REC_cWorldConquest_PowerDisplay(F)
#define NDT_REC_cWorldConquest_TileMoveDisplay(F)
#define NDT_REC_cWorldConquestArea_Explorations(F)
#define NDT_REC_cWorldConquestArea_Island(F)
#define NDT_REC_cWorldConquestArea_Island_Upgrade(F)
#define NDT_REC_cWorldConquestArea_Island_Upgrade_Passive(F)
#define NDT_REC_cWorldConquestArea_Island_UpgradeCost(F)
#define NDT_REC_cWorldConquestArea_IslandAttribute(F)
#define NDT_REC_cWorldConquestArea_IslandDisplay(F)
#define NDT_REC_cWorldConquestArea_IslandReward(F)
#define NDT_REC_cWorldConquestArea_MapDisplay(F)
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
  NDT_GROUP_LISTS(NDT_GROUP_WorldConquest)
};

}  // namespace nDataTables
