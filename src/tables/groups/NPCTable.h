// Table group NPC: its container and the records of its sheets.
// Readers: datatables::NPCTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cPlaytimeReward_Attribute(F) \
  F(int32_t, CastleLevel, NONE) \
  F(::nDataTables::PlayTimeRewardType, PlayTimeRewardType, NONE) \
  F(int32_t, UserPlaytimeSec, NONE) \
  F(int32_t, FixRewardIDX, NONE)
#define NDT_REC_cTipReward(F) \
  F(int32_t, TownLev, NONE) \
  F(int32_t, RandomFixRewardIDX, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_NPC(SHEET, GATHER, PART) \
  SHEET(PlaytimeReward_Attribute) \
  SHEET(TipReward)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_NPC)

class cNPCTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_NPC)

  // The first TipReward row whose TownLev is at least the castle's level, or null.
  const cTipReward* GetTipReward() const;
  const cTipReward* GetTipReward(int32_t castleLevel) const;
  // Every PlaytimeReward_Attribute row of the castle's level, in sheet order.
  std::vector<const cPlaytimeReward_Attribute*> GetPlaytimeRewardList() const;
  std::vector<const cPlaytimeReward_Attribute*> GetPlaytimeRewardList(int32_t castleLevel) const;
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cNPCTable> NPCTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cNPCTable> table);
}  // namespace datatables
