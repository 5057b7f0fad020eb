// Table group Mail: its container and the records of its sheets.
// Readers: DataTables::instance().MailTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cMail_AdditionFunction(F)
#define NDT_REC_cMail_CategoryAttribute(F)
#define NDT_REC_cMail_CategoryMapping(F)
#define NDT_REC_cMail_ChattingMessageTypeDisplayMapping(F)
#define NDT_REC_cMail_CheckAdditionFunction(F)
#define NDT_REC_cMail_CreatSpiritCaseType(F)
#define NDT_REC_cMail_MonsterInvadeBattleResult(F)
#define NDT_REC_cMail_MonsterInvadeFail(F)
#define NDT_REC_cMail_RankJoinRewardMapping(F)
#define NDT_REC_cMail_RankMailMapping(F)
#define NDT_REC_cMailForm_PVPBattleReport(F)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_Mail(SHEET, GATHER, PART) \
  SHEET(Mail_AdditionFunction) \
  SHEET(Mail_CategoryAttribute) \
  SHEET(Mail_CategoryMapping) \
  SHEET(Mail_ChattingMessageTypeDisplayMapping) \
  SHEET(Mail_CheckAdditionFunction) \
  SHEET(Mail_CreatSpiritCaseType) \
  SHEET(Mail_MonsterInvadeBattleResult) \
  SHEET(Mail_MonsterInvadeFail) \
  SHEET(Mail_RankJoinRewardMapping) \
  SHEET(Mail_RankMailMapping) \
  SHEET(MailForm_PVPBattleReport)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_Mail)

class cMailTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_Mail)
};

}  // namespace nDataTables
