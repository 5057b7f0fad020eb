#include "tables/groups/TechnologyTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cCombatTechnology_Display, NDT_REC_cCombatTechnology_Display)
CLIENT_RECORD_DEFINE(cDefCastleTechnology_Display, NDT_REC_cDefCastleTechnology_Display)
CLIENT_RECORD_DEFINE(cResourceTechnology_Display, NDT_REC_cResourceTechnology_Display)
CLIENT_RECORD_DEFINE(cTechniqueTechnology_Display, NDT_REC_cTechniqueTechnology_Display)
CLIENT_RECORD_DEFINE(cTechnology_Attribute, NDT_REC_cTechnology_Attribute)
CLIENT_RECORD_DEFINE(cTechnology_Combat, NDT_REC_cTechnology_Combat)
CLIENT_RECORD_DEFINE(cTechnology_DefCastle, NDT_REC_cTechnology_DefCastle)
CLIENT_RECORD_DEFINE(cTechnology_Display, NDT_REC_cTechnology_Display)
CLIENT_RECORD_DEFINE(cTechnology_Resource, NDT_REC_cTechnology_Resource)
CLIENT_RECORD_DEFINE(cTechnology_Technique, NDT_REC_cTechnology_Technique)
CLIENT_RECORD_DEFINE(cTechnologyCategory_Attribute, NDT_REC_cTechnologyCategory_Attribute)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadTechnologyData() {
  auto table = std::make_shared<nDataTables::cTechnologyTable>();
  _TechnologyTable = table;
  table->CombatTechnology_Display =
      TableLoader<nDataTables::cCombatTechnology_Display>("Technology/CombatTechnology_Display");
  table->DefCastleTechnology_Display = TableLoader<nDataTables::cDefCastleTechnology_Display>(
      "Technology/DefCastleTechnology_Display");
  table->ResourceTechnology_Display = TableLoader<nDataTables::cResourceTechnology_Display>(
      "Technology/ResourceTechnology_Display");
  table->TechniqueTechnology_Display = TableLoader<nDataTables::cTechniqueTechnology_Display>(
      "Technology/TechniqueTechnology_Display");
  table->Technology_Attribute =
      TableLoader<nDataTables::cTechnology_Attribute>("Technology/Technology_Attribute");
  table->Technology_Combat =
      TableLoader<nDataTables::cTechnology_Combat>("Technology/Technology_Combat");
  table->Technology_DefCastle =
      TableLoader<nDataTables::cTechnology_DefCastle>("Technology/Technology_DefCastle");
  table->Technology_Display =
      TableLoader<nDataTables::cTechnology_Display>("Technology/Technology_Display");
  table->Technology_Resource =
      TableLoader<nDataTables::cTechnology_Resource>("Technology/Technology_Resource");
  table->Technology_Technique =
      TableLoader<nDataTables::cTechnology_Technique>("Technology/Technology_Technique");
  table->TechnologyCategory_Attribute = TableLoader<nDataTables::cTechnologyCategory_Attribute>(
      "Technology/TechnologyCategory_Attribute");
}

}  // namespace datatables
