// Table group Thief: its container and the records of its sheets.
// Readers: datatables::ThiefTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/TownEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cThief_Reward(F) \
  F(int32_t, CastleLevel, NONE) \
  F(int32_t, FixRandomRewardIDX, NONE)
#define NDT_REC_cThiefSpawn_DATA(F) \
  F(::nDataTables::AgeType, AgeType, NONE) \
  F(std::string, Thief1Name, NONE) \
  F(std::string, Thief2Name, NONE) \
  F(std::string, Thief3Name, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_Thief(SHEET, GATHER, PART) \
  SHEET(Thief_Reward) \
  SHEET(ThiefSpawn_DATA)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_Thief)

class cThiefTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_Thief)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cThiefTable> ThiefTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cThiefTable> table);
}  // namespace datatables
