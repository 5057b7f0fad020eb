#include "protocol/NotificationRecords.h"

#include <iterator>

namespace packet_client2continent {

// clang-format off
CLIENT_RECORD_DEFINE(NotiKickedByDoubleLogin_data, REC_NotiKickedByDoubleLogin_data)
CLIENT_RECORD_DEFINE(NotiUpdateChangedFlags_data, REC_NotiUpdateChangedFlags_data)
CLIENT_RECORD_DEFINE(NotiCatchingBeganSingleMarchFromWatchTower_data, REC_NotiCatchingBeganSingleMarchFromWatchTower_data)
CLIENT_RECORD_DEFINE(NotiCatchingBeganMultiMarchFromWatchTower_data, REC_NotiCatchingBeganMultiMarchFromWatchTower_data)
CLIENT_RECORD_DEFINE(NotiCancelSingleMarchFromWatchTower_data, REC_NotiCancelSingleMarchFromWatchTower_data)
CLIENT_RECORD_DEFINE(NotiCancelMultiMarchFromWatchTower_data, REC_NotiCancelMultiMarchFromWatchTower_data)
CLIENT_RECORD_DEFINE(NotiLevelup_data, REC_NotiLevelup_data)
CLIENT_RECORD_DEFINE(NotiGetExperience_data, REC_NotiGetExperience_data)
CLIENT_RECORD_DEFINE(NotiEnterChatRoom_data, REC_NotiEnterChatRoom_data)
CLIENT_RECORD_DEFINE(NotiLeaveChatRoom_data, REC_NotiLeaveChatRoom_data)
CLIENT_RECORD_DEFINE(NotiAriseNewQuillTalk_data, REC_NotiAriseNewQuillTalk_data)
CLIENT_RECORD_DEFINE(NotiRecvAllianceHelp_data, REC_NotiRecvAllianceHelp_data)
CLIENT_RECORD_DEFINE(NotiChangeSingleMarch_data, REC_NotiChangeSingleMarch_data)
CLIENT_RECORD_DEFINE(NotiChangeMultiMarch_data, REC_NotiChangeMultiMarch_data)
CLIENT_RECORD_DEFINE(NotiTownBattleResult_data, REC_NotiTownBattleResult_data)
CLIENT_RECORD_DEFINE(NotiFieldBattleResult_data, REC_NotiFieldBattleResult_data)
CLIENT_RECORD_DEFINE(NotiCompleteNormalQuest_data, REC_NotiCompleteNormalQuest_data)
CLIENT_RECORD_DEFINE(NotiCompleteAchievement_data, REC_NotiCompleteAchievement_data)
CLIENT_RECORD_DEFINE(NotiCompleteAllianceResearch_data, REC_NotiCompleteAllianceResearch_data)
CLIENT_RECORD_DEFINE(NotiRecvAllianceInvite_data, REC_NotiRecvAllianceInvite_data)
CLIENT_RECORD_DEFINE(NotiKillRaidMonster_data, REC_NotiKillRaidMonster_data)
CLIENT_RECORD_DEFINE(NotiChangeBuffInfo_data, REC_NotiChangeBuffInfo_data)
CLIENT_RECORD_DEFINE(NotiRemoveBuffInfo_data, REC_NotiRemoveBuffInfo_data)
CLIENT_RECORD_DEFINE(NotiMarchFail_data, REC_NotiMarchFail_data)
CLIENT_RECORD_DEFINE(NotiKickedLogin_data, REC_NotiKickedLogin_data)
CLIENT_RECORD_DEFINE(NotiTakeNewGreatman_data, REC_NotiTakeNewGreatman_data)
CLIENT_RECORD_DEFINE(NotiUnlockGreatman_data, REC_NotiUnlockGreatman_data)
CLIENT_RECORD_DEFINE(NotiProceedRecommendQuest_data, REC_NotiProceedRecommendQuest_data)
CLIENT_RECORD_DEFINE(NotiStartNewPoll_data, REC_NotiStartNewPoll_data)
CLIENT_RECORD_DEFINE(NotiAllianceBookmarkAdd_data, REC_NotiAllianceBookmarkAdd_data)
CLIENT_RECORD_DEFINE(NotiAllianceBookmarkDel_data, REC_NotiAllianceBookmarkDel_data)
CLIENT_RECORD_DEFINE(NotiKickedFromAlliance_data, REC_NotiKickedFromAlliance_data)
CLIENT_RECORD_DEFINE(NotiSeasonalEventItemReward_data, REC_NotiSeasonalEventItemReward_data)
CLIENT_RECORD_DEFINE(NotiSeasonalEventStart_data, REC_NotiSeasonalEventStart_data)
CLIENT_RECORD_DEFINE(NotiSeasonalEventGMEnd_data, REC_NotiSeasonalEventGMEnd_data)
CLIENT_RECORD_DEFINE(NotiCompleteQuestBoardQuest_data, REC_NotiCompleteQuestBoardQuest_data)
CLIENT_RECORD_DEFINE(NotiUpdateAllianceMarchWarInfoList_data, REC_NotiUpdateAllianceMarchWarInfoList_data)
CLIENT_RECORD_DEFINE(NotiPahseQuestComplete_data, REC_NotiPahseQuestComplete_data)
CLIENT_RECORD_DEFINE(NotiMinigameJackpot_data, REC_NotiMinigameJackpot_data)
CLIENT_RECORD_DEFINE(NotiChangeWonderState_data, REC_NotiChangeWonderState_data)
CLIENT_RECORD_DEFINE(NotiStartRankingEvent_data, REC_NotiStartRankingEvent_data)
CLIENT_RECORD_DEFINE(NotiTakeWorldTreasure_data, REC_NotiTakeWorldTreasure_data)
CLIENT_RECORD_DEFINE(NotiStartWorldTreasureContent_data, REC_NotiStartWorldTreasureContent_data)
CLIENT_RECORD_DEFINE(NotiWorldTreasureUseSkill_data, REC_NotiWorldTreasureUseSkill_data)
CLIENT_RECORD_DEFINE(NotiStartDurationActiveSkill_data, REC_NotiStartDurationActiveSkill_data)
CLIENT_RECORD_DEFINE(NotiEndDurationActiveSkill_data, REC_NotiEndDurationActiveSkill_data)
CLIENT_RECORD_DEFINE(NotiCatchingBeganMonsterMarchFromWatchTower_data, REC_NotiCatchingBeganMonsterMarchFromWatchTower_data)
CLIENT_RECORD_DEFINE(NotiCancelMonsterMarchFromWatchTower_data, REC_NotiCancelMonsterMarchFromWatchTower_data)
CLIENT_RECORD_DEFINE(NotiEnemyMoveOnAllianceTerritory_data, REC_NotiEnemyMoveOnAllianceTerritory_data)
CLIENT_RECORD_DEFINE(NotiForewarnBuffEnd_data, REC_NotiForewarnBuffEnd_data)
CLIENT_RECORD_DEFINE(NotiManyGift_data, REC_NotiManyGift_data)
// clang-format on

}  // namespace packet_client2continent

namespace protocol {
namespace {

using namespace ::packet_client2continent;

constexpr const ::base::RecordDesc* kRecords[] = {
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

std::span<const ::base::RecordDesc* const> NotificationRecordDescs() noexcept { return kRecords; }

}  // namespace protocol
