#include "tables/groups/RewardTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cFixReward, NDT_REC_cFixReward)
CLIENT_RECORD_DEFINE(cRandomFixReward, NDT_REC_cRandomFixReward)
CLIENT_RECORD_DEFINE(cRandomReward, NDT_REC_cRandomReward)
CLIENT_RECORD_DEFINE(cSequentialAttendance_Reward, NDT_REC_cSequentialAttendance_Reward)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadRewardData() {
  auto table = std::make_shared<nDataTables::cRewardTable>();
  _RewardTable = table;
  table->FixReward = TableLoader<nDataTables::cFixReward>("Reward/FixReward");
  table->RandomFixReward = TableLoader<nDataTables::cRandomFixReward>("Reward/RandomFixReward");
  table->RandomReward = TableLoader<nDataTables::cRandomReward>("Reward/RandomReward");
  table->SequentialAttendance_Reward =
      TableLoader<nDataTables::cSequentialAttendance_Reward>("Reward/SequentialAttendance_Reward");
}

}  // namespace datatables
