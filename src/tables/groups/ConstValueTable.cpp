#include "tables/groups/ConstValueTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cConstValue, NDT_REC_cConstValue)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadConstValueData() {
  auto table = std::make_shared<nDataTables::cConstValueTable>();
  _ConstValueTable = table;
  table->ConstValue = TableLoader<nDataTables::cConstValue>("ConstValue/ConstValue");
}

}  // namespace datatables
