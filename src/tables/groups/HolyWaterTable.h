// Table group HolyWater: its container and the records of its sheets.
// Readers: datatables::HolyWaterTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/ShopEventEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cHolyWater_GetUserActionType(F) \
  F(::nDataTables::UserActionType, UserActionType, NONE) \
  F(std::string, QuestPurpose, NONE) \
  F(int64_t, QuestPurposeCount, NONE) \
  F(float, HolyWater, NONE)
#define NDT_REC_cHolyWater_StandardChargeAmount(F) \
  F(int32_t, CastleLevel, NONE) \
  F(int32_t, HolyWater, NONE)
#define NDT_REC_cHolyWaterChargeSpeed_HolyWater(F) \
  F(int32_t, ChargeGrade, NONE) \
  F(float, HolyWaterAmountRate, NONE) \
  F(float, HolyWaterChargePower, NONE)
#define NDT_REC_cHolyWaterChargeSpeed_HospitalCapacity(F) \
  F(int32_t, ChargeGrade, NONE) \
  F(float, HospitalCapacityRate, NONE) \
  F(float, HolyWaterChargePower, NONE)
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

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cHolyWaterTable> HolyWaterTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cHolyWaterTable> table);
}  // namespace datatables
