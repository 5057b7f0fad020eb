// Table group Technology: its container and the records of its sheets.
// Readers: DataTables::instance().TechnologyTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cCombatTechnology_Display(F)
#define NDT_REC_cDefCastleTechnology_Display(F)
#define NDT_REC_cResourceTechnology_Display(F)
#define NDT_REC_cTechniqueTechnology_Display(F)
#define NDT_REC_cTechnology_Attribute(F)
#define NDT_REC_cTechnology_Combat(F)
#define NDT_REC_cTechnology_DefCastle(F)
#define NDT_REC_cTechnology_Display(F)
#define NDT_REC_cTechnology_Resource(F)
#define NDT_REC_cTechnology_Technique(F)
#define NDT_REC_cTechnologyCategory_Attribute(F)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_Technology(SHEET, GATHER, PART) \
  SHEET(CombatTechnology_Display) \
  SHEET(DefCastleTechnology_Display) \
  SHEET(ResourceTechnology_Display) \
  SHEET(TechniqueTechnology_Display) \
  SHEET(Technology_Attribute) \
  SHEET(Technology_Combat) \
  SHEET(Technology_DefCastle) \
  SHEET(Technology_Display) \
  SHEET(Technology_Resource) \
  SHEET(Technology_Technique) \
  SHEET(TechnologyCategory_Attribute)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_Technology)

class cTechnologyTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_Technology)
};

}  // namespace nDataTables
