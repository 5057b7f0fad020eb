// Table group Building: its container and the records of its sheets.
// Readers: DataTables::instance().BuildingTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cBuild_Buildings(F)
#define NDT_REC_cBuildHammer_Attribute(F)
#define NDT_REC_cBuilding_Attribute(F)
#define NDT_REC_cBuildingAbility_ArcherTower(F)
#define NDT_REC_cBuildingAbility_ArcherTower2(F)
#define NDT_REC_cBuildingAbility_ArcheryBarrack(F)
#define NDT_REC_cBuildingAbility_ArmyCamp(F)
#define NDT_REC_cBuildingAbility_BattleWorkshop(F)
#define NDT_REC_cBuildingAbility_CallUpStation(F)
#define NDT_REC_cBuildingAbility_Castle(F)
#define NDT_REC_cBuildingAbility_Depot(F)
#define NDT_REC_cBuildingAbility_Display(F)
#define NDT_REC_cBuildingAbility_Effect_ArcherTower(F)
#define NDT_REC_cBuildingAbility_Effect_ArcherTower2(F)
#define NDT_REC_cBuildingAbility_Effect_ArcheryBarrack(F)
#define NDT_REC_cBuildingAbility_Effect_BattleWorkshop(F)
#define NDT_REC_cBuildingAbility_Effect_Castle(F)
#define NDT_REC_cBuildingAbility_Effect_FootmanBarrack(F)
#define NDT_REC_cBuildingAbility_Effect_Hospital(F)
#define NDT_REC_cBuildingAbility_Effect_RestorationOfRelic(F)
#define NDT_REC_cBuildingAbility_Effect_RiderBarrack(F)
#define NDT_REC_cBuildingAbility_Effect_SiegeBarrack(F)
#define NDT_REC_cBuildingAbility_Effect_University(F)
#define NDT_REC_cBuildingAbility_Embassy(F)
#define NDT_REC_cBuildingAbility_Farm(F)
#define NDT_REC_cBuildingAbility_FootmanBarrack(F)
#define NDT_REC_cBuildingAbility_FountainOfGoddess(F)
#define NDT_REC_cBuildingAbility_Gate(F)
#define NDT_REC_cBuildingAbility_HallOfWar(F)
#define NDT_REC_cBuildingAbility_Hospital(F)
#define NDT_REC_cBuildingAbility_Ironmine(F)
#define NDT_REC_cBuildingAbility_LumberCamp(F)
#define NDT_REC_cBuildingAbility_Prison(F)
#define NDT_REC_cBuildingAbility_Quarry(F)
#define NDT_REC_cBuildingAbility_RiderBarrack(F)
#define NDT_REC_cBuildingAbility_SiegeBarrack(F)
#define NDT_REC_cBuildingAbility_TradingPost(F)
#define NDT_REC_cBuildingAbilityDisplay_Academy(F)
#define NDT_REC_cBuildingAbilityDisplay_ArcherTower(F)
#define NDT_REC_cBuildingAbilityDisplay_ArcherTower2(F)
#define NDT_REC_cBuildingAbilityDisplay_ArcheryBarrack(F)
#define NDT_REC_cBuildingAbilityDisplay_ArmyCamp(F)
#define NDT_REC_cBuildingAbilityDisplay_BattleWorkShop(F)
#define NDT_REC_cBuildingAbilityDisplay_CallUpStation(F)
#define NDT_REC_cBuildingAbilityDisplay_Castle(F)
#define NDT_REC_cBuildingAbilityDisplay_Depot(F)
#define NDT_REC_cBuildingAbilityDisplay_Embassy(F)
#define NDT_REC_cBuildingAbilityDisplay_Farm(F)
#define NDT_REC_cBuildingAbilityDisplay_FootmanBarrack(F)
#define NDT_REC_cBuildingAbilityDisplay_FountainOfGoddess(F)
#define NDT_REC_cBuildingAbilityDisplay_Gate(F)
#define NDT_REC_cBuildingAbilityDisplay_HallOfWar(F)
#define NDT_REC_cBuildingAbilityDisplay_Hospital(F)
#define NDT_REC_cBuildingAbilityDisplay_IronMine(F)
#define NDT_REC_cBuildingAbilityDisplay_LumberCamp(F)
#define NDT_REC_cBuildingAbilityDisplay_NationalTreasure(F)
#define NDT_REC_cBuildingAbilityDisplay_Prison(F)
#define NDT_REC_cBuildingAbilityDisplay_Quarry(F)
#define NDT_REC_cBuildingAbilityDisplay_RestorationOfRelic(F)
#define NDT_REC_cBuildingAbilityDisplay_RiderBarrack(F)
#define NDT_REC_cBuildingAbilityDisplay_SiegeBarrack(F)
#define NDT_REC_cBuildingAbilityDisplay_TradingPost(F)
#define NDT_REC_cBuildingAbilityDisplay_University(F)
#define NDT_REC_cBuildingAbilityDisplay_WatchTower(F)
#define NDT_REC_cBuildingDisplay_Data(F)
#define NDT_REC_cBuildingIconMapping_DATA(F)
#define NDT_REC_cBuildingMapping_DATA(F)
#define NDT_REC_cBuildingPoint_Attribute(F)
#define NDT_REC_cBuildingPointGroup_Attribute(F)
#define NDT_REC_cBuildnextLevelInfo_Buildings(F)
#define NDT_REC_cContentLimit_Data(F)
#define NDT_REC_cPrison_Incarcerate_Effect(F)
#define NDT_REC_cPrison_Incarcerate_Effect_Display(F)
#define NDT_REC_cWatchTower_Multi(F)
#define NDT_REC_cWatchTower_Single(F)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_Building(SHEET, GATHER, PART) \
  GATHER(Build_Buildings, \
    PART(Build_Academy) \
    PART(Build_ArcherTower) \
    PART(Build_ArcherTower2) \
    PART(Build_ArcheryBarrack) \
    PART(Build_ArmyCamp) \
    PART(Build_Bank) \
    PART(Build_BattleWorkshop) \
    PART(Build_BoardEvent) \
    PART(Build_BoardQnA) \
    PART(Build_BoardResources) \
    PART(Build_CallUpStation) \
    PART(Build_Castle) \
    PART(Build_Coach) \
    PART(Build_Depot) \
    PART(Build_Docks) \
    PART(Build_Drillground) \
    PART(Build_Embassy) \
    PART(Build_EventHall) \
    PART(Build_Farm) \
    PART(Build_FlowerBed) \
    PART(Build_FootmanBarrack) \
    PART(Build_FountainOfGoddess) \
    PART(Build_Gate) \
    PART(Build_GemMuseum) \
    PART(Build_HallOfWar) \
    PART(Build_Hospital) \
    PART(Build_IronMine) \
    PART(Build_LumberCamp) \
    PART(Build_MarketPlace) \
    PART(Build_NationalTreasure) \
    PART(Build_Prison) \
    PART(Build_Pub) \
    PART(Build_Quarry) \
    PART(Build_RecommendAlliance) \
    PART(Build_RestingPlace) \
    PART(Build_RestorationOfRelic) \
    PART(Build_RiderBarrack) \
    PART(Build_Ruins) \
    PART(Build_Shrine) \
    PART(Build_SiegeBarrack) \
    PART(Build_Statue) \
    PART(Build_StoryDungeon) \
    PART(Build_TradingPost) \
    PART(Build_University) \
    PART(Build_WatchTower) \
    PART(Build_WorldConquest)) \
  SHEET(BuildHammer_Attribute) \
  SHEET(Building_Attribute) \
  SHEET(BuildingAbility_ArcherTower) \
  SHEET(BuildingAbility_ArcherTower2) \
  SHEET(BuildingAbility_ArcheryBarrack) \
  SHEET(BuildingAbility_ArmyCamp) \
  SHEET(BuildingAbility_BattleWorkshop) \
  SHEET(BuildingAbility_CallUpStation) \
  SHEET(BuildingAbility_Castle) \
  SHEET(BuildingAbility_Depot) \
  SHEET(BuildingAbility_Display) \
  SHEET(BuildingAbility_Effect_ArcherTower) \
  SHEET(BuildingAbility_Effect_ArcherTower2) \
  SHEET(BuildingAbility_Effect_ArcheryBarrack) \
  SHEET(BuildingAbility_Effect_BattleWorkshop) \
  SHEET(BuildingAbility_Effect_Castle) \
  SHEET(BuildingAbility_Effect_FootmanBarrack) \
  SHEET(BuildingAbility_Effect_Hospital) \
  SHEET(BuildingAbility_Effect_RestorationOfRelic) \
  SHEET(BuildingAbility_Effect_RiderBarrack) \
  SHEET(BuildingAbility_Effect_SiegeBarrack) \
  SHEET(BuildingAbility_Effect_University) \
  SHEET(BuildingAbility_Embassy) \
  SHEET(BuildingAbility_Farm) \
  SHEET(BuildingAbility_FootmanBarrack) \
  SHEET(BuildingAbility_FountainOfGoddess) \
  SHEET(BuildingAbility_Gate) \
  SHEET(BuildingAbility_HallOfWar) \
  SHEET(BuildingAbility_Hospital) \
  SHEET(BuildingAbility_Ironmine) \
  SHEET(BuildingAbility_LumberCamp) \
  SHEET(BuildingAbility_Prison) \
  SHEET(BuildingAbility_Quarry) \
  SHEET(BuildingAbility_RiderBarrack) \
  SHEET(BuildingAbility_SiegeBarrack) \
  SHEET(BuildingAbility_TradingPost) \
  SHEET(BuildingAbilityDisplay_Academy) \
  SHEET(BuildingAbilityDisplay_ArcherTower) \
  SHEET(BuildingAbilityDisplay_ArcherTower2) \
  SHEET(BuildingAbilityDisplay_ArcheryBarrack) \
  SHEET(BuildingAbilityDisplay_ArmyCamp) \
  SHEET(BuildingAbilityDisplay_BattleWorkShop) \
  SHEET(BuildingAbilityDisplay_CallUpStation) \
  SHEET(BuildingAbilityDisplay_Castle) \
  SHEET(BuildingAbilityDisplay_Depot) \
  SHEET(BuildingAbilityDisplay_Embassy) \
  SHEET(BuildingAbilityDisplay_Farm) \
  SHEET(BuildingAbilityDisplay_FootmanBarrack) \
  SHEET(BuildingAbilityDisplay_FountainOfGoddess) \
  SHEET(BuildingAbilityDisplay_Gate) \
  SHEET(BuildingAbilityDisplay_HallOfWar) \
  SHEET(BuildingAbilityDisplay_Hospital) \
  SHEET(BuildingAbilityDisplay_IronMine) \
  SHEET(BuildingAbilityDisplay_LumberCamp) \
  SHEET(BuildingAbilityDisplay_NationalTreasure) \
  SHEET(BuildingAbilityDisplay_Prison) \
  SHEET(BuildingAbilityDisplay_Quarry) \
  SHEET(BuildingAbilityDisplay_RestorationOfRelic) \
  SHEET(BuildingAbilityDisplay_RiderBarrack) \
  SHEET(BuildingAbilityDisplay_SiegeBarrack) \
  SHEET(BuildingAbilityDisplay_TradingPost) \
  SHEET(BuildingAbilityDisplay_University) \
  SHEET(BuildingAbilityDisplay_WatchTower) \
  SHEET(BuildingDisplay_Data) \
  SHEET(BuildingIconMapping_DATA) \
  SHEET(BuildingMapping_DATA) \
  SHEET(BuildingPoint_Attribute) \
  SHEET(BuildingPointGroup_Attribute) \
  GATHER(BuildnextLevelInfo_Buildings, \
    PART(BuildnextLevelInfo_Academy) \
    PART(BuildnextLevelInfo_ArcherTower) \
    PART(BuildnextLevelInfo_ArcherTower2) \
    PART(BuildnextLevelInfo_ArcheryBarrack) \
    PART(BuildnextLevelInfo_ArmyCamp) \
    PART(BuildnextLevelInfo_BattleWorkshop) \
    PART(BuildnextLevelInfo_CallUpStation) \
    PART(BuildnextLevelInfo_Castle) \
    PART(BuildnextLevelInfo_Depot) \
    PART(BuildnextLevelInfo_Embassy) \
    PART(BuildnextLevelInfo_Farm) \
    PART(BuildnextLevelInfo_FootmanBarrack) \
    PART(BuildnextLevelInfo_FountainOfGoddess) \
    PART(BuildnextLevelInfo_Gate) \
    PART(BuildnextLevelInfo_HallOfWar) \
    PART(BuildnextLevelInfo_Hospital) \
    PART(BuildnextLevelInfo_IronMine) \
    PART(BuildnextLevelInfo_LumberCamp) \
    PART(BuildnextLevelInfo_NationalTreasure) \
    PART(BuildnextLevelInfo_Prison) \
    PART(BuildnextLevelInfo_Quarry) \
    PART(BuildnextLevelInfo_RestorationOfRelic) \
    PART(BuildnextLevelInfo_RiderBarrack) \
    PART(BuildnextLevelInfo_SiegeBarrack) \
    PART(BuildnextLevelInfo_TradingPost) \
    PART(BuildnextLevelInfo_University) \
    PART(BuildnextLevelInfo_WatchTower)) \
  SHEET(ContentLimit_Data) \
  SHEET(Prison_Incarcerate_Effect) \
  SHEET(Prison_Incarcerate_Effect_Display) \
  SHEET(WatchTower_Multi) \
  SHEET(WatchTower_Single)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_Building)

class cBuildingTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_Building)
};

}  // namespace nDataTables
