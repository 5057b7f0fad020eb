// Table group HolyWater: its container and the records of its sheets.
// Readers: DataTables::instance().HolyWaterTable()->ListName, searched by the reader itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"

namespace nDataTables {

// The rows of this group have no fields yet: each data row loads as an empty record, so the
// sheets' layout is still checked. Give a record its F(...) fields, in column order, when its
// columns are needed.

// clang-format off
#define NDT_REC_cHolyWater_GetUserActionType(F)
#define NDT_REC_cHolyWater_StandardChargeAmount(F)
#define NDT_REC_cHolyWaterChargeSpeed_HolyWater(F)
#define NDT_REC_cHolyWaterChargeSpeed_HospitalCapacity(F)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_HolyWater(SHEET, GATHER, PART) \
  SHEET(HolyWater_GetUserActionType) \
  SHEET(HolyWater_StandardChargeAmount) \
  SHEET(HolyWaterChargeSpeed_HolyWater) \
  SHEET(HolyWaterChargeSpeed_HospitalCapacity)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_HolyWater)

class cHolyWaterTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_HolyWater)
};

}  // namespace nDataTables
