#include "tables/groups/DetailDisplayPopupTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cDetailDisplayPopupAttribute, NDT_REC_cDetailDisplayPopupAttribute)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadDetailDisplayPopupData() {
  auto table = std::make_shared<nDataTables::cDetailDisplayPopupTable>();
  _DetailDisplayPopupTable = table;
  table->DetailDisplayPopupAttribute = TableLoader<nDataTables::cDetailDisplayPopupAttribute>(
      "DetailDisplayPopup/DetailDisplayPopupAttribute");
}

}  // namespace datatables
