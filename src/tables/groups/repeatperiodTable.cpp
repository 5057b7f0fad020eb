#include "tables/groups/repeatperiodTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cRepeatPeriod_Hour, NDT_REC_cRepeatPeriod_Hour)
CLIENT_RECORD_DEFINE(cRepeatPeriod_Month, NDT_REC_cRepeatPeriod_Month)
CLIENT_RECORD_DEFINE(cRepeatPeriod_Week, NDT_REC_cRepeatPeriod_Week)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadrepeatperiodData() {
  auto table = std::make_shared<nDataTables::crepeatperiodTable>();
  _repeatperiodTable = table;
  table->RepeatPeriod_Hour =
      TableLoader<nDataTables::cRepeatPeriod_Hour>("repeatperiod/RepeatPeriod_Hour");
  table->RepeatPeriod_Month =
      TableLoader<nDataTables::cRepeatPeriod_Month>("repeatperiod/RepeatPeriod_Month");
  table->RepeatPeriod_Week =
      TableLoader<nDataTables::cRepeatPeriod_Week>("repeatperiod/RepeatPeriod_Week");
}

}  // namespace datatables
