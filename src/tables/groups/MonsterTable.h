// Table group Monster: its container and the records of its sheets.
// Readers: DataTables::instance().MonsterTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cMonster(F)
#define NDT_REC_cMonster_Effect(F)
#define NDT_REC_cMonsterCreatRate(F)
#define NDT_REC_cMonsterRate(F)
#define NDT_REC_cMonsterReward(F)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_Monster(SHEET, GATHER, PART) \
  SHEET(Monster) \
  SHEET(Monster_Effect) \
  SHEET(MonsterCreatRate) \
  SHEET(MonsterRate) \
  SHEET(MonsterReward)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_Monster)

class cMonsterTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_Monster)
};

}  // namespace nDataTables
