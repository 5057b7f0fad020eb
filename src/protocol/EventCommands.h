// Requests and replies of events, rankings, quests and mini-games.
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
#include "protocol/CoreRecords.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/QuestEventRecords.h"
#include "protocol/SocialRecords.h"
#include "tables/enums/SystemEnums.h"

namespace packet_client2continent {

// clang-format off

#define REC_ReqGetQuestReward_data(F) \
  F(int32_t, QuestID, NONE)
// Declares the message bodies that ask for and answer quest, achievement, ranking, attendance,
// season event, gift and mini-game commands. Each body starts as a field list macro that hands
// type, name and mode to whatever F it is given, and CLIENT_RECORD then takes that list with the
// type name, so the list must be defined first and is the one place to edit a field. Requests
// without parameters still carry a one-byte Dummy. Every reply has Error, first in its list except
// in RspRankLordListBy_data, where it comes last. Optional vectors use EMPTY, shared_ptr records
// NEW, and strings and plain numbers NONE.
CLIENT_RECORD(ReqGetQuestReward_data, REC_ReqGetQuestReward_data)

#define REC_RspGetQuestReward_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspGetQuestReward_data, REC_RspGetQuestReward_data)

#define REC_ReqGetRecommendQuestList_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetRecommendQuestList_data, REC_ReqGetRecommendQuestList_data)

#define REC_RspGetRecommendQuestList_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(int32_t, LastRewardIdx, NONE) \
  F(std::optional<std::vector<::packet_client2continent::RecommendQuest>>, RecommandQuestList, EMPTY)
CLIENT_RECORD(RspGetRecommendQuestList_data, REC_RspGetRecommendQuestList_data)

#define REC_ReqGetRecommendQuestReward_data(F) \
  F(int32_t, QuestID, NONE)
CLIENT_RECORD(ReqGetRecommendQuestReward_data, REC_ReqGetRecommendQuestReward_data)

#define REC_RspGetRecommendQuestReward_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspGetRecommendQuestReward_data, REC_RspGetRecommendQuestReward_data)

#define REC_ReqGetAchievementList_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetAchievementList_data, REC_ReqGetAchievementList_data)

#define REC_RspGetAchievementList_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::Achievement>>, AchievementList, EMPTY)
CLIENT_RECORD(RspGetAchievementList_data, REC_RspGetAchievementList_data)

#define REC_ReqGetAchievementReward_data(F) \
  F(uint16_t, AchievementType, NONE) \
  F(int32_t, AchievementIdx, NONE)
CLIENT_RECORD(ReqGetAchievementReward_data, REC_ReqGetAchievementReward_data)

#define REC_RspGetAchievementReward_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspGetAchievementReward_data, REC_RspGetAchievementReward_data)

#define REC_ReqGetFountainInfo_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetFountainInfo_data, REC_ReqGetFountainInfo_data)

#define REC_RspGetFountainInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::PrayCountByResourceType>>, GoldCoinPrayCountByResourceTypeList, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::PrayCountByResourceType>>, AllPrayCountByResourceTypeList, EMPTY) \
  F(int32_t, RemainTodayFreePrayCount, NONE) \
  F(int32_t, RemainItemFreePrayCount, NONE) \
  F(int32_t, TodayPrayCount, NONE) \
  F(int32_t, TodayGoddessBounsRewardCount, NONE) \
  F(int32_t, GoddessPoint, NONE)
CLIENT_RECORD(RspGetFountainInfo_data, REC_RspGetFountainInfo_data)

#define REC_ReqPrayForGoddess_data(F) \
  F(uint16_t, ResourceType, NONE)
CLIENT_RECORD(ReqPrayForGoddess_data, REC_ReqPrayForGoddess_data)

#define REC_RspPrayForGoddess_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(int32_t, LuckyChances, NONE)
CLIENT_RECORD(RspPrayForGoddess_data, REC_RspPrayForGoddess_data)

#define REC_ReqGetGoddessBonus_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetGoddessBonus_data, REC_ReqGetGoddessBonus_data)

#define REC_RspGetGoddessBonus_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(int32_t, MileageIDX, NONE)
CLIENT_RECORD(RspGetGoddessBonus_data, REC_RspGetGoddessBonus_data)

#define REC_ReqActiveMedal_data(F) \
  F(uint16_t, MedalType, NONE) \
  F(int32_t, Grade, NONE)
CLIENT_RECORD(ReqActiveMedal_data, REC_ReqActiveMedal_data)

#define REC_RspActiveMedal_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspActiveMedal_data, REC_RspActiveMedal_data)

#define REC_ReqRankLordListBy_data(F) \
  F(uint16_t, RankingType, NONE) \
  F(int32_t, Page, NONE)
CLIENT_RECORD(ReqRankLordListBy_data, REC_ReqRankLordListBy_data)

#define REC_RspRankLordListBy_data(F) \
  F(int32_t, Ranking, NONE) \
  F(std::optional<std::vector<::packet_client2continent::LordInfo4Ranking>>, LordList, EMPTY) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspRankLordListBy_data, REC_RspRankLordListBy_data)

#define REC_ReqGetSequentialAttendanceInfo_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetSequentialAttendanceInfo_data, REC_ReqGetSequentialAttendanceInfo_data)

#define REC_RspGetSequentialAttendanceInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::shared_ptr<::packet_client2continent::SequentialAttendanceInfo>, AttendanceInfo, NEW)
CLIENT_RECORD(RspGetSequentialAttendanceInfo_data, REC_RspGetSequentialAttendanceInfo_data)

#define REC_ReqSequentialAttendanceReward_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqSequentialAttendanceReward_data, REC_ReqSequentialAttendanceReward_data)

#define REC_RspSequentialAttendanceReward_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspSequentialAttendanceReward_data, REC_RspSequentialAttendanceReward_data)

#define REC_ReqGetMissionEventInfo_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetMissionEventInfo_data, REC_ReqGetMissionEventInfo_data)

#define REC_RspGetMissionEventInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(int32_t, CurrentRotationType, NONE) \
  F(uint16_t, CurrentMissionType, NONE) \
  F(uint16_t, CurrentWeekDay, NONE)
CLIENT_RECORD(RspGetMissionEventInfo_data, REC_RspGetMissionEventInfo_data)

#define REC_ReqGetMyMissionEventInfo_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetMyMissionEventInfo_data, REC_ReqGetMyMissionEventInfo_data)

#define REC_RspGetMyMissionEventInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(int64_t, Point, NONE) \
  F(int32_t, MissionRank, NONE) \
  F(int32_t, RotationRank, NONE) \
  F(int32_t, RewardCount, NONE)
CLIENT_RECORD(RspGetMyMissionEventInfo_data, REC_RspGetMyMissionEventInfo_data)

#define REC_ReqGetMissionEventMissionHistory_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetMissionEventMissionHistory_data, REC_ReqGetMissionEventMissionHistory_data)

#define REC_RspGetMissionEventMissionHistory_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::MissionEventHistoryListInfo>>, HistoryList, EMPTY)
CLIENT_RECORD(RspGetMissionEventMissionHistory_data, REC_RspGetMissionEventMissionHistory_data)

#define REC_ReqGetMissionEventRotationHistory_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetMissionEventRotationHistory_data, REC_ReqGetMissionEventRotationHistory_data)

#define REC_RspGetMissionEventRotationHistory_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::MissionEventHistoryListInfo>>, HistoryList, EMPTY)
CLIENT_RECORD(RspGetMissionEventRotationHistory_data, REC_RspGetMissionEventRotationHistory_data)

#define REC_ReqGetSeasonEventMainInfoList_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetSeasonEventMainInfoList_data, REC_ReqGetSeasonEventMainInfoList_data)

#define REC_RspGetSeasonEventMainInfoList_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::SeasonalEventInfo>>, EventList, EMPTY)
CLIENT_RECORD(RspGetSeasonEventMainInfoList_data, REC_RspGetSeasonEventMainInfoList_data)

#define REC_ReqGetSeasonEventSubInfo_data(F) \
  F(std::optional<std::string>, EventID, NONE)
CLIENT_RECORD(ReqGetSeasonEventSubInfo_data, REC_ReqGetSeasonEventSubInfo_data)

#define REC_RspGetSeasonEventSubInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(uint16_t, EventType, NONE) \
  F(std::optional<std::vector<::packet_client2continent::SeasonalEventItemRewardInfo>>, ItemRewardTypeEventList, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::SeasonalEventBuffInfo>>, BuffTypeEventList, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::SeasonalEventAccumulateInfo>>, AccumulateTypeEventList, EMPTY)
CLIENT_RECORD(RspGetSeasonEventSubInfo_data, REC_RspGetSeasonEventSubInfo_data)

#define REC_ReqGetLordSeasonalEventItemRewardHistory_data(F) \
  F(int32_t, Page, NONE)
CLIENT_RECORD(ReqGetLordSeasonalEventItemRewardHistory_data, REC_ReqGetLordSeasonalEventItemRewardHistory_data)

#define REC_RspGetLordSeasonalEventItemRewardHistory_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::SeasonalEventActionResult>>, HistoryList, EMPTY)
CLIENT_RECORD(RspGetLordSeasonalEventItemRewardHistory_data, REC_RspGetLordSeasonalEventItemRewardHistory_data)

#define REC_ReqGetLordSeasonalEventAccumulateTypeInfo_data(F) \
  F(std::optional<std::string>, EventUUID, NONE) \
  F(uint16_t, UserActionType, NONE) \
  F(uint16_t, Purpose, NONE)
CLIENT_RECORD(ReqGetLordSeasonalEventAccumulateTypeInfo_data, REC_ReqGetLordSeasonalEventAccumulateTypeInfo_data)

#define REC_RspGetLordSeasonalEventAccumulateTypeInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(int64_t, Quantity, NONE)
CLIENT_RECORD(RspGetLordSeasonalEventAccumulateTypeInfo_data, REC_RspGetLordSeasonalEventAccumulateTypeInfo_data)

#define REC_ReqGetComposeItemEventInfoList_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetComposeItemEventInfoList_data, REC_ReqGetComposeItemEventInfoList_data)

#define REC_RspGetComposeItemEventInfoList_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::ComposeItemEventInfo>>, EventList, EMPTY)
CLIENT_RECORD(RspGetComposeItemEventInfoList_data, REC_RspGetComposeItemEventInfoList_data)

#define REC_ReqItemComposeInEvent_data(F) \
  F(std::optional<std::string>, EventUUID, NONE) \
  F(int64_t, Count, NONE)
CLIENT_RECORD(ReqItemComposeInEvent_data, REC_ReqItemComposeInEvent_data)

#define REC_RspItemComposeInEvent_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::InvenItem>>, ResultItemList, EMPTY)
CLIENT_RECORD(RspItemComposeInEvent_data, REC_RspItemComposeInEvent_data)

#define REC_ReqGetEventNewbieLordInfo_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetEventNewbieLordInfo_data, REC_ReqGetEventNewbieLordInfo_data)

#define REC_RspGetEventNewbieLordInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(int32_t, EventIDX, NONE) \
  F(int64_t, Point, NONE) \
  F(uint16_t, PointRewardStep, NONE) \
  F(std::optional<std::vector<::packet_client2continent::EventNewbieLordInfo>>, DayInfo, EMPTY)
CLIENT_RECORD(RspGetEventNewbieLordInfo_data, REC_RspGetEventNewbieLordInfo_data)

#define REC_ReqGetEventNewbieAttendanceReward_data(F) \
  F(uint16_t, Day, NONE)
CLIENT_RECORD(ReqGetEventNewbieAttendanceReward_data, REC_ReqGetEventNewbieAttendanceReward_data)

#define REC_RspGetEventNewbieAttendanceReward_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspGetEventNewbieAttendanceReward_data, REC_RspGetEventNewbieAttendanceReward_data)

#define REC_ReqGetEventNewbieMissionReward_data(F) \
  F(int32_t, MissionIDX, NONE)
CLIENT_RECORD(ReqGetEventNewbieMissionReward_data, REC_ReqGetEventNewbieMissionReward_data)

#define REC_RspGetEventNewbieMissionReward_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspGetEventNewbieMissionReward_data, REC_RspGetEventNewbieMissionReward_data)

#define REC_ReqGetEventNewbiePointReward_data(F) \
  F(uint16_t, RewardStep, NONE)
CLIENT_RECORD(ReqGetEventNewbiePointReward_data, REC_ReqGetEventNewbiePointReward_data)

#define REC_RspGetEventNewbiePointReward_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspGetEventNewbiePointReward_data, REC_RspGetEventNewbiePointReward_data)

#define REC_ReqGetAccumAttendEventInfo_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetAccumAttendEventInfo_data, REC_ReqGetAccumAttendEventInfo_data)

#define REC_RspGetAccumAttendEventInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::AccumAttendEventInfo>>, AccumAttendInfoList, EMPTY)
CLIENT_RECORD(RspGetAccumAttendEventInfo_data, REC_RspGetAccumAttendEventInfo_data)

#define REC_ReqGetAccumAttendEventReward_data(F) \
  F(int32_t, EventNum, NONE) \
  F(int32_t, PurposeCount, NONE)
CLIENT_RECORD(ReqGetAccumAttendEventReward_data, REC_ReqGetAccumAttendEventReward_data)

#define REC_RspGetAccumAttendEventReward_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspGetAccumAttendEventReward_data, REC_RspGetAccumAttendEventReward_data)

#define REC_ReqTakePlaytimeReward_data(F) \
  F(uint16_t, PlayTimeRewardType, NONE)
CLIENT_RECORD(ReqTakePlaytimeReward_data, REC_ReqTakePlaytimeReward_data)

#define REC_RspTakePlaytimeReward_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspTakePlaytimeReward_data, REC_RspTakePlaytimeReward_data)

#define REC_ReqTakeTipReward_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqTakeTipReward_data, REC_ReqTakeTipReward_data)

#define REC_RspTakeTipReward_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::shared_ptr<::packet_client2continent::InvenItem>, RewardItem, NEW)
CLIENT_RECORD(RspTakeTipReward_data, REC_RspTakeTipReward_data)

#define REC_ReqGetNeighborLordInfo_data(F) \
  F(std::optional<std::string>, LordID, NONE)
CLIENT_RECORD(ReqGetNeighborLordInfo_data, REC_ReqGetNeighborLordInfo_data)

#define REC_RspGetNeighborLordInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::shared_ptr<::packet_client2continent::NeighborLordInfo>, LordInfo, NEW)
CLIENT_RECORD(RspGetNeighborLordInfo_data, REC_RspGetNeighborLordInfo_data)

#define REC_ReqGetLordMonthlyRewardInfo_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetLordMonthlyRewardInfo_data, REC_ReqGetLordMonthlyRewardInfo_data)

#define REC_RspGetLordMonthlyRewardInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::shared_ptr<::packet_client2continent::MonthlyRewardInfo>, Schedule, NEW) \
  F(std::shared_ptr<::packet_client2continent::MonthlyRewardTakeInfo>, TakeInfo, NEW)
CLIENT_RECORD(RspGetLordMonthlyRewardInfo_data, REC_RspGetLordMonthlyRewardInfo_data)

#define REC_ReqTakeLordMonthlyReward_data(F) \
  F(uint16_t, Day, NONE)
CLIENT_RECORD(ReqTakeLordMonthlyReward_data, REC_ReqTakeLordMonthlyReward_data)

#define REC_RspTakeLordMonthlyReward_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspTakeLordMonthlyReward_data, REC_RspTakeLordMonthlyReward_data)

#define REC_ReqTakeLordMonthlyRewardByGoldCoin_data(F) \
  F(uint16_t, Day, NONE)
CLIENT_RECORD(ReqTakeLordMonthlyRewardByGoldCoin_data, REC_ReqTakeLordMonthlyRewardByGoldCoin_data)

#define REC_RspTakeLordMonthlyRewardByGoldCoin_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspTakeLordMonthlyRewardByGoldCoin_data, REC_RspTakeLordMonthlyRewardByGoldCoin_data)

#define REC_ReqTakeLordMonthlyAccumulateReward_data(F) \
  F(uint16_t, DayCount, NONE)
CLIENT_RECORD(ReqTakeLordMonthlyAccumulateReward_data, REC_ReqTakeLordMonthlyAccumulateReward_data)

#define REC_RspTakeLordMonthlyAccumulateReward_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspTakeLordMonthlyAccumulateReward_data, REC_RspTakeLordMonthlyAccumulateReward_data)

#define REC_ReqPlayMiniGame_data(F) \
  F(uint16_t, MiniGameType, NONE)
CLIENT_RECORD(ReqPlayMiniGame_data, REC_ReqPlayMiniGame_data)

#define REC_RspPlayMiniGame_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::shared_ptr<::packet_client2continent::MiniGamePlayResult>, MiniGamePlayResult, NEW)
CLIENT_RECORD(RspPlayMiniGame_data, REC_RspPlayMiniGame_data)

#define REC_ReqResetMiniGameFreeTicket_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqResetMiniGameFreeTicket_data, REC_ReqResetMiniGameFreeTicket_data)

#define REC_RspResetMiniGameFreeTicket_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<uint16_t>>, ChargedMiniGameList, EMPTY)
CLIENT_RECORD(RspResetMiniGameFreeTicket_data, REC_RspResetMiniGameFreeTicket_data)

#define REC_ReqGetLordMiniGameInfo_data(F) \
  F(uint16_t, MiniGameType, NONE)
CLIENT_RECORD(ReqGetLordMiniGameInfo_data, REC_ReqGetLordMiniGameInfo_data)

#define REC_RspGetLordMiniGameInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(uint16_t, MiniGameType, NONE) \
  F(int64_t, TotalPlayCount, NONE) \
  F(int64_t, DailyPlayCount, NONE) \
  F(int64_t, JackpotRewardValue, NONE)
CLIENT_RECORD(RspGetLordMiniGameInfo_data, REC_RspGetLordMiniGameInfo_data)

#define REC_ReqGetQuestBoardInfo_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetQuestBoardInfo_data, REC_ReqGetQuestBoardInfo_data)

#define REC_RspGetQuestBoardInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::QuestBoardQuestInfo>>, InfoList, EMPTY)
CLIENT_RECORD(RspGetQuestBoardInfo_data, REC_RspGetQuestBoardInfo_data)

#define REC_ReqStartQuestBoardQuest_data(F) \
  F(int32_t, QuestIDX, NONE)
CLIENT_RECORD(ReqStartQuestBoardQuest_data, REC_ReqStartQuestBoardQuest_data)

#define REC_RspStartQuestBoardQuest_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspStartQuestBoardQuest_data, REC_RspStartQuestBoardQuest_data)

#define REC_ReqTryCompleteQuestBoardQuest_data(F) \
  F(int32_t, QuestIDX, NONE)
CLIENT_RECORD(ReqTryCompleteQuestBoardQuest_data, REC_ReqTryCompleteQuestBoardQuest_data)

#define REC_RspTryCompleteQuestBoardQuest_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::InvenItem>>, TakeItemList, EMPTY)
CLIENT_RECORD(RspTryCompleteQuestBoardQuest_data, REC_RspTryCompleteQuestBoardQuest_data)

#define REC_ReqCancelQuestBoardQuest_data(F) \
  F(int32_t, QuestIDX, NONE)
CLIENT_RECORD(ReqCancelQuestBoardQuest_data, REC_ReqCancelQuestBoardQuest_data)

#define REC_RspCancelQuestBoardQuest_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspCancelQuestBoardQuest_data, REC_RspCancelQuestBoardQuest_data)

#define REC_ReqRegenQuestBoardQuestByGold_data(F) \
  F(int32_t, QuestIDX, NONE)
CLIENT_RECORD(ReqRegenQuestBoardQuestByGold_data, REC_ReqRegenQuestBoardQuestByGold_data)

#define REC_RspRegenQuestBoardQuestByGold_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::QuestBoardQuestInfo>>, InfoList, EMPTY)
CLIENT_RECORD(RspRegenQuestBoardQuestByGold_data, REC_RspRegenQuestBoardQuestByGold_data)

#define REC_ReqGetPhaseQuestInfo_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetPhaseQuestInfo_data, REC_ReqGetPhaseQuestInfo_data)

#define REC_RspGetPhaseQuestInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::PhaseQuestGroupInfo>>, QuestManList, EMPTY)
CLIENT_RECORD(RspGetPhaseQuestInfo_data, REC_RspGetPhaseQuestInfo_data)

#define REC_ReqPhaseQuestReward_data(F) \
  F(uint16_t, QuestType, NONE) \
  F(int32_t, QuestID, NONE)
CLIENT_RECORD(ReqPhaseQuestReward_data, REC_ReqPhaseQuestReward_data)

#define REC_RspPhaseQuestReward_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspPhaseQuestReward_data, REC_RspPhaseQuestReward_data)

#define REC_ReqPhaseQuestGradeReward_data(F) \
  F(uint16_t, QuestType, NONE)
CLIENT_RECORD(ReqPhaseQuestGradeReward_data, REC_ReqPhaseQuestGradeReward_data)

#define REC_RspPhaseQuestGradeReward_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspPhaseQuestGradeReward_data, REC_RspPhaseQuestGradeReward_data)

#define REC_ReqTimeQuestInfo_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqTimeQuestInfo_data, REC_ReqTimeQuestInfo_data)

#define REC_RspTimeQuestInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::shared_ptr<::packet_client2continent::MyTimeQuestInfo>, Info, NEW)
CLIENT_RECORD(RspTimeQuestInfo_data, REC_RspTimeQuestInfo_data)

#define REC_ReqStartTimeQuest_data(F) \
  F(int32_t, TimeQuestID, NONE)
CLIENT_RECORD(ReqStartTimeQuest_data, REC_ReqStartTimeQuest_data)

#define REC_RspStartTimeQuest_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspStartTimeQuest_data, REC_RspStartTimeQuest_data)

#define REC_ReqTakeTimeQuestReward_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqTakeTimeQuestReward_data, REC_ReqTakeTimeQuestReward_data)

#define REC_RspTakeTimeQuestReward_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspTakeTimeQuestReward_data, REC_RspTakeTimeQuestReward_data)

#define REC_ReqFinishTimeQuest_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqFinishTimeQuest_data, REC_ReqFinishTimeQuest_data)

#define REC_RspFinishTimeQuest_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspFinishTimeQuest_data, REC_RspFinishTimeQuest_data)

#define REC_ReqAccelerateTimeQuest_data(F) \
  F(std::shared_ptr<::packet_client2continent::InvenItem>, UseItem, NEW)
CLIENT_RECORD(ReqAccelerateTimeQuest_data, REC_ReqAccelerateTimeQuest_data)

#define REC_RspAccelerateTimeQuest_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspAccelerateTimeQuest_data, REC_RspAccelerateTimeQuest_data)

#define REC_ReqChargeItemForRankingByLord_data(F) \
  F(uint16_t, RankingGroupType, NONE)
CLIENT_RECORD(ReqChargeItemForRankingByLord_data, REC_ReqChargeItemForRankingByLord_data)

#define REC_RspChargeItemForRankingByLord_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(uint16_t, RankingGroupType, NONE)
CLIENT_RECORD(RspChargeItemForRankingByLord_data, REC_RspChargeItemForRankingByLord_data)

#define REC_ReqGetCurrentRankingBy_data(F) \
  F(uint16_t, RankingType, NONE)
CLIENT_RECORD(ReqGetCurrentRankingBy_data, REC_ReqGetCurrentRankingBy_data)

#define REC_RspGetCurrentRankingBy_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(uint16_t, RankingType, NONE) \
  F(std::shared_ptr<::packet_client2continent::RankingInfoForActionPoint>, RankingInfo, NEW)
CLIENT_RECORD(RspGetCurrentRankingBy_data, REC_RspGetCurrentRankingBy_data)

#define REC_ReqGetCurrentRankingList_data(F) \
  F(uint16_t, RankingType, NONE) \
  F(int32_t, Page, NONE)
CLIENT_RECORD(ReqGetCurrentRankingList_data, REC_ReqGetCurrentRankingList_data)

#define REC_RspGetCurrentRankingList_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(uint16_t, RankingType, NONE) \
  F(std::optional<std::vector<::packet_client2continent::RankingInfoForActionPoint>>, RankingInfoList, EMPTY)
CLIENT_RECORD(RspGetCurrentRankingList_data, REC_RspGetCurrentRankingList_data)

#define REC_ReqGetLastRankingList_data(F) \
  F(uint16_t, RankingType, NONE) \
  F(int32_t, Page, NONE)
CLIENT_RECORD(ReqGetLastRankingList_data, REC_ReqGetLastRankingList_data)

#define REC_RspGetLastRankingList_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(uint16_t, RankingType, NONE) \
  F(std::optional<std::vector<::packet_client2continent::RankingInfoForActionPoint>>, RankingInfoList, EMPTY)
CLIENT_RECORD(RspGetLastRankingList_data, REC_RspGetLastRankingList_data)

#define REC_ReqGetRankingHistoryList_data(F) \
  F(uint16_t, RankingType, NONE)
CLIENT_RECORD(ReqGetRankingHistoryList_data, REC_ReqGetRankingHistoryList_data)

#define REC_RspGetRankingHistoryList_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(uint16_t, RankingType, NONE) \
  F(std::optional<std::vector<::packet_client2continent::RankingHistoryInfoForActionPoint>>, RankingHistoryInfoList, EMPTY)
CLIENT_RECORD(RspGetRankingHistoryList_data, REC_RspGetRankingHistoryList_data)

#define REC_ReqGetRankingEventTime_data(F) \
  F(uint16_t, RankingGroupType, NONE)
CLIENT_RECORD(ReqGetRankingEventTime_data, REC_ReqGetRankingEventTime_data)

#define REC_RspGetRankingEventTime_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(uint16_t, RankingGroupType, NONE) \
  F(bool, IsStart, NONE) \
  F(int64_t, StartTime, NONE) \
  F(int64_t, EndTime, NONE)
CLIENT_RECORD(RspGetRankingEventTime_data, REC_RspGetRankingEventTime_data)

#define REC_ReqGetDecorationList_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetDecorationList_data, REC_ReqGetDecorationList_data)

#define REC_RspGetDecorationList_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::LordProfile>>, KillRankDecorationLordList, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::LordProfile>>, PowerRankDecorationLordList, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::LordProfile>>, PopularPointRankDecorationLordList, EMPTY)
CLIENT_RECORD(RspGetDecorationList_data, REC_RspGetDecorationList_data)

#define REC_ReqGetBouquetGiftInfo_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetBouquetGiftInfo_data, REC_ReqGetBouquetGiftInfo_data)

#define REC_RspGetBouquetGiftInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(bool, IsStartPopularRankEvent, NONE) \
  F(int64_t, StartPopularRankEventTime, NONE) \
  F(int64_t, NextStartPopularRankEventTime, NONE)
CLIENT_RECORD(RspGetBouquetGiftInfo_data, REC_RspGetBouquetGiftInfo_data)

#define REC_ReqSendBouquetGift_data(F) \
  F(std::optional<std::string>, TargetLordNickName, NONE) \
  F(uint16_t, GifType, NONE) \
  F(int32_t, ItemCount, NONE)
CLIENT_RECORD(ReqSendBouquetGift_data, REC_ReqSendBouquetGift_data)

#define REC_RspSendBouquetGift_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::string>, LordUUID, NONE)
CLIENT_RECORD(RspSendBouquetGift_data, REC_RspSendBouquetGift_data)

#define REC_ReqGetBouquetGiftHistoryList_data(F) \
  F(uint16_t, GiftHistorySaveType, NONE) \
  F(int32_t, Page, NONE)
CLIENT_RECORD(ReqGetBouquetGiftHistoryList_data, REC_ReqGetBouquetGiftHistoryList_data)

#define REC_RspGetBouquetGiftHistoryList_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::LordBouquetGiftHistoryInfo>>, LordBouquetGiftHistoryInfoList, EMPTY)
CLIENT_RECORD(RspGetBouquetGiftHistoryList_data, REC_RspGetBouquetGiftHistoryList_data)

#define REC_ReqGetNeighborBouquetGiftHistoryList_data(F) \
  F(std::optional<std::string>, LordUUID, NONE) \
  F(uint16_t, GiftHistorySaveType, NONE) \
  F(int32_t, Page, NONE)
CLIENT_RECORD(ReqGetNeighborBouquetGiftHistoryList_data, REC_ReqGetNeighborBouquetGiftHistoryList_data)

#define REC_RspGetNeighborBouquetGiftHistoryList_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::LordBouquetGiftHistoryInfo>>, LordBouquetGiftHistoryInfoList, EMPTY)
CLIENT_RECORD(RspGetNeighborBouquetGiftHistoryList_data, REC_RspGetNeighborBouquetGiftHistoryList_data)

// clang-format on

}  // namespace packet_client2continent
