// Table group MonsterInvade: its container and the records of its sheets.
// Readers: DataTables::instance().MonsterInvadeTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cMonsterInvade_Effect(F)
CLIENT_RECORD(cMonsterInvade_Effect, NDT_REC_cMonsterInvade_Effect)
#define NDT_REC_cMonsterInvade_PointRate(F)
CLIENT_RECORD(cMonsterInvade_PointRate, NDT_REC_cMonsterInvade_PointRate)
#define NDT_REC_cMonsterInvade_RewardGrade(F)
CLIENT_RECORD(cMonsterInvade_RewardGrade, NDT_REC_cMonsterInvade_RewardGrade)
#define NDT_REC_cMonsterInvade_Stage(F)
CLIENT_RECORD(cMonsterInvade_Stage, NDT_REC_cMonsterInvade_Stage)
#define NDT_REC_cMonsterInvade_Unit(F)
CLIENT_RECORD(cMonsterInvade_Unit, NDT_REC_cMonsterInvade_Unit)
// clang-format on

class cMonsterInvadeTable {
 public:
  std::vector<cMonsterInvade_Effect> MonsterInvade_Effect;
  std::vector<cMonsterInvade_PointRate> MonsterInvade_PointRate;
  std::vector<cMonsterInvade_RewardGrade> MonsterInvade_RewardGrade;
  std::vector<cMonsterInvade_Stage> MonsterInvade_Stage;
  std::vector<cMonsterInvade_Unit> MonsterInvade_Unit;
};

}  // namespace nDataTables
