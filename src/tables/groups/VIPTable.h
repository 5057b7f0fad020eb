// Table group VIP: its container and the records of its sheets.
// Readers: datatables::VIPTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/BuffEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cVIP_Attribute(F) \
  F(int32_t, VipLevel, NONE) \
  F(int32_t, VipLvUpBonusTime, NONE) \
  F(int32_t, VipPointRequired, NONE) \
  F(int32_t, LogInBonusVipPoint_Default, NONE) \
  F(int32_t, LogInBonusVipPoint_Max, NONE)
#define NDT_REC_cVIP_Effect(F) \
  F(int32_t, VipLevel, NONE) \
  F(::nDataTables::EffectTypeID, VipEffect, NONE) \
  F(float, VipEffectArg, NONE) \
  F(std::string, VipEffectIcon, NONE) \
  F(int32_t, VipEffectString, NONE) \
  F(int32_t, GetNewEffectDisplay, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_VIP(SHEET, GATHER, PART) \
  SHEET(VIP_Attribute) \
  SHEET(VIP_Effect)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_VIP)

class cVIPTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_VIP)

  // True when no VIP_Effect row has level + 1: the top level, or beyond it.
  bool CheckMaxVIPLevel(int32_t level) const;
  // The points from which `level` starts (the store's VIP table); 0 without a row.
  static int32_t GetVIPStartPoint(int32_t level);
  // The largest VipPointRequired, from 0.
  int32_t GetMaxVIPPoint() const;
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cVIPTable> VIPTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cVIPTable> table);
}  // namespace datatables
