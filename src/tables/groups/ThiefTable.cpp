#include "tables/groups/ThiefTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cThief_Reward, NDT_REC_cThief_Reward)
CLIENT_RECORD_DEFINE(cThiefSpawn_DATA, NDT_REC_cThiefSpawn_DATA)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadThiefData() {
  auto table = std::make_shared<nDataTables::cThiefTable>();
  _ThiefTable = table;
  table->Thief_Reward = TableLoader<nDataTables::cThief_Reward>("Thief/Thief_Reward");
  table->ThiefSpawn_DATA = TableLoader<nDataTables::cThiefSpawn_DATA>("Thief/ThiefSpawn_DATA");
}

}  // namespace datatables
