// Table group Lord: its container and the records of its sheets.
// Readers: DataTables::instance().LordTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cAnotherDetailGroupDisplay(F)
CLIENT_RECORD(cAnotherDetailGroupDisplay, NDT_REC_cAnotherDetailGroupDisplay)
#define NDT_REC_cAnotherDetailItemDisplay(F)
CLIENT_RECORD(cAnotherDetailItemDisplay, NDT_REC_cAnotherDetailItemDisplay)
#define NDT_REC_cDetailGroupDisplay(F)
CLIENT_RECORD(cDetailGroupDisplay, NDT_REC_cDetailGroupDisplay)
#define NDT_REC_cDetailItemDisplay(F)
CLIENT_RECORD(cDetailItemDisplay, NDT_REC_cDetailItemDisplay)
#define NDT_REC_cGuestUserLinkCondition(F)
CLIENT_RECORD(cGuestUserLinkCondition, NDT_REC_cGuestUserLinkCondition)
#define NDT_REC_cLordEffectGroupDisplay_Mapping(F)
CLIENT_RECORD(cLordEffectGroupDisplay_Mapping, NDT_REC_cLordEffectGroupDisplay_Mapping)
#define NDT_REC_cLordStatus(F)
CLIENT_RECORD(cLordStatus, NDT_REC_cLordStatus)
// clang-format on

class cLordTable {
 public:
  std::vector<cAnotherDetailGroupDisplay> AnotherDetailGroupDisplay;
  std::vector<cAnotherDetailItemDisplay> AnotherDetailItemDisplay;
  std::vector<cDetailGroupDisplay> DetailGroupDisplay;
  std::vector<cDetailItemDisplay> DetailItemDisplay;
  std::vector<cGuestUserLinkCondition> GuestUserLinkCondition;
  std::vector<cLordEffectGroupDisplay_Mapping> LordEffectGroupDisplay_Mapping;
  std::vector<cLordStatus> LordStatus;
};

}  // namespace nDataTables
