// Table group CashchargeEvent: its container and the records of its sheets.
// Readers: DataTables::instance().CashchargeEventTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cCashChargeEvent(F)
CLIENT_RECORD(cCashChargeEvent, NDT_REC_cCashChargeEvent)
#define NDT_REC_cCashChargeEventRewardGroup(F)
CLIENT_RECORD(cCashChargeEventRewardGroup, NDT_REC_cCashChargeEventRewardGroup)
// clang-format on

class cCashchargeEventTable {
 public:
  std::vector<cCashChargeEvent> CashChargeEvent;
  std::vector<cCashChargeEventRewardGroup> CashChargeEventRewardGroup;
};

}  // namespace nDataTables
