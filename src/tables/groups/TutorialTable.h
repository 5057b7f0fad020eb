// Table group Tutorial: its container and the records of its sheets.
// Readers: DataTables::instance().TutorialTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cContents_Tutorial(F)
CLIENT_RECORD(cContents_Tutorial, NDT_REC_cContents_Tutorial)
#define NDT_REC_cForcedTutorial_Field_Camera(F)
CLIENT_RECORD(cForcedTutorial_Field_Camera, NDT_REC_cForcedTutorial_Field_Camera)
#define NDT_REC_cForcedTutorial_Field_March(F)
CLIENT_RECORD(cForcedTutorial_Field_March, NDT_REC_cForcedTutorial_Field_March)
#define NDT_REC_cForcedTutorial_Field_ObjPlace(F)
CLIENT_RECORD(cForcedTutorial_Field_ObjPlace, NDT_REC_cForcedTutorial_Field_ObjPlace)
#define NDT_REC_cForcedTutorial_Init_Building(F)
CLIENT_RECORD(cForcedTutorial_Init_Building, NDT_REC_cForcedTutorial_Init_Building)
#define NDT_REC_cForcedTutorial_Init_Greatman(F)
CLIENT_RECORD(cForcedTutorial_Init_Greatman, NDT_REC_cForcedTutorial_Init_Greatman)
#define NDT_REC_cForcedTutorial_Init_Lord(F)
CLIENT_RECORD(cForcedTutorial_Init_Lord, NDT_REC_cForcedTutorial_Init_Lord)
#define NDT_REC_cForcedTutorial_Init_Troop(F)
CLIENT_RECORD(cForcedTutorial_Init_Troop, NDT_REC_cForcedTutorial_Init_Troop)
#define NDT_REC_cForcedTutorial_Scenario(F)
CLIENT_RECORD(cForcedTutorial_Scenario, NDT_REC_cForcedTutorial_Scenario)
#define NDT_REC_cForcedTutorial_TroopGroupMapping(F)
CLIENT_RECORD(cForcedTutorial_TroopGroupMapping, NDT_REC_cForcedTutorial_TroopGroupMapping)
#define NDT_REC_cMonsterScenario(F)
CLIENT_RECORD(cMonsterScenario, NDT_REC_cMonsterScenario)
// clang-format on

class cTutorialTable {
 public:
  std::vector<cContents_Tutorial> Contents_Tutorial;
  std::vector<cForcedTutorial_Field_Camera> ForcedTutorial_Field_Camera;
  std::vector<cForcedTutorial_Field_March> ForcedTutorial_Field_March;
  std::vector<cForcedTutorial_Field_ObjPlace> ForcedTutorial_Field_ObjPlace;
  std::vector<cForcedTutorial_Init_Building> ForcedTutorial_Init_Building;
  std::vector<cForcedTutorial_Init_Greatman> ForcedTutorial_Init_Greatman;
  std::vector<cForcedTutorial_Init_Lord> ForcedTutorial_Init_Lord;
  std::vector<cForcedTutorial_Init_Troop> ForcedTutorial_Init_Troop;
  std::vector<cForcedTutorial_Scenario> ForcedTutorial_Scenario;
  std::vector<cForcedTutorial_TroopGroupMapping> ForcedTutorial_TroopGroupMapping;
  std::vector<cMonsterScenario> MonsterScenario;
};

}  // namespace nDataTables
