// Table group FirstPopup: its container and the records of its sheets.
// Readers: DataTables::instance().FirstPopupTable()->ListName, searched by the reader itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/enums/ShopEventEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cFirstPopupDisplay_Data(F) \
  F(::nDataTables::FirstRecommandPopupType, FirstRecommandPopupType, NONE) \
  F(int32_t, CastleLevel, NONE)
CLIENT_RECORD(cFirstPopupDisplay_Data, NDT_REC_cFirstPopupDisplay_Data)
// clang-format on

class cFirstPopupTable {
 public:
  std::vector<cFirstPopupDisplay_Data> FirstPopupDisplay_Data;
};

}  // namespace nDataTables
