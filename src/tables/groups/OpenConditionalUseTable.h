// Table group OpenConditionalUse: its container and the records of its sheets.
// Readers: DataTables::instance().OpenConditionalUseTable()->ListName, searched by the reader
// itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/enums/TownEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cOpenConditionalUse_Data(F) \
  F(::nDataTables::OpenConditionalType, OpenConditionalType, NONE) \
  F(std::string, ConditionalUseType, NONE) \
  F(int32_t, ExplainStringKey, NONE)
CLIENT_RECORD(cOpenConditionalUse_Data, NDT_REC_cOpenConditionalUse_Data)
// clang-format on

class cOpenConditionalUseTable {
 public:
  std::vector<cOpenConditionalUse_Data> OpenConditionalUse_Data;
};

}  // namespace nDataTables
