#include "tables/groups/HolyWaterTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cHolyWater_GetUserActionType, NDT_REC_cHolyWater_GetUserActionType)
CLIENT_RECORD_DEFINE(cHolyWater_StandardChargeAmount, NDT_REC_cHolyWater_StandardChargeAmount)
CLIENT_RECORD_DEFINE(cHolyWaterChargeSpeed_HolyWater, NDT_REC_cHolyWaterChargeSpeed_HolyWater)
CLIENT_RECORD_DEFINE(cHolyWaterChargeSpeed_HospitalCapacity,
                     NDT_REC_cHolyWaterChargeSpeed_HospitalCapacity)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadHolyWaterData() {
  auto table = std::make_shared<nDataTables::cHolyWaterTable>();
  _HolyWaterTable = table;
  table->HolyWater_GetUserActionType = TableLoader<nDataTables::cHolyWater_GetUserActionType>(
      "HolyWater/HolyWater_GetUserActionType");
  table->HolyWater_StandardChargeAmount = TableLoader<nDataTables::cHolyWater_StandardChargeAmount>(
      "HolyWater/HolyWater_StandardChargeAmount");
  table->HolyWaterChargeSpeed_HolyWater = TableLoader<nDataTables::cHolyWaterChargeSpeed_HolyWater>(
      "HolyWater/HolyWaterChargeSpeed_HolyWater");
  table->HolyWaterChargeSpeed_HospitalCapacity =
      TableLoader<nDataTables::cHolyWaterChargeSpeed_HospitalCapacity>(
          "HolyWater/HolyWaterChargeSpeed_HospitalCapacity");
}

}  // namespace datatables
