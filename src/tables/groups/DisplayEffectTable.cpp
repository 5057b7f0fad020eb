#include "tables/groups/DisplayEffectTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cDisplayEffectMapping, NDT_REC_cDisplayEffectMapping)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadDisplayEffectData() {
  auto table = std::make_shared<nDataTables::cDisplayEffectTable>();
  _DisplayEffectTable = table;
  table->DisplayEffectMapping =
      TableLoader<nDataTables::cDisplayEffectMapping>("DisplayEffect/DisplayEffectMapping");
}

}  // namespace datatables
