// Table group Mail: its container and the records of its sheets.
// Readers: DataTables::instance().MailTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cMail_AdditionFunction(F)
CLIENT_RECORD(cMail_AdditionFunction, NDT_REC_cMail_AdditionFunction)
#define NDT_REC_cMail_CategoryAttribute(F)
CLIENT_RECORD(cMail_CategoryAttribute, NDT_REC_cMail_CategoryAttribute)
#define NDT_REC_cMail_CategoryMapping(F)
CLIENT_RECORD(cMail_CategoryMapping, NDT_REC_cMail_CategoryMapping)
#define NDT_REC_cMail_ChattingMessageTypeDisplayMapping(F)
CLIENT_RECORD(cMail_ChattingMessageTypeDisplayMapping, NDT_REC_cMail_ChattingMessageTypeDisplayMapping)
#define NDT_REC_cMail_CheckAdditionFunction(F)
CLIENT_RECORD(cMail_CheckAdditionFunction, NDT_REC_cMail_CheckAdditionFunction)
#define NDT_REC_cMail_CreatSpiritCaseType(F)
CLIENT_RECORD(cMail_CreatSpiritCaseType, NDT_REC_cMail_CreatSpiritCaseType)
#define NDT_REC_cMail_MonsterInvadeBattleResult(F)
CLIENT_RECORD(cMail_MonsterInvadeBattleResult, NDT_REC_cMail_MonsterInvadeBattleResult)
#define NDT_REC_cMail_MonsterInvadeFail(F)
CLIENT_RECORD(cMail_MonsterInvadeFail, NDT_REC_cMail_MonsterInvadeFail)
#define NDT_REC_cMail_RankJoinRewardMapping(F)
CLIENT_RECORD(cMail_RankJoinRewardMapping, NDT_REC_cMail_RankJoinRewardMapping)
#define NDT_REC_cMail_RankMailMapping(F)
CLIENT_RECORD(cMail_RankMailMapping, NDT_REC_cMail_RankMailMapping)
#define NDT_REC_cMailForm_PVPBattleReport(F)
CLIENT_RECORD(cMailForm_PVPBattleReport, NDT_REC_cMailForm_PVPBattleReport)
// clang-format on

class cMailTable {
 public:
  std::vector<cMail_AdditionFunction> Mail_AdditionFunction;
  std::vector<cMail_CategoryAttribute> Mail_CategoryAttribute;
  std::vector<cMail_CategoryMapping> Mail_CategoryMapping;
  std::vector<cMail_ChattingMessageTypeDisplayMapping> Mail_ChattingMessageTypeDisplayMapping;
  std::vector<cMail_CheckAdditionFunction> Mail_CheckAdditionFunction;
  std::vector<cMail_CreatSpiritCaseType> Mail_CreatSpiritCaseType;
  std::vector<cMail_MonsterInvadeBattleResult> Mail_MonsterInvadeBattleResult;
  std::vector<cMail_MonsterInvadeFail> Mail_MonsterInvadeFail;
  std::vector<cMail_RankJoinRewardMapping> Mail_RankJoinRewardMapping;
  std::vector<cMail_RankMailMapping> Mail_RankMailMapping;
  std::vector<cMailForm_PVPBattleReport> MailForm_PVPBattleReport;
};

}  // namespace nDataTables
