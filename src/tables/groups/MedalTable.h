// Table group Medal: its container and the records of its sheets.
// Readers: datatables::MedalTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/BuffEnums.h"
#include "tables/enums/ShopEventEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cMedal_DATA(F) \
  F(::nDataTables::MedalType, MedalType, NONE) \
  F(int32_t, MedalRank, NONE) \
  F(::nDataTables::EffectTypeID, EffectTypeID1, NONE) \
  F(float, MedalEffect1, NONE) \
  F(::nDataTables::EffectTypeID, EffectTypeID2, NONE) \
  F(float, MedalEffect2, NONE) \
  F(::nDataTables::AchievementQuestType, AchievementQuestType, NONE) \
  F(int32_t, AchievementSequence, NONE) \
  F(int32_t, MedalDisplayIDX, NONE) \
  F(int32_t, MedalNameStringKey, NONE) \
  F(int32_t, MedalEffectStringKey, NONE) \
  F(int32_t, MedalExplainStringKey, NONE) \
  F(std::string, MedalIcon, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_Medal(SHEET, GATHER, PART) \
  SHEET(Medal_DATA)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_Medal)

class cMedalTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_Medal)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cMedalTable> MedalTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cMedalTable> table);
}  // namespace datatables
