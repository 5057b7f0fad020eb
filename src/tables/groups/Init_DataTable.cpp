#include "tables/groups/Init_DataTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cInit_Building, NDT_REC_cInit_Building)
CLIENT_RECORD_DEFINE(cInit_Greatman, NDT_REC_cInit_Greatman)
CLIENT_RECORD_DEFINE(cInit_Troop, NDT_REC_cInit_Troop)
CLIENT_RECORD_DEFINE(cInit_User, NDT_REC_cInit_User)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadInit_DataData() {
  auto table = std::make_shared<nDataTables::cInit_DataTable>();
  _Init_DataTable = table;
  table->Init_Building = TableLoader<nDataTables::cInit_Building>("Init_Data/Init_Building");
  table->Init_Greatman = TableLoader<nDataTables::cInit_Greatman>("Init_Data/Init_Greatman");
  table->Init_Troop = TableLoader<nDataTables::cInit_Troop>("Init_Data/Init_Troop");
  table->Init_User = TableLoader<nDataTables::cInit_User>("Init_Data/Init_User");
}

}  // namespace datatables
