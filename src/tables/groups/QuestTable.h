// Table group Quest: its container and the records of its sheets.
// Readers: DataTables::instance().QuestTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cAchievement_UI_Display(F)
#define NDT_REC_cQuest_Achievement(F)
#define NDT_REC_cQuest_AllianceQuestPointTarget(F)
#define NDT_REC_cQuest_DaillyPointRewardMapping(F)
#define NDT_REC_cQuest_Normal(F)
#define NDT_REC_cQuest_PointRewardStep(F)
#define NDT_REC_cQuest_Recommend(F)
#define NDT_REC_cQuest_StepReward(F)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_Quest(SHEET, GATHER, PART) \
  SHEET(Achievement_UI_Display) \
  SHEET(Quest_Achievement) \
  SHEET(Quest_AllianceQuestPointTarget) \
  SHEET(Quest_DaillyPointRewardMapping) \
  SHEET(Quest_Normal) \
  SHEET(Quest_PointRewardStep) \
  SHEET(Quest_Recommend) \
  SHEET(Quest_StepReward)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_Quest)

class cQuestTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_Quest)
};

}  // namespace nDataTables
