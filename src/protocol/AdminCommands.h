// Requests and replies of administrative, unsent and other-family commands.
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
#include "protocol/CoreRecords.h"
#include "protocol/QuestEventRecords.h"
#include "protocol/SocialRecords.h"
#include "tables/enums/SystemEnums.h"

namespace packet_client2continent {

// clang-format off

#define REC_ReqAdminAddItem_data(F) \
  F(std::shared_ptr<::packet_client2continent::InvenItem>, Item, NEW)
// Declares the record from its REC_ list, where each F entry gives a type, a member name and a
// tag. The list is expanded again by CLIENT_RECORD_DEFINE in AdminCommands.cpp, so a field changed
// here reaches both. The tags follow the type throughout this header: shared_ptr records use NEW,
// optional vectors EMPTY, and Error members BYNAME, while NONE covers plain values and most
// strings. SECRET marks the session key, device and push identifiers of ReqInactiveLordLogin_data.
// Requests without arguments carry one uint8_t Dummy. Every list line but the last needs its
// trailing backslash, or the macro ends early.
CLIENT_RECORD(ReqAdminAddItem_data, REC_ReqAdminAddItem_data)

#define REC_RspAdminAddItem_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspAdminAddItem_data, REC_RspAdminAddItem_data)

#define REC_ReqAdminFillWallet_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqAdminFillWallet_data, REC_ReqAdminFillWallet_data)

#define REC_RspAdminFillWallet_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspAdminFillWallet_data, REC_RspAdminFillWallet_data)

#define REC_ReqAdminGetAllianceToken_data(F) \
  F(int64_t, Token, NONE)
CLIENT_RECORD(ReqAdminGetAllianceToken_data, REC_ReqAdminGetAllianceToken_data)

#define REC_RspAdminGetAllianceToken_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(int64_t, Token, NONE)
CLIENT_RECORD(RspAdminGetAllianceToken_data, REC_RspAdminGetAllianceToken_data)

#define REC_ReqAdminGetAllianceHonor_data(F) \
  F(int64_t, Honor, NONE)
CLIENT_RECORD(ReqAdminGetAllianceHonor_data, REC_ReqAdminGetAllianceHonor_data)

#define REC_RspAdminGetAllianceHonor_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(int64_t, Honor, NONE)
CLIENT_RECORD(RspAdminGetAllianceHonor_data, REC_RspAdminGetAllianceHonor_data)

#define REC_ReqAdminResetStatue_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqAdminResetStatue_data, REC_ReqAdminResetStatue_data)

#define REC_RspAdminResetStatue_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspAdminResetStatue_data, REC_RspAdminResetStatue_data)

#define REC_ReqAdminFillArtifact_data(F) \
  F(int32_t, Grade, NONE)
CLIENT_RECORD(ReqAdminFillArtifact_data, REC_ReqAdminFillArtifact_data)

#define REC_RspAdminFillArtifact_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspAdminFillArtifact_data, REC_RspAdminFillArtifact_data)

#define REC_ReqAdminFillMail_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqAdminFillMail_data, REC_ReqAdminFillMail_data)

#define REC_RspAdminFillMail_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspAdminFillMail_data, REC_RspAdminFillMail_data)

#define REC_ReqAdminActiveAllCashPackage_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqAdminActiveAllCashPackage_data, REC_ReqAdminActiveAllCashPackage_data)

#define REC_RspAdminActiveAllCashPackage_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspAdminActiveAllCashPackage_data, REC_RspAdminActiveAllCashPackage_data)

#define REC_ReqAdminForceRaidMonster_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqAdminForceRaidMonster_data, REC_ReqAdminForceRaidMonster_data)

#define REC_RspAdminForceRaidMonster_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspAdminForceRaidMonster_data, REC_RspAdminForceRaidMonster_data)

#define REC_ReqDemolishBuildingImmediately_data(F) \
  F(int32_t, BuildingPos, NONE)
CLIENT_RECORD(ReqDemolishBuildingImmediately_data, REC_ReqDemolishBuildingImmediately_data)

#define REC_RspDemolishBuildingImmediately_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspDemolishBuildingImmediately_data, REC_RspDemolishBuildingImmediately_data)

#define REC_ReqBoostResourceBuildingInPosByItem_data(F) \
  F(int32_t, BuildingPos, NONE)
CLIENT_RECORD(ReqBoostResourceBuildingInPosByItem_data, REC_ReqBoostResourceBuildingInPosByItem_data)

#define REC_RspBoostResourceBuildingInPosByItem_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(int64_t, BoostBeginTick, NONE)
CLIENT_RECORD(RspBoostResourceBuildingInPosByItem_data, REC_RspBoostResourceBuildingInPosByItem_data)

#define REC_ReqBoostResourceBuildingInPosByGoldCoin_data(F) \
  F(int32_t, BuildingPos, NONE)
CLIENT_RECORD(ReqBoostResourceBuildingInPosByGoldCoin_data, REC_ReqBoostResourceBuildingInPosByGoldCoin_data)

#define REC_RspBoostResourceBuildingInPosByGoldCoin_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(int64_t, BoostBeginTick, NONE)
CLIENT_RECORD(RspBoostResourceBuildingInPosByGoldCoin_data, REC_RspBoostResourceBuildingInPosByGoldCoin_data)

#define REC_ReqSetMailReadByCategory_data(F) \
  F(uint16_t, MailCategoryType, NONE)
CLIENT_RECORD(ReqSetMailReadByCategory_data, REC_ReqSetMailReadByCategory_data)

#define REC_RspSetMailReadByCategory_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspSetMailReadByCategory_data, REC_RspSetMailReadByCategory_data)

#define REC_ReqGetMailAttachedItems_data(F) \
  F(uint16_t, MailCategoryType, NONE) \
  F(std::optional<std::vector<std::string>>, MailUUIDs, EMPTY)
CLIENT_RECORD(ReqGetMailAttachedItems_data, REC_ReqGetMailAttachedItems_data)

#define REC_RspGetMailAttachedItems_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspGetMailAttachedItems_data, REC_RspGetMailAttachedItems_data)

#define REC_ReqGetQuillTalkGroupMemberInfo_data(F) \
  F(std::optional<std::string>, GroupUUID, NONE)
CLIENT_RECORD(ReqGetQuillTalkGroupMemberInfo_data, REC_ReqGetQuillTalkGroupMemberInfo_data)

#define REC_RspGetQuillTalkGroupMemberInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::LordProfile>>, MemberInfos, EMPTY)
CLIENT_RECORD(RspGetQuillTalkGroupMemberInfo_data, REC_RspGetQuillTalkGroupMemberInfo_data)

#define REC_ReqGetMyAllianceInfo_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetMyAllianceInfo_data, REC_ReqGetMyAllianceInfo_data)

#define REC_RspGetMyAllianceInfo_data(F) \
  F(std::shared_ptr<::packet_client2continent::MyAllianceInfo>, Info, NEW) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspGetMyAllianceInfo_data, REC_RspGetMyAllianceInfo_data)

#define REC_ReqAlliancePrivilegeFunction_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqAlliancePrivilegeFunction_data, REC_ReqAlliancePrivilegeFunction_data)

#define REC_RspAlliancePrivilegeFunction_data(F) \
  F(std::optional<std::vector<::packet_client2continent::AllianceGroup2Function>>, List, EMPTY) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspAlliancePrivilegeFunction_data, REC_RspAlliancePrivilegeFunction_data)

#define REC_ReqSendAllianceInviteTownMoveAppointedPos_data(F) \
  F(std::optional<std::string>, InviteLordID, NONE) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY)
CLIENT_RECORD(ReqSendAllianceInviteTownMoveAppointedPos_data, REC_ReqSendAllianceInviteTownMoveAppointedPos_data)

#define REC_RspSendAllianceInviteTownMoveAppointedPos_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspSendAllianceInviteTownMoveAppointedPos_data, REC_RspSendAllianceInviteTownMoveAppointedPos_data)

#define REC_ReqGetMainRecommendCashPackageInfo_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetMainRecommendCashPackageInfo_data, REC_ReqGetMainRecommendCashPackageInfo_data)

#define REC_RspGetMainRecommendCashPackageInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(bool, IsRemoveBand, NONE) \
  F(std::optional<std::vector<::packet_client2continent::MainRecommendCashPackageInfo>>, MainRecommend, EMPTY)
CLIENT_RECORD(RspGetMainRecommendCashPackageInfo_data, REC_RspGetMainRecommendCashPackageInfo_data)

#define REC_ReqResetSummonsPointCooldownWithGoldCoin_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqResetSummonsPointCooldownWithGoldCoin_data, REC_ReqResetSummonsPointCooldownWithGoldCoin_data)

#define REC_RspResetSummonsPointCooldownWithGoldCoin_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspResetSummonsPointCooldownWithGoldCoin_data, REC_RspResetSummonsPointCooldownWithGoldCoin_data)

#define REC_ReqInactiveLordLogin_data(F) \
  F(std::optional<std::string>, DataVer, NONE) \
  F(std::optional<std::string>, ProtocolVer, NONE) \
  F(std::optional<std::string>, WorldSessionkey, SECRET) \
  F(std::optional<std::string>, DeviceModel, NONE) \
  F(std::optional<std::string>, UDID, SECRET) \
  F(std::optional<std::string>, Platform, NONE) \
  F(std::optional<std::string>, OSVersion, NONE) \
  F(std::optional<std::string>, ApkVersion, NONE) \
  F(std::optional<std::string>, PushUserID, SECRET) \
  F(std::optional<std::string>, Device_id, SECRET) \
  F(std::optional<std::string>, Device_id_sdk, SECRET) \
  F(std::optional<std::string>, Language, NONE) \
  F(std::optional<std::string>, Country, NONE) \
  F(std::optional<std::string>, Progress_bar, NONE)
CLIENT_RECORD(ReqInactiveLordLogin_data, REC_ReqInactiveLordLogin_data)

#define REC_RspInactiveLordLogin_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::string>, LordID, NONE) \
  F(int32_t, ContinentChatRoomCount, NONE) \
  F(int64_t, FirstContinentEnterTime, NONE)
CLIENT_RECORD(RspInactiveLordLogin_data, REC_RspInactiveLordLogin_data)

#define REC_ReqGetLastRankingBy_data(F) \
  F(uint16_t, RankingType, NONE)
CLIENT_RECORD(ReqGetLastRankingBy_data, REC_ReqGetLastRankingBy_data)

#define REC_RspGetLastRankingBy_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(uint16_t, RankingType, NONE) \
  F(std::shared_ptr<::packet_client2continent::RankingInfoForActionPoint>, RankingInfo, NEW)
CLIENT_RECORD(RspGetLastRankingBy_data, REC_RspGetLastRankingBy_data)

#define REC_ReqGetOpenSlotEQItemInfo_data(F) \
  F(uint16_t, GroupType, NONE)
CLIENT_RECORD(ReqGetOpenSlotEQItemInfo_data, REC_ReqGetOpenSlotEQItemInfo_data)

#define REC_RspGetOpenSlotEQItemInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::OpenSlotEQItemInfo>>, OpenSlotItemList, EMPTY)
CLIENT_RECORD(RspGetOpenSlotEQItemInfo_data, REC_RspGetOpenSlotEQItemInfo_data)

#define REC_ReqGetSlotEQItemInvenInfo_data(F) \
  F(uint16_t, GroupType, NONE)
CLIENT_RECORD(ReqGetSlotEQItemInvenInfo_data, REC_ReqGetSlotEQItemInvenInfo_data)

#define REC_RspGetSlotEQItemInvenInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::SlotEQItemInvenInfo>>, InvenList, EMPTY)
CLIENT_RECORD(RspGetSlotEQItemInvenInfo_data, REC_RspGetSlotEQItemInvenInfo_data)

#define REC_ReqGetSlotEQItemCraftTechInfo_data(F) \
  F(uint16_t, EuqipItemType, NONE)
CLIENT_RECORD(ReqGetSlotEQItemCraftTechInfo_data, REC_ReqGetSlotEQItemCraftTechInfo_data)

#define REC_RspGetSlotEQItemCraftTechInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::SlotEQItemCraftInfo>>, CraftList, EMPTY)
CLIENT_RECORD(RspGetSlotEQItemCraftTechInfo_data, REC_RspGetSlotEQItemCraftTechInfo_data)

#define REC_ReqAccelerateGreatmanSkillUpgrade_data(F) \
  F(std::shared_ptr<::packet_client2continent::InvenItem>, UseItem, NEW)
CLIENT_RECORD(ReqAccelerateGreatmanSkillUpgrade_data, REC_ReqAccelerateGreatmanSkillUpgrade_data)

#define REC_RspAccelerateGreatmanSkillUpgrade_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspAccelerateGreatmanSkillUpgrade_data, REC_RspAccelerateGreatmanSkillUpgrade_data)

// clang-format on

}  // namespace packet_client2continent
