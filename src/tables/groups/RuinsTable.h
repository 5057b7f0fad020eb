// Table group Ruins: its container and the records of its sheets.
// Readers: datatables::RuinsTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/WorldEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cRuins_CorrectionValue(F) \
  F(int32_t, CastleLevel, NONE) \
  F(::nDataTables::ItemType, ItemType, NONE) \
  F(float, TownLevelCorrectionValue, NONE)
#define NDT_REC_cRuins_ExploreTime(F) \
  F(::nDataTables::RuinsExploreTimeType, RuinsExploreTime, NONE) \
  F(int32_t, Seconds, NONE)
#define NDT_REC_cRuins_InjuredChance(F) \
  F(::nDataTables::ItemType, ItemType, NONE) \
  F(float, InjuredChance, NONE) \
  F(int32_t, InjuredValue, NONE)
#define NDT_REC_cRuins_Reward(F) \
  F(int32_t, IDX, NONE) \
  F(::nDataTables::ItemType, ItemType, NONE) \
  F(int32_t, RewardValue, NONE)
#define NDT_REC_cRuins_SpawnValue(F) \
  F(int32_t, Distance, NONE) \
  F(int32_t, SpawnValue, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_Ruins(SHEET, GATHER, PART) \
  SHEET(Ruins_CorrectionValue) \
  SHEET(Ruins_ExploreTime) \
  SHEET(Ruins_InjuredChance) \
  SHEET(Ruins_Reward) \
  SHEET(Ruins_SpawnValue)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_Ruins)

class cRuinsTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_Ruins)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cRuinsTable> RuinsTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cRuinsTable> table);
}  // namespace datatables
