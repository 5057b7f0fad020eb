#include "tables/groups/BuildingTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cBuild_Buildings, NDT_REC_cBuild_Buildings)
CLIENT_RECORD_DEFINE(cBuildHammer_Attribute, NDT_REC_cBuildHammer_Attribute)
CLIENT_RECORD_DEFINE(cBuilding_Attribute, NDT_REC_cBuilding_Attribute)
CLIENT_RECORD_DEFINE(cBuildingAbility_ArcherTower, NDT_REC_cBuildingAbility_ArcherTower)
CLIENT_RECORD_DEFINE(cBuildingAbility_ArcherTower2, NDT_REC_cBuildingAbility_ArcherTower2)
CLIENT_RECORD_DEFINE(cBuildingAbility_ArcheryBarrack, NDT_REC_cBuildingAbility_ArcheryBarrack)
CLIENT_RECORD_DEFINE(cBuildingAbility_ArmyCamp, NDT_REC_cBuildingAbility_ArmyCamp)
CLIENT_RECORD_DEFINE(cBuildingAbility_BattleWorkshop, NDT_REC_cBuildingAbility_BattleWorkshop)
CLIENT_RECORD_DEFINE(cBuildingAbility_CallUpStation, NDT_REC_cBuildingAbility_CallUpStation)
CLIENT_RECORD_DEFINE(cBuildingAbility_Castle, NDT_REC_cBuildingAbility_Castle)
CLIENT_RECORD_DEFINE(cBuildingAbility_Depot, NDT_REC_cBuildingAbility_Depot)
CLIENT_RECORD_DEFINE(cBuildingAbility_Display, NDT_REC_cBuildingAbility_Display)
CLIENT_RECORD_DEFINE(cBuildingAbility_Effect_ArcherTower,
                     NDT_REC_cBuildingAbility_Effect_ArcherTower)
CLIENT_RECORD_DEFINE(cBuildingAbility_Effect_ArcherTower2,
                     NDT_REC_cBuildingAbility_Effect_ArcherTower2)
CLIENT_RECORD_DEFINE(cBuildingAbility_Effect_ArcheryBarrack,
                     NDT_REC_cBuildingAbility_Effect_ArcheryBarrack)
CLIENT_RECORD_DEFINE(cBuildingAbility_Effect_BattleWorkshop,
                     NDT_REC_cBuildingAbility_Effect_BattleWorkshop)
CLIENT_RECORD_DEFINE(cBuildingAbility_Effect_Castle, NDT_REC_cBuildingAbility_Effect_Castle)
CLIENT_RECORD_DEFINE(cBuildingAbility_Effect_FootmanBarrack,
                     NDT_REC_cBuildingAbility_Effect_FootmanBarrack)
CLIENT_RECORD_DEFINE(cBuildingAbility_Effect_Hospital, NDT_REC_cBuildingAbility_Effect_Hospital)
CLIENT_RECORD_DEFINE(cBuildingAbility_Effect_RestorationOfRelic,
                     NDT_REC_cBuildingAbility_Effect_RestorationOfRelic)
CLIENT_RECORD_DEFINE(cBuildingAbility_Effect_RiderBarrack,
                     NDT_REC_cBuildingAbility_Effect_RiderBarrack)
CLIENT_RECORD_DEFINE(cBuildingAbility_Effect_SiegeBarrack,
                     NDT_REC_cBuildingAbility_Effect_SiegeBarrack)
CLIENT_RECORD_DEFINE(cBuildingAbility_Effect_University, NDT_REC_cBuildingAbility_Effect_University)
CLIENT_RECORD_DEFINE(cBuildingAbility_Embassy, NDT_REC_cBuildingAbility_Embassy)
CLIENT_RECORD_DEFINE(cBuildingAbility_Farm, NDT_REC_cBuildingAbility_Farm)
CLIENT_RECORD_DEFINE(cBuildingAbility_FootmanBarrack, NDT_REC_cBuildingAbility_FootmanBarrack)
CLIENT_RECORD_DEFINE(cBuildingAbility_FountainOfGoddess, NDT_REC_cBuildingAbility_FountainOfGoddess)
CLIENT_RECORD_DEFINE(cBuildingAbility_Gate, NDT_REC_cBuildingAbility_Gate)
CLIENT_RECORD_DEFINE(cBuildingAbility_HallOfWar, NDT_REC_cBuildingAbility_HallOfWar)
CLIENT_RECORD_DEFINE(cBuildingAbility_Hospital, NDT_REC_cBuildingAbility_Hospital)
CLIENT_RECORD_DEFINE(cBuildingAbility_Ironmine, NDT_REC_cBuildingAbility_Ironmine)
CLIENT_RECORD_DEFINE(cBuildingAbility_LumberCamp, NDT_REC_cBuildingAbility_LumberCamp)
CLIENT_RECORD_DEFINE(cBuildingAbility_Prison, NDT_REC_cBuildingAbility_Prison)
CLIENT_RECORD_DEFINE(cBuildingAbility_Quarry, NDT_REC_cBuildingAbility_Quarry)
CLIENT_RECORD_DEFINE(cBuildingAbility_RiderBarrack, NDT_REC_cBuildingAbility_RiderBarrack)
CLIENT_RECORD_DEFINE(cBuildingAbility_SiegeBarrack, NDT_REC_cBuildingAbility_SiegeBarrack)
CLIENT_RECORD_DEFINE(cBuildingAbility_TradingPost, NDT_REC_cBuildingAbility_TradingPost)
CLIENT_RECORD_DEFINE(cBuildingAbilityDisplay_Academy, NDT_REC_cBuildingAbilityDisplay_Academy)
CLIENT_RECORD_DEFINE(cBuildingAbilityDisplay_ArcherTower,
                     NDT_REC_cBuildingAbilityDisplay_ArcherTower)
CLIENT_RECORD_DEFINE(cBuildingAbilityDisplay_ArcherTower2,
                     NDT_REC_cBuildingAbilityDisplay_ArcherTower2)
CLIENT_RECORD_DEFINE(cBuildingAbilityDisplay_ArcheryBarrack,
                     NDT_REC_cBuildingAbilityDisplay_ArcheryBarrack)
CLIENT_RECORD_DEFINE(cBuildingAbilityDisplay_ArmyCamp, NDT_REC_cBuildingAbilityDisplay_ArmyCamp)
CLIENT_RECORD_DEFINE(cBuildingAbilityDisplay_BattleWorkShop,
                     NDT_REC_cBuildingAbilityDisplay_BattleWorkShop)
CLIENT_RECORD_DEFINE(cBuildingAbilityDisplay_CallUpStation,
                     NDT_REC_cBuildingAbilityDisplay_CallUpStation)
CLIENT_RECORD_DEFINE(cBuildingAbilityDisplay_Castle, NDT_REC_cBuildingAbilityDisplay_Castle)
CLIENT_RECORD_DEFINE(cBuildingAbilityDisplay_Depot, NDT_REC_cBuildingAbilityDisplay_Depot)
CLIENT_RECORD_DEFINE(cBuildingAbilityDisplay_Embassy, NDT_REC_cBuildingAbilityDisplay_Embassy)
CLIENT_RECORD_DEFINE(cBuildingAbilityDisplay_Farm, NDT_REC_cBuildingAbilityDisplay_Farm)
CLIENT_RECORD_DEFINE(cBuildingAbilityDisplay_FootmanBarrack,
                     NDT_REC_cBuildingAbilityDisplay_FootmanBarrack)
CLIENT_RECORD_DEFINE(cBuildingAbilityDisplay_FountainOfGoddess,
                     NDT_REC_cBuildingAbilityDisplay_FountainOfGoddess)
CLIENT_RECORD_DEFINE(cBuildingAbilityDisplay_Gate, NDT_REC_cBuildingAbilityDisplay_Gate)
CLIENT_RECORD_DEFINE(cBuildingAbilityDisplay_HallOfWar, NDT_REC_cBuildingAbilityDisplay_HallOfWar)
CLIENT_RECORD_DEFINE(cBuildingAbilityDisplay_Hospital, NDT_REC_cBuildingAbilityDisplay_Hospital)
CLIENT_RECORD_DEFINE(cBuildingAbilityDisplay_IronMine, NDT_REC_cBuildingAbilityDisplay_IronMine)
CLIENT_RECORD_DEFINE(cBuildingAbilityDisplay_LumberCamp, NDT_REC_cBuildingAbilityDisplay_LumberCamp)
CLIENT_RECORD_DEFINE(cBuildingAbilityDisplay_NationalTreasure,
                     NDT_REC_cBuildingAbilityDisplay_NationalTreasure)
CLIENT_RECORD_DEFINE(cBuildingAbilityDisplay_Prison, NDT_REC_cBuildingAbilityDisplay_Prison)
CLIENT_RECORD_DEFINE(cBuildingAbilityDisplay_Quarry, NDT_REC_cBuildingAbilityDisplay_Quarry)
CLIENT_RECORD_DEFINE(cBuildingAbilityDisplay_RestorationOfRelic,
                     NDT_REC_cBuildingAbilityDisplay_RestorationOfRelic)
CLIENT_RECORD_DEFINE(cBuildingAbilityDisplay_RiderBarrack,
                     NDT_REC_cBuildingAbilityDisplay_RiderBarrack)
CLIENT_RECORD_DEFINE(cBuildingAbilityDisplay_SiegeBarrack,
                     NDT_REC_cBuildingAbilityDisplay_SiegeBarrack)
CLIENT_RECORD_DEFINE(cBuildingAbilityDisplay_TradingPost,
                     NDT_REC_cBuildingAbilityDisplay_TradingPost)
CLIENT_RECORD_DEFINE(cBuildingAbilityDisplay_University, NDT_REC_cBuildingAbilityDisplay_University)
CLIENT_RECORD_DEFINE(cBuildingAbilityDisplay_WatchTower, NDT_REC_cBuildingAbilityDisplay_WatchTower)
CLIENT_RECORD_DEFINE(cBuildingDisplay_Data, NDT_REC_cBuildingDisplay_Data)
CLIENT_RECORD_DEFINE(cBuildingIconMapping_DATA, NDT_REC_cBuildingIconMapping_DATA)
CLIENT_RECORD_DEFINE(cBuildingMapping_DATA, NDT_REC_cBuildingMapping_DATA)
CLIENT_RECORD_DEFINE(cBuildingPoint_Attribute, NDT_REC_cBuildingPoint_Attribute)
CLIENT_RECORD_DEFINE(cBuildingPointGroup_Attribute, NDT_REC_cBuildingPointGroup_Attribute)
CLIENT_RECORD_DEFINE(cBuildnextLevelInfo_Buildings, NDT_REC_cBuildnextLevelInfo_Buildings)
CLIENT_RECORD_DEFINE(cContentLimit_Data, NDT_REC_cContentLimit_Data)
CLIENT_RECORD_DEFINE(cPrison_Incarcerate_Effect, NDT_REC_cPrison_Incarcerate_Effect)
CLIENT_RECORD_DEFINE(cPrison_Incarcerate_Effect_Display, NDT_REC_cPrison_Incarcerate_Effect_Display)
CLIENT_RECORD_DEFINE(cWatchTower_Multi, NDT_REC_cWatchTower_Multi)
CLIENT_RECORD_DEFINE(cWatchTower_Single, NDT_REC_cWatchTower_Single)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadBuildingData() {
  auto table = std::make_shared<nDataTables::cBuildingTable>();
  _BuildingTable = table;
  Append(table->Build_Buildings,
         TableLoader<nDataTables::cBuild_Buildings>("Building/Build_Academy"));
  Append(table->Build_Buildings,
         TableLoader<nDataTables::cBuild_Buildings>("Building/Build_ArcherTower"));
  Append(table->Build_Buildings,
         TableLoader<nDataTables::cBuild_Buildings>("Building/Build_ArcherTower2"));
  Append(table->Build_Buildings,
         TableLoader<nDataTables::cBuild_Buildings>("Building/Build_ArcheryBarrack"));
  Append(table->Build_Buildings,
         TableLoader<nDataTables::cBuild_Buildings>("Building/Build_ArmyCamp"));
  Append(table->Build_Buildings, TableLoader<nDataTables::cBuild_Buildings>("Building/Build_Bank"));
  Append(table->Build_Buildings,
         TableLoader<nDataTables::cBuild_Buildings>("Building/Build_BattleWorkshop"));
  Append(table->Build_Buildings,
         TableLoader<nDataTables::cBuild_Buildings>("Building/Build_BoardEvent"));
  Append(table->Build_Buildings,
         TableLoader<nDataTables::cBuild_Buildings>("Building/Build_BoardQnA"));
  Append(table->Build_Buildings,
         TableLoader<nDataTables::cBuild_Buildings>("Building/Build_BoardResources"));
  Append(table->Build_Buildings,
         TableLoader<nDataTables::cBuild_Buildings>("Building/Build_CallUpStation"));
  Append(table->Build_Buildings,
         TableLoader<nDataTables::cBuild_Buildings>("Building/Build_Castle"));
  Append(table->Build_Buildings,
         TableLoader<nDataTables::cBuild_Buildings>("Building/Build_Coach"));
  Append(table->Build_Buildings,
         TableLoader<nDataTables::cBuild_Buildings>("Building/Build_Depot"));
  Append(table->Build_Buildings,
         TableLoader<nDataTables::cBuild_Buildings>("Building/Build_Docks"));
  Append(table->Build_Buildings,
         TableLoader<nDataTables::cBuild_Buildings>("Building/Build_Drillground"));
  Append(table->Build_Buildings,
         TableLoader<nDataTables::cBuild_Buildings>("Building/Build_Embassy"));
  Append(table->Build_Buildings,
         TableLoader<nDataTables::cBuild_Buildings>("Building/Build_EventHall"));
  Append(table->Build_Buildings, TableLoader<nDataTables::cBuild_Buildings>("Building/Build_Farm"));
  Append(table->Build_Buildings,
         TableLoader<nDataTables::cBuild_Buildings>("Building/Build_FlowerBed"));
  Append(table->Build_Buildings,
         TableLoader<nDataTables::cBuild_Buildings>("Building/Build_FootmanBarrack"));
  Append(table->Build_Buildings,
         TableLoader<nDataTables::cBuild_Buildings>("Building/Build_FountainOfGoddess"));
  Append(table->Build_Buildings, TableLoader<nDataTables::cBuild_Buildings>("Building/Build_Gate"));
  Append(table->Build_Buildings,
         TableLoader<nDataTables::cBuild_Buildings>("Building/Build_GemMuseum"));
  Append(table->Build_Buildings,
         TableLoader<nDataTables::cBuild_Buildings>("Building/Build_HallOfWar"));
  Append(table->Build_Buildings,
         TableLoader<nDataTables::cBuild_Buildings>("Building/Build_Hospital"));
  Append(table->Build_Buildings,
         TableLoader<nDataTables::cBuild_Buildings>("Building/Build_IronMine"));
  Append(table->Build_Buildings,
         TableLoader<nDataTables::cBuild_Buildings>("Building/Build_LumberCamp"));
  Append(table->Build_Buildings,
         TableLoader<nDataTables::cBuild_Buildings>("Building/Build_MarketPlace"));
  Append(table->Build_Buildings,
         TableLoader<nDataTables::cBuild_Buildings>("Building/Build_NationalTreasure"));
  Append(table->Build_Buildings,
         TableLoader<nDataTables::cBuild_Buildings>("Building/Build_Prison"));
  Append(table->Build_Buildings, TableLoader<nDataTables::cBuild_Buildings>("Building/Build_Pub"));
  Append(table->Build_Buildings,
         TableLoader<nDataTables::cBuild_Buildings>("Building/Build_Quarry"));
  Append(table->Build_Buildings,
         TableLoader<nDataTables::cBuild_Buildings>("Building/Build_RecommendAlliance"));
  Append(table->Build_Buildings,
         TableLoader<nDataTables::cBuild_Buildings>("Building/Build_RestingPlace"));
  Append(table->Build_Buildings,
         TableLoader<nDataTables::cBuild_Buildings>("Building/Build_RestorationOfRelic"));
  Append(table->Build_Buildings,
         TableLoader<nDataTables::cBuild_Buildings>("Building/Build_RiderBarrack"));
  Append(table->Build_Buildings,
         TableLoader<nDataTables::cBuild_Buildings>("Building/Build_Ruins"));
  Append(table->Build_Buildings,
         TableLoader<nDataTables::cBuild_Buildings>("Building/Build_Shrine"));
  Append(table->Build_Buildings,
         TableLoader<nDataTables::cBuild_Buildings>("Building/Build_SiegeBarrack"));
  Append(table->Build_Buildings,
         TableLoader<nDataTables::cBuild_Buildings>("Building/Build_Statue"));
  Append(table->Build_Buildings,
         TableLoader<nDataTables::cBuild_Buildings>("Building/Build_StoryDungeon"));
  Append(table->Build_Buildings,
         TableLoader<nDataTables::cBuild_Buildings>("Building/Build_TradingPost"));
  Append(table->Build_Buildings,
         TableLoader<nDataTables::cBuild_Buildings>("Building/Build_University"));
  Append(table->Build_Buildings,
         TableLoader<nDataTables::cBuild_Buildings>("Building/Build_WatchTower"));
  Append(table->Build_Buildings,
         TableLoader<nDataTables::cBuild_Buildings>("Building/Build_WorldConquest"));
  table->BuildHammer_Attribute =
      TableLoader<nDataTables::cBuildHammer_Attribute>("Building/BuildHammer_Attribute");
  table->Building_Attribute =
      TableLoader<nDataTables::cBuilding_Attribute>("Building/Building_Attribute");
  table->BuildingAbility_ArcherTower = TableLoader<nDataTables::cBuildingAbility_ArcherTower>(
      "Building/BuildingAbility_ArcherTower");
  table->BuildingAbility_ArcherTower2 = TableLoader<nDataTables::cBuildingAbility_ArcherTower2>(
      "Building/BuildingAbility_ArcherTower2");
  table->BuildingAbility_ArcheryBarrack = TableLoader<nDataTables::cBuildingAbility_ArcheryBarrack>(
      "Building/BuildingAbility_ArcheryBarrack");
  table->BuildingAbility_ArmyCamp =
      TableLoader<nDataTables::cBuildingAbility_ArmyCamp>("Building/BuildingAbility_ArmyCamp");
  table->BuildingAbility_BattleWorkshop = TableLoader<nDataTables::cBuildingAbility_BattleWorkshop>(
      "Building/BuildingAbility_BattleWorkshop");
  table->BuildingAbility_CallUpStation = TableLoader<nDataTables::cBuildingAbility_CallUpStation>(
      "Building/BuildingAbility_CallUpStation");
  table->BuildingAbility_Castle =
      TableLoader<nDataTables::cBuildingAbility_Castle>("Building/BuildingAbility_Castle");
  table->BuildingAbility_Depot =
      TableLoader<nDataTables::cBuildingAbility_Depot>("Building/BuildingAbility_Depot");
  table->BuildingAbility_Display =
      TableLoader<nDataTables::cBuildingAbility_Display>("Building/BuildingAbility_Display");
  table->BuildingAbility_Effect_ArcherTower =
      TableLoader<nDataTables::cBuildingAbility_Effect_ArcherTower>(
          "Building/BuildingAbility_Effect_ArcherTower");
  table->BuildingAbility_Effect_ArcherTower2 =
      TableLoader<nDataTables::cBuildingAbility_Effect_ArcherTower2>(
          "Building/BuildingAbility_Effect_ArcherTower2");
  table->BuildingAbility_Effect_ArcheryBarrack =
      TableLoader<nDataTables::cBuildingAbility_Effect_ArcheryBarrack>(
          "Building/BuildingAbility_Effect_ArcheryBarrack");
  table->BuildingAbility_Effect_BattleWorkshop =
      TableLoader<nDataTables::cBuildingAbility_Effect_BattleWorkshop>(
          "Building/BuildingAbility_Effect_BattleWorkshop");
  table->BuildingAbility_Effect_Castle = TableLoader<nDataTables::cBuildingAbility_Effect_Castle>(
      "Building/BuildingAbility_Effect_Castle");
  table->BuildingAbility_Effect_FootmanBarrack =
      TableLoader<nDataTables::cBuildingAbility_Effect_FootmanBarrack>(
          "Building/BuildingAbility_Effect_FootmanBarrack");
  table->BuildingAbility_Effect_Hospital =
      TableLoader<nDataTables::cBuildingAbility_Effect_Hospital>(
          "Building/BuildingAbility_Effect_Hospital");
  table->BuildingAbility_Effect_RestorationOfRelic =
      TableLoader<nDataTables::cBuildingAbility_Effect_RestorationOfRelic>(
          "Building/BuildingAbility_Effect_RestorationOfRelic");
  table->BuildingAbility_Effect_RiderBarrack =
      TableLoader<nDataTables::cBuildingAbility_Effect_RiderBarrack>(
          "Building/BuildingAbility_Effect_RiderBarrack");
  table->BuildingAbility_Effect_SiegeBarrack =
      TableLoader<nDataTables::cBuildingAbility_Effect_SiegeBarrack>(
          "Building/BuildingAbility_Effect_SiegeBarrack");
  table->BuildingAbility_Effect_University =
      TableLoader<nDataTables::cBuildingAbility_Effect_University>(
          "Building/BuildingAbility_Effect_University");
  table->BuildingAbility_Embassy =
      TableLoader<nDataTables::cBuildingAbility_Embassy>("Building/BuildingAbility_Embassy");
  table->BuildingAbility_Farm =
      TableLoader<nDataTables::cBuildingAbility_Farm>("Building/BuildingAbility_Farm");
  table->BuildingAbility_FootmanBarrack = TableLoader<nDataTables::cBuildingAbility_FootmanBarrack>(
      "Building/BuildingAbility_FootmanBarrack");
  table->BuildingAbility_FountainOfGoddess =
      TableLoader<nDataTables::cBuildingAbility_FountainOfGoddess>(
          "Building/BuildingAbility_FountainOfGoddess");
  table->BuildingAbility_Gate =
      TableLoader<nDataTables::cBuildingAbility_Gate>("Building/BuildingAbility_Gate");
  table->BuildingAbility_HallOfWar =
      TableLoader<nDataTables::cBuildingAbility_HallOfWar>("Building/BuildingAbility_HallOfWar");
  table->BuildingAbility_Hospital =
      TableLoader<nDataTables::cBuildingAbility_Hospital>("Building/BuildingAbility_Hospital");
  table->BuildingAbility_Ironmine =
      TableLoader<nDataTables::cBuildingAbility_Ironmine>("Building/BuildingAbility_Ironmine");
  table->BuildingAbility_LumberCamp =
      TableLoader<nDataTables::cBuildingAbility_LumberCamp>("Building/BuildingAbility_LumberCamp");
  table->BuildingAbility_Prison =
      TableLoader<nDataTables::cBuildingAbility_Prison>("Building/BuildingAbility_Prison");
  table->BuildingAbility_Quarry =
      TableLoader<nDataTables::cBuildingAbility_Quarry>("Building/BuildingAbility_Quarry");
  table->BuildingAbility_RiderBarrack = TableLoader<nDataTables::cBuildingAbility_RiderBarrack>(
      "Building/BuildingAbility_RiderBarrack");
  table->BuildingAbility_SiegeBarrack = TableLoader<nDataTables::cBuildingAbility_SiegeBarrack>(
      "Building/BuildingAbility_SiegeBarrack");
  table->BuildingAbility_TradingPost = TableLoader<nDataTables::cBuildingAbility_TradingPost>(
      "Building/BuildingAbility_TradingPost");
  table->BuildingAbilityDisplay_Academy = TableLoader<nDataTables::cBuildingAbilityDisplay_Academy>(
      "Building/BuildingAbilityDisplay_Academy");
  table->BuildingAbilityDisplay_ArcherTower =
      TableLoader<nDataTables::cBuildingAbilityDisplay_ArcherTower>(
          "Building/BuildingAbilityDisplay_ArcherTower");
  table->BuildingAbilityDisplay_ArcherTower2 =
      TableLoader<nDataTables::cBuildingAbilityDisplay_ArcherTower2>(
          "Building/BuildingAbilityDisplay_ArcherTower2");
  table->BuildingAbilityDisplay_ArcheryBarrack =
      TableLoader<nDataTables::cBuildingAbilityDisplay_ArcheryBarrack>(
          "Building/BuildingAbilityDisplay_ArcheryBarrack");
  table->BuildingAbilityDisplay_ArmyCamp =
      TableLoader<nDataTables::cBuildingAbilityDisplay_ArmyCamp>(
          "Building/BuildingAbilityDisplay_ArmyCamp");
  table->BuildingAbilityDisplay_BattleWorkShop =
      TableLoader<nDataTables::cBuildingAbilityDisplay_BattleWorkShop>(
          "Building/BuildingAbilityDisplay_BattleWorkShop");
  table->BuildingAbilityDisplay_CallUpStation =
      TableLoader<nDataTables::cBuildingAbilityDisplay_CallUpStation>(
          "Building/BuildingAbilityDisplay_CallUpStation");
  table->BuildingAbilityDisplay_Castle = TableLoader<nDataTables::cBuildingAbilityDisplay_Castle>(
      "Building/BuildingAbilityDisplay_Castle");
  table->BuildingAbilityDisplay_Depot = TableLoader<nDataTables::cBuildingAbilityDisplay_Depot>(
      "Building/BuildingAbilityDisplay_Depot");
  table->BuildingAbilityDisplay_Embassy = TableLoader<nDataTables::cBuildingAbilityDisplay_Embassy>(
      "Building/BuildingAbilityDisplay_Embassy");
  table->BuildingAbilityDisplay_Farm = TableLoader<nDataTables::cBuildingAbilityDisplay_Farm>(
      "Building/BuildingAbilityDisplay_Farm");
  table->BuildingAbilityDisplay_FootmanBarrack =
      TableLoader<nDataTables::cBuildingAbilityDisplay_FootmanBarrack>(
          "Building/BuildingAbilityDisplay_FootmanBarrack");
  table->BuildingAbilityDisplay_FountainOfGoddess =
      TableLoader<nDataTables::cBuildingAbilityDisplay_FountainOfGoddess>(
          "Building/BuildingAbilityDisplay_FountainOfGoddess");
  table->BuildingAbilityDisplay_Gate = TableLoader<nDataTables::cBuildingAbilityDisplay_Gate>(
      "Building/BuildingAbilityDisplay_Gate");
  table->BuildingAbilityDisplay_HallOfWar =
      TableLoader<nDataTables::cBuildingAbilityDisplay_HallOfWar>(
          "Building/BuildingAbilityDisplay_HallOfWar");
  table->BuildingAbilityDisplay_Hospital =
      TableLoader<nDataTables::cBuildingAbilityDisplay_Hospital>(
          "Building/BuildingAbilityDisplay_Hospital");
  table->BuildingAbilityDisplay_IronMine =
      TableLoader<nDataTables::cBuildingAbilityDisplay_IronMine>(
          "Building/BuildingAbilityDisplay_IronMine");
  table->BuildingAbilityDisplay_LumberCamp =
      TableLoader<nDataTables::cBuildingAbilityDisplay_LumberCamp>(
          "Building/BuildingAbilityDisplay_LumberCamp");
  table->BuildingAbilityDisplay_NationalTreasure =
      TableLoader<nDataTables::cBuildingAbilityDisplay_NationalTreasure>(
          "Building/BuildingAbilityDisplay_NationalTreasure");
  table->BuildingAbilityDisplay_Prison = TableLoader<nDataTables::cBuildingAbilityDisplay_Prison>(
      "Building/BuildingAbilityDisplay_Prison");
  table->BuildingAbilityDisplay_Quarry = TableLoader<nDataTables::cBuildingAbilityDisplay_Quarry>(
      "Building/BuildingAbilityDisplay_Quarry");
  table->BuildingAbilityDisplay_RestorationOfRelic =
      TableLoader<nDataTables::cBuildingAbilityDisplay_RestorationOfRelic>(
          "Building/BuildingAbilityDisplay_RestorationOfRelic");
  table->BuildingAbilityDisplay_RiderBarrack =
      TableLoader<nDataTables::cBuildingAbilityDisplay_RiderBarrack>(
          "Building/BuildingAbilityDisplay_RiderBarrack");
  table->BuildingAbilityDisplay_SiegeBarrack =
      TableLoader<nDataTables::cBuildingAbilityDisplay_SiegeBarrack>(
          "Building/BuildingAbilityDisplay_SiegeBarrack");
  table->BuildingAbilityDisplay_TradingPost =
      TableLoader<nDataTables::cBuildingAbilityDisplay_TradingPost>(
          "Building/BuildingAbilityDisplay_TradingPost");
  table->BuildingAbilityDisplay_University =
      TableLoader<nDataTables::cBuildingAbilityDisplay_University>(
          "Building/BuildingAbilityDisplay_University");
  table->BuildingAbilityDisplay_WatchTower =
      TableLoader<nDataTables::cBuildingAbilityDisplay_WatchTower>(
          "Building/BuildingAbilityDisplay_WatchTower");
  table->BuildingDisplay_Data =
      TableLoader<nDataTables::cBuildingDisplay_Data>("Building/BuildingDisplay_Data");
  table->BuildingIconMapping_DATA =
      TableLoader<nDataTables::cBuildingIconMapping_DATA>("Building/BuildingIconMapping_DATA");
  table->BuildingMapping_DATA =
      TableLoader<nDataTables::cBuildingMapping_DATA>("Building/BuildingMapping_DATA");
  table->BuildingPoint_Attribute =
      TableLoader<nDataTables::cBuildingPoint_Attribute>("Building/BuildingPoint_Attribute");
  table->BuildingPointGroup_Attribute = TableLoader<nDataTables::cBuildingPointGroup_Attribute>(
      "Building/BuildingPointGroup_Attribute");
  Append(table->BuildnextLevelInfo_Buildings,
         TableLoader<nDataTables::cBuildnextLevelInfo_Buildings>(
             "Building/BuildnextLevelInfo_Academy"));
  Append(table->BuildnextLevelInfo_Buildings,
         TableLoader<nDataTables::cBuildnextLevelInfo_Buildings>(
             "Building/BuildnextLevelInfo_ArcherTower"));
  Append(table->BuildnextLevelInfo_Buildings,
         TableLoader<nDataTables::cBuildnextLevelInfo_Buildings>(
             "Building/BuildnextLevelInfo_ArcherTower2"));
  Append(table->BuildnextLevelInfo_Buildings,
         TableLoader<nDataTables::cBuildnextLevelInfo_Buildings>(
             "Building/BuildnextLevelInfo_ArcheryBarrack"));
  Append(table->BuildnextLevelInfo_Buildings,
         TableLoader<nDataTables::cBuildnextLevelInfo_Buildings>(
             "Building/BuildnextLevelInfo_ArmyCamp"));
  Append(table->BuildnextLevelInfo_Buildings,
         TableLoader<nDataTables::cBuildnextLevelInfo_Buildings>(
             "Building/BuildnextLevelInfo_BattleWorkshop"));
  Append(table->BuildnextLevelInfo_Buildings,
         TableLoader<nDataTables::cBuildnextLevelInfo_Buildings>(
             "Building/BuildnextLevelInfo_CallUpStation"));
  Append(table->BuildnextLevelInfo_Buildings,
         TableLoader<nDataTables::cBuildnextLevelInfo_Buildings>(
             "Building/BuildnextLevelInfo_Castle"));
  Append(
      table->BuildnextLevelInfo_Buildings,
      TableLoader<nDataTables::cBuildnextLevelInfo_Buildings>("Building/BuildnextLevelInfo_Depot"));
  Append(table->BuildnextLevelInfo_Buildings,
         TableLoader<nDataTables::cBuildnextLevelInfo_Buildings>(
             "Building/BuildnextLevelInfo_Embassy"));
  Append(
      table->BuildnextLevelInfo_Buildings,
      TableLoader<nDataTables::cBuildnextLevelInfo_Buildings>("Building/BuildnextLevelInfo_Farm"));
  Append(table->BuildnextLevelInfo_Buildings,
         TableLoader<nDataTables::cBuildnextLevelInfo_Buildings>(
             "Building/BuildnextLevelInfo_FootmanBarrack"));
  Append(table->BuildnextLevelInfo_Buildings,
         TableLoader<nDataTables::cBuildnextLevelInfo_Buildings>(
             "Building/BuildnextLevelInfo_FountainOfGoddess"));
  Append(
      table->BuildnextLevelInfo_Buildings,
      TableLoader<nDataTables::cBuildnextLevelInfo_Buildings>("Building/BuildnextLevelInfo_Gate"));
  Append(table->BuildnextLevelInfo_Buildings,
         TableLoader<nDataTables::cBuildnextLevelInfo_Buildings>(
             "Building/BuildnextLevelInfo_HallOfWar"));
  Append(table->BuildnextLevelInfo_Buildings,
         TableLoader<nDataTables::cBuildnextLevelInfo_Buildings>(
             "Building/BuildnextLevelInfo_Hospital"));
  Append(table->BuildnextLevelInfo_Buildings,
         TableLoader<nDataTables::cBuildnextLevelInfo_Buildings>(
             "Building/BuildnextLevelInfo_IronMine"));
  Append(table->BuildnextLevelInfo_Buildings,
         TableLoader<nDataTables::cBuildnextLevelInfo_Buildings>(
             "Building/BuildnextLevelInfo_LumberCamp"));
  Append(table->BuildnextLevelInfo_Buildings,
         TableLoader<nDataTables::cBuildnextLevelInfo_Buildings>(
             "Building/BuildnextLevelInfo_NationalTreasure"));
  Append(table->BuildnextLevelInfo_Buildings,
         TableLoader<nDataTables::cBuildnextLevelInfo_Buildings>(
             "Building/BuildnextLevelInfo_Prison"));
  Append(table->BuildnextLevelInfo_Buildings,
         TableLoader<nDataTables::cBuildnextLevelInfo_Buildings>(
             "Building/BuildnextLevelInfo_Quarry"));
  Append(table->BuildnextLevelInfo_Buildings,
         TableLoader<nDataTables::cBuildnextLevelInfo_Buildings>(
             "Building/BuildnextLevelInfo_RestorationOfRelic"));
  Append(table->BuildnextLevelInfo_Buildings,
         TableLoader<nDataTables::cBuildnextLevelInfo_Buildings>(
             "Building/BuildnextLevelInfo_RiderBarrack"));
  Append(table->BuildnextLevelInfo_Buildings,
         TableLoader<nDataTables::cBuildnextLevelInfo_Buildings>(
             "Building/BuildnextLevelInfo_SiegeBarrack"));
  Append(table->BuildnextLevelInfo_Buildings,
         TableLoader<nDataTables::cBuildnextLevelInfo_Buildings>(
             "Building/BuildnextLevelInfo_TradingPost"));
  Append(table->BuildnextLevelInfo_Buildings,
         TableLoader<nDataTables::cBuildnextLevelInfo_Buildings>(
             "Building/BuildnextLevelInfo_University"));
  Append(table->BuildnextLevelInfo_Buildings,
         TableLoader<nDataTables::cBuildnextLevelInfo_Buildings>(
             "Building/BuildnextLevelInfo_WatchTower"));
  table->ContentLimit_Data =
      TableLoader<nDataTables::cContentLimit_Data>("Building/ContentLimit_Data");
  table->Prison_Incarcerate_Effect =
      TableLoader<nDataTables::cPrison_Incarcerate_Effect>("Building/Prison_Incarcerate_Effect");
  table->Prison_Incarcerate_Effect_Display =
      TableLoader<nDataTables::cPrison_Incarcerate_Effect_Display>(
          "Building/Prison_Incarcerate_Effect_Display");
  table->WatchTower_Multi =
      TableLoader<nDataTables::cWatchTower_Multi>("Building/WatchTower_Multi");
  table->WatchTower_Single =
      TableLoader<nDataTables::cWatchTower_Single>("Building/WatchTower_Single");
}

}  // namespace datatables
