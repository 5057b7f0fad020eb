#include "tables/groups/MonsterTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cMonster, NDT_REC_cMonster)
CLIENT_RECORD_DEFINE(cMonster_Effect, NDT_REC_cMonster_Effect)
CLIENT_RECORD_DEFINE(cMonsterCreatRate, NDT_REC_cMonsterCreatRate)
CLIENT_RECORD_DEFINE(cMonsterRate, NDT_REC_cMonsterRate)
CLIENT_RECORD_DEFINE(cMonsterReward, NDT_REC_cMonsterReward)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadMonsterData() {
  auto table = std::make_shared<nDataTables::cMonsterTable>();
  _MonsterTable = table;
  table->Monster = TableLoader<nDataTables::cMonster>("Monster/Monster");
  table->Monster_Effect = TableLoader<nDataTables::cMonster_Effect>("Monster/Monster_Effect");
  table->MonsterCreatRate = TableLoader<nDataTables::cMonsterCreatRate>("Monster/MonsterCreatRate");
  table->MonsterRate = TableLoader<nDataTables::cMonsterRate>("Monster/MonsterRate");
  table->MonsterReward = TableLoader<nDataTables::cMonsterReward>("Monster/MonsterReward");
}

}  // namespace datatables
