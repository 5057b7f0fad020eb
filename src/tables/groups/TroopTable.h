// Table group Troop: its container and the records of its sheets.
// Readers: DataTables::instance().TroopTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cMarch_Camera(F)
#define NDT_REC_cMarch_Monster(F)
#define NDT_REC_cMarchAnimation(F)
#define NDT_REC_cMarchFailStringMapping(F)
#define NDT_REC_cSingleMarch_TownSpecialCheck(F)
#define NDT_REC_cSingleMarch_UseStamina(F)
#define NDT_REC_cSingleMarchDestinationCondition(F)
#define NDT_REC_cSingleMarchStartCondition(F)
#define NDT_REC_cSupportPopupDisplay(F)
#define NDT_REC_cTroopSlotUI_MultiMarch(F)
#define NDT_REC_cTroopSlotUI_SingleMarch(F)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_Troop(SHEET, GATHER, PART) \
  SHEET(March_Camera) \
  SHEET(March_Monster) \
  SHEET(MarchAnimation) \
  SHEET(MarchFailStringMapping) \
  SHEET(SingleMarch_TownSpecialCheck) \
  SHEET(SingleMarch_UseStamina) \
  SHEET(SingleMarchDestinationCondition) \
  SHEET(SingleMarchStartCondition) \
  SHEET(SupportPopupDisplay) \
  SHEET(TroopSlotUI_MultiMarch) \
  SHEET(TroopSlotUI_SingleMarch)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_Troop)

class cTroopTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_Troop)
};

}  // namespace nDataTables
