// Table group TimeQuest: its container and the records of its sheets.
// Readers: DataTables::instance().TimeQuestTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cTimeQuest_Data(F)
CLIENT_RECORD(cTimeQuest_Data, NDT_REC_cTimeQuest_Data)
#define NDT_REC_cTimeQuest_Display(F)
CLIENT_RECORD(cTimeQuest_Display, NDT_REC_cTimeQuest_Display)
#define NDT_REC_cTimeQuest_ListRate(F)
CLIENT_RECORD(cTimeQuest_ListRate, NDT_REC_cTimeQuest_ListRate)
// clang-format on

class cTimeQuestTable {
 public:
  std::vector<cTimeQuest_Data> TimeQuest_Data;
  std::vector<cTimeQuest_Display> TimeQuest_Display;
  std::vector<cTimeQuest_ListRate> TimeQuest_ListRate;
};

}  // namespace nDataTables
