// Table group Field: its container and the records of its sheets.
// Readers: DataTables::instance().FieldTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cField_Allocation(F)
CLIENT_RECORD(cField_Allocation, NDT_REC_cField_Allocation)
#define NDT_REC_cFieldObj_CategoryExplain(F)
CLIENT_RECORD(cFieldObj_CategoryExplain, NDT_REC_cFieldObj_CategoryExplain)
#define NDT_REC_cFieldObject_Attribute(F)
CLIENT_RECORD(cFieldObject_Attribute, NDT_REC_cFieldObject_Attribute)
#define NDT_REC_cFieldObject_CategoryMapping(F)
CLIENT_RECORD(cFieldObject_CategoryMapping, NDT_REC_cFieldObject_CategoryMapping)
#define NDT_REC_cFieldObject_Mapping(F)
CLIENT_RECORD(cFieldObject_Mapping, NDT_REC_cFieldObject_Mapping)
#define NDT_REC_cFieldObjectName_Display(F)
CLIENT_RECORD(cFieldObjectName_Display, NDT_REC_cFieldObjectName_Display)
#define NDT_REC_cFieldResourceObject_Display(F)
CLIENT_RECORD(cFieldResourceObject_Display, NDT_REC_cFieldResourceObject_Display)
#define NDT_REC_cFieldTownObject_CenterName(F)
CLIENT_RECORD(cFieldTownObject_CenterName, NDT_REC_cFieldTownObject_CenterName)
#define NDT_REC_cFieldTownObject_LastName(F)
CLIENT_RECORD(cFieldTownObject_LastName, NDT_REC_cFieldTownObject_LastName)
#define NDT_REC_cTile_Attribute(F)
CLIENT_RECORD(cTile_Attribute, NDT_REC_cTile_Attribute)
#define NDT_REC_cTileViewPort(F)
CLIENT_RECORD(cTileViewPort, NDT_REC_cTileViewPort)
// clang-format on

class cFieldTable {
 public:
  std::vector<cField_Allocation> Field_Allocation;
  std::vector<cFieldObj_CategoryExplain> FieldObj_CategoryExplain;
  std::vector<cFieldObject_Attribute> FieldObject_Attribute;
  std::vector<cFieldObject_CategoryMapping> FieldObject_CategoryMapping;
  std::vector<cFieldObject_Mapping> FieldObject_Mapping;
  std::vector<cFieldObjectName_Display> FieldObjectName_Display;
  std::vector<cFieldResourceObject_Display> FieldResourceObject_Display;
  std::vector<cFieldTownObject_CenterName> FieldTownObject_CenterName;
  std::vector<cFieldTownObject_LastName> FieldTownObject_LastName;
  std::vector<cTile_Attribute> Tile_Attribute;
  std::vector<cTileViewPort> TileViewPort;
};

}  // namespace nDataTables
