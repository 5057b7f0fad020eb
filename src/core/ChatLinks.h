// The JSON payloads that chat lines and mails share: a mail report, a bookmark, a rally call,
// a mini-game win, a world treasure, a castle level-up, an alliance monster summon or a poll.
// Each is a record keyed by its field names, so a payload one client writes every other reads.
//
//   core::BuildingLevelUpLink link;  link.lv = 12;
//   std::string text = base::ToJsonText(link);           // {"nationType":0,"lv":12,...}
//   base::FromJsonText(line.Msg, link);                  // a status, never a throw
//
// The mail-report links repeat the three keys of the base link (uuid, chattingMessageType,
// mailCategoryType) in front of their own. StartRallyMarchLink's `lv` is -1 when unset: make
// one with NewStartRallyMarchLink(), which reading a payload without `lv` keeps.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Record.h"
#include "protocol/CoreRecords.h"
#include "tables/enums/HeroEnums.h"
#include "tables/enums/SystemEnums.h"
#include "tables/enums/TownEnums.h"
#include "tables/enums/UnitEnums.h"
#include "tables/enums/WorldEnums.h"

namespace core {

// clang-format off
#define CORE_MAIL_LINK_BASE(F) \
  F(std::optional<std::string>, uuid, NONE) \
  F(::nDataTables::ChattingMessageType, chattingMessageType, NONE) \
  F(::nDataTables::MailCategoryType, mailCategoryType, NONE)

#define REC_BaseMailLink(F) CORE_MAIL_LINK_BASE(F)
CLIENT_RECORD(BaseMailLink, REC_BaseMailLink)

#define REC_BattleReportMailBodyLink(F) CORE_MAIL_LINK_BASE(F) \
  F(std::optional<std::string>, oppponenLordAllianceInit, NONE) \
  F(std::optional<std::string>, opponentLordNickname, NONE) \
  F(::nDataTables::BattleResultType, battleResultType, NONE)
CLIENT_RECORD(BattleReportMailBodyLink, REC_BattleReportMailBodyLink)

#define REC_ScoutReportMailBodyLink(F) CORE_MAIL_LINK_BASE(F) \
  F(std::optional<std::string>, opponentLordAllianceInit, NONE) \
  F(std::optional<std::string>, opponentLordNickname, NONE) \
  F(::nDataTables::MailType, mailType, NONE) \
  F(::nDataTables::ScountResultType, scountResultType, NONE)
CLIENT_RECORD(ScoutReportMailBodyLink, REC_ScoutReportMailBodyLink)

#define REC_ScoutNotOccupyLordMailBodyLink(F) CORE_MAIL_LINK_BASE(F) \
  F(std::optional<std::vector<int32_t>>, coordinate, NONE)
CLIENT_RECORD(ScoutNotOccupyLordMailBodyLink, REC_ScoutNotOccupyLordMailBodyLink)

#define REC_RaidMonsterAttackResultMailBodyLink(F) CORE_MAIL_LINK_BASE(F) \
  F(std::optional<std::string>, allianceInit, NONE) \
  F(std::optional<std::string>, attackerLordNickname, NONE) \
  F(int32_t, attackLordCount, NONE)
CLIENT_RECORD(RaidMonsterAttackResultMailBodyLink, REC_RaidMonsterAttackResultMailBodyLink)

#define REC_HuntingResultMailBodyLink(F) CORE_MAIL_LINK_BASE(F) \
  F(::nDataTables::FieldObjType, fieldObjType, NONE) \
  F(int32_t, level, NONE)
CLIENT_RECORD(HuntingResultMailBodyLink, REC_HuntingResultMailBodyLink)

#define REC_AnnihilationMailLink(F) CORE_MAIL_LINK_BASE(F) \
  F(std::optional<std::string>, nickname, NONE) \
  F(std::optional<std::string>, alInit, NONE)
CLIENT_RECORD(AnnihilationMailLink, REC_AnnihilationMailLink)

#define REC_BookMarkMessageLink(F) \
  F(::nDataTables::ChattingMessageType, chattingMessageType, NONE) \
  F(std::optional<std::string>, name, NONE) \
  F(std::optional<std::vector<int32_t>>, coordinate, NONE)
CLIENT_RECORD(BookMarkMessageLink, REC_BookMarkMessageLink)

#define REC_MinigameResultLink(F) \
  F(std::optional<std::string>, nickname, NONE) \
  F(std::optional<std::vector<::packet_client2continent::InvenItem>>, reward, NONE) \
  F(std::optional<std::vector<uint16_t>>, symbolList, NONE)
CLIENT_RECORD(MinigameResultLink, REC_MinigameResultLink)

#define REC_WorldTreasureShareLink(F) \
  F(::nDataTables::WorldTreasureType, worldTreasureType, NONE) \
  F(std::optional<std::string>, oldUserName, NONE)
CLIENT_RECORD(WorldTreasureShareLink, REC_WorldTreasureShareLink)

#define REC_StartRallyMarchLink(F) \
  F(::nDataTables::FieldObjType, fieldObjType, NONE) \
  F(std::optional<std::vector<int32_t>>, pos, EMPTY) \
  F(std::optional<std::string>, dstLordNickname, NONE) \
  F(std::optional<std::string>, dstAllianceName, NONE) \
  F(::nDataTables::AllianceMonsterGrade, alMonsterGrade, NONE) \
  F(::nDataTables::GreatManType, alMonsterGreatmanType, NONE) \
  F(int32_t, lv, NONE)
CLIENT_RECORD(StartRallyMarchLink, REC_StartRallyMarchLink)

#define REC_AllianceMonsterSummonLink(F) \
  F(int32_t, level, NONE) \
  F(std::optional<std::vector<int32_t>>, pos, NONE)
CLIENT_RECORD(AllianceMonsterSummonLink, REC_AllianceMonsterSummonLink)

#define REC_BuildingLevelUpLink(F) \
  F(::nDataTables::NationType, nationType, NONE) \
  F(int32_t, lv, NONE) \
  F(::nDataTables::BuildingType, buildingType, NONE)
CLIENT_RECORD(BuildingLevelUpLink, REC_BuildingLevelUpLink)

#define REC_AllianceVoteBodyLink(F) \
  F(::nDataTables::VoteType, voteType, NONE) \
  F(std::optional<std::string>, msg, NONE)
CLIENT_RECORD(AllianceVoteBodyLink, REC_AllianceVoteBodyLink)

#define REC_GreatmanAmnestyLink(F) \
  F(std::optional<std::string>, emperorNickname, NONE) \
  F(std::optional<std::string>, allianceInit, NONE) \
  F(std::optional<std::string>, allianceName, NONE)
CLIENT_RECORD(GreatmanAmnestyLink, REC_GreatmanAmnestyLink)

// Made by the client from a poll line; never on the wire.
#define REC_AlliancePollSystemStartMessage(F) \
  F(::nDataTables::VoteType, voteType, NONE) \
  F(std::string, voteMessage, NONE)
CLIENT_RECORD(AlliancePollSystemStartMessage, REC_AlliancePollSystemStartMessage)

#define REC_AlliancePollSystemEndMessage(F) \
  F(::nDataTables::VoteType, voteType, NONE) \
  F(std::string, voteMessage, NONE)
CLIENT_RECORD(AlliancePollSystemEndMessage, REC_AlliancePollSystemEndMessage)
// clang-format on

inline StartRallyMarchLink NewStartRallyMarchLink() {
  StartRallyMarchLink link;
  link.lv = -1;
  return link;
}

}  // namespace core
