#include "tables/groups/TranslationTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cTranslation_PlatformTypeMapping, NDT_REC_cTranslation_PlatformTypeMapping)
CLIENT_RECORD_DEFINE(cTranslation_SystemLanguageMapping, NDT_REC_cTranslation_SystemLanguageMapping)
CLIENT_RECORD_DEFINE(cTranslation_TranslateIconDisplay, NDT_REC_cTranslation_TranslateIconDisplay)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadTranslationData() {
  auto table = std::make_shared<nDataTables::cTranslationTable>();
  _TranslationTable = table;
  table->Translation_PlatformTypeMapping =
      TableLoader<nDataTables::cTranslation_PlatformTypeMapping>(
          "Translation/Translation_PlatformTypeMapping");
  table->Translation_SystemLanguageMapping =
      TableLoader<nDataTables::cTranslation_SystemLanguageMapping>(
          "Translation/Translation_SystemLanguageMapping");
  table->Translation_TranslateIconDisplay =
      TableLoader<nDataTables::cTranslation_TranslateIconDisplay>(
          "Translation/Translation_TranslateIconDisplay");
}

}  // namespace datatables
