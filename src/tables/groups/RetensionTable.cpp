#include "tables/groups/RetensionTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cGetRewardTime_Coach, NDT_REC_cGetRewardTime_Coach)
CLIENT_RECORD_DEFINE(cReward_Coach, NDT_REC_cReward_Coach)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadRetensionData() {
  auto table = std::make_shared<nDataTables::cRetensionTable>();
  _RetensionTable = table;
  table->GetRewardTime_Coach =
      TableLoader<nDataTables::cGetRewardTime_Coach>("Retension/GetRewardTime_Coach");
  table->Reward_Coach = TableLoader<nDataTables::cReward_Coach>("Retension/Reward_Coach");
}

}  // namespace datatables
