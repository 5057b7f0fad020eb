// Table group Ruins: its container and the records of its sheets.
// Readers: DataTables::instance().RuinsTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cRuins_CorrectionValue(F)
CLIENT_RECORD(cRuins_CorrectionValue, NDT_REC_cRuins_CorrectionValue)
#define NDT_REC_cRuins_ExploreTime(F)
CLIENT_RECORD(cRuins_ExploreTime, NDT_REC_cRuins_ExploreTime)
#define NDT_REC_cRuins_InjuredChance(F)
CLIENT_RECORD(cRuins_InjuredChance, NDT_REC_cRuins_InjuredChance)
#define NDT_REC_cRuins_Reward(F)
CLIENT_RECORD(cRuins_Reward, NDT_REC_cRuins_Reward)
#define NDT_REC_cRuins_SpawnValue(F)
CLIENT_RECORD(cRuins_SpawnValue, NDT_REC_cRuins_SpawnValue)
// clang-format on

class cRuinsTable {
 public:
  std::vector<cRuins_CorrectionValue> Ruins_CorrectionValue;
  std::vector<cRuins_ExploreTime> Ruins_ExploreTime;
  std::vector<cRuins_InjuredChance> Ruins_InjuredChance;
  std::vector<cRuins_Reward> Ruins_Reward;
  std::vector<cRuins_SpawnValue> Ruins_SpawnValue;
};

}  // namespace nDataTables
