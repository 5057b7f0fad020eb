#include "tables/groups/TroopTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cMarch_Camera, NDT_REC_cMarch_Camera)
CLIENT_RECORD_DEFINE(cMarch_Monster, NDT_REC_cMarch_Monster)
CLIENT_RECORD_DEFINE(cMarchAnimation, NDT_REC_cMarchAnimation)
CLIENT_RECORD_DEFINE(cMarchFailStringMapping, NDT_REC_cMarchFailStringMapping)
CLIENT_RECORD_DEFINE(cSingleMarch_TownSpecialCheck, NDT_REC_cSingleMarch_TownSpecialCheck)
CLIENT_RECORD_DEFINE(cSingleMarch_UseStamina, NDT_REC_cSingleMarch_UseStamina)
CLIENT_RECORD_DEFINE(cSingleMarchDestinationCondition, NDT_REC_cSingleMarchDestinationCondition)
CLIENT_RECORD_DEFINE(cSingleMarchStartCondition, NDT_REC_cSingleMarchStartCondition)
CLIENT_RECORD_DEFINE(cSupportPopupDisplay, NDT_REC_cSupportPopupDisplay)
CLIENT_RECORD_DEFINE(cTroopSlotUI_MultiMarch, NDT_REC_cTroopSlotUI_MultiMarch)
CLIENT_RECORD_DEFINE(cTroopSlotUI_SingleMarch, NDT_REC_cTroopSlotUI_SingleMarch)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadTroopData() {
  auto table = std::make_shared<nDataTables::cTroopTable>();
  _TroopTable = table;
  table->March_Camera = TableLoader<nDataTables::cMarch_Camera>("Troop/March_Camera");
  table->March_Monster = TableLoader<nDataTables::cMarch_Monster>("Troop/March_Monster");
  table->MarchAnimation = TableLoader<nDataTables::cMarchAnimation>("Troop/MarchAnimation");
  table->MarchFailStringMapping =
      TableLoader<nDataTables::cMarchFailStringMapping>("Troop/MarchFailStringMapping");
  table->SingleMarch_TownSpecialCheck =
      TableLoader<nDataTables::cSingleMarch_TownSpecialCheck>("Troop/SingleMarch_TownSpecialCheck");
  table->SingleMarch_UseStamina =
      TableLoader<nDataTables::cSingleMarch_UseStamina>("Troop/SingleMarch_UseStamina");
  table->SingleMarchDestinationCondition =
      TableLoader<nDataTables::cSingleMarchDestinationCondition>(
          "Troop/SingleMarchDestinationCondition");
  table->SingleMarchStartCondition =
      TableLoader<nDataTables::cSingleMarchStartCondition>("Troop/SingleMarchStartCondition");
  table->SupportPopupDisplay =
      TableLoader<nDataTables::cSupportPopupDisplay>("Troop/SupportPopupDisplay");
  table->TroopSlotUI_MultiMarch =
      TableLoader<nDataTables::cTroopSlotUI_MultiMarch>("Troop/TroopSlotUI_MultiMarch");
  table->TroopSlotUI_SingleMarch =
      TableLoader<nDataTables::cTroopSlotUI_SingleMarch>("Troop/TroopSlotUI_SingleMarch");
}

}  // namespace datatables
