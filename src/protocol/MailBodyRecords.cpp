/*
 * Expands CLIENT_RECORD_DEFINE once for each mail body record listed here, passing the record's
 * name and its REC_ field list, then gathers the addresses of those records' descriptors into one
 * constant table. MailBodyRecordDescs is the only way out of this file to that table, which sits
 * in an unnamed namespace; it hands out a view, so callers walk the same array and nothing is
 * copied. The two lists are kept by hand and run in the same order, so a new record needs a line
 * in both. Nothing here reads a mail or picks a record for a mail type: the code only supplies the
 * set of descriptors.
 */
#include "protocol/MailBodyRecords.h"

#include <iterator>

namespace packet_client2continent {

// clang-format off
CLIENT_RECORD_DEFINE(BattleReportMailBody, REC_BattleReportMailBody)
CLIENT_RECORD_DEFINE(ScoutReportMailBody, REC_ScoutReportMailBody)
CLIENT_RECORD_DEFINE(SufferedScoutMailBody, REC_SufferedScoutMailBody)
CLIENT_RECORD_DEFINE(HuntingResultMailBody, REC_HuntingResultMailBody)
CLIENT_RECORD_DEFINE(GatheringReportMailBody, REC_GatheringReportMailBody)
CLIENT_RECORD_DEFINE(RuinsResultMailBody, REC_RuinsResultMailBody)
CLIENT_RECORD_DEFINE(TreasureBoxResultMailBody, REC_TreasureBoxResultMailBody)
CLIENT_RECORD_DEFINE(MarchFailReportMailBody, REC_MarchFailReportMailBody)
CLIENT_RECORD_DEFINE(RaidMonsterAttackResultMailBody, REC_RaidMonsterAttackResultMailBody)
CLIENT_RECORD_DEFINE(RaidMonsterFinishAttackRewardMailBody, REC_RaidMonsterFinishAttackRewardMailBody)
CLIENT_RECORD_DEFINE(RaidMonsterAttackRankRewardMailBody, REC_RaidMonsterAttackRankRewardMailBody)
CLIENT_RECORD_DEFINE(RaidMonsterFirstAttackRewardMailBody, REC_RaidMonsterFirstAttackRewardMailBody)
CLIENT_RECORD_DEFINE(EliteBanditAttackResultMailBody, REC_EliteBanditAttackResultMailBody)
CLIENT_RECORD_DEFINE(AllianceMonsterAttackResultMailBody, REC_AllianceMonsterAttackResultMailBody)
CLIENT_RECORD_DEFINE(AllianceMonsterWinResultMailBody, REC_AllianceMonsterWinResultMailBody)
CLIENT_RECORD_DEFINE(MonsterInvadeBattleResultMailBody, REC_MonsterInvadeBattleResultMailBody)
CLIENT_RECORD_DEFINE(MonsterInvadeFailMailBody, REC_MonsterInvadeFailMailBody)
CLIENT_RECORD_DEFINE(MonsterInvadeRewardMailBody, REC_MonsterInvadeRewardMailBody)
CLIENT_RECORD_DEFINE(SystemMailBody, REC_SystemMailBody)
CLIENT_RECORD_DEFINE(SystemUpdateMailBody, REC_SystemUpdateMailBody)
CLIENT_RECORD_DEFINE(UpdateMailBody, REC_UpdateMailBody)
CLIENT_RECORD_DEFINE(GMSendMailMultiLanguageBody, REC_GMSendMailMultiLanguageBody)
CLIENT_RECORD_DEFINE(AccessEventRewardBody, REC_AccessEventRewardBody)
CLIENT_RECORD_DEFINE(SystemUseLetterMailBody, REC_SystemUseLetterMailBody)
CLIENT_RECORD_DEFINE(SystemPalaceTreasureMailBody, REC_SystemPalaceTreasureMailBody)
CLIENT_RECORD_DEFINE(TownMovedBySystemMailBody, REC_TownMovedBySystemMailBody)
CLIENT_RECORD_DEFINE(ReliefGoodsMailBody, REC_ReliefGoodsMailBody)
CLIENT_RECORD_DEFINE(InviteToJoinAllianceMailBody, REC_InviteToJoinAllianceMailBody)
CLIENT_RECORD_DEFINE(AllianceAdmissionMailBody, REC_AllianceAdmissionMailBody)
CLIENT_RECORD_DEFINE(AllianceMemberKickMailBody, REC_AllianceMemberKickMailBody)
CLIENT_RECORD_DEFINE(AllianceChangePrivilegeGroupLevelMailBody, REC_AllianceChangePrivilegeGroupLevelMailBody)
CLIENT_RECORD_DEFINE(AllianceChangeLeaderMailBody, REC_AllianceChangeLeaderMailBody)
CLIENT_RECORD_DEFINE(AllianceFameGradeUpMailBody, REC_AllianceFameGradeUpMailBody)
CLIENT_RECORD_DEFINE(AllianceAchieveRewardMailBody, REC_AllianceAchieveRewardMailBody)
CLIENT_RECORD_DEFINE(AllianceContributionRankingMailBody, REC_AllianceContributionRankingMailBody)
CLIENT_RECORD_DEFINE(AllianceContributionRankingRewardMailBody, REC_AllianceContributionRankingRewardMailBody)
CLIENT_RECORD_DEFINE(Alliance1stJoinMailBody, REC_Alliance1stJoinMailBody)
CLIENT_RECORD_DEFINE(AllianceMemberForceRecallMarchMailBody, REC_AllianceMemberForceRecallMarchMailBody)
CLIENT_RECORD_DEFINE(AllianceDefenseLeaderBuffOnMailBody, REC_AllianceDefenseLeaderBuffOnMailBody)
CLIENT_RECORD_DEFINE(UserCancelRallyMultiMarchMailBody, REC_UserCancelRallyMultiMarchMailBody)
CLIENT_RECORD_DEFINE(GiveResourceRecvMailBody, REC_GiveResourceRecvMailBody)
CLIENT_RECORD_DEFINE(GiveResourceSendMailBody, REC_GiveResourceSendMailBody)
CLIENT_RECORD_DEFINE(SupportTroopRecvMailBody, REC_SupportTroopRecvMailBody)
CLIENT_RECORD_DEFINE(SupportTroopSendMailBody, REC_SupportTroopSendMailBody)
CLIENT_RECORD_DEFINE(InviteMoveTownMailBody, REC_InviteMoveTownMailBody)
CLIENT_RECORD_DEFINE(GreatmanBePlunderMailBody, REC_GreatmanBePlunderMailBody)
CLIENT_RECORD_DEFINE(GreatmanPlunderMailBody, REC_GreatmanPlunderMailBody)
CLIENT_RECORD_DEFINE(GreatmanBePlunderReturnDeportMailBody, REC_GreatmanBePlunderReturnDeportMailBody)
CLIENT_RECORD_DEFINE(GreatmanPlunderReturnDeportMailBody, REC_GreatmanPlunderReturnDeportMailBody)
CLIENT_RECORD_DEFINE(GreatmanBePlunderReturnReleaseMailBody, REC_GreatmanBePlunderReturnReleaseMailBody)
CLIENT_RECORD_DEFINE(GreatmanPlunderReturnReleaseMailBody, REC_GreatmanPlunderReturnReleaseMailBody)
CLIENT_RECORD_DEFINE(GreatmanBePlunderReturnLiberationMailBody, REC_GreatmanBePlunderReturnLiberationMailBody)
CLIENT_RECORD_DEFINE(GreatmanPlunderReturnLiberationMailBody, REC_GreatmanPlunderReturnLiberationMailBody)
CLIENT_RECORD_DEFINE(GreatmanSuccessLiberationMailBody, REC_GreatmanSuccessLiberationMailBody)
CLIENT_RECORD_DEFINE(GreatmanPlunderReleaseAllMailBody, REC_GreatmanPlunderReleaseAllMailBody)
CLIENT_RECORD_DEFINE(GreatmanBePlunderReturnAmnestyMailBody, REC_GreatmanBePlunderReturnAmnestyMailBody)
CLIENT_RECORD_DEFINE(GreatmanPlunderReturnAmnestyMailBody, REC_GreatmanPlunderReturnAmnestyMailBody)
CLIENT_RECORD_DEFINE(MissionEventPointRewardMailBody, REC_MissionEventPointRewardMailBody)
CLIENT_RECORD_DEFINE(MissionEventRankRewardMailBody, REC_MissionEventRankRewardMailBody)
CLIENT_RECORD_DEFINE(EventNewbieEndRewardMailBody, REC_EventNewbieEndRewardMailBody)
CLIENT_RECORD_DEFINE(CashChargeEventMailBody, REC_CashChargeEventMailBody)
CLIENT_RECORD_DEFINE(NormalCashPackageAllianceRewardMailBody, REC_NormalCashPackageAllianceRewardMailBody)
CLIENT_RECORD_DEFINE(GroupCashPackageAllianceRewardMailBody, REC_GroupCashPackageAllianceRewardMailBody)
CLIENT_RECORD_DEFINE(ActionPointRankingRewardMailBody, REC_ActionPointRankingRewardMailBody)
CLIENT_RECORD_DEFINE(ActionPointRankingJoinRewardMailBody, REC_ActionPointRankingJoinRewardMailBody)
CLIENT_RECORD_DEFINE(ManyGiftMailBody, REC_ManyGiftMailBody)
CLIENT_RECORD_DEFINE(PopularPointRankResultMailBody, REC_PopularPointRankResultMailBody)
CLIENT_RECORD_DEFINE(ChangeWonderStateMailBody, REC_ChangeWonderStateMailBody)
CLIENT_RECORD_DEFINE(CompleteWonderMailBody, REC_CompleteWonderMailBody)
CLIENT_RECORD_DEFINE(DestroyWonderMailBody, REC_DestroyWonderMailBody)
CLIENT_RECORD_DEFINE(WorldTreasureByFieldBoxBody, REC_WorldTreasureByFieldBoxBody)
CLIENT_RECORD_DEFINE(WorldTreasurePlunderGetBody, REC_WorldTreasurePlunderGetBody)
CLIENT_RECORD_DEFINE(WorldTreasurePlunderLostBody, REC_WorldTreasurePlunderLostBody)
CLIENT_RECORD_DEFINE(WorldTreasureSleepUserBody, REC_WorldTreasureSleepUserBody)
CLIENT_RECORD_DEFINE(WorldTreasureByFieldBoxToAllianceBody, REC_WorldTreasureByFieldBoxToAllianceBody)
CLIENT_RECORD_DEFINE(WorldTreasurePlunderGetToAllianceBody, REC_WorldTreasurePlunderGetToAllianceBody)
CLIENT_RECORD_DEFINE(WorldTreasurePlunderLostToAllianceBody, REC_WorldTreasurePlunderLostToAllianceBody)
CLIENT_RECORD_DEFINE(WorldTreasureSkillMjolnirDamageBody, REC_WorldTreasureSkillMjolnirDamageBody)
// clang-format on

}  // namespace packet_client2continent

namespace protocol {
namespace {

using namespace ::packet_client2continent;

// One row per record defined above, in the same order. The compiler does not compare the two
// lists: a record defined above but left out here still builds, and is then simply absent from
// what MailBodyRecordDescs returns. The rows are addresses of the static descriptors, not copies,
// and that identity matters because MailBody::As compares descriptor pointers: row 0 equals
// &BattleReportMailBody::kClientRecordDesc, the very address As<BattleReportMailBody>() tests
// against. The client-side records declared in MailBodies.h, such as CouponRewardMailBody, have no
// row. The array's length is deduced from the rows, so there is no count to update, and constexpr
// makes the pointers themselves constant as well as fixing them at compile time.
constexpr const ::base::RecordDesc* kMailBodyRecordDescs[] = {
    &BattleReportMailBody::kClientRecordDesc,
    &ScoutReportMailBody::kClientRecordDesc,
    &SufferedScoutMailBody::kClientRecordDesc,
    &HuntingResultMailBody::kClientRecordDesc,
    &GatheringReportMailBody::kClientRecordDesc,
    &RuinsResultMailBody::kClientRecordDesc,
    &TreasureBoxResultMailBody::kClientRecordDesc,
    &MarchFailReportMailBody::kClientRecordDesc,
    &RaidMonsterAttackResultMailBody::kClientRecordDesc,
    &RaidMonsterFinishAttackRewardMailBody::kClientRecordDesc,
    &RaidMonsterAttackRankRewardMailBody::kClientRecordDesc,
    &RaidMonsterFirstAttackRewardMailBody::kClientRecordDesc,
    &EliteBanditAttackResultMailBody::kClientRecordDesc,
    &AllianceMonsterAttackResultMailBody::kClientRecordDesc,
    &AllianceMonsterWinResultMailBody::kClientRecordDesc,
    &MonsterInvadeBattleResultMailBody::kClientRecordDesc,
    &MonsterInvadeFailMailBody::kClientRecordDesc,
    &MonsterInvadeRewardMailBody::kClientRecordDesc,
    &SystemMailBody::kClientRecordDesc,
    &SystemUpdateMailBody::kClientRecordDesc,
    &UpdateMailBody::kClientRecordDesc,
    &GMSendMailMultiLanguageBody::kClientRecordDesc,
    &AccessEventRewardBody::kClientRecordDesc,
    &SystemUseLetterMailBody::kClientRecordDesc,
    &SystemPalaceTreasureMailBody::kClientRecordDesc,
    &TownMovedBySystemMailBody::kClientRecordDesc,
    &ReliefGoodsMailBody::kClientRecordDesc,
    &InviteToJoinAllianceMailBody::kClientRecordDesc,
    &AllianceAdmissionMailBody::kClientRecordDesc,
    &AllianceMemberKickMailBody::kClientRecordDesc,
    &AllianceChangePrivilegeGroupLevelMailBody::kClientRecordDesc,
    &AllianceChangeLeaderMailBody::kClientRecordDesc,
    &AllianceFameGradeUpMailBody::kClientRecordDesc,
    &AllianceAchieveRewardMailBody::kClientRecordDesc,
    &AllianceContributionRankingMailBody::kClientRecordDesc,
    &AllianceContributionRankingRewardMailBody::kClientRecordDesc,
    &Alliance1stJoinMailBody::kClientRecordDesc,
    &AllianceMemberForceRecallMarchMailBody::kClientRecordDesc,
    &AllianceDefenseLeaderBuffOnMailBody::kClientRecordDesc,
    &UserCancelRallyMultiMarchMailBody::kClientRecordDesc,
    &GiveResourceRecvMailBody::kClientRecordDesc,
    &GiveResourceSendMailBody::kClientRecordDesc,
    &SupportTroopRecvMailBody::kClientRecordDesc,
    &SupportTroopSendMailBody::kClientRecordDesc,
    &InviteMoveTownMailBody::kClientRecordDesc,
    &GreatmanBePlunderMailBody::kClientRecordDesc,
    &GreatmanPlunderMailBody::kClientRecordDesc,
    &GreatmanBePlunderReturnDeportMailBody::kClientRecordDesc,
    &GreatmanPlunderReturnDeportMailBody::kClientRecordDesc,
    &GreatmanBePlunderReturnReleaseMailBody::kClientRecordDesc,
    &GreatmanPlunderReturnReleaseMailBody::kClientRecordDesc,
    &GreatmanBePlunderReturnLiberationMailBody::kClientRecordDesc,
    &GreatmanPlunderReturnLiberationMailBody::kClientRecordDesc,
    &GreatmanSuccessLiberationMailBody::kClientRecordDesc,
    &GreatmanPlunderReleaseAllMailBody::kClientRecordDesc,
    &GreatmanBePlunderReturnAmnestyMailBody::kClientRecordDesc,
    &GreatmanPlunderReturnAmnestyMailBody::kClientRecordDesc,
    &MissionEventPointRewardMailBody::kClientRecordDesc,
    &MissionEventRankRewardMailBody::kClientRecordDesc,
    &EventNewbieEndRewardMailBody::kClientRecordDesc,
    &CashChargeEventMailBody::kClientRecordDesc,
    &NormalCashPackageAllianceRewardMailBody::kClientRecordDesc,
    &GroupCashPackageAllianceRewardMailBody::kClientRecordDesc,
    &ActionPointRankingRewardMailBody::kClientRecordDesc,
    &ActionPointRankingJoinRewardMailBody::kClientRecordDesc,
    &ManyGiftMailBody::kClientRecordDesc,
    &PopularPointRankResultMailBody::kClientRecordDesc,
    &ChangeWonderStateMailBody::kClientRecordDesc,
    &CompleteWonderMailBody::kClientRecordDesc,
    &DestroyWonderMailBody::kClientRecordDesc,
    &WorldTreasureByFieldBoxBody::kClientRecordDesc,
    &WorldTreasurePlunderGetBody::kClientRecordDesc,
    &WorldTreasurePlunderLostBody::kClientRecordDesc,
    &WorldTreasureSleepUserBody::kClientRecordDesc,
    &WorldTreasureByFieldBoxToAllianceBody::kClientRecordDesc,
    &WorldTreasurePlunderGetToAllianceBody::kClientRecordDesc,
    &WorldTreasurePlunderLostToAllianceBody::kClientRecordDesc,
    &WorldTreasureSkillMjolnirDamageBody::kClientRecordDesc,
};

}  // namespace

// Gives a read-only view of the table above, in table order. The array has static storage, so the
// span and the pointers in it may be kept for the life of the program, and the caller owns and
// frees nothing. Both const qualifiers count: the inner one stops a caller from changing a
// descriptor, the outer one from replacing a row. Each row is the address of an object, so a loop
// over the result needs no null check. Calling it allocates nothing and changes no state, which
// lets it be noexcept and be called repeatedly at no real cost.
std::span<const ::base::RecordDesc* const> MailBodyRecordDescs() noexcept {
  // The built-in array converts to the span implicitly, and the span takes its length from the
  // array's type, so added or removed rows are picked up without a change here. This works only
  // while the table is a true array: a bare pointer to its first row carries no length and would
  // not convert.
  return kMailBodyRecordDescs;
}

}  // namespace protocol
