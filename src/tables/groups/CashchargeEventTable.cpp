#include "tables/groups/CashchargeEventTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cCashChargeEvent, NDT_REC_cCashChargeEvent)
CLIENT_RECORD_DEFINE(cCashChargeEventRewardGroup, NDT_REC_cCashChargeEventRewardGroup)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadCashchargeEventData() {
  auto table = std::make_shared<nDataTables::cCashchargeEventTable>();
  _CashchargeEventTable = table;
  table->CashChargeEvent =
      TableLoader<nDataTables::cCashChargeEvent>("CashchargeEvent/CashChargeEvent");
  table->CashChargeEventRewardGroup = TableLoader<nDataTables::cCashChargeEventRewardGroup>(
      "CashchargeEvent/CashChargeEventRewardGroup");
}

}  // namespace datatables
