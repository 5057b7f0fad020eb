// Table group Rally: its container and the records of its sheets.
// Readers: datatables::RallyTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/UnitEnums.h"
#include "tables/enums/WorldEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cMultiMarch_UseStamina(F) \
  F(::nDataTables::MultiMarchPurpose, MarchPurpose, NONE) \
  F(::nDataTables::FieldObjType, TargetFieldObjectType, NONE) \
  F(int32_t, FieldObjectLevel, NONE) \
  F(int32_t, EntryCostStamina, NONE)
#define NDT_REC_cMultiMarchDestinationCondition(F) \
  F(::nDataTables::MultiMarchPurpose, MarchPurpose, NONE) \
  F(::nDataTables::FieldObjType, TargetFieldObjectType, NONE) \
  F(::nDataTables::IdentificationFriendOrFoeType, IdentificationFriendOrFoeType, NONE)
#define NDT_REC_cMultiMarchStartCondition(F) \
  F(::nDataTables::MultiMarchPurpose, MarchPurpose, NONE) \
  F(::nDataTables::FieldObjType, TargetFieldObjectType, NONE) \
  F(int32_t, AttackMinimumLordCount, NONE) \
  F(int32_t, IsSteminaRefund, NONE) \
  F(int32_t, BreakMyShield, NONE) \
  F(::nDataTables::MarchUniqueType, MarchUniqueType, NONE)
#define NDT_REC_cRallyStandbyTime(F) \
  F(::nDataTables::RallyStandbyTimeType, RallyStandbyTimeType, NONE) \
  F(int32_t, Seconds, NONE) \
  F(::nDataTables::FieldObjType, FieldObjType, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_Rally(SHEET, GATHER, PART) \
  SHEET(MultiMarch_UseStamina) \
  SHEET(MultiMarchDestinationCondition) \
  SHEET(MultiMarchStartCondition) \
  SHEET(RallyStandbyTime)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_Rally)

class cRallyTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_Rally)

  // The waiting time of that choice in nanoseconds; 0 when the choice has no row.
  int64_t GetRallyStandByTime(RallyStandbyTimeType _RallyStandbyTimeType) const;
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cRallyTable> RallyTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cRallyTable> table);
}  // namespace datatables
