// Table group GameConfig: its container and the records of its sheets.
// Readers: DataTables::instance().GameConfigTable()->ListName, searched by the reader itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/enums/SystemEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cSupportLanguage(F) \
  F(int32_t, LanguageOrder, NONE) \
  F(::nDataTables::SystemLanguageType, SystemLanguageType, NONE) \
  F(int32_t, LanguageStringKey, NONE) \
  F(int32_t, LanguageActive, NONE)
CLIENT_RECORD(cSupportLanguage, NDT_REC_cSupportLanguage)
// clang-format on

class cGameConfigTable {
 public:
  std::vector<cSupportLanguage> SupportLanguage;
};

}  // namespace nDataTables
