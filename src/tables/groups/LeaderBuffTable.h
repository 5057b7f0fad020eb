// Table group LeaderBuff: its container and the records of its sheets.
// Readers: datatables::LeaderBuffTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cLeaderBuff_Data(F) \
  F(::nDataTables::BattleRollTypeGroup, BattleRollTypeGroup, NONE) \
  F(::nDataTables::FieldObjType, FOType, NONE) \
  F(::nDataTables::MultiMarchPurpose, MultiMarchPurpose, NONE) \
  F(int32_t, LeaderBuffConditionLevel, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_LeaderBuff(SHEET, GATHER, PART) \
  SHEET(LeaderBuff_Data)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_LeaderBuff)

class cLeaderBuffTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_LeaderBuff)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cLeaderBuffTable> LeaderBuffTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cLeaderBuffTable> table);
}  // namespace datatables
