#include "tables/groups/MonsterInvadeTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cMonsterInvade_Effect, NDT_REC_cMonsterInvade_Effect)
CLIENT_RECORD_DEFINE(cMonsterInvade_PointRate, NDT_REC_cMonsterInvade_PointRate)
CLIENT_RECORD_DEFINE(cMonsterInvade_RewardGrade, NDT_REC_cMonsterInvade_RewardGrade)
CLIENT_RECORD_DEFINE(cMonsterInvade_Stage, NDT_REC_cMonsterInvade_Stage)
CLIENT_RECORD_DEFINE(cMonsterInvade_Unit, NDT_REC_cMonsterInvade_Unit)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadMonsterInvadeData() {
  auto table = std::make_shared<nDataTables::cMonsterInvadeTable>();
  _MonsterInvadeTable = table;
  table->MonsterInvade_Effect =
      TableLoader<nDataTables::cMonsterInvade_Effect>("MonsterInvade/MonsterInvade_Effect");
  table->MonsterInvade_PointRate =
      TableLoader<nDataTables::cMonsterInvade_PointRate>("MonsterInvade/MonsterInvade_PointRate");
  table->MonsterInvade_RewardGrade = TableLoader<nDataTables::cMonsterInvade_RewardGrade>(
      "MonsterInvade/MonsterInvade_RewardGrade");
  table->MonsterInvade_Stage =
      TableLoader<nDataTables::cMonsterInvade_Stage>("MonsterInvade/MonsterInvade_Stage");
  table->MonsterInvade_Unit =
      TableLoader<nDataTables::cMonsterInvade_Unit>("MonsterInvade/MonsterInvade_Unit");
}

}  // namespace datatables
