#include "tables/groups/WreckBoxTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cGreatmanDocumentary_Diplay, NDT_REC_cGreatmanDocumentary_Diplay)
CLIENT_RECORD_DEFINE(cWreck_Attribute, NDT_REC_cWreck_Attribute)
CLIENT_RECORD_DEFINE(cWreck_SpawnRate, NDT_REC_cWreck_SpawnRate)
CLIENT_RECORD_DEFINE(cWreckBoxObjMapping, NDT_REC_cWreckBoxObjMapping)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadWreckBoxData() {
  auto table = std::make_shared<nDataTables::cWreckBoxTable>();
  _WreckBoxTable = table;
  table->GreatmanDocumentary_Diplay =
      TableLoader<nDataTables::cGreatmanDocumentary_Diplay>("WreckBox/GreatmanDocumentary_Diplay");
  table->Wreck_Attribute = TableLoader<nDataTables::cWreck_Attribute>("WreckBox/Wreck_Attribute");
  table->Wreck_SpawnRate = TableLoader<nDataTables::cWreck_SpawnRate>("WreckBox/Wreck_SpawnRate");
  table->WreckBoxObjMapping =
      TableLoader<nDataTables::cWreckBoxObjMapping>("WreckBox/WreckBoxObjMapping");
}

}  // namespace datatables
