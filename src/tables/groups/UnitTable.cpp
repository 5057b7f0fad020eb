#include "tables/groups/UnitTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cAdditionalAttack_ActiveSkill, NDT_REC_cAdditionalAttack_ActiveSkill)
CLIENT_RECORD_DEFINE(cATKTurn_PassiveSkill, NDT_REC_cATKTurn_PassiveSkill)
CLIENT_RECORD_DEFINE(cBattleType_PassiveSkill, NDT_REC_cBattleType_PassiveSkill)
CLIENT_RECORD_DEFINE(cDEFTurn_PassiveSkill, NDT_REC_cDEFTurn_PassiveSkill)
CLIENT_RECORD_DEFINE(cDrillGroundLineUp, NDT_REC_cDrillGroundLineUp)
CLIENT_RECORD_DEFINE(cGuardAttack_ActiveSkill, NDT_REC_cGuardAttack_ActiveSkill)
CLIENT_RECORD_DEFINE(cReduceDmg_PassiveSkill, NDT_REC_cReduceDmg_PassiveSkill)
CLIENT_RECORD_DEFINE(cSpecialUnit_PassiveSkill, NDT_REC_cSpecialUnit_PassiveSkill)
CLIENT_RECORD_DEFINE(cSplash_ActiveSkill, NDT_REC_cSplash_ActiveSkill)
CLIENT_RECORD_DEFINE(cTroopLineUp, NDT_REC_cTroopLineUp)
CLIENT_RECORD_DEFINE(cTroopState_Attribute, NDT_REC_cTroopState_Attribute)
CLIENT_RECORD_DEFINE(cUnit_Attribute, NDT_REC_cUnit_Attribute)
CLIENT_RECORD_DEFINE(cUnit_SpecialUnitMatching, NDT_REC_cUnit_SpecialUnitMatching)
CLIENT_RECORD_DEFINE(cUnit_TreatmentRate, NDT_REC_cUnit_TreatmentRate)
CLIENT_RECORD_DEFINE(cUnitDisplay, NDT_REC_cUnitDisplay)
CLIENT_RECORD_DEFINE(cUnitGroup_Attribute, NDT_REC_cUnitGroup_Attribute)
CLIENT_RECORD_DEFINE(cUnitGroupSkillProbability, NDT_REC_cUnitGroupSkillProbability)
CLIENT_RECORD_DEFINE(cUnitLineUp, NDT_REC_cUnitLineUp)
CLIENT_RECORD_DEFINE(cUnitMarchSpeed, NDT_REC_cUnitMarchSpeed)
CLIENT_RECORD_DEFINE(cUnitTeir_DisPlay, NDT_REC_cUnitTeir_DisPlay)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadUnitData() {
  auto table = std::make_shared<nDataTables::cUnitTable>();
  _UnitTable = table;
  table->AdditionalAttack_ActiveSkill =
      TableLoader<nDataTables::cAdditionalAttack_ActiveSkill>("Unit/AdditionalAttack_ActiveSkill");
  table->ATKTurn_PassiveSkill =
      TableLoader<nDataTables::cATKTurn_PassiveSkill>("Unit/ATKTurn_PassiveSkill");
  table->BattleType_PassiveSkill =
      TableLoader<nDataTables::cBattleType_PassiveSkill>("Unit/BattleType_PassiveSkill");
  table->DEFTurn_PassiveSkill =
      TableLoader<nDataTables::cDEFTurn_PassiveSkill>("Unit/DEFTurn_PassiveSkill");
  table->DrillGroundLineUp = TableLoader<nDataTables::cDrillGroundLineUp>("Unit/DrillGroundLineUp");
  table->GuardAttack_ActiveSkill =
      TableLoader<nDataTables::cGuardAttack_ActiveSkill>("Unit/GuardAttack_ActiveSkill");
  table->ReduceDmg_PassiveSkill =
      TableLoader<nDataTables::cReduceDmg_PassiveSkill>("Unit/ReduceDmg_PassiveSkill");
  table->SpecialUnit_PassiveSkill =
      TableLoader<nDataTables::cSpecialUnit_PassiveSkill>("Unit/SpecialUnit_PassiveSkill");
  table->Splash_ActiveSkill =
      TableLoader<nDataTables::cSplash_ActiveSkill>("Unit/Splash_ActiveSkill");
  table->TroopLineUp = TableLoader<nDataTables::cTroopLineUp>("Unit/TroopLineUp");
  table->TroopState_Attribute =
      TableLoader<nDataTables::cTroopState_Attribute>("Unit/TroopState_Attribute");
  table->Unit_Attribute = TableLoader<nDataTables::cUnit_Attribute>("Unit/Unit_Attribute");
  table->Unit_SpecialUnitMatching =
      TableLoader<nDataTables::cUnit_SpecialUnitMatching>("Unit/Unit_SpecialUnitMatching");
  table->Unit_TreatmentRate =
      TableLoader<nDataTables::cUnit_TreatmentRate>("Unit/Unit_TreatmentRate");
  table->UnitDisplay = TableLoader<nDataTables::cUnitDisplay>("Unit/UnitDisplay");
  table->UnitGroup_Attribute =
      TableLoader<nDataTables::cUnitGroup_Attribute>("Unit/UnitGroup_Attribute");
  table->UnitGroupSkillProbability =
      TableLoader<nDataTables::cUnitGroupSkillProbability>("Unit/UnitGroupSkillProbability");
  table->UnitLineUp = TableLoader<nDataTables::cUnitLineUp>("Unit/UnitLineUp");
  table->UnitMarchSpeed = TableLoader<nDataTables::cUnitMarchSpeed>("Unit/UnitMarchSpeed");
  table->UnitTeir_DisPlay = TableLoader<nDataTables::cUnitTeir_DisPlay>("Unit/UnitTeir_DisPlay");
}

}  // namespace datatables
