#include "tables/groups/SymbolManagerTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cSymbolManager_Attribute, NDT_REC_cSymbolManager_Attribute)
CLIENT_RECORD_DEFINE(cSymbolManager_CategoryDisplay, NDT_REC_cSymbolManager_CategoryDisplay)
CLIENT_RECORD_DEFINE(cSymbolManager_GroupMapping, NDT_REC_cSymbolManager_GroupMapping)
CLIENT_RECORD_DEFINE(cSymbolManager_PreSet, NDT_REC_cSymbolManager_PreSet)
CLIENT_RECORD_DEFINE(cSymbolManager_Requirement, NDT_REC_cSymbolManager_Requirement)
CLIENT_RECORD_DEFINE(cSymbolManager_RewardDisplay, NDT_REC_cSymbolManager_RewardDisplay)
CLIENT_RECORD_DEFINE(cSymbolManager_UIGTMapping, NDT_REC_cSymbolManager_UIGTMapping)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadSymbolManagerData() {
  auto table = std::make_shared<nDataTables::cSymbolManagerTable>();
  _SymbolManagerTable = table;
  table->SymbolManager_Attribute =
      TableLoader<nDataTables::cSymbolManager_Attribute>("SymbolManager/SymbolManager_Attribute");
  table->SymbolManager_CategoryDisplay = TableLoader<nDataTables::cSymbolManager_CategoryDisplay>(
      "SymbolManager/SymbolManager_CategoryDisplay");
  table->SymbolManager_GroupMapping = TableLoader<nDataTables::cSymbolManager_GroupMapping>(
      "SymbolManager/SymbolManager_GroupMapping");
  table->SymbolManager_PreSet =
      TableLoader<nDataTables::cSymbolManager_PreSet>("SymbolManager/SymbolManager_PreSet");
  table->SymbolManager_Requirement = TableLoader<nDataTables::cSymbolManager_Requirement>(
      "SymbolManager/SymbolManager_Requirement");
  table->SymbolManager_RewardDisplay = TableLoader<nDataTables::cSymbolManager_RewardDisplay>(
      "SymbolManager/SymbolManager_RewardDisplay");
  table->SymbolManager_UIGTMapping = TableLoader<nDataTables::cSymbolManager_UIGTMapping>(
      "SymbolManager/SymbolManager_UIGTMapping");
}

}  // namespace datatables
