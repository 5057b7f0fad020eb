// Table group AllianceBuilding: its container and the records of its sheets.
// Readers: DataTables::instance().AllianceBuildingTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cAllianceBrickPerDurability(F)
#define NDT_REC_cAllianceBuilding_Attribute(F)
#define NDT_REC_cAllianceBuilding_RequirementsPerLevel(F)
#define NDT_REC_cAllianceBuilding_WorkSpeedPerPower(F)
#define NDT_REC_cAllianceDepot_CapacityPerCastleLevel(F)
#define NDT_REC_cAllianceDepot_CapacityPerDepotLevel(F)
#define NDT_REC_cAllianceDepot_DonationCapacityPerDepotLevel(F)
#define NDT_REC_cAllianceFarm_Attribute(F)
#define NDT_REC_cAllianceFarm_ResourcePerLevel(F)
#define NDT_REC_cAllianceFieldBuilding_StartCondition(F)
#define NDT_REC_cAllianceMonster_Attribute(F)
#define NDT_REC_cAllianceMonster_Donation(F)
#define NDT_REC_cAllianceMonster_Effect(F)
#define NDT_REC_cAllianceMonster_GradeTab(F)
#define NDT_REC_cAllianceMonster_Reward(F)
#define NDT_REC_cAllianceMonster_Unit(F)
#define NDT_REC_cAllianceMonsterHistory_Display(F)
#define NDT_REC_cAllianceTerritory_AllyEffect(F)
#define NDT_REC_cAllianceTerritory_EffectAttribute(F)
#define NDT_REC_cAllianceTerritory_EnemyEffect(F)
#define NDT_REC_cWonde_FieldDisplayEffect(F)
#define NDT_REC_cWonder_EffectAttribute(F)
#define NDT_REC_cWonderGuardian_Display(F)
#define NDT_REC_cWonderGuardian_EffectAttribute(F)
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
  NDT_GROUP_LISTS(NDT_GROUP_AllianceBuilding)
};

}  // namespace nDataTables
