// Table group Bank: its container and the records of its sheets.
// Readers: DataTables::instance().BankTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cBank_Data(F)
CLIENT_RECORD(cBank_Data, NDT_REC_cBank_Data)
// clang-format on

class cBankTable {
 public:
  std::vector<cBank_Data> Bank_Data;
};

}  // namespace nDataTables
