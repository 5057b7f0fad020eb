#include "tables/groups/TextFilterTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cAllowableFilterList, NDT_REC_cAllowableFilterList)
CLIENT_RECORD_DEFINE(cChatFilterList, NDT_REC_cChatFilterList)
CLIENT_RECORD_DEFINE(cNameFilterList, NDT_REC_cNameFilterList)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadTextFilterData() {
  auto table = std::make_shared<nDataTables::cTextFilterTable>();
  _TextFilterTable = table;
  table->AllowableFilterList =
      TableLoader<nDataTables::cAllowableFilterList>("TextFilter/AllowableFilterList");
  table->ChatFilterList = TableLoader<nDataTables::cChatFilterList>("TextFilter/ChatFilterList");
  table->NameFilterList = TableLoader<nDataTables::cNameFilterList>("TextFilter/NameFilterList");
}

}  // namespace datatables
