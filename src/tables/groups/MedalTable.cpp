#include "tables/groups/MedalTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cMedal_DATA, NDT_REC_cMedal_DATA)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadMedalData() {
  auto table = std::make_shared<nDataTables::cMedalTable>();
  _MedalTable = table;
  table->Medal_DATA = TableLoader<nDataTables::cMedal_DATA>("Medal/Medal_DATA");
}

}  // namespace datatables
