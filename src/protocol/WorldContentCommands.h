// Requests and replies of the palace, wonders, world treasures, conquest and other world content.
//
// A request `Req<Command>_data` and its reply `Rsp<Command>_data` per command; a reply's `Error`
// travels as the member's name; strings, lists and records a sender leaves alone go out as nil,
// an empty array and a map of defaults. See base/Record.h for the declaration form.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/Record.h"
#include "protocol/AllianceRecords.h"
#include "protocol/BattleRecords.h"
#include "protocol/CoreRecords.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/SocialRecords.h"
#include "tables/enums/SystemEnums.h"

namespace packet_client2continent {

// clang-format off

#define REC_ReqMyAllianceNationalTreasureInfo_data(F) \
  F(uint8_t, Dummy, NONE)
// Each record lists its fields once in a macro that takes F(type, name, rule), and CLIENT_RECORD
// turns that list into the struct. The rule goes with the type: BYNAME for Error, EMPTY for
// optional vectors, NEW for shared records, NONE for plain values and strings. A request with
// nothing to ask carries a single Dummy byte. Error usually comes first in a reply, but
// RspConquestUpgradeIsland_data and RspTakeConquestDailyProfitReward_data put another field before
// it. Record types are written fully qualified because a member may share its type's name, as
// ShortPalaceSummaryInfo and LeaderBuffInfo do.
CLIENT_RECORD(ReqMyAllianceNationalTreasureInfo_data, REC_ReqMyAllianceNationalTreasureInfo_data)

#define REC_RspMyAllianceNationalTreasureInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::AllianceNationalTreasure>>, TreasureList, EMPTY)
CLIENT_RECORD(RspMyAllianceNationalTreasureInfo_data, REC_RspMyAllianceNationalTreasureInfo_data)

#define REC_ReqGetRaidMonsterDetailInfo_data(F) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY)
CLIENT_RECORD(ReqGetRaidMonsterDetailInfo_data, REC_ReqGetRaidMonsterDetailInfo_data)

#define REC_RspGetRaidMonsterDetailInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::shared_ptr<::packet_client2continent::FieldRaidMonsterDetailInfo>, RaidInfo, NEW)
CLIENT_RECORD(RspGetRaidMonsterDetailInfo_data, REC_RspGetRaidMonsterDetailInfo_data)

#define REC_ReqUseGreatmanSkill_data(F) \
  F(uint16_t, GreatmanType, NONE) \
  F(uint16_t, SlotType, NONE)
CLIENT_RECORD(ReqUseGreatmanSkill_data, REC_ReqUseGreatmanSkill_data)

#define REC_RspUseGreatmanSkill_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::InvenItem>>, RewardItemList, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::UnitObj>>, RewardUnitList, EMPTY)
CLIENT_RECORD(RspUseGreatmanSkill_data, REC_RspUseGreatmanSkill_data)

#define REC_ReqGetGreatmanSkillCoolTimeInfo_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetGreatmanSkillCoolTimeInfo_data, REC_ReqGetGreatmanSkillCoolTimeInfo_data)

#define REC_RspGetGreatmanSkillCoolTimeInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::GreatmanSkillCoolTimeInfo>>, SkillCoolTimeList, EMPTY)
CLIENT_RECORD(RspGetGreatmanSkillCoolTimeInfo_data, REC_RspGetGreatmanSkillCoolTimeInfo_data)

#define REC_ReqGetPrisonerInfoList_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetPrisonerInfoList_data, REC_ReqGetPrisonerInfoList_data)

#define REC_RspGetPrisonerInfoList_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::PrisonerInfo>>, PrisonerInfoList, EMPTY)
CLIENT_RECORD(RspGetPrisonerInfoList_data, REC_RspGetPrisonerInfoList_data)

#define REC_ReqGetPrisonHistory_data(F) \
  F(int32_t, Page, NONE)
CLIENT_RECORD(ReqGetPrisonHistory_data, REC_ReqGetPrisonHistory_data)

#define REC_RspGetPrisonHistory_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::TownPrisonResult>>, TownPrisonResultList, EMPTY)
CLIENT_RECORD(RspGetPrisonHistory_data, REC_RspGetPrisonHistory_data)

#define REC_ReqReleaseImprisonmentBySlot_data(F) \
  F(int32_t, Slot, NONE)
CLIENT_RECORD(ReqReleaseImprisonmentBySlot_data, REC_ReqReleaseImprisonmentBySlot_data)

#define REC_RspReleaseImprisonmentBySlot_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspReleaseImprisonmentBySlot_data, REC_RspReleaseImprisonmentBySlot_data)

#define REC_ReqAllReleasedPrisoner_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqAllReleasedPrisoner_data, REC_ReqAllReleasedPrisoner_data)

#define REC_RspAllReleasedPrisoner_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspAllReleasedPrisoner_data, REC_RspAllReleasedPrisoner_data)

#define REC_ReqGetShortPalaceSummaryInfo_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetShortPalaceSummaryInfo_data, REC_ReqGetShortPalaceSummaryInfo_data)

#define REC_RspGetShortPalaceSummaryInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::shared_ptr<::packet_client2continent::ShortPalaceSummaryInfo>, ShortPalaceSummaryInfo, NEW)
CLIENT_RECORD(RspGetShortPalaceSummaryInfo_data, REC_RspGetShortPalaceSummaryInfo_data)

#define REC_ReqGetDetailPalaceSummaryInfo_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetDetailPalaceSummaryInfo_data, REC_ReqGetDetailPalaceSummaryInfo_data)

#define REC_RspGetDetailPalaceSummaryInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::shared_ptr<::packet_client2continent::ShortPalaceSummaryInfo>, ShortPalaceSummaryInfo, NEW) \
  F(std::optional<std::vector<::packet_client2continent::PalacePostInfo>>, PalacePostInfoList, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::PalaceTreasureInfo>>, PalaceTreasureInfoList, EMPTY)
CLIENT_RECORD(RspGetDetailPalaceSummaryInfo_data, REC_RspGetDetailPalaceSummaryInfo_data)

#define REC_ReqGetPalaceFieldObjDetailInfo_data(F) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY)
CLIENT_RECORD(ReqGetPalaceFieldObjDetailInfo_data, REC_ReqGetPalaceFieldObjDetailInfo_data)

#define REC_RspGetPalaceFieldObjDetailInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::string>, OccupierLordUUID, NONE) \
  F(std::optional<std::string>, DefLeaderNickname, NONE) \
  F(std::shared_ptr<::packet_client2continent::LeaderBuffInfo>, LeaderBuffInfo, NEW) \
  F(uint8_t, EmbassyLv, NONE) \
  F(int32_t, MaxStayTroopCnt, NONE) \
  F(std::optional<std::vector<::packet_client2continent::OccupyingMarchInfo>>, OccupyingMarchInfoList, EMPTY)
CLIENT_RECORD(RspGetPalaceFieldObjDetailInfo_data, REC_RspGetPalaceFieldObjDetailInfo_data)

#define REC_ReqGetPalaceHistoryBattleRecentPage_data(F) \
  F(uint16_t, FOType, NONE)
CLIENT_RECORD(ReqGetPalaceHistoryBattleRecentPage_data, REC_ReqGetPalaceHistoryBattleRecentPage_data)

#define REC_RspGetPalaceHistoryBattleRecentPage_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::PalaceHistoryBattleInfo>>, PalaceHistoryBattleInfoList, EMPTY)
CLIENT_RECORD(RspGetPalaceHistoryBattleRecentPage_data, REC_RspGetPalaceHistoryBattleRecentPage_data)

#define REC_ReqGetPalaceHistoryBattleBackwardPage_data(F) \
  F(uint16_t, FOType, NONE) \
  F(int64_t, BaseID, NONE)
CLIENT_RECORD(ReqGetPalaceHistoryBattleBackwardPage_data, REC_ReqGetPalaceHistoryBattleBackwardPage_data)

#define REC_RspGetPalaceHistoryBattleBackwardPage_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::PalaceHistoryBattleInfo>>, PalaceHistoryBattleInfoList, EMPTY)
CLIENT_RECORD(RspGetPalaceHistoryBattleBackwardPage_data, REC_RspGetPalaceHistoryBattleBackwardPage_data)

#define REC_ReqGetPalaceHistoryTreasureRecentPage_data(F) \
  F(uint16_t, RoyalGiftType, NONE)
CLIENT_RECORD(ReqGetPalaceHistoryTreasureRecentPage_data, REC_ReqGetPalaceHistoryTreasureRecentPage_data)

#define REC_RspGetPalaceHistoryTreasureRecentPage_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::PalaceHistoryTreasureInfo>>, PalaceHistoryTreasureInfoList, EMPTY)
CLIENT_RECORD(RspGetPalaceHistoryTreasureRecentPage_data, REC_RspGetPalaceHistoryTreasureRecentPage_data)

#define REC_ReqGetPalaceHistoryTreasureBackwardPage_data(F) \
  F(uint16_t, RoyalGiftType, NONE) \
  F(int64_t, BaseID, NONE)
CLIENT_RECORD(ReqGetPalaceHistoryTreasureBackwardPage_data, REC_ReqGetPalaceHistoryTreasureBackwardPage_data)

#define REC_RspGetPalaceHistoryTreasureBackwardPage_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::PalaceHistoryTreasureInfo>>, PalaceHistoryTreasureInfoList, EMPTY)
CLIENT_RECORD(RspGetPalaceHistoryTreasureBackwardPage_data, REC_RspGetPalaceHistoryTreasureBackwardPage_data)

#define REC_ReqGetPalaceHistoryEmperorPage_data(F) \
  F(int64_t, Offset, NONE)
CLIENT_RECORD(ReqGetPalaceHistoryEmperorPage_data, REC_ReqGetPalaceHistoryEmperorPage_data)

#define REC_RspGetPalaceHistoryEmperorPage_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::PalaceHistoryEmperorInfo>>, PalaceHistoryEmperorInfoList, EMPTY)
CLIENT_RECORD(RspGetPalaceHistoryEmperorPage_data, REC_RspGetPalaceHistoryEmperorPage_data)

#define REC_ReqChangeEmperor_data(F) \
  F(std::optional<std::string>, LordUUID, NONE)
CLIENT_RECORD(ReqChangeEmperor_data, REC_ReqChangeEmperor_data)

#define REC_RspChangeEmperor_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspChangeEmperor_data, REC_RspChangeEmperor_data)

#define REC_ReqClearPalacePostByType_data(F) \
  F(uint16_t, PalacePostType, NONE)
CLIENT_RECORD(ReqClearPalacePostByType_data, REC_ReqClearPalacePostByType_data)

#define REC_RspClearPalacePostByType_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspClearPalacePostByType_data, REC_RspClearPalacePostByType_data)

#define REC_ReqSetPalacePost_data(F) \
  F(uint16_t, PalacePostType, NONE) \
  F(std::optional<std::string>, LordUUID, NONE)
CLIENT_RECORD(ReqSetPalacePost_data, REC_ReqSetPalacePost_data)

#define REC_RspSetPalacePost_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspSetPalacePost_data, REC_RspSetPalacePost_data)

#define REC_ReqUsePalaceTreasure_data(F) \
  F(uint16_t, RoyalGiftType, NONE) \
  F(std::optional<std::string>, LordUUID, NONE)
CLIENT_RECORD(ReqUsePalaceTreasure_data, REC_ReqUsePalaceTreasure_data)

#define REC_RspUsePalaceTreasure_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspUsePalaceTreasure_data, REC_RspUsePalaceTreasure_data)

#define REC_ReqExecuteGreatmanAmnesty_data(F) \
  F(std::optional<std::string>, AllianceUUID, NONE)
CLIENT_RECORD(ReqExecuteGreatmanAmnesty_data, REC_ReqExecuteGreatmanAmnesty_data)

#define REC_RspExecuteGreatmanAmnesty_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspExecuteGreatmanAmnesty_data, REC_RspExecuteGreatmanAmnesty_data)

#define REC_ReqChangeResourceRate_data(F) \
  F(uint16_t, FOType, NONE)
CLIENT_RECORD(ReqChangeResourceRate_data, REC_ReqChangeResourceRate_data)

#define REC_RspChangeResourceRate_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspChangeResourceRate_data, REC_RspChangeResourceRate_data)

#define REC_ReqChangeContinentName_data(F) \
  F(std::optional<std::string>, ContinentName, NONE)
CLIENT_RECORD(ReqChangeContinentName_data, REC_ReqChangeContinentName_data)

#define REC_RspChangeContinentName_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspChangeContinentName_data, REC_RspChangeContinentName_data)

#define REC_ReqChangeContinentPalaceType_data(F) \
  F(uint16_t, ContinentPalaceType, NONE)
CLIENT_RECORD(ReqChangeContinentPalaceType_data, REC_ReqChangeContinentPalaceType_data)

#define REC_RspChangeContinentPalaceType_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspChangeContinentPalaceType_data, REC_RspChangeContinentPalaceType_data)

#define REC_ReqSetOneWord_data(F) \
  F(std::optional<std::string>, OneWord, NONE)
CLIENT_RECORD(ReqSetOneWord_data, REC_ReqSetOneWord_data)

#define REC_RspSetOneWord_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspSetOneWord_data, REC_RspSetOneWord_data)

#define REC_ReqGetAllianceWonderDetailInfo_data(F) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY)
CLIENT_RECORD(ReqGetAllianceWonderDetailInfo_data, REC_ReqGetAllianceWonderDetailInfo_data)

#define REC_RspGetAllianceWonderDetailInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::shared_ptr<::packet_client2continent::FieldAllianceWonderDetailInfo>, WonderInfo, NEW)
CLIENT_RECORD(RspGetAllianceWonderDetailInfo_data, REC_RspGetAllianceWonderDetailInfo_data)

#define REC_ReqGetWonderHistoryPage_data(F) \
  F(int64_t, Offset, NONE)
CLIENT_RECORD(ReqGetWonderHistoryPage_data, REC_ReqGetWonderHistoryPage_data)

#define REC_RspGetWonderHistoryPage_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::WonderHistoryInfo>>, WonderHistoryInfoList, EMPTY)
CLIENT_RECORD(RspGetWonderHistoryPage_data, REC_RspGetWonderHistoryPage_data)

#define REC_ReqGetWonderInfoByFOType_data(F) \
  F(uint16_t, FOType, NONE)
CLIENT_RECORD(ReqGetWonderInfoByFOType_data, REC_ReqGetWonderInfoByFOType_data)

#define REC_RspGetWonderInfoByFOType_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::AllianceWonderInfo>>, WonderInfoList, EMPTY)
CLIENT_RECORD(RspGetWonderInfoByFOType_data, REC_RspGetWonderInfoByFOType_data)

#define REC_ReqGetWonderGuardianInfoByFOType_data(F) \
  F(uint16_t, FOType, NONE)
CLIENT_RECORD(ReqGetWonderGuardianInfoByFOType_data, REC_ReqGetWonderGuardianInfoByFOType_data)

#define REC_RspGetWonderGuardianInfoByFOType_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::WonderGuardianInfo>>, WonderGuardianInfoList, EMPTY)
CLIENT_RECORD(RspGetWonderGuardianInfoByFOType_data, REC_RspGetWonderGuardianInfoByFOType_data)

#define REC_ReqSetWonderGuardian_data(F) \
  F(uint16_t, FOType, NONE) \
  F(uint16_t, WOGType, NONE) \
  F(std::optional<std::string>, LordUUID, NONE)
CLIENT_RECORD(ReqSetWonderGuardian_data, REC_ReqSetWonderGuardian_data)

#define REC_RspSetWonderGuardian_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspSetWonderGuardian_data, REC_RspSetWonderGuardian_data)

#define REC_ReqClearWonderGuardian_data(F) \
  F(uint16_t, FOType, NONE) \
  F(uint16_t, WOGType, NONE)
CLIENT_RECORD(ReqClearWonderGuardian_data, REC_ReqClearWonderGuardian_data)

#define REC_RspClearWonderGuardian_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspClearWonderGuardian_data, REC_RspClearWonderGuardian_data)

#define REC_ReqGetWonderHistoryPageByFOType_data(F) \
  F(uint16_t, FOType, NONE) \
  F(int64_t, Offset, NONE)
CLIENT_RECORD(ReqGetWonderHistoryPageByFOType_data, REC_ReqGetWonderHistoryPageByFOType_data)

#define REC_RspGetWonderHistoryPageByFOType_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::WonderHistoryInfo>>, WonderHistoryInfoList, EMPTY)
CLIENT_RECORD(RspGetWonderHistoryPageByFOType_data, REC_RspGetWonderHistoryPageByFOType_data)

#define REC_ReqGetRaidMonsterPos_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetRaidMonsterPos_data, REC_ReqGetRaidMonsterPos_data)

#define REC_RspGetRaidMonsterPos_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::FieldPos>>, RaidMonsterPosInfo, EMPTY)
CLIENT_RECORD(RspGetRaidMonsterPos_data, REC_RspGetRaidMonsterPos_data)

#define REC_ReqGetWorldTreasureInfo_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetWorldTreasureInfo_data, REC_ReqGetWorldTreasureInfo_data)

#define REC_RspGetWorldTreasureInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(int64_t, StartTime, NONE) \
  F(bool, IsOn, NONE) \
  F(std::optional<std::vector<::packet_client2continent::WorldTreasureOwnerInfo>>, OwnerInfos, EMPTY)
CLIENT_RECORD(RspGetWorldTreasureInfo_data, REC_RspGetWorldTreasureInfo_data)

#define REC_ReqGetWorldTreasureHistory_data(F) \
  F(int64_t, Offset, NONE)
CLIENT_RECORD(ReqGetWorldTreasureHistory_data, REC_ReqGetWorldTreasureHistory_data)

#define REC_RspGetWorldTreasureHistory_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::WorldTreasureHistoryInfo>>, Historys, EMPTY)
CLIENT_RECORD(RspGetWorldTreasureHistory_data, REC_RspGetWorldTreasureHistory_data)

#define REC_ReqGetWorldTreasureSkillCoolTimeInfo_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetWorldTreasureSkillCoolTimeInfo_data, REC_ReqGetWorldTreasureSkillCoolTimeInfo_data)

#define REC_RspGetWorldTreasureSkillCoolTimeInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::WorldTreasureSkillCoolTimeInfo>>, SkillCoolTimeList, EMPTY)
CLIENT_RECORD(RspGetWorldTreasureSkillCoolTimeInfo_data, REC_RspGetWorldTreasureSkillCoolTimeInfo_data)

#define REC_ReqUseWorldTreasureSkill_data(F) \
  F(uint16_t, WorldTreasureType, NONE) \
  F(uint16_t, SlotType, NONE) \
  F(bool, IsModeOn, NONE) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY)
CLIENT_RECORD(ReqUseWorldTreasureSkill_data, REC_ReqUseWorldTreasureSkill_data)

#define REC_RspUseWorldTreasureSkill_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::InvenItem>>, RewardItemList, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::UnitObj>>, RewardUnitList, EMPTY)
CLIENT_RECORD(RspUseWorldTreasureSkill_data, REC_RspUseWorldTreasureSkill_data)

#define REC_ReqGetDurationActiveSkillInfo_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetDurationActiveSkillInfo_data, REC_ReqGetDurationActiveSkillInfo_data)

#define REC_RspGetDurationActiveSkillInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::DurationActive>>, DurationActiveList, EMPTY)
CLIENT_RECORD(RspGetDurationActiveSkillInfo_data, REC_RspGetDurationActiveSkillInfo_data)

#define REC_ReqGetMonsterInvadeInfo_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetMonsterInvadeInfo_data, REC_ReqGetMonsterInvadeInfo_data)

#define REC_RspGetMonsterInvadeInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(bool, CanJoinEvent, NONE)
CLIENT_RECORD(RspGetMonsterInvadeInfo_data, REC_RspGetMonsterInvadeInfo_data)

#define REC_ReqStartMonsterInvade_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqStartMonsterInvade_data, REC_ReqStartMonsterInvade_data)

#define REC_RspStartMonsterInvade_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspStartMonsterInvade_data, REC_RspStartMonsterInvade_data)

#define REC_ReqGetLordConquestInfo_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetLordConquestInfo_data, REC_ReqGetLordConquestInfo_data)

#define REC_RspGetLordConquestInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(uint16_t, ContentScheduleDayType, NONE) \
  F(std::optional<std::vector<::packet_client2continent::LordConquestInfo>>, ConquestInfo, EMPTY) \
  F(std::shared_ptr<::packet_client2continent::InvenItem>, FreeTicket, NEW)
CLIENT_RECORD(RspGetLordConquestInfo_data, REC_RspGetLordConquestInfo_data)

#define REC_ReqGetConquestTileInfoByArea_data(F) \
  F(uint16_t, ExplorationType, NONE)
CLIENT_RECORD(ReqGetConquestTileInfoByArea_data, REC_ReqGetConquestTileInfoByArea_data)

#define REC_RspGetConquestTileInfoByArea_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(uint16_t, ExplorationType, NONE) \
  F(std::optional<std::vector<uint64_t>>, TileMap, EMPTY)
CLIENT_RECORD(RspGetConquestTileInfoByArea_data, REC_RspGetConquestTileInfoByArea_data)

#define REC_ReqConquestExplore_data(F) \
  F(uint16_t, ExplorationType, NONE) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY)
CLIENT_RECORD(ReqConquestExplore_data, REC_ReqConquestExplore_data)

#define REC_RspConquestExplore_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::InvenItem>>, RewardItemList, EMPTY)
CLIENT_RECORD(RspConquestExplore_data, REC_RspConquestExplore_data)

#define REC_ReqConquestUpgradeIsland_data(F) \
  F(uint16_t, ExplorationType, NONE) \
  F(uint16_t, IslandType, NONE)
CLIENT_RECORD(ReqConquestUpgradeIsland_data, REC_ReqConquestUpgradeIsland_data)

#define REC_RspConquestUpgradeIsland_data(F) \
  F(bool, IsSuccess, NONE) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspConquestUpgradeIsland_data, REC_RspConquestUpgradeIsland_data)

#define REC_ReqConquestResetUpgradeByUseTicket_data(F) \
  F(uint16_t, ExplorationType, NONE) \
  F(uint16_t, IslandType, NONE)
CLIENT_RECORD(ReqConquestResetUpgradeByUseTicket_data, REC_ReqConquestResetUpgradeByUseTicket_data)

#define REC_RspConquestResetUpgradeByUseTicket_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspConquestResetUpgradeByUseTicket_data, REC_RspConquestResetUpgradeByUseTicket_data)

#define REC_ReqTakeConquestDailyProfitReward_data(F) \
  F(uint16_t, ExplorationType, NONE)
CLIENT_RECORD(ReqTakeConquestDailyProfitReward_data, REC_ReqTakeConquestDailyProfitReward_data)

#define REC_RspTakeConquestDailyProfitReward_data(F) \
  F(std::shared_ptr<::packet_client2continent::InvenItem>, Profit, NEW) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspTakeConquestDailyProfitReward_data, REC_RspTakeConquestDailyProfitReward_data)

#define REC_ReqLordRankInfoListBy_data(F) \
  F(std::optional<std::vector<uint16_t>>, RankingTypeList, EMPTY)
CLIENT_RECORD(ReqLordRankInfoListBy_data, REC_ReqLordRankInfoListBy_data)

#define REC_RspLordRankInfoListBy_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::LordRankingInfo>>, LordRankingList, EMPTY)
CLIENT_RECORD(RspLordRankInfoListBy_data, REC_RspLordRankInfoListBy_data)

// clang-format on

}  // namespace packet_client2continent
