#include "tables/groups/InsigniaTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cInsignia_Attribute, NDT_REC_cInsignia_Attribute)
CLIENT_RECORD_DEFINE(cInsignia_Effect, NDT_REC_cInsignia_Effect)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadInsigniaData() {
  auto table = std::make_shared<nDataTables::cInsigniaTable>();
  _InsigniaTable = table;
  table->Insignia_Attribute =
      TableLoader<nDataTables::cInsignia_Attribute>("Insignia/Insignia_Attribute");
  table->Insignia_Effect = TableLoader<nDataTables::cInsignia_Effect>("Insignia/Insignia_Effect");
}

}  // namespace datatables
