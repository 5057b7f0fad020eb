// Table enumerations: buildings, build points and hammers, town work states, ages, nations,
// technologies, wallet resources and routes, town action buttons and periodic resets.
//
// Cells, record fields and messages name these members; every member carries its value
// explicitly. See base/Enum.h for names, parsing and counts.
#pragma once

#include <cstdint>

#include "base/Enum.h"

namespace nDataTables {

// clang-format off

// Building action buttons in town.
#define NDT_ENUM_ActionButtonType(X) \
  X(ABT_None, 0) \
  X(ABT_ResourceBoost, 1) \
  X(ABT_GoldCoinResourceBoost, 2) \
  X(ABT_DetailInfo, 3) \
  X(ABT_Upgrade, 4) \
  X(ABT_GoldCoinBuildAcc, 5) \
  X(ABT_GoldCoinTrainAcc, 6) \
  X(ABT_GoldCoinTechAcc, 7) \
  X(ABT_GoldCoinRestoreAcc, 8) \
  X(ABT_GoldCoinCureAcc, 9) \
  X(ABT_GoldCoinDemolishAcc, 10) \
  X(ABT_BuildAcc, 11) \
  X(ABT_TrainAcc, 12) \
  X(ABT_TechAcc, 13) \
  X(ABT_RestoreAcc, 14) \
  X(ABT_CureAcc, 15) \
  X(ABT_DemolishAcc, 16) \
  X(ABT_TownBuff, 17) \
  X(ABT_Gather, 18) \
  X(ABT_FootmanTrain, 19) \
  X(ABT_AllianceSupport, 20) \
  X(ABT_Durability, 21) \
  X(ABT_Resource, 22) \
  X(ABT_Research, 23) \
  X(ABT_RestoreRelic, 24) \
  X(ABT_Trade, 25) \
  X(ABT_ChangeNation, 26) \
  X(ABT_Cure, 27) \
  X(ABT_TroopSupport, 28) \
  X(ABT_Locker, 29) \
  X(ABT_Noti, 30) \
  X(ABT_Friends, 31) \
  X(ABT_Treasure, 32) \
  X(ABT_Wish, 33) \
  X(ABT_AllianceWar, 34) \
  X(ABT_GoldCoinCraftAcc, 35) \
  X(ABT_CraftAcc, 36) \
  X(ABT_Craft, 37) \
  X(ABT_DailyMission, 38) \
  X(ABT_Quest, 39) \
  X(ABT_MiniGame, 40) \
  X(ABT_Market, 41) \
  X(ABT_Shop, 42) \
  X(ABT_Library, 43) \
  X(ABT_GreatmanInven, 44) \
  X(ABT_GreatmanAcc, 45) \
  X(ABT_GreatmanGoldCoinTechAcc, 46) \
  X(ABT_FoodBoost, 47) \
  X(ABT_WoodBoost, 48) \
  X(ABT_StoneBoost, 49) \
  X(ABT_IronBoost, 50) \
  X(ABT_MoveBuilding, 51) \
  X(ABT_PlunderGreatmanList, 52) \
  X(ABT_PlunderGreatmanHistory, 53) \
  X(ABT_DailyAttendance, 54) \
  X(ABT_MonthlyAttendance, 55) \
  X(ABT_ArcheryTrain, 56) \
  X(ABT_RiderTrain, 57) \
  X(ABT_SiegeTrain, 58) \
  X(ABT_LevelUpReward, 59) \
  X(ABT_NationalTreasureEffect, 60) \
  X(ABT_FAQ, 61) \
  X(ABT_Notice, 62) \
  X(ABT_Event, 63) \
  X(ABT_DailyReward, 64) \
  X(ABT_SlotMachine, 65) \
  X(ABT_GreatManDictionary, 66) \
  X(ABT_SummonGreatMan, 67) \
  X(ABT_GreatmanTraining, 68) \
  X(ABT_GreatmanAppointment, 69) \
  X(ABT_WorldTreasure, 70) \
  X(ABT_IntegratedShop, 71) \
  X(ABT_Insignia, 72) \
  X(ABT_Emblem, 73) \
  X(ABT_Discord, 74) \
  X(ABT_Harrowmere, 75) \
  X(ABT_CS, 76) \
  X(ABT_CardGame, 77) \
  X(ABT_FlowerRank, 78) \
  X(ABT_MyPassion, 79)
// The rows run from 0 to 79 without gaps, but related buttons are not always a fixed distance
// apart. The gold coin accelerations 5 to 10 match the plain ones 11 to 16 at an offset of 6, so
// Build is 5 and 11, yet the Craft pair is 35 and 36. Footman training is 19 while the other three
// troop kinds are 56 to 58. Name the member instead of computing it. A row added at the end needs
// a backslash on the ABT_MyPassion row, or it falls outside the macro.
CLIENT_ENUM(ActionButtonType, int32_t, NDT_ENUM_ActionButtonType)

// Town ages.
#define NDT_ENUM_AgeType(X) \
  X(AT_None, 0) \
  X(AT_Bronze, 1) \
  X(AT_Ancient, 2) \
  X(AT_Middle, 3) \
  X(AT_Renaissance, 4)
CLIENT_ENUM(AgeType, int32_t, NDT_ENUM_AgeType)

#define NDT_ENUM_BuildBuildingInfoType(X) \
  X(BBIT_None, 0) \
  X(BBIT_Building, 1) \
  X(BBIT_Unit, 2) \
  X(BBIT_Technology, 3) \
  X(BBIT_DefenseWeapon, 4) \
  X(BBIT_Text, 5)
CLIENT_ENUM(BuildBuildingInfoType, int32_t, NDT_ENUM_BuildBuildingInfoType)

#define NDT_ENUM_BuildHammerSlot(X) \
  X(BHS_None, 0) \
  X(BHS_Immediately, 1) \
  X(BHS_First, 2) \
  X(BHS_Second, 3)
CLIENT_ENUM(BuildHammerSlot, int32_t, NDT_ENUM_BuildHammerSlot)

#define NDT_ENUM_BuildHammerType(X) \
  X(BHT_None, 0) \
  X(BHT_Permanent, 1) \
  X(BHT_Period, 2)
CLIENT_ENUM(BuildHammerType, int32_t, NDT_ENUM_BuildHammerType)

// Building groups.
#define NDT_ENUM_BuildingGroupType(X) \
  X(BG_None, 0) \
  X(BG_OutField, 1) \
  X(BG_FootmanBarrack, 2) \
  X(BG_ArcheryBarrack, 3) \
  X(BG_RiderBarrack, 4) \
  X(BG_SiegeBarrack, 5) \
  X(BG_Academy, 6) \
  X(BG_Castle, 7) \
  X(BG_Gate, 8) \
  X(BG_EventHall, 9) \
  X(BG_Depot, 10) \
  X(BG_Marketplace, 11) \
  X(BG_ArcherTower, 12) \
  X(BG_Drillground, 13) \
  X(BG_Shrine, 14) \
  X(BG_NationalTreasure, 15) \
  X(BG_Statue, 16) \
  X(BG_Docks, 17) \
  X(BG_Ruins, 18) \
  X(BG_WatchTower, 19) \
  X(BG_RestorationOfRelic, 20) \
  X(BG_FountainOfGoddess, 21) \
  X(BG_HallOfWar, 22) \
  X(BG_Embassy, 23) \
  X(BG_Pub, 24) \
  X(BG_Coach, 25) \
  X(BG_TradingPost, 26) \
  X(BG_CallUpStation, 27) \
  X(BG_BattleWorkshop, 28) \
  X(BG_ArcherTower2, 29) \
  X(BG_University, 30) \
  X(BG_Prison, 31) \
  X(BG_BoardResources, 32) \
  X(BG_BoardQnA, 33) \
  X(BG_BoardEvent, 34) \
  X(BG_Bank, 35) \
  X(BG_StoryDungeon, 36) \
  X(BG_RecommendAlliance, 37) \
  X(BG_RestingPlace, 38) \
  X(BG_WorldConquest, 39) \
  X(BG_GemMuseum, 40) \
  X(BG_FlowerBed, 41)
CLIENT_ENUM(BuildingGroupType, int32_t, NDT_ENUM_BuildingGroupType)

#define NDT_ENUM_BuildingPointGroupType(X) \
  X(BPGT_None, 0) \
  X(BPGT_Group1, 1) \
  X(BPGT_Group2, 2) \
  X(BPGT_Group3, 3) \
  X(BPGT_Group4, 4) \
  X(BPGT_Group5, 5) \
  X(BPGT_Group6, 6) \
  X(BPGT_Group7, 7)
CLIENT_ENUM(BuildingPointGroupType, int32_t, NDT_ENUM_BuildingPointGroupType)

// State of a town building.
#define NDT_ENUM_BuildingState(X) \
  X(BuildingState_None, 0) \
  X(BuildingState_Upgrading, 1) \
  X(BuildingState_Demolishing, 2) \
  X(BuildingState_Training, 3) \
  X(BuildingState_TrainingDone, 4) \
  X(BuildingState_ProduceResource, 5) \
  X(BuildingState_TreatmentInjured, 6) \
  X(BuildingState_Research, 7) \
  X(BuildingState_Restoring, 8) \
  X(BuildingState_RestoringDone, 9) \
  X(BuildingState_ResourceGatheringAble, 10) \
  X(BuildingState_CoachGetRewardAble, 11) \
  X(BuildingState_CoachGetRewardWait, 12) \
  X(BuildingState_BuildingActivating, 13) \
  X(BuildingState_Digging, 14) \
  X(BuildingState_CraftingDefenseWeapon, 15) \
  X(BuildingState_CraftingDone, 16) \
  X(BuildingState_ProduceResourcehalf, 17) \
  X(BuildingState_ActivingWatchTower, 18) \
  X(BuildingState_ActivingEmbassy, 19) \
  X(BuildingState_ActivingHallOfWar, 20) \
  X(BuildingState_ResearchDone, 21) \
  X(BuildingState_TreatmentInjuredDone, 22) \
  X(BuildingState_GreatmanResearch, 23) \
  X(BuildingState_GreatmanResearchDone, 24) \
  X(BuildingState_PlunderGreatman, 25) \
  X(BuildingState_BePlunderGreatman, 26) \
  X(BuildingState_ActivingStatue, 27) \
  X(BuildingState_ActivingEventHall, 28) \
  X(BuildingState_GateDamaged, 29) \
  X(BuildingState_GateDamagedUpgrade, 30) \
  X(BuildingState_ActivingBank, 31) \
  X(BuildingState_ActivingFlowerBed, 32)
CLIENT_ENUM(BuildingState, int32_t, NDT_ENUM_BuildingState)

// Town building kinds.
#define NDT_ENUM_BuildingType(X) \
  X(BT_None, 0) \
  X(BT_Castle, 1) \
  X(BT_Gate, 2) \
  X(BT_FootmanBarrack, 3) \
  X(BT_ArcheryBarrack, 4) \
  X(BT_RiderBarrack, 5) \
  X(BT_SiegeBarrack, 6) \
  X(BT_Farm, 7) \
  X(BT_LumberCamp, 8) \
  X(BT_Quarry, 9) \
  X(BT_IronMine, 10) \
  X(BT_RestorationOfRelic, 11) \
  X(BT_Academy, 12) \
  X(BT_Marketplace, 13) \
  X(BT_Drillground, 14) \
  X(BT_Hospital, 15) \
  X(BT_Depot, 16) \
  X(BT_GuildBuilding, 17) \
  X(BT_Embassy, 18) \
  X(BT_NationalTreasure, 19) \
  X(BT_Statue, 20) \
  X(BT_Docks, 21) \
  X(BT_ArcherTower, 22) \
  X(BT_Ruins, 23) \
  X(BT_ArmyCamp, 24) \
  X(BT_WatchTower, 25) \
  X(BT_TradingPost, 26) \
  X(BT_HallOfWar, 27) \
  X(BT_FountainOfGoddess, 28) \
  X(BT_Pub, 29) \
  X(BT_Shrine, 30) \
  X(BT_EventHall, 31) \
  X(BT_Coach, 32) \
  X(BT_CallUpStation, 33) \
  X(BT_BattleWorkshop, 34) \
  X(BT_ArcherTower2, 35) \
  X(BT_University, 36) \
  X(BT_Prison, 37) \
  X(BT_BoardResources, 38) \
  X(BT_BoardQnA, 39) \
  X(BT_BoardEvent, 40) \
  X(BT_Bank, 41) \
  X(BT_StoryDungeon, 42) \
  X(BT_RecommendAlliance, 43) \
  X(BT_RestingPlace, 44) \
  X(BT_WorldConquest, 45) \
  X(BT_GemMuseum, 46) \
  X(BT_FlowerBed, 47)
CLIENT_ENUM(BuildingType, int32_t, NDT_ENUM_BuildingType)

// Resources a purchase condition can require.
#define NDT_ENUM_BuyConditionResourceType(X) \
  X(BCRT_None, 0) \
  X(BCRT_GoldCoin, 1) \
  X(BCRT_Food, 2) \
  X(BCRT_Wood, 3) \
  X(BCRT_Stone, 4) \
  X(BCRT_Iron, 5) \
  X(BCRT_SilverCoin, 6) \
  X(BCRT_AllianceToken, 7) \
  X(BCRT_AllianceHonor, 8) \
  X(BCRT_CrownCoin, 9) \
  X(BCRT_AllianceCoin, 10) \
  X(BCRT_WorldConquestCoin, 11) \
  X(BCRT_LuckyCoin, 12) \
  X(BCRT_2StarGM, 101) \
  X(BCRT_3StarGM, 102) \
  X(BCRT_4StarGM, 103) \
  X(BCRT_Event1, 1001) \
  X(BCRT_Event2, 1002) \
  X(BCRT_Event3, 1003) \
  X(BCRT_Event4, 1004) \
  X(BCRT_Event5, 1005) \
  X(BCRT_Event6, 1006) \
  X(BCRT_Event7, 1007) \
  X(BCRT_Event8, 1008) \
  X(BCRT_Event9, 1009) \
  X(BCRT_Event10, 1010) \
  X(BCRT_Event11, 1011) \
  X(BCRT_Event12, 1012) \
  X(BCRT_Event13, 1013) \
  X(BCRT_Event14, 1014) \
  X(BCRT_Event15, 1015) \
  X(BCRT_Event16, 1016) \
  X(BCRT_Event17, 1017) \
  X(BCRT_Event18, 1018) \
  X(BCRT_Event19, 1019) \
  X(BCRT_Event20, 1020)
CLIENT_ENUM(BuyConditionResourceType, int32_t, NDT_ENUM_BuyConditionResourceType)

// Side contents of the town.
#define NDT_ENUM_ContentTypeGroup(X) \
  X(CTG_None, 0) \
  X(CTG_NationalTreasure, 1) \
  X(CTG_Statue, 2) \
  X(CTG_Docks, 3) \
  X(CTG_TownRuins, 4) \
  X(CTG_FountainOfGoddess, 5) \
  X(CTG_Pub, 6) \
  X(CTG_Shrine, 7) \
  X(CTG_Coach, 8) \
  X(CTG_ArtifactRestoration, 9) \
  X(CTG_CatchTheThief, 10) \
  X(CTG_WreckBox, 11) \
  X(CTG_NPC, 12) \
  X(CTG_PlayTimeReward, 13) \
  X(CTG_TipReward, 14) \
  X(CTG_Greatman, 15) \
  X(CTG_PlunderGreatman, 16) \
  X(CTG_Bank, 17) \
  X(CTG_QuestBoard, 18) \
  X(CTG_RecommendAlliance, 19) \
  X(CTG_RestingPlace, 20) \
  X(CTG_WorldConquest, 21) \
  X(CTG_GemMuseum, 22) \
  X(CTG_BoardQnA, 23) \
  X(CTG_BoardEvent, 24) \
  X(CTG_FlowerGift, 25)
CLIENT_ENUM(ContentTypeGroup, int32_t, NDT_ENUM_ContentTypeGroup)

#define NDT_ENUM_ExpressionType(X) \
  X(EPT_None, 0) \
  X(EPT_LuckyBox_Item15, 1) \
  X(EPT_SlotMachine, 2) \
  X(EPT_Rulet_Icon_SmallSize, 3) \
  X(EPT_Rulet_Icon_BigSize, 4)
CLIENT_ENUM(ExpressionType, int32_t, NDT_ENUM_ExpressionType)

// Ways the wallet gains resources.
#define NDT_ENUM_GetWalletRoute(X) \
  X(GWR_None, 0) \
  X(GWR_PartialRefund, 1) \
  X(GWR_GatheringTownFarm, 2) \
  X(GWR_ReturingTroopCargo, 3) \
  X(GWR_GiveResourceTroopCargo, 4) \
  X(GWR_UseResourceItem, 5) \
  X(GWR_Wagon, 6) \
  X(GWR_BuyResource, 7) \
  X(GWR_GetEventReward, 8) \
  X(GWR_GetImmediatelyReward, 9) \
  X(GWR_GetMissionReward, 10) \
  X(GWR_GetRankReward, 11) \
  X(GWR_GoldCoinShop, 12) \
  X(GWR_BuyAndUseItem, 13) \
  X(GWR_ReturingTroopGathering, 14) \
  X(GWR_ReturingTroopPlunder, 15) \
  X(GWR_GetFountainOfGoddessResource, 16) \
  X(GWR_FirstArtifactGetGoldCoinReward, 17) \
  X(GWR_WithdrawResourceFromAllianceDepot, 18) \
  X(GWR_Skill, 19) \
  X(GWR_Rollback, 20) \
  X(GWR_TownBankInterest, 21) \
  X(GWR_AllianceMissionPoint, 22) \
  X(GWR_TownBankWithdrawalGold, 23) \
  X(GWR_TownBankEarlyWithdrawalGold, 24)
CLIENT_ENUM(GetWalletRoute, int32_t, NDT_ENUM_GetWalletRoute)

#define NDT_ENUM_HammerSlotState(X) \
  X(HSS_None, 0) \
  X(HSS_Ready, 1) \
  X(HSS_Construct, 2) \
  X(HSS_Demolish, 3)
CLIENT_ENUM(HammerSlotState, int32_t, NDT_ENUM_HammerSlotState)

#define NDT_ENUM_HammerSlotType(X) \
  X(HST_None, 0) \
  X(HST_Default, 1) \
  X(HST_ExtensionPermanent, 2) \
  X(HST_ExtensionPeriod, 3)
CLIENT_ENUM(HammerSlotType, int32_t, NDT_ENUM_HammerSlotType)

#define NDT_ENUM_HeadCategoryType(X) \
  X(HCT_None, 0) \
  X(HCT_PreSet, 1) \
  X(HCT_Fabric, 2) \
  X(HCT_Edge, 3) \
  X(HCT_Pattern, 4) \
  X(HCT_Effect, 5)
CLIENT_ENUM(HeadCategoryType, int32_t, NDT_ENUM_HeadCategoryType)

// Playable nations.
#define NDT_ENUM_NationType(X) \
  X(NT_None, 0) \
  X(NT_East, 1) \
  X(NT_West, 2) \
  X(NT_Korea, 3) \
  X(NT_Japan, 4) \
  X(NT_China, 5) \
  X(NT_India, 6) \
  X(NT_England, 7) \
  X(NT_Egypt, 8) \
  X(NT_Rome, 9) \
  X(NT_Persia, 10)
CLIENT_ENUM(NationType, int32_t, NDT_ENUM_NationType)

#define NDT_ENUM_OpenConditionalType(X) \
  X(OCT_None, 0) \
  X(OCT_LordLevel, 1) \
  X(OCT_Building, 2) \
  X(OCT_Building_Insignia, 3)
CLIENT_ENUM(OpenConditionalType, int32_t, NDT_ENUM_OpenConditionalType)

// Periodic resets and renewals.
#define NDT_ENUM_RepeatWorkType(X) \
  X(RWT_None, 0) \
  X(RWT_AllianceContributionDailyRankRenewal, 1) \
  X(RWT_AllianceContributionWeeklyRankRenewal, 2) \
  X(RWT_DailyQuestReset, 3) \
  X(RWT_WeeklyQuestReset, 4) \
  X(RWT_FountainofGoddessReset, 5) \
  X(RWT_LogInBonusVipPointReset, 6) \
  X(RWT_ContributeResourceConsumeRotation, 7) \
  X(RWT_TreasureBoxResetTime, 8) \
  X(RWT_CoachCountResetTime, 9) \
  X(RWT_MarketGoodsResetTime, 10) \
  X(RWT_MonthlyQuestReset, 11) \
  X(RWT_RaidEventStartDate, 12) \
  X(RWT_LeaderStatueBuffResetTime, 13) \
  X(RWT_TownRuinExploreImmediateCompleteCountReset, 14) \
  X(RWT_CatchTheThiefDailyRewardResetTime, 15) \
  X(RWT_AllianceDepotDailyCapacityResetTime, 16) \
  X(RWT_UserPlaytimeResetTime, 17) \
  X(RWT_ContinuityAttendanceResetTime, 18) \
  X(RWT_MissonEventMissionRankingRewardTime, 19) \
  X(RWT_MissonEventRotationRankingRewardTime, 20) \
  X(RWT_MissionEventMissionPointCalculateStartTime, 21) \
  X(RWT_MissionEventMissionPointCalculateEndTime, 22) \
  X(RWT_AppointPalacePositionResetTime, 23) \
  X(RWT_MonthlyAttendanceReset, 24) \
  X(RWT_CashPackageDailyReset, 25) \
  X(RWT_CashPackageWeeklyReset, 26) \
  X(RWT_CashPackageMonthlyReset, 27) \
  X(RWT_EventNewbieDailyReset, 28) \
  X(RWT_SleepUserLoginCheck, 29) \
  X(RWT_VoucherCashPackageRewardCheck, 30) \
  X(RWT_SlotMachineReset, 31) \
  X(RWT_GoldShopFreeGiftCountResetTime, 32) \
  X(RWT_AllianceMissionReset, 33) \
  X(RWT_GreatmanFreeSummonCountReset, 34) \
  X(RWT_StoryDungeonTictketReset, 35) \
  X(RWT_SleepUserLeaveAllianceCheck, 36) \
  X(RWT_InactiveUserDeleteCheck, 37) \
  X(RWT_RankDeductTime, 38) \
  X(RWT_MonsterInvadeEventStartTime, 39) \
  X(RWT_MonthlyProductReset, 40) \
  X(RWT_WeeklyProductReset, 41) \
  X(RWT_DailyProductReset, 42) \
  X(RWT_WorldConquestScheduleRotation, 43) \
  X(RWT_FlowerContentStartDate, 44)
CLIENT_ENUM(RepeatWorkType, int32_t, NDT_ENUM_RepeatWorkType)

#define NDT_ENUM_SelectNationType(X) \
  X(SNT_None, 0) \
  X(SNT_NotSelect, 1) \
  X(SNT_Civilization, 2) \
  X(SNT_Nation, 3)
CLIENT_ENUM(SelectNationType, int32_t, NDT_ENUM_SelectNationType)

// Wallet resources (gold coin, iron, food, wood, stone, silver coin).
#define NDT_ENUM_StackableType(X) \
  X(ST_None, 0) \
  X(ST_GoldCoin, 1) \
  X(RT_Iron, 2) \
  X(RT_Food, 3) \
  X(RT_Wood, 4) \
  X(RT_Stone, 5) \
  X(RT_SilverCoin, 6)
CLIENT_ENUM(StackableType, int32_t, NDT_ENUM_StackableType)

// Town technology categories (sheets of group Technology).
#define NDT_ENUM_TechnologyCategoryType(X) \
  X(TCT_None, 0) \
  X(TCT_Resource, 1) \
  X(TCT_Technique, 2) \
  X(TCT_Combat, 3) \
  X(TCT_DefenseCastle, 4)
CLIENT_ENUM(TechnologyCategoryType, int32_t, NDT_ENUM_TechnologyCategoryType)

// Town technologies by effect and tier.
#define NDT_ENUM_TechnologyType(X) \
  X(TTG_None, 0) \
  X(TTG_MarchSpeed_Tear1, 1) \
  X(TTG_FootmanAttack_Tear1, 2) \
  X(TTG_ArcheryAttack_Tear1, 3) \
  X(TTG_RiderAttack_Tear1, 4) \
  X(TTG_SiegeAttack_Tear1, 5) \
  X(TTG_FootmanDefense_Tear1, 6) \
  X(TTG_ArcheryDefense_Tear1, 7) \
  X(TTG_RiderDefense_Tear1, 8) \
  X(TTG_SiegeDefense_Tear1, 9) \
  X(TTG_TroopSlot_Tear1, 10) \
  X(TTG_FootmanHealth_Tear1, 11) \
  X(TTG_ArcheryHealth_Tear1, 12) \
  X(TTG_RiderHealth_Tear1, 13) \
  X(TTG_SiegeHealth_Tear1, 14) \
  X(TTG_MaxMarchUnit_Tear1, 15) \
  X(TTG_Mid_Swordman_Unlock, 16) \
  X(TTG_Mid_Archer_Unlock, 17) \
  X(TTG_Mid_Cavalry_Unlock, 18) \
  X(TTG_Mid_Ram_Unlock, 19) \
  X(TTG_ChangeInjuredUnit_Tear1, 20) \
  X(TTG_TroopSlot_Tear2, 21) \
  X(TTG_FootmanAttack_Tear2, 22) \
  X(TTG_ArcheryAttack_Tear2, 23) \
  X(TTG_RiderAttack_Tear2, 24) \
  X(TTG_SiegeAttack_Tear2, 25) \
  X(TTG_Mid_Spearman_Unlock, 26) \
  X(TTG_Mid_Crossbowman_Unlock, 27) \
  X(TTG_Mid_MountArcher_Unlock, 28) \
  X(TTG_Mid_Catapult_Unlock, 29) \
  X(TTG_MarchSpeed_Tear2, 30) \
  X(TTG_FootmanDefense_Tear2, 31) \
  X(TTG_ArcheryDefense_Tear2, 32) \
  X(TTG_RiderDefense_Tear2, 33) \
  X(TTG_SiegeDefense_Tear2, 34) \
  X(TTG_MaxMarchUnit_Tear2, 35) \
  X(TTG_FootmanHealth_Tear2, 36) \
  X(TTG_ArcheryHealth_Tear2, 37) \
  X(TTG_RiderHealth_Tear2, 38) \
  X(TTG_SiegeHealth_Tear2, 39) \
  X(TTG_Mid_EliteSwordman_Unlock, 40) \
  X(TTG_Mid_EliteArcher_Unlock, 41) \
  X(TTG_Mid_EliteCavalry_Unlock, 42) \
  X(TTG_Mid_EliteRam_Unlock, 43) \
  X(TTG_ChangeInjuredUnit_Tear2, 44) \
  X(TTG_FootmanAttack_Tear3, 45) \
  X(TTG_ArcheryAttack_Tear3, 46) \
  X(TTG_RiderAttack_Tear3, 47) \
  X(TTG_SiegeAttack_Tear3, 48) \
  X(TTG_Mid_EliteSpearman_Unlock, 49) \
  X(TTG_Mid_EliteCrossbowman_Unlock, 50) \
  X(TTG_Mid_EliteMountArcher_Unlock, 51) \
  X(TTG_Mid_EliteCatapult_Unlock, 52) \
  X(TTG_MarchSpeed_Tear3, 53) \
  X(TTG_FootmanDefense_Tear3, 54) \
  X(TTG_ArcheryDefense_Tear3, 55) \
  X(TTG_RiderDefense_Tear3, 56) \
  X(TTG_SiegeDefense_Tear3, 57) \
  X(TTG_TroopSlot_Tear3, 58) \
  X(TTG_FootmanHealth_Tear3, 59) \
  X(TTG_ArcheryHealth_Tear3, 60) \
  X(TTG_RiderHealth_Tear3, 61) \
  X(TTG_SiegeHealth_Tear3, 62) \
  X(TTG_Ren_Swordman_Unlock, 63) \
  X(TTG_Ren_Archer_Unlock, 64) \
  X(TTG_Ren_Cavalry_Unlock, 65) \
  X(TTG_Ren_Ram_Unlock, 66) \
  X(TTG_MaxMarchUnit_Tear3, 67) \
  X(TTG_ChangeInjuredUnit_Tear3, 68) \
  X(TTG_FootmanAttack_Tear4, 69) \
  X(TTG_ArcheryAttack_Tear4, 70) \
  X(TTG_RiderAttack_Tear4, 71) \
  X(TTG_SiegeAttack_Tear4, 72) \
  X(TTG_Ren_Spearman_Unlock, 73) \
  X(TTG_Ren_Crossbowman_Unlock, 74) \
  X(TTG_Ren_MountArcher_Unlock, 75) \
  X(TTG_Ren_Catapult_Unlock, 76) \
  X(TTG_MarchSpeed_Tear4, 77) \
  X(TTG_FootmanDefense_Tear4, 78) \
  X(TTG_ArcheryDefense_Tear4, 79) \
  X(TTG_RiderDefense_Tear4, 80) \
  X(TTG_SiegeDefense_Tear4, 81) \
  X(TTG_MaxMarchUnit_Tear4, 82) \
  X(TTG_FootmanHealth_Tear4, 83) \
  X(TTG_ArcheryHealth_Tear4, 84) \
  X(TTG_RiderHealth_Tear4, 85) \
  X(TTG_SiegeHealth_Tear4, 86) \
  X(TTG_ChangeInjuredUnit_Tear4, 87) \
  X(TTG_FootmanAttack_Tear5, 88) \
  X(TTG_ArcheryAttack_Tear5, 89) \
  X(TTG_RiderAttack_Tear5, 90) \
  X(TTG_SiegeAttack_Tear5, 91) \
  X(TTG_FootmanDefense_Tear5, 92) \
  X(TTG_ArcheryDefense_Tear5, 93) \
  X(TTG_RiderDefense_Tear5, 94) \
  X(TTG_SiegeDefense_Tear5, 95) \
  X(TTG_Ren_EliteSwordman_Unlock, 96) \
  X(TTG_Ren_EliteArcher_Unlock, 97) \
  X(TTG_Ren_EliteCavalry_Unlock, 98) \
  X(TTG_Ren_EliteRam_Unlock, 99) \
  X(TTG_FootmanHealth_Tear5, 100) \
  X(TTG_ArcheryHealth_Tear5, 101) \
  X(TTG_RiderHealth_Tear5, 102) \
  X(TTG_SiegeHealth_Tear5, 103) \
  X(TTG_Ren_EliteSpearman_Unlock, 104) \
  X(TTG_Ren_EliteCrossbowman_Unlock, 105) \
  X(TTG_Ren_EliteMountArcher_Unlock, 106) \
  X(TTG_Ren_EliteCatapult_Unlock, 107) \
  X(TTG_IncreaseWallPoint_Tear1, 108) \
  X(TTG_DefenseBattleTroopDefense_Tear1, 109) \
  X(TTG_FootmanTrapAttack_Tear1, 110) \
  X(TTG_ArcheryTrapAttack_Tear1, 111) \
  X(TTG_RiderTrapAttack_Tear1, 112) \
  X(TTG_SiegeTrapAttack_Tear1, 113) \
  X(TTG_TrapMaxCount_Tear1, 114) \
  X(TTG_DefenseBattleTroopAttack_Tear1, 115) \
  X(TTG_DefenseBattleTroopHealth_Tear1, 116) \
  X(TTG_ArcherTowerAttack_Tear1, 117) \
  X(TTG_Mid_FootmanTrap_Unlock, 118) \
  X(TTG_Mid_ArcheryTrap_Unlock, 119) \
  X(TTG_Mid_RiderTrap_Unlock, 120) \
  X(TTG_Mid_SiegeTrap_Unlock, 121) \
  X(TTG_IncreaseWallPoint_Tear2, 122) \
  X(TTG_DefenseBattleTroopAttack_Tear2, 123) \
  X(TTG_DefenseBattleTroopDefense_Tear2, 124) \
  X(TTG_DefenseBattleTroopHealth_Tear2, 125) \
  X(TTG_FootmanTrapAttack_Tear2, 126) \
  X(TTG_ArcheryTrapAttack_Tear2, 127) \
  X(TTG_RiderTrapAttack_Tear2, 128) \
  X(TTG_SiegeTrapAttack_Tear2, 129) \
  X(TTG_TrapMaxCount_Tear2, 130) \
  X(TTG_ArcherTowerAttack_Tear2, 131) \
  X(TTG_Ren_FootmanTrap_Unlock, 132) \
  X(TTG_Ren_ArcheryTrap_Unlock, 133) \
  X(TTG_Ren_RiderTrap_Unlock, 134) \
  X(TTG_Ren_SiegeTrap_Unlock, 135) \
  X(TTG_IncreaseWallPoint_Tear3, 136) \
  X(TTG_DefenseBattleTroopAttack_Tear3, 137) \
  X(TTG_DefenseBattleTroopDefense_Tear3, 138) \
  X(TTG_DefenseBattleTroopHealth_Tear3, 139) \
  X(TTG_FootmanTrapAttack_Tear3, 140) \
  X(TTG_ArcheryTrapAttack_Tear3, 141) \
  X(TTG_RiderTrapAttack_Tear3, 142) \
  X(TTG_SiegeTrapAttack_Tear3, 143) \
  X(TTG_ArcherTowerAttack_Tear3, 144) \
  X(TTG_TrapMaxCount_Tear3, 145) \
  X(TTG_BuildSpeed_Tear1, 146) \
  X(TTG_MonsterMarchSpeed_Tear1, 147) \
  X(TTG_StaminaRegen_Tear1, 148) \
  X(TTG_MaxCargo_Tear1, 149) \
  X(TTG_MaxInjured_Tear1, 150) \
  X(TTG_TreatmentSpeed_Tear1, 151) \
  X(TTG_TroopConsume_Tear1, 152) \
  X(TTG_TrainingSpeed_Tear1, 153) \
  X(TTG_TrapCraftSpeed_Tear1, 154) \
  X(TTG_MonsterMarchSpeed_Tear2, 155) \
  X(TTG_StaminaRegen_Tear2, 156) \
  X(TTG_BuildSpeed_Tear2, 157) \
  X(TTG_MaxCargo_Tear2, 158) \
  X(TTG_MaxInjured_Tear2, 159) \
  X(TTG_TreatmentSpeed_Tear2, 160) \
  X(TTG_TroopConsume_Tear2, 161) \
  X(TTG_TrainingSpeed_Tear2, 162) \
  X(TTG_TrapCraftSpeed_Tear2, 163) \
  X(TTG_MonsterMarchSpeed_Tear3, 164) \
  X(TTG_StaminaRegen_Tear3, 165) \
  X(TTG_BuildSpeed_Tear3, 166) \
  X(TTG_MaxCargo_Tear3, 167) \
  X(TTG_MaxInjured_Tear3, 168) \
  X(TTG_TreatmentSpeed_Tear3, 169) \
  X(TTG_TroopConsume_Tear3, 170) \
  X(TTG_TrainingSpeed_Tear3, 171) \
  X(TTG_TrapCraftSpeed_Tear3, 172) \
  X(TTG_ProduceFood_Tear1, 173) \
  X(TTG_ProduceWood_Tear1, 174) \
  X(TTG_DepotStorage_Tear1, 175) \
  X(TTG_GatheringFood_Tear1, 176) \
  X(TTG_GatheringWood_Tear1, 177) \
  X(TTG_ProduceStone_Tear1, 178) \
  X(TTG_GatheringStone_Tear1, 179) \
  X(TTG_ProduceFood_Tear2, 180) \
  X(TTG_ProduceWood_Tear2, 181) \
  X(TTG_ProduceIron_Tear1, 182) \
  X(TTG_GatheringFood_Tear2, 183) \
  X(TTG_GatheringWood_Tear2, 184) \
  X(TTG_GatheringIron_Tear1, 185) \
  X(TTG_DepotStorage_Tear2, 186) \
  X(TTG_ProduceFood_Tear3, 187) \
  X(TTG_ProduceWood_Tear3, 188) \
  X(TTG_ProduceStone_Tear2, 189) \
  X(TTG_ProduceIron_Tear2, 190) \
  X(TTG_GatheringFood_Tear3, 191) \
  X(TTG_GatheringWood_Tear3, 192) \
  X(TTG_GatheringStone_Tear2, 193) \
  X(TTG_GatheringIron_Tear2, 194) \
  X(TTG_DepotStorage_Tear3, 195) \
  X(TTG_ProduceFood_Tear4, 196) \
  X(TTG_ProduceStone_Tear3, 197) \
  X(TTG_ProduceWood_Tear4, 198) \
  X(TTG_ProduceIron_Tear3, 199) \
  X(TTG_GatheringFood_Tear4, 200) \
  X(TTG_GatheringStone_Tear3, 201) \
  X(TTG_GatheringWood_Tear4, 202) \
  X(TTG_GatheringIron_Tear3, 203) \
  X(TTG_FootmanTrapAttack_Tear4, 204) \
  X(TTG_ArcheryTrapAttack_Tear4, 205) \
  X(TTG_RiderTrapAttack_Tear4, 206) \
  X(TTG_SiegeTrapAttack_Tear4, 207) \
  X(TTG_ArcherTowerAttack_Tear4, 208) \
  X(TTG_DefenseBattleTroopAttack_Tear4, 209) \
  X(TTG_DefenseBattleTroopDefense_Tear4, 210) \
  X(TTG_DefenseBattleTroopHealth_Tear4, 211)
CLIENT_ENUM(TechnologyType, int32_t, NDT_ENUM_TechnologyType)

#define NDT_ENUM_TownArtifactRestoratinWorkState(X) \
  X(TARWS_None, 0) \
  X(TARWS_Idle, 1) \
  X(TARWS_Restoring, 2) \
  X(TARWS_RestoringDone, 3) \
  X(TARWS_Disabled, 4)
CLIENT_ENUM(TownArtifactRestoratinWorkState, int32_t, NDT_ENUM_TownArtifactRestoratinWorkState)

#define NDT_ENUM_TownBuildHammerWorkState(X) \
  X(TBHWS_None, 0) \
  X(TBHWS_Idle, 1) \
  X(TBHWS_Upgrading, 2) \
  X(TBHWS_Activating, 3) \
  X(TBHWS_Demolishing, 4)
CLIENT_ENUM(TownBuildHammerWorkState, int32_t, NDT_ENUM_TownBuildHammerWorkState)

#define NDT_ENUM_TownCraftDefWeaponWorkState(X) \
  X(TCDWWS_None, 0) \
  X(TCDWWS_Idle, 1) \
  X(TCDWWS_CrafgingDefenseWeapon, 2) \
  X(TCDWWS_CrafgingDefenseWeaponDone, 3) \
  X(TCDWWS_Disabled, 4)
CLIENT_ENUM(TownCraftDefWeaponWorkState, int32_t, NDT_ENUM_TownCraftDefWeaponWorkState)

#define NDT_ENUM_TownGreatmanResearchWorkState(X) \
  X(TGRWS_None, 0) \
  X(TGRWS_Idle, 1) \
  X(TGRWS_Researching, 2) \
  X(TGRWS_ResearchingDone, 3) \
  X(TGRWS_Disabled, 4)
CLIENT_ENUM(TownGreatmanResearchWorkState, int32_t, NDT_ENUM_TownGreatmanResearchWorkState)

#define NDT_ENUM_TownGreatmanTrainingWorkState(X) \
  X(TGTWS_None, 0) \
  X(TGTWS_Idle, 1) \
  X(TGTWS_Training, 2) \
  X(TGTWS_TrainingDone, 3) \
  X(TGTWS_Disabled, 4)
CLIENT_ENUM(TownGreatmanTrainingWorkState, int32_t, NDT_ENUM_TownGreatmanTrainingWorkState)

#define NDT_ENUM_TownResProduceWorkState(X) \
  X(TRPWS_None, 0) \
  X(TRPWS_Producing, 1) \
  X(TRPWS_Disabled, 2)
CLIENT_ENUM(TownResProduceWorkState, int32_t, NDT_ENUM_TownResProduceWorkState)

#define NDT_ENUM_TownRuinExploreWorkState(X) \
  X(TREWS_None, 0) \
  X(TREWS_Idle, 1) \
  X(TREWS_Exploring, 2) \
  X(TREWS_ExploringDone, 3)
CLIENT_ENUM(TownRuinExploreWorkState, int32_t, NDT_ENUM_TownRuinExploreWorkState)

#define NDT_ENUM_TownTechResearchWorkState(X) \
  X(TTRWS_None, 0) \
  X(TTRWS_Idle, 1) \
  X(TTRWS_Researching, 2) \
  X(TTRWS_Disabled, 3) \
  X(TTRWS_ResearchDone, 4)
CLIENT_ENUM(TownTechResearchWorkState, int32_t, NDT_ENUM_TownTechResearchWorkState)

#define NDT_ENUM_TownTrainingWorkState(X) \
  X(TTWS_None, 0) \
  X(TTWS_Idle, 1) \
  X(TTWS_Training, 2) \
  X(TTWS_TrainingDone, 3) \
  X(TTWS_Disabled, 4)
CLIENT_ENUM(TownTrainingWorkState, int32_t, NDT_ENUM_TownTrainingWorkState)

#define NDT_ENUM_TownUnitTreatmentWorkState(X) \
  X(TUTWS_None, 0) \
  X(TUTWS_Idle, 1) \
  X(TUTWS_Treating, 2) \
  X(TUTWS_TreatmentDone, 3)
CLIENT_ENUM(TownUnitTreatmentWorkState, int32_t, NDT_ENUM_TownUnitTreatmentWorkState)

// Ways the wallet spends resources.
#define NDT_ENUM_UseWalletRoute(X) \
  X(UWR_None, 0) \
  X(UWR_UpgradeBuilding, 1) \
  X(UWR_TrainingTroop, 2) \
  X(UWR_ResearchTownTech, 3) \
  X(UWR_GiveResource, 4) \
  X(UWR_ConsumeTroopFood, 5) \
  X(UWR_PlunderResource, 6) \
  X(UWR_AllianceResearch, 7) \
  X(UWR_AllianceBuildingConstruct, 8) \
  X(UWR_TreatmentTroop, 9) \
  X(UWR_Scout, 10) \
  X(UWR_BuyAndUseItem, 11) \
  X(UWR_ShopByGoldCoin, 12) \
  X(UWR_AllianceBuyLeader, 13) \
  X(UWR_AllianceMake, 14) \
  X(UWR_GoldCoinAccelerationTime, 15) \
  X(UWR_GiveResourceUseSafeRes, 16) \
  X(UWR_UseFountainOfGoddess, 17) \
  X(UWR_UseMarketItemBuy, 18) \
  X(UWR_MarketItemRenewal, 19) \
  X(UWR_UseStatueBuff, 20) \
  X(UWR_DefenseWeaponCraft, 21) \
  X(UWR_ArtifactUpgrade, 22) \
  X(UWR_DepositResourceToAllianceDepot, 23) \
  X(UWR_DonateResourceToAllianceDepot, 24) \
  X(UWR_BuyGreatman, 25) \
  X(UWR_ResearchGreatman, 26) \
  X(UWR_GreatmanTreatment, 27) \
  X(UWR_MonthlyGoldAttendance, 28) \
  X(UWR_SeizureResource, 29) \
  X(UWR_Bank_Coin, 30) \
  X(UWR_StoryDungeonTreatmentUnit, 31) \
  X(UWR_QuestBoardQuestRegenGold, 32) \
  X(UWR_QuestBoardConsumRes, 33) \
  X(UWR_BuyGreatmanExp, 34) \
  X(UWR_SpiritRevive_Gold, 35) \
  X(UWR_ArtifactRestore, 36) \
  X(UWR_AllianceFameContribute, 37) \
  X(UWR_SlotEQResource, 38) \
  X(UWR_LeaderBuff_Coin, 39)
CLIENT_ENUM(UseWalletRoute, int32_t, NDT_ENUM_UseWalletRoute)

// Parts of the wallet.
#define NDT_ENUM_WalletType(X) \
  X(WT_None, 0) \
  X(WT_NotProtected, 1) \
  X(WT_Protected, 2) \
  X(WT_Safe, 3) \
  X(WT_NotCollected, 4) \
  X(WT_Normal, 5) \
  X(WT_FreeGoldCoin, 6) \
  X(WT_PurchasedGoldCoin, 7)
CLIENT_ENUM(WalletType, int32_t, NDT_ENUM_WalletType)

// Timers whose speed effects apply.
#define NDT_ENUM_WorkSpeedTypeGroup(X) \
  X(WSTG_None, 0) \
  X(WSTG_UnitTrainingSpeed, 1) \
  X(WSTG_TownBuildingSpeed, 2) \
  X(WSTG_TownResearchSpeed, 3) \
  X(WSTG_AllianceResearchSpeed, 4) \
  X(WSTG_TreatmentSpeed, 5) \
  X(WSTG_ArtifactRestorationSpeed, 6) \
  X(WSTG_DefenseWeaponCraftSpeed, 7) \
  X(WSTG_ArtifactFragmentExploreSpeed, 8) \
  X(WSTG_AllianceBuildingBuildingSpeed, 9) \
  X(WSTG_AllianceBuildingReparingSpeed, 10) \
  X(WSTG_AllianceBuildingDestroyingSpeed, 11) \
  X(WSTG_AllianceBuildingUpgradingSpeed, 12) \
  X(WSTG_GreatmanResearchSpeed, 13) \
  X(WSTG_GreatmanTreatmentSpeed, 14) \
  X(WSTG_LordStaminaRegenSpeed, 15) \
  X(WSTG_DungeonTicketRegenSpeed, 16)
CLIENT_ENUM(WorkSpeedTypeGroup, int32_t, NDT_ENUM_WorkSpeedTypeGroup)

// Rows of the working-list (running timers) panel.
#define NDT_ENUM_WorkingListType(X) \
  X(WLT_None, 0) \
  X(WLT_FootmanBarrack, 1) \
  X(WLT_ArcheryBarrack, 2) \
  X(WLT_RiderBarrack, 3) \
  X(WLT_SiegeBarrack, 4) \
  X(WLT_Hospital, 5) \
  X(WLT_BattleWorkshop, 6) \
  X(WLT_Academy, 7) \
  X(WLT_RestorationOfRelic, 8) \
  X(WLT_ArtifactInventory, 9) \
  X(WLT_TradingPost, 10) \
  X(WLT_Drillground, 11) \
  X(WLT_FountainOfGoddess, 12) \
  X(WLT_TownBuff, 13) \
  X(WLT_Pub, 14) \
  X(WLT_University, 15) \
  X(WLT_Market, 16) \
  X(WLT_Shop, 17) \
  X(WLT_GemMuseum, 18) \
  X(WLT_Emblem, 19)
CLIENT_ENUM(WorkingListType, int32_t, NDT_ENUM_WorkingListType)

#define NDT_ENUM_WorkinglistNotiCountType(X) \
  X(WNCT_None, 0) \
  X(AllianceHelp_PermanentHammer, 1) \
  X(AllianceHelp_PeriodHammer, 2) \
  X(AllianceHelp_Restoration, 3) \
  X(AllianceHelp_Treatment, 4) \
  X(AllianceHelp_Research, 5) \
  X(AllianceHelp_GreatmanResearch, 6) \
  X(Collect_FootmanBarrack, 7) \
  X(Collect_ArcheryBarrack, 8) \
  X(Collect_RiderBarrack, 9) \
  X(Collect_SiegeBarrack, 10) \
  X(Collect_Artifact, 11) \
  X(Collect_Trap, 12) \
  X(Collect_Technology, 13) \
  X(Collect_GreatmanTechnology, 14) \
  X(Collect_Treatment, 15) \
  X(FreeBuild_PermanentHammer, 16) \
  X(FreeBuild_PeriodHammer, 17)
CLIENT_ENUM(WorkinglistNotiCountType, int32_t, NDT_ENUM_WorkinglistNotiCountType)

// clang-format on

}  // namespace nDataTables
