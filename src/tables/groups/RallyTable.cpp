#include "tables/groups/RallyTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cMultiMarch_UseStamina, NDT_REC_cMultiMarch_UseStamina)
CLIENT_RECORD_DEFINE(cMultiMarchDestinationCondition, NDT_REC_cMultiMarchDestinationCondition)
CLIENT_RECORD_DEFINE(cMultiMarchStartCondition, NDT_REC_cMultiMarchStartCondition)
CLIENT_RECORD_DEFINE(cRallyStandbyTime, NDT_REC_cRallyStandbyTime)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadRallyData() {
  auto table = std::make_shared<nDataTables::cRallyTable>();
  _RallyTable = table;
  table->MultiMarch_UseStamina =
      TableLoader<nDataTables::cMultiMarch_UseStamina>("Rally/MultiMarch_UseStamina");
  table->MultiMarchDestinationCondition = TableLoader<nDataTables::cMultiMarchDestinationCondition>(
      "Rally/MultiMarchDestinationCondition");
  table->MultiMarchStartCondition =
      TableLoader<nDataTables::cMultiMarchStartCondition>("Rally/MultiMarchStartCondition");
  table->RallyStandbyTime = TableLoader<nDataTables::cRallyStandbyTime>("Rally/RallyStandbyTime");
}

}  // namespace datatables
