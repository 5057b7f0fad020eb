#include "tables/groups/OpenConditionalUseTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cOpenConditionalUse_Data, NDT_REC_cOpenConditionalUse_Data)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadOpenConditionalUseData() {
  auto table = std::make_shared<nDataTables::cOpenConditionalUseTable>();
  _OpenConditionalUseTable = table;
  table->OpenConditionalUse_Data = TableLoader<nDataTables::cOpenConditionalUse_Data>(
      "OpenConditionalUse/OpenConditionalUse_Data");
}

}  // namespace datatables
