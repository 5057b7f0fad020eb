/*
 * Instantiates the records behind a group of quest, event, attendance, ranking, mini-game and gift
 * commands, then publishes them as two constant tables. Each CLIENT_RECORD_DEFINE line ties a
 * record type to the REC_ list of the same name, and the tables below refer to the resulting types
 * through kClientRecordDesc. One table is a flat list of descriptors; the other groups the same
 * descriptors by command as name, request and reply. Both are reached through the span accessors
 * at the end. FindCommand does not read these tables: its rows come from the CommandID enumeration
 * and the record types themselves.
 */
#include "protocol/EventCommands.h"

#include <iterator>

namespace packet_client2continent {

// clang-format off
CLIENT_RECORD_DEFINE(ReqGetQuestReward_data, REC_ReqGetQuestReward_data)
CLIENT_RECORD_DEFINE(RspGetQuestReward_data, REC_RspGetQuestReward_data)
CLIENT_RECORD_DEFINE(ReqGetRecommendQuestList_data, REC_ReqGetRecommendQuestList_data)
CLIENT_RECORD_DEFINE(RspGetRecommendQuestList_data, REC_RspGetRecommendQuestList_data)
CLIENT_RECORD_DEFINE(ReqGetRecommendQuestReward_data, REC_ReqGetRecommendQuestReward_data)
CLIENT_RECORD_DEFINE(RspGetRecommendQuestReward_data, REC_RspGetRecommendQuestReward_data)
CLIENT_RECORD_DEFINE(ReqGetAchievementList_data, REC_ReqGetAchievementList_data)
CLIENT_RECORD_DEFINE(RspGetAchievementList_data, REC_RspGetAchievementList_data)
CLIENT_RECORD_DEFINE(ReqGetAchievementReward_data, REC_ReqGetAchievementReward_data)
CLIENT_RECORD_DEFINE(RspGetAchievementReward_data, REC_RspGetAchievementReward_data)
CLIENT_RECORD_DEFINE(ReqGetFountainInfo_data, REC_ReqGetFountainInfo_data)
CLIENT_RECORD_DEFINE(RspGetFountainInfo_data, REC_RspGetFountainInfo_data)
CLIENT_RECORD_DEFINE(ReqPrayForGoddess_data, REC_ReqPrayForGoddess_data)
CLIENT_RECORD_DEFINE(RspPrayForGoddess_data, REC_RspPrayForGoddess_data)
CLIENT_RECORD_DEFINE(ReqGetGoddessBonus_data, REC_ReqGetGoddessBonus_data)
CLIENT_RECORD_DEFINE(RspGetGoddessBonus_data, REC_RspGetGoddessBonus_data)
CLIENT_RECORD_DEFINE(ReqActiveMedal_data, REC_ReqActiveMedal_data)
CLIENT_RECORD_DEFINE(RspActiveMedal_data, REC_RspActiveMedal_data)
CLIENT_RECORD_DEFINE(ReqRankLordListBy_data, REC_ReqRankLordListBy_data)
CLIENT_RECORD_DEFINE(RspRankLordListBy_data, REC_RspRankLordListBy_data)
CLIENT_RECORD_DEFINE(ReqGetSequentialAttendanceInfo_data, REC_ReqGetSequentialAttendanceInfo_data)
CLIENT_RECORD_DEFINE(RspGetSequentialAttendanceInfo_data, REC_RspGetSequentialAttendanceInfo_data)
CLIENT_RECORD_DEFINE(ReqSequentialAttendanceReward_data, REC_ReqSequentialAttendanceReward_data)
CLIENT_RECORD_DEFINE(RspSequentialAttendanceReward_data, REC_RspSequentialAttendanceReward_data)
CLIENT_RECORD_DEFINE(ReqGetMissionEventInfo_data, REC_ReqGetMissionEventInfo_data)
CLIENT_RECORD_DEFINE(RspGetMissionEventInfo_data, REC_RspGetMissionEventInfo_data)
CLIENT_RECORD_DEFINE(ReqGetMyMissionEventInfo_data, REC_ReqGetMyMissionEventInfo_data)
CLIENT_RECORD_DEFINE(RspGetMyMissionEventInfo_data, REC_RspGetMyMissionEventInfo_data)
CLIENT_RECORD_DEFINE(ReqGetMissionEventMissionHistory_data, REC_ReqGetMissionEventMissionHistory_data)
CLIENT_RECORD_DEFINE(RspGetMissionEventMissionHistory_data, REC_RspGetMissionEventMissionHistory_data)
CLIENT_RECORD_DEFINE(ReqGetMissionEventRotationHistory_data, REC_ReqGetMissionEventRotationHistory_data)
CLIENT_RECORD_DEFINE(RspGetMissionEventRotationHistory_data, REC_RspGetMissionEventRotationHistory_data)
CLIENT_RECORD_DEFINE(ReqGetSeasonEventMainInfoList_data, REC_ReqGetSeasonEventMainInfoList_data)
CLIENT_RECORD_DEFINE(RspGetSeasonEventMainInfoList_data, REC_RspGetSeasonEventMainInfoList_data)
CLIENT_RECORD_DEFINE(ReqGetSeasonEventSubInfo_data, REC_ReqGetSeasonEventSubInfo_data)
CLIENT_RECORD_DEFINE(RspGetSeasonEventSubInfo_data, REC_RspGetSeasonEventSubInfo_data)
CLIENT_RECORD_DEFINE(ReqGetLordSeasonalEventItemRewardHistory_data, REC_ReqGetLordSeasonalEventItemRewardHistory_data)
CLIENT_RECORD_DEFINE(RspGetLordSeasonalEventItemRewardHistory_data, REC_RspGetLordSeasonalEventItemRewardHistory_data)
CLIENT_RECORD_DEFINE(ReqGetLordSeasonalEventAccumulateTypeInfo_data, REC_ReqGetLordSeasonalEventAccumulateTypeInfo_data)
CLIENT_RECORD_DEFINE(RspGetLordSeasonalEventAccumulateTypeInfo_data, REC_RspGetLordSeasonalEventAccumulateTypeInfo_data)
CLIENT_RECORD_DEFINE(ReqGetComposeItemEventInfoList_data, REC_ReqGetComposeItemEventInfoList_data)
CLIENT_RECORD_DEFINE(RspGetComposeItemEventInfoList_data, REC_RspGetComposeItemEventInfoList_data)
CLIENT_RECORD_DEFINE(ReqItemComposeInEvent_data, REC_ReqItemComposeInEvent_data)
CLIENT_RECORD_DEFINE(RspItemComposeInEvent_data, REC_RspItemComposeInEvent_data)
CLIENT_RECORD_DEFINE(ReqGetEventNewbieLordInfo_data, REC_ReqGetEventNewbieLordInfo_data)
CLIENT_RECORD_DEFINE(RspGetEventNewbieLordInfo_data, REC_RspGetEventNewbieLordInfo_data)
CLIENT_RECORD_DEFINE(ReqGetEventNewbieAttendanceReward_data, REC_ReqGetEventNewbieAttendanceReward_data)
CLIENT_RECORD_DEFINE(RspGetEventNewbieAttendanceReward_data, REC_RspGetEventNewbieAttendanceReward_data)
CLIENT_RECORD_DEFINE(ReqGetEventNewbieMissionReward_data, REC_ReqGetEventNewbieMissionReward_data)
CLIENT_RECORD_DEFINE(RspGetEventNewbieMissionReward_data, REC_RspGetEventNewbieMissionReward_data)
CLIENT_RECORD_DEFINE(ReqGetEventNewbiePointReward_data, REC_ReqGetEventNewbiePointReward_data)
CLIENT_RECORD_DEFINE(RspGetEventNewbiePointReward_data, REC_RspGetEventNewbiePointReward_data)
CLIENT_RECORD_DEFINE(ReqGetAccumAttendEventInfo_data, REC_ReqGetAccumAttendEventInfo_data)
CLIENT_RECORD_DEFINE(RspGetAccumAttendEventInfo_data, REC_RspGetAccumAttendEventInfo_data)
CLIENT_RECORD_DEFINE(ReqGetAccumAttendEventReward_data, REC_ReqGetAccumAttendEventReward_data)
CLIENT_RECORD_DEFINE(RspGetAccumAttendEventReward_data, REC_RspGetAccumAttendEventReward_data)
CLIENT_RECORD_DEFINE(ReqTakePlaytimeReward_data, REC_ReqTakePlaytimeReward_data)
CLIENT_RECORD_DEFINE(RspTakePlaytimeReward_data, REC_RspTakePlaytimeReward_data)
CLIENT_RECORD_DEFINE(ReqTakeTipReward_data, REC_ReqTakeTipReward_data)
CLIENT_RECORD_DEFINE(RspTakeTipReward_data, REC_RspTakeTipReward_data)
CLIENT_RECORD_DEFINE(ReqGetNeighborLordInfo_data, REC_ReqGetNeighborLordInfo_data)
CLIENT_RECORD_DEFINE(RspGetNeighborLordInfo_data, REC_RspGetNeighborLordInfo_data)
CLIENT_RECORD_DEFINE(ReqGetLordMonthlyRewardInfo_data, REC_ReqGetLordMonthlyRewardInfo_data)
CLIENT_RECORD_DEFINE(RspGetLordMonthlyRewardInfo_data, REC_RspGetLordMonthlyRewardInfo_data)
CLIENT_RECORD_DEFINE(ReqTakeLordMonthlyReward_data, REC_ReqTakeLordMonthlyReward_data)
CLIENT_RECORD_DEFINE(RspTakeLordMonthlyReward_data, REC_RspTakeLordMonthlyReward_data)
CLIENT_RECORD_DEFINE(ReqTakeLordMonthlyRewardByGoldCoin_data, REC_ReqTakeLordMonthlyRewardByGoldCoin_data)
CLIENT_RECORD_DEFINE(RspTakeLordMonthlyRewardByGoldCoin_data, REC_RspTakeLordMonthlyRewardByGoldCoin_data)
CLIENT_RECORD_DEFINE(ReqTakeLordMonthlyAccumulateReward_data, REC_ReqTakeLordMonthlyAccumulateReward_data)
CLIENT_RECORD_DEFINE(RspTakeLordMonthlyAccumulateReward_data, REC_RspTakeLordMonthlyAccumulateReward_data)
CLIENT_RECORD_DEFINE(ReqPlayMiniGame_data, REC_ReqPlayMiniGame_data)
CLIENT_RECORD_DEFINE(RspPlayMiniGame_data, REC_RspPlayMiniGame_data)
CLIENT_RECORD_DEFINE(ReqResetMiniGameFreeTicket_data, REC_ReqResetMiniGameFreeTicket_data)
CLIENT_RECORD_DEFINE(RspResetMiniGameFreeTicket_data, REC_RspResetMiniGameFreeTicket_data)
CLIENT_RECORD_DEFINE(ReqGetLordMiniGameInfo_data, REC_ReqGetLordMiniGameInfo_data)
CLIENT_RECORD_DEFINE(RspGetLordMiniGameInfo_data, REC_RspGetLordMiniGameInfo_data)
CLIENT_RECORD_DEFINE(ReqGetQuestBoardInfo_data, REC_ReqGetQuestBoardInfo_data)
CLIENT_RECORD_DEFINE(RspGetQuestBoardInfo_data, REC_RspGetQuestBoardInfo_data)
CLIENT_RECORD_DEFINE(ReqStartQuestBoardQuest_data, REC_ReqStartQuestBoardQuest_data)
CLIENT_RECORD_DEFINE(RspStartQuestBoardQuest_data, REC_RspStartQuestBoardQuest_data)
CLIENT_RECORD_DEFINE(ReqTryCompleteQuestBoardQuest_data, REC_ReqTryCompleteQuestBoardQuest_data)
CLIENT_RECORD_DEFINE(RspTryCompleteQuestBoardQuest_data, REC_RspTryCompleteQuestBoardQuest_data)
CLIENT_RECORD_DEFINE(ReqCancelQuestBoardQuest_data, REC_ReqCancelQuestBoardQuest_data)
CLIENT_RECORD_DEFINE(RspCancelQuestBoardQuest_data, REC_RspCancelQuestBoardQuest_data)
CLIENT_RECORD_DEFINE(ReqRegenQuestBoardQuestByGold_data, REC_ReqRegenQuestBoardQuestByGold_data)
CLIENT_RECORD_DEFINE(RspRegenQuestBoardQuestByGold_data, REC_RspRegenQuestBoardQuestByGold_data)
CLIENT_RECORD_DEFINE(ReqGetPhaseQuestInfo_data, REC_ReqGetPhaseQuestInfo_data)
CLIENT_RECORD_DEFINE(RspGetPhaseQuestInfo_data, REC_RspGetPhaseQuestInfo_data)
CLIENT_RECORD_DEFINE(ReqPhaseQuestReward_data, REC_ReqPhaseQuestReward_data)
CLIENT_RECORD_DEFINE(RspPhaseQuestReward_data, REC_RspPhaseQuestReward_data)
CLIENT_RECORD_DEFINE(ReqPhaseQuestGradeReward_data, REC_ReqPhaseQuestGradeReward_data)
CLIENT_RECORD_DEFINE(RspPhaseQuestGradeReward_data, REC_RspPhaseQuestGradeReward_data)
CLIENT_RECORD_DEFINE(ReqTimeQuestInfo_data, REC_ReqTimeQuestInfo_data)
CLIENT_RECORD_DEFINE(RspTimeQuestInfo_data, REC_RspTimeQuestInfo_data)
CLIENT_RECORD_DEFINE(ReqStartTimeQuest_data, REC_ReqStartTimeQuest_data)
CLIENT_RECORD_DEFINE(RspStartTimeQuest_data, REC_RspStartTimeQuest_data)
CLIENT_RECORD_DEFINE(ReqTakeTimeQuestReward_data, REC_ReqTakeTimeQuestReward_data)
CLIENT_RECORD_DEFINE(RspTakeTimeQuestReward_data, REC_RspTakeTimeQuestReward_data)
CLIENT_RECORD_DEFINE(ReqFinishTimeQuest_data, REC_ReqFinishTimeQuest_data)
CLIENT_RECORD_DEFINE(RspFinishTimeQuest_data, REC_RspFinishTimeQuest_data)
CLIENT_RECORD_DEFINE(ReqAccelerateTimeQuest_data, REC_ReqAccelerateTimeQuest_data)
CLIENT_RECORD_DEFINE(RspAccelerateTimeQuest_data, REC_RspAccelerateTimeQuest_data)
CLIENT_RECORD_DEFINE(ReqChargeItemForRankingByLord_data, REC_ReqChargeItemForRankingByLord_data)
CLIENT_RECORD_DEFINE(RspChargeItemForRankingByLord_data, REC_RspChargeItemForRankingByLord_data)
CLIENT_RECORD_DEFINE(ReqGetCurrentRankingBy_data, REC_ReqGetCurrentRankingBy_data)
CLIENT_RECORD_DEFINE(RspGetCurrentRankingBy_data, REC_RspGetCurrentRankingBy_data)
CLIENT_RECORD_DEFINE(ReqGetCurrentRankingList_data, REC_ReqGetCurrentRankingList_data)
CLIENT_RECORD_DEFINE(RspGetCurrentRankingList_data, REC_RspGetCurrentRankingList_data)
CLIENT_RECORD_DEFINE(ReqGetLastRankingList_data, REC_ReqGetLastRankingList_data)
CLIENT_RECORD_DEFINE(RspGetLastRankingList_data, REC_RspGetLastRankingList_data)
CLIENT_RECORD_DEFINE(ReqGetRankingHistoryList_data, REC_ReqGetRankingHistoryList_data)
CLIENT_RECORD_DEFINE(RspGetRankingHistoryList_data, REC_RspGetRankingHistoryList_data)
CLIENT_RECORD_DEFINE(ReqGetRankingEventTime_data, REC_ReqGetRankingEventTime_data)
CLIENT_RECORD_DEFINE(RspGetRankingEventTime_data, REC_RspGetRankingEventTime_data)
CLIENT_RECORD_DEFINE(ReqGetDecorationList_data, REC_ReqGetDecorationList_data)
CLIENT_RECORD_DEFINE(RspGetDecorationList_data, REC_RspGetDecorationList_data)
CLIENT_RECORD_DEFINE(ReqGetBouquetGiftInfo_data, REC_ReqGetBouquetGiftInfo_data)
CLIENT_RECORD_DEFINE(RspGetBouquetGiftInfo_data, REC_RspGetBouquetGiftInfo_data)
CLIENT_RECORD_DEFINE(ReqSendBouquetGift_data, REC_ReqSendBouquetGift_data)
CLIENT_RECORD_DEFINE(RspSendBouquetGift_data, REC_RspSendBouquetGift_data)
CLIENT_RECORD_DEFINE(ReqGetBouquetGiftHistoryList_data, REC_ReqGetBouquetGiftHistoryList_data)
CLIENT_RECORD_DEFINE(RspGetBouquetGiftHistoryList_data, REC_RspGetBouquetGiftHistoryList_data)
CLIENT_RECORD_DEFINE(ReqGetNeighborBouquetGiftHistoryList_data, REC_ReqGetNeighborBouquetGiftHistoryList_data)
CLIENT_RECORD_DEFINE(RspGetNeighborBouquetGiftHistoryList_data, REC_RspGetNeighborBouquetGiftHistoryList_data)
// clang-format on

}  // namespace packet_client2continent

namespace protocol {
namespace {

using namespace ::packet_client2continent;

// Descriptors only, with neither a name nor a command number beside them, in the same order as the
// define lines above: a request, then the reply to the same command. Entry i of kCommands
// therefore matches entries 2*i and 2*i+1 here; GetRecommendQuestList is entry 1 there, and its
// records are entries 2 and 3. No check in this code ties the two arrays together, so a new
// command needs its two define lines, two entries here and one row in kCommands, all at the same
// position, to keep that correspondence. A descriptor left out still compiles and is simply absent
// from the span.
constexpr const ::base::RecordDesc* kRecords[] = {
    &ReqGetQuestReward_data::kClientRecordDesc,
    &RspGetQuestReward_data::kClientRecordDesc,
    &ReqGetRecommendQuestList_data::kClientRecordDesc,
    &RspGetRecommendQuestList_data::kClientRecordDesc,
    &ReqGetRecommendQuestReward_data::kClientRecordDesc,
    &RspGetRecommendQuestReward_data::kClientRecordDesc,
    &ReqGetAchievementList_data::kClientRecordDesc,
    &RspGetAchievementList_data::kClientRecordDesc,
    &ReqGetAchievementReward_data::kClientRecordDesc,
    &RspGetAchievementReward_data::kClientRecordDesc,
    &ReqGetFountainInfo_data::kClientRecordDesc,
    &RspGetFountainInfo_data::kClientRecordDesc,
    &ReqPrayForGoddess_data::kClientRecordDesc,
    &RspPrayForGoddess_data::kClientRecordDesc,
    &ReqGetGoddessBonus_data::kClientRecordDesc,
    &RspGetGoddessBonus_data::kClientRecordDesc,
    &ReqActiveMedal_data::kClientRecordDesc,
    &RspActiveMedal_data::kClientRecordDesc,
    &ReqRankLordListBy_data::kClientRecordDesc,
    &RspRankLordListBy_data::kClientRecordDesc,
    &ReqGetSequentialAttendanceInfo_data::kClientRecordDesc,
    &RspGetSequentialAttendanceInfo_data::kClientRecordDesc,
    &ReqSequentialAttendanceReward_data::kClientRecordDesc,
    &RspSequentialAttendanceReward_data::kClientRecordDesc,
    &ReqGetMissionEventInfo_data::kClientRecordDesc,
    &RspGetMissionEventInfo_data::kClientRecordDesc,
    &ReqGetMyMissionEventInfo_data::kClientRecordDesc,
    &RspGetMyMissionEventInfo_data::kClientRecordDesc,
    &ReqGetMissionEventMissionHistory_data::kClientRecordDesc,
    &RspGetMissionEventMissionHistory_data::kClientRecordDesc,
    &ReqGetMissionEventRotationHistory_data::kClientRecordDesc,
    &RspGetMissionEventRotationHistory_data::kClientRecordDesc,
    &ReqGetSeasonEventMainInfoList_data::kClientRecordDesc,
    &RspGetSeasonEventMainInfoList_data::kClientRecordDesc,
    &ReqGetSeasonEventSubInfo_data::kClientRecordDesc,
    &RspGetSeasonEventSubInfo_data::kClientRecordDesc,
    &ReqGetLordSeasonalEventItemRewardHistory_data::kClientRecordDesc,
    &RspGetLordSeasonalEventItemRewardHistory_data::kClientRecordDesc,
    &ReqGetLordSeasonalEventAccumulateTypeInfo_data::kClientRecordDesc,
    &RspGetLordSeasonalEventAccumulateTypeInfo_data::kClientRecordDesc,
    &ReqGetComposeItemEventInfoList_data::kClientRecordDesc,
    &RspGetComposeItemEventInfoList_data::kClientRecordDesc,
    &ReqItemComposeInEvent_data::kClientRecordDesc,
    &RspItemComposeInEvent_data::kClientRecordDesc,
    &ReqGetEventNewbieLordInfo_data::kClientRecordDesc,
    &RspGetEventNewbieLordInfo_data::kClientRecordDesc,
    &ReqGetEventNewbieAttendanceReward_data::kClientRecordDesc,
    &RspGetEventNewbieAttendanceReward_data::kClientRecordDesc,
    &ReqGetEventNewbieMissionReward_data::kClientRecordDesc,
    &RspGetEventNewbieMissionReward_data::kClientRecordDesc,
    &ReqGetEventNewbiePointReward_data::kClientRecordDesc,
    &RspGetEventNewbiePointReward_data::kClientRecordDesc,
    &ReqGetAccumAttendEventInfo_data::kClientRecordDesc,
    &RspGetAccumAttendEventInfo_data::kClientRecordDesc,
    &ReqGetAccumAttendEventReward_data::kClientRecordDesc,
    &RspGetAccumAttendEventReward_data::kClientRecordDesc,
    &ReqTakePlaytimeReward_data::kClientRecordDesc,
    &RspTakePlaytimeReward_data::kClientRecordDesc,
    &ReqTakeTipReward_data::kClientRecordDesc,
    &RspTakeTipReward_data::kClientRecordDesc,
    &ReqGetNeighborLordInfo_data::kClientRecordDesc,
    &RspGetNeighborLordInfo_data::kClientRecordDesc,
    &ReqGetLordMonthlyRewardInfo_data::kClientRecordDesc,
    &RspGetLordMonthlyRewardInfo_data::kClientRecordDesc,
    &ReqTakeLordMonthlyReward_data::kClientRecordDesc,
    &RspTakeLordMonthlyReward_data::kClientRecordDesc,
    &ReqTakeLordMonthlyRewardByGoldCoin_data::kClientRecordDesc,
    &RspTakeLordMonthlyRewardByGoldCoin_data::kClientRecordDesc,
    &ReqTakeLordMonthlyAccumulateReward_data::kClientRecordDesc,
    &RspTakeLordMonthlyAccumulateReward_data::kClientRecordDesc,
    &ReqPlayMiniGame_data::kClientRecordDesc,
    &RspPlayMiniGame_data::kClientRecordDesc,
    &ReqResetMiniGameFreeTicket_data::kClientRecordDesc,
    &RspResetMiniGameFreeTicket_data::kClientRecordDesc,
    &ReqGetLordMiniGameInfo_data::kClientRecordDesc,
    &RspGetLordMiniGameInfo_data::kClientRecordDesc,
    &ReqGetQuestBoardInfo_data::kClientRecordDesc,
    &RspGetQuestBoardInfo_data::kClientRecordDesc,
    &ReqStartQuestBoardQuest_data::kClientRecordDesc,
    &RspStartQuestBoardQuest_data::kClientRecordDesc,
    &ReqTryCompleteQuestBoardQuest_data::kClientRecordDesc,
    &RspTryCompleteQuestBoardQuest_data::kClientRecordDesc,
    &ReqCancelQuestBoardQuest_data::kClientRecordDesc,
    &RspCancelQuestBoardQuest_data::kClientRecordDesc,
    &ReqRegenQuestBoardQuestByGold_data::kClientRecordDesc,
    &RspRegenQuestBoardQuestByGold_data::kClientRecordDesc,
    &ReqGetPhaseQuestInfo_data::kClientRecordDesc,
    &RspGetPhaseQuestInfo_data::kClientRecordDesc,
    &ReqPhaseQuestReward_data::kClientRecordDesc,
    &RspPhaseQuestReward_data::kClientRecordDesc,
    &ReqPhaseQuestGradeReward_data::kClientRecordDesc,
    &RspPhaseQuestGradeReward_data::kClientRecordDesc,
    &ReqTimeQuestInfo_data::kClientRecordDesc,
    &RspTimeQuestInfo_data::kClientRecordDesc,
    &ReqStartTimeQuest_data::kClientRecordDesc,
    &RspStartTimeQuest_data::kClientRecordDesc,
    &ReqTakeTimeQuestReward_data::kClientRecordDesc,
    &RspTakeTimeQuestReward_data::kClientRecordDesc,
    &ReqFinishTimeQuest_data::kClientRecordDesc,
    &RspFinishTimeQuest_data::kClientRecordDesc,
    &ReqAccelerateTimeQuest_data::kClientRecordDesc,
    &RspAccelerateTimeQuest_data::kClientRecordDesc,
    &ReqChargeItemForRankingByLord_data::kClientRecordDesc,
    &RspChargeItemForRankingByLord_data::kClientRecordDesc,
    &ReqGetCurrentRankingBy_data::kClientRecordDesc,
    &RspGetCurrentRankingBy_data::kClientRecordDesc,
    &ReqGetCurrentRankingList_data::kClientRecordDesc,
    &RspGetCurrentRankingList_data::kClientRecordDesc,
    &ReqGetLastRankingList_data::kClientRecordDesc,
    &RspGetLastRankingList_data::kClientRecordDesc,
    &ReqGetRankingHistoryList_data::kClientRecordDesc,
    &RspGetRankingHistoryList_data::kClientRecordDesc,
    &ReqGetRankingEventTime_data::kClientRecordDesc,
    &RspGetRankingEventTime_data::kClientRecordDesc,
    &ReqGetDecorationList_data::kClientRecordDesc,
    &RspGetDecorationList_data::kClientRecordDesc,
    &ReqGetBouquetGiftInfo_data::kClientRecordDesc,
    &RspGetBouquetGiftInfo_data::kClientRecordDesc,
    &ReqSendBouquetGift_data::kClientRecordDesc,
    &RspSendBouquetGift_data::kClientRecordDesc,
    &ReqGetBouquetGiftHistoryList_data::kClientRecordDesc,
    &RspGetBouquetGiftHistoryList_data::kClientRecordDesc,
    &ReqGetNeighborBouquetGiftHistoryList_data::kClientRecordDesc,
    &RspGetNeighborBouquetGiftHistoryList_data::kClientRecordDesc,
};

// Each row is the command name, its request descriptor and its reply descriptor, in that order.
// Both pointers come from the same kind of member, so swapping them would still compile and would
// present the reply as the request. The name is the record name without the Req or Rsp prefix and
// the _data suffix, which is also the spelling Dispatch.cpp gives its rows by stringizing the
// CommandID member. Rows hold no command number. GetBouquetGiftInfo lists its own request here,
// while IsRequestOf also accepts ReqGetLordBouquetGiftInfo_data as a body for that command, so
// these rows are not the full set of permitted bodies.
constexpr CommandRecords kCommands[] = {
    {"GetQuestReward", &ReqGetQuestReward_data::kClientRecordDesc,
     &RspGetQuestReward_data::kClientRecordDesc},
    {"GetRecommendQuestList", &ReqGetRecommendQuestList_data::kClientRecordDesc,
     &RspGetRecommendQuestList_data::kClientRecordDesc},
    {"GetRecommendQuestReward", &ReqGetRecommendQuestReward_data::kClientRecordDesc,
     &RspGetRecommendQuestReward_data::kClientRecordDesc},
    {"GetAchievementList", &ReqGetAchievementList_data::kClientRecordDesc,
     &RspGetAchievementList_data::kClientRecordDesc},
    {"GetAchievementReward", &ReqGetAchievementReward_data::kClientRecordDesc,
     &RspGetAchievementReward_data::kClientRecordDesc},
    {"GetFountainInfo", &ReqGetFountainInfo_data::kClientRecordDesc,
     &RspGetFountainInfo_data::kClientRecordDesc},
    {"PrayForGoddess", &ReqPrayForGoddess_data::kClientRecordDesc,
     &RspPrayForGoddess_data::kClientRecordDesc},
    {"GetGoddessBonus", &ReqGetGoddessBonus_data::kClientRecordDesc,
     &RspGetGoddessBonus_data::kClientRecordDesc},
    {"ActiveMedal", &ReqActiveMedal_data::kClientRecordDesc,
     &RspActiveMedal_data::kClientRecordDesc},
    {"RankLordListBy", &ReqRankLordListBy_data::kClientRecordDesc,
     &RspRankLordListBy_data::kClientRecordDesc},
    {"GetSequentialAttendanceInfo", &ReqGetSequentialAttendanceInfo_data::kClientRecordDesc,
     &RspGetSequentialAttendanceInfo_data::kClientRecordDesc},
    {"SequentialAttendanceReward", &ReqSequentialAttendanceReward_data::kClientRecordDesc,
     &RspSequentialAttendanceReward_data::kClientRecordDesc},
    {"GetMissionEventInfo", &ReqGetMissionEventInfo_data::kClientRecordDesc,
     &RspGetMissionEventInfo_data::kClientRecordDesc},
    {"GetMyMissionEventInfo", &ReqGetMyMissionEventInfo_data::kClientRecordDesc,
     &RspGetMyMissionEventInfo_data::kClientRecordDesc},
    {"GetMissionEventMissionHistory", &ReqGetMissionEventMissionHistory_data::kClientRecordDesc,
     &RspGetMissionEventMissionHistory_data::kClientRecordDesc},
    {"GetMissionEventRotationHistory", &ReqGetMissionEventRotationHistory_data::kClientRecordDesc,
     &RspGetMissionEventRotationHistory_data::kClientRecordDesc},
    {"GetSeasonEventMainInfoList", &ReqGetSeasonEventMainInfoList_data::kClientRecordDesc,
     &RspGetSeasonEventMainInfoList_data::kClientRecordDesc},
    {"GetSeasonEventSubInfo", &ReqGetSeasonEventSubInfo_data::kClientRecordDesc,
     &RspGetSeasonEventSubInfo_data::kClientRecordDesc},
    {"GetLordSeasonalEventItemRewardHistory",
     &ReqGetLordSeasonalEventItemRewardHistory_data::kClientRecordDesc,
     &RspGetLordSeasonalEventItemRewardHistory_data::kClientRecordDesc},
    {"GetLordSeasonalEventAccumulateTypeInfo",
     &ReqGetLordSeasonalEventAccumulateTypeInfo_data::kClientRecordDesc,
     &RspGetLordSeasonalEventAccumulateTypeInfo_data::kClientRecordDesc},
    {"GetComposeItemEventInfoList", &ReqGetComposeItemEventInfoList_data::kClientRecordDesc,
     &RspGetComposeItemEventInfoList_data::kClientRecordDesc},
    {"ItemComposeInEvent", &ReqItemComposeInEvent_data::kClientRecordDesc,
     &RspItemComposeInEvent_data::kClientRecordDesc},
    {"GetEventNewbieLordInfo", &ReqGetEventNewbieLordInfo_data::kClientRecordDesc,
     &RspGetEventNewbieLordInfo_data::kClientRecordDesc},
    {"GetEventNewbieAttendanceReward", &ReqGetEventNewbieAttendanceReward_data::kClientRecordDesc,
     &RspGetEventNewbieAttendanceReward_data::kClientRecordDesc},
    {"GetEventNewbieMissionReward", &ReqGetEventNewbieMissionReward_data::kClientRecordDesc,
     &RspGetEventNewbieMissionReward_data::kClientRecordDesc},
    {"GetEventNewbiePointReward", &ReqGetEventNewbiePointReward_data::kClientRecordDesc,
     &RspGetEventNewbiePointReward_data::kClientRecordDesc},
    {"GetAccumAttendEventInfo", &ReqGetAccumAttendEventInfo_data::kClientRecordDesc,
     &RspGetAccumAttendEventInfo_data::kClientRecordDesc},
    {"GetAccumAttendEventReward", &ReqGetAccumAttendEventReward_data::kClientRecordDesc,
     &RspGetAccumAttendEventReward_data::kClientRecordDesc},
    {"TakePlaytimeReward", &ReqTakePlaytimeReward_data::kClientRecordDesc,
     &RspTakePlaytimeReward_data::kClientRecordDesc},
    {"TakeTipReward", &ReqTakeTipReward_data::kClientRecordDesc,
     &RspTakeTipReward_data::kClientRecordDesc},
    {"GetNeighborLordInfo", &ReqGetNeighborLordInfo_data::kClientRecordDesc,
     &RspGetNeighborLordInfo_data::kClientRecordDesc},
    {"GetLordMonthlyRewardInfo", &ReqGetLordMonthlyRewardInfo_data::kClientRecordDesc,
     &RspGetLordMonthlyRewardInfo_data::kClientRecordDesc},
    {"TakeLordMonthlyReward", &ReqTakeLordMonthlyReward_data::kClientRecordDesc,
     &RspTakeLordMonthlyReward_data::kClientRecordDesc},
    {"TakeLordMonthlyRewardByGoldCoin", &ReqTakeLordMonthlyRewardByGoldCoin_data::kClientRecordDesc,
     &RspTakeLordMonthlyRewardByGoldCoin_data::kClientRecordDesc},
    {"TakeLordMonthlyAccumulateReward", &ReqTakeLordMonthlyAccumulateReward_data::kClientRecordDesc,
     &RspTakeLordMonthlyAccumulateReward_data::kClientRecordDesc},
    {"PlayMiniGame", &ReqPlayMiniGame_data::kClientRecordDesc,
     &RspPlayMiniGame_data::kClientRecordDesc},
    {"ResetMiniGameFreeTicket", &ReqResetMiniGameFreeTicket_data::kClientRecordDesc,
     &RspResetMiniGameFreeTicket_data::kClientRecordDesc},
    {"GetLordMiniGameInfo", &ReqGetLordMiniGameInfo_data::kClientRecordDesc,
     &RspGetLordMiniGameInfo_data::kClientRecordDesc},
    {"GetQuestBoardInfo", &ReqGetQuestBoardInfo_data::kClientRecordDesc,
     &RspGetQuestBoardInfo_data::kClientRecordDesc},
    {"StartQuestBoardQuest", &ReqStartQuestBoardQuest_data::kClientRecordDesc,
     &RspStartQuestBoardQuest_data::kClientRecordDesc},
    {"TryCompleteQuestBoardQuest", &ReqTryCompleteQuestBoardQuest_data::kClientRecordDesc,
     &RspTryCompleteQuestBoardQuest_data::kClientRecordDesc},
    {"CancelQuestBoardQuest", &ReqCancelQuestBoardQuest_data::kClientRecordDesc,
     &RspCancelQuestBoardQuest_data::kClientRecordDesc},
    {"RegenQuestBoardQuestByGold", &ReqRegenQuestBoardQuestByGold_data::kClientRecordDesc,
     &RspRegenQuestBoardQuestByGold_data::kClientRecordDesc},
    {"GetPhaseQuestInfo", &ReqGetPhaseQuestInfo_data::kClientRecordDesc,
     &RspGetPhaseQuestInfo_data::kClientRecordDesc},
    {"PhaseQuestReward", &ReqPhaseQuestReward_data::kClientRecordDesc,
     &RspPhaseQuestReward_data::kClientRecordDesc},
    {"PhaseQuestGradeReward", &ReqPhaseQuestGradeReward_data::kClientRecordDesc,
     &RspPhaseQuestGradeReward_data::kClientRecordDesc},
    {"TimeQuestInfo", &ReqTimeQuestInfo_data::kClientRecordDesc,
     &RspTimeQuestInfo_data::kClientRecordDesc},
    {"StartTimeQuest", &ReqStartTimeQuest_data::kClientRecordDesc,
     &RspStartTimeQuest_data::kClientRecordDesc},
    {"TakeTimeQuestReward", &ReqTakeTimeQuestReward_data::kClientRecordDesc,
     &RspTakeTimeQuestReward_data::kClientRecordDesc},
    {"FinishTimeQuest", &ReqFinishTimeQuest_data::kClientRecordDesc,
     &RspFinishTimeQuest_data::kClientRecordDesc},
    {"AccelerateTimeQuest", &ReqAccelerateTimeQuest_data::kClientRecordDesc,
     &RspAccelerateTimeQuest_data::kClientRecordDesc},
    {"ChargeItemForRankingByLord", &ReqChargeItemForRankingByLord_data::kClientRecordDesc,
     &RspChargeItemForRankingByLord_data::kClientRecordDesc},
    {"GetCurrentRankingBy", &ReqGetCurrentRankingBy_data::kClientRecordDesc,
     &RspGetCurrentRankingBy_data::kClientRecordDesc},
    {"GetCurrentRankingList", &ReqGetCurrentRankingList_data::kClientRecordDesc,
     &RspGetCurrentRankingList_data::kClientRecordDesc},
    {"GetLastRankingList", &ReqGetLastRankingList_data::kClientRecordDesc,
     &RspGetLastRankingList_data::kClientRecordDesc},
    {"GetRankingHistoryList", &ReqGetRankingHistoryList_data::kClientRecordDesc,
     &RspGetRankingHistoryList_data::kClientRecordDesc},
    {"GetRankingEventTime", &ReqGetRankingEventTime_data::kClientRecordDesc,
     &RspGetRankingEventTime_data::kClientRecordDesc},
    {"GetDecorationList", &ReqGetDecorationList_data::kClientRecordDesc,
     &RspGetDecorationList_data::kClientRecordDesc},
    {"GetBouquetGiftInfo", &ReqGetBouquetGiftInfo_data::kClientRecordDesc,
     &RspGetBouquetGiftInfo_data::kClientRecordDesc},
    {"SendBouquetGift", &ReqSendBouquetGift_data::kClientRecordDesc,
     &RspSendBouquetGift_data::kClientRecordDesc},
    {"GetBouquetGiftHistoryList", &ReqGetBouquetGiftHistoryList_data::kClientRecordDesc,
     &RspGetBouquetGiftHistoryList_data::kClientRecordDesc},
    {"GetNeighborBouquetGiftHistoryList",
     &ReqGetNeighborBouquetGiftHistoryList_data::kClientRecordDesc,
     &RspGetNeighborBouquetGiftHistoryList_data::kClientRecordDesc},
};

}  // namespace

// The span takes its length from the array, so adding or removing an entry needs no separate count
// to be updated. It views storage that lasts for the whole program: callers may keep it, own
// nothing and must not free it. Requests and replies come back mixed together, at even and odd
// positions respectively; a caller that needs to know which command a descriptor belongs to should
// use EventCommands instead.
std::span<const ::base::RecordDesc* const> EventCommandsRecords() noexcept { return kRecords; }

// Gives the paired view of the same descriptors, one element per command, so it has half as many
// elements as EventCommandsRecords. The pointers in a row are the very addresses held in that flat
// list, so descriptors from the two views can be matched by pointer comparison, the way
// IsRequestOf compares them. As with the flat list, the span refers to constant static data and
// stays valid for the life of the program. The rows follow the order of this table and are not
// sorted by name, so finding one by name takes a linear scan.
std::span<const CommandRecords> EventCommands() noexcept { return kCommands; }

}  // namespace protocol
