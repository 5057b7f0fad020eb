// Table group AllianceBuilding: its container and the records of its sheets.
// Readers: DataTables::instance().AllianceBuildingTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cAllianceBrickPerDurability(F)
CLIENT_RECORD(cAllianceBrickPerDurability, NDT_REC_cAllianceBrickPerDurability)
#define NDT_REC_cAllianceBuilding_Attribute(F)
CLIENT_RECORD(cAllianceBuilding_Attribute, NDT_REC_cAllianceBuilding_Attribute)
#define NDT_REC_cAllianceBuilding_RequirementsPerLevel(F)
CLIENT_RECORD(cAllianceBuilding_RequirementsPerLevel, NDT_REC_cAllianceBuilding_RequirementsPerLevel)
#define NDT_REC_cAllianceBuilding_WorkSpeedPerPower(F)
CLIENT_RECORD(cAllianceBuilding_WorkSpeedPerPower, NDT_REC_cAllianceBuilding_WorkSpeedPerPower)
#define NDT_REC_cAllianceDepot_CapacityPerCastleLevel(F)
CLIENT_RECORD(cAllianceDepot_CapacityPerCastleLevel, NDT_REC_cAllianceDepot_CapacityPerCastleLevel)
#define NDT_REC_cAllianceDepot_CapacityPerDepotLevel(F)
CLIENT_RECORD(cAllianceDepot_CapacityPerDepotLevel, NDT_REC_cAllianceDepot_CapacityPerDepotLevel)
#define NDT_REC_cAllianceDepot_DonationCapacityPerDepotLevel(F)
CLIENT_RECORD(cAllianceDepot_DonationCapacityPerDepotLevel, NDT_REC_cAllianceDepot_DonationCapacityPerDepotLevel)
#define NDT_REC_cAllianceFarm_Attribute(F)
CLIENT_RECORD(cAllianceFarm_Attribute, NDT_REC_cAllianceFarm_Attribute)
#define NDT_REC_cAllianceFarm_ResourcePerLevel(F)
CLIENT_RECORD(cAllianceFarm_ResourcePerLevel, NDT_REC_cAllianceFarm_ResourcePerLevel)
#define NDT_REC_cAllianceFieldBuilding_StartCondition(F)
CLIENT_RECORD(cAllianceFieldBuilding_StartCondition, NDT_REC_cAllianceFieldBuilding_StartCondition)
#define NDT_REC_cAllianceMonster_Attribute(F)
CLIENT_RECORD(cAllianceMonster_Attribute, NDT_REC_cAllianceMonster_Attribute)
#define NDT_REC_cAllianceMonster_Donation(F)
CLIENT_RECORD(cAllianceMonster_Donation, NDT_REC_cAllianceMonster_Donation)
#define NDT_REC_cAllianceMonster_Effect(F)
CLIENT_RECORD(cAllianceMonster_Effect, NDT_REC_cAllianceMonster_Effect)
#define NDT_REC_cAllianceMonster_GradeTab(F)
CLIENT_RECORD(cAllianceMonster_GradeTab, NDT_REC_cAllianceMonster_GradeTab)
#define NDT_REC_cAllianceMonster_Reward(F)
CLIENT_RECORD(cAllianceMonster_Reward, NDT_REC_cAllianceMonster_Reward)
#define NDT_REC_cAllianceMonster_Unit(F)
CLIENT_RECORD(cAllianceMonster_Unit, NDT_REC_cAllianceMonster_Unit)
#define NDT_REC_cAllianceMonsterHistory_Display(F)
CLIENT_RECORD(cAllianceMonsterHistory_Display, NDT_REC_cAllianceMonsterHistory_Display)
#define NDT_REC_cAllianceTerritory_AllyEffect(F)
CLIENT_RECORD(cAllianceTerritory_AllyEffect, NDT_REC_cAllianceTerritory_AllyEffect)
#define NDT_REC_cAllianceTerritory_EffectAttribute(F)
CLIENT_RECORD(cAllianceTerritory_EffectAttribute, NDT_REC_cAllianceTerritory_EffectAttribute)
#define NDT_REC_cAllianceTerritory_EnemyEffect(F)
CLIENT_RECORD(cAllianceTerritory_EnemyEffect, NDT_REC_cAllianceTerritory_EnemyEffect)
#define NDT_REC_cWonde_FieldDisplayEffect(F)
CLIENT_RECORD(cWonde_FieldDisplayEffect, NDT_REC_cWonde_FieldDisplayEffect)
#define NDT_REC_cWonder_EffectAttribute(F)
CLIENT_RECORD(cWonder_EffectAttribute, NDT_REC_cWonder_EffectAttribute)
#define NDT_REC_cWonderGuardian_Display(F)
CLIENT_RECORD(cWonderGuardian_Display, NDT_REC_cWonderGuardian_Display)
#define NDT_REC_cWonderGuardian_EffectAttribute(F)
CLIENT_RECORD(cWonderGuardian_EffectAttribute, NDT_REC_cWonderGuardian_EffectAttribute)
// clang-format on

class cAllianceBuildingTable {
 public:
  std::vector<cAllianceBrickPerDurability> AllianceBrickPerDurability;
  std::vector<cAllianceBuilding_Attribute> AllianceBuilding_Attribute;
  std::vector<cAllianceBuilding_RequirementsPerLevel> AllianceBuilding_RequirementsPerLevel;
  std::vector<cAllianceBuilding_WorkSpeedPerPower> AllianceBuilding_WorkSpeedPerPower;
  std::vector<cAllianceDepot_CapacityPerCastleLevel> AllianceDepot_CapacityPerCastleLevel;
  std::vector<cAllianceDepot_CapacityPerDepotLevel> AllianceDepot_CapacityPerDepotLevel;
  std::vector<cAllianceDepot_DonationCapacityPerDepotLevel>
      AllianceDepot_DonationCapacityPerDepotLevel;
  std::vector<cAllianceFarm_Attribute> AllianceFarm_Attribute;
  std::vector<cAllianceFarm_ResourcePerLevel> AllianceFarm_ResourcePerLevel;
  std::vector<cAllianceFieldBuilding_StartCondition> AllianceFieldBuilding_StartCondition;
  std::vector<cAllianceMonster_Attribute> AllianceMonster_Attribute;
  std::vector<cAllianceMonster_Donation> AllianceMonster_Donation;
  std::vector<cAllianceMonster_Effect> AllianceMonster_Effect;
  std::vector<cAllianceMonster_GradeTab> AllianceMonster_GradeTab;
  std::vector<cAllianceMonster_Reward> AllianceMonster_Reward;
  std::vector<cAllianceMonster_Unit> AllianceMonster_Unit;
  std::vector<cAllianceMonsterHistory_Display> AllianceMonsterHistory_Display;
  std::vector<cAllianceTerritory_AllyEffect> AllianceTerritory_AllyEffect;
  std::vector<cAllianceTerritory_EffectAttribute> AllianceTerritory_EffectAttribute;
  std::vector<cAllianceTerritory_EnemyEffect> AllianceTerritory_EnemyEffect;
  std::vector<cWonde_FieldDisplayEffect> Wonde_FieldDisplayEffect;
  std::vector<cWonder_EffectAttribute> Wonder_EffectAttribute;
  std::vector<cWonderGuardian_Display> WonderGuardian_Display;
  std::vector<cWonderGuardian_EffectAttribute> WonderGuardian_EffectAttribute;
};

}  // namespace nDataTables
