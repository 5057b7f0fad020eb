#include "tables/groups/SeasonalEventTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cSeasonalEvent_Display, NDT_REC_cSeasonalEvent_Display)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadSeasonalEventData() {
  auto table = std::make_shared<nDataTables::cSeasonalEventTable>();
  _SeasonalEventTable = table;
  table->SeasonalEvent_Display =
      TableLoader<nDataTables::cSeasonalEvent_Display>("SeasonalEvent/SeasonalEvent_Display");
}

}  // namespace datatables
