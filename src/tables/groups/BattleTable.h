// Table group Battle: its container and the records of its sheets.
// Readers: DataTables::instance().BattleTable()->ListName, searched by the reader itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"

namespace nDataTables {

// The rows of this group have no fields yet: each data row loads as an empty record, so the
// sheets' layout is still checked. Give a record its F(...) fields, in column order, when its
// columns are needed.

// clang-format off
#define NDT_REC_cBattle_AttackSynastry(F)
#define NDT_REC_cBattle_DefenseSynastry(F)
#define NDT_REC_cBattle_Formation(F)
#define NDT_REC_cBattle_RoundCount(F)
#define NDT_REC_cBattleInjureRate(F)
#define NDT_REC_cBattleOder_injured(F)
#define NDT_REC_cBattleReportAnnihilationMail(F)
#define NDT_REC_cBattleReportMailType(F)
#define NDT_REC_cBattleType_Mapping(F)
#define NDT_REC_cBattleWarningMsg(F)
#define NDT_REC_cGateWallBurnType(F)
#define NDT_REC_cScoutInfo_Data(F)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_Battle(SHEET, GATHER, PART) \
  SHEET(Battle_AttackSynastry) \
  SHEET(Battle_DefenseSynastry) \
  SHEET(Battle_Formation) \
  SHEET(Battle_RoundCount) \
  SHEET(BattleInjureRate) \
  SHEET(BattleOder_injured) \
  SHEET(BattleReportAnnihilationMail) \
  SHEET(BattleReportMailType) \
  SHEET(BattleType_Mapping) \
  SHEET(BattleWarningMsg) \
  SHEET(GateWallBurnType) \
  SHEET(ScoutInfo_Data)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_Battle)

class cBattleTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_Battle)
};

}  // namespace nDataTables
