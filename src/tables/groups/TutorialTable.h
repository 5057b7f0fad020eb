// Table group Tutorial: its container and the records of its sheets.
// Readers: DataTables::instance().TutorialTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cContents_Tutorial(F)
#define NDT_REC_cForcedTutorial_Field_Camera(F)
#define NDT_REC_cForcedTutorial_Field_March(F)
#define NDT_REC_cForcedTutorial_Field_ObjPlace(F)
#define NDT_REC_cForcedTutorial_Init_Building(F)
#define NDT_REC_cForcedTutorial_Init_Greatman(F)
#define NDT_REC_cForcedTutorial_Init_Lord(F)
#define NDT_REC_cForcedTutorial_Init_Troop(F)
#define NDT_REC_cForcedTutorial_Scenario(F)
#define NDT_REC_cForcedTutorial_TroopGroupMapping(F)
#define NDT_REC_cMonsterScenario(F)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_Tutorial(SHEET, GATHER, PART) \
  SHEET(Contents_Tutorial) \
  SHEET(ForcedTutorial_Field_Camera) \
  SHEET(ForcedTutorial_Field_March) \
  SHEET(ForcedTutorial_Field_ObjPlace) \
  SHEET(ForcedTutorial_Init_Building) \
  SHEET(ForcedTutorial_Init_Greatman) \
  SHEET(ForcedTutorial_Init_Lord) \
  SHEET(ForcedTutorial_Init_Troop) \
  SHEET(ForcedTutorial_Scenario) \
  SHEET(ForcedTutorial_TroopGroupMapping) \
  SHEET(MonsterScenario)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_Tutorial)

class cTutorialTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_Tutorial)
};

}  // namespace nDataTables
