#include "tables/groups/ChatingTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cCastleLvUpChatting_Mapping, NDT_REC_cCastleLvUpChatting_Mapping)
CLIENT_RECORD_DEFINE(cChatting_CheckAdditionFunction, NDT_REC_cChatting_CheckAdditionFunction)
CLIENT_RECORD_DEFINE(cChattingShareMessage_Display, NDT_REC_cChattingShareMessage_Display)
CLIENT_RECORD_DEFINE(cJoinMultiMarchChatting_Mapping, NDT_REC_cJoinMultiMarchChatting_Mapping)
CLIENT_RECORD_DEFINE(cSystemChatingFormat, NDT_REC_cSystemChatingFormat)
CLIENT_RECORD_DEFINE(cVoteChatting_Mapping, NDT_REC_cVoteChatting_Mapping)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadChatingData() {
  auto table = std::make_shared<nDataTables::cChatingTable>();
  _ChatingTable = table;
  table->CastleLvUpChatting_Mapping =
      TableLoader<nDataTables::cCastleLvUpChatting_Mapping>("Chating/CastleLvUpChatting_Mapping");
  table->Chatting_CheckAdditionFunction = TableLoader<nDataTables::cChatting_CheckAdditionFunction>(
      "Chating/Chatting_CheckAdditionFunction");
  table->ChattingShareMessage_Display = TableLoader<nDataTables::cChattingShareMessage_Display>(
      "Chating/ChattingShareMessage_Display");
  table->JoinMultiMarchChatting_Mapping = TableLoader<nDataTables::cJoinMultiMarchChatting_Mapping>(
      "Chating/JoinMultiMarchChatting_Mapping");
  table->SystemChatingFormat =
      TableLoader<nDataTables::cSystemChatingFormat>("Chating/SystemChatingFormat");
  table->VoteChatting_Mapping =
      TableLoader<nDataTables::cVoteChatting_Mapping>("Chating/VoteChatting_Mapping");
}

}  // namespace datatables
