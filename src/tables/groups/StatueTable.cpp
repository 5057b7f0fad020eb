#include "tables/groups/StatueTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cNationStatue, NDT_REC_cNationStatue)
CLIENT_RECORD_DEFINE(cStatueAttribute, NDT_REC_cStatueAttribute)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadStatueData() {
  auto table = std::make_shared<nDataTables::cStatueTable>();
  _StatueTable = table;
  table->NationStatue = TableLoader<nDataTables::cNationStatue>("Statue/NationStatue");
  table->StatueAttribute = TableLoader<nDataTables::cStatueAttribute>("Statue/StatueAttribute");
}

}  // namespace datatables
