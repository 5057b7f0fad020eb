#include "tables/groups/MailTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cMail_AdditionFunction, NDT_REC_cMail_AdditionFunction)
CLIENT_RECORD_DEFINE(cMail_CategoryAttribute, NDT_REC_cMail_CategoryAttribute)
CLIENT_RECORD_DEFINE(cMail_CategoryMapping, NDT_REC_cMail_CategoryMapping)
CLIENT_RECORD_DEFINE(cMail_ChattingMessageTypeDisplayMapping,
                     NDT_REC_cMail_ChattingMessageTypeDisplayMapping)
CLIENT_RECORD_DEFINE(cMail_CheckAdditionFunction, NDT_REC_cMail_CheckAdditionFunction)
CLIENT_RECORD_DEFINE(cMail_CreatSpiritCaseType, NDT_REC_cMail_CreatSpiritCaseType)
CLIENT_RECORD_DEFINE(cMail_MonsterInvadeBattleResult, NDT_REC_cMail_MonsterInvadeBattleResult)
CLIENT_RECORD_DEFINE(cMail_MonsterInvadeFail, NDT_REC_cMail_MonsterInvadeFail)
CLIENT_RECORD_DEFINE(cMail_RankJoinRewardMapping, NDT_REC_cMail_RankJoinRewardMapping)
CLIENT_RECORD_DEFINE(cMail_RankMailMapping, NDT_REC_cMail_RankMailMapping)
CLIENT_RECORD_DEFINE(cMailForm_PVPBattleReport, NDT_REC_cMailForm_PVPBattleReport)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadMailData() {
  auto table = std::make_shared<nDataTables::cMailTable>();
  _MailTable = table;
  table->Mail_AdditionFunction =
      TableLoader<nDataTables::cMail_AdditionFunction>("Mail/Mail_AdditionFunction");
  table->Mail_CategoryAttribute =
      TableLoader<nDataTables::cMail_CategoryAttribute>("Mail/Mail_CategoryAttribute");
  table->Mail_CategoryMapping =
      TableLoader<nDataTables::cMail_CategoryMapping>("Mail/Mail_CategoryMapping");
  table->Mail_ChattingMessageTypeDisplayMapping =
      TableLoader<nDataTables::cMail_ChattingMessageTypeDisplayMapping>(
          "Mail/Mail_ChattingMessageTypeDisplayMapping");
  table->Mail_CheckAdditionFunction =
      TableLoader<nDataTables::cMail_CheckAdditionFunction>("Mail/Mail_CheckAdditionFunction");
  table->Mail_CreatSpiritCaseType =
      TableLoader<nDataTables::cMail_CreatSpiritCaseType>("Mail/Mail_CreatSpiritCaseType");
  table->Mail_MonsterInvadeBattleResult = TableLoader<nDataTables::cMail_MonsterInvadeBattleResult>(
      "Mail/Mail_MonsterInvadeBattleResult");
  table->Mail_MonsterInvadeFail =
      TableLoader<nDataTables::cMail_MonsterInvadeFail>("Mail/Mail_MonsterInvadeFail");
  table->Mail_RankJoinRewardMapping =
      TableLoader<nDataTables::cMail_RankJoinRewardMapping>("Mail/Mail_RankJoinRewardMapping");
  table->Mail_RankMailMapping =
      TableLoader<nDataTables::cMail_RankMailMapping>("Mail/Mail_RankMailMapping");
  table->MailForm_PVPBattleReport =
      TableLoader<nDataTables::cMailForm_PVPBattleReport>("Mail/MailForm_PVPBattleReport");
}

}  // namespace datatables
