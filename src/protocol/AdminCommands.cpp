/*
 * Defines the descriptors of the records declared in AdminCommands.h and publishes them through
 * two constant tables. Each CLIENT_RECORD_DEFINE expands the same REC_ field list that the header
 * used for the type, so a record's fields are written in one place. The tables hold only pointers
 * to those descriptors: kRecords is a flat list of the messages, kCommands pairs a command name
 * with its request and reply. The two accessors at the end are the way out for both, since the
 * tables have internal linkage. A new command needs its definition, its two kRecords entries and,
 * if it is to be found by name, a kCommands row.
 */
#include "protocol/AdminCommands.h"

#include <iterator>

namespace packet_client2continent {

// clang-format off
CLIENT_RECORD_DEFINE(ReqAdminAddItem_data, REC_ReqAdminAddItem_data)
CLIENT_RECORD_DEFINE(RspAdminAddItem_data, REC_RspAdminAddItem_data)
CLIENT_RECORD_DEFINE(ReqAdminFillWallet_data, REC_ReqAdminFillWallet_data)
CLIENT_RECORD_DEFINE(RspAdminFillWallet_data, REC_RspAdminFillWallet_data)
CLIENT_RECORD_DEFINE(ReqAdminGetAllianceToken_data, REC_ReqAdminGetAllianceToken_data)
CLIENT_RECORD_DEFINE(RspAdminGetAllianceToken_data, REC_RspAdminGetAllianceToken_data)
CLIENT_RECORD_DEFINE(ReqAdminGetAllianceHonor_data, REC_ReqAdminGetAllianceHonor_data)
CLIENT_RECORD_DEFINE(RspAdminGetAllianceHonor_data, REC_RspAdminGetAllianceHonor_data)
CLIENT_RECORD_DEFINE(ReqAdminResetStatue_data, REC_ReqAdminResetStatue_data)
CLIENT_RECORD_DEFINE(RspAdminResetStatue_data, REC_RspAdminResetStatue_data)
CLIENT_RECORD_DEFINE(ReqAdminFillArtifact_data, REC_ReqAdminFillArtifact_data)
CLIENT_RECORD_DEFINE(RspAdminFillArtifact_data, REC_RspAdminFillArtifact_data)
CLIENT_RECORD_DEFINE(ReqAdminFillMail_data, REC_ReqAdminFillMail_data)
CLIENT_RECORD_DEFINE(RspAdminFillMail_data, REC_RspAdminFillMail_data)
CLIENT_RECORD_DEFINE(ReqAdminActiveAllCashPackage_data, REC_ReqAdminActiveAllCashPackage_data)
CLIENT_RECORD_DEFINE(RspAdminActiveAllCashPackage_data, REC_RspAdminActiveAllCashPackage_data)
CLIENT_RECORD_DEFINE(ReqAdminForceRaidMonster_data, REC_ReqAdminForceRaidMonster_data)
CLIENT_RECORD_DEFINE(RspAdminForceRaidMonster_data, REC_RspAdminForceRaidMonster_data)
CLIENT_RECORD_DEFINE(ReqDemolishBuildingImmediately_data, REC_ReqDemolishBuildingImmediately_data)
CLIENT_RECORD_DEFINE(RspDemolishBuildingImmediately_data, REC_RspDemolishBuildingImmediately_data)
CLIENT_RECORD_DEFINE(ReqBoostResourceBuildingInPosByItem_data, REC_ReqBoostResourceBuildingInPosByItem_data)
CLIENT_RECORD_DEFINE(RspBoostResourceBuildingInPosByItem_data, REC_RspBoostResourceBuildingInPosByItem_data)
CLIENT_RECORD_DEFINE(ReqBoostResourceBuildingInPosByGoldCoin_data, REC_ReqBoostResourceBuildingInPosByGoldCoin_data)
CLIENT_RECORD_DEFINE(RspBoostResourceBuildingInPosByGoldCoin_data, REC_RspBoostResourceBuildingInPosByGoldCoin_data)
CLIENT_RECORD_DEFINE(ReqSetMailReadByCategory_data, REC_ReqSetMailReadByCategory_data)
CLIENT_RECORD_DEFINE(RspSetMailReadByCategory_data, REC_RspSetMailReadByCategory_data)
CLIENT_RECORD_DEFINE(ReqGetMailAttachedItems_data, REC_ReqGetMailAttachedItems_data)
CLIENT_RECORD_DEFINE(RspGetMailAttachedItems_data, REC_RspGetMailAttachedItems_data)
CLIENT_RECORD_DEFINE(ReqGetQuillTalkGroupMemberInfo_data, REC_ReqGetQuillTalkGroupMemberInfo_data)
CLIENT_RECORD_DEFINE(RspGetQuillTalkGroupMemberInfo_data, REC_RspGetQuillTalkGroupMemberInfo_data)
CLIENT_RECORD_DEFINE(ReqGetMyAllianceInfo_data, REC_ReqGetMyAllianceInfo_data)
CLIENT_RECORD_DEFINE(RspGetMyAllianceInfo_data, REC_RspGetMyAllianceInfo_data)
CLIENT_RECORD_DEFINE(ReqAlliancePrivilegeFunction_data, REC_ReqAlliancePrivilegeFunction_data)
CLIENT_RECORD_DEFINE(RspAlliancePrivilegeFunction_data, REC_RspAlliancePrivilegeFunction_data)
CLIENT_RECORD_DEFINE(ReqSendAllianceInviteTownMoveAppointedPos_data, REC_ReqSendAllianceInviteTownMoveAppointedPos_data)
CLIENT_RECORD_DEFINE(RspSendAllianceInviteTownMoveAppointedPos_data, REC_RspSendAllianceInviteTownMoveAppointedPos_data)
CLIENT_RECORD_DEFINE(ReqGetMainRecommendCashPackageInfo_data, REC_ReqGetMainRecommendCashPackageInfo_data)
CLIENT_RECORD_DEFINE(RspGetMainRecommendCashPackageInfo_data, REC_RspGetMainRecommendCashPackageInfo_data)
CLIENT_RECORD_DEFINE(ReqResetSummonsPointCooldownWithGoldCoin_data, REC_ReqResetSummonsPointCooldownWithGoldCoin_data)
CLIENT_RECORD_DEFINE(RspResetSummonsPointCooldownWithGoldCoin_data, REC_RspResetSummonsPointCooldownWithGoldCoin_data)
CLIENT_RECORD_DEFINE(ReqInactiveLordLogin_data, REC_ReqInactiveLordLogin_data)
CLIENT_RECORD_DEFINE(RspInactiveLordLogin_data, REC_RspInactiveLordLogin_data)
CLIENT_RECORD_DEFINE(ReqGetLastRankingBy_data, REC_ReqGetLastRankingBy_data)
CLIENT_RECORD_DEFINE(RspGetLastRankingBy_data, REC_RspGetLastRankingBy_data)
CLIENT_RECORD_DEFINE(ReqGetOpenSlotEQItemInfo_data, REC_ReqGetOpenSlotEQItemInfo_data)
CLIENT_RECORD_DEFINE(RspGetOpenSlotEQItemInfo_data, REC_RspGetOpenSlotEQItemInfo_data)
CLIENT_RECORD_DEFINE(ReqGetSlotEQItemInvenInfo_data, REC_ReqGetSlotEQItemInvenInfo_data)
CLIENT_RECORD_DEFINE(RspGetSlotEQItemInvenInfo_data, REC_RspGetSlotEQItemInvenInfo_data)
CLIENT_RECORD_DEFINE(ReqGetSlotEQItemCraftTechInfo_data, REC_ReqGetSlotEQItemCraftTechInfo_data)
CLIENT_RECORD_DEFINE(RspGetSlotEQItemCraftTechInfo_data, REC_RspGetSlotEQItemCraftTechInfo_data)
CLIENT_RECORD_DEFINE(ReqAccelerateGreatmanSkillUpgrade_data, REC_ReqAccelerateGreatmanSkillUpgrade_data)
CLIENT_RECORD_DEFINE(RspAccelerateGreatmanSkillUpgrade_data, REC_RspAccelerateGreatmanSkillUpgrade_data)
// clang-format on

}  // namespace packet_client2continent

namespace protocol {
namespace {

using namespace ::packet_client2continent;

// Flat list of 52 descriptors, request then reply for 26 commands. It is one pair longer than
// kCommands: the last two entries, for AccelerateGreatmanSkillUpgrade, have no named row there.
// Taking the address of a static member is a constant expression, so the table is ready before any
// code runs and does not depend on initialization order between source files. Nothing ties this
// list to the definitions above, so a record left out here still compiles and is simply absent
// from AdminCommandsRecords.
constexpr const ::base::RecordDesc* kRecords[] = {
    &ReqAdminAddItem_data::kClientRecordDesc,
    &RspAdminAddItem_data::kClientRecordDesc,
    &ReqAdminFillWallet_data::kClientRecordDesc,
    &RspAdminFillWallet_data::kClientRecordDesc,
    &ReqAdminGetAllianceToken_data::kClientRecordDesc,
    &RspAdminGetAllianceToken_data::kClientRecordDesc,
    &ReqAdminGetAllianceHonor_data::kClientRecordDesc,
    &RspAdminGetAllianceHonor_data::kClientRecordDesc,
    &ReqAdminResetStatue_data::kClientRecordDesc,
    &RspAdminResetStatue_data::kClientRecordDesc,
    &ReqAdminFillArtifact_data::kClientRecordDesc,
    &RspAdminFillArtifact_data::kClientRecordDesc,
    &ReqAdminFillMail_data::kClientRecordDesc,
    &RspAdminFillMail_data::kClientRecordDesc,
    &ReqAdminActiveAllCashPackage_data::kClientRecordDesc,
    &RspAdminActiveAllCashPackage_data::kClientRecordDesc,
    &ReqAdminForceRaidMonster_data::kClientRecordDesc,
    &RspAdminForceRaidMonster_data::kClientRecordDesc,
    &ReqDemolishBuildingImmediately_data::kClientRecordDesc,
    &RspDemolishBuildingImmediately_data::kClientRecordDesc,
    &ReqBoostResourceBuildingInPosByItem_data::kClientRecordDesc,
    &RspBoostResourceBuildingInPosByItem_data::kClientRecordDesc,
    &ReqBoostResourceBuildingInPosByGoldCoin_data::kClientRecordDesc,
    &RspBoostResourceBuildingInPosByGoldCoin_data::kClientRecordDesc,
    &ReqSetMailReadByCategory_data::kClientRecordDesc,
    &RspSetMailReadByCategory_data::kClientRecordDesc,
    &ReqGetMailAttachedItems_data::kClientRecordDesc,
    &RspGetMailAttachedItems_data::kClientRecordDesc,
    &ReqGetQuillTalkGroupMemberInfo_data::kClientRecordDesc,
    &RspGetQuillTalkGroupMemberInfo_data::kClientRecordDesc,
    &ReqGetMyAllianceInfo_data::kClientRecordDesc,
    &RspGetMyAllianceInfo_data::kClientRecordDesc,
    &ReqAlliancePrivilegeFunction_data::kClientRecordDesc,
    &RspAlliancePrivilegeFunction_data::kClientRecordDesc,
    &ReqSendAllianceInviteTownMoveAppointedPos_data::kClientRecordDesc,
    &RspSendAllianceInviteTownMoveAppointedPos_data::kClientRecordDesc,
    &ReqGetMainRecommendCashPackageInfo_data::kClientRecordDesc,
    &RspGetMainRecommendCashPackageInfo_data::kClientRecordDesc,
    &ReqResetSummonsPointCooldownWithGoldCoin_data::kClientRecordDesc,
    &RspResetSummonsPointCooldownWithGoldCoin_data::kClientRecordDesc,
    &ReqInactiveLordLogin_data::kClientRecordDesc,
    &RspInactiveLordLogin_data::kClientRecordDesc,
    &ReqGetLastRankingBy_data::kClientRecordDesc,
    &RspGetLastRankingBy_data::kClientRecordDesc,
    &ReqGetOpenSlotEQItemInfo_data::kClientRecordDesc,
    &RspGetOpenSlotEQItemInfo_data::kClientRecordDesc,
    &ReqGetSlotEQItemInvenInfo_data::kClientRecordDesc,
    &RspGetSlotEQItemInvenInfo_data::kClientRecordDesc,
    &ReqGetSlotEQItemCraftTechInfo_data::kClientRecordDesc,
    &RspGetSlotEQItemCraftTechInfo_data::kClientRecordDesc,
    &ReqAccelerateGreatmanSkillUpgrade_data::kClientRecordDesc,
    &RspAccelerateGreatmanSkillUpgrade_data::kClientRecordDesc,
};

// Maps 25 command names to their descriptors. The name is the type name without the Req or Rsp
// prefix and the _data suffix, so ReqAdminAddItem_data and RspAdminAddItem_data appear under
// "AdminAddItem". The request comes first and the reply second; both pointers have the same type,
// so swapping them would compile without a warning. Rows follow the order of kRecords: row i
// matches entries 2i and 2i+1, so "GetLastRankingBy" at row 21 matches entries 42 and 43. Keep
// that order when adding rows, as it makes a missing one easy to spot.
constexpr CommandRecords kCommands[] = {
    {"AdminAddItem", &ReqAdminAddItem_data::kClientRecordDesc,
     &RspAdminAddItem_data::kClientRecordDesc},
    {"AdminFillWallet", &ReqAdminFillWallet_data::kClientRecordDesc,
     &RspAdminFillWallet_data::kClientRecordDesc},
    {"AdminGetAllianceToken", &ReqAdminGetAllianceToken_data::kClientRecordDesc,
     &RspAdminGetAllianceToken_data::kClientRecordDesc},
    {"AdminGetAllianceHonor", &ReqAdminGetAllianceHonor_data::kClientRecordDesc,
     &RspAdminGetAllianceHonor_data::kClientRecordDesc},
    {"AdminResetStatue", &ReqAdminResetStatue_data::kClientRecordDesc,
     &RspAdminResetStatue_data::kClientRecordDesc},
    {"AdminFillArtifact", &ReqAdminFillArtifact_data::kClientRecordDesc,
     &RspAdminFillArtifact_data::kClientRecordDesc},
    {"AdminFillMail", &ReqAdminFillMail_data::kClientRecordDesc,
     &RspAdminFillMail_data::kClientRecordDesc},
    {"AdminActiveAllCashPackage", &ReqAdminActiveAllCashPackage_data::kClientRecordDesc,
     &RspAdminActiveAllCashPackage_data::kClientRecordDesc},
    {"AdminForceRaidMonster", &ReqAdminForceRaidMonster_data::kClientRecordDesc,
     &RspAdminForceRaidMonster_data::kClientRecordDesc},
    {"DemolishBuildingImmediately", &ReqDemolishBuildingImmediately_data::kClientRecordDesc,
     &RspDemolishBuildingImmediately_data::kClientRecordDesc},
    {"BoostResourceBuildingInPosByItem",
     &ReqBoostResourceBuildingInPosByItem_data::kClientRecordDesc,
     &RspBoostResourceBuildingInPosByItem_data::kClientRecordDesc},
    {"BoostResourceBuildingInPosByGoldCoin",
     &ReqBoostResourceBuildingInPosByGoldCoin_data::kClientRecordDesc,
     &RspBoostResourceBuildingInPosByGoldCoin_data::kClientRecordDesc},
    {"SetMailReadByCategory", &ReqSetMailReadByCategory_data::kClientRecordDesc,
     &RspSetMailReadByCategory_data::kClientRecordDesc},
    {"GetMailAttachedItems", &ReqGetMailAttachedItems_data::kClientRecordDesc,
     &RspGetMailAttachedItems_data::kClientRecordDesc},
    {"GetQuillTalkGroupMemberInfo", &ReqGetQuillTalkGroupMemberInfo_data::kClientRecordDesc,
     &RspGetQuillTalkGroupMemberInfo_data::kClientRecordDesc},
    {"GetMyAllianceInfo", &ReqGetMyAllianceInfo_data::kClientRecordDesc,
     &RspGetMyAllianceInfo_data::kClientRecordDesc},
    {"AlliancePrivilegeFunction", &ReqAlliancePrivilegeFunction_data::kClientRecordDesc,
     &RspAlliancePrivilegeFunction_data::kClientRecordDesc},
    {"SendAllianceInviteTownMoveAppointedPos",
     &ReqSendAllianceInviteTownMoveAppointedPos_data::kClientRecordDesc,
     &RspSendAllianceInviteTownMoveAppointedPos_data::kClientRecordDesc},
    {"GetMainRecommendCashPackageInfo", &ReqGetMainRecommendCashPackageInfo_data::kClientRecordDesc,
     &RspGetMainRecommendCashPackageInfo_data::kClientRecordDesc},
    {"ResetSummonsPointCooldownWithGoldCoin",
     &ReqResetSummonsPointCooldownWithGoldCoin_data::kClientRecordDesc,
     &RspResetSummonsPointCooldownWithGoldCoin_data::kClientRecordDesc},
    {"InactiveLordLogin", &ReqInactiveLordLogin_data::kClientRecordDesc,
     &RspInactiveLordLogin_data::kClientRecordDesc},
    {"GetLastRankingBy", &ReqGetLastRankingBy_data::kClientRecordDesc,
     &RspGetLastRankingBy_data::kClientRecordDesc},
    {"GetOpenSlotEQItemInfo", &ReqGetOpenSlotEQItemInfo_data::kClientRecordDesc,
     &RspGetOpenSlotEQItemInfo_data::kClientRecordDesc},
    {"GetSlotEQItemInvenInfo", &ReqGetSlotEQItemInvenInfo_data::kClientRecordDesc,
     &RspGetSlotEQItemInvenInfo_data::kClientRecordDesc},
    {"GetSlotEQItemCraftTechInfo", &ReqGetSlotEQItemCraftTechInfo_data::kClientRecordDesc,
     &RspGetSlotEQItemCraftTechInfo_data::kClientRecordDesc},
};

}  // namespace

// The array converts to a span that takes its length, 52, from the array type, so adding an entry
// needs no count to be updated. The span is a view of static storage: nothing is copied, and it
// stays valid for the life of the process. Use this one rather than AdminCommands when the
// AccelerateGreatmanSkillUpgrade pair must be included.
std::span<const ::base::RecordDesc* const> AdminCommandsRecords() noexcept { return kRecords; }

// Returns a view of the named rows, with the same lifetime as the table itself. Searching it for
// "AccelerateGreatmanSkillUpgrade" finds nothing, because that pair is listed only in kRecords;
// AOTUtil::PrepareAll names those two descriptors itself for its check.
std::span<const CommandRecords> AdminCommands() noexcept { return kCommands; }

}  // namespace protocol
