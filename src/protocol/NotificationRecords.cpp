/*
 * Supplies the shared definitions behind the notification payload records and publishes their
 * descriptors as one read-only list. Each record goes through two steps: a define line pairs the
 * record name with its REC_ field list from the header, and a table further down takes the address
 * of that record's kClientRecordDesc. NotificationRecordDescs() then hands the table out as a
 * span, which is the way to walk these records without naming them one by one. The define lines
 * and the table run in the same order, and nothing here checks one against the other, so both need
 * the same edit when a record is added, removed or moved.
 */
#include "protocol/NotificationRecords.h"

#include <iterator>

namespace packet_client2continent {

// clang-format off
CLIENT_RECORD_DEFINE_SHARED(NotiKickedByDoubleLogin_data, REC_NotiKickedByDoubleLogin_data)
CLIENT_RECORD_DEFINE_SHARED(NotiUpdateChangedFlags_data, REC_NotiUpdateChangedFlags_data)
CLIENT_RECORD_DEFINE_SHARED(NotiCatchingBeganSingleMarchFromWatchTower_data, REC_NotiCatchingBeganSingleMarchFromWatchTower_data)
CLIENT_RECORD_DEFINE_SHARED(NotiCatchingBeganMultiMarchFromWatchTower_data, REC_NotiCatchingBeganMultiMarchFromWatchTower_data)
CLIENT_RECORD_DEFINE_SHARED(NotiCancelSingleMarchFromWatchTower_data, REC_NotiCancelSingleMarchFromWatchTower_data)
CLIENT_RECORD_DEFINE_SHARED(NotiCancelMultiMarchFromWatchTower_data, REC_NotiCancelMultiMarchFromWatchTower_data)
CLIENT_RECORD_DEFINE_SHARED(NotiLevelup_data, REC_NotiLevelup_data)
CLIENT_RECORD_DEFINE_SHARED(NotiGetExperience_data, REC_NotiGetExperience_data)
CLIENT_RECORD_DEFINE_SHARED(NotiEnterChatRoom_data, REC_NotiEnterChatRoom_data)
CLIENT_RECORD_DEFINE_SHARED(NotiLeaveChatRoom_data, REC_NotiLeaveChatRoom_data)
CLIENT_RECORD_DEFINE_SHARED(NotiAriseNewQuillTalk_data, REC_NotiAriseNewQuillTalk_data)
CLIENT_RECORD_DEFINE_SHARED(NotiRecvAllianceHelp_data, REC_NotiRecvAllianceHelp_data)
CLIENT_RECORD_DEFINE_SHARED(NotiChangeSingleMarch_data, REC_NotiChangeSingleMarch_data)
CLIENT_RECORD_DEFINE_SHARED(NotiChangeMultiMarch_data, REC_NotiChangeMultiMarch_data)
CLIENT_RECORD_DEFINE_SHARED(NotiTownBattleResult_data, REC_NotiTownBattleResult_data)
CLIENT_RECORD_DEFINE_SHARED(NotiFieldBattleResult_data, REC_NotiFieldBattleResult_data)
CLIENT_RECORD_DEFINE_SHARED(NotiCompleteNormalQuest_data, REC_NotiCompleteNormalQuest_data)
CLIENT_RECORD_DEFINE_SHARED(NotiCompleteAchievement_data, REC_NotiCompleteAchievement_data)
CLIENT_RECORD_DEFINE_SHARED(NotiCompleteAllianceResearch_data, REC_NotiCompleteAllianceResearch_data)
CLIENT_RECORD_DEFINE_SHARED(NotiRecvAllianceInvite_data, REC_NotiRecvAllianceInvite_data)
CLIENT_RECORD_DEFINE_SHARED(NotiKillRaidMonster_data, REC_NotiKillRaidMonster_data)
CLIENT_RECORD_DEFINE_SHARED(NotiChangeBuffInfo_data, REC_NotiChangeBuffInfo_data)
CLIENT_RECORD_DEFINE_SHARED(NotiRemoveBuffInfo_data, REC_NotiRemoveBuffInfo_data)
CLIENT_RECORD_DEFINE_SHARED(NotiMarchFail_data, REC_NotiMarchFail_data)
CLIENT_RECORD_DEFINE_SHARED(NotiKickedLogin_data, REC_NotiKickedLogin_data)
CLIENT_RECORD_DEFINE_SHARED(NotiTakeNewGreatman_data, REC_NotiTakeNewGreatman_data)
CLIENT_RECORD_DEFINE_SHARED(NotiUnlockGreatman_data, REC_NotiUnlockGreatman_data)
CLIENT_RECORD_DEFINE_SHARED(NotiProceedRecommendQuest_data, REC_NotiProceedRecommendQuest_data)
CLIENT_RECORD_DEFINE_SHARED(NotiStartNewPoll_data, REC_NotiStartNewPoll_data)
CLIENT_RECORD_DEFINE_SHARED(NotiAllianceBookmarkAdd_data, REC_NotiAllianceBookmarkAdd_data)
CLIENT_RECORD_DEFINE_SHARED(NotiAllianceBookmarkDel_data, REC_NotiAllianceBookmarkDel_data)
CLIENT_RECORD_DEFINE_SHARED(NotiKickedFromAlliance_data, REC_NotiKickedFromAlliance_data)
CLIENT_RECORD_DEFINE_SHARED(NotiSeasonalEventItemReward_data, REC_NotiSeasonalEventItemReward_data)
CLIENT_RECORD_DEFINE_SHARED(NotiSeasonalEventStart_data, REC_NotiSeasonalEventStart_data)
CLIENT_RECORD_DEFINE_SHARED(NotiSeasonalEventGMEnd_data, REC_NotiSeasonalEventGMEnd_data)
CLIENT_RECORD_DEFINE_SHARED(NotiCompleteQuestBoardQuest_data, REC_NotiCompleteQuestBoardQuest_data)
CLIENT_RECORD_DEFINE_SHARED(NotiUpdateAllianceMarchWarInfoList_data, REC_NotiUpdateAllianceMarchWarInfoList_data)
CLIENT_RECORD_DEFINE_SHARED(NotiPahseQuestComplete_data, REC_NotiPahseQuestComplete_data)
CLIENT_RECORD_DEFINE_SHARED(NotiMinigameJackpot_data, REC_NotiMinigameJackpot_data)
CLIENT_RECORD_DEFINE_SHARED(NotiChangeWonderState_data, REC_NotiChangeWonderState_data)
CLIENT_RECORD_DEFINE_SHARED(NotiStartRankingEvent_data, REC_NotiStartRankingEvent_data)
CLIENT_RECORD_DEFINE_SHARED(NotiTakeWorldTreasure_data, REC_NotiTakeWorldTreasure_data)
CLIENT_RECORD_DEFINE_SHARED(NotiStartWorldTreasureContent_data, REC_NotiStartWorldTreasureContent_data)
CLIENT_RECORD_DEFINE_SHARED(NotiWorldTreasureUseSkill_data, REC_NotiWorldTreasureUseSkill_data)
CLIENT_RECORD_DEFINE_SHARED(NotiStartDurationActiveSkill_data, REC_NotiStartDurationActiveSkill_data)
CLIENT_RECORD_DEFINE_SHARED(NotiEndDurationActiveSkill_data, REC_NotiEndDurationActiveSkill_data)
CLIENT_RECORD_DEFINE_SHARED(NotiCatchingBeganMonsterMarchFromWatchTower_data, REC_NotiCatchingBeganMonsterMarchFromWatchTower_data)
CLIENT_RECORD_DEFINE_SHARED(NotiCancelMonsterMarchFromWatchTower_data, REC_NotiCancelMonsterMarchFromWatchTower_data)
CLIENT_RECORD_DEFINE_SHARED(NotiEnemyMoveOnAllianceTerritory_data, REC_NotiEnemyMoveOnAllianceTerritory_data)
CLIENT_RECORD_DEFINE_SHARED(NotiForewarnBuffEnd_data, REC_NotiForewarnBuffEnd_data)
CLIENT_RECORD_DEFINE_SHARED(NotiManyGift_data, REC_NotiManyGift_data)
// clang-format on

}  // namespace packet_client2continent

namespace protocol {
namespace {

using namespace ::packet_client2continent;

// Position in this table is the order callers see: index 0 is NotiKickedByDoubleLogin_data and
// index 50 is NotiManyGift_data, 51 entries in all. A record that is defined above but not listed
// here still compiles and works by name, yet is absent from the span, so a forgotten entry gives
// no build error. The constexpr on the array makes the pointers themselves const, which matches
// the element type of the returned span. Since it holds only addresses of static objects, the
// table is fixed at compile time and can be read during the start-up of other translation units
// without waiting for its own initialisation.
constexpr const ::base::RecordDesc* kNotificationRecordDescs[] = {
    &NotiKickedByDoubleLogin_data::kClientRecordDesc,
    &NotiUpdateChangedFlags_data::kClientRecordDesc,
    &NotiCatchingBeganSingleMarchFromWatchTower_data::kClientRecordDesc,
    &NotiCatchingBeganMultiMarchFromWatchTower_data::kClientRecordDesc,
    &NotiCancelSingleMarchFromWatchTower_data::kClientRecordDesc,
    &NotiCancelMultiMarchFromWatchTower_data::kClientRecordDesc,
    &NotiLevelup_data::kClientRecordDesc,
    &NotiGetExperience_data::kClientRecordDesc,
    &NotiEnterChatRoom_data::kClientRecordDesc,
    &NotiLeaveChatRoom_data::kClientRecordDesc,
    &NotiAriseNewQuillTalk_data::kClientRecordDesc,
    &NotiRecvAllianceHelp_data::kClientRecordDesc,
    &NotiChangeSingleMarch_data::kClientRecordDesc,
    &NotiChangeMultiMarch_data::kClientRecordDesc,
    &NotiTownBattleResult_data::kClientRecordDesc,
    &NotiFieldBattleResult_data::kClientRecordDesc,
    &NotiCompleteNormalQuest_data::kClientRecordDesc,
    &NotiCompleteAchievement_data::kClientRecordDesc,
    &NotiCompleteAllianceResearch_data::kClientRecordDesc,
    &NotiRecvAllianceInvite_data::kClientRecordDesc,
    &NotiKillRaidMonster_data::kClientRecordDesc,
    &NotiChangeBuffInfo_data::kClientRecordDesc,
    &NotiRemoveBuffInfo_data::kClientRecordDesc,
    &NotiMarchFail_data::kClientRecordDesc,
    &NotiKickedLogin_data::kClientRecordDesc,
    &NotiTakeNewGreatman_data::kClientRecordDesc,
    &NotiUnlockGreatman_data::kClientRecordDesc,
    &NotiProceedRecommendQuest_data::kClientRecordDesc,
    &NotiStartNewPoll_data::kClientRecordDesc,
    &NotiAllianceBookmarkAdd_data::kClientRecordDesc,
    &NotiAllianceBookmarkDel_data::kClientRecordDesc,
    &NotiKickedFromAlliance_data::kClientRecordDesc,
    &NotiSeasonalEventItemReward_data::kClientRecordDesc,
    &NotiSeasonalEventStart_data::kClientRecordDesc,
    &NotiSeasonalEventGMEnd_data::kClientRecordDesc,
    &NotiCompleteQuestBoardQuest_data::kClientRecordDesc,
    &NotiUpdateAllianceMarchWarInfoList_data::kClientRecordDesc,
    &NotiPahseQuestComplete_data::kClientRecordDesc,
    &NotiMinigameJackpot_data::kClientRecordDesc,
    &NotiChangeWonderState_data::kClientRecordDesc,
    &NotiStartRankingEvent_data::kClientRecordDesc,
    &NotiTakeWorldTreasure_data::kClientRecordDesc,
    &NotiStartWorldTreasureContent_data::kClientRecordDesc,
    &NotiWorldTreasureUseSkill_data::kClientRecordDesc,
    &NotiStartDurationActiveSkill_data::kClientRecordDesc,
    &NotiEndDurationActiveSkill_data::kClientRecordDesc,
    &NotiCatchingBeganMonsterMarchFromWatchTower_data::kClientRecordDesc,
    &NotiCancelMonsterMarchFromWatchTower_data::kClientRecordDesc,
    &NotiEnemyMoveOnAllianceTerritory_data::kClientRecordDesc,
    &NotiForewarnBuffEnd_data::kClientRecordDesc,
    &NotiManyGift_data::kClientRecordDesc,
};

}  // namespace

// The span is a view and owns nothing; it points into an array with static storage, so it stays
// valid for the whole run and callers may keep it or copy it freely. Each call gives the same
// address and length, with no allocation and no state changed, so repeated or concurrent calls
// need no locking, and nothing in the body can throw, in keeping with noexcept. Callers can
// neither replace an entry nor change a descriptor through it, as both the pointers and what they
// point to are const.
std::span<const ::base::RecordDesc* const> NotificationRecordDescs() noexcept {
  // The array converts to the span implicitly, and the length comes from the array type: 51
  // entries give a span of size 51. No count is kept by hand, so adding a table entry is enough to
  // lengthen the result. This works only while the table is a true array; a plain pointer would
  // carry no length and would not convert.
  return kNotificationRecordDescs;
}

}  // namespace protocol
