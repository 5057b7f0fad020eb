#include "tables/groups/WorkSpeedTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cWorkSpeed, NDT_REC_cWorkSpeed)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadWorkSpeedData() {
  auto table = std::make_shared<nDataTables::cWorkSpeedTable>();
  _WorkSpeedTable = table;
  table->WorkSpeed = TableLoader<nDataTables::cWorkSpeed>("WorkSpeed/WorkSpeed");
}

}  // namespace datatables
