#include "tables/groups/QuestBoardTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cQuestBoard_ConsumeItem, NDT_REC_cQuestBoard_ConsumeItem)
CLIENT_RECORD_DEFINE(cQuestBoard_ConsumeResource, NDT_REC_cQuestBoard_ConsumeResource)
CLIENT_RECORD_DEFINE(cQuestBoard_Display, NDT_REC_cQuestBoard_Display)
CLIENT_RECORD_DEFINE(cQuestBoard_Quest, NDT_REC_cQuestBoard_Quest)
CLIENT_RECORD_DEFINE(cQuestBoard_QuestItem, NDT_REC_cQuestBoard_QuestItem)
CLIENT_RECORD_DEFINE(cQuestBoard_UserAction, NDT_REC_cQuestBoard_UserAction)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadQuestBoardData() {
  auto table = std::make_shared<nDataTables::cQuestBoardTable>();
  _QuestBoardTable = table;
  table->QuestBoard_ConsumeItem =
      TableLoader<nDataTables::cQuestBoard_ConsumeItem>("QuestBoard/QuestBoard_ConsumeItem");
  table->QuestBoard_ConsumeResource = TableLoader<nDataTables::cQuestBoard_ConsumeResource>(
      "QuestBoard/QuestBoard_ConsumeResource");
  table->QuestBoard_Display =
      TableLoader<nDataTables::cQuestBoard_Display>("QuestBoard/QuestBoard_Display");
  table->QuestBoard_Quest =
      TableLoader<nDataTables::cQuestBoard_Quest>("QuestBoard/QuestBoard_Quest");
  table->QuestBoard_QuestItem =
      TableLoader<nDataTables::cQuestBoard_QuestItem>("QuestBoard/QuestBoard_QuestItem");
  table->QuestBoard_UserAction =
      TableLoader<nDataTables::cQuestBoard_UserAction>("QuestBoard/QuestBoard_UserAction");
}

}  // namespace datatables
