#include "tables/groups/AllianceBuildingTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cAllianceBrickPerDurability, NDT_REC_cAllianceBrickPerDurability)
CLIENT_RECORD_DEFINE(cAllianceBuilding_Attribute, NDT_REC_cAllianceBuilding_Attribute)
CLIENT_RECORD_DEFINE(cAllianceBuilding_RequirementsPerLevel,
                     NDT_REC_cAllianceBuilding_RequirementsPerLevel)
CLIENT_RECORD_DEFINE(cAllianceBuilding_WorkSpeedPerPower,
                     NDT_REC_cAllianceBuilding_WorkSpeedPerPower)
CLIENT_RECORD_DEFINE(cAllianceDepot_CapacityPerCastleLevel,
                     NDT_REC_cAllianceDepot_CapacityPerCastleLevel)
CLIENT_RECORD_DEFINE(cAllianceDepot_CapacityPerDepotLevel,
                     NDT_REC_cAllianceDepot_CapacityPerDepotLevel)
CLIENT_RECORD_DEFINE(cAllianceDepot_DonationCapacityPerDepotLevel,
                     NDT_REC_cAllianceDepot_DonationCapacityPerDepotLevel)
CLIENT_RECORD_DEFINE(cAllianceFarm_Attribute, NDT_REC_cAllianceFarm_Attribute)
CLIENT_RECORD_DEFINE(cAllianceFarm_ResourcePerLevel, NDT_REC_cAllianceFarm_ResourcePerLevel)
CLIENT_RECORD_DEFINE(cAllianceFieldBuilding_StartCondition,
                     NDT_REC_cAllianceFieldBuilding_StartCondition)
CLIENT_RECORD_DEFINE(cAllianceMonster_Attribute, NDT_REC_cAllianceMonster_Attribute)
CLIENT_RECORD_DEFINE(cAllianceMonster_Donation, NDT_REC_cAllianceMonster_Donation)
CLIENT_RECORD_DEFINE(cAllianceMonster_Effect, NDT_REC_cAllianceMonster_Effect)
CLIENT_RECORD_DEFINE(cAllianceMonster_GradeTab, NDT_REC_cAllianceMonster_GradeTab)
CLIENT_RECORD_DEFINE(cAllianceMonster_Reward, NDT_REC_cAllianceMonster_Reward)
CLIENT_RECORD_DEFINE(cAllianceMonster_Unit, NDT_REC_cAllianceMonster_Unit)
CLIENT_RECORD_DEFINE(cAllianceMonsterHistory_Display, NDT_REC_cAllianceMonsterHistory_Display)
CLIENT_RECORD_DEFINE(cAllianceTerritory_AllyEffect, NDT_REC_cAllianceTerritory_AllyEffect)
CLIENT_RECORD_DEFINE(cAllianceTerritory_EffectAttribute, NDT_REC_cAllianceTerritory_EffectAttribute)
CLIENT_RECORD_DEFINE(cAllianceTerritory_EnemyEffect, NDT_REC_cAllianceTerritory_EnemyEffect)
CLIENT_RECORD_DEFINE(cWonde_FieldDisplayEffect, NDT_REC_cWonde_FieldDisplayEffect)
CLIENT_RECORD_DEFINE(cWonder_EffectAttribute, NDT_REC_cWonder_EffectAttribute)
CLIENT_RECORD_DEFINE(cWonderGuardian_Display, NDT_REC_cWonderGuardian_Display)
CLIENT_RECORD_DEFINE(cWonderGuardian_EffectAttribute, NDT_REC_cWonderGuardian_EffectAttribute)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadAllianceBuildingData() {
  auto table = std::make_shared<nDataTables::cAllianceBuildingTable>();
  _AllianceBuildingTable = table;
  table->AllianceBrickPerDurability = TableLoader<nDataTables::cAllianceBrickPerDurability>(
      "AllianceBuilding/AllianceBrickPerDurability");
  table->AllianceBuilding_Attribute = TableLoader<nDataTables::cAllianceBuilding_Attribute>(
      "AllianceBuilding/AllianceBuilding_Attribute");
  table->AllianceBuilding_RequirementsPerLevel =
      TableLoader<nDataTables::cAllianceBuilding_RequirementsPerLevel>(
          "AllianceBuilding/AllianceBuilding_RequirementsPerLevel");
  table->AllianceBuilding_WorkSpeedPerPower =
      TableLoader<nDataTables::cAllianceBuilding_WorkSpeedPerPower>(
          "AllianceBuilding/AllianceBuilding_WorkSpeedPerPower");
  table->AllianceDepot_CapacityPerCastleLevel =
      TableLoader<nDataTables::cAllianceDepot_CapacityPerCastleLevel>(
          "AllianceBuilding/AllianceDepot_CapacityPerCastleLevel");
  table->AllianceDepot_CapacityPerDepotLevel =
      TableLoader<nDataTables::cAllianceDepot_CapacityPerDepotLevel>(
          "AllianceBuilding/AllianceDepot_CapacityPerDepotLevel");
  table->AllianceDepot_DonationCapacityPerDepotLevel =
      TableLoader<nDataTables::cAllianceDepot_DonationCapacityPerDepotLevel>(
          "AllianceBuilding/AllianceDepot_DonationCapacityPerDepotLevel");
  table->AllianceFarm_Attribute =
      TableLoader<nDataTables::cAllianceFarm_Attribute>("AllianceBuilding/AllianceFarm_Attribute");
  table->AllianceFarm_ResourcePerLevel = TableLoader<nDataTables::cAllianceFarm_ResourcePerLevel>(
      "AllianceBuilding/AllianceFarm_ResourcePerLevel");
  table->AllianceFieldBuilding_StartCondition =
      TableLoader<nDataTables::cAllianceFieldBuilding_StartCondition>(
          "AllianceBuilding/AllianceFieldBuilding_StartCondition");
  table->AllianceMonster_Attribute = TableLoader<nDataTables::cAllianceMonster_Attribute>(
      "AllianceBuilding/AllianceMonster_Attribute");
  table->AllianceMonster_Donation = TableLoader<nDataTables::cAllianceMonster_Donation>(
      "AllianceBuilding/AllianceMonster_Donation");
  table->AllianceMonster_Effect =
      TableLoader<nDataTables::cAllianceMonster_Effect>("AllianceBuilding/AllianceMonster_Effect");
  table->AllianceMonster_GradeTab = TableLoader<nDataTables::cAllianceMonster_GradeTab>(
      "AllianceBuilding/AllianceMonster_GradeTab");
  table->AllianceMonster_Reward =
      TableLoader<nDataTables::cAllianceMonster_Reward>("AllianceBuilding/AllianceMonster_Reward");
  table->AllianceMonster_Unit =
      TableLoader<nDataTables::cAllianceMonster_Unit>("AllianceBuilding/AllianceMonster_Unit");
  table->AllianceMonsterHistory_Display = TableLoader<nDataTables::cAllianceMonsterHistory_Display>(
      "AllianceBuilding/AllianceMonsterHistory_Display");
  table->AllianceTerritory_AllyEffect = TableLoader<nDataTables::cAllianceTerritory_AllyEffect>(
      "AllianceBuilding/AllianceTerritory_AllyEffect");
  table->AllianceTerritory_EffectAttribute =
      TableLoader<nDataTables::cAllianceTerritory_EffectAttribute>(
          "AllianceBuilding/AllianceTerritory_EffectAttribute");
  table->AllianceTerritory_EnemyEffect = TableLoader<nDataTables::cAllianceTerritory_EnemyEffect>(
      "AllianceBuilding/AllianceTerritory_EnemyEffect");
  table->Wonde_FieldDisplayEffect = TableLoader<nDataTables::cWonde_FieldDisplayEffect>(
      "AllianceBuilding/Wonde_FieldDisplayEffect");
  table->Wonder_EffectAttribute =
      TableLoader<nDataTables::cWonder_EffectAttribute>("AllianceBuilding/Wonder_EffectAttribute");
  table->WonderGuardian_Display =
      TableLoader<nDataTables::cWonderGuardian_Display>("AllianceBuilding/WonderGuardian_Display");
  table->WonderGuardian_EffectAttribute = TableLoader<nDataTables::cWonderGuardian_EffectAttribute>(
      "AllianceBuilding/WonderGuardian_EffectAttribute");
}

}  // namespace datatables
