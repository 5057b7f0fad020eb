// Table group Unit: its container and the records of its sheets.
// Readers: DataTables::instance().UnitTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cAdditionalAttack_ActiveSkill(F)
#define NDT_REC_cATKTurn_PassiveSkill(F)
#define NDT_REC_cBattleType_PassiveSkill(F)
#define NDT_REC_cDEFTurn_PassiveSkill(F)
#define NDT_REC_cDrillGroundLineUp(F)
#define NDT_REC_cGuardAttack_ActiveSkill(F)
#define NDT_REC_cReduceDmg_PassiveSkill(F)
#define NDT_REC_cSpecialUnit_PassiveSkill(F)
#define NDT_REC_cSplash_ActiveSkill(F)
#define NDT_REC_cTroopLineUp(F)
#define NDT_REC_cTroopState_Attribute(F)
#define NDT_REC_cUnit_Attribute(F)
#define NDT_REC_cUnit_SpecialUnitMatching(F)
#define NDT_REC_cUnit_TreatmentRate(F)
#define NDT_REC_cUnitDisplay(F)
#define NDT_REC_cUnitGroup_Attribute(F)
#define NDT_REC_cUnitGroupSkillProbability(F)
#define NDT_REC_cUnitLineUp(F)
#define NDT_REC_cUnitMarchSpeed(F)
#define NDT_REC_cUnitTeir_DisPlay(F)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_Unit(SHEET, GATHER, PART) \
  SHEET(AdditionalAttack_ActiveSkill) \
  SHEET(ATKTurn_PassiveSkill) \
  SHEET(BattleType_PassiveSkill) \
  SHEET(DEFTurn_PassiveSkill) \
  SHEET(DrillGroundLineUp) \
  SHEET(GuardAttack_ActiveSkill) \
  SHEET(ReduceDmg_PassiveSkill) \
  SHEET(SpecialUnit_PassiveSkill) \
  SHEET(Splash_ActiveSkill) \
  SHEET(TroopLineUp) \
  SHEET(TroopState_Attribute) \
  SHEET(Unit_Attribute) \
  SHEET(Unit_SpecialUnitMatching) \
  SHEET(Unit_TreatmentRate) \
  SHEET(UnitDisplay) \
  SHEET(UnitGroup_Attribute) \
  SHEET(UnitGroupSkillProbability) \
  SHEET(UnitLineUp) \
  SHEET(UnitMarchSpeed) \
  SHEET(UnitTeir_DisPlay)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_Unit)

class cUnitTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_Unit)
};

}  // namespace nDataTables
