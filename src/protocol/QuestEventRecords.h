// Shared records of quests, attendance, events, rankings, flower gifts and the cash-package
// and shop states.
//
// See base/Record.h for the declaration form: EMPTY lists start engaged and empty, NEW records
// start with their own defaults, everything else zero, false or absent.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/Record.h"
#include "protocol/CoreRecords.h"

namespace packet_client2continent {

// clang-format off

#define REC_TimeQuest(F) \
  F(int32_t, TimeQuestID, NONE) \
  F(bool, IsReward, NONE)
CLIENT_RECORD(TimeQuest, REC_TimeQuest)

#define REC_MyTimeQuestInfo(F) \
  F(std::optional<std::vector<::packet_client2continent::TimeQuest>>, CurrentQuestList, EMPTY) \
  F(int64_t, NextResetTick, NONE) \
  F(int32_t, CurrentQuestID, NONE) \
  F(int64_t, CurrentQuestEndTick, NONE)
CLIENT_RECORD(MyTimeQuestInfo, REC_MyTimeQuestInfo)

#define REC_Quest(F) \
  F(int32_t, QuestID, NONE) \
  F(int64_t, CurrentCount, NONE) \
  F(int32_t, RepeatCount, NONE)
CLIENT_RECORD(Quest, REC_Quest)

#define REC_RecommendQuest(F) \
  F(int32_t, QuestID, NONE) \
  F(int64_t, CurrentCount, NONE)
CLIENT_RECORD(RecommendQuest, REC_RecommendQuest)

#define REC_Achievement(F) \
  F(uint16_t, AchievementType, NONE) \
  F(int32_t, LastRewardAchievementIdx, NONE) \
  F(int64_t, AchievementCount, NONE)
CLIENT_RECORD(Achievement, REC_Achievement)

#define REC_SequentialAttendanceInfo(F) \
  F(int32_t, AttendanceCount, NONE) \
  F(int32_t, RewardGroupId, NONE) \
  F(int32_t, RewardCount, NONE) \
  F(int64_t, AttendanceCheckTime, NONE)
CLIENT_RECORD(SequentialAttendanceInfo, REC_SequentialAttendanceInfo)

#define REC_MonthlyRewardDayInfo(F) \
  F(int32_t, Day, NONE) \
  F(std::shared_ptr<::packet_client2continent::InvenItem>, Reward, NEW)
CLIENT_RECORD(MonthlyRewardDayInfo, REC_MonthlyRewardDayInfo)

#define REC_MonthlyRewardAccumulateInfo(F) \
  F(int32_t, Cnt, NONE) \
  F(std::shared_ptr<::packet_client2continent::InvenItem>, Reward, NEW)
CLIENT_RECORD(MonthlyRewardAccumulateInfo, REC_MonthlyRewardAccumulateInfo)

#define REC_MonthlyRewardInfo(F) \
  F(int32_t, Year, NONE) \
  F(int32_t, Month, NONE) \
  F(std::optional<std::vector<::packet_client2continent::MonthlyRewardDayInfo>>, DayRewards, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::MonthlyRewardAccumulateInfo>>, AccRewards, EMPTY)
CLIENT_RECORD(MonthlyRewardInfo, REC_MonthlyRewardInfo)

#define REC_MonthlyRewardTakeInfo(F) \
  F(int32_t, Year, NONE) \
  F(int32_t, Month, NONE) \
  F(std::optional<std::vector<int32_t>>, TakeDayRewards, EMPTY) \
  F(std::optional<std::vector<int32_t>>, TakeAccRewards, EMPTY)
CLIENT_RECORD(MonthlyRewardTakeInfo, REC_MonthlyRewardTakeInfo)

#define REC_LordGoldCashPackageState(F) \
  F(uint16_t, GoldCashPackageType, NONE) \
  F(int32_t, BuyCnt, NONE)
CLIENT_RECORD(LordGoldCashPackageState, REC_LordGoldCashPackageState)

#define REC_NormalCashPackageInfo(F) \
  F(std::optional<std::string>, ScheduleUUID, NONE) \
  F(uint16_t, NormalCashPackageGroupType, NONE) \
  F(uint16_t, NormalCashPackageType, NONE) \
  F(int32_t, BuyCnt, NONE) \
  F(int64_t, StartTime, NONE) \
  F(int64_t, EndTime, NONE)
CLIENT_RECORD(NormalCashPackageInfo, REC_NormalCashPackageInfo)

#define REC_LordGroupCashPackageState(F) \
  F(uint16_t, GroupCashPackageGroupType, NONE) \
  F(int32_t, BuyCnt, NONE)
CLIENT_RECORD(LordGroupCashPackageState, REC_LordGroupCashPackageState)

#define REC_MissionEventHistoryInfo(F) \
  F(std::optional<std::string>, LordID, NONE) \
  F(int32_t, Rank, NONE) \
  F(int64_t, Point, NONE) \
  F(std::optional<std::string>, AlInitial, NONE) \
  F(std::optional<std::string>, LordNickname, NONE)
CLIENT_RECORD(MissionEventHistoryInfo, REC_MissionEventHistoryInfo)

#define REC_MissionEventHistoryListInfo(F) \
  F(int64_t, RotationNum, NONE) \
  F(int32_t, RotationType, NONE) \
  F(uint16_t, MissionType, NONE) \
  F(int64_t, RegisterDate, NONE) \
  F(std::optional<std::vector<::packet_client2continent::MissionEventHistoryInfo>>, RankList, EMPTY)
CLIENT_RECORD(MissionEventHistoryListInfo, REC_MissionEventHistoryListInfo)

#define REC_VoucherCashPackageScheduleInfo(F) \
  F(std::optional<std::string>, ScheduleUUID, NONE) \
  F(uint16_t, VoucherCashPackageType, NONE) \
  F(int64_t, StartTime, NONE) \
  F(int64_t, EndTime, NONE)
CLIENT_RECORD(VoucherCashPackageScheduleInfo, REC_VoucherCashPackageScheduleInfo)

#define REC_LordVoucherCashPackageState(F) \
  F(uint16_t, VoucherCashPackageType, NONE) \
  F(bool, IsTakeToday, NONE) \
  F(std::optional<std::vector<int32_t>>, TakeHistory, EMPTY) \
  F(int64_t, BuyTime, NONE) \
  F(int64_t, ExpireTime, NONE) \
  F(bool, IsEnd, NONE)
CLIENT_RECORD(LordVoucherCashPackageState, REC_LordVoucherCashPackageState)

#define REC_LordActionCashPackageState(F) \
  F(std::optional<std::string>, ScheduleUUID, NONE) \
  F(uint16_t, ActionCashPackageType, NONE) \
  F(int32_t, RemainBuyCnt, NONE) \
  F(int64_t, ExpireTime, NONE) \
  F(bool, IsNew, NONE)
CLIENT_RECORD(LordActionCashPackageState, REC_LordActionCashPackageState)

#define REC_GrowthCashPackageScheduleInfo(F) \
  F(std::optional<std::string>, ScheduleUUID, NONE) \
  F(uint16_t, GrowthCashPackageType, NONE) \
  F(int64_t, StartTime, NONE) \
  F(int64_t, EndTime, NONE)
CLIENT_RECORD(GrowthCashPackageScheduleInfo, REC_GrowthCashPackageScheduleInfo)

#define REC_LordGrowthCashPackageState(F) \
  F(uint16_t, GrowthCashPackageType, NONE) \
  F(std::optional<std::vector<int32_t>>, TownLevelRewardList, EMPTY)
CLIENT_RECORD(LordGrowthCashPackageState, REC_LordGrowthCashPackageState)

#define REC_CashChargeEventScheduleInfo(F) \
  F(std::optional<std::string>, ScheduleUUID, NONE) \
  F(uint16_t, CashChargeEventType, NONE) \
  F(uint16_t, CashChargeEventRewardType, NONE) \
  F(int64_t, StartTime, NONE) \
  F(int64_t, EndTime, NONE)
CLIENT_RECORD(CashChargeEventScheduleInfo, REC_CashChargeEventScheduleInfo)

#define REC_MainRecommendCashPackageInfo(F) \
  F(uint16_t, CashSalesGroupType, NONE) \
  F(int32_t, RecommendCashPackage, NONE) \
  F(int32_t, PriorityNum, NONE)
CLIENT_RECORD(MainRecommendCashPackageInfo, REC_MainRecommendCashPackageInfo)

#define REC_NormalRecommendCashPackageInfo(F) \
  F(uint16_t, NormalCashPackageGroupType, NONE) \
  F(int32_t, PriorityNum, NONE)
CLIENT_RECORD(NormalRecommendCashPackageInfo, REC_NormalRecommendCashPackageInfo)

#define REC_SeasonalEventInfo(F) \
  F(std::optional<std::string>, EventID, NONE) \
  F(int32_t, DisplayType, NONE) \
  F(int64_t, StartTime, NONE) \
  F(int64_t, EndTime, NONE)
CLIENT_RECORD(SeasonalEventInfo, REC_SeasonalEventInfo)

#define REC_SeasonalEventItemRewardInfo(F) \
  F(std::optional<std::string>, EventID, NONE) \
  F(uint16_t, UserActionType, NONE) \
  F(uint16_t, Purpose, NONE) \
  F(int64_t, CompleteValue, NONE) \
  F(uint16_t, RewardItemType, NONE) \
  F(int64_t, RewardItemCount, NONE)
CLIENT_RECORD(SeasonalEventItemRewardInfo, REC_SeasonalEventItemRewardInfo)

#define REC_SeasonalEventBuffInfo(F) \
  F(std::optional<std::string>, EventID, NONE) \
  F(uint16_t, BuffType, NONE)
CLIENT_RECORD(SeasonalEventBuffInfo, REC_SeasonalEventBuffInfo)

#define REC_SeasonalEventAccumulateInfo(F) \
  F(std::optional<std::string>, EventID, NONE) \
  F(uint16_t, UserActionType, NONE) \
  F(uint16_t, Purpose, NONE) \
  F(int64_t, CompleteValue, NONE) \
  F(uint16_t, RewardItemType, NONE) \
  F(int64_t, RewardItemCount, NONE)
CLIENT_RECORD(SeasonalEventAccumulateInfo, REC_SeasonalEventAccumulateInfo)

#define REC_SeasonalEventItemRewardHistoryInfo(F) \
  F(std::optional<std::string>, EventID, NONE) \
  F(int32_t, DisplayType, NONE) \
  F(uint16_t, UserActionType, NONE) \
  F(uint16_t, Purpose, NONE) \
  F(double, Rate, NONE) \
  F(int64_t, CompleteValue, NONE) \
  F(uint16_t, RewardItemType, NONE) \
  F(int64_t, RewardItemCount, NONE)
CLIENT_RECORD(SeasonalEventItemRewardHistoryInfo, REC_SeasonalEventItemRewardHistoryInfo)

#define REC_SeasonalEventActionResult(F) \
  F(int32_t, DisplayType, NONE) \
  F(uint16_t, UserActionType, NONE) \
  F(uint16_t, Purpose, NONE) \
  F(uint16_t, RewardItemType, NONE) \
  F(int64_t, RewardItemCount, NONE) \
  F(int64_t, RewardTime, NONE)
CLIENT_RECORD(SeasonalEventActionResult, REC_SeasonalEventActionResult)

#define REC_ComposeItemRecipeInfo(F) \
  F(uint16_t, ItemType, NONE) \
  F(int64_t, Count, NONE)
CLIENT_RECORD(ComposeItemRecipeInfo, REC_ComposeItemRecipeInfo)

#define REC_ComposeItemEventInfo(F) \
  F(std::optional<std::string>, EventUUID, NONE) \
  F(int64_t, StartTime, NONE) \
  F(int64_t, EndTime, NONE) \
  F(uint16_t, ResultItemType, NONE) \
  F(int64_t, ResultItemCount, NONE) \
  F(std::optional<std::vector<::packet_client2continent::ComposeItemRecipeInfo>>, RecipeList, EMPTY)
CLIENT_RECORD(ComposeItemEventInfo, REC_ComposeItemEventInfo)

#define REC_EventNewbieLordRewardInfo(F) \
  F(int32_t, MissionIDX, NONE) \
  F(uint16_t, RewardState, NONE) \
  F(int64_t, Quantity, NONE)
CLIENT_RECORD(EventNewbieLordRewardInfo, REC_EventNewbieLordRewardInfo)

#define REC_EventNewbieLordInfo(F) \
  F(uint16_t, Day, NONE) \
  F(std::optional<std::vector<::packet_client2continent::EventNewbieLordRewardInfo>>, RewardList, EMPTY)
CLIENT_RECORD(EventNewbieLordInfo, REC_EventNewbieLordInfo)

#define REC_MiniGamePlayResult(F) \
  F(uint16_t, MiniGameType, NONE) \
  F(uint16_t, MiniGameModeType, NONE) \
  F(std::optional<std::vector<uint16_t>>, SelectedSymbolList, EMPTY) \
  F(std::optional<std::vector<uint16_t>>, RewardTypeList, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::InvenItem>>, RewardItemList, EMPTY) \
  F(std::shared_ptr<::packet_client2continent::InvenItem>, JackpotRewardItem, NEW) \
  F(int64_t, JackpotRewardValue, NONE)
CLIENT_RECORD(MiniGamePlayResult, REC_MiniGamePlayResult)

#define REC_QuestBoardQuestInfo(F) \
  F(int32_t, QuestIDX, NONE) \
  F(uint16_t, Progress, NONE) \
  F(int64_t, ProgressQuantity, NONE) \
  F(int64_t, NextResetTime, NONE)
CLIENT_RECORD(QuestBoardQuestInfo, REC_QuestBoardQuestInfo)

#define REC_PhaseQuestInfo(F) \
  F(int32_t, QuestID, NONE) \
  F(int64_t, Quantity, NONE) \
  F(bool, IsReward, NONE)
CLIENT_RECORD(PhaseQuestInfo, REC_PhaseQuestInfo)

#define REC_PhaseQuestGroupInfo(F) \
  F(uint16_t, QuestType, NONE) \
  F(int32_t, Grade, NONE) \
  F(bool, IsGetGradeReward, NONE) \
  F(bool, IsEnd, NONE) \
  F(std::optional<std::vector<::packet_client2continent::PhaseQuestInfo>>, QuestList, EMPTY)
CLIENT_RECORD(PhaseQuestGroupInfo, REC_PhaseQuestGroupInfo)

#define REC_PhaseQuestCompleteInfo(F) \
  F(uint16_t, QuestType, NONE) \
  F(int32_t, QuestID, NONE)
CLIENT_RECORD(PhaseQuestCompleteInfo, REC_PhaseQuestCompleteInfo)

#define REC_RankingInfoForActionPoint(F) \
  F(std::optional<std::string>, TargetUUID, NONE) \
  F(std::optional<std::string>, TargetName, NONE) \
  F(uint16_t, TargetMainGreatManType, NONE) \
  F(std::optional<std::string>, TargetInitial, NONE) \
  F(std::optional<std::string>, TargetAllianceName, NONE) \
  F(int32_t, Ranking, NONE) \
  F(int64_t, Point, NONE)
CLIENT_RECORD(RankingInfoForActionPoint, REC_RankingInfoForActionPoint)

#define REC_RankingHistoryInfoForActionPoint(F) \
  F(int32_t, RankingCycle, NONE) \
  F(int64_t, HistoryTime, NONE) \
  F(std::optional<std::vector<::packet_client2continent::RankingInfoForActionPoint>>, RankingList, EMPTY)
CLIENT_RECORD(RankingHistoryInfoForActionPoint, REC_RankingHistoryInfoForActionPoint)

#define REC_ContentsRanking(F) \
  F(std::optional<std::string>, TargetUUID, NONE) \
  F(std::optional<std::string>, TargetName, NONE) \
  F(int64_t, StartTime, NONE) \
  F(int32_t, Ranking, NONE) \
  F(int64_t, Point, NONE)
CLIENT_RECORD(ContentsRanking, REC_ContentsRanking)

#define REC_AccumAttendEventInfo(F) \
  F(int32_t, EventNum, NONE) \
  F(int64_t, PreviewTime, NONE) \
  F(int64_t, StartTime, NONE) \
  F(int64_t, EndTime, NONE) \
  F(int32_t, AttendCnt, NONE) \
  F(std::optional<std::vector<int32_t>>, RewardedList, EMPTY)
CLIENT_RECORD(AccumAttendEventInfo, REC_AccumAttendEventInfo)

#define REC_MyBouquetGiftInfo(F) \
  F(int32_t, Ranking, NONE) \
  F(int64_t, PopularPoint, NONE) \
  F(int64_t, PassionPoint, NONE) \
  F(uint8_t, PassionGrade, NONE)
CLIENT_RECORD(MyBouquetGiftInfo, REC_MyBouquetGiftInfo)

#define REC_LordBouquetGiftHistoryInfo(F) \
  F(std::optional<std::string>, HistoryUUID, NONE) \
  F(int64_t, ActionTime, NONE) \
  F(uint16_t, ActionType, NONE) \
  F(std::optional<std::string>, TargetLordUUID, NONE) \
  F(uint16_t, TargetGreatManType, NONE) \
  F(std::optional<std::string>, TargetNickname, NONE) \
  F(uint16_t, ItemType, NONE) \
  F(int32_t, ItemCount, NONE)
CLIENT_RECORD(LordBouquetGiftHistoryInfo, REC_LordBouquetGiftHistoryInfo)

#define REC_SeasonalEventAccumulateReward(F) \
  F(int32_t, DiaplayType, NONE) \
  F(int32_t, UserActionType, NONE) \
  F(std::optional<std::vector<::packet_client2continent::InvenItem>>, ItemList, EMPTY)
CLIENT_RECORD(SeasonalEventAccumulateReward, REC_SeasonalEventAccumulateReward)

#define REC_IntegratedPurchaseInfo(F) \
  F(int32_t, ProductIDX, NONE) \
  F(int64_t, PurchasedCount, NONE)
CLIENT_RECORD(IntegratedPurchaseInfo, REC_IntegratedPurchaseInfo)

#define REC_IntegratedShopInfo(F) \
  F(uint16_t, ShopGroupType, NONE) \
  F(uint16_t, ShopType, NONE) \
  F(int64_t, CloseTime, NONE) \
  F(std::optional<std::vector<::packet_client2continent::IntegratedPurchaseInfo>>, PurchaseInfo, EMPTY)
CLIENT_RECORD(IntegratedShopInfo, REC_IntegratedShopInfo)

// clang-format on

}  // namespace packet_client2continent

namespace protocol {

// Every record declared above, in declared order.
std::span<const ::base::RecordDesc* const> QuestEventRecordDescs() noexcept;

}  // namespace protocol
