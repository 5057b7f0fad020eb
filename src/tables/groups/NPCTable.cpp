#include "tables/groups/NPCTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cPlaytimeReward_Attribute, NDT_REC_cPlaytimeReward_Attribute)
CLIENT_RECORD_DEFINE(cTipReward, NDT_REC_cTipReward)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadNPCData() {
  auto table = std::make_shared<nDataTables::cNPCTable>();
  _NPCTable = table;
  table->PlaytimeReward_Attribute =
      TableLoader<nDataTables::cPlaytimeReward_Attribute>("NPC/PlaytimeReward_Attribute");
  table->TipReward = TableLoader<nDataTables::cTipReward>("NPC/TipReward");
}

}  // namespace datatables
