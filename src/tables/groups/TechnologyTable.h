// Table group Technology: its container and the records of its sheets.
// Readers: datatables::TechnologyTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/BuffEnums.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/SystemEnums.h"
#include "tables/enums/TownEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cCombatTechnology_Display(F) \
  F(::nDataTables::TechnologyType, TechnologyType, NONE) \
  F(::nDataTables::AgeType, AgeType, NONE) \
  F(int32_t, TechPosX, NONE) \
  F(int32_t, TechPosY, NONE) \
  F(::nDataTables::TechnologyType, TechLine1, NONE) \
  F(::nDataTables::TechnologyType, TechLine2, NONE) \
  F(::nDataTables::TechnologyType, TechLine3, NONE) \
  F(::nDataTables::TechnologyType, TechLine4, NONE)
#define NDT_REC_cDefCastleTechnology_Display(F) NDT_REC_cCombatTechnology_Display(F)
#define NDT_REC_cResourceTechnology_Display(F) NDT_REC_cCombatTechnology_Display(F)
#define NDT_REC_cTechniqueTechnology_Display(F) \
  F(::nDataTables::TechnologyType, TechnologyType, NONE) \
  F(int32_t, TechPosX, NONE) \
  F(int32_t, TechPosY, NONE) \
  F(::nDataTables::TechnologyType, TechLine1, NONE) \
  F(::nDataTables::TechnologyType, TechLine2, NONE) \
  F(::nDataTables::TechnologyType, TechLine3, NONE) \
  F(::nDataTables::TechnologyType, TechLine4, NONE)
#define NDT_REC_cTechnology_Attribute(F) \
  F(::nDataTables::TechnologyType, TechnologyType, NONE) \
  F(::nDataTables::TechnologyCategoryType, TechnologyCategoryType, NONE) \
  F(::nDataTables::AgeType, AgeType, NONE) \
  F(int32_t, TechnologyMaxLev, NONE) \
  F(std::string, IconName, NONE) \
  F(int32_t, TechNameStringKey, NONE) \
  F(int32_t, TechExplainStringKey, NONE) \
  F(::nDataTables::DetailDisplayPopup, DetailDisplayPopupDisplay, NONE)
#define NDT_REC_cTechnology_Combat(F) \
  F(::nDataTables::TechnologyCategoryType, TechnologyCategoryType, NONE) \
  F(::nDataTables::AgeType, AgeType, NONE) \
  F(::nDataTables::TechnologyType, TechnologyType, NONE) \
  F(int32_t, TechnologyLevel, NONE) \
  F(::nDataTables::BuildingType, Building1Type, NONE) \
  F(int32_t, Building1Lv, NONE) \
  F(::nDataTables::BuildingType, Building2Type, NONE) \
  F(int32_t, Building2Lv, NONE) \
  F(::nDataTables::TechnologyType, TechnologyReq1, NONE) \
  F(int32_t, TechnologyReqLev1, NONE) \
  F(::nDataTables::TechnologyType, TechnologyReq2, NONE) \
  F(int32_t, TechnologyReqLev2, NONE) \
  F(::nDataTables::TechnologyType, TechnologyReq3, NONE) \
  F(int32_t, TechnologyReqLev3, NONE) \
  F(::nDataTables::TechnologyType, TechnologyReq4, NONE) \
  F(int32_t, TechnologyReqLev4, NONE) \
  F(int64_t, Food, NONE) \
  F(int64_t, Wood, NONE) \
  F(int64_t, Stone, NONE) \
  F(int64_t, Iron, NONE) \
  F(::nDataTables::ItemType, ItemType, NONE) \
  F(int32_t, ItemAmount, NONE) \
  F(::nDataTables::EffectTypeID, EffectTypeID, NONE) \
  F(float, IncreaseTechEffectValue, NONE) \
  F(float, WorkAmount, NONE) \
  F(int64_t, Power, NONE) \
  F(int64_t, WorldConquestPower, NONE)
#define NDT_REC_cTechnology_DefCastle(F) NDT_REC_cTechnology_Combat(F)
#define NDT_REC_cTechnology_Display(F) \
  F(int32_t, TechIndex, NONE) \
  F(std::string, IconName, NONE) \
  F(int32_t, TechPosX, NONE) \
  F(int32_t, TechPosY, NONE) \
  F(int32_t, TechLine1, NONE) \
  F(int32_t, TechLine2, NONE) \
  F(int32_t, TechLine3, NONE)
#define NDT_REC_cTechnology_Resource(F) NDT_REC_cTechnology_Combat(F)
#define NDT_REC_cTechnology_Technique(F) NDT_REC_cTechnology_Combat(F)
#define NDT_REC_cTechnologyCategory_Attribute(F) \
  F(::nDataTables::TechnologyCategoryType, TechnologyCategoryType, NONE) \
  F(std::string, CategoryBG, NONE) \
  F(int32_t, CategoryNameKey, NONE) \
  F(int32_t, CategoryExplainKey, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_Technology(SHEET, GATHER, PART) \
  SHEET(CombatTechnology_Display) \
  SHEET(DefCastleTechnology_Display) \
  SHEET(ResourceTechnology_Display) \
  SHEET(TechniqueTechnology_Display) \
  SHEET(Technology_Attribute) \
  SHEET(Technology_Combat) \
  SHEET(Technology_DefCastle) \
  SHEET(Technology_Display) \
  SHEET(Technology_Resource) \
  SHEET(Technology_Technique) \
  SHEET(TechnologyCategory_Attribute)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_Technology)

class cTechnologyTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_Technology)

  // One level row of any category; all zero, TTG_None and ETI_None by default.
  struct cTechnology_Data : cTechnology_Combat {};
  // One tree node of any category; AT_None where the category's sheet has no age.
  struct cTechnology_DisplayData : cCombatTechnology_Display {};

  // The level row of the technology, from the level sheet of the category its attribute row
  // names; the empty record when there is none (an unlearned technology asks for level 0).
  cTechnology_Data GetTechnologyData(TechnologyType type, int32_t level) const;
  // Every level row of the attribute's technology, in sheet order; empty for a null attribute.
  std::vector<cTechnology_Data> GetTechnologyDataList(
      const cTechnology_Attribute* _Technology_Attribute) const;
  // The nodes of the category's tree, in sheet order; empty outside
  // TCT_Resource..TCT_DefenseCastle.
  std::vector<cTechnology_DisplayData> GetTechnologyDisplayData(
      TechnologyCategoryType categoryType) const;

};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cTechnologyTable> TechnologyTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cTechnologyTable> table);
}  // namespace datatables
