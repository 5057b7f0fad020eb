// Table group WorldConquest: its container and the records of its sheets.
// Readers: DataTables::instance().WorldConquestTable()->ListName, searched by the reader itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"

namespace nDataTables {

// The rows of this group have no fields yet: each data row loads as an empty record, so the
// sheets' layout is still checked. Give a record its F(...) fields, in column order, when its
// columns are needed.

// clang-format off
#define NDT_REC_cWorldConquest_AreaAttribute(F)
CLIENT_RECORD(cWorldConquest_AreaAttribute, NDT_REC_cWorldConquest_AreaAttribute)
#define NDT_REC_cWorldConquest_AreaDisplay(F)
CLIENT_RECORD(cWorldConquest_AreaDisplay, NDT_REC_cWorldConquest_AreaDisplay)
#define NDT_REC_cWorldConquest_DayTownShipDisplay(F)
CLIENT_RECORD(cWorldConquest_DayTownShipDisplay, NDT_REC_cWorldConquest_DayTownShipDisplay)
#define NDT_REC_cWorldConquest_PowerDisplay(F)
CLIENT_RECORD(cWorldConquest_PowerDisplay, NDT_REC_cWorldConquest_PowerDisplay)
#define NDT_REC_cWorldConquest_TileMoveDisplay(F)
CLIENT_RECORD(cWorldConquest_TileMoveDisplay, NDT_REC_cWorldConquest_TileMoveDisplay)
#define NDT_REC_cWorldConquestArea_Explorations(F)
CLIENT_RECORD(cWorldConquestArea_Explorations, NDT_REC_cWorldConquestArea_Explorations)
#define NDT_REC_cWorldConquestArea_Island(F)
CLIENT_RECORD(cWorldConquestArea_Island, NDT_REC_cWorldConquestArea_Island)
#define NDT_REC_cWorldConquestArea_Island_Upgrade(F)
CLIENT_RECORD(cWorldConquestArea_Island_Upgrade, NDT_REC_cWorldConquestArea_Island_Upgrade)
#define NDT_REC_cWorldConquestArea_Island_Upgrade_Passive(F)
CLIENT_RECORD(cWorldConquestArea_Island_Upgrade_Passive, NDT_REC_cWorldConquestArea_Island_Upgrade_Passive)
#define NDT_REC_cWorldConquestArea_Island_UpgradeCost(F)
CLIENT_RECORD(cWorldConquestArea_Island_UpgradeCost, NDT_REC_cWorldConquestArea_Island_UpgradeCost)
#define NDT_REC_cWorldConquestArea_IslandAttribute(F)
CLIENT_RECORD(cWorldConquestArea_IslandAttribute, NDT_REC_cWorldConquestArea_IslandAttribute)
#define NDT_REC_cWorldConquestArea_IslandDisplay(F)
CLIENT_RECORD(cWorldConquestArea_IslandDisplay, NDT_REC_cWorldConquestArea_IslandDisplay)
#define NDT_REC_cWorldConquestArea_IslandReward(F)
CLIENT_RECORD(cWorldConquestArea_IslandReward, NDT_REC_cWorldConquestArea_IslandReward)
#define NDT_REC_cWorldConquestArea_MapDisplay(F)
CLIENT_RECORD(cWorldConquestArea_MapDisplay, NDT_REC_cWorldConquestArea_MapDisplay)
// clang-format on

class cWorldConquestTable {
 public:
  std::vector<cWorldConquest_AreaAttribute> WorldConquest_AreaAttribute;
  std::vector<cWorldConquest_AreaDisplay> WorldConquest_AreaDisplay;
  std::vector<cWorldConquest_DayTownShipDisplay> WorldConquest_DayTownShipDisplay;
  std::vector<cWorldConquest_PowerDisplay> WorldConquest_PowerDisplay;
  std::vector<cWorldConquest_TileMoveDisplay> WorldConquest_TileMoveDisplay;
  std::vector<cWorldConquestArea_Explorations> WorldConquestArea_Explorations;
  std::vector<cWorldConquestArea_Island> WorldConquestArea_Island;
  std::vector<cWorldConquestArea_Island_Upgrade> WorldConquestArea_Island_Upgrade;
  std::vector<cWorldConquestArea_Island_Upgrade_Passive> WorldConquestArea_Island_Upgrade_Passive;
  std::vector<cWorldConquestArea_Island_UpgradeCost> WorldConquestArea_Island_UpgradeCost;
  std::vector<cWorldConquestArea_IslandAttribute> WorldConquestArea_IslandAttribute;
  std::vector<cWorldConquestArea_IslandDisplay> WorldConquestArea_IslandDisplay;
  std::vector<cWorldConquestArea_IslandReward> WorldConquestArea_IslandReward;
  std::vector<cWorldConquestArea_MapDisplay> WorldConquestArea_MapDisplay;
};

}  // namespace nDataTables
