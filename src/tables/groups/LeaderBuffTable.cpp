#include "tables/groups/LeaderBuffTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cLeaderBuff_Data, NDT_REC_cLeaderBuff_Data)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadLeaderBuffData() {
  auto table = std::make_shared<nDataTables::cLeaderBuffTable>();
  _LeaderBuffTable = table;
  table->LeaderBuff_Data = TableLoader<nDataTables::cLeaderBuff_Data>("LeaderBuff/LeaderBuff_Data");
}

}  // namespace datatables
