// Table group Rally: its container and the records of its sheets.
// Readers: DataTables::instance().RallyTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cMultiMarch_UseStamina(F)
CLIENT_RECORD(cMultiMarch_UseStamina, NDT_REC_cMultiMarch_UseStamina)
#define NDT_REC_cMultiMarchDestinationCondition(F)
CLIENT_RECORD(cMultiMarchDestinationCondition, NDT_REC_cMultiMarchDestinationCondition)
#define NDT_REC_cMultiMarchStartCondition(F)
CLIENT_RECORD(cMultiMarchStartCondition, NDT_REC_cMultiMarchStartCondition)
#define NDT_REC_cRallyStandbyTime(F)
CLIENT_RECORD(cRallyStandbyTime, NDT_REC_cRallyStandbyTime)
// clang-format on

class cRallyTable {
 public:
  std::vector<cMultiMarch_UseStamina> MultiMarch_UseStamina;
  std::vector<cMultiMarchDestinationCondition> MultiMarchDestinationCondition;
  std::vector<cMultiMarchStartCondition> MultiMarchStartCondition;
  std::vector<cRallyStandbyTime> RallyStandbyTime;
};

}  // namespace nDataTables
