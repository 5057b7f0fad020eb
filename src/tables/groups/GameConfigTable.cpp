#include "tables/groups/GameConfigTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cSupportLanguage, NDT_REC_cSupportLanguage)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadGameConfigData() {
  auto table = std::make_shared<nDataTables::cGameConfigTable>();
  _GameConfigTable = table;
  table->SupportLanguage = TableLoader<nDataTables::cSupportLanguage>("GameConfig/SupportLanguage");
}

}  // namespace datatables
