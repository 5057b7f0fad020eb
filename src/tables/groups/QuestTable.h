// Table group Quest: its container and the records of its sheets.
// Readers: DataTables::instance().QuestTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cAchievement_UI_Display(F)
CLIENT_RECORD(cAchievement_UI_Display, NDT_REC_cAchievement_UI_Display)
#define NDT_REC_cQuest_Achievement(F)
CLIENT_RECORD(cQuest_Achievement, NDT_REC_cQuest_Achievement)
#define NDT_REC_cQuest_AllianceQuestPointTarget(F)
CLIENT_RECORD(cQuest_AllianceQuestPointTarget, NDT_REC_cQuest_AllianceQuestPointTarget)
#define NDT_REC_cQuest_DaillyPointRewardMapping(F)
CLIENT_RECORD(cQuest_DaillyPointRewardMapping, NDT_REC_cQuest_DaillyPointRewardMapping)
#define NDT_REC_cQuest_Normal(F)
CLIENT_RECORD(cQuest_Normal, NDT_REC_cQuest_Normal)
#define NDT_REC_cQuest_PointRewardStep(F)
CLIENT_RECORD(cQuest_PointRewardStep, NDT_REC_cQuest_PointRewardStep)
#define NDT_REC_cQuest_Recommend(F)
CLIENT_RECORD(cQuest_Recommend, NDT_REC_cQuest_Recommend)
#define NDT_REC_cQuest_StepReward(F)
CLIENT_RECORD(cQuest_StepReward, NDT_REC_cQuest_StepReward)
// clang-format on

class cQuestTable {
 public:
  std::vector<cAchievement_UI_Display> Achievement_UI_Display;
  std::vector<cQuest_Achievement> Quest_Achievement;
  std::vector<cQuest_AllianceQuestPointTarget> Quest_AllianceQuestPointTarget;
  std::vector<cQuest_DaillyPointRewardMapping> Quest_DaillyPointRewardMapping;
  std::vector<cQuest_Normal> Quest_Normal;
  std::vector<cQuest_PointRewardStep> Quest_PointRewardStep;
  std::vector<cQuest_Recommend> Quest_Recommend;
  std::vector<cQuest_StepReward> Quest_StepReward;
};

}  // namespace nDataTables
