// Table group QuestBoard: its container and the records of its sheets.
// Readers: DataTables::instance().QuestBoardTable()->ListName, searched by the reader itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"

namespace nDataTables {

// The rows of this group have no fields yet: each data row loads as an empty record, so the
// sheets' layout is still checked. Give a record its F(...) fields, in column order, when its
// columns are needed.

// clang-format off
#define NDT_REC_cQuestBoard_ConsumeItem(F)
CLIENT_RECORD(cQuestBoard_ConsumeItem, NDT_REC_cQuestBoard_ConsumeItem)
#define NDT_REC_cQuestBoard_ConsumeResource(F)
CLIENT_RECORD(cQuestBoard_ConsumeResource, NDT_REC_cQuestBoard_ConsumeResource)
#define NDT_REC_cQuestBoard_Display(F)
CLIENT_RECORD(cQuestBoard_Display, NDT_REC_cQuestBoard_Display)
#define NDT_REC_cQuestBoard_Quest(F)
CLIENT_RECORD(cQuestBoard_Quest, NDT_REC_cQuestBoard_Quest)
#define NDT_REC_cQuestBoard_QuestItem(F)
CLIENT_RECORD(cQuestBoard_QuestItem, NDT_REC_cQuestBoard_QuestItem)
#define NDT_REC_cQuestBoard_UserAction(F)
CLIENT_RECORD(cQuestBoard_UserAction, NDT_REC_cQuestBoard_UserAction)
// clang-format on

class cQuestBoardTable {
 public:
  std::vector<cQuestBoard_ConsumeItem> QuestBoard_ConsumeItem;
  std::vector<cQuestBoard_ConsumeResource> QuestBoard_ConsumeResource;
  std::vector<cQuestBoard_Display> QuestBoard_Display;
  std::vector<cQuestBoard_Quest> QuestBoard_Quest;
  std::vector<cQuestBoard_QuestItem> QuestBoard_QuestItem;
  std::vector<cQuestBoard_UserAction> QuestBoard_UserAction;
};

}  // namespace nDataTables
