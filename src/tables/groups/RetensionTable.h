// Table group Retension: its container and the records of its sheets.
// Readers: datatables::RetensionTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cGetRewardTime_Coach(F) \
  F(int32_t, GetRewardCount, NONE) \
  F(int64_t, MinTimeSec, NONE) \
  F(int64_t, MaxTimeSec, NONE)
#define NDT_REC_cReward_Coach(F) \
  F(int32_t, TownLevel, NONE) \
  F(int32_t, RewardItemIDX, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_Retension(SHEET, GATHER, PART) \
  SHEET(GetRewardTime_Coach) \
  SHEET(Reward_Coach)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_Retension)

class cRetensionTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_Retension)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cRetensionTable> RetensionTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cRetensionTable> table);
}  // namespace datatables
