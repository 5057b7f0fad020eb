// Table group Atlas: its container and the records of its sheets.
// Readers: DataTables::instance().AtlasTable()->ListName, searched by the reader itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/enums/SystemEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cAtlas_Group(F) \
  F(::nDataTables::IconDisplayAtlasType, IconDisplayAtlasType, NONE) \
  F(::nDataTables::IconDisplayAtlasGroupType, IconDisplayAtlasGroupType, NONE)
CLIENT_RECORD(cAtlas_Group, NDT_REC_cAtlas_Group)
// clang-format on

class cAtlasTable {
 public:
  std::vector<cAtlas_Group> Atlas_Group;
};

}  // namespace nDataTables
