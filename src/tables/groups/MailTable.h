// Table group Mail: its container and the records of its sheets.
// Readers: datatables::MailTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/HeroEnums.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/enums/SystemEnums.h"
#include "tables/enums/UnitEnums.h"
#include "tables/enums/WorldEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cMail_AdditionFunction(F) \
  F(::nDataTables::AdditionFunctionType, AdditionFunctionType, NONE) \
  F(int32_t, Stringkey, NONE)
// The permissions hang on the category, not on the mail type. Changing one row therefore affects
// each MailType that Mail_CategoryMapping assigns to that category.
#define NDT_REC_cMail_CategoryAttribute(F) \
  F(::nDataTables::MailCategoryType, MailCategoryType, NONE) \
  F(int32_t, CanDelete, NONE) \
  F(int32_t, CanDeleteAll, NONE) \
  F(int32_t, CanReadAllOnce, NONE) \
  F(int32_t, CanProtect, NONE) \
  F(int32_t, CanShare, NONE) \
  F(int32_t, CanAddItem, NONE)
// First step from a MailType to its permissions: take MailCategoryType from here, then search
// Mail_CategoryAttribute. The list texts and the mail's own texts are four separate int32_t keys,
// so a swapped pair still compiles.
#define NDT_REC_cMail_CategoryMapping(F) \
  F(::nDataTables::MailType, MailType, NONE) \
  F(::nDataTables::MailCategoryType, MailCategoryType, NONE) \
  F(std::string, MailCategoryTypeIMG, NONE) \
  F(int32_t, MailListTitleStringKey, NONE) \
  F(int32_t, MailListExplainStringKey, NONE) \
  F(int32_t, MailTitleStringKey, NONE) \
  F(int32_t, MailExplainStringKey, NONE)
// Sharing and server sharing are separate columns; one can be set without the other.
#define NDT_REC_cMail_ChattingMessageTypeDisplayMapping(F) \
  F(::nDataTables::ChattingMessageType, ChattingMessageType, NONE) \
  F(int32_t, SharePossibility, NONE) \
  F(int32_t, ServerSharePossibility, NONE)
// IsMe is part of what selects a row, so a search by AdditionFunctionType alone can stop at a row
// meant for the other IsMe value. The function found here leads to its text in
// Mail_AdditionFunction.
#define NDT_REC_cMail_CheckAdditionFunction(F) \
  F(int32_t, IsMe, NONE) \
  F(::nDataTables::AdditionFunctionType, AdditionFunctionType, NONE)
// The text column is StringKey here but Stringkey in Mail_AdditionFunction; C++ treats these as
// different names.
#define NDT_REC_cMail_CreatSpiritCaseType(F) \
  F(::nDataTables::CreateSpiritCaseType, CreateSpiritCaseType, NONE) \
  F(int32_t, StringKey, NONE)
// The four RankMail text columns recur with the same names and types in the next three sheets, so
// code that fills the texts can be a template over the record. Only the enum that selects the row
// differs.
#define NDT_REC_cMail_MonsterInvadeBattleResult(F) \
  F(::nDataTables::MonsterInvadeDefenderType, MonsterInvadeDefenderType, NONE) \
  F(int32_t, RankMailListTitleStringKey, NONE) \
  F(int32_t, RankMailListExplainStringKey, NONE) \
  F(int32_t, RankMailTitleStringKey, NONE) \
  F(int32_t, RankMailExplainStringKey, NONE)
#define NDT_REC_cMail_MonsterInvadeFail(F) \
  F(::nDataTables::MonsterInvadeFailType, MonsterInvadeFailType, NONE) \
  F(int32_t, RankMailListTitleStringKey, NONE) \
  F(int32_t, RankMailListExplainStringKey, NONE) \
  F(int32_t, RankMailTitleStringKey, NONE) \
  F(int32_t, RankMailExplainStringKey, NONE)
#define NDT_REC_cMail_RankJoinRewardMapping(F) \
  F(::nDataTables::ActionPointRankingGroupType, ActionPointRankingGroupType, NONE) \
  F(int32_t, RankMailListTitleStringKey, NONE) \
  F(int32_t, RankMailListExplainStringKey, NONE) \
  F(int32_t, RankMailTitleStringKey, NONE) \
  F(int32_t, RankMailExplainStringKey, NONE)
// Has the same four text keys as the sheets above, plus an image name that those don't carry, so
// shared code can't count on MailCategoryTypeIMG.
#define NDT_REC_cMail_RankMailMapping(F) \
  F(::nDataTables::ActionPointRankingType, ActionPointRankingType, NONE) \
  F(int32_t, RankMailListTitleStringKey, NONE) \
  F(int32_t, RankMailListExplainStringKey, NONE) \
  F(int32_t, RankMailTitleStringKey, NONE) \
  F(int32_t, RankMailExplainStringKey, NONE) \
  F(std::string, MailCategoryTypeIMG, NONE)
// Four enum columns describe the case, and the record lets rows repeat in any one of them, so
// match on all that apply. DefenceOccupierTownLv sits beside a LessLv and an OverLv text; nothing
// here says which text a level equal to it takes. Each IsDisplay column is a separate switch.
#define NDT_REC_cMailForm_PVPBattleReport(F) \
  F(::nDataTables::BattleTypeGroup, BattleTypeGroup, NONE) \
  F(::nDataTables::MailType, MailType, NONE) \
  F(::nDataTables::BattleRollTypeGroup, BattleRollTypeGroup, NONE) \
  F(::nDataTables::BattleResultType, BattleResultType, NONE) \
  F(int32_t, MailTitleStringKey, NONE) \
  F(int32_t, MailBattleResultStringKey, NONE) \
  F(int32_t, DefenceOccupierTownLv, NONE) \
  F(int32_t, LessLvMailBlankItemSlotStringKey, NONE) \
  F(int32_t, OverLvMailBlankItemSlotStringKey, NONE) \
  F(int32_t, IsDisplayFood, NONE) \
  F(int32_t, IsDisplayWood, NONE) \
  F(int32_t, IsDisplayStone, NONE) \
  F(int32_t, IsDisplayIron, NONE) \
  F(int32_t, IsDisplaySilverCoin, NONE) \
  F(int32_t, IsDisplayRestingPlace, NONE)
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
  // Each SHEET entry above becomes a list of its own, so following a mail type to its category and
  // permissions means searching two lists.
  NDT_GROUP_LISTS(NDT_GROUP_Mail)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
// Copy the pointer once when several lists must agree, so that they come from the same container.
std::shared_ptr<nDataTables::cMailTable> MailTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cMailTable> table);
}  // namespace datatables
