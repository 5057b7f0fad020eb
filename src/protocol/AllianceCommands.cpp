/*
 * Defines the descriptors for the alliance command messages and lists them in two constant tables,
 * following the same pattern as AdminCommands.cpp. The record types and their REC_ field lists
 * come from AllianceCommands.h; the definitions here expand those lists once more to produce each
 * kClientRecordDesc. kRecords then gathers the descriptors one by one, and kCommands joins them
 * into named request and reply pairs. Callers reach both tables only through the accessors at the
 * end. Unlike the admin tables, these two cover exactly the same commands, so a command added to
 * one belongs in the other too.
 */
#include "protocol/AllianceCommands.h"

#include <iterator>

namespace packet_client2continent {

// clang-format off
CLIENT_RECORD_DEFINE(ReqMakeAlliance_data, REC_ReqMakeAlliance_data)
CLIENT_RECORD_DEFINE(RspMakeAlliance_data, REC_RspMakeAlliance_data)
CLIENT_RECORD_DEFINE(ReqDisbandAlliance_data, REC_ReqDisbandAlliance_data)
CLIENT_RECORD_DEFINE(RspDisbandAlliance_data, REC_RspDisbandAlliance_data)
CLIENT_RECORD_DEFINE(ReqAllianceListByPower4Join_data, REC_ReqAllianceListByPower4Join_data)
CLIENT_RECORD_DEFINE(RspAllianceListByPower4Join_data, REC_RspAllianceListByPower4Join_data)
CLIENT_RECORD_DEFINE(ReqSearchAllianceNameIniByPower4Join_data, REC_ReqSearchAllianceNameIniByPower4Join_data)
CLIENT_RECORD_DEFINE(RspSearchAllianceNameIniByPower4Join_data, REC_RspSearchAllianceNameIniByPower4Join_data)
CLIENT_RECORD_DEFINE(ReqAllianceInfoByName_data, REC_ReqAllianceInfoByName_data)
CLIENT_RECORD_DEFINE(RspAllianceInfoByName_data, REC_RspAllianceInfoByName_data)
CLIENT_RECORD_DEFINE(ReqAllianceInfoByInitial_data, REC_ReqAllianceInfoByInitial_data)
CLIENT_RECORD_DEFINE(RspAllianceInfoByInitial_data, REC_RspAllianceInfoByInitial_data)
CLIENT_RECORD_DEFINE(ReqAllianceInfoByUUID_data, REC_ReqAllianceInfoByUUID_data)
CLIENT_RECORD_DEFINE(RspAllianceInfoByUUID_data, REC_RspAllianceInfoByUUID_data)
CLIENT_RECORD_DEFINE(ReqRankingAllianceListBy_data, REC_ReqRankingAllianceListBy_data)
CLIENT_RECORD_DEFINE(RspRankingAllianceListBy_data, REC_RspRankingAllianceListBy_data)
CLIENT_RECORD_DEFINE(ReqUpdateAllianceDeclare_data, REC_ReqUpdateAllianceDeclare_data)
CLIENT_RECORD_DEFINE(RspUpdateAllianceDeclare_data, REC_RspUpdateAllianceDeclare_data)
CLIENT_RECORD_DEFINE(ReqUpdateAllianceAdmissionType_data, REC_ReqUpdateAllianceAdmissionType_data)
CLIENT_RECORD_DEFINE(RspUpdateAllianceAdmissionType_data, REC_RspUpdateAllianceAdmissionType_data)
CLIENT_RECORD_DEFINE(ReqChangeAllianceName_data, REC_ReqChangeAllianceName_data)
CLIENT_RECORD_DEFINE(RspChangeAllianceName_data, REC_RspChangeAllianceName_data)
CLIENT_RECORD_DEFINE(ReqChangeAllianceInitial_data, REC_ReqChangeAllianceInitial_data)
CLIENT_RECORD_DEFINE(RspChangeAllianceInitial_data, REC_RspChangeAllianceInitial_data)
CLIENT_RECORD_DEFINE(ReqChangeAllianceLanguage_data, REC_ReqChangeAllianceLanguage_data)
CLIENT_RECORD_DEFINE(RspChangeAllianceLanguage_data, REC_RspChangeAllianceLanguage_data)
CLIENT_RECORD_DEFINE(ReqAlliancePrivilegeLevelNamesByAllianceUUID_data, REC_ReqAlliancePrivilegeLevelNamesByAllianceUUID_data)
CLIENT_RECORD_DEFINE(RspAlliancePrivilegeLevelNamesByAllianceUUID_data, REC_RspAlliancePrivilegeLevelNamesByAllianceUUID_data)
CLIENT_RECORD_DEFINE(ReqChangeAlliancePrivilegeLevelNames_data, REC_ReqChangeAlliancePrivilegeLevelNames_data)
CLIENT_RECORD_DEFINE(RspChangeAlliancePrivilegeLevelNames_data, REC_RspChangeAlliancePrivilegeLevelNames_data)
CLIENT_RECORD_DEFINE(ReqChangeAllianceFortressName_data, REC_ReqChangeAllianceFortressName_data)
CLIENT_RECORD_DEFINE(RspChangeAllianceFortressName_data, REC_RspChangeAllianceFortressName_data)
CLIENT_RECORD_DEFINE(ReqChangeAllianceSymbol_data, REC_ReqChangeAllianceSymbol_data)
CLIENT_RECORD_DEFINE(RspChangeAllianceSymbol_data, REC_RspChangeAllianceSymbol_data)
CLIENT_RECORD_DEFINE(ReqUpdateAlliancePrivilegeFunction_data, REC_ReqUpdateAlliancePrivilegeFunction_data)
CLIENT_RECORD_DEFINE(RspUpdateAlliancePrivilegeFunction_data, REC_RspUpdateAlliancePrivilegeFunction_data)
CLIENT_RECORD_DEFINE(ReqUpdateAllianceNotice_data, REC_ReqUpdateAllianceNotice_data)
CLIENT_RECORD_DEFINE(RspUpdateAllianceNotice_data, REC_RspUpdateAllianceNotice_data)
CLIENT_RECORD_DEFINE(ReqApplyToAlliance_data, REC_ReqApplyToAlliance_data)
CLIENT_RECORD_DEFINE(RspApplyToAlliance_data, REC_RspApplyToAlliance_data)
CLIENT_RECORD_DEFINE(ReqAllianceAdmissionList_data, REC_ReqAllianceAdmissionList_data)
CLIENT_RECORD_DEFINE(RspAllianceAdmissionList_data, REC_RspAllianceAdmissionList_data)
CLIENT_RECORD_DEFINE(ReqApproveAllianceAdmission_data, REC_ReqApproveAllianceAdmission_data)
CLIENT_RECORD_DEFINE(RspApproveAllianceAdmission_data, REC_RspApproveAllianceAdmission_data)
CLIENT_RECORD_DEFINE(ReqRejectAllianceAdmission_data, REC_ReqRejectAllianceAdmission_data)
CLIENT_RECORD_DEFINE(RspRejectAllianceAdmission_data, REC_RspRejectAllianceAdmission_data)
CLIENT_RECORD_DEFINE(ReqAllianceMemberPublicList_data, REC_ReqAllianceMemberPublicList_data)
CLIENT_RECORD_DEFINE(RspAllianceMemberPublicList_data, REC_RspAllianceMemberPublicList_data)
CLIENT_RECORD_DEFINE(ReqAllianceMemberPrivateList_data, REC_ReqAllianceMemberPrivateList_data)
CLIENT_RECORD_DEFINE(RspAllianceMemberPrivateList_data, REC_RspAllianceMemberPrivateList_data)
CLIENT_RECORD_DEFINE(ReqKickAllianceMember_data, REC_ReqKickAllianceMember_data)
CLIENT_RECORD_DEFINE(RspKickAllianceMember_data, REC_RspKickAllianceMember_data)
CLIENT_RECORD_DEFINE(ReqLeaveAlliance_data, REC_ReqLeaveAlliance_data)
CLIENT_RECORD_DEFINE(RspLeaveAlliance_data, REC_RspLeaveAlliance_data)
CLIENT_RECORD_DEFINE(ReqGiveAllianceLeader_data, REC_ReqGiveAllianceLeader_data)
CLIENT_RECORD_DEFINE(RspGiveAllianceLeader_data, REC_RspGiveAllianceLeader_data)
CLIENT_RECORD_DEFINE(ReqBuyAllianceLeader_data, REC_ReqBuyAllianceLeader_data)
CLIENT_RECORD_DEFINE(RspBuyAllianceLeader_data, REC_RspBuyAllianceLeader_data)
CLIENT_RECORD_DEFINE(ReqUpAllianceMemberPrivilegeGroupLevel_data, REC_ReqUpAllianceMemberPrivilegeGroupLevel_data)
CLIENT_RECORD_DEFINE(RspUpAllianceMemberPrivilegeGroupLevel_data, REC_RspUpAllianceMemberPrivilegeGroupLevel_data)
CLIENT_RECORD_DEFINE(ReqDownAllianceMemberPrivilegeGroupLevel_data, REC_ReqDownAllianceMemberPrivilegeGroupLevel_data)
CLIENT_RECORD_DEFINE(RspDownAllianceMemberPrivilegeGroupLevel_data, REC_RspDownAllianceMemberPrivilegeGroupLevel_data)
CLIENT_RECORD_DEFINE(ReqSendAllianceInviteTownMoveNearfield_data, REC_ReqSendAllianceInviteTownMoveNearfield_data)
CLIENT_RECORD_DEFINE(RspSendAllianceInviteTownMoveNearfield_data, REC_RspSendAllianceInviteTownMoveNearfield_data)
CLIENT_RECORD_DEFINE(ReqGetAllianceHelpList_data, REC_ReqGetAllianceHelpList_data)
CLIENT_RECORD_DEFINE(RspGetAllianceHelpList_data, REC_RspGetAllianceHelpList_data)
CLIENT_RECORD_DEFINE(ReqGetMyRequestAllianceHelpList_data, REC_ReqGetMyRequestAllianceHelpList_data)
CLIENT_RECORD_DEFINE(RspGetMyRequestAllianceHelpList_data, REC_RspGetMyRequestAllianceHelpList_data)
CLIENT_RECORD_DEFINE(ReqGiveAllianceHelp_data, REC_ReqGiveAllianceHelp_data)
CLIENT_RECORD_DEFINE(RspGiveAllianceHelp_data, REC_RspGiveAllianceHelp_data)
CLIENT_RECORD_DEFINE(ReqGiveAllAllianceHelp_data, REC_ReqGiveAllAllianceHelp_data)
CLIENT_RECORD_DEFINE(RspGiveAllAllianceHelp_data, REC_RspGiveAllAllianceHelp_data)
CLIENT_RECORD_DEFINE(ReqGetListShopByAllianceHonor_data, REC_ReqGetListShopByAllianceHonor_data)
CLIENT_RECORD_DEFINE(RspGetListShopByAllianceHonor_data, REC_RspGetListShopByAllianceHonor_data)
CLIENT_RECORD_DEFINE(ReqBuyAtShopByAllianceToken_data, REC_ReqBuyAtShopByAllianceToken_data)
CLIENT_RECORD_DEFINE(RspBuyAtShopByAllianceToken_data, REC_RspBuyAtShopByAllianceToken_data)
CLIENT_RECORD_DEFINE(ReqBuyAtShopByAllianceHonor_data, REC_ReqBuyAtShopByAllianceHonor_data)
CLIENT_RECORD_DEFINE(RspBuyAtShopByAllianceHonor_data, REC_RspBuyAtShopByAllianceHonor_data)
CLIENT_RECORD_DEFINE(ReqGetHistoryShopByAllianceToken_data, REC_ReqGetHistoryShopByAllianceToken_data)
CLIENT_RECORD_DEFINE(RspGetHistoryShopByAllianceToken_data, REC_RspGetHistoryShopByAllianceToken_data)
CLIENT_RECORD_DEFINE(ReqGetHistoryShopByAllianceHonor_data, REC_ReqGetHistoryShopByAllianceHonor_data)
CLIENT_RECORD_DEFINE(RspGetHistoryShopByAllianceHonor_data, REC_RspGetHistoryShopByAllianceHonor_data)
CLIENT_RECORD_DEFINE(ReqAllianceStartNewPoll_data, REC_ReqAllianceStartNewPoll_data)
CLIENT_RECORD_DEFINE(RspAllianceStartNewPoll_data, REC_RspAllianceStartNewPoll_data)
CLIENT_RECORD_DEFINE(ReqAlliancePollVote_data, REC_ReqAlliancePollVote_data)
CLIENT_RECORD_DEFINE(RspAlliancePollVote_data, REC_RspAlliancePollVote_data)
CLIENT_RECORD_DEFINE(ReqAddAllianceBookmark_data, REC_ReqAddAllianceBookmark_data)
CLIENT_RECORD_DEFINE(RspAddAllianceBookmark_data, REC_RspAddAllianceBookmark_data)
CLIENT_RECORD_DEFINE(ReqDelAllianceBookmark_data, REC_ReqDelAllianceBookmark_data)
CLIENT_RECORD_DEFINE(RspDelAllianceBookmark_data, REC_RspDelAllianceBookmark_data)
CLIENT_RECORD_DEFINE(ReqGetAllianceBookmarkList_data, REC_ReqGetAllianceBookmarkList_data)
CLIENT_RECORD_DEFINE(RspGetAllianceBookmarkList_data, REC_RspGetAllianceBookmarkList_data)
CLIENT_RECORD_DEFINE(ReqNoAllianceLordList_data, REC_ReqNoAllianceLordList_data)
CLIENT_RECORD_DEFINE(RspNoAllianceLordList_data, REC_RspNoAllianceLordList_data)
CLIENT_RECORD_DEFINE(ReqSearchNoAllianceLordList_data, REC_ReqSearchNoAllianceLordList_data)
CLIENT_RECORD_DEFINE(RspSearchNoAllianceLordList_data, REC_RspSearchNoAllianceLordList_data)
CLIENT_RECORD_DEFINE(ReqSendAllianceInviteMail_data, REC_ReqSendAllianceInviteMail_data)
CLIENT_RECORD_DEFINE(RspSendAllianceInviteMail_data, REC_RspSendAllianceInviteMail_data)
CLIENT_RECORD_DEFINE(ReqAcceptAllianceInviteMail_data, REC_ReqAcceptAllianceInviteMail_data)
CLIENT_RECORD_DEFINE(RspAcceptAllianceInviteMail_data, REC_RspAcceptAllianceInviteMail_data)
CLIENT_RECORD_DEFINE(ReqAllianceAdvertiseByGoldCoin_data, REC_ReqAllianceAdvertiseByGoldCoin_data)
CLIENT_RECORD_DEFINE(RspAllianceAdvertiseByGoldCoin_data, REC_RspAllianceAdvertiseByGoldCoin_data)
CLIENT_RECORD_DEFINE(ReqGetAllianceAdvertiseMessage_data, REC_ReqGetAllianceAdvertiseMessage_data)
CLIENT_RECORD_DEFINE(RspGetAllianceAdvertiseMessage_data, REC_RspGetAllianceAdvertiseMessage_data)
CLIENT_RECORD_DEFINE(ReqTakeQuestPointReward_data, REC_ReqTakeQuestPointReward_data)
CLIENT_RECORD_DEFINE(RspTakeQuestPointReward_data, REC_RspTakeQuestPointReward_data)
CLIENT_RECORD_DEFINE(ReqChangeAllianceNationalFlag_data, REC_ReqChangeAllianceNationalFlag_data)
CLIENT_RECORD_DEFINE(RspChangeAllianceNationalFlag_data, REC_RspChangeAllianceNationalFlag_data)
CLIENT_RECORD_DEFINE(ReqGetAllianceMissionInfo_data, REC_ReqGetAllianceMissionInfo_data)
CLIENT_RECORD_DEFINE(RspGetAllianceMissionInfo_data, REC_RspGetAllianceMissionInfo_data)
CLIENT_RECORD_DEFINE(ReqTakeAllianceMissionReward_data, REC_ReqTakeAllianceMissionReward_data)
CLIENT_RECORD_DEFINE(RspTakeAllianceMissionReward_data, REC_RspTakeAllianceMissionReward_data)
CLIENT_RECORD_DEFINE(ReqGetRecommendAllianceInfoList_data, REC_ReqGetRecommendAllianceInfoList_data)
CLIENT_RECORD_DEFINE(RspGetRecommendAllianceInfoList_data, REC_RspGetRecommendAllianceInfoList_data)
CLIENT_RECORD_DEFINE(ReqNoAllianceRecommendLordList_data, REC_ReqNoAllianceRecommendLordList_data)
CLIENT_RECORD_DEFINE(RspNoAllianceRecommendLordList_data, REC_RspNoAllianceRecommendLordList_data)
CLIENT_RECORD_DEFINE(ReqGetAlFameGradeContributeInfo_data, REC_ReqGetAlFameGradeContributeInfo_data)
CLIENT_RECORD_DEFINE(RspGetAlFameGradeContributeInfo_data, REC_RspGetAlFameGradeContributeInfo_data)
CLIENT_RECORD_DEFINE(ReqContributeForAlFameGrade_data, REC_ReqContributeForAlFameGrade_data)
CLIENT_RECORD_DEFINE(RspContributeForAlFameGrade_data, REC_RspContributeForAlFameGrade_data)
CLIENT_RECORD_DEFINE(ReqResetAlFameGradeContributeCoolTime_data, REC_ReqResetAlFameGradeContributeCoolTime_data)
CLIENT_RECORD_DEFINE(RspResetAlFameGradeContributeCoolTime_data, REC_RspResetAlFameGradeContributeCoolTime_data)
// clang-format on

}  // namespace packet_client2continent

namespace protocol {
namespace {

using namespace ::packet_client2continent;

// Flat list of 122 descriptors, request then reply for 61 commands, in the order of the
// definitions above. Only addresses are stored, so the table is a compile-time constant and can be
// read during static initialization of other source files. The unnamed namespace gives it internal
// linkage, which is why AdminCommands.cpp can have a kRecords of its own without a clash. A
// forgotten entry is not a compile error; comparing the length with twice the number of kCommands
// rows, 2 x 61 = 122, shows one.
constexpr const ::base::RecordDesc* kRecords[] = {
    &ReqMakeAlliance_data::kClientRecordDesc,
    &RspMakeAlliance_data::kClientRecordDesc,
    &ReqDisbandAlliance_data::kClientRecordDesc,
    &RspDisbandAlliance_data::kClientRecordDesc,
    &ReqAllianceListByPower4Join_data::kClientRecordDesc,
    &RspAllianceListByPower4Join_data::kClientRecordDesc,
    &ReqSearchAllianceNameIniByPower4Join_data::kClientRecordDesc,
    &RspSearchAllianceNameIniByPower4Join_data::kClientRecordDesc,
    &ReqAllianceInfoByName_data::kClientRecordDesc,
    &RspAllianceInfoByName_data::kClientRecordDesc,
    &ReqAllianceInfoByInitial_data::kClientRecordDesc,
    &RspAllianceInfoByInitial_data::kClientRecordDesc,
    &ReqAllianceInfoByUUID_data::kClientRecordDesc,
    &RspAllianceInfoByUUID_data::kClientRecordDesc,
    &ReqRankingAllianceListBy_data::kClientRecordDesc,
    &RspRankingAllianceListBy_data::kClientRecordDesc,
    &ReqUpdateAllianceDeclare_data::kClientRecordDesc,
    &RspUpdateAllianceDeclare_data::kClientRecordDesc,
    &ReqUpdateAllianceAdmissionType_data::kClientRecordDesc,
    &RspUpdateAllianceAdmissionType_data::kClientRecordDesc,
    &ReqChangeAllianceName_data::kClientRecordDesc,
    &RspChangeAllianceName_data::kClientRecordDesc,
    &ReqChangeAllianceInitial_data::kClientRecordDesc,
    &RspChangeAllianceInitial_data::kClientRecordDesc,
    &ReqChangeAllianceLanguage_data::kClientRecordDesc,
    &RspChangeAllianceLanguage_data::kClientRecordDesc,
    &ReqAlliancePrivilegeLevelNamesByAllianceUUID_data::kClientRecordDesc,
    &RspAlliancePrivilegeLevelNamesByAllianceUUID_data::kClientRecordDesc,
    &ReqChangeAlliancePrivilegeLevelNames_data::kClientRecordDesc,
    &RspChangeAlliancePrivilegeLevelNames_data::kClientRecordDesc,
    &ReqChangeAllianceFortressName_data::kClientRecordDesc,
    &RspChangeAllianceFortressName_data::kClientRecordDesc,
    &ReqChangeAllianceSymbol_data::kClientRecordDesc,
    &RspChangeAllianceSymbol_data::kClientRecordDesc,
    &ReqUpdateAlliancePrivilegeFunction_data::kClientRecordDesc,
    &RspUpdateAlliancePrivilegeFunction_data::kClientRecordDesc,
    &ReqUpdateAllianceNotice_data::kClientRecordDesc,
    &RspUpdateAllianceNotice_data::kClientRecordDesc,
    &ReqApplyToAlliance_data::kClientRecordDesc,
    &RspApplyToAlliance_data::kClientRecordDesc,
    &ReqAllianceAdmissionList_data::kClientRecordDesc,
    &RspAllianceAdmissionList_data::kClientRecordDesc,
    &ReqApproveAllianceAdmission_data::kClientRecordDesc,
    &RspApproveAllianceAdmission_data::kClientRecordDesc,
    &ReqRejectAllianceAdmission_data::kClientRecordDesc,
    &RspRejectAllianceAdmission_data::kClientRecordDesc,
    &ReqAllianceMemberPublicList_data::kClientRecordDesc,
    &RspAllianceMemberPublicList_data::kClientRecordDesc,
    &ReqAllianceMemberPrivateList_data::kClientRecordDesc,
    &RspAllianceMemberPrivateList_data::kClientRecordDesc,
    &ReqKickAllianceMember_data::kClientRecordDesc,
    &RspKickAllianceMember_data::kClientRecordDesc,
    &ReqLeaveAlliance_data::kClientRecordDesc,
    &RspLeaveAlliance_data::kClientRecordDesc,
    &ReqGiveAllianceLeader_data::kClientRecordDesc,
    &RspGiveAllianceLeader_data::kClientRecordDesc,
    &ReqBuyAllianceLeader_data::kClientRecordDesc,
    &RspBuyAllianceLeader_data::kClientRecordDesc,
    &ReqUpAllianceMemberPrivilegeGroupLevel_data::kClientRecordDesc,
    &RspUpAllianceMemberPrivilegeGroupLevel_data::kClientRecordDesc,
    &ReqDownAllianceMemberPrivilegeGroupLevel_data::kClientRecordDesc,
    &RspDownAllianceMemberPrivilegeGroupLevel_data::kClientRecordDesc,
    &ReqSendAllianceInviteTownMoveNearfield_data::kClientRecordDesc,
    &RspSendAllianceInviteTownMoveNearfield_data::kClientRecordDesc,
    &ReqGetAllianceHelpList_data::kClientRecordDesc,
    &RspGetAllianceHelpList_data::kClientRecordDesc,
    &ReqGetMyRequestAllianceHelpList_data::kClientRecordDesc,
    &RspGetMyRequestAllianceHelpList_data::kClientRecordDesc,
    &ReqGiveAllianceHelp_data::kClientRecordDesc,
    &RspGiveAllianceHelp_data::kClientRecordDesc,
    &ReqGiveAllAllianceHelp_data::kClientRecordDesc,
    &RspGiveAllAllianceHelp_data::kClientRecordDesc,
    &ReqGetListShopByAllianceHonor_data::kClientRecordDesc,
    &RspGetListShopByAllianceHonor_data::kClientRecordDesc,
    &ReqBuyAtShopByAllianceToken_data::kClientRecordDesc,
    &RspBuyAtShopByAllianceToken_data::kClientRecordDesc,
    &ReqBuyAtShopByAllianceHonor_data::kClientRecordDesc,
    &RspBuyAtShopByAllianceHonor_data::kClientRecordDesc,
    &ReqGetHistoryShopByAllianceToken_data::kClientRecordDesc,
    &RspGetHistoryShopByAllianceToken_data::kClientRecordDesc,
    &ReqGetHistoryShopByAllianceHonor_data::kClientRecordDesc,
    &RspGetHistoryShopByAllianceHonor_data::kClientRecordDesc,
    &ReqAllianceStartNewPoll_data::kClientRecordDesc,
    &RspAllianceStartNewPoll_data::kClientRecordDesc,
    &ReqAlliancePollVote_data::kClientRecordDesc,
    &RspAlliancePollVote_data::kClientRecordDesc,
    &ReqAddAllianceBookmark_data::kClientRecordDesc,
    &RspAddAllianceBookmark_data::kClientRecordDesc,
    &ReqDelAllianceBookmark_data::kClientRecordDesc,
    &RspDelAllianceBookmark_data::kClientRecordDesc,
    &ReqGetAllianceBookmarkList_data::kClientRecordDesc,
    &RspGetAllianceBookmarkList_data::kClientRecordDesc,
    &ReqNoAllianceLordList_data::kClientRecordDesc,
    &RspNoAllianceLordList_data::kClientRecordDesc,
    &ReqSearchNoAllianceLordList_data::kClientRecordDesc,
    &RspSearchNoAllianceLordList_data::kClientRecordDesc,
    &ReqSendAllianceInviteMail_data::kClientRecordDesc,
    &RspSendAllianceInviteMail_data::kClientRecordDesc,
    &ReqAcceptAllianceInviteMail_data::kClientRecordDesc,
    &RspAcceptAllianceInviteMail_data::kClientRecordDesc,
    &ReqAllianceAdvertiseByGoldCoin_data::kClientRecordDesc,
    &RspAllianceAdvertiseByGoldCoin_data::kClientRecordDesc,
    &ReqGetAllianceAdvertiseMessage_data::kClientRecordDesc,
    &RspGetAllianceAdvertiseMessage_data::kClientRecordDesc,
    &ReqTakeQuestPointReward_data::kClientRecordDesc,
    &RspTakeQuestPointReward_data::kClientRecordDesc,
    &ReqChangeAllianceNationalFlag_data::kClientRecordDesc,
    &RspChangeAllianceNationalFlag_data::kClientRecordDesc,
    &ReqGetAllianceMissionInfo_data::kClientRecordDesc,
    &RspGetAllianceMissionInfo_data::kClientRecordDesc,
    &ReqTakeAllianceMissionReward_data::kClientRecordDesc,
    &RspTakeAllianceMissionReward_data::kClientRecordDesc,
    &ReqGetRecommendAllianceInfoList_data::kClientRecordDesc,
    &RspGetRecommendAllianceInfoList_data::kClientRecordDesc,
    &ReqNoAllianceRecommendLordList_data::kClientRecordDesc,
    &RspNoAllianceRecommendLordList_data::kClientRecordDesc,
    &ReqGetAlFameGradeContributeInfo_data::kClientRecordDesc,
    &RspGetAlFameGradeContributeInfo_data::kClientRecordDesc,
    &ReqContributeForAlFameGrade_data::kClientRecordDesc,
    &RspContributeForAlFameGrade_data::kClientRecordDesc,
    &ReqResetAlFameGradeContributeCoolTime_data::kClientRecordDesc,
    &RspResetAlFameGradeContributeCoolTime_data::kClientRecordDesc,
};

// Named pairs for all 61 commands whose records are listed in kRecords. The key is the type name
// without Req or Rsp and without _data, and it is a plain string the compiler does not check
// against the types beside it, so a renamed record needs its key looked at by hand. Request comes
// before reply, and swapping them would still compile. Row i matches kRecords entries 2i and 2i+1:
// "MakeAlliance" is row 0 with entries 0 and 1, and "TakeQuestPointReward" is row 52 with entries
// 104 and 105.
constexpr CommandRecords kCommands[] = {
    {"MakeAlliance", &ReqMakeAlliance_data::kClientRecordDesc,
     &RspMakeAlliance_data::kClientRecordDesc},
    {"DisbandAlliance", &ReqDisbandAlliance_data::kClientRecordDesc,
     &RspDisbandAlliance_data::kClientRecordDesc},
    {"AllianceListByPower4Join", &ReqAllianceListByPower4Join_data::kClientRecordDesc,
     &RspAllianceListByPower4Join_data::kClientRecordDesc},
    {"SearchAllianceNameIniByPower4Join",
     &ReqSearchAllianceNameIniByPower4Join_data::kClientRecordDesc,
     &RspSearchAllianceNameIniByPower4Join_data::kClientRecordDesc},
    {"AllianceInfoByName", &ReqAllianceInfoByName_data::kClientRecordDesc,
     &RspAllianceInfoByName_data::kClientRecordDesc},
    {"AllianceInfoByInitial", &ReqAllianceInfoByInitial_data::kClientRecordDesc,
     &RspAllianceInfoByInitial_data::kClientRecordDesc},
    {"AllianceInfoByUUID", &ReqAllianceInfoByUUID_data::kClientRecordDesc,
     &RspAllianceInfoByUUID_data::kClientRecordDesc},
    {"RankingAllianceListBy", &ReqRankingAllianceListBy_data::kClientRecordDesc,
     &RspRankingAllianceListBy_data::kClientRecordDesc},
    {"UpdateAllianceDeclare", &ReqUpdateAllianceDeclare_data::kClientRecordDesc,
     &RspUpdateAllianceDeclare_data::kClientRecordDesc},
    {"UpdateAllianceAdmissionType", &ReqUpdateAllianceAdmissionType_data::kClientRecordDesc,
     &RspUpdateAllianceAdmissionType_data::kClientRecordDesc},
    {"ChangeAllianceName", &ReqChangeAllianceName_data::kClientRecordDesc,
     &RspChangeAllianceName_data::kClientRecordDesc},
    {"ChangeAllianceInitial", &ReqChangeAllianceInitial_data::kClientRecordDesc,
     &RspChangeAllianceInitial_data::kClientRecordDesc},
    {"ChangeAllianceLanguage", &ReqChangeAllianceLanguage_data::kClientRecordDesc,
     &RspChangeAllianceLanguage_data::kClientRecordDesc},
    {"AlliancePrivilegeLevelNamesByAllianceUUID",
     &ReqAlliancePrivilegeLevelNamesByAllianceUUID_data::kClientRecordDesc,
     &RspAlliancePrivilegeLevelNamesByAllianceUUID_data::kClientRecordDesc},
    {"ChangeAlliancePrivilegeLevelNames",
     &ReqChangeAlliancePrivilegeLevelNames_data::kClientRecordDesc,
     &RspChangeAlliancePrivilegeLevelNames_data::kClientRecordDesc},
    {"ChangeAllianceFortressName", &ReqChangeAllianceFortressName_data::kClientRecordDesc,
     &RspChangeAllianceFortressName_data::kClientRecordDesc},
    {"ChangeAllianceSymbol", &ReqChangeAllianceSymbol_data::kClientRecordDesc,
     &RspChangeAllianceSymbol_data::kClientRecordDesc},
    {"UpdateAlliancePrivilegeFunction", &ReqUpdateAlliancePrivilegeFunction_data::kClientRecordDesc,
     &RspUpdateAlliancePrivilegeFunction_data::kClientRecordDesc},
    {"UpdateAllianceNotice", &ReqUpdateAllianceNotice_data::kClientRecordDesc,
     &RspUpdateAllianceNotice_data::kClientRecordDesc},
    {"ApplyToAlliance", &ReqApplyToAlliance_data::kClientRecordDesc,
     &RspApplyToAlliance_data::kClientRecordDesc},
    {"AllianceAdmissionList", &ReqAllianceAdmissionList_data::kClientRecordDesc,
     &RspAllianceAdmissionList_data::kClientRecordDesc},
    {"ApproveAllianceAdmission", &ReqApproveAllianceAdmission_data::kClientRecordDesc,
     &RspApproveAllianceAdmission_data::kClientRecordDesc},
    {"RejectAllianceAdmission", &ReqRejectAllianceAdmission_data::kClientRecordDesc,
     &RspRejectAllianceAdmission_data::kClientRecordDesc},
    {"AllianceMemberPublicList", &ReqAllianceMemberPublicList_data::kClientRecordDesc,
     &RspAllianceMemberPublicList_data::kClientRecordDesc},
    {"AllianceMemberPrivateList", &ReqAllianceMemberPrivateList_data::kClientRecordDesc,
     &RspAllianceMemberPrivateList_data::kClientRecordDesc},
    {"KickAllianceMember", &ReqKickAllianceMember_data::kClientRecordDesc,
     &RspKickAllianceMember_data::kClientRecordDesc},
    {"LeaveAlliance", &ReqLeaveAlliance_data::kClientRecordDesc,
     &RspLeaveAlliance_data::kClientRecordDesc},
    {"GiveAllianceLeader", &ReqGiveAllianceLeader_data::kClientRecordDesc,
     &RspGiveAllianceLeader_data::kClientRecordDesc},
    {"BuyAllianceLeader", &ReqBuyAllianceLeader_data::kClientRecordDesc,
     &RspBuyAllianceLeader_data::kClientRecordDesc},
    {"UpAllianceMemberPrivilegeGroupLevel",
     &ReqUpAllianceMemberPrivilegeGroupLevel_data::kClientRecordDesc,
     &RspUpAllianceMemberPrivilegeGroupLevel_data::kClientRecordDesc},
    {"DownAllianceMemberPrivilegeGroupLevel",
     &ReqDownAllianceMemberPrivilegeGroupLevel_data::kClientRecordDesc,
     &RspDownAllianceMemberPrivilegeGroupLevel_data::kClientRecordDesc},
    {"SendAllianceInviteTownMoveNearfield",
     &ReqSendAllianceInviteTownMoveNearfield_data::kClientRecordDesc,
     &RspSendAllianceInviteTownMoveNearfield_data::kClientRecordDesc},
    {"GetAllianceHelpList", &ReqGetAllianceHelpList_data::kClientRecordDesc,
     &RspGetAllianceHelpList_data::kClientRecordDesc},
    {"GetMyRequestAllianceHelpList", &ReqGetMyRequestAllianceHelpList_data::kClientRecordDesc,
     &RspGetMyRequestAllianceHelpList_data::kClientRecordDesc},
    {"GiveAllianceHelp", &ReqGiveAllianceHelp_data::kClientRecordDesc,
     &RspGiveAllianceHelp_data::kClientRecordDesc},
    {"GiveAllAllianceHelp", &ReqGiveAllAllianceHelp_data::kClientRecordDesc,
     &RspGiveAllAllianceHelp_data::kClientRecordDesc},
    {"GetListShopByAllianceHonor", &ReqGetListShopByAllianceHonor_data::kClientRecordDesc,
     &RspGetListShopByAllianceHonor_data::kClientRecordDesc},
    {"BuyAtShopByAllianceToken", &ReqBuyAtShopByAllianceToken_data::kClientRecordDesc,
     &RspBuyAtShopByAllianceToken_data::kClientRecordDesc},
    {"BuyAtShopByAllianceHonor", &ReqBuyAtShopByAllianceHonor_data::kClientRecordDesc,
     &RspBuyAtShopByAllianceHonor_data::kClientRecordDesc},
    {"GetHistoryShopByAllianceToken", &ReqGetHistoryShopByAllianceToken_data::kClientRecordDesc,
     &RspGetHistoryShopByAllianceToken_data::kClientRecordDesc},
    {"GetHistoryShopByAllianceHonor", &ReqGetHistoryShopByAllianceHonor_data::kClientRecordDesc,
     &RspGetHistoryShopByAllianceHonor_data::kClientRecordDesc},
    {"AllianceStartNewPoll", &ReqAllianceStartNewPoll_data::kClientRecordDesc,
     &RspAllianceStartNewPoll_data::kClientRecordDesc},
    {"AlliancePollVote", &ReqAlliancePollVote_data::kClientRecordDesc,
     &RspAlliancePollVote_data::kClientRecordDesc},
    {"AddAllianceBookmark", &ReqAddAllianceBookmark_data::kClientRecordDesc,
     &RspAddAllianceBookmark_data::kClientRecordDesc},
    {"DelAllianceBookmark", &ReqDelAllianceBookmark_data::kClientRecordDesc,
     &RspDelAllianceBookmark_data::kClientRecordDesc},
    {"GetAllianceBookmarkList", &ReqGetAllianceBookmarkList_data::kClientRecordDesc,
     &RspGetAllianceBookmarkList_data::kClientRecordDesc},
    {"NoAllianceLordList", &ReqNoAllianceLordList_data::kClientRecordDesc,
     &RspNoAllianceLordList_data::kClientRecordDesc},
    {"SearchNoAllianceLordList", &ReqSearchNoAllianceLordList_data::kClientRecordDesc,
     &RspSearchNoAllianceLordList_data::kClientRecordDesc},
    {"SendAllianceInviteMail", &ReqSendAllianceInviteMail_data::kClientRecordDesc,
     &RspSendAllianceInviteMail_data::kClientRecordDesc},
    {"AcceptAllianceInviteMail", &ReqAcceptAllianceInviteMail_data::kClientRecordDesc,
     &RspAcceptAllianceInviteMail_data::kClientRecordDesc},
    {"AllianceAdvertiseByGoldCoin", &ReqAllianceAdvertiseByGoldCoin_data::kClientRecordDesc,
     &RspAllianceAdvertiseByGoldCoin_data::kClientRecordDesc},
    {"GetAllianceAdvertiseMessage", &ReqGetAllianceAdvertiseMessage_data::kClientRecordDesc,
     &RspGetAllianceAdvertiseMessage_data::kClientRecordDesc},
    {"TakeQuestPointReward", &ReqTakeQuestPointReward_data::kClientRecordDesc,
     &RspTakeQuestPointReward_data::kClientRecordDesc},
    {"ChangeAllianceNationalFlag", &ReqChangeAllianceNationalFlag_data::kClientRecordDesc,
     &RspChangeAllianceNationalFlag_data::kClientRecordDesc},
    {"GetAllianceMissionInfo", &ReqGetAllianceMissionInfo_data::kClientRecordDesc,
     &RspGetAllianceMissionInfo_data::kClientRecordDesc},
    {"TakeAllianceMissionReward", &ReqTakeAllianceMissionReward_data::kClientRecordDesc,
     &RspTakeAllianceMissionReward_data::kClientRecordDesc},
    {"GetRecommendAllianceInfoList", &ReqGetRecommendAllianceInfoList_data::kClientRecordDesc,
     &RspGetRecommendAllianceInfoList_data::kClientRecordDesc},
    {"NoAllianceRecommendLordList", &ReqNoAllianceRecommendLordList_data::kClientRecordDesc,
     &RspNoAllianceRecommendLordList_data::kClientRecordDesc},
    {"GetAlFameGradeContributeInfo", &ReqGetAlFameGradeContributeInfo_data::kClientRecordDesc,
     &RspGetAlFameGradeContributeInfo_data::kClientRecordDesc},
    {"ContributeForAlFameGrade", &ReqContributeForAlFameGrade_data::kClientRecordDesc,
     &RspContributeForAlFameGrade_data::kClientRecordDesc},
    {"ResetAlFameGradeContributeCoolTime",
     &ReqResetAlFameGradeContributeCoolTime_data::kClientRecordDesc,
     &RspResetAlFameGradeContributeCoolTime_data::kClientRecordDesc},
};

}  // namespace

// Views the flat table without copying; the length comes from the array type and the storage lasts
// as long as the process. Do not confuse it with AllianceRecordDescs, the catalogue that
// AOTUtil::PrepareAll walks: that is a different function, and this one returns the command
// messages themselves.
std::span<const ::base::RecordDesc* const> AllianceCommandsRecords() noexcept { return kRecords; }

// Views the named rows, with length and lifetime handled as for the flat table. The span has no
// lookup of its own, so finding a command by name means scanning the rows; they are in the order
// of the definitions, not sorted by name, so a binary search would not work on them.
std::span<const CommandRecords> AllianceCommands() noexcept { return kCommands; }

}  // namespace protocol
