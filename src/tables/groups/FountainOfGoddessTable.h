// Table group FountainOfGoddess: its container and the records of its sheets.
// Readers: DataTables::instance().FountainOfGoddessTable()->ListName, searched by the reader
// itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"

namespace nDataTables {

// The rows of this group have no fields yet: each data row loads as an empty record, so the
// sheets' layout is still checked. Give a record its F(...) fields, in column order, when its
// columns are needed.

// clang-format off
#define NDT_REC_cFountainOfGoddess_LuckyChance(F)
CLIENT_RECORD(cFountainOfGoddess_LuckyChance, NDT_REC_cFountainOfGoddess_LuckyChance)
#define NDT_REC_cFountainOfGoddess_MileageData(F)
CLIENT_RECORD(cFountainOfGoddess_MileageData, NDT_REC_cFountainOfGoddess_MileageData)
#define NDT_REC_cFountainOfGoddess_SlotDisplay(F)
CLIENT_RECORD(cFountainOfGoddess_SlotDisplay, NDT_REC_cFountainOfGoddess_SlotDisplay)
// clang-format on

class cFountainOfGoddessTable {
 public:
  std::vector<cFountainOfGoddess_LuckyChance> FountainOfGoddess_LuckyChance;
  std::vector<cFountainOfGoddess_MileageData> FountainOfGoddess_MileageData;
  std::vector<cFountainOfGoddess_SlotDisplay> FountainOfGoddess_SlotDisplay;
};

}  // namespace nDataTables
