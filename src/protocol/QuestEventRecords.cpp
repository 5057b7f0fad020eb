#include "protocol/QuestEventRecords.h"

#include <iterator>

namespace packet_client2continent {

// clang-format off
CLIENT_RECORD_DEFINE(TimeQuest, REC_TimeQuest)
CLIENT_RECORD_DEFINE(MyTimeQuestInfo, REC_MyTimeQuestInfo)
CLIENT_RECORD_DEFINE(Quest, REC_Quest)
CLIENT_RECORD_DEFINE(RecommendQuest, REC_RecommendQuest)
CLIENT_RECORD_DEFINE(Achievement, REC_Achievement)
CLIENT_RECORD_DEFINE(SequentialAttendanceInfo, REC_SequentialAttendanceInfo)
CLIENT_RECORD_DEFINE(MonthlyRewardDayInfo, REC_MonthlyRewardDayInfo)
CLIENT_RECORD_DEFINE(MonthlyRewardAccumulateInfo, REC_MonthlyRewardAccumulateInfo)
CLIENT_RECORD_DEFINE(MonthlyRewardInfo, REC_MonthlyRewardInfo)
CLIENT_RECORD_DEFINE(MonthlyRewardTakeInfo, REC_MonthlyRewardTakeInfo)
CLIENT_RECORD_DEFINE(LordGoldCashPackageState, REC_LordGoldCashPackageState)
CLIENT_RECORD_DEFINE(NormalCashPackageInfo, REC_NormalCashPackageInfo)
CLIENT_RECORD_DEFINE(LordGroupCashPackageState, REC_LordGroupCashPackageState)
CLIENT_RECORD_DEFINE(MissionEventHistoryInfo, REC_MissionEventHistoryInfo)
CLIENT_RECORD_DEFINE(MissionEventHistoryListInfo, REC_MissionEventHistoryListInfo)
CLIENT_RECORD_DEFINE(VoucherCashPackageScheduleInfo, REC_VoucherCashPackageScheduleInfo)
CLIENT_RECORD_DEFINE(LordVoucherCashPackageState, REC_LordVoucherCashPackageState)
CLIENT_RECORD_DEFINE(LordActionCashPackageState, REC_LordActionCashPackageState)
CLIENT_RECORD_DEFINE(GrowthCashPackageScheduleInfo, REC_GrowthCashPackageScheduleInfo)
CLIENT_RECORD_DEFINE(LordGrowthCashPackageState, REC_LordGrowthCashPackageState)
CLIENT_RECORD_DEFINE(CashChargeEventScheduleInfo, REC_CashChargeEventScheduleInfo)
CLIENT_RECORD_DEFINE(MainRecommendCashPackageInfo, REC_MainRecommendCashPackageInfo)
CLIENT_RECORD_DEFINE(NormalRecommendCashPackageInfo, REC_NormalRecommendCashPackageInfo)
CLIENT_RECORD_DEFINE(SeasonalEventInfo, REC_SeasonalEventInfo)
CLIENT_RECORD_DEFINE(SeasonalEventItemRewardInfo, REC_SeasonalEventItemRewardInfo)
CLIENT_RECORD_DEFINE(SeasonalEventBuffInfo, REC_SeasonalEventBuffInfo)
CLIENT_RECORD_DEFINE(SeasonalEventAccumulateInfo, REC_SeasonalEventAccumulateInfo)
CLIENT_RECORD_DEFINE(SeasonalEventItemRewardHistoryInfo, REC_SeasonalEventItemRewardHistoryInfo)
CLIENT_RECORD_DEFINE(SeasonalEventActionResult, REC_SeasonalEventActionResult)
CLIENT_RECORD_DEFINE(ComposeItemRecipeInfo, REC_ComposeItemRecipeInfo)
CLIENT_RECORD_DEFINE(ComposeItemEventInfo, REC_ComposeItemEventInfo)
CLIENT_RECORD_DEFINE(EventNewbieLordRewardInfo, REC_EventNewbieLordRewardInfo)
CLIENT_RECORD_DEFINE(EventNewbieLordInfo, REC_EventNewbieLordInfo)
CLIENT_RECORD_DEFINE(MiniGamePlayResult, REC_MiniGamePlayResult)
CLIENT_RECORD_DEFINE(QuestBoardQuestInfo, REC_QuestBoardQuestInfo)
CLIENT_RECORD_DEFINE(PhaseQuestInfo, REC_PhaseQuestInfo)
CLIENT_RECORD_DEFINE(PhaseQuestGroupInfo, REC_PhaseQuestGroupInfo)
CLIENT_RECORD_DEFINE(PhaseQuestCompleteInfo, REC_PhaseQuestCompleteInfo)
CLIENT_RECORD_DEFINE(RankingInfoForActionPoint, REC_RankingInfoForActionPoint)
CLIENT_RECORD_DEFINE(RankingHistoryInfoForActionPoint, REC_RankingHistoryInfoForActionPoint)
CLIENT_RECORD_DEFINE(ContentsRanking, REC_ContentsRanking)
CLIENT_RECORD_DEFINE(AccumAttendEventInfo, REC_AccumAttendEventInfo)
CLIENT_RECORD_DEFINE(MyBouquetGiftInfo, REC_MyBouquetGiftInfo)
CLIENT_RECORD_DEFINE(LordBouquetGiftHistoryInfo, REC_LordBouquetGiftHistoryInfo)
CLIENT_RECORD_DEFINE(SeasonalEventAccumulateReward, REC_SeasonalEventAccumulateReward)
CLIENT_RECORD_DEFINE(IntegratedPurchaseInfo, REC_IntegratedPurchaseInfo)
CLIENT_RECORD_DEFINE(IntegratedShopInfo, REC_IntegratedShopInfo)
// clang-format on

}  // namespace packet_client2continent

namespace protocol {
namespace {

using namespace ::packet_client2continent;

constexpr const ::base::RecordDesc* kQuestEventRecordDescs[] = {
    &TimeQuest::kClientRecordDesc,
    &MyTimeQuestInfo::kClientRecordDesc,
    &Quest::kClientRecordDesc,
    &RecommendQuest::kClientRecordDesc,
    &Achievement::kClientRecordDesc,
    &SequentialAttendanceInfo::kClientRecordDesc,
    &MonthlyRewardDayInfo::kClientRecordDesc,
    &MonthlyRewardAccumulateInfo::kClientRecordDesc,
    &MonthlyRewardInfo::kClientRecordDesc,
    &MonthlyRewardTakeInfo::kClientRecordDesc,
    &LordGoldCashPackageState::kClientRecordDesc,
    &NormalCashPackageInfo::kClientRecordDesc,
    &LordGroupCashPackageState::kClientRecordDesc,
    &MissionEventHistoryInfo::kClientRecordDesc,
    &MissionEventHistoryListInfo::kClientRecordDesc,
    &VoucherCashPackageScheduleInfo::kClientRecordDesc,
    &LordVoucherCashPackageState::kClientRecordDesc,
    &LordActionCashPackageState::kClientRecordDesc,
    &GrowthCashPackageScheduleInfo::kClientRecordDesc,
    &LordGrowthCashPackageState::kClientRecordDesc,
    &CashChargeEventScheduleInfo::kClientRecordDesc,
    &MainRecommendCashPackageInfo::kClientRecordDesc,
    &NormalRecommendCashPackageInfo::kClientRecordDesc,
    &SeasonalEventInfo::kClientRecordDesc,
    &SeasonalEventItemRewardInfo::kClientRecordDesc,
    &SeasonalEventBuffInfo::kClientRecordDesc,
    &SeasonalEventAccumulateInfo::kClientRecordDesc,
    &SeasonalEventItemRewardHistoryInfo::kClientRecordDesc,
    &SeasonalEventActionResult::kClientRecordDesc,
    &ComposeItemRecipeInfo::kClientRecordDesc,
    &ComposeItemEventInfo::kClientRecordDesc,
    &EventNewbieLordRewardInfo::kClientRecordDesc,
    &EventNewbieLordInfo::kClientRecordDesc,
    &MiniGamePlayResult::kClientRecordDesc,
    &QuestBoardQuestInfo::kClientRecordDesc,
    &PhaseQuestInfo::kClientRecordDesc,
    &PhaseQuestGroupInfo::kClientRecordDesc,
    &PhaseQuestCompleteInfo::kClientRecordDesc,
    &RankingInfoForActionPoint::kClientRecordDesc,
    &RankingHistoryInfoForActionPoint::kClientRecordDesc,
    &ContentsRanking::kClientRecordDesc,
    &AccumAttendEventInfo::kClientRecordDesc,
    &MyBouquetGiftInfo::kClientRecordDesc,
    &LordBouquetGiftHistoryInfo::kClientRecordDesc,
    &SeasonalEventAccumulateReward::kClientRecordDesc,
    &IntegratedPurchaseInfo::kClientRecordDesc,
    &IntegratedShopInfo::kClientRecordDesc,
};

}  // namespace

std::span<const ::base::RecordDesc* const> QuestEventRecordDescs() noexcept {
  return kQuestEventRecordDescs;
}

}  // namespace protocol
