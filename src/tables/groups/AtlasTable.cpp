#include "tables/groups/AtlasTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cAtlas_Group, NDT_REC_cAtlas_Group)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadAtlasData() {
  auto table = std::make_shared<nDataTables::cAtlasTable>();
  _AtlasTable = table;
  table->Atlas_Group = TableLoader<nDataTables::cAtlas_Group>("Atlas/Atlas_Group");
}

}  // namespace datatables
