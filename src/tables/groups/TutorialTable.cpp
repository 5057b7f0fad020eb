#include "tables/groups/TutorialTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cContents_Tutorial, NDT_REC_cContents_Tutorial)
CLIENT_RECORD_DEFINE(cForcedTutorial_Field_Camera, NDT_REC_cForcedTutorial_Field_Camera)
CLIENT_RECORD_DEFINE(cForcedTutorial_Field_March, NDT_REC_cForcedTutorial_Field_March)
CLIENT_RECORD_DEFINE(cForcedTutorial_Field_ObjPlace, NDT_REC_cForcedTutorial_Field_ObjPlace)
CLIENT_RECORD_DEFINE(cForcedTutorial_Init_Building, NDT_REC_cForcedTutorial_Init_Building)
CLIENT_RECORD_DEFINE(cForcedTutorial_Init_Greatman, NDT_REC_cForcedTutorial_Init_Greatman)
CLIENT_RECORD_DEFINE(cForcedTutorial_Init_Lord, NDT_REC_cForcedTutorial_Init_Lord)
CLIENT_RECORD_DEFINE(cForcedTutorial_Init_Troop, NDT_REC_cForcedTutorial_Init_Troop)
CLIENT_RECORD_DEFINE(cForcedTutorial_Scenario, NDT_REC_cForcedTutorial_Scenario)
CLIENT_RECORD_DEFINE(cForcedTutorial_TroopGroupMapping, NDT_REC_cForcedTutorial_TroopGroupMapping)
CLIENT_RECORD_DEFINE(cMonsterScenario, NDT_REC_cMonsterScenario)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadTutorialData() {
  auto table = std::make_shared<nDataTables::cTutorialTable>();
  _TutorialTable = table;
  table->Contents_Tutorial =
      TableLoader<nDataTables::cContents_Tutorial>("Tutorial/Contents_Tutorial");
  table->ForcedTutorial_Field_Camera = TableLoader<nDataTables::cForcedTutorial_Field_Camera>(
      "Tutorial/ForcedTutorial_Field_Camera");
  table->ForcedTutorial_Field_March =
      TableLoader<nDataTables::cForcedTutorial_Field_March>("Tutorial/ForcedTutorial_Field_March");
  table->ForcedTutorial_Field_ObjPlace = TableLoader<nDataTables::cForcedTutorial_Field_ObjPlace>(
      "Tutorial/ForcedTutorial_Field_ObjPlace");
  table->ForcedTutorial_Init_Building = TableLoader<nDataTables::cForcedTutorial_Init_Building>(
      "Tutorial/ForcedTutorial_Init_Building");
  table->ForcedTutorial_Init_Greatman = TableLoader<nDataTables::cForcedTutorial_Init_Greatman>(
      "Tutorial/ForcedTutorial_Init_Greatman");
  table->ForcedTutorial_Init_Lord =
      TableLoader<nDataTables::cForcedTutorial_Init_Lord>("Tutorial/ForcedTutorial_Init_Lord");
  table->ForcedTutorial_Init_Troop =
      TableLoader<nDataTables::cForcedTutorial_Init_Troop>("Tutorial/ForcedTutorial_Init_Troop");
  table->ForcedTutorial_Scenario =
      TableLoader<nDataTables::cForcedTutorial_Scenario>("Tutorial/ForcedTutorial_Scenario");
  table->ForcedTutorial_TroopGroupMapping =
      TableLoader<nDataTables::cForcedTutorial_TroopGroupMapping>(
          "Tutorial/ForcedTutorial_TroopGroupMapping");
  table->MonsterScenario = TableLoader<nDataTables::cMonsterScenario>("Tutorial/MonsterScenario");
}

}  // namespace datatables
