// Table group MonsterInvade: its container and the records of its sheets.
// Readers: DataTables::instance().MonsterInvadeTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cMonsterInvade_Effect(F)
#define NDT_REC_cMonsterInvade_PointRate(F)
#define NDT_REC_cMonsterInvade_RewardGrade(F)
#define NDT_REC_cMonsterInvade_Stage(F)
#define NDT_REC_cMonsterInvade_Unit(F)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_MonsterInvade(SHEET, GATHER, PART) \
  SHEET(MonsterInvade_Effect) \
  SHEET(MonsterInvade_PointRate) \
  SHEET(MonsterInvade_RewardGrade) \
  SHEET(MonsterInvade_Stage) \
  SHEET(MonsterInvade_Unit)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_MonsterInvade)

class cMonsterInvadeTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_MonsterInvade)
};

}  // namespace nDataTables
