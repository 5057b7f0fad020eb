#include "tables/groups/RuinsTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cRuins_CorrectionValue, NDT_REC_cRuins_CorrectionValue)
CLIENT_RECORD_DEFINE(cRuins_ExploreTime, NDT_REC_cRuins_ExploreTime)
CLIENT_RECORD_DEFINE(cRuins_InjuredChance, NDT_REC_cRuins_InjuredChance)
CLIENT_RECORD_DEFINE(cRuins_Reward, NDT_REC_cRuins_Reward)
CLIENT_RECORD_DEFINE(cRuins_SpawnValue, NDT_REC_cRuins_SpawnValue)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadRuinsData() {
  auto table = std::make_shared<nDataTables::cRuinsTable>();
  _RuinsTable = table;
  table->Ruins_CorrectionValue =
      TableLoader<nDataTables::cRuins_CorrectionValue>("Ruins/Ruins_CorrectionValue");
  table->Ruins_ExploreTime =
      TableLoader<nDataTables::cRuins_ExploreTime>("Ruins/Ruins_ExploreTime");
  table->Ruins_InjuredChance =
      TableLoader<nDataTables::cRuins_InjuredChance>("Ruins/Ruins_InjuredChance");
  table->Ruins_Reward = TableLoader<nDataTables::cRuins_Reward>("Ruins/Ruins_Reward");
  table->Ruins_SpawnValue = TableLoader<nDataTables::cRuins_SpawnValue>("Ruins/Ruins_SpawnValue");
}

}  // namespace datatables
