#include "tables/groups/FieldTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cField_Allocation, NDT_REC_cField_Allocation)
CLIENT_RECORD_DEFINE(cFieldObj_CategoryExplain, NDT_REC_cFieldObj_CategoryExplain)
CLIENT_RECORD_DEFINE(cFieldObject_Attribute, NDT_REC_cFieldObject_Attribute)
CLIENT_RECORD_DEFINE(cFieldObject_CategoryMapping, NDT_REC_cFieldObject_CategoryMapping)
CLIENT_RECORD_DEFINE(cFieldObject_Mapping, NDT_REC_cFieldObject_Mapping)
CLIENT_RECORD_DEFINE(cFieldObjectName_Display, NDT_REC_cFieldObjectName_Display)
CLIENT_RECORD_DEFINE(cFieldResourceObject_Display, NDT_REC_cFieldResourceObject_Display)
CLIENT_RECORD_DEFINE(cFieldTownObject_CenterName, NDT_REC_cFieldTownObject_CenterName)
CLIENT_RECORD_DEFINE(cFieldTownObject_LastName, NDT_REC_cFieldTownObject_LastName)
CLIENT_RECORD_DEFINE(cTile_Attribute, NDT_REC_cTile_Attribute)
CLIENT_RECORD_DEFINE(cTileViewPort, NDT_REC_cTileViewPort)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadFieldData() {
  auto table = std::make_shared<nDataTables::cFieldTable>();
  _FieldTable = table;
  table->Field_Allocation = TableLoader<nDataTables::cField_Allocation>("Field/Field_Allocation");
  table->FieldObj_CategoryExplain =
      TableLoader<nDataTables::cFieldObj_CategoryExplain>("Field/FieldObj_CategoryExplain");
  table->FieldObject_Attribute =
      TableLoader<nDataTables::cFieldObject_Attribute>("Field/FieldObject_Attribute");
  table->FieldObject_CategoryMapping =
      TableLoader<nDataTables::cFieldObject_CategoryMapping>("Field/FieldObject_CategoryMapping");
  table->FieldObject_Mapping =
      TableLoader<nDataTables::cFieldObject_Mapping>("Field/FieldObject_Mapping");
  table->FieldObjectName_Display =
      TableLoader<nDataTables::cFieldObjectName_Display>("Field/FieldObjectName_Display");
  table->FieldResourceObject_Display =
      TableLoader<nDataTables::cFieldResourceObject_Display>("Field/FieldResourceObject_Display");
  table->FieldTownObject_CenterName =
      TableLoader<nDataTables::cFieldTownObject_CenterName>("Field/FieldTownObject_CenterName");
  table->FieldTownObject_LastName =
      TableLoader<nDataTables::cFieldTownObject_LastName>("Field/FieldTownObject_LastName");
  table->Tile_Attribute = TableLoader<nDataTables::cTile_Attribute>("Field/Tile_Attribute");
  table->TileViewPort = TableLoader<nDataTables::cTileViewPort>("Field/TileViewPort");
}

}  // namespace datatables
