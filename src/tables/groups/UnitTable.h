// Table group Unit: its container and the records of its sheets.
// Readers: DataTables::instance().UnitTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cAdditionalAttack_ActiveSkill(F)
CLIENT_RECORD(cAdditionalAttack_ActiveSkill, NDT_REC_cAdditionalAttack_ActiveSkill)
#define NDT_REC_cATKTurn_PassiveSkill(F)
CLIENT_RECORD(cATKTurn_PassiveSkill, NDT_REC_cATKTurn_PassiveSkill)
#define NDT_REC_cBattleType_PassiveSkill(F)
CLIENT_RECORD(cBattleType_PassiveSkill, NDT_REC_cBattleType_PassiveSkill)
#define NDT_REC_cDEFTurn_PassiveSkill(F)
CLIENT_RECORD(cDEFTurn_PassiveSkill, NDT_REC_cDEFTurn_PassiveSkill)
#define NDT_REC_cDrillGroundLineUp(F)
CLIENT_RECORD(cDrillGroundLineUp, NDT_REC_cDrillGroundLineUp)
#define NDT_REC_cGuardAttack_ActiveSkill(F)
CLIENT_RECORD(cGuardAttack_ActiveSkill, NDT_REC_cGuardAttack_ActiveSkill)
#define NDT_REC_cReduceDmg_PassiveSkill(F)
CLIENT_RECORD(cReduceDmg_PassiveSkill, NDT_REC_cReduceDmg_PassiveSkill)
#define NDT_REC_cSpecialUnit_PassiveSkill(F)
CLIENT_RECORD(cSpecialUnit_PassiveSkill, NDT_REC_cSpecialUnit_PassiveSkill)
#define NDT_REC_cSplash_ActiveSkill(F)
CLIENT_RECORD(cSplash_ActiveSkill, NDT_REC_cSplash_ActiveSkill)
#define NDT_REC_cTroopLineUp(F)
CLIENT_RECORD(cTroopLineUp, NDT_REC_cTroopLineUp)
#define NDT_REC_cTroopState_Attribute(F)
CLIENT_RECORD(cTroopState_Attribute, NDT_REC_cTroopState_Attribute)
#define NDT_REC_cUnit_Attribute(F)
CLIENT_RECORD(cUnit_Attribute, NDT_REC_cUnit_Attribute)
#define NDT_REC_cUnit_SpecialUnitMatching(F)
CLIENT_RECORD(cUnit_SpecialUnitMatching, NDT_REC_cUnit_SpecialUnitMatching)
#define NDT_REC_cUnit_TreatmentRate(F)
CLIENT_RECORD(cUnit_TreatmentRate, NDT_REC_cUnit_TreatmentRate)
#define NDT_REC_cUnitDisplay(F)
CLIENT_RECORD(cUnitDisplay, NDT_REC_cUnitDisplay)
#define NDT_REC_cUnitGroup_Attribute(F)
CLIENT_RECORD(cUnitGroup_Attribute, NDT_REC_cUnitGroup_Attribute)
#define NDT_REC_cUnitGroupSkillProbability(F)
CLIENT_RECORD(cUnitGroupSkillProbability, NDT_REC_cUnitGroupSkillProbability)
#define NDT_REC_cUnitLineUp(F)
CLIENT_RECORD(cUnitLineUp, NDT_REC_cUnitLineUp)
#define NDT_REC_cUnitMarchSpeed(F)
CLIENT_RECORD(cUnitMarchSpeed, NDT_REC_cUnitMarchSpeed)
#define NDT_REC_cUnitTeir_DisPlay(F)
CLIENT_RECORD(cUnitTeir_DisPlay, NDT_REC_cUnitTeir_DisPlay)
// clang-format on

class cUnitTable {
 public:
  std::vector<cAdditionalAttack_ActiveSkill> AdditionalAttack_ActiveSkill;
  std::vector<cATKTurn_PassiveSkill> ATKTurn_PassiveSkill;
  std::vector<cBattleType_PassiveSkill> BattleType_PassiveSkill;
  std::vector<cDEFTurn_PassiveSkill> DEFTurn_PassiveSkill;
  std::vector<cDrillGroundLineUp> DrillGroundLineUp;
  std::vector<cGuardAttack_ActiveSkill> GuardAttack_ActiveSkill;
  std::vector<cReduceDmg_PassiveSkill> ReduceDmg_PassiveSkill;
  std::vector<cSpecialUnit_PassiveSkill> SpecialUnit_PassiveSkill;
  std::vector<cSplash_ActiveSkill> Splash_ActiveSkill;
  std::vector<cTroopLineUp> TroopLineUp;
  std::vector<cTroopState_Attribute> TroopState_Attribute;
  std::vector<cUnit_Attribute> Unit_Attribute;
  std::vector<cUnit_SpecialUnitMatching> Unit_SpecialUnitMatching;
  std::vector<cUnit_TreatmentRate> Unit_TreatmentRate;
  std::vector<cUnitDisplay> UnitDisplay;
  std::vector<cUnitGroup_Attribute> UnitGroup_Attribute;
  std::vector<cUnitGroupSkillProbability> UnitGroupSkillProbability;
  std::vector<cUnitLineUp> UnitLineUp;
  std::vector<cUnitMarchSpeed> UnitMarchSpeed;
  std::vector<cUnitTeir_DisPlay> UnitTeir_DisPlay;
};

}  // namespace nDataTables
