// Table group Technology: its container and the records of its sheets.
// Readers: DataTables::instance().TechnologyTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cCombatTechnology_Display(F)
CLIENT_RECORD(cCombatTechnology_Display, NDT_REC_cCombatTechnology_Display)
#define NDT_REC_cDefCastleTechnology_Display(F)
CLIENT_RECORD(cDefCastleTechnology_Display, NDT_REC_cDefCastleTechnology_Display)
#define NDT_REC_cResourceTechnology_Display(F)
CLIENT_RECORD(cResourceTechnology_Display, NDT_REC_cResourceTechnology_Display)
#define NDT_REC_cTechniqueTechnology_Display(F)
CLIENT_RECORD(cTechniqueTechnology_Display, NDT_REC_cTechniqueTechnology_Display)
#define NDT_REC_cTechnology_Attribute(F)
CLIENT_RECORD(cTechnology_Attribute, NDT_REC_cTechnology_Attribute)
#define NDT_REC_cTechnology_Combat(F)
CLIENT_RECORD(cTechnology_Combat, NDT_REC_cTechnology_Combat)
#define NDT_REC_cTechnology_DefCastle(F)
CLIENT_RECORD(cTechnology_DefCastle, NDT_REC_cTechnology_DefCastle)
#define NDT_REC_cTechnology_Display(F)
CLIENT_RECORD(cTechnology_Display, NDT_REC_cTechnology_Display)
#define NDT_REC_cTechnology_Resource(F)
CLIENT_RECORD(cTechnology_Resource, NDT_REC_cTechnology_Resource)
#define NDT_REC_cTechnology_Technique(F)
CLIENT_RECORD(cTechnology_Technique, NDT_REC_cTechnology_Technique)
#define NDT_REC_cTechnologyCategory_Attribute(F)
CLIENT_RECORD(cTechnologyCategory_Attribute, NDT_REC_cTechnologyCategory_Attribute)
// clang-format on

class cTechnologyTable {
 public:
  std::vector<cCombatTechnology_Display> CombatTechnology_Display;
  std::vector<cDefCastleTechnology_Display> DefCastleTechnology_Display;
  std::vector<cResourceTechnology_Display> ResourceTechnology_Display;
  std::vector<cTechniqueTechnology_Display> TechniqueTechnology_Display;
  std::vector<cTechnology_Attribute> Technology_Attribute;
  std::vector<cTechnology_Combat> Technology_Combat;
  std::vector<cTechnology_DefCastle> Technology_DefCastle;
  std::vector<cTechnology_Display> Technology_Display;
  std::vector<cTechnology_Resource> Technology_Resource;
  std::vector<cTechnology_Technique> Technology_Technique;
  std::vector<cTechnologyCategory_Attribute> TechnologyCategory_Attribute;
};

}  // namespace nDataTables
