#include "tables/groups/NationalTreasureTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cNationalTreasure_Display, NDT_REC_cNationalTreasure_Display)
CLIENT_RECORD_DEFINE(cNationalTreasureAttribute, NDT_REC_cNationalTreasureAttribute)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadNationalTreasureData() {
  auto table = std::make_shared<nDataTables::cNationalTreasureTable>();
  _NationalTreasureTable = table;
  table->NationalTreasure_Display = TableLoader<nDataTables::cNationalTreasure_Display>(
      "NationalTreasure/NationalTreasure_Display");
  table->NationalTreasureAttribute = TableLoader<nDataTables::cNationalTreasureAttribute>(
      "NationalTreasure/NationalTreasureAttribute");
}

}  // namespace datatables
