// Table group TimeQuest: its container and the records of its sheets.
// Readers: datatables::TimeQuestTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cTimeQuest_Data(F) \
  F(int32_t, TimeQuestID, NONE) \
  F(::nDataTables::TimeQuestGradeType, TimeQuestGrade, NONE) \
  F(int32_t, QuestTimeSec, NONE) \
  F(int32_t, CastleLevel, NONE) \
  F(int32_t, FixRewardIDX, NONE) \
  F(int32_t, QuestTitle, NONE)
#define NDT_REC_cTimeQuest_Display(F) \
  F(::nDataTables::TimeQuestGradeType, TimeQuestGrade, NONE) \
  F(std::string, TimeQuestIcon, NONE) \
  F(std::string, TimeQuestIconBG, NONE)
#define NDT_REC_cTimeQuest_ListRate(F) \
  F(::nDataTables::TimeQuestGradeType, TimeQuestGrade, NONE) \
  F(float, ListingRate, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_TimeQuest(SHEET, GATHER, PART) \
  SHEET(TimeQuest_Data) \
  SHEET(TimeQuest_Display) \
  SHEET(TimeQuest_ListRate)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_TimeQuest)

class cTimeQuestTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_TimeQuest)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cTimeQuestTable> TimeQuestTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cTimeQuestTable> table);
}  // namespace datatables
