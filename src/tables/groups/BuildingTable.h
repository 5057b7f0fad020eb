// Table group Building: its container and the records of its sheets.
// Readers: datatables::BuildingTable()->ListName, searched by the reader itself.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/BuffEnums.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/TownEnums.h"
#include "tables/enums/UnitEnums.h"
#include "tables/enums/WorldEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cBuild_Buildings(F) \
  F(int32_t, Level, NONE) \
  F(::nDataTables::BuildingType, BuildingType, NONE) \
  F(float, TimeConst, NONE) \
  F(float, WorkAmount, NONE) \
  F(float, ResourceConst, NONE) \
  F(int64_t, Food, NONE) \
  F(int64_t, Wood, NONE) \
  F(int64_t, Stone, NONE) \
  F(int64_t, Iron, NONE) \
  F(int64_t, SilverCoin, NONE) \
  F(int64_t, GoldCoin, NONE) \
  F(int64_t, Power, NONE) \
  F(int64_t, WorldConquestPower, NONE) \
  F(::nDataTables::ItemType, BuildUseItem, NONE) \
  F(int32_t, BuildUseItemCount, NONE) \
  F(::nDataTables::BuildingType, BuildTree1, NONE) \
  F(int32_t, BuildingLevel1, NONE) \
  F(::nDataTables::BuildingType, BuildTree2, NONE) \
  F(int32_t, BuildingLevel2, NONE) \
  F(::nDataTables::BuildingType, BuildTree3, NONE) \
  F(int32_t, BuildingLevel3, NONE) \
  F(::nDataTables::BuildingType, BuildTree4, NONE) \
  F(int32_t, BuildingLevel4, NONE) \
  F(::nDataTables::BuildingType, BuildTree5, NONE) \
  F(int32_t, BuildingLevel5, NONE) \
  F(::nDataTables::TechnologyType, TechnologyTree1, NONE) \
  F(int32_t, TechnologyLevel1, NONE) \
  F(::nDataTables::TechnologyType, TechnologyTree2, NONE) \
  F(int32_t, TechnologyLevel2, NONE) \
  F(::nDataTables::TechnologyType, TechnologyTree3, NONE) \
  F(int32_t, TechnologyLevel3, NONE) \
  F(::nDataTables::TechnologyType, TechnologyTree4, NONE) \
  F(int32_t, TechnologyLevel4, NONE) \
  F(::nDataTables::TechnologyType, TechnologyTree5, NONE) \
  F(int32_t, TechnologyLevel5, NONE)
// Nothing in this group's code sorts by UseHammerOder, so a reader that depends on that order has
// to compare the values itself.
#define NDT_REC_cBuildHammer_Attribute(F) \
  F(::nDataTables::BuildHammerType, BuildHammerType, NONE) \
  F(::nDataTables::BuildHammerSlot, BuildHammerSlot, NONE) \
  F(int32_t, UseHammerOder, NONE)
// BuildingGroup has the same name and enum type as in BuildingPoint_Attribute, so rows of the two
// sheets can be matched on it directly. The three AbilityString_IDX numbers share the one
// AbilityString_File of their row.
#define NDT_REC_cBuilding_Attribute(F) \
  F(::nDataTables::BuildingType, BuildingType, NONE) \
  F(::nDataTables::BuildingGroupType, BuildingGroup, NONE) \
  F(int32_t, MaxBuildVolume, NONE) \
  F(int32_t, DemolishBuild, NONE) \
  F(std::string, AbilityString_File, NONE) \
  F(int32_t, AbilityString_IDX1, NONE) \
  F(int32_t, AbilityString_IDX2, NONE) \
  F(int32_t, AbilityString_IDX3, NONE) \
  F(int32_t, BuildingLimitMaxLevel, NONE)
// This and the other per-level ability sheets call their key Level, whereas the
// BuildingAbilityDisplay sheets call it BuildingLevel. A template that reads Level, like the
// lambda in GetBuildingEffect, does not compile for the display records.
#define NDT_REC_cBuildingAbility_ArcherTower(F) \
  F(int32_t, Level, NONE) \
  F(int32_t, ArcherTowerAttack, NONE)
// Written out in full, not forwarded to the first tower's list, so a column added for one tower
// does not reach the other.
#define NDT_REC_cBuildingAbility_ArcherTower2(F) \
  F(int32_t, Level, NONE) \
  F(int32_t, ArcherTowerAttack, NONE)
// The four barracks sheets have these same two columns in four separate lists. Code shared between
// them has to be a template that reads the fields by name.
#define NDT_REC_cBuildingAbility_ArcheryBarrack(F) \
  F(int32_t, Level, NONE) \
  F(int32_t, MaxUnitTrainingVolume, NONE)
// The column is MaxTroops here and in the castle's sheet, but TroopMaximum in the display sheets
// of both buildings.
#define NDT_REC_cBuildingAbility_ArmyCamp(F) \
  F(int32_t, Level, NONE) \
  F(int32_t, MaxTroops, NONE)
// Spelled BattleWorkshop here and BattleWorkShop in the display sheet. Each spelling matches its
// own SHEET entry, so changing one place alone breaks that match.
#define NDT_REC_cBuildingAbility_BattleWorkshop(F) \
  F(int32_t, Level, NONE) \
  F(int32_t, MaxWeaponCraftingVolume, NONE) \
  F(int32_t, MaxDefenseWeapon, NONE)
// The display sheet repeats MaxMarchUnitCount under the same name, but keys it by BuildingLevel
// and adds PowerPoint.
#define NDT_REC_cBuildingAbility_CallUpStation(F) \
  F(int32_t, Level, NONE) \
  F(int32_t, MaxMarchUnitCount, NONE)
// The castle's per-level data is spread over this sheet, BuildingAbility_Effect_Castle and
// BuildingAbilityDisplay_Castle. A new level needs a row in each of them; without the effect row,
// GetBuildingEffect returns null for that level.
#define NDT_REC_cBuildingAbility_Castle(F) \
  F(int32_t, Level, NONE) \
  F(int32_t, MaxTroops, NONE)
// The amounts are int64_t here but int32_t in the display sheet. An amount of 3000000000 fits this
// record and not the display one, which ends at 2147483647.
#define NDT_REC_cBuildingAbility_Depot(F) \
  F(int32_t, Level, NONE) \
  F(int64_t, ProtectFoodRes, NONE) \
  F(int64_t, ProtectWoodRes, NONE) \
  F(int64_t, ProtectStoneRes, NONE) \
  F(int64_t, ProtectIronRes, NONE)
// Not a per-level sheet: rows are told apart by BuildingType and NationType, and there is no Level
// column. PlusOrMinus and ConstOrPer are texts, so a reader compares strings, not enum values. The
// class has no lookup for this list.
#define NDT_REC_cBuildingAbility_Display(F) \
  F(::nDataTables::BuildingType, BuildingType, NONE) \
  F(int32_t, BuildingAbility_Info_Key, NONE) \
  F(std::string, PlusOrMinus, NONE) \
  F(std::string, ConstOrPer, NONE) \
  F(float, TapRatio, NONE) \
  F(::nDataTables::NationType, NationType, NONE)
// Master column list of the effect sheets. The other BuildingAbility_Effect lists pass F on to
// this one, so a column added here reaches all their records and, through the FootmanBarrack list,
// the copy in GetBuildingEffect. The five pairs of id and value are separate fields, so a reader
// visits them by name and should expect ETI_None in an unused pair.
#define NDT_REC_cBuildingAbility_Effect_ArcherTower(F) \
  F(int32_t, Level, NONE) \
  F(::nDataTables::EffectTypeID, EffectTypeID1, NONE) \
  F(float, Effect1Value, NONE) \
  F(::nDataTables::EffectTypeID, EffectTypeID2, NONE) \
  F(float, Effect2Value, NONE) \
  F(::nDataTables::EffectTypeID, EffectTypeID3, NONE) \
  F(float, Effect3Value, NONE) \
  F(::nDataTables::EffectTypeID, EffectTypeID4, NONE) \
  F(float, Effect4Value, NONE) \
  F(::nDataTables::EffectTypeID, EffectTypeID5, NONE) \
  F(float, Effect5Value, NONE)
// Rows of this list do not influence GetBuildingEffect, which sends both tower types to the first
// tower's sheet.
#define NDT_REC_cBuildingAbility_Effect_ArcherTower2(F) NDT_REC_cBuildingAbility_Effect_ArcherTower(F)
#define NDT_REC_cBuildingAbility_Effect_ArcheryBarrack(F) NDT_REC_cBuildingAbility_Effect_ArcherTower(F)
// Read by GetBuildingEffect for BT_BattleWorkshop. Forwarding F keeps the field names identical,
// which that copy relies on.
#define NDT_REC_cBuildingAbility_Effect_BattleWorkshop(F) NDT_REC_cBuildingAbility_Effect_ArcherTower(F)
// Read by GetBuildingEffect for BT_Castle. For level 7 it copies the first row whose Level is 7;
// with rows for levels 1 to 6 alone the result is null, not a zero record.
#define NDT_REC_cBuildingAbility_Effect_Castle(F) NDT_REC_cBuildingAbility_Effect_ArcherTower(F)
// Has a second role: GetBuildingEffect uses this list to name the fields it copies, and
// cBuildingAbility_Effect derives from its record. A column given to this list alone would stop
// the copy from compiling, since the rows of the other sheets would lack that field.
#define NDT_REC_cBuildingAbility_Effect_FootmanBarrack(F) NDT_REC_cBuildingAbility_Effect_ArcherTower(F)
#define NDT_REC_cBuildingAbility_Effect_Hospital(F) NDT_REC_cBuildingAbility_Effect_ArcherTower(F)
// This building has no plain BuildingAbility sheet, so its per-level ability values are these
// effect pairs.
#define NDT_REC_cBuildingAbility_Effect_RestorationOfRelic(F) NDT_REC_cBuildingAbility_Effect_ArcherTower(F)
#define NDT_REC_cBuildingAbility_Effect_RiderBarrack(F) NDT_REC_cBuildingAbility_Effect_ArcherTower(F)
#define NDT_REC_cBuildingAbility_Effect_SiegeBarrack(F) NDT_REC_cBuildingAbility_Effect_ArcherTower(F)
// As with the relic building, there is no plain BuildingAbility sheet for the university;
// GetBuildingEffect with BT_University reads this one.
#define NDT_REC_cBuildingAbility_Effect_University(F) NDT_REC_cBuildingAbility_Effect_ArcherTower(F)
// The display sheet repeats these four value columns with the same names and types. The two lists
// are written separately, so a rename in one does not follow in the other.
#define NDT_REC_cBuildingAbility_Embassy(F) \
  F(int32_t, Level, NONE) \
  F(int32_t, MaxSupportTroop, NONE) \
  F(int32_t, TownMaxSupportTroop, NONE) \
  F(int32_t, MaxSupportAmount, NONE) \
  F(int32_t, ReduceDuration, NONE)
// LumberCamp, Quarry and Ironmine have the same columns, so one template can read the four
// resource sheets. It does not carry over to their display sheets, where the names include the
// resource, such as ProduceFood and SaveFoodMaximum.
#define NDT_REC_cBuildingAbility_Farm(F) \
  F(int32_t, Level, NONE) \
  F(int32_t, HourlyOutput, NONE) \
  F(int32_t, MaxSave, NONE) \
  F(int32_t, CollectIconActiveRes, NONE)
// The display sheet repeats MaxUnitTrainingVolume and adds a training speed whose column name
// differs for each barrack. Shared code can read the volume by name, but not the speed.
#define NDT_REC_cBuildingAbility_FootmanBarrack(F) \
  F(int32_t, Level, NONE) \
  F(int32_t, MaxUnitTrainingVolume, NONE)
// FirstGetSilverCoinResource exists in this record alone; the display sheet has the other four
// resources and no silver coin column.
#define NDT_REC_cBuildingAbility_FountainOfGoddess(F) \
  F(int32_t, Level, NONE) \
  F(int32_t, FirstGetFoodResource, NONE) \
  F(int32_t, FirstGetWoodResource, NONE) \
  F(int32_t, FirstGetStoneResource, NONE) \
  F(int32_t, FirstGetIronResource, NONE) \
  F(int32_t, FirstGetSilverCoinResource, NONE) \
  F(int32_t, FreeGetResourceCount, NONE)
// GetBuildingEffect has no case for the gate and gives a zero record for it, so MaxWallHP has to
// be read from this list.
#define NDT_REC_cBuildingAbility_Gate(F) \
  F(int32_t, Level, NONE) \
  F(int32_t, MaxWallHP, NONE)
// The class offers no lookup for the plain ability sheets. A reader scans the list for its Level
// and has to handle a level that has no row.
#define NDT_REC_cBuildingAbility_HallOfWar(F) \
  F(int32_t, Level, NONE) \
  F(int32_t, MaxRallyTroop, NONE)
// MaxInjured is a plain value of the level. The effect pairs of the same level are in
// BuildingAbility_Effect_Hospital and are fetched separately through GetBuildingEffect.
#define NDT_REC_cBuildingAbility_Hospital(F) \
  F(int32_t, Level, NONE) \
  F(int32_t, MaxInjured, NONE)
// Spelled Ironmine with a small m, unlike the display sheet and the gathered parts, which use
// IronMine. The SHEET entry repeats this spelling, so both have to change together.
#define NDT_REC_cBuildingAbility_Ironmine(F) \
  F(int32_t, Level, NONE) \
  F(int32_t, HourlyOutput, NONE) \
  F(int32_t, MaxSave, NONE) \
  F(int32_t, CollectIconActiveRes, NONE)
// CollectIconActiveRes has no counterpart in the display sheet, so code that needs it has to read
// this list.
#define NDT_REC_cBuildingAbility_LumberCamp(F) \
  F(int32_t, Level, NONE) \
  F(int32_t, HourlyOutput, NONE) \
  F(int32_t, MaxSave, NONE) \
  F(int32_t, CollectIconActiveRes, NONE)
// Keyed by the level of the building, whereas Prison_Incarcerate_Effect is keyed by
// PrisonGreatmanLv. Both are int32_t, so the compiler does not catch a lookup with the wrong
// level.
#define NDT_REC_cBuildingAbility_Prison(F) \
  F(int32_t, Level, NONE) \
  F(int32_t, MaxPrisoncampCount, NONE)
// An independent copy of the farm's columns, not a forward to them. A column meant for the four
// resource buildings has to be added to each of their lists.
#define NDT_REC_cBuildingAbility_Quarry(F) \
  F(int32_t, Level, NONE) \
  F(int32_t, HourlyOutput, NONE) \
  F(int32_t, MaxSave, NONE) \
  F(int32_t, CollectIconActiveRes, NONE)
#define NDT_REC_cBuildingAbility_RiderBarrack(F) \
  F(int32_t, Level, NONE) \
  F(int32_t, MaxUnitTrainingVolume, NONE)
#define NDT_REC_cBuildingAbility_SiegeBarrack(F) \
  F(int32_t, Level, NONE) \
  F(int32_t, MaxUnitTrainingVolume, NONE)
// TradingExchangerate is a float, and a rate such as 0.1 has no exact float value. Compare it with
// a tolerance, and decide on the rounding before applying it to whole amounts.
#define NDT_REC_cBuildingAbility_TradingPost(F) \
  F(int32_t, Level, NONE) \
  F(int32_t, TradingLoadage, NONE) \
  F(float, TradingExchangerate, NONE)
// The academy has neither a plain ability sheet nor an effect sheet in this group, so PowerPoint
// is its sole value per level here.
#define NDT_REC_cBuildingAbilityDisplay_Academy(F) \
  F(int32_t, BuildingLevel, NONE) \
  F(int32_t, PowerPoint, NONE)
// ArcherTowerAttack repeats the column of BuildingAbility_ArcherTower. The two sheets are separate
// lists and nothing in this group's code checks that their numbers agree, so edit them together.
#define NDT_REC_cBuildingAbilityDisplay_ArcherTower(F) \
  F(int32_t, BuildingLevel, NONE) \
  F(int32_t, ArcherTowerAttack, NONE) \
  F(float, IncreaseAttackPower, NONE) \
  F(int32_t, PowerPoint, NONE)
// The second tower has display rows of its own. The redirection to the first tower's sheet in
// GetBuildingEffect does not apply to this list, so a reader has to choose between the two lists
// itself.
#define NDT_REC_cBuildingAbilityDisplay_ArcherTower2(F) \
  F(int32_t, BuildingLevel, NONE) \
  F(int32_t, ArcherTowerAttack, NONE) \
  F(float, IncreaseAttackPower, NONE) \
  F(int32_t, PowerPoint, NONE)
// LocalTable is a number here, in the other barracks' display sheets and in the watch tower's; it
// is not the text of a table name.
#define NDT_REC_cBuildingAbilityDisplay_ArcheryBarrack(F) \
  F(int32_t, BuildingLevel, NONE) \
  F(int32_t, MaxUnitTrainingVolume, NONE) \
  F(float, ArcherandCrossbowmanTrainingSpeed, NONE) \
  F(int32_t, LocalTable, NONE) \
  F(int32_t, PowerPoint, NONE)
#define NDT_REC_cBuildingAbilityDisplay_ArmyCamp(F) \
  F(int32_t, BuildingLevel, NONE) \
  F(int32_t, TroopMaximum, NONE) \
  F(int32_t, PowerPoint, NONE)
#define NDT_REC_cBuildingAbilityDisplay_BattleWorkShop(F) \
  F(int32_t, BuildingLevel, NONE) \
  F(int32_t, MaxWeaponCraftingVolume, NONE) \
  F(int32_t, MaxDefenseWeapon, NONE) \
  F(int32_t, PowerPoint, NONE)
#define NDT_REC_cBuildingAbilityDisplay_CallUpStation(F) \
  F(int32_t, BuildingLevel, NONE) \
  F(int32_t, MaxMarchUnitCount, NONE) \
  F(int32_t, PowerPoint, NONE)
// Has the same three columns as the army camp's display sheet, so one template can read both.
#define NDT_REC_cBuildingAbilityDisplay_Castle(F) \
  F(int32_t, BuildingLevel, NONE) \
  F(int32_t, TroopMaximum, NONE) \
  F(int32_t, PowerPoint, NONE)
// These fields are int32_t, so a value taken over from BuildingAbility_Depot narrows from int64_t
// and needs a range check first.
#define NDT_REC_cBuildingAbilityDisplay_Depot(F) \
  F(int32_t, BuildingLevel, NONE) \
  F(int32_t, ProtectFoodRes, NONE) \
  F(int32_t, ProtectWoodRes, NONE) \
  F(int32_t, ProtectStoneRes, NONE) \
  F(int32_t, ProtectIronRes, NONE) \
  F(int32_t, PowerPoint, NONE)
#define NDT_REC_cBuildingAbilityDisplay_Embassy(F) \
  F(int32_t, BuildingLevel, NONE) \
  F(int32_t, MaxSupportTroop, NONE) \
  F(int32_t, TownMaxSupportTroop, NONE) \
  F(int32_t, MaxSupportAmount, NONE) \
  F(int32_t, ReduceDuration, NONE) \
  F(int32_t, PowerPoint, NONE)
// Since the resource is part of the column names, generic code needs a choice of member for each
// building: ProduceFood here, ProduceIron for the iron mine.
#define NDT_REC_cBuildingAbilityDisplay_Farm(F) \
  F(int32_t, BuildingLevel, NONE) \
  F(int32_t, ProduceFood, NONE) \
  F(int32_t, SaveFoodMaximum, NONE) \
  F(int32_t, PowerPoint, NONE)
// SwordmanandSpearmanTrainingSpeed occurs in this list alone, so code for several barracks has to
// select the speed field by building.
#define NDT_REC_cBuildingAbilityDisplay_FootmanBarrack(F) \
  F(int32_t, BuildingLevel, NONE) \
  F(int32_t, MaxUnitTrainingVolume, NONE) \
  F(float, SwordmanandSpearmanTrainingSpeed, NONE) \
  F(int32_t, LocalTable, NONE) \
  F(int32_t, PowerPoint, NONE)
#define NDT_REC_cBuildingAbilityDisplay_FountainOfGoddess(F) \
  F(int32_t, BuildingLevel, NONE) \
  F(int32_t, FirstGetFoodResource, NONE) \
  F(int32_t, FirstGetWoodResource, NONE) \
  F(int32_t, FirstGetStoneResource, NONE) \
  F(int32_t, FirstGetIronResource, NONE) \
  F(int32_t, FreeGetResourceCount, NONE) \
  F(int32_t, PowerPoint, NONE)
#define NDT_REC_cBuildingAbilityDisplay_Gate(F) \
  F(int32_t, BuildingLevel, NONE) \
  F(int32_t, MaxWallHP, NONE) \
  F(int32_t, PowerPoint, NONE)
#define NDT_REC_cBuildingAbilityDisplay_HallOfWar(F) \
  F(int32_t, BuildingLevel, NONE) \
  F(int32_t, MaxRallyTroop, NONE) \
  F(int32_t, PowerPoint, NONE)
#define NDT_REC_cBuildingAbilityDisplay_Hospital(F) \
  F(int32_t, BuildingLevel, NONE) \
  F(int32_t, MaxInjured, NONE) \
  F(int32_t, PowerPoint, NONE)
#define NDT_REC_cBuildingAbilityDisplay_IronMine(F) \
  F(int32_t, BuildingLevel, NONE) \
  F(int32_t, ProduceIron, NONE) \
  F(int32_t, SaveIronMaximum, NONE) \
  F(int32_t, PowerPoint, NONE)
#define NDT_REC_cBuildingAbilityDisplay_LumberCamp(F) \
  F(int32_t, BuildingLevel, NONE) \
  F(int32_t, ProduceWood, NONE) \
  F(int32_t, SaveWoodMaximum, NONE) \
  F(int32_t, PowerPoint, NONE)
// Rows carry a nation as well as a level. A search by BuildingLevel alone can stop at the row of
// another nation, so compare both columns.
#define NDT_REC_cBuildingAbilityDisplay_NationalTreasure(F) \
  F(int32_t, BuildingLevel, NONE) \
  F(::nDataTables::NationType, NationType, NONE) \
  F(float, SingleEffect, NONE) \
  F(float, AllianceEffect1, NONE) \
  F(float, AllianceEffect2, NONE) \
  F(int32_t, PowerPoint, NONE)
#define NDT_REC_cBuildingAbilityDisplay_Prison(F) \
  F(int32_t, BuildingLevel, NONE) \
  F(int32_t, MaxPrisoncampCount, NONE) \
  F(int32_t, PowerPoint, NONE)
#define NDT_REC_cBuildingAbilityDisplay_Quarry(F) \
  F(int32_t, BuildingLevel, NONE) \
  F(int32_t, ProduceStone, NONE) \
  F(int32_t, SaveStoneMaximum, NONE) \
  F(int32_t, PowerPoint, NONE)
// The reductions are named columns here, while the effect sheet of the same building stores pairs
// of id and value. The two cannot be matched by column name.
#define NDT_REC_cBuildingAbilityDisplay_RestorationOfRelic(F) \
  F(int32_t, BuildingLevel, NONE) \
  F(float, DecreaseRestorationSilverCoinCost, NONE) \
  F(float, DecreaseSilverCoinCost, NONE) \
  F(int32_t, PowerPoint, NONE)
#define NDT_REC_cBuildingAbilityDisplay_RiderBarrack(F) \
  F(int32_t, BuildingLevel, NONE) \
  F(int32_t, MaxUnitTrainingVolume, NONE) \
  F(float, CavalryandMountArcherTrainingSpeed, NONE) \
  F(int32_t, LocalTable, NONE) \
  F(int32_t, PowerPoint, NONE)
#define NDT_REC_cBuildingAbilityDisplay_SiegeBarrack(F) \
  F(int32_t, BuildingLevel, NONE) \
  F(int32_t, MaxUnitTrainingVolume, NONE) \
  F(float, SiegeRamandSiegeWeaponTrainingSpeed, NONE) \
  F(int32_t, LocalTable, NONE) \
  F(int32_t, PowerPoint, NONE)
#define NDT_REC_cBuildingAbilityDisplay_TradingPost(F) \
  F(int32_t, BuildingLevel, NONE) \
  F(int32_t, TradingLoadage, NONE) \
  F(float, TradingExchangerate, NONE) \
  F(int32_t, PowerPoint, NONE)
// Shows no effects, just PowerPoint; the university's effect values come from GetBuildingEffect.
#define NDT_REC_cBuildingAbilityDisplay_University(F) \
  F(int32_t, BuildingLevel, NONE) \
  F(int32_t, PowerPoint, NONE)
// The key is BuildingLevel here but WatchTowerLevel in WatchTower_Single and WatchTower_Multi, so
// matching rows across these sheets means comparing two differently named columns.
#define NDT_REC_cBuildingAbilityDisplay_WatchTower(F) \
  F(int32_t, BuildingLevel, NONE) \
  F(int32_t, LocalTable, NONE) \
  F(int32_t, PowerPoint, NONE)
// A type can have several rows, one per nation, plus an NT_None row as the fallback. With an
// NT_None row and a row for nation 2, GetBuildingDisplayData gives nation 2 its own row and nation
// 3 the NT_None row, whichever stands first. A type without an NT_None row gives null for the
// nations it does not list.
#define NDT_REC_cBuildingDisplay_Data(F) \
  F(::nDataTables::BuildingType, BuildingType, NONE) \
  F(std::string, Building_Name, NONE) \
  F(std::string, Building_Explane1, NONE) \
  F(int32_t, BuildingInactiveDisplay, NONE) \
  F(::nDataTables::NationType, NationType, NONE)
// The four age columns must keep the names they have in BuildingMapping_DATA, because AgeGroup
// reads both records through one template. GetBuildingIconNameAndAtlas uses the age's group as the
// atlas and IconImageName as the sprite, so the sprite name is the same in every age.
// IsUseCommonImg and CommonImageName are left for the reader to apply.
#define NDT_REC_cBuildingIconMapping_DATA(F) \
  F(::nDataTables::BuildingType, BuildingType, NONE) \
  F(std::string, BronzeBuildingGroup, NONE) \
  F(std::string, AnciBuildingGroup, NONE) \
  F(std::string, MiddBuildingGroup, NONE) \
  F(std::string, RenaBuildingGroup, NONE) \
  F(std::string, IconImageName, NONE) \
  F(int32_t, IsUseCommonImg, NONE) \
  F(std::string, CommonImageName, NONE)
// The ages are columns, so one row per type is enough; GetBuildingMappingData does not reach a
// second row of the same type. A further age needs a column here and in BuildingIconMapping_DATA
// as well as a case in AgeGroup, which otherwise returns empty text for it.
#define NDT_REC_cBuildingMapping_DATA(F) \
  F(::nDataTables::BuildingType, BuildingType, NONE) \
  F(std::string, BronzeBuildingGroup, NONE) \
  F(std::string, AnciBuildingGroup, NONE) \
  F(std::string, MiddBuildingGroup, NONE) \
  F(std::string, RenaBuildingGroup, NONE) \
  F(std::string, Image_Complete_Inactive, NONE) \
  F(std::string, Image_Complete_Active, NONE) \
  F(std::string, BuildConstructionAni, NONE)
// Open_level, InactiveBuildingOpenLevel and InactiveBuildingActiveLevel are three different
// int32_t levels in one row, easily mixed up because their types are equal. BuildingPointGroup is
// the link to BuildingPointGroup_Attribute.
#define NDT_REC_cBuildingPoint_Attribute(F) \
  F(int32_t, Buildpoint_IDX, NONE) \
  F(int32_t, Open_level, NONE) \
  F(::nDataTables::BuildingPointGroupType, BuildingPointGroup, NONE) \
  F(::nDataTables::BuildingGroupType, BuildingGroup, NONE) \
  F(int32_t, InactiveBuildingOpenLevel, NONE) \
  F(::nDataTables::BuildingType, InactiveBuildingDisplayImg, NONE) \
  F(int32_t, InactiveBuildingActiveLevel, NONE) \
  F(int32_t, MovableBuilding, NONE) \
  F(int32_t, UseBuildNotiPopup, NONE)
// BuildingPoingGroupActiveTownLevel is spelled this way in the field itself, so readers have to
// use that spelling. Rows match BuildingPoint_Attribute through BuildingPointGroup.
#define NDT_REC_cBuildingPointGroup_Attribute(F) \
  F(::nDataTables::BuildingPointGroupType, BuildingPointGroup, NONE) \
  F(int32_t, BuildingPoingGroupActiveTownLevel, NONE)
// One column list serves all the BuildnextLevelInfo parts named in the GATHER entry. Since those
// parts share a list, a reader has to filter by BuildingType and BuildingLevel, and by NationType
// where it matters. The four OpenFunc columns each have an enum of their own, so a value from one
// cannot be passed for another without a cast.
#define NDT_REC_cBuildnextLevelInfo_Buildings(F) \
  F(::nDataTables::BuildingType, BuildingType, NONE) \
  F(::nDataTables::NationType, NationType, NONE) \
  F(int32_t, BuildingLevel, NONE) \
  F(::nDataTables::BuildBuildingInfoType, BuildBuildingInfoType, NONE) \
  F(::nDataTables::BuildingType, OpenFuncBuilding, NONE) \
  F(::nDataTables::UnitType, OpenFuncUnit, NONE) \
  F(::nDataTables::TechnologyType, OpenFuncTech, NONE) \
  F(::nDataTables::DefenseWeaponType, OpenFuncDefenseWeapon, NONE) \
  F(std::string, NextLevelInfoStringDataName, NONE) \
  F(int32_t, OpenFuncNameString, NONE) \
  F(int32_t, OpenFuncExplainString, NONE)
// The content's name is an int32_t key, not a text, while ContentTopNotiIcon is a string and may
// be empty.
#define NDT_REC_cContentLimit_Data(F) \
  F(::nDataTables::ContentTypeGroup, ContentTypeGroup, NONE) \
  F(int32_t, OpenCastleLevel, NONE) \
  F(::nDataTables::BuildingType, OpenBuildingType, NONE) \
  F(int32_t, ContentNameStringKey, NONE) \
  F(int32_t, ContentTopNotiCondition, NONE) \
  F(std::string, ContentTopNotiIcon, NONE)
// Has three effect pairs, not five, and no Level column. The copy in GetBuildingEffect cannot be
// used on these rows, since it reads Level and the fields up to Effect5Value.
#define NDT_REC_cPrison_Incarcerate_Effect(F) \
  F(int32_t, PrisonGreatmanLv, NONE) \
  F(::nDataTables::EffectTypeID, EffectTypeID1, NONE) \
  F(float, Effect1Value, NONE) \
  F(::nDataTables::EffectTypeID, EffectTypeID2, NONE) \
  F(float, Effect2Value, NONE) \
  F(::nDataTables::EffectTypeID, EffectTypeID3, NONE) \
  F(float, Effect3Value, NONE)
// Gives the icon and string key for an effect id, so each of the three ids in a
// Prison_Incarcerate_Effect row needs a search of its own here. The field is named like its enum,
// which is why the type is written with its full qualifier.
#define NDT_REC_cPrison_Incarcerate_Effect_Display(F) \
  F(::nDataTables::EffectTypeID, EffectTypeID, NONE) \
  F(std::string, EffectIconName, NONE) \
  F(int32_t, EffectStringKey, NONE)
// NotiInfoList holds one NotiInfoType value and not a list. AssembleAttack is found in this sheet
// alone; the other kinds of movement are columns of WatchTower_Single.
#define NDT_REC_cWatchTower_Multi(F) \
  F(::nDataTables::IdentificationFriendOrFoeType, IdentificationFriendOrFoeType, NONE) \
  F(::nDataTables::NotiInfoType, NotiInfoList, NONE) \
  F(int32_t, WatchTowerLevel, NONE) \
  F(int32_t, AssembleAttack, NONE)
// Each kind of movement is a column, not a row, so a reader finds the row by friend-or-foe type,
// info type and tower level, then picks the member. A new kind needs a new column and a change in
// the readers.
#define NDT_REC_cWatchTower_Single(F) \
  F(::nDataTables::IdentificationFriendOrFoeType, IdentificationFriendOrFoeType, NONE) \
  F(::nDataTables::NotiInfoType, NotiInfoList, NONE) \
  F(int32_t, WatchTowerLevel, NONE) \
  F(int32_t, Scout, NONE) \
  F(int32_t, Attack, NONE) \
  F(int32_t, ResourceSupport, NONE) \
  F(int32_t, TroopSupport, NONE) \
  F(int32_t, AssembleSupport, NONE)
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
  // The lookups below search these lists, and the mapping and display lookups return pointers to
  // their elements. Such a pointer holds only while the container lives and its vector is left
  // unchanged, so a caller keeps the shared_ptr next to it. A GATHER entry gives a single list
  // under its first name: readers use Build_Buildings or BuildnextLevelInfo_Buildings and tell the
  // parts apart by the BuildingType column.
  NDT_GROUP_LISTS(NDT_GROUP_Building)

  // One level row of any building's effect sheet; all zero (ETI_None) by default.
  struct cBuildingAbility_Effect : cBuildingAbility_Effect_FootmanBarrack {};

  // A new copy of the effect row of that type and level. A type without an effect sheet (the
  // gate, the archery, rider and siege barracks, BT_None...) gives the all-zero record; a
  // level without a row gives null. BT_ArcherTower2 reads the first archer tower's sheet.
  std::shared_ptr<cBuildingAbility_Effect> GetBuildingEffect(BuildingType _buildingType,
                                                             int32_t _buildingLevel) const;

  // The display row of the type for the own town's nation, else its NT_None row, else null.
  const cBuildingDisplay_Data* GetBuildingDisplayData(uint16_t type) const;
  // Reads the nation anew at each call, so the row for the same type can differ once the own
  // town's nation changes. Without an OwnTown service the nation counts as 0.
  const cBuildingDisplay_Data* GetBuildingDisplayData(BuildingType type) const;
  // The same for a given nation number.
  const cBuildingDisplay_Data* GetBuildingDisplayData(BuildingType type, uint16_t nation) const;

  // The first view-mapping row of the type; `groupString` gets the group of the own town's
  // age (empty text for AT_None).
  const cBuildingMapping_DATA* GetBuildingMappingData(BuildingType type,
                                                      std::string& groupString) const;
  // The first icon-mapping row of the type; `_FirstName` gets the group of the age given, or
  // of the own town's age.
  const cBuildingIconMapping_DATA* GetBuildingIconMappingData(BuildingType type,
                                                              std::string& groupString) const;
  // Asks no service, so it also works before an own town exists and for ages other than the
  // town's. The text is replaced even when null is returned.
  const cBuildingIconMapping_DATA* GetBuildingIconMappingData(AgeType _AgeType,
                                                              BuildingType _BuildingType,
                                                              std::string& _FirstName) const;
  // The icon's sprite and atlas of that type in that age (both empty without a row).
  void GetBuildingIconNameAndAtlas(AgeType _AgeType, BuildingType _BuildingType,
                                   std::string& _SpriteName, std::string& _AtlasName) const;

};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
// Store the result in a local variable before keeping row pointers from the lookups. The pointers
// do not own anything, and a container replaced through Install lives on just as long as somebody
// still holds its shared_ptr.
std::shared_ptr<nDataTables::cBuildingTable> BuildingTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cBuildingTable> table);
}  // namespace datatables
