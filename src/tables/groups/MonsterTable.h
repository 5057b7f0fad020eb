// Table group Monster: its container and the records of its sheets.
// Readers: DataTables::instance().MonsterTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cMonster(F)
CLIENT_RECORD(cMonster, NDT_REC_cMonster)
#define NDT_REC_cMonster_Effect(F)
CLIENT_RECORD(cMonster_Effect, NDT_REC_cMonster_Effect)
#define NDT_REC_cMonsterCreatRate(F)
CLIENT_RECORD(cMonsterCreatRate, NDT_REC_cMonsterCreatRate)
#define NDT_REC_cMonsterRate(F)
CLIENT_RECORD(cMonsterRate, NDT_REC_cMonsterRate)
#define NDT_REC_cMonsterReward(F)
CLIENT_RECORD(cMonsterReward, NDT_REC_cMonsterReward)
// clang-format on

class cMonsterTable {
 public:
  std::vector<cMonster> Monster;
  std::vector<cMonster_Effect> Monster_Effect;
  std::vector<cMonsterCreatRate> MonsterCreatRate;
  std::vector<cMonsterRate> MonsterRate;
  std::vector<cMonsterReward> MonsterReward;
};

}  // namespace nDataTables
