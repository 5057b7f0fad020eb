#include "tables/groups/WorkingListTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cWorkingList_Data, NDT_REC_cWorkingList_Data)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadWorkingListData() {
  auto table = std::make_shared<nDataTables::cWorkingListTable>();
  _WorkingListTable = table;
  table->WorkingList_Data =
      TableLoader<nDataTables::cWorkingList_Data>("WorkingList/WorkingList_Data");
}

}  // namespace datatables
