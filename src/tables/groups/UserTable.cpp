#include "tables/groups/UserTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cUserActionType_Attribute, NDT_REC_cUserActionType_Attribute)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadUserData() {
  auto table = std::make_shared<nDataTables::cUserTable>();
  _UserTable = table;
  table->UserActionType_Attribute =
      TableLoader<nDataTables::cUserActionType_Attribute>("User/UserActionType_Attribute");
}

}  // namespace datatables
