// Table group HolyWater: its container and the records of its sheets.
// Readers: DataTables::instance().HolyWaterTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cHolyWater_GetUserActionType(F)
CLIENT_RECORD(cHolyWater_GetUserActionType, NDT_REC_cHolyWater_GetUserActionType)
#define NDT_REC_cHolyWater_StandardChargeAmount(F)
CLIENT_RECORD(cHolyWater_StandardChargeAmount, NDT_REC_cHolyWater_StandardChargeAmount)
#define NDT_REC_cHolyWaterChargeSpeed_HolyWater(F)
CLIENT_RECORD(cHolyWaterChargeSpeed_HolyWater, NDT_REC_cHolyWaterChargeSpeed_HolyWater)
#define NDT_REC_cHolyWaterChargeSpeed_HospitalCapacity(F)
CLIENT_RECORD(cHolyWaterChargeSpeed_HospitalCapacity, NDT_REC_cHolyWaterChargeSpeed_HospitalCapacity)
// clang-format on

class cHolyWaterTable {
 public:
  std::vector<cHolyWater_GetUserActionType> HolyWater_GetUserActionType;
  std::vector<cHolyWater_StandardChargeAmount> HolyWater_StandardChargeAmount;
  std::vector<cHolyWaterChargeSpeed_HolyWater> HolyWaterChargeSpeed_HolyWater;
  std::vector<cHolyWaterChargeSpeed_HospitalCapacity> HolyWaterChargeSpeed_HospitalCapacity;
};

}  // namespace nDataTables
