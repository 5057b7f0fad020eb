#include "tables/groups/NationTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cAges, NDT_REC_cAges)
CLIENT_RECORD_DEFINE(cNation, NDT_REC_cNation)
CLIENT_RECORD_DEFINE(cNation_Choice, NDT_REC_cNation_Choice)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadNationData() {
  auto table = std::make_shared<nDataTables::cNationTable>();
  _NationTable = table;
  table->Ages = TableLoader<nDataTables::cAges>("Nation/Ages");
  table->Nation = TableLoader<nDataTables::cNation>("Nation/Nation");
  table->Nation_Choice = TableLoader<nDataTables::cNation_Choice>("Nation/Nation_Choice");
}

}  // namespace datatables
