// Table group ReliefGoods: its container and the records of its sheets.
// Readers: datatables::ReliefGoodsTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/BuffEnums.h"
#include "tables/enums/UnitEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cReliefGoods_Attribute(F) \
  F(int32_t, CastleLv, NONE) \
  F(int32_t, ReliefGoodsRewardStep, NONE) \
  F(int32_t, ReliefGoodsResetTimeSec, NONE) \
  F(int32_t, NeedAccrueLosePower, NONE) \
  F(int32_t, AccrueLosePowerMinConditionValue, NONE) \
  F(int32_t, FixRewardIDX, NONE) \
  F(::nDataTables::BuffEffectIDType, BuffEffectIDType, NONE) \
  F(int32_t, BuffEffectApplySecond, NONE)
#define NDT_REC_cReliefGoods_BattleMapping(F) \
  F(::nDataTables::BattleTypeGroup, BattleTypeGroup, NONE) \
  F(int32_t, ReliefGoodsCondition, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_ReliefGoods(SHEET, GATHER, PART) \
  SHEET(ReliefGoods_Attribute) \
  SHEET(ReliefGoods_BattleMapping)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_ReliefGoods)

class cReliefGoodsTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_ReliefGoods)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cReliefGoodsTable> ReliefGoodsTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cReliefGoodsTable> table);
}  // namespace datatables
