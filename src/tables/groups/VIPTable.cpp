#include "tables/groups/VIPTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cVIP_Attribute, NDT_REC_cVIP_Attribute)
CLIENT_RECORD_DEFINE(cVIP_Effect, NDT_REC_cVIP_Effect)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadVIPData() {
  auto table = std::make_shared<nDataTables::cVIPTable>();
  _VIPTable = table;
  table->VIP_Attribute = TableLoader<nDataTables::cVIP_Attribute>("VIP/VIP_Attribute");
  table->VIP_Effect = TableLoader<nDataTables::cVIP_Effect>("VIP/VIP_Effect");
}

}  // namespace datatables
