#include "tables/groups/FirstPopupTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cFirstPopupDisplay_Data, NDT_REC_cFirstPopupDisplay_Data)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadFirstPopupData() {
  auto table = std::make_shared<nDataTables::cFirstPopupTable>();
  _FirstPopupTable = table;
  table->FirstPopupDisplay_Data =
      TableLoader<nDataTables::cFirstPopupDisplay_Data>("FirstPopup/FirstPopupDisplay_Data");
}

}  // namespace datatables
