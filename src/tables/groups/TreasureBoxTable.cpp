#include "tables/groups/TreasureBoxTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cTreasureBoxAttribute, NDT_REC_cTreasureBoxAttribute)
CLIENT_RECORD_DEFINE(cTreasureBoxSpawn, NDT_REC_cTreasureBoxSpawn)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadTreasureBoxData() {
  auto table = std::make_shared<nDataTables::cTreasureBoxTable>();
  _TreasureBoxTable = table;
  table->TreasureBoxAttribute =
      TableLoader<nDataTables::cTreasureBoxAttribute>("TreasureBox/TreasureBoxAttribute");
  table->TreasureBoxSpawn =
      TableLoader<nDataTables::cTreasureBoxSpawn>("TreasureBox/TreasureBoxSpawn");
}

}  // namespace datatables
