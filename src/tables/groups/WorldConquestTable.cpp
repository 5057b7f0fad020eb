#include "tables/groups/WorldConquestTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cWorldConquest_AreaAttribute, NDT_REC_cWorldConquest_AreaAttribute)
CLIENT_RECORD_DEFINE(cWorldConquest_AreaDisplay, NDT_REC_cWorldConquest_AreaDisplay)
CLIENT_RECORD_DEFINE(cWorldConquest_DayTownShipDisplay, NDT_REC_cWorldConquest_DayTownShipDisplay)
CLIENT_RECORD_DEFINE(cWorldConquest_PowerDisplay, NDT_REC_cWorldConquest_PowerDisplay)
CLIENT_RECORD_DEFINE(cWorldConquest_TileMoveDisplay, NDT_REC_cWorldConquest_TileMoveDisplay)
CLIENT_RECORD_DEFINE(cWorldConquestArea_Explorations, NDT_REC_cWorldConquestArea_Explorations)
CLIENT_RECORD_DEFINE(cWorldConquestArea_Island, NDT_REC_cWorldConquestArea_Island)
CLIENT_RECORD_DEFINE(cWorldConquestArea_Island_Upgrade, NDT_REC_cWorldConquestArea_Island_Upgrade)
CLIENT_RECORD_DEFINE(cWorldConquestArea_Island_Upgrade_Passive,
                     NDT_REC_cWorldConquestArea_Island_Upgrade_Passive)
CLIENT_RECORD_DEFINE(cWorldConquestArea_Island_UpgradeCost,
                     NDT_REC_cWorldConquestArea_Island_UpgradeCost)
CLIENT_RECORD_DEFINE(cWorldConquestArea_IslandAttribute, NDT_REC_cWorldConquestArea_IslandAttribute)
CLIENT_RECORD_DEFINE(cWorldConquestArea_IslandDisplay, NDT_REC_cWorldConquestArea_IslandDisplay)
CLIENT_RECORD_DEFINE(cWorldConquestArea_IslandReward, NDT_REC_cWorldConquestArea_IslandReward)
CLIENT_RECORD_DEFINE(cWorldConquestArea_MapDisplay, NDT_REC_cWorldConquestArea_MapDisplay)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadWorldConquestData() {
  auto table = std::make_shared<nDataTables::cWorldConquestTable>();
  _WorldConquestTable = table;
  table->WorldConquest_AreaAttribute = TableLoader<nDataTables::cWorldConquest_AreaAttribute>(
      "WorldConquest/WorldConquest_AreaAttribute");
  table->WorldConquest_AreaDisplay = TableLoader<nDataTables::cWorldConquest_AreaDisplay>(
      "WorldConquest/WorldConquest_AreaDisplay");
  table->WorldConquest_DayTownShipDisplay =
      TableLoader<nDataTables::cWorldConquest_DayTownShipDisplay>(
          "WorldConquest/WorldConquest_DayTownShipDisplay");
  table->WorldConquest_PowerDisplay = TableLoader<nDataTables::cWorldConquest_PowerDisplay>(
      "WorldConquest/WorldConquest_PowerDisplay");
  table->WorldConquest_TileMoveDisplay = TableLoader<nDataTables::cWorldConquest_TileMoveDisplay>(
      "WorldConquest/WorldConquest_TileMoveDisplay");
  Append(table->WorldConquestArea_Explorations,
         TableLoader<nDataTables::cWorldConquestArea_Explorations>(
             "WorldConquest/WorldConquestArea_Exploration_Building"));
  Append(table->WorldConquestArea_Explorations,
         TableLoader<nDataTables::cWorldConquestArea_Explorations>(
             "WorldConquest/WorldConquestArea_Exploration_GemMuseum"));
  Append(table->WorldConquestArea_Explorations,
         TableLoader<nDataTables::cWorldConquestArea_Explorations>(
             "WorldConquest/WorldConquestArea_Exploration_GreatMan"));
  Append(table->WorldConquestArea_Explorations,
         TableLoader<nDataTables::cWorldConquestArea_Explorations>(
             "WorldConquest/WorldConquestArea_Exploration_Relic"));
  Append(table->WorldConquestArea_Explorations,
         TableLoader<nDataTables::cWorldConquestArea_Explorations>(
             "WorldConquest/WorldConquestArea_Exploration_Technology"));
  table->WorldConquestArea_Island =
      TableLoader<nDataTables::cWorldConquestArea_Island>("WorldConquest/WorldConquestArea_Island");
  table->WorldConquestArea_Island_Upgrade =
      TableLoader<nDataTables::cWorldConquestArea_Island_Upgrade>(
          "WorldConquest/WorldConquestArea_Island_Upgrade");
  table->WorldConquestArea_Island_Upgrade_Passive =
      TableLoader<nDataTables::cWorldConquestArea_Island_Upgrade_Passive>(
          "WorldConquest/WorldConquestArea_Island_Upgrade_Passive");
  table->WorldConquestArea_Island_UpgradeCost =
      TableLoader<nDataTables::cWorldConquestArea_Island_UpgradeCost>(
          "WorldConquest/WorldConquestArea_Island_UpgradeCost");
  table->WorldConquestArea_IslandAttribute =
      TableLoader<nDataTables::cWorldConquestArea_IslandAttribute>(
          "WorldConquest/WorldConquestArea_IslandAttribute");
  table->WorldConquestArea_IslandDisplay =
      TableLoader<nDataTables::cWorldConquestArea_IslandDisplay>(
          "WorldConquest/WorldConquestArea_IslandDisplay");
  table->WorldConquestArea_IslandReward = TableLoader<nDataTables::cWorldConquestArea_IslandReward>(
      "WorldConquest/WorldConquestArea_IslandReward");
  table->WorldConquestArea_MapDisplay = TableLoader<nDataTables::cWorldConquestArea_MapDisplay>(
      "WorldConquest/WorldConquestArea_MapDisplay");
}

}  // namespace datatables
