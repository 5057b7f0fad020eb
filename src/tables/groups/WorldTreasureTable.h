// Table group WorldTreasure: its container and the records of its sheets.
// Readers: DataTables::instance().WorldTreasureTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cWorldTreasure_Attribute(F)
#define NDT_REC_cWorldTreasure_SkillMapping(F)
#define NDT_REC_cWorldTreasureDropPhase(F)
#define NDT_REC_cWorldTreasureSkill_Active(F)
#define NDT_REC_cWorldTreasureSkill_Buff(F)
#define NDT_REC_cWorldTreasureSkill_BuffFieldDisplay(F)
#define NDT_REC_cWorldTreasureSkill_Passive(F)
#define NDT_REC_cWorldTreasureSkillDisplay(F)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_WorldTreasure(SHEET, GATHER, PART) \
  SHEET(WorldTreasure_Attribute) \
  SHEET(WorldTreasure_SkillMapping) \
  SHEET(WorldTreasureDropPhase) \
  SHEET(WorldTreasureSkill_Active) \
  SHEET(WorldTreasureSkill_Buff) \
  SHEET(WorldTreasureSkill_BuffFieldDisplay) \
  SHEET(WorldTreasureSkill_Passive) \
  SHEET(WorldTreasureSkillDisplay)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_WorldTreasure)

class cWorldTreasureTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_WorldTreasure)
};

}  // namespace nDataTables
