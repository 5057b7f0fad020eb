#include "tables/groups/ActionButtonTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cActionButton_BuildingState, NDT_REC_cActionButton_BuildingState)
CLIENT_RECORD_DEFINE(cActionButton_Display, NDT_REC_cActionButton_Display)
CLIENT_RECORD_DEFINE(cFieldActionButton, NDT_REC_cFieldActionButton)
CLIENT_RECORD_DEFINE(cFieldActionButton_Display, NDT_REC_cFieldActionButton_Display)
CLIENT_RECORD_DEFINE(cMultiTroopActionButton, NDT_REC_cMultiTroopActionButton)
CLIENT_RECORD_DEFINE(cSingleTroopActionButton, NDT_REC_cSingleTroopActionButton)
CLIENT_RECORD_DEFINE(cTroopActionButton_Display, NDT_REC_cTroopActionButton_Display)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadActionButtonData() {
  auto table = std::make_shared<nDataTables::cActionButtonTable>();
  _ActionButtonTable = table;
  table->ActionButton_BuildingState = TableLoader<nDataTables::cActionButton_BuildingState>(
      "ActionButton/ActionButton_BuildingState");
  table->ActionButton_Display =
      TableLoader<nDataTables::cActionButton_Display>("ActionButton/ActionButton_Display");
  table->FieldActionButton =
      TableLoader<nDataTables::cFieldActionButton>("ActionButton/FieldActionButton");
  table->FieldActionButton_Display = TableLoader<nDataTables::cFieldActionButton_Display>(
      "ActionButton/FieldActionButton_Display");
  table->MultiTroopActionButton =
      TableLoader<nDataTables::cMultiTroopActionButton>("ActionButton/MultiTroopActionButton");
  table->SingleTroopActionButton =
      TableLoader<nDataTables::cSingleTroopActionButton>("ActionButton/SingleTroopActionButton");
  table->TroopActionButton_Display = TableLoader<nDataTables::cTroopActionButton_Display>(
      "ActionButton/TroopActionButton_Display");
}

}  // namespace datatables
