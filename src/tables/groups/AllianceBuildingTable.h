// Table group AllianceBuilding: its container and the records of its sheets.
// Readers: datatables::AllianceBuildingTable()->ListName, searched by the reader itself.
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
#include "tables/enums/ItemEnums.h"
#include "tables/enums/TownEnums.h"
#include "tables/enums/UnitEnums.h"
#include "tables/enums/WorldEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cAllianceBrickPerDurability(F) \
  F(int32_t, FortressLevel, NONE) \
  F(int32_t, AllianceBrickPerDurability, NONE) \
  F(int32_t, AllianceBrickOnLastHit, NONE)
// A record macro is only a list of fields: it applies F to each one's type, name and mark, and the
// F passed in decides what comes out. AllianceTable.cpp, for example, passes an F that turns such
// a list into one assignment per field. The leading :: on the enum types matters because a field
// may bear its type's own name, and the qualified name still finds the type.
#define NDT_REC_cAllianceBuilding_Attribute(F) \
  F(::nDataTables::FieldObjType, FieldObjType, NONE) \
  F(std::string, IconName, NONE) \
  F(int32_t, StringKeyIDX, NONE) \
  F(std::string, AllianceBuildingBuildDoneImage, NONE) \
  F(std::string, AllianceBuildingBuildImage, NONE) \
  F(std::string, AllianceBuildingDestoryImage, NONE) \
  F(std::string, AllianceBuildingIMG, NONE)
// The row carries both a building type and a level, so a search should compare both; matching the
// type alone stops at whichever level comes first. The four resource costs are 64-bit, while
// BrickCount is 32-bit.
#define NDT_REC_cAllianceBuilding_RequirementsPerLevel(F) \
  F(::nDataTables::FieldObjType, FieldObjType, NONE) \
  F(int32_t, AllianceBuildingLevel, NONE) \
  F(float, WorkAmount, NONE) \
  F(float, Durability, NONE) \
  F(int64_t, Food, NONE) \
  F(int64_t, Wood, NONE) \
  F(int64_t, Stone, NONE) \
  F(int64_t, Iron, NONE) \
  F(int32_t, BrickCount, NONE) \
  F(int32_t, RequiredFortressLevel, NONE)
// Both limits are float, which holds whole numbers exactly only up to 16777216; compare larger
// powers with that rounding in mind.
#define NDT_REC_cAllianceBuilding_WorkSpeedPerPower(F) \
  F(::nDataTables::WorkSpeedTypeGroup, WorkSpeedTypeGroup, NONE) \
  F(float, MaxPower, NONE) \
  F(float, MaxWorkSpeedPerSec, NONE)
// Looked up by castle level, unlike the two depot sheets that follow, which go by
// AllianceDepotLevel. Both levels are plain int32_t, so the compiler won't catch one passed for
// the other.
#define NDT_REC_cAllianceDepot_CapacityPerCastleLevel(F) \
  F(int32_t, CastleLevel, NONE) \
  F(int64_t, DailyCapacity, NONE) \
  F(int64_t, TotalCapacity, NONE)
// The ratio is a float and the capacities it sits beside are int64_t. Multiplying the two directly
// converts the capacity to float, where 16777217 already becomes 16777216, so widen to double
// first.
#define NDT_REC_cAllianceDepot_CapacityPerDepotLevel(F) \
  F(int32_t, AllianceDepotLevel, NONE) \
  F(float, CapacityIncreaseRatio, NONE)
// One row holds all four resources of a level, so the resource is chosen by field and not by
// searching for another row.
#define NDT_REC_cAllianceDepot_DonationCapacityPerDepotLevel(F) \
  F(int32_t, AllianceDepotLevel, NONE) \
  F(int64_t, FoodCapacity, NONE) \
  F(int64_t, WoodCapacity, NONE) \
  F(int64_t, StoneCapacity, NONE) \
  F(int64_t, IronCapacity, NONE)
// Keyed by StackableType, where AllianceBuilding_Attribute is keyed by FieldObjType, so one key
// can't search both lists.
#define NDT_REC_cAllianceFarm_Attribute(F) \
  F(::nDataTables::StackableType, StackableType, NONE) \
  F(std::string, IconName, NONE) \
  F(int32_t, StringKeyIDX, NONE) \
  F(std::string, AllianceBuildingBuildDoneImage, NONE) \
  F(std::string, AllianceBuildingBuildImage, NONE)
// These amounts are 32-bit, unlike the 64-bit costs of AllianceBuilding_RequirementsPerLevel.
// Widen to int64_t before multiplying or summing many of them, since signed overflow is undefined.
#define NDT_REC_cAllianceFarm_ResourcePerLevel(F) \
  F(int32_t, Level, NONE) \
  F(int32_t, FoodAmount, NONE) \
  F(int32_t, WoodAmount, NONE) \
  F(int32_t, StoneAmount, NONE) \
  F(int32_t, IronAmount, NONE)
// DemolishAlliancePrivilegeFunction has the same enum type as the key field of cAlliancePrivilege,
// so it can be compared with the rows that cAllianceTable::GetPrivilegeFunctions returns for a
// member's level.
#define NDT_REC_cAllianceFieldBuilding_StartCondition(F) \
  F(::nDataTables::FieldObjType, FieldObjType, NONE) \
  F(int32_t, AllianceMemberCount, NONE) \
  F(int32_t, TotalAllianceTownLevel, NONE) \
  F(int32_t, TotalAllianceTechnologyLevel, NONE) \
  F(::nDataTables::TileTerritoryCheckType, TileTerritoryCheckType, NONE) \
  F(int32_t, TileTerritorySize, NONE) \
  F(int32_t, AccItemAble, NONE) \
  F(::nDataTables::AlliancePrivilegeFunction, DemolishAlliancePrivilegeFunction, NONE)
// AllianceMonsterLevel is the field shared with the Effect, Reward and Unit sheets of the monster,
// and AllianceMonsterGrade the one shared with GradeTab. A change to either field's type has to be
// made in those records too.
#define NDT_REC_cAllianceMonster_Attribute(F) \
  F(int32_t, AllianceMonsterLevel, NONE) \
  F(::nDataTables::AllianceMonsterGrade, AllianceMonsterGrade, NONE) \
  F(::nDataTables::GreatManType, GreatManType, NONE)
// The name given to F becomes the member's name, so readers must use these spellings exactly as
// they stand. The record gives no unit for the cooling time.
#define NDT_REC_cAllianceMonster_Donation(F) \
  F(::nDataTables::ItemType, DonationItemType, NONE) \
  F(int32_t, DonationItemCount, NONE) \
  F(int32_t, AlliancemonsterSummonPoint, NONE) \
  F(int32_t, AlliancePoiont, NONE) \
  F(int32_t, AlliancehonorPoiont, NONE) \
  F(int32_t, DonationAccrueCoolingtime, NONE)
// A row has room for one effect, so a level with several effects needs several rows. Collect every
// match instead of stopping at the first.
#define NDT_REC_cAllianceMonster_Effect(F) \
  F(int32_t, AllianceMonsterLevel, NONE) \
  F(::nDataTables::EffectTypeID, EffectTypeID, NONE) \
  F(float, EffectValue, NONE)
// Reached through the grade of an AllianceMonster_Attribute row, not through the monster level.
// The colour is text, which its reader has to interpret.
#define NDT_REC_cAllianceMonster_GradeTab(F) \
  F(::nDataTables::AllianceMonsterGrade, AllianceMonsterGrade, NONE) \
  F(int32_t, AllianceMonsterGradeNameStringKey, NONE) \
  F(std::string, GradeIconColor, NONE)
// The five item and count pairs are separate fields, not an array, so a reader has to name each
// pair, as GetArtifactEffectStringList does with its effect slots.
#define NDT_REC_cAllianceMonster_Reward(F) \
  F(int32_t, AllianceMonsterLevel, NONE) \
  F(::nDataTables::ItemType, BasicRewardItem1, NONE) \
  F(int32_t, BasicRewardItem1Count, NONE) \
  F(::nDataTables::ItemType, BasicRewardItem2, NONE) \
  F(int32_t, BasicRewardItem2Count, NONE) \
  F(::nDataTables::ItemType, BasicRewardItem3, NONE) \
  F(int32_t, BasicRewardItem3Count, NONE) \
  F(::nDataTables::ItemType, BasicRewardItem4, NONE) \
  F(int32_t, BasicRewardItem4Count, NONE) \
  F(::nDataTables::ItemType, BasicRewardItem5, NONE) \
  F(int32_t, BasicRewardItem5Count, NONE) \
  F(int32_t, FixRewardIDX, NONE)
// One unit type per row: the whole force of a level is the set of rows with that level.
#define NDT_REC_cAllianceMonster_Unit(F) \
  F(int32_t, AllianceMonsterLevel, NONE) \
  F(::nDataTables::UnitType, UnitType, NONE) \
  F(int32_t, UnitTypeCount, NONE)
#define NDT_REC_cAllianceMonsterHistory_Display(F) \
  F(::nDataTables::AllianceMonsterHistoryType, AllianceMonsterHistoryType, NONE) \
  F(int32_t, PalaceHistoryStringIDX, NONE)
// The EnemyEffect record expands this same list, so a field added or removed here changes both.
// The record holds no tile count; a reader of EffectValuePerTile has to bring its own.
#define NDT_REC_cAllianceTerritory_AllyEffect(F) \
  F(int32_t, AllianceFortressLevel, NONE) \
  F(::nDataTables::EffectTypeID, EffectTypeID, NONE) \
  F(float, EffectValuePerTile, NONE)
#define NDT_REC_cAllianceTerritory_EffectAttribute(F) \
  F(::nDataTables::EffectTypeID, EffectTypeID, NONE) \
  F(int32_t, StringIDX, NONE) \
  F(std::string, IconName, NONE) \
  F(int32_t, IndexKey, NONE)
// Same fields as the ally sheet but a record type of its own, so a function taking one row type
// won't accept the other unless it is a template.
#define NDT_REC_cAllianceTerritory_EnemyEffect(F) NDT_REC_cAllianceTerritory_AllyEffect(F)
// The spelling Wonde also appears in the SHEET entry below; the two names go together and must
// change together.
#define NDT_REC_cWonde_FieldDisplayEffect(F) \
  F(::nDataTables::FieldObjType, FieldObjType, NONE) \
  F(::nDataTables::DisplayEffect, DisplayEffect, NONE)
// One effect per row, so an object type with several effects spans several rows.
#define NDT_REC_cWonder_EffectAttribute(F) \
  F(::nDataTables::FieldObjType, FieldObjType, NONE) \
  F(::nDataTables::EffectTypeID, EffectTypeID, NONE) \
  F(float, EffectValue, NONE)
#define NDT_REC_cWonderGuardian_Display(F) \
  F(::nDataTables::WonderObjGuardianType, WonderObjGuardianType, NONE) \
  F(int32_t, WonderObjGuardianNameString, NONE)
// Shares WonderObjGuardianType with WonderGuardian_Display, which holds the name string for the
// guardian whose effects are listed here.
#define NDT_REC_cWonderGuardian_EffectAttribute(F) \
  F(::nDataTables::WonderObjGuardianType, WonderObjGuardianType, NONE) \
  F(::nDataTables::EffectTypeID, EffectTypeID, NONE) \
  F(float, EffectValue, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_AllianceBuilding(SHEET, GATHER, PART) \
  SHEET(AllianceBrickPerDurability) \
  SHEET(AllianceBuilding_Attribute) \
  SHEET(AllianceBuilding_RequirementsPerLevel) \
  SHEET(AllianceBuilding_WorkSpeedPerPower) \
  SHEET(AllianceDepot_CapacityPerCastleLevel) \
  SHEET(AllianceDepot_CapacityPerDepotLevel) \
  SHEET(AllianceDepot_DonationCapacityPerDepotLevel) \
  SHEET(AllianceFarm_Attribute) \
  SHEET(AllianceFarm_ResourcePerLevel) \
  SHEET(AllianceFieldBuilding_StartCondition) \
  SHEET(AllianceMonster_Attribute) \
  SHEET(AllianceMonster_Donation) \
  SHEET(AllianceMonster_Effect) \
  SHEET(AllianceMonster_GradeTab) \
  SHEET(AllianceMonster_Reward) \
  SHEET(AllianceMonster_Unit) \
  SHEET(AllianceMonsterHistory_Display) \
  SHEET(AllianceTerritory_AllyEffect) \
  SHEET(AllianceTerritory_EffectAttribute) \
  SHEET(AllianceTerritory_EnemyEffect) \
  SHEET(Wonde_FieldDisplayEffect) \
  SHEET(Wonder_EffectAttribute) \
  SHEET(WonderGuardian_Display) \
  SHEET(WonderGuardian_EffectAttribute)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_AllianceBuilding)

class cAllianceBuildingTable {
 public:
  // Gives the class one public vector per SHEET entry, named like the sheet, with rows of the
  // record type that has a c in front. There is no index, so a reader scans. The lists belong to a
  // shared container, so sorting one in place changes the order for its other holders.
  NDT_GROUP_LISTS(NDT_GROUP_AllianceBuilding)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
// Keep the returned pointer for as long as row pointers from its lists are in use: it keeps that
// container alive even if Install hands the store another one.
std::shared_ptr<nDataTables::cAllianceBuildingTable> AllianceBuildingTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cAllianceBuildingTable> table);
}  // namespace datatables
