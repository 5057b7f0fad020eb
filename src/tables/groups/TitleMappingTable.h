// Table group TitleMapping: its container and the records of its sheets.
// Readers: DataTables::instance().TitleMappingTable()->ListName, searched by the reader itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/enums/SystemEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cTitleImage_Mapping_ROC(F) \
  F(::nDataTables::SystemLanguageType, SystemLanguageType, NONE) \
  F(std::string, TitlePrefebGroup, NONE)
CLIENT_RECORD(cTitleImage_Mapping_ROC, NDT_REC_cTitleImage_Mapping_ROC)
#define NDT_REC_cTitleImage_Mapping_System(F) \
  F(::nDataTables::SystemLanguage, SystemLanguage, NONE) \
  F(std::string, TitlePrefebGroup, NONE)
CLIENT_RECORD(cTitleImage_Mapping_System, NDT_REC_cTitleImage_Mapping_System)
// clang-format on

class cTitleMappingTable {
 public:
  std::vector<cTitleImage_Mapping_ROC> TitleImage_Mapping_ROC;
  std::vector<cTitleImage_Mapping_System> TitleImage_Mapping_System;
};

}  // namespace nDataTables
