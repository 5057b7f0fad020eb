// Table group DetailDisplayPopup: its container and the records of its sheets.
// Readers: DataTables::instance().DetailDisplayPopupTable()->ListName, searched by the reader
// itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/enums/SystemEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cDetailDisplayPopupAttribute(F) \
  F(::nDataTables::DetailDisplayPopup, DetailDisplayPopup, NONE) \
  F(int32_t, BuildingAbility_Info_Key, NONE) \
  F(float, TapRatio, NONE)
CLIENT_RECORD(cDetailDisplayPopupAttribute, NDT_REC_cDetailDisplayPopupAttribute)
// clang-format on

class cDetailDisplayPopupTable {
 public:
  std::vector<cDetailDisplayPopupAttribute> DetailDisplayPopupAttribute;
};

}  // namespace nDataTables
