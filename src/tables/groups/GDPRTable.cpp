#include "tables/groups/GDPRTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cGDPR_NationList, NDT_REC_cGDPR_NationList)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadGDPRData() {
  auto table = std::make_shared<nDataTables::cGDPRTable>();
  _GDPRTable = table;
  table->GDPR_NationList = TableLoader<nDataTables::cGDPR_NationList>("GDPR/GDPR_NationList");
}

}  // namespace datatables
