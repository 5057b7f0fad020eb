// Table group Translation: its container and the records of its sheets.
// Readers: DataTables::instance().TranslationTable()->ListName, searched by the reader itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/enums/SystemEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cTranslation_PlatformTypeMapping(F) \
  F(::nDataTables::PlatformType, PlatformType, NONE) \
  F(std::string, LanguageKey, SECRET)
CLIENT_RECORD(cTranslation_PlatformTypeMapping, NDT_REC_cTranslation_PlatformTypeMapping)
#define NDT_REC_cTranslation_SystemLanguageMapping(F) \
  F(::nDataTables::SystemLanguage, SystemLanguage, NONE) \
  F(std::string, LanguageCode, NONE) \
  F(int32_t, StringKey, NONE)
CLIENT_RECORD(cTranslation_SystemLanguageMapping, NDT_REC_cTranslation_SystemLanguageMapping)
#define NDT_REC_cTranslation_TranslateIconDisplay(F) \
  F(::nDataTables::ChattingMessageType, ChattingMessageType, NONE) \
  F(int32_t, TranslateIconDisplay, NONE)
CLIENT_RECORD(cTranslation_TranslateIconDisplay, NDT_REC_cTranslation_TranslateIconDisplay)
// clang-format on

class cTranslationTable {
 public:
  std::vector<cTranslation_PlatformTypeMapping> Translation_PlatformTypeMapping;
  std::vector<cTranslation_SystemLanguageMapping> Translation_SystemLanguageMapping;
  std::vector<cTranslation_TranslateIconDisplay> Translation_TranslateIconDisplay;
};

}  // namespace nDataTables
