#include "tables/groups/ErrorDataTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cContinentError_Data, NDT_REC_cContinentError_Data)
CLIENT_RECORD_DEFINE(cGetError_Data, NDT_REC_cGetError_Data)
CLIENT_RECORD_DEFINE(cWorldError_Data, NDT_REC_cWorldError_Data)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadErrorDataData() {
  auto table = std::make_shared<nDataTables::cErrorDataTable>();
  _ErrorDataTable = table;
  table->ContinentError_Data =
      TableLoader<nDataTables::cContinentError_Data>("ErrorData/ContinentError_Data");
  table->GetError_Data = TableLoader<nDataTables::cGetError_Data>("ErrorData/GetError_Data");
  table->WorldError_Data = TableLoader<nDataTables::cWorldError_Data>("ErrorData/WorldError_Data");
}

}  // namespace datatables
