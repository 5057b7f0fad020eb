// Table group RaidMonster: its container and the records of its sheets.
// Readers: DataTables::instance().RaidMonsterTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cRaidMonster_Attribute(F)
#define NDT_REC_cRaidMonster_Composition(F)
#define NDT_REC_cRaidMonster_Event(F)
#define NDT_REC_cRaidMonster_IconMapping(F)
#define NDT_REC_cRaidMonster_Reward(F)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_RaidMonster(SHEET, GATHER, PART) \
  SHEET(RaidMonster_Attribute) \
  SHEET(RaidMonster_Composition) \
  SHEET(RaidMonster_Event) \
  SHEET(RaidMonster_IconMapping) \
  SHEET(RaidMonster_Reward)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_RaidMonster)

class cRaidMonsterTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_RaidMonster)
};

}  // namespace nDataTables
