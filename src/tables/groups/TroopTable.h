// Table group Troop: its container and the records of its sheets.
// Readers: DataTables::instance().TroopTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cMarch_Camera(F)
CLIENT_RECORD(cMarch_Camera, NDT_REC_cMarch_Camera)
#define NDT_REC_cMarch_Monster(F)
CLIENT_RECORD(cMarch_Monster, NDT_REC_cMarch_Monster)
#define NDT_REC_cMarchAnimation(F)
CLIENT_RECORD(cMarchAnimation, NDT_REC_cMarchAnimation)
#define NDT_REC_cMarchFailStringMapping(F)
CLIENT_RECORD(cMarchFailStringMapping, NDT_REC_cMarchFailStringMapping)
#define NDT_REC_cSingleMarch_TownSpecialCheck(F)
CLIENT_RECORD(cSingleMarch_TownSpecialCheck, NDT_REC_cSingleMarch_TownSpecialCheck)
#define NDT_REC_cSingleMarch_UseStamina(F)
CLIENT_RECORD(cSingleMarch_UseStamina, NDT_REC_cSingleMarch_UseStamina)
#define NDT_REC_cSingleMarchDestinationCondition(F)
CLIENT_RECORD(cSingleMarchDestinationCondition, NDT_REC_cSingleMarchDestinationCondition)
#define NDT_REC_cSingleMarchStartCondition(F)
CLIENT_RECORD(cSingleMarchStartCondition, NDT_REC_cSingleMarchStartCondition)
#define NDT_REC_cSupportPopupDisplay(F)
CLIENT_RECORD(cSupportPopupDisplay, NDT_REC_cSupportPopupDisplay)
#define NDT_REC_cTroopSlotUI_MultiMarch(F)
CLIENT_RECORD(cTroopSlotUI_MultiMarch, NDT_REC_cTroopSlotUI_MultiMarch)
#define NDT_REC_cTroopSlotUI_SingleMarch(F)
CLIENT_RECORD(cTroopSlotUI_SingleMarch, NDT_REC_cTroopSlotUI_SingleMarch)
// clang-format on

class cTroopTable {
 public:
  std::vector<cMarch_Camera> March_Camera;
  std::vector<cMarch_Monster> March_Monster;
  std::vector<cMarchAnimation> MarchAnimation;
  std::vector<cMarchFailStringMapping> MarchFailStringMapping;
  std::vector<cSingleMarch_TownSpecialCheck> SingleMarch_TownSpecialCheck;
  std::vector<cSingleMarch_UseStamina> SingleMarch_UseStamina;
  std::vector<cSingleMarchDestinationCondition> SingleMarchDestinationCondition;
  std::vector<cSingleMarchStartCondition> SingleMarchStartCondition;
  std::vector<cSupportPopupDisplay> SupportPopupDisplay;
  std::vector<cTroopSlotUI_MultiMarch> TroopSlotUI_MultiMarch;
  std::vector<cTroopSlotUI_SingleMarch> TroopSlotUI_SingleMarch;
};

}  // namespace nDataTables
