// The client's built-in game constants: limits, time spans, page sizes, map sizes. Fixed for the
// life of the process; tunable values come from the servers' constant table instead.
//
//   core::GameConst::PacketWaitSec          // 10, seconds
//   core::GameConst::NotchPhoneUIMoveRatio  // 0.76f
//
// Declared once in the list below: X(type, name, value), grouped by use. Names ending in Sec
// are seconds, in ByteLen text lengths in bytes.
#pragma once

#include <cstdint>

namespace core {

// clang-format off
#define CORE_GAME_CONST_LIST(X) \
  /* Network, server time and frame timing */ \
  X(int32_t, PacketWaitSecOnLogin, 30) \
  X(float, DoubleLoginQuitWaitSec, 10.0f) \
  X(float, IntervalServerCalc, 0.6f) \
  X(float, InactiveUserLoginProgressInterval, 5.0f) \
  X(int32_t, ClientHeartBeat, 60) \
  X(int32_t, SeverTimeOut, 300) \
  X(int32_t, PacketRetrySec, 3) \
  X(int32_t, PacketRetryCount, 2) \
  X(int32_t, ClientReloadingSec, 300) \
  X(int32_t, WorldList_PageSize, 8) \
  X(int32_t, UniverseServerResponseWatingTimeSec, 30) \
  X(int32_t, DataRenewalClientDelayTimeSec, 3) \
  X(int32_t, PacketWaitSec, 10) \
  X(int32_t, FrameStandardValue, 60) \
  /* Screen and presentation */ \
  X(float, NotchPhoneUIMoveRatio, 0.76f) \
  X(int32_t, FieldObjStandardDepth, 2900) \
  X(int32_t, NoticeContinuousCount, 3) \
  X(int32_t, GameTipMaxCount, 67) \
  X(int32_t, RaidSpawnNoticeCount, 2) \
  X(int32_t, AlliancePromotionNoticeCount, 2) \
  X(int32_t, TipRewardCoolTimeSec, 600) \
  X(int32_t, MaxNpcTipCount, 6) \
  X(int32_t, RaidMonsterNotiLimitTownLv, 5) \
  X(int32_t, PushAppearRaidMonsterWarningTime, 15) \
  X(int32_t, PushShieldWarningTime, 15) \
  X(int32_t, ShowNoticeTextTime, 2) \
  X(int32_t, MapIconExplainNotiTime, 20) \
  X(int32_t, RaidNotiTime, 5) \
  X(int32_t, ContentOpenNotiTime, 5) \
  /* World map, field objects and spawning */ \
  X(int32_t, ContinentW, 1000) \
  X(int32_t, ContinentH, 1000) \
  X(int32_t, ViewPortW, 18) \
  X(int32_t, ViewPortH, 18) \
  X(int32_t, TotalResourcePerContinent, 100000) \
  X(int32_t, ResourceLifeSec, 43200) \
  X(int32_t, ResourceCollectAmountPerSec, 12) \
  X(int32_t, Collect_Res_Min, 1) \
  X(int32_t, Collect_Res_Icon_Min, 1) \
  X(int32_t, Collect_Res_Food_Min, 100) \
  X(int32_t, Collect_Res_Wood_Min, 100) \
  X(int32_t, Collect_Res_Stone_Min, 16) \
  X(int32_t, Collect_Res_Iron_Min, 4) \
  X(int32_t, RegenRcsTimeSec, 10) \
  X(int32_t, TotalMonsterPerContinent, 50000) \
  X(int32_t, MonsterLifeSec, 21600) \
  X(int32_t, MonsterRegenRange, 3) \
  X(int32_t, RegenMonsterLevelRange, 1) \
  X(int32_t, RegenMonsterTimeSec, 45) \
  X(int32_t, TownMoveAllianceRange, 20) \
  X(int32_t, SafeTownMoveLevel, 5) \
  X(int32_t, NonSafeDistanceLevel, 5) \
  X(float, TreasureBoxSpawnRate, 10.0f) \
  X(int32_t, TotalTreasureBoxPerContinent, 100) \
  X(int32_t, TreasureBoxDailyMaxLimitValue, 300) \
  X(int32_t, FOSearchRange, 40000) \
  X(int32_t, FOSearchMax, 5) \
  X(int32_t, FOSearchMaxHistory, 20) \
  X(int32_t, RuinsLifeSecMin, 43200) \
  X(int32_t, RuinsLifeSecMax, 259200) \
  X(int32_t, TotalRuinsPerContinent, 2500) \
  X(int32_t, RuinsRoundSec, 180) \
  X(int32_t, RaidMonsterFakeAreaRadius, 2) \
  X(int32_t, ContinentMoveLimitLevel, 5) \
  X(int32_t, RaidMonsterTutorialTimeLimit, 300) \
  X(int32_t, MaxBookMarkNameByteLen, 50) \
  X(int32_t, MaxBookMarkCount, 100) \
  X(float, MinGetBasicRewardRaidMonsterHPRate, 0.1f) \
  X(int32_t, PalacePositioX, 499) \
  X(int32_t, PalacePositioY, 499) \
  X(int32_t, Field_allocation_Weight, 50) \
  X(int32_t, Field_allocation_height, 50) \
  X(int32_t, TotalBanditNestPerContinent, 2500) \
  X(int32_t, BanditNestRegenRange, 8) \
  X(int32_t, RegenBanditNestTimeSec, 45) \
  X(int32_t, BanditNestLifeTimeSec, 14400) \
  X(int32_t, BanditNestLevelRange, 1) \
  X(int32_t, BanditNestSearchLvRange, 10) \
  X(float, DecreaseResourceLifeBasicRate, 50.0f) \
  /* Marches, troops and defence */ \
  X(int32_t, CVT_MonsterInvadeMarchTimeSec, 300) \
  X(int32_t, TroopConsumptionInterval, 60) \
  X(int32_t, ActiveTroop_Default, 1) \
  X(int32_t, ActiveTroop_Max, 5) \
  X(int32_t, LordStaminaRegenPerSec, 360) \
  X(int32_t, DrillGroundUnitLinupConst1, 100) \
  X(int32_t, DrillGroundUnitLinupConst2, 150) \
  X(int32_t, DefaultMultiMarchTroopSlot, 5) \
  X(int32_t, MaxMultiMarchTroopSlot, 120) \
  X(int32_t, BaseMarchUnitVolume, 1200) \
  X(int32_t, WatchTowerWarInfoRenewalTimeSec, 3) \
  X(int32_t, MarchLinerInfoRenewalTimeSec, 3) \
  X(int32_t, AllianceWarInfoInfoRenewalTimeSec, 3) \
  X(int32_t, MaxUnitTier, 6) \
  X(float, GatheringTroopSpreadingSec, 3.0f) \
  X(float, AttackTroopSpreadingSec, 4.0f) \
  X(float, AttackTroopAttackingSec, 4.0f) \
  X(float, GatheringTroopSpreadingSecForTutorial, 2.0f) \
  X(float, AttackTroopSpreadingSecForTutorial, 2.0f) \
  X(float, AttackTroopAttackingSecForTutorial, 2.0f) \
  X(float, AttackTroopSpreadingSecForTutorial0, 2.0f) \
  X(float, AttackTroopAttackingSecForTutorial0, 20.0f) \
  X(int32_t, MarchAccItemNotUseTimeSec, 3) \
  X(float, MarchAccItemUseIntervalTime, 0.3f) \
  X(int32_t, MonsterMarchStandardTime, 30) \
  X(int32_t, UnitMarchStandardTime, 80) \
  X(int32_t, NoneUnitMarchStandardTime, 10) \
  X(int32_t, MaxTroopFreeSetNameByteLen, 21) \
  X(float, MinUseResourceDecreaseEffectLimit, 50.0f) \
  X(float, MinRegenStaminaTimeDecreaseEffectLimit, 1.0f) \
  X(int32_t, WatchTowerWarringDisplayTimeSec, 30) \
  X(int32_t, FirstKillDelayTimeSec, 7) \
  X(int32_t, MaxPrisoncampCount, 300) \
  /* Town, buildings and town events */ \
  X(int32_t, Building_Construction_Max, 2) \
  X(float, InTownCancelActionPartialRefundRate, 50.0f) \
  X(float, DemolishTimeConst, 70.0f) \
  X(int32_t, MinTradingPostLvSafeResAvailable, 23) \
  X(int32_t, FreeBuildCompleteTimeSec, 300) \
  X(int32_t, MaxMarketGoodsCount, 4) \
  X(int32_t, UseAccItemStandardTimeSec, 300) \
  X(int32_t, StatueBuffSkillUseGoldCoin, 200) \
  X(int32_t, StatueDailyFreeCount, 1) \
  X(int32_t, MaxTownRuinExploreImmediateCompleteCount, 20) \
  X(int32_t, SpawnThiefTimeSec, 30) \
  X(int32_t, MaxSpawnThiefLimitCount, 12) \
  X(int32_t, PossibleTakeDailyRewardThiefCount, 200) \
  X(int32_t, LoginSpawnThiefCount_Min, 5) \
  X(int32_t, LoginSpawnThiefCount_Max, 8) \
  X(float, GetThiefReward_Per, 100.0f) \
  X(int32_t, WreckBoxRespawnTimeSec, 900) \
  X(int32_t, ThiefMinHP, 6) \
  X(int32_t, ThiefMaxHP, 10) \
  X(int32_t, AtkToThiefMinDMG, 2) \
  X(int32_t, AtkToThiefMaxDMG, 3) \
  X(int32_t, ThiefStandardHPandDMG, 500) \
  X(int32_t, UseAccItemStandardWorkAmountSec, 59) \
  /* Chat, mail, messenger and friends */ \
  X(int32_t, MaxChatMessageByteLen, 210) \
  X(int32_t, OnceGetChatCount, 20) \
  X(int32_t, OnceGetMailCount, 7) \
  X(int32_t, MaxChatBlockLordCount, 50) \
  X(int32_t, MaxFriendLordCount, 50) \
  X(int32_t, MaxMailMessageByteLen, 900) \
  X(int32_t, MaxProfileReport, 0) \
  X(int32_t, MaxMessageReport, 0) \
  X(int32_t, QuilltalkMaxEntryUser, 120) \
  X(int32_t, OnceGetQuilltalkCount, 20) \
  X(int32_t, OnceLordRelationCount, 20) \
  X(int32_t, MaxChatSaveMessage, 3000) \
  X(int32_t, MaxChattingBgCapacity, 2097152) \
  X(int32_t, MaxQuillTalkRoomCount, 1000000) \
  X(int32_t, OnceGetSearchingLordCount, 30) \
  X(int32_t, MaxRecommendFriendLordCount, 15) \
  X(int32_t, ChatRemoveTimeSec, 7776000) \
  X(int32_t, MailRemoveTimeSec, 7776000) \
  /* Alliance */ \
  X(int32_t, MakeAllianceLimitCastleLevel_Min, 4) \
  X(int32_t, MaxAllianceFullNameByteLen, 21) \
  X(int32_t, MinAllianceFullNameByteLen, 3) \
  X(int32_t, AllianceInitialByteLen, 3) \
  X(int32_t, BeginnigAllianceMaxMember, 50) \
  X(int32_t, MaxAllianceMember, 120) \
  X(int32_t, MaxAllianceAdmissionCount, 50) \
  X(int32_t, MaxAllianceDeclareByteLen, 300) \
  X(int32_t, MaxAllianceJoinRequestByteLen, 300) \
  X(int32_t, OncePagingAllianceInfoCount4Join, 20) \
  X(int32_t, MaxAllianceTokenShopHistoryList, 20) \
  X(int32_t, MaxAllianceHonorShopHistoryList, 20) \
  X(int32_t, AllianceJoinConditionMinPowerLimit, 10000000) \
  X(int32_t, MaxAlliancePrivilegeLevelNameByteLen, 21) \
  X(int32_t, MinAlliancePrivilegeLevelNameByteLen, 1) \
  X(int32_t, MaxAllianceFortressNameByteLen, 15) \
  X(int32_t, MinAllianceFortressNameByteLen, 3) \
  X(int32_t, AvailableToBuyAllianceLeaderLimitTimeSec, 604800) \
  X(int32_t, MaxLordingAllianceAdmissionCount, 20) \
  X(int32_t, LeadAllianceJoinLimitTownLevel, 5) \
  X(int32_t, LeadAllianceMakeLimitTownLevel, 18) \
  X(int32_t, LeadAllianceJoinFirstPopupTimeSec, 1800) \
  X(int32_t, LeadAllianceMakeLimitFirstPopupTimeSec, 1800) \
  X(int32_t, LeadAllianceJoinPopupTimeSec, 7200) \
  X(int32_t, LeadAllianceMakeLimitPopupTimeSec, 7200) \
  X(int32_t, MinSearchAllianceByteLen, 3) \
  X(int32_t, MaxSearchAllianceByteLen, 21) \
  X(int32_t, OncePagingLordInfoCount4AllianceInvite, 20) \
  X(int32_t, AllianceInviteMailLimitTime, 86400) \
  X(int32_t, ContributeDurability, 3) \
  X(int32_t, ContributeStandardBlockCoolingtime, 14400) \
  X(int32_t, ContributeStandardBlocktime, 14400) \
  X(int32_t, AllianceTechnologyMaxRecommend, 2) \
  X(float, ContributeButtonCoolingtime, 0.1f) \
  X(int32_t, AllianceInvitePopupDisappearTime, 15) \
  X(int32_t, ContributeRankRange, 3) \
  X(int32_t, WarInfoListMaxCount, 200) \
  X(int32_t, AlliancePollTimeSec, 15) \
  X(int32_t, MaxAllianceMarkCount, 3) \
  X(int32_t, MaxAllianceMarkMessageByteLen, 60) \
  X(int32_t, MinAllianceMarkMessageByteLen, 1) \
  X(int32_t, MaxAlliancePollMessageByteLen, 100) \
  X(int32_t, MinAlliancePollMessageByteLen, 3) \
  X(int32_t, MaxAllianceNoticeByteLen, 180) \
  X(int32_t, FirstAllianceJoin_FixedRewardIDX, 4) \
  X(int32_t, AllianceFarmGatherSpeedEffect, 100) \
  X(int32_t, AllianceMissionNotiTimeSec, 1800) \
  X(int32_t, AllianceMissionGoldRewardValue, 10) \
  X(int32_t, DonationStandardBlockCoolingtime, 14400) \
  X(int32_t, SummonPointMax, 1000) \
  X(int32_t, AllianceMonsterUseSummonPoint, 1000) \
  X(int32_t, AllianceMonsterLifeTimeSec, 3600) \
  X(int32_t, AllianceMonsterRewardDamageMinPer, 1) \
  X(int32_t, AllianceMonsterSummonHistoryMaxCount, 30) \
  X(int32_t, RecommendAlliancePagingNumber, 100) \
  X(int32_t, RecommendAlliancePeriod, 300) \
  X(int32_t, MaxRecommendAllianceNumber, 10) \
  X(int32_t, RecommendAllienceTutorialTrigger, 4) \
  X(int32_t, AllianceFameContributeStandardBlockCoolingtime, 43200) \
  X(int32_t, AllianceFameContributeStandardBlocktime, 50400) \
  /* Rankings */ \
  X(int32_t, BattlePowerReckoningTimeSec, 3600) \
  X(int32_t, OncePagingLordInfoCount4Ranking, 10) \
  X(int32_t, LordInfoMaxDisplayCount4Ranking, 100) \
  X(int32_t, OncePagingAllianceInfoCount4Ranking, 10) \
  X(int32_t, AllianceInfoMaxDisplayCount4Ranking, 100) \
  X(int32_t, RankingListCount, 15) \
  /* Lord, heroes and artifacts */ \
  X(int32_t, GreatmanFragmentGachaManyCount, 10) \
  X(int32_t, MaxUserNickNameByteLen, 18) \
  X(int32_t, MinUserNickNameByteLen, 3) \
  X(int32_t, SkillPointProportionSkillLev, 1) \
  X(int32_t, ArtifactUseFragmentCount, 4) \
  X(int32_t, ArtifactMaxGrade, 6) \
  X(int32_t, ComposeArtifactFragmentCount, 4) \
  X(int32_t, MaxUpgradeArtifactUseMaterialCount, 10) \
  X(int32_t, FirstArtifactGetGoldCoinReward, 50) \
  X(int32_t, MaxArtifactInventoryCount, 200) \
  X(int32_t, BasicGreatmanStartEnumIDX, 1000) \
  X(bool, SeparateNotiExperianceAndPower, false) \
  X(int32_t, GetArtifactFragmentStandardGrade, 3) \
  X(int32_t, PlunderGreatmanLimitLevel, 7) \
  X(int32_t, LoseGreatmanLimitLevel, 7) \
  X(int32_t, MinLoseGreatmanCountLimit, 0) \
  X(int32_t, ChatNotiGreatmanReleaseCount, 10) \
  X(int32_t, ChatNotiGreatmanLiberationCount, 10) \
  X(int32_t, PlunderGreatmanHistoryCount, 400) \
  X(int32_t, OncePagingPlunderGreatmanHistoryCount, 20) \
  X(int32_t, ArtifactSharingMinGrade, 4) \
  X(int32_t, MaxEmperorGreatmanAmnestyCount, 10) \
  X(int32_t, GreatmanExpExchangeRateSilverCoin, 1) \
  X(int32_t, NpcTypeEnumRangeInGreatManType, 1000) \
  /* Quests, events, shops and mini-games */ \
  X(float, QuestBoardCompletSec, 3.0f) \
  X(int32_t, FountainofGoddessUseIncreaseGoldCoinCost, 2) \
  X(int32_t, MaxFountainofGoddessUseIncreaseGoldCoinCost, 50) \
  X(int32_t, FountainofGoddessMaxUseCount, 200) \
  X(int32_t, UseFountainofGoddessGetMileagePoint, 1) \
  X(int32_t, DailyFountainofGoddessGetMileageCount, 1) \
  X(int32_t, NomalQuestDisplayCount, 5) \
  X(int32_t, RecommendQuestStartingNumAfterForcedTutorial, 8) \
  X(int32_t, MonthlyGoldAttendance, 200) \
  X(int32_t, ContinuityAttendanceDay, 7) \
  X(int32_t, MissionEventRewardMaxRanking, 50) \
  X(int32_t, MissionEventRankHistory, 10) \
  X(int32_t, MissionRankHistoryDayMax, 200) \
  X(int32_t, MissionEventKillTypeChangeAbleDay, 1) \
  X(int32_t, MaxEventHistoryCount, 400) \
  X(int32_t, OnceGetSEventHistoryCount, 20) \
  X(int32_t, MaxViewMisionEventRankCount, 5000) \
  X(int32_t, MissionRankHistoryDisplayMaxDay, 7) \
  X(int32_t, GoldShopPackageViewItemCount, 3) \
  X(int32_t, RecommendPackageViewItemCount, 3) \
  X(int32_t, MissionEvent_RankingPointCorrection, 1) \
  X(int32_t, MaxDungeonTicketCount, 3) \
  X(int32_t, MaxDungeonTicketRegeonworkAmount, 3600) \
  X(int32_t, MinSavings, 1000) \
  X(int32_t, MaxSavings, 1500) \
  X(int32_t, BankDepositUnitValue, 1) \
  X(int32_t, QuestBoardMaxActiveQuestCount, 2) \
  X(int32_t, QuestBoardMaxSlot, 6) \
  X(int32_t, QuestBoardLimitTownLv, 5) \
  X(int32_t, QuestBoardCancleWaitTimeSec, 1800) \
  X(int32_t, MaxTimeQuestListingCount, 7) \
  X(int32_t, StoryDungeonExploreTime, 2) \
  X(int32_t, TimeQuestRestTimeSec, 21600) \
  X(int32_t, RecommendQuestDisplayCount, 4) \
  X(int32_t, AutoExplorerStandard, 3) \
  X(int32_t, AddEventShopDisplayHour, 24) \
  X(int32_t, FlowerContentHistoryMaxCount, 200) \
  X(int32_t, OncePagingFlowerContentHistoryMaxCount, 30) \
  /* Palace, emperor, wonders, world treasure and world conquest */ \
  X(float, WorldConquestTileSize, 1.0f) \
  X(int32_t, PalaceWarPeriodTimeSec, 1209600) \
  X(int32_t, AppointEmperorTimeSec, 86400) \
  X(int32_t, BallistaAttackToPalacePeriodTimeSec, 30) \
  X(int32_t, MinEmperorWordByteLen, 3) \
  X(int32_t, MaxEmperorWordByteLen, 50) \
  X(int32_t, PalaceWarDefenseReadyTimeSec, 7200) \
  X(int32_t, MinContinentNameByteLen, 9) \
  X(int32_t, MaxContinentNameByteLen, 30) \
  X(int32_t, OnceGetPalaceHistoryTreasureCount, 30) \
  X(int32_t, OnceGetPalaceHistoryEmperorCount, 30) \
  X(int32_t, OnceGetPalaceHistoryBattleCount, 30) \
  X(int32_t, OnceBuildWonderMaxCount, 3) \
  X(int32_t, OnceGetWonderHistotyCount, 30) \
  X(int32_t, MaxWonderHistotyCount, 200) \
  X(int32_t, PalacePostInfoPopupShowTimeSec, 6) \
  X(int32_t, WorldTreasureHistotyCount, 30) \
  X(int32_t, WorldTreasureCastleDisplayTime, 5) \
  X(int32_t, WorldConquestViewPortW, 13) \
  X(int32_t, WorldConquestViewPortH, 11) \
  X(int32_t, WorldConquestMapSizeX, 64) \
  X(int32_t, WorldConquestMapSizeY, 30) \
  X(int32_t, WorldConquestMiniMapViewPortSizeW, 11) \
  X(int32_t, WorldConquestMiniMapViewPortSizeH, 9) \
  X(int32_t, WorldConquestIslandMaxUpgradeValue, 8) \
  X(int32_t, WorldConquestStartTileConut, 1) \
  /* Profile pictures */ \
  X(int32_t, ProfileImage_MaxReportCount, 10) \
  X(int32_t, ProfileImage_ChangeTimeSec, 14400) \
  X(int32_t, ProfileImage_MaxSize, 24576) \
  X(int32_t, ProfileImage_CuttingMinimumSize, 50) \
  X(int32_t, ProfileImage_ServerSaveSize, 256) \
  X(int32_t, ProfileImage_MaxLocalSaveCount, 50) \
  X(int32_t, ProfileImage_ResetTimeSec, 43200) \
  X(int32_t, ProfileImage_ReportCoolTimeSec, 43200) \
  /* Accounts, new and inactive players */ \
  X(int32_t, ShieldDurationAfterForcedTutorial, 86400) \
  X(int32_t, SleepUserLoginTimeSec, 1209600) \
  X(int32_t, ClearTutorialShieldTownLev, 6) \
  X(int32_t, SleepUserLeaveAllianceTime, 15552000) \
  X(int32_t, InactiveUserDeleteTime, 15638400) \
  X(int32_t, CreateAccountExpireTimeSec, 21600) \
  X(int32_t, CreateAccountMaxLimit, 5)
// clang-format on

struct GameConst {
  // The struct serves as a scope for the names, with no object behind it: a plain `GameConst c;`
  // does not compile, and the values are read as GameConst::PacketWaitSec. They are constant
  // expressions, so they can also size arrays and stand in static_assert or case labels where the
  // type allows it.
  GameConst() = delete;
// Turns one row into one member: X(int32_t, PacketWaitSec, 10) becomes `static constexpr int32_t
// PacketWaitSec = 10;`. The type column decides the stored value, because this form of
// initialization converts silently: 0.76f in an int32_t row would become 0. An int32_t row holds
// at most 2147483647, and arithmetic on it stays 32 bits wide until an operand is widened.
// ChatRemoveTimeSec, 7776000, times 1000 is 7776000000 and does not fit, so widen to int64_t
// before turning long spans into milliseconds; above 2147483 seconds the product overflows.
#define CORE_GAME_CONST_DECLARE_(type, name, value) static constexpr type name = value;
  // Expands the list into the members, in row order. A name used twice is a redeclaration and
  // fails to compile. The rows form one logical line joined by the trailing backslashes, so a new
  // last row needs a backslash added to the row before it, and notes between rows must be block
  // comments: a // comment would swallow the rows after it. Bounds that belong together are
  // separate rows, such as MinSavings 1000 and MaxSavings 1500, so change them with each other in
  // mind. The list macro stays defined after this header, while the helper is removed.
  CORE_GAME_CONST_LIST(CORE_GAME_CONST_DECLARE_)
#undef CORE_GAME_CONST_DECLARE_
};

}  // namespace core
