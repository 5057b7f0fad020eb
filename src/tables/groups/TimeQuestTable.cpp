#include "tables/groups/TimeQuestTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cTimeQuest_Data, NDT_REC_cTimeQuest_Data)
CLIENT_RECORD_DEFINE(cTimeQuest_Display, NDT_REC_cTimeQuest_Display)
CLIENT_RECORD_DEFINE(cTimeQuest_ListRate, NDT_REC_cTimeQuest_ListRate)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadTimeQuestData() {
  auto table = std::make_shared<nDataTables::cTimeQuestTable>();
  _TimeQuestTable = table;
  table->TimeQuest_Data = TableLoader<nDataTables::cTimeQuest_Data>("TimeQuest/TimeQuest_Data");
  table->TimeQuest_Display =
      TableLoader<nDataTables::cTimeQuest_Display>("TimeQuest/TimeQuest_Display");
  table->TimeQuest_ListRate =
      TableLoader<nDataTables::cTimeQuest_ListRate>("TimeQuest/TimeQuest_ListRate");
}

}  // namespace datatables
