#include "tables/groups/LanguageTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cWebSiteLink_Community, NDT_REC_cWebSiteLink_Community)
CLIENT_RECORD_DEFINE(cWebSiteLink_LanguageMapping, NDT_REC_cWebSiteLink_LanguageMapping)
CLIENT_RECORD_DEFINE(cWithdrawal_InputWord, NDT_REC_cWithdrawal_InputWord)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadLanguageData() {
  auto table = std::make_shared<nDataTables::cLanguageTable>();
  _LanguageTable = table;
  table->WebSiteLink_Community =
      TableLoader<nDataTables::cWebSiteLink_Community>("Language/WebSiteLink_Community");
  table->WebSiteLink_LanguageMapping = TableLoader<nDataTables::cWebSiteLink_LanguageMapping>(
      "Language/WebSiteLink_LanguageMapping");
  table->Withdrawal_InputWord =
      TableLoader<nDataTables::cWithdrawal_InputWord>("Language/Withdrawal_InputWord");
}

}  // namespace datatables
