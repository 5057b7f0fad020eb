// Table group Translation: its container and the records of its sheets.
// Readers: datatables::TranslationTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/SystemEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cTranslation_PlatformTypeMapping(F) \
  F(::nDataTables::PlatformType, PlatformType, NONE) \
  F(std::string, LanguageKey, SECRET)
#define NDT_REC_cTranslation_SystemLanguageMapping(F) \
  F(::nDataTables::SystemLanguage, SystemLanguage, NONE) \
  F(std::string, LanguageCode, NONE) \
  F(int32_t, StringKey, NONE)
#define NDT_REC_cTranslation_TranslateIconDisplay(F) \
  F(::nDataTables::ChattingMessageType, ChattingMessageType, NONE) \
  F(int32_t, TranslateIconDisplay, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_Translation(SHEET, GATHER, PART) \
  SHEET(Translation_PlatformTypeMapping) \
  SHEET(Translation_SystemLanguageMapping) \
  SHEET(Translation_TranslateIconDisplay)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_Translation)

class cTranslationTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_Translation)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cTranslationTable> TranslationTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cTranslationTable> table);
}  // namespace datatables
