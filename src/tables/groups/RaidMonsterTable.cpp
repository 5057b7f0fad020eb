#include "tables/groups/RaidMonsterTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cRaidMonster_Attribute, NDT_REC_cRaidMonster_Attribute)
CLIENT_RECORD_DEFINE(cRaidMonster_Composition, NDT_REC_cRaidMonster_Composition)
CLIENT_RECORD_DEFINE(cRaidMonster_Event, NDT_REC_cRaidMonster_Event)
CLIENT_RECORD_DEFINE(cRaidMonster_IconMapping, NDT_REC_cRaidMonster_IconMapping)
CLIENT_RECORD_DEFINE(cRaidMonster_Reward, NDT_REC_cRaidMonster_Reward)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadRaidMonsterData() {
  auto table = std::make_shared<nDataTables::cRaidMonsterTable>();
  _RaidMonsterTable = table;
  table->RaidMonster_Attribute =
      TableLoader<nDataTables::cRaidMonster_Attribute>("RaidMonster/RaidMonster_Attribute");
  table->RaidMonster_Composition =
      TableLoader<nDataTables::cRaidMonster_Composition>("RaidMonster/RaidMonster_Composition");
  table->RaidMonster_Event =
      TableLoader<nDataTables::cRaidMonster_Event>("RaidMonster/RaidMonster_Event");
  table->RaidMonster_IconMapping =
      TableLoader<nDataTables::cRaidMonster_IconMapping>("RaidMonster/RaidMonster_IconMapping");
  table->RaidMonster_Reward =
      TableLoader<nDataTables::cRaidMonster_Reward>("RaidMonster/RaidMonster_Reward");
}

}  // namespace datatables
