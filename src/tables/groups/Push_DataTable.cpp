#include "tables/groups/Push_DataTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cPush_Display, NDT_REC_cPush_Display)
CLIENT_RECORD_DEFINE(cPushContentTemplate_Client, NDT_REC_cPushContentTemplate_Client)
CLIENT_RECORD_DEFINE(cPushContentTemplate_Server, NDT_REC_cPushContentTemplate_Server)
CLIENT_RECORD_DEFINE(cPushPlaceholder_Server, NDT_REC_cPushPlaceholder_Server)
CLIENT_RECORD_DEFINE(cPushString_Server, NDT_REC_cPushString_Server)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadPush_DataData() {
  auto table = std::make_shared<nDataTables::cPush_DataTable>();
  _Push_DataTable = table;
  table->Push_Display = TableLoader<nDataTables::cPush_Display>("Push_Data/Push_Display");
  table->PushContentTemplate_Client =
      TableLoader<nDataTables::cPushContentTemplate_Client>("Push_Data/PushContentTemplate_Client");
  table->PushContentTemplate_Server =
      TableLoader<nDataTables::cPushContentTemplate_Server>("Push_Data/PushContentTemplate_Server");
  table->PushPlaceholder_Server =
      TableLoader<nDataTables::cPushPlaceholder_Server>("Push_Data/PushPlaceholder_Server");
  table->PushString_Server =
      TableLoader<nDataTables::cPushString_Server>("Push_Data/PushString_Server");
}

}  // namespace datatables
