// Table group AccumAttendEvent: its container and the records of its sheets.
// Readers: datatables::AccumAttendEventTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cAccumAttendEvent_DIsplay(F) \
  F(int32_t, EventNum, NONE) \
  F(std::string, EventTexture1, NONE) \
  F(int32_t, EventName, NONE) \
  F(int32_t, EventInfo, NONE) \
  F(int32_t, EventDetailInfo, NONE)
#define NDT_REC_cAccumAttendEvent_Reward(F) \
  F(int32_t, EventNum, NONE) \
  F(int32_t, PurposeCount, NONE) \
  F(int32_t, FixRewardIDX, NONE) \
  F(int32_t, InfoString, NONE)
#define NDT_REC_cAccumAttendEvent_Schedule(F) \
  F(int32_t, EventNum, NONE) \
  F(std::string, EventPreViewDay, NONE) \
  F(std::string, EventStartDay, NONE) \
  F(std::string, EventEndDay, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_AccumAttendEvent(SHEET, GATHER, PART) \
  SHEET(AccumAttendEvent_DIsplay) \
  SHEET(AccumAttendEvent_Reward) \
  SHEET(AccumAttendEvent_Schedule)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_AccumAttendEvent)

class cAccumAttendEventTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_AccumAttendEvent)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cAccumAttendEventTable> AccumAttendEventTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cAccumAttendEventTable> table);
}  // namespace datatables
