// Table group Sound: its container and the records of its sheets.
// Readers: DataTables::instance().SoundTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cSound_BattleView(F)
#define NDT_REC_cSound_FieldObj(F)
#define NDT_REC_cSound_GreatmanSkill(F)
#define NDT_REC_cSound_Item(F)
#define NDT_REC_cSound_SelectBuilding(F)
#define NDT_REC_cSound_WorldTreasureSkill(F)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_Sound(SHEET, GATHER, PART) \
  SHEET(Sound_BattleView) \
  SHEET(Sound_FieldObj) \
  SHEET(Sound_GreatmanSkill) \
  SHEET(Sound_Item) \
  SHEET(Sound_SelectBuilding) \
  SHEET(Sound_WorldTreasureSkill)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_Sound)

class cSoundTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_Sound)
};

}  // namespace nDataTables
