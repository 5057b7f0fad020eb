// Requests and replies of running an alliance.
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
#include "protocol/SocialRecords.h"
#include "tables/enums/SystemEnums.h"

namespace packet_client2continent {

// clang-format off

#define REC_ReqMakeAlliance_data(F) \
  F(std::optional<std::string>, Name, NONE) \
  F(std::optional<std::string>, Declare, NONE) \
  F(uint16_t, Language, NONE)
// Declares the messages for founding, joining, managing and leaving an alliance, plus its help,
// shops, polls, bookmarks and invitations. Each message is a field list macro taking F, which
// CLIENT_RECORD receives with the type name, so a field is added or changed in the list alone. The
// third argument of F follows the field's type: EMPTY for vectors, NEW for shared_ptr records,
// BYNAME for ErrorCode, and NONE for strings, numbers and bool. Requests with nothing to ask carry
// a single uint8_t Dummy. Error is last in some replies and first in others, so no code may assume
// its position.
CLIENT_RECORD(ReqMakeAlliance_data, REC_ReqMakeAlliance_data)

#define REC_RspMakeAlliance_data(F) \
  F(std::optional<std::string>, AllianceUUID, NONE) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspMakeAlliance_data, REC_RspMakeAlliance_data)

#define REC_ReqDisbandAlliance_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqDisbandAlliance_data, REC_ReqDisbandAlliance_data)

#define REC_RspDisbandAlliance_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspDisbandAlliance_data, REC_RspDisbandAlliance_data)

#define REC_ReqAllianceListByPower4Join_data(F) \
  F(int32_t, Page, NONE)
CLIENT_RECORD(ReqAllianceListByPower4Join_data, REC_ReqAllianceListByPower4Join_data)

#define REC_RspAllianceListByPower4Join_data(F) \
  F(std::optional<std::vector<::packet_client2continent::AllianceInfo4Join>>, List, EMPTY) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspAllianceListByPower4Join_data, REC_RspAllianceListByPower4Join_data)

#define REC_ReqSearchAllianceNameIniByPower4Join_data(F) \
  F(std::optional<std::string>, SearchWord, NONE) \
  F(int32_t, Page, NONE)
CLIENT_RECORD(ReqSearchAllianceNameIniByPower4Join_data, REC_ReqSearchAllianceNameIniByPower4Join_data)

#define REC_RspSearchAllianceNameIniByPower4Join_data(F) \
  F(std::optional<std::vector<::packet_client2continent::AllianceInfo4Join>>, List, EMPTY) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspSearchAllianceNameIniByPower4Join_data, REC_RspSearchAllianceNameIniByPower4Join_data)

#define REC_ReqAllianceInfoByName_data(F) \
  F(std::optional<std::string>, AllianceName, NONE)
CLIENT_RECORD(ReqAllianceInfoByName_data, REC_ReqAllianceInfoByName_data)

#define REC_RspAllianceInfoByName_data(F) \
  F(std::shared_ptr<::packet_client2continent::AllianceInfo4Join>, Info, NEW) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspAllianceInfoByName_data, REC_RspAllianceInfoByName_data)

#define REC_ReqAllianceInfoByInitial_data(F) \
  F(std::optional<std::string>, AllianceInitial, NONE)
CLIENT_RECORD(ReqAllianceInfoByInitial_data, REC_ReqAllianceInfoByInitial_data)

#define REC_RspAllianceInfoByInitial_data(F) \
  F(std::shared_ptr<::packet_client2continent::AllianceInfo4Join>, Info, NEW) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspAllianceInfoByInitial_data, REC_RspAllianceInfoByInitial_data)

#define REC_ReqAllianceInfoByUUID_data(F) \
  F(std::optional<std::string>, AllianceUUID, NONE)
CLIENT_RECORD(ReqAllianceInfoByUUID_data, REC_ReqAllianceInfoByUUID_data)

#define REC_RspAllianceInfoByUUID_data(F) \
  F(std::shared_ptr<::packet_client2continent::AllianceInfo4Join>, Info, NEW) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspAllianceInfoByUUID_data, REC_RspAllianceInfoByUUID_data)

#define REC_ReqRankingAllianceListBy_data(F) \
  F(uint16_t, RankingType, NONE) \
  F(int32_t, Page, NONE)
CLIENT_RECORD(ReqRankingAllianceListBy_data, REC_ReqRankingAllianceListBy_data)

#define REC_RspRankingAllianceListBy_data(F) \
  F(int32_t, Ranking, NONE) \
  F(std::optional<std::vector<::packet_client2continent::AllianceInfo4Ranking>>, AllianceList, EMPTY) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspRankingAllianceListBy_data, REC_RspRankingAllianceListBy_data)

#define REC_ReqUpdateAllianceDeclare_data(F) \
  F(std::optional<std::string>, Declare, NONE)
CLIENT_RECORD(ReqUpdateAllianceDeclare_data, REC_ReqUpdateAllianceDeclare_data)

#define REC_RspUpdateAllianceDeclare_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspUpdateAllianceDeclare_data, REC_RspUpdateAllianceDeclare_data)

#define REC_ReqUpdateAllianceAdmissionType_data(F) \
  F(uint16_t, AllianceAdmissionType, NONE) \
  F(uint8_t, TownLevel, NONE) \
  F(int64_t, Power, NONE)
CLIENT_RECORD(ReqUpdateAllianceAdmissionType_data, REC_ReqUpdateAllianceAdmissionType_data)

#define REC_RspUpdateAllianceAdmissionType_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspUpdateAllianceAdmissionType_data, REC_RspUpdateAllianceAdmissionType_data)

#define REC_ReqChangeAllianceName_data(F) \
  F(std::optional<std::string>, Name, NONE)
CLIENT_RECORD(ReqChangeAllianceName_data, REC_ReqChangeAllianceName_data)

#define REC_RspChangeAllianceName_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspChangeAllianceName_data, REC_RspChangeAllianceName_data)

#define REC_ReqChangeAllianceInitial_data(F) \
  F(std::optional<std::string>, Initial, NONE)
CLIENT_RECORD(ReqChangeAllianceInitial_data, REC_ReqChangeAllianceInitial_data)

#define REC_RspChangeAllianceInitial_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspChangeAllianceInitial_data, REC_RspChangeAllianceInitial_data)

#define REC_ReqChangeAllianceLanguage_data(F) \
  F(uint16_t, Language, NONE)
CLIENT_RECORD(ReqChangeAllianceLanguage_data, REC_ReqChangeAllianceLanguage_data)

#define REC_RspChangeAllianceLanguage_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspChangeAllianceLanguage_data, REC_RspChangeAllianceLanguage_data)

#define REC_ReqAlliancePrivilegeLevelNamesByAllianceUUID_data(F) \
  F(std::optional<std::string>, AllianceUUID, NONE)
CLIENT_RECORD(ReqAlliancePrivilegeLevelNamesByAllianceUUID_data, REC_ReqAlliancePrivilegeLevelNamesByAllianceUUID_data)

#define REC_RspAlliancePrivilegeLevelNamesByAllianceUUID_data(F) \
  F(std::optional<std::vector<std::string>>, Names, EMPTY) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspAlliancePrivilegeLevelNamesByAllianceUUID_data, REC_RspAlliancePrivilegeLevelNamesByAllianceUUID_data)

#define REC_ReqChangeAlliancePrivilegeLevelNames_data(F) \
  F(std::optional<std::vector<std::string>>, Names, EMPTY)
CLIENT_RECORD(ReqChangeAlliancePrivilegeLevelNames_data, REC_ReqChangeAlliancePrivilegeLevelNames_data)

#define REC_RspChangeAlliancePrivilegeLevelNames_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspChangeAlliancePrivilegeLevelNames_data, REC_RspChangeAlliancePrivilegeLevelNames_data)

#define REC_ReqChangeAllianceFortressName_data(F) \
  F(uint16_t, FOType, NONE) \
  F(std::optional<std::string>, Name, NONE)
CLIENT_RECORD(ReqChangeAllianceFortressName_data, REC_ReqChangeAllianceFortressName_data)

#define REC_RspChangeAllianceFortressName_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspChangeAllianceFortressName_data, REC_RspChangeAllianceFortressName_data)

#define REC_ReqChangeAllianceSymbol_data(F) \
  F(std::optional<std::vector<::packet_client2continent::AllianceSymbolOptionData>>, Symbol, EMPTY)
CLIENT_RECORD(ReqChangeAllianceSymbol_data, REC_ReqChangeAllianceSymbol_data)

#define REC_RspChangeAllianceSymbol_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspChangeAllianceSymbol_data, REC_RspChangeAllianceSymbol_data)

#define REC_ReqUpdateAlliancePrivilegeFunction_data(F) \
  F(std::optional<std::vector<::packet_client2continent::AllianceGroup2Function>>, List, EMPTY)
CLIENT_RECORD(ReqUpdateAlliancePrivilegeFunction_data, REC_ReqUpdateAlliancePrivilegeFunction_data)

#define REC_RspUpdateAlliancePrivilegeFunction_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspUpdateAlliancePrivilegeFunction_data, REC_RspUpdateAlliancePrivilegeFunction_data)

#define REC_ReqUpdateAllianceNotice_data(F) \
  F(std::optional<std::string>, Notice, NONE)
CLIENT_RECORD(ReqUpdateAllianceNotice_data, REC_ReqUpdateAllianceNotice_data)

#define REC_RspUpdateAllianceNotice_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspUpdateAllianceNotice_data, REC_RspUpdateAllianceNotice_data)

#define REC_ReqApplyToAlliance_data(F) \
  F(std::optional<std::string>, AllianceUUID, NONE) \
  F(std::optional<std::string>, Intro, NONE)
CLIENT_RECORD(ReqApplyToAlliance_data, REC_ReqApplyToAlliance_data)

#define REC_RspApplyToAlliance_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspApplyToAlliance_data, REC_RspApplyToAlliance_data)

#define REC_ReqAllianceAdmissionList_data(F) \
  F(int32_t, Page, NONE)
CLIENT_RECORD(ReqAllianceAdmissionList_data, REC_ReqAllianceAdmissionList_data)

#define REC_RspAllianceAdmissionList_data(F) \
  F(std::optional<std::vector<::packet_client2continent::AllianceAdmission>>, List, EMPTY) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspAllianceAdmissionList_data, REC_RspAllianceAdmissionList_data)

#define REC_ReqApproveAllianceAdmission_data(F) \
  F(std::optional<std::string>, AllianceAdmissionUUID, NONE)
CLIENT_RECORD(ReqApproveAllianceAdmission_data, REC_ReqApproveAllianceAdmission_data)

#define REC_RspApproveAllianceAdmission_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspApproveAllianceAdmission_data, REC_RspApproveAllianceAdmission_data)

#define REC_ReqRejectAllianceAdmission_data(F) \
  F(std::optional<std::string>, AllianceAdmissionUUID, NONE)
CLIENT_RECORD(ReqRejectAllianceAdmission_data, REC_ReqRejectAllianceAdmission_data)

#define REC_RspRejectAllianceAdmission_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspRejectAllianceAdmission_data, REC_RspRejectAllianceAdmission_data)

#define REC_ReqAllianceMemberPublicList_data(F) \
  F(std::optional<std::string>, AllianceUUID, NONE)
CLIENT_RECORD(ReqAllianceMemberPublicList_data, REC_ReqAllianceMemberPublicList_data)

#define REC_RspAllianceMemberPublicList_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::AllianceLordProfile>>, List, EMPTY)
CLIENT_RECORD(RspAllianceMemberPublicList_data, REC_RspAllianceMemberPublicList_data)

#define REC_ReqAllianceMemberPrivateList_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqAllianceMemberPrivateList_data, REC_ReqAllianceMemberPrivateList_data)

#define REC_RspAllianceMemberPrivateList_data(F) \
  F(std::optional<std::vector<::packet_client2continent::AllianceLordProfile>>, List, EMPTY) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspAllianceMemberPrivateList_data, REC_RspAllianceMemberPrivateList_data)

#define REC_ReqKickAllianceMember_data(F) \
  F(std::optional<std::string>, LordID, NONE)
CLIENT_RECORD(ReqKickAllianceMember_data, REC_ReqKickAllianceMember_data)

#define REC_RspKickAllianceMember_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspKickAllianceMember_data, REC_RspKickAllianceMember_data)

#define REC_ReqLeaveAlliance_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqLeaveAlliance_data, REC_ReqLeaveAlliance_data)

#define REC_RspLeaveAlliance_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspLeaveAlliance_data, REC_RspLeaveAlliance_data)

#define REC_ReqGiveAllianceLeader_data(F) \
  F(std::optional<std::string>, LordID, NONE)
CLIENT_RECORD(ReqGiveAllianceLeader_data, REC_ReqGiveAllianceLeader_data)

#define REC_RspGiveAllianceLeader_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspGiveAllianceLeader_data, REC_RspGiveAllianceLeader_data)

#define REC_ReqBuyAllianceLeader_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqBuyAllianceLeader_data, REC_ReqBuyAllianceLeader_data)

#define REC_RspBuyAllianceLeader_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspBuyAllianceLeader_data, REC_RspBuyAllianceLeader_data)

#define REC_ReqUpAllianceMemberPrivilegeGroupLevel_data(F) \
  F(std::optional<std::string>, LordID, NONE)
CLIENT_RECORD(ReqUpAllianceMemberPrivilegeGroupLevel_data, REC_ReqUpAllianceMemberPrivilegeGroupLevel_data)

#define REC_RspUpAllianceMemberPrivilegeGroupLevel_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspUpAllianceMemberPrivilegeGroupLevel_data, REC_RspUpAllianceMemberPrivilegeGroupLevel_data)

#define REC_ReqDownAllianceMemberPrivilegeGroupLevel_data(F) \
  F(std::optional<std::string>, LordID, NONE)
CLIENT_RECORD(ReqDownAllianceMemberPrivilegeGroupLevel_data, REC_ReqDownAllianceMemberPrivilegeGroupLevel_data)

#define REC_RspDownAllianceMemberPrivilegeGroupLevel_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspDownAllianceMemberPrivilegeGroupLevel_data, REC_RspDownAllianceMemberPrivilegeGroupLevel_data)

#define REC_ReqSendAllianceInviteTownMoveNearfield_data(F) \
  F(std::optional<std::string>, InviteLordID, NONE)
CLIENT_RECORD(ReqSendAllianceInviteTownMoveNearfield_data, REC_ReqSendAllianceInviteTownMoveNearfield_data)

#define REC_RspSendAllianceInviteTownMoveNearfield_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspSendAllianceInviteTownMoveNearfield_data, REC_RspSendAllianceInviteTownMoveNearfield_data)

#define REC_ReqGetAllianceHelpList_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetAllianceHelpList_data, REC_ReqGetAllianceHelpList_data)

#define REC_RspGetAllianceHelpList_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::AllianceHelp>>, HelpList, EMPTY)
CLIENT_RECORD(RspGetAllianceHelpList_data, REC_RspGetAllianceHelpList_data)

#define REC_ReqGetMyRequestAllianceHelpList_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetMyRequestAllianceHelpList_data, REC_ReqGetMyRequestAllianceHelpList_data)

#define REC_RspGetMyRequestAllianceHelpList_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<uint16_t>>, AlreadyRequestHelpTypes, EMPTY)
CLIENT_RECORD(RspGetMyRequestAllianceHelpList_data, REC_RspGetMyRequestAllianceHelpList_data)

#define REC_ReqGiveAllianceHelp_data(F) \
  F(std::optional<std::string>, HelpUUID, NONE)
CLIENT_RECORD(ReqGiveAllianceHelp_data, REC_ReqGiveAllianceHelp_data)

#define REC_RspGiveAllianceHelp_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspGiveAllianceHelp_data, REC_RspGiveAllianceHelp_data)

#define REC_ReqGiveAllAllianceHelp_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGiveAllAllianceHelp_data, REC_ReqGiveAllAllianceHelp_data)

#define REC_RspGiveAllAllianceHelp_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspGiveAllAllianceHelp_data, REC_RspGiveAllAllianceHelp_data)

#define REC_ReqGetListShopByAllianceHonor_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetListShopByAllianceHonor_data, REC_ReqGetListShopByAllianceHonor_data)

#define REC_RspGetListShopByAllianceHonor_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(int64_t, AllianceToken, NONE) \
  F(std::optional<std::vector<::packet_client2continent::AllianceHonorShopGoodsInfo>>, GoodsInfo, EMPTY)
CLIENT_RECORD(RspGetListShopByAllianceHonor_data, REC_RspGetListShopByAllianceHonor_data)

#define REC_ReqBuyAtShopByAllianceToken_data(F) \
  F(uint16_t, GoodsType, NONE) \
  F(int32_t, Amount, NONE)
CLIENT_RECORD(ReqBuyAtShopByAllianceToken_data, REC_ReqBuyAtShopByAllianceToken_data)

#define REC_RspBuyAtShopByAllianceToken_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspBuyAtShopByAllianceToken_data, REC_RspBuyAtShopByAllianceToken_data)

#define REC_ReqBuyAtShopByAllianceHonor_data(F) \
  F(uint16_t, GoodsType, NONE) \
  F(int32_t, Amount, NONE)
CLIENT_RECORD(ReqBuyAtShopByAllianceHonor_data, REC_ReqBuyAtShopByAllianceHonor_data)

#define REC_RspBuyAtShopByAllianceHonor_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspBuyAtShopByAllianceHonor_data, REC_RspBuyAtShopByAllianceHonor_data)

#define REC_ReqGetHistoryShopByAllianceToken_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetHistoryShopByAllianceToken_data, REC_ReqGetHistoryShopByAllianceToken_data)

#define REC_RspGetHistoryShopByAllianceToken_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::AllianceShopHistory>>, ShopHistory, EMPTY)
CLIENT_RECORD(RspGetHistoryShopByAllianceToken_data, REC_RspGetHistoryShopByAllianceToken_data)

#define REC_ReqGetHistoryShopByAllianceHonor_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetHistoryShopByAllianceHonor_data, REC_ReqGetHistoryShopByAllianceHonor_data)

#define REC_RspGetHistoryShopByAllianceHonor_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::AllianceShopHistory>>, ShopHistory, EMPTY)
CLIENT_RECORD(RspGetHistoryShopByAllianceHonor_data, REC_RspGetHistoryShopByAllianceHonor_data)

#define REC_ReqAllianceStartNewPoll_data(F) \
  F(std::optional<std::string>, Msg, NONE)
CLIENT_RECORD(ReqAllianceStartNewPoll_data, REC_ReqAllianceStartNewPoll_data)

#define REC_RspAllianceStartNewPoll_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspAllianceStartNewPoll_data, REC_RspAllianceStartNewPoll_data)

#define REC_ReqAlliancePollVote_data(F) \
  F(int32_t, PollID, NONE) \
  F(bool, Vote, NONE)
CLIENT_RECORD(ReqAlliancePollVote_data, REC_ReqAlliancePollVote_data)

#define REC_RspAlliancePollVote_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspAlliancePollVote_data, REC_RspAlliancePollVote_data)

#define REC_ReqAddAllianceBookmark_data(F) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY) \
  F(uint16_t, MarkImageType, NONE) \
  F(std::optional<std::string>, Msg, NONE)
CLIENT_RECORD(ReqAddAllianceBookmark_data, REC_ReqAddAllianceBookmark_data)

#define REC_RspAddAllianceBookmark_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspAddAllianceBookmark_data, REC_RspAddAllianceBookmark_data)

#define REC_ReqDelAllianceBookmark_data(F) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY)
CLIENT_RECORD(ReqDelAllianceBookmark_data, REC_ReqDelAllianceBookmark_data)

#define REC_RspDelAllianceBookmark_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspDelAllianceBookmark_data, REC_RspDelAllianceBookmark_data)

#define REC_ReqGetAllianceBookmarkList_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetAllianceBookmarkList_data, REC_ReqGetAllianceBookmarkList_data)

#define REC_RspGetAllianceBookmarkList_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::AllianceBookmark>>, BookmarkList, EMPTY)
CLIENT_RECORD(RspGetAllianceBookmarkList_data, REC_RspGetAllianceBookmarkList_data)

#define REC_ReqNoAllianceLordList_data(F) \
  F(int32_t, Page, NONE)
CLIENT_RECORD(ReqNoAllianceLordList_data, REC_ReqNoAllianceLordList_data)

#define REC_RspNoAllianceLordList_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::NoAllianceLordInfo>>, LordList, EMPTY)
CLIENT_RECORD(RspNoAllianceLordList_data, REC_RspNoAllianceLordList_data)

#define REC_ReqSearchNoAllianceLordList_data(F) \
  F(std::optional<std::string>, SearchWord, NONE) \
  F(int32_t, Page, NONE)
CLIENT_RECORD(ReqSearchNoAllianceLordList_data, REC_ReqSearchNoAllianceLordList_data)

#define REC_RspSearchNoAllianceLordList_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::NoAllianceLordInfo>>, LordList, EMPTY)
CLIENT_RECORD(RspSearchNoAllianceLordList_data, REC_RspSearchNoAllianceLordList_data)

#define REC_ReqSendAllianceInviteMail_data(F) \
  F(std::optional<std::string>, LordID, NONE)
CLIENT_RECORD(ReqSendAllianceInviteMail_data, REC_ReqSendAllianceInviteMail_data)

#define REC_RspSendAllianceInviteMail_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspSendAllianceInviteMail_data, REC_RspSendAllianceInviteMail_data)

#define REC_ReqAcceptAllianceInviteMail_data(F) \
  F(std::optional<std::string>, AllianceUUID, NONE) \
  F(std::optional<std::string>, CouponCode, NONE)
CLIENT_RECORD(ReqAcceptAllianceInviteMail_data, REC_ReqAcceptAllianceInviteMail_data)

#define REC_RspAcceptAllianceInviteMail_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspAcceptAllianceInviteMail_data, REC_RspAcceptAllianceInviteMail_data)

#define REC_ReqAllianceAdvertiseByGoldCoin_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqAllianceAdvertiseByGoldCoin_data, REC_ReqAllianceAdvertiseByGoldCoin_data)

#define REC_RspAllianceAdvertiseByGoldCoin_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspAllianceAdvertiseByGoldCoin_data, REC_RspAllianceAdvertiseByGoldCoin_data)

#define REC_ReqGetAllianceAdvertiseMessage_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetAllianceAdvertiseMessage_data, REC_ReqGetAllianceAdvertiseMessage_data)

#define REC_RspGetAllianceAdvertiseMessage_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::shared_ptr<::packet_client2continent::AllianceAdvertiseMessage>, AlAdMsg, NEW)
CLIENT_RECORD(RspGetAllianceAdvertiseMessage_data, REC_RspGetAllianceAdvertiseMessage_data)

#define REC_ReqTakeQuestPointReward_data(F) \
  F(uint16_t, QuestRecycleType, NONE) \
  F(uint16_t, RewardStep, NONE)
CLIENT_RECORD(ReqTakeQuestPointReward_data, REC_ReqTakeQuestPointReward_data)

#define REC_RspTakeQuestPointReward_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspTakeQuestPointReward_data, REC_RspTakeQuestPointReward_data)

#define REC_ReqChangeAllianceNationalFlag_data(F) \
  F(uint16_t, NationalFlag, NONE)
CLIENT_RECORD(ReqChangeAllianceNationalFlag_data, REC_ReqChangeAllianceNationalFlag_data)

#define REC_RspChangeAllianceNationalFlag_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspChangeAllianceNationalFlag_data, REC_RspChangeAllianceNationalFlag_data)

#define REC_ReqGetAllianceMissionInfo_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetAllianceMissionInfo_data, REC_ReqGetAllianceMissionInfo_data)

#define REC_RspGetAllianceMissionInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(int32_t, Point, NONE) \
  F(uint16_t, LastAllianceMissionGradeType, NONE) \
  F(int32_t, RewardTakeCount, NONE)
CLIENT_RECORD(RspGetAllianceMissionInfo_data, REC_RspGetAllianceMissionInfo_data)

#define REC_ReqTakeAllianceMissionReward_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqTakeAllianceMissionReward_data, REC_ReqTakeAllianceMissionReward_data)

#define REC_RspTakeAllianceMissionReward_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(int32_t, GoldCoin, NONE)
CLIENT_RECORD(RspTakeAllianceMissionReward_data, REC_RspTakeAllianceMissionReward_data)

#define REC_ReqGetRecommendAllianceInfoList_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetRecommendAllianceInfoList_data, REC_ReqGetRecommendAllianceInfoList_data)

#define REC_RspGetRecommendAllianceInfoList_data(F) \
  F(std::optional<std::vector<::packet_client2continent::RecommendAllianceInfo4Ranking>>, AllianceList, EMPTY) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspGetRecommendAllianceInfoList_data, REC_RspGetRecommendAllianceInfoList_data)

#define REC_ReqNoAllianceRecommendLordList_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqNoAllianceRecommendLordList_data, REC_ReqNoAllianceRecommendLordList_data)

#define REC_RspNoAllianceRecommendLordList_data(F) \
  F(std::optional<std::vector<::packet_client2continent::NoAllianceLordInfo>>, LordList, EMPTY) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspNoAllianceRecommendLordList_data, REC_RspNoAllianceRecommendLordList_data)

#define REC_ReqGetAlFameGradeContributeInfo_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetAlFameGradeContributeInfo_data, REC_ReqGetAlFameGradeContributeInfo_data)

#define REC_RspGetAlFameGradeContributeInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(uint16_t, UseResourceType, NONE) \
  F(std::optional<std::vector<::packet_client2continent::AllianceFameGradeContributeSlotInfo>>, AlFameGradeContributeSlotInfoList, EMPTY)
CLIENT_RECORD(RspGetAlFameGradeContributeInfo_data, REC_RspGetAlFameGradeContributeInfo_data)

#define REC_ReqContributeForAlFameGrade_data(F) \
  F(uint16_t, AlFameGradeContributeSlotType, NONE)
CLIENT_RECORD(ReqContributeForAlFameGrade_data, REC_ReqContributeForAlFameGrade_data)

#define REC_RspContributeForAlFameGrade_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::AllianceFameGradeContributeSlotInfo>>, AlFameGradeContributeSlotInfoList, EMPTY)
CLIENT_RECORD(RspContributeForAlFameGrade_data, REC_RspContributeForAlFameGrade_data)

#define REC_ReqResetAlFameGradeContributeCoolTime_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqResetAlFameGradeContributeCoolTime_data, REC_ReqResetAlFameGradeContributeCoolTime_data)

#define REC_RspResetAlFameGradeContributeCoolTime_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspResetAlFameGradeContributeCoolTime_data, REC_RspResetAlFameGradeContributeCoolTime_data)

// clang-format on

}  // namespace packet_client2continent
