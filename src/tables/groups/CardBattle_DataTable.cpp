#include "tables/groups/CardBattle_DataTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cCardDisplay, NDT_REC_cCardDisplay)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadCardBattle_DataData() {
  auto table = std::make_shared<nDataTables::cCardBattle_DataTable>();
  _CardBattle_DataTable = table;
  table->CardDisplay = TableLoader<nDataTables::cCardDisplay>("CardBattle_Data/CardDisplay");
}

}  // namespace datatables
