#include "tables/groups/AccumAttendEventTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cAccumAttendEvent_DIsplay, NDT_REC_cAccumAttendEvent_DIsplay)
CLIENT_RECORD_DEFINE(cAccumAttendEvent_Reward, NDT_REC_cAccumAttendEvent_Reward)
CLIENT_RECORD_DEFINE(cAccumAttendEvent_Schedule, NDT_REC_cAccumAttendEvent_Schedule)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadAccumAttendEventData() {
  auto table = std::make_shared<nDataTables::cAccumAttendEventTable>();
  _AccumAttendEventTable = table;
  table->AccumAttendEvent_DIsplay = TableLoader<nDataTables::cAccumAttendEvent_DIsplay>(
      "AccumAttendEvent/AccumAttendEvent_DIsplay");
  table->AccumAttendEvent_Reward = TableLoader<nDataTables::cAccumAttendEvent_Reward>(
      "AccumAttendEvent/AccumAttendEvent_Reward");
  table->AccumAttendEvent_Schedule = TableLoader<nDataTables::cAccumAttendEvent_Schedule>(
      "AccumAttendEvent/AccumAttendEvent_Schedule");
}

}  // namespace datatables
