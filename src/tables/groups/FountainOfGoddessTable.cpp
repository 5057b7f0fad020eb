#include "tables/groups/FountainOfGoddessTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cFountainOfGoddess_LuckyChance, NDT_REC_cFountainOfGoddess_LuckyChance)
CLIENT_RECORD_DEFINE(cFountainOfGoddess_MileageData, NDT_REC_cFountainOfGoddess_MileageData)
CLIENT_RECORD_DEFINE(cFountainOfGoddess_SlotDisplay, NDT_REC_cFountainOfGoddess_SlotDisplay)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadFountainOfGoddessData() {
  auto table = std::make_shared<nDataTables::cFountainOfGoddessTable>();
  _FountainOfGoddessTable = table;
  table->FountainOfGoddess_LuckyChance = TableLoader<nDataTables::cFountainOfGoddess_LuckyChance>(
      "FountainOfGoddess/FountainOfGoddess_LuckyChance");
  table->FountainOfGoddess_MileageData = TableLoader<nDataTables::cFountainOfGoddess_MileageData>(
      "FountainOfGoddess/FountainOfGoddess_MileageData");
  table->FountainOfGoddess_SlotDisplay = TableLoader<nDataTables::cFountainOfGoddess_SlotDisplay>(
      "FountainOfGoddess/FountainOfGoddess_SlotDisplay");
}

}  // namespace datatables
