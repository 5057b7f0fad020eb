#include "tables/groups/BankTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cBank_Data, NDT_REC_cBank_Data)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadBankData() {
  auto table = std::make_shared<nDataTables::cBankTable>();
  _BankTable = table;
  table->Bank_Data = TableLoader<nDataTables::cBank_Data>("Bank/Bank_Data");
}

}  // namespace datatables
