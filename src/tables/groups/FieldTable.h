// Table group Field: its container and the records of its sheets.
// Readers: DataTables::instance().FieldTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cField_Allocation(F)
#define NDT_REC_cFieldObj_CategoryExplain(F)
#define NDT_REC_cFieldObject_Attribute(F)
#define NDT_REC_cFieldObject_CategoryMapping(F)
#define NDT_REC_cFieldObject_Mapping(F)
#define NDT_REC_cFieldObjectName_Display(F)
#define NDT_REC_cFieldResourceObject_Display(F)
#define NDT_REC_cFieldTownObject_CenterName(F)
#define NDT_REC_cFieldTownObject_LastName(F)
#define NDT_REC_cTile_Attribute(F)
#define NDT_REC_cTileViewPort(F)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_Field(SHEET, GATHER, PART) \
  SHEET(Field_Allocation) \
  SHEET(FieldObj_CategoryExplain) \
  SHEET(FieldObject_Attribute) \
  SHEET(FieldObject_CategoryMapping) \
  SHEET(FieldObject_Mapping) \
  SHEET(FieldObjectName_Display) \
  SHEET(FieldResourceObject_Display) \
  SHEET(FieldTownObject_CenterName) \
  SHEET(FieldTownObject_LastName) \
  SHEET(Tile_Attribute) \
  SHEET(TileViewPort)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_Field)

class cFieldTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_Field)
};

}  // namespace nDataTables
