// Table group Battle: its container and the records of its sheets.
// Readers: DataTables::instance().BattleTable()->ListName, searched by the reader itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"

namespace nDataTables {

// The rows of this group have no fields yet: each data row loads as an empty record, so the
// sheets' layout is still checked. Give a record its F(...) fields, in column order, when its
// columns are needed.

// clang-format off
#define NDT_REC_cBattle_AttackSynastry(F)
CLIENT_RECORD(cBattle_AttackSynastry, NDT_REC_cBattle_AttackSynastry)
#define NDT_REC_cBattle_DefenseSynastry(F)
CLIENT_RECORD(cBattle_DefenseSynastry, NDT_REC_cBattle_DefenseSynastry)
#define NDT_REC_cBattle_Formation(F)
CLIENT_RECORD(cBattle_Formation, NDT_REC_cBattle_Formation)
#define NDT_REC_cBattle_RoundCount(F)
CLIENT_RECORD(cBattle_RoundCount, NDT_REC_cBattle_RoundCount)
#define NDT_REC_cBattleInjureRate(F)
CLIENT_RECORD(cBattleInjureRate, NDT_REC_cBattleInjureRate)
#define NDT_REC_cBattleOder_injured(F)
CLIENT_RECORD(cBattleOder_injured, NDT_REC_cBattleOder_injured)
#define NDT_REC_cBattleReportAnnihilationMail(F)
CLIENT_RECORD(cBattleReportAnnihilationMail, NDT_REC_cBattleReportAnnihilationMail)
#define NDT_REC_cBattleReportMailType(F)
CLIENT_RECORD(cBattleReportMailType, NDT_REC_cBattleReportMailType)
#define NDT_REC_cBattleType_Mapping(F)
CLIENT_RECORD(cBattleType_Mapping, NDT_REC_cBattleType_Mapping)
#define NDT_REC_cBattleWarningMsg(F)
CLIENT_RECORD(cBattleWarningMsg, NDT_REC_cBattleWarningMsg)
#define NDT_REC_cGateWallBurnType(F)
CLIENT_RECORD(cGateWallBurnType, NDT_REC_cGateWallBurnType)
#define NDT_REC_cScoutInfo_Data(F)
CLIENT_RECORD(cScoutInfo_Data, NDT_REC_cScoutInfo_Data)
// clang-format on

class cBattleTable {
 public:
  std::vector<cBattle_AttackSynastry> Battle_AttackSynastry;
  std::vector<cBattle_DefenseSynastry> Battle_DefenseSynastry;
  std::vector<cBattle_Formation> Battle_Formation;
  std::vector<cBattle_RoundCount> Battle_RoundCount;
  std::vector<cBattleInjureRate> BattleInjureRate;
  std::vector<cBattleOder_injured> BattleOder_injured;
  std::vector<cBattleReportAnnihilationMail> BattleReportAnnihilationMail;
  std::vector<cBattleReportMailType> BattleReportMailType;
  std::vector<cBattleType_Mapping> BattleType_Mapping;
  std::vector<cBattleWarningMsg> BattleWarningMsg;
  std::vector<cGateWallBurnType> GateWallBurnType;
  std::vector<cScoutInfo_Data> ScoutInfo_Data;
};

}  // namespace nDataTables
