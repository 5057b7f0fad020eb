#include "tables/groups/LordTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cAnotherDetailGroupDisplay, NDT_REC_cAnotherDetailGroupDisplay)
CLIENT_RECORD_DEFINE(cAnotherDetailItemDisplay, NDT_REC_cAnotherDetailItemDisplay)
CLIENT_RECORD_DEFINE(cDetailGroupDisplay, NDT_REC_cDetailGroupDisplay)
CLIENT_RECORD_DEFINE(cDetailItemDisplay, NDT_REC_cDetailItemDisplay)
CLIENT_RECORD_DEFINE(cGuestUserLinkCondition, NDT_REC_cGuestUserLinkCondition)
CLIENT_RECORD_DEFINE(cLordEffectGroupDisplay_Mapping, NDT_REC_cLordEffectGroupDisplay_Mapping)
CLIENT_RECORD_DEFINE(cLordStatus, NDT_REC_cLordStatus)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadLordData() {
  auto table = std::make_shared<nDataTables::cLordTable>();
  _LordTable = table;
  table->AnotherDetailGroupDisplay =
      TableLoader<nDataTables::cAnotherDetailGroupDisplay>("Lord/AnotherDetailGroupDisplay");
  table->AnotherDetailItemDisplay =
      TableLoader<nDataTables::cAnotherDetailItemDisplay>("Lord/AnotherDetailItemDisplay");
  table->DetailGroupDisplay =
      TableLoader<nDataTables::cDetailGroupDisplay>("Lord/DetailGroupDisplay");
  table->DetailItemDisplay = TableLoader<nDataTables::cDetailItemDisplay>("Lord/DetailItemDisplay");
  table->GuestUserLinkCondition =
      TableLoader<nDataTables::cGuestUserLinkCondition>("Lord/GuestUserLinkCondition");
  table->LordEffectGroupDisplay_Mapping = TableLoader<nDataTables::cLordEffectGroupDisplay_Mapping>(
      "Lord/LordEffectGroupDisplay_Mapping");
  table->LordStatus = TableLoader<nDataTables::cLordStatus>("Lord/LordStatus");
}

}  // namespace datatables
