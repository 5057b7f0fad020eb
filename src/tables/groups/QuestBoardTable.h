// Table group QuestBoard: its container and the records of its sheets.
// Readers: DataTables::instance().QuestBoardTable()->ListName, searched by the reader itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"

namespace nDataTables {

// The rows of this group have no fields yet: each data row loads as an empty record, so the
// sheets' layout is still checked. Give a record its F(...) fields, in column order, when its
// columns are needed.

// clang-format off
#define NDT_REC_cQuestBoard_ConsumeItem(F)
#define NDT_REC_cQuestBoard_ConsumeResource(F)
#define NDT_REC_cQuestBoard_Display(F)
#define NDT_REC_cQuestBoard_Quest(F)
#define NDT_REC_cQuestBoard_QuestItem(F)
#define NDT_REC_cQuestBoard_UserAction(F)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_QuestBoard(SHEET, GATHER, PART) \
  SHEET(QuestBoard_ConsumeItem) \
  SHEET(QuestBoard_ConsumeResource) \
  SHEET(QuestBoard_Display) \
  SHEET(QuestBoard_Quest) \
  SHEET(QuestBoard_QuestItem) \
  SHEET(QuestBoard_UserAction)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_QuestBoard)

class cQuestBoardTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_QuestBoard)
};

}  // namespace nDataTables
