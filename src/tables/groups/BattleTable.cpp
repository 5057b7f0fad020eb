#include "tables/groups/BattleTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cBattle_AttackSynastry, NDT_REC_cBattle_AttackSynastry)
CLIENT_RECORD_DEFINE(cBattle_DefenseSynastry, NDT_REC_cBattle_DefenseSynastry)
CLIENT_RECORD_DEFINE(cBattle_Formation, NDT_REC_cBattle_Formation)
CLIENT_RECORD_DEFINE(cBattle_RoundCount, NDT_REC_cBattle_RoundCount)
CLIENT_RECORD_DEFINE(cBattleInjureRate, NDT_REC_cBattleInjureRate)
CLIENT_RECORD_DEFINE(cBattleOder_injured, NDT_REC_cBattleOder_injured)
CLIENT_RECORD_DEFINE(cBattleReportAnnihilationMail, NDT_REC_cBattleReportAnnihilationMail)
CLIENT_RECORD_DEFINE(cBattleReportMailType, NDT_REC_cBattleReportMailType)
CLIENT_RECORD_DEFINE(cBattleType_Mapping, NDT_REC_cBattleType_Mapping)
CLIENT_RECORD_DEFINE(cBattleWarningMsg, NDT_REC_cBattleWarningMsg)
CLIENT_RECORD_DEFINE(cGateWallBurnType, NDT_REC_cGateWallBurnType)
CLIENT_RECORD_DEFINE(cScoutInfo_Data, NDT_REC_cScoutInfo_Data)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadBattleData() {
  auto table = std::make_shared<nDataTables::cBattleTable>();
  _BattleTable = table;
  table->Battle_AttackSynastry =
      TableLoader<nDataTables::cBattle_AttackSynastry>("Battle/Battle_AttackSynastry");
  table->Battle_DefenseSynastry =
      TableLoader<nDataTables::cBattle_DefenseSynastry>("Battle/Battle_DefenseSynastry");
  table->Battle_Formation = TableLoader<nDataTables::cBattle_Formation>("Battle/Battle_Formation");
  table->Battle_RoundCount =
      TableLoader<nDataTables::cBattle_RoundCount>("Battle/Battle_RoundCount");
  table->BattleInjureRate = TableLoader<nDataTables::cBattleInjureRate>("Battle/BattleInjureRate");
  table->BattleOder_injured =
      TableLoader<nDataTables::cBattleOder_injured>("Battle/BattleOder_injured");
  table->BattleReportAnnihilationMail = TableLoader<nDataTables::cBattleReportAnnihilationMail>(
      "Battle/BattleReportAnnihilationMail");
  table->BattleReportMailType =
      TableLoader<nDataTables::cBattleReportMailType>("Battle/BattleReportMailType");
  table->BattleType_Mapping =
      TableLoader<nDataTables::cBattleType_Mapping>("Battle/BattleType_Mapping");
  table->BattleWarningMsg = TableLoader<nDataTables::cBattleWarningMsg>("Battle/BattleWarningMsg");
  table->GateWallBurnType = TableLoader<nDataTables::cGateWallBurnType>("Battle/GateWallBurnType");
  table->ScoutInfo_Data = TableLoader<nDataTables::cScoutInfo_Data>("Battle/ScoutInfo_Data");
}

}  // namespace datatables
