// Table group CashchargeEvent: its container and the records of its sheets.
// Readers: datatables::CashchargeEventTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/ShopEventEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cCashChargeEvent(F) \
  F(::nDataTables::CashChargeEventType, CashChargeEventType, NONE) \
  F(int32_t, RewardRotationDay, NONE) \
  F(int32_t, EventName, NONE) \
  F(std::string, EventImg, NONE) \
  F(int32_t, EventShortInfo, NONE)
#define NDT_REC_cCashChargeEventRewardGroup(F) \
  F(::nDataTables::CashChargeEventRewardType, CashChargeEventRewardType, NONE) \
  F(::nDataTables::ItemType, ItemType, NONE) \
  F(int32_t, Amount, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_CashchargeEvent(SHEET, GATHER, PART) \
  SHEET(CashChargeEvent) \
  SHEET(CashChargeEventRewardGroup)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_CashchargeEvent)

class cCashchargeEventTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_CashchargeEvent)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cCashchargeEventTable> CashchargeEventTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cCashchargeEventTable> table);
}  // namespace datatables
