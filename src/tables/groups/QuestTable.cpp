#include "tables/groups/QuestTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cAchievement_UI_Display, NDT_REC_cAchievement_UI_Display)
CLIENT_RECORD_DEFINE(cQuest_Achievement, NDT_REC_cQuest_Achievement)
CLIENT_RECORD_DEFINE(cQuest_AllianceQuestPointTarget, NDT_REC_cQuest_AllianceQuestPointTarget)
CLIENT_RECORD_DEFINE(cQuest_DaillyPointRewardMapping, NDT_REC_cQuest_DaillyPointRewardMapping)
CLIENT_RECORD_DEFINE(cQuest_Normal, NDT_REC_cQuest_Normal)
CLIENT_RECORD_DEFINE(cQuest_PointRewardStep, NDT_REC_cQuest_PointRewardStep)
CLIENT_RECORD_DEFINE(cQuest_Recommend, NDT_REC_cQuest_Recommend)
CLIENT_RECORD_DEFINE(cQuest_StepReward, NDT_REC_cQuest_StepReward)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadQuestData() {
  auto table = std::make_shared<nDataTables::cQuestTable>();
  _QuestTable = table;
  table->Achievement_UI_Display =
      TableLoader<nDataTables::cAchievement_UI_Display>("Quest/Achievement_UI_Display");
  table->Quest_Achievement =
      TableLoader<nDataTables::cQuest_Achievement>("Quest/Quest_Achievement");
  table->Quest_AllianceQuestPointTarget = TableLoader<nDataTables::cQuest_AllianceQuestPointTarget>(
      "Quest/Quest_AllianceQuestPointTarget");
  table->Quest_DaillyPointRewardMapping = TableLoader<nDataTables::cQuest_DaillyPointRewardMapping>(
      "Quest/Quest_DaillyPointRewardMapping");
  table->Quest_Normal = TableLoader<nDataTables::cQuest_Normal>("Quest/Quest_Normal");
  table->Quest_PointRewardStep =
      TableLoader<nDataTables::cQuest_PointRewardStep>("Quest/Quest_PointRewardStep");
  table->Quest_Recommend = TableLoader<nDataTables::cQuest_Recommend>("Quest/Quest_Recommend");
  table->Quest_StepReward = TableLoader<nDataTables::cQuest_StepReward>("Quest/Quest_StepReward");
}

}  // namespace datatables
