// The observer base of every view that reacts to game events. A view registers with the hub
// when it starts and leaves when it is destroyed; the hub's notify methods call the matching
// hook on every registered view, in registration order. Every hook is empty here: a view
// overrides the few it cares about.
//
//   class LordPanel : public core::GameNotification {
//    protected:
//     void Init() override { ... }                        // right after registration
//    public:
//     void OnUpdateLordInfo() override { Refresh(); }
//   };
//   list.Notify([](core::GameNotification& v) { v.OnUpdateLordInfo(); });  // the hub's
//                                                                         // GameNotificationList
//
// Parameters: records as const references of forward-declared types (include the record's
// header to use one), lists as const std::vector<T>&, scalars by value. `destroyed` turns true
// when the view is being destroyed; replies arriving later check it (or hold a weak handle).
// Hazards: main thread only. A view that overrides Start or OnDestroy calls the base.
#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace packet_client2continent {
struct AllianceInfo4Join;
struct AllianceSummonHistory;
struct AllianceWonderInfo;
struct Artifact;
struct BuildingObj;
struct HammerObj;
struct InvenItem;
struct MiniGamePlayResult;
struct NotiCompleteAllianceResearch_data;
struct NotiKillRaidMonster_data;
struct NotiLevelup_data;
struct NotiRecvAllianceInvite_data;
struct OpenSlotEQItemInfo;
struct PrisonerInfo;
struct QuillTalkGroupInfo;
struct QuillTalkMessage;
struct RspCollectResource_data;
struct RspCollectTownRuinsReward_data;
struct RspCollectTrainedUnit_data;
struct RspContributeAllianceTechnology_data;
struct RspGatherTownShipwreckItem_data;
struct RspGetAllianceTechnologyDetailInfo_data;
struct RspGetListShopByAllianceHonor_data;
struct RspGetPalaceFieldObjDetailInfo_data;
struct RspGetUnreadMailCount_data;
struct RspNoAllianceLordList_data;
struct RspTakeCatchThiefReward_data;
struct RspTakeRewardStoryDungeonExplore_data;
struct RspUseGreatmanSkill_data;
struct SeasonalEventActionResult;
struct SingleMarchInfo;
struct SlotEQItemCraftInfo;
struct SlotEQItemInvenInfo;
struct TownPrisonResult;
struct TownTrainingInfo;
struct UnitObj;
struct WonderGuardianInfo;
struct WorldTreasureHistoryInfo;
}  // namespace packet_client2continent

namespace packet_client2login {
struct ContinentConn;
}

namespace nDataTables {
struct cIntegratedShop_GroupMatch;
// Table enumerations, declared opaquely to keep this header light (tables/enums has them).
enum class AchievementQuestType : int32_t;
enum class AchievementUIType : int32_t;
enum class ActionPointRankingGroupType : int32_t;
enum class AllianceHelpType : int32_t;
enum class AllianceSymbolContentsType : int32_t;
enum class AllianceSymbolOptionType : int32_t;
enum class AllianceSymbolValueType : int32_t;
enum class AllianceTechnologyCategoryType : int32_t;
enum class ArtifactType : int32_t;
enum class BuildingPointGroupType : int32_t;
enum class BuildingType : int32_t;
enum class ChattingType : int32_t;
enum class ErrorCode : int32_t;
enum class FieldObjType : int32_t;
enum class GiftType : int32_t;
enum class GreatManGroupType : int32_t;
enum class GreatManType : int32_t;
enum class GreatmanSkillType : int32_t;
enum class GreatmanTrainingSlotType : int32_t;
enum class GrowthCashPackageType : int32_t;
enum class IntegrateShopType : int32_t;
enum class ItemType : int32_t;
enum class LordRelationType : int32_t;
enum class LordSkillType : int32_t;
enum class MailCategoryType : int32_t;
enum class MiniGameType : int32_t;
enum class StackableType : int32_t;
enum class SymbolPresetType : int32_t;
enum class WorldConquestAreaType : int32_t;
enum class WorldConquestIslandType : int32_t;
}  // namespace nDataTables

namespace platform {
// The platform SDK's error report.
struct SdkError;
}  // namespace platform

// View objects of the ranking and translation screens.
struct RankerInfo;
struct TranslateInfo;

namespace core {

// Every hook, in slot order: X(name, (parameters)).
// clang-format off
#define CORE_GAME_NOTIFICATION_HOOKS(X) \
  /* Construction and period work (hammer) timers */ \
  X(OnStartHammerTimer, (const packet_client2continent::HammerObj& /*hammer*/)) \
  X(OnUpdateHammerTimer, (const packet_client2continent::HammerObj& /*hammer*/, int64_t /*last*/, int64_t /*total*/, int64_t /*remain*/, float /*progress*/)) \
  X(OnFreeBuildAbleHammerTimer, (const packet_client2continent::HammerObj& /*hammer*/)) \
  X(OnFinishHammerTimer, (const packet_client2continent::HammerObj& /*hammer*/, const packet_client2continent::BuildingObj& /*_BuildingObj*/, bool /*_Demolish*/)) \
  X(OnCancelHammerTimer, (const packet_client2continent::HammerObj& /*hammer*/)) \
  X(OnExtendPeriodHammer, ()) \
  X(OnStartPeriodHammerTimer, (const packet_client2continent::HammerObj& /*hammer*/)) \
  X(OnUpdatePeriodHammerTimer, (const packet_client2continent::HammerObj& /*hammer*/, int64_t /*remain*/)) \
  X(OnFinishPeriodHammerTimer, (const packet_client2continent::HammerObj& /*hammer*/)) \
  /* Lord */ \
  X(OnSelectDecorationInfoList, (const ::RankerInfo& /*_RankerInfo*/)) \
  X(OnUpdateLordInfo, ()) \
  X(OnSetLordOptionDataForGreatmanArtifact, ()) \
  X(OnUpdateStaminaRegenTimer, (int64_t /*remain*/)) \
  X(OnUpdateLordStamina, ()) \
  X(OnUpdateLordLevelUp, (const packet_client2continent::NotiLevelup_data& /*noti*/)) \
  X(OnUpdateLordExperience, ()) \
  X(OnNotiUseLordSkill, (nDataTables::LordSkillType /*skill*/)) \
  X(OnNotiLordSkillReset, ()) \
  X(OnNotiLordSkillUpgrade, (int32_t /*_upgradeCount*/, nDataTables::LordSkillType /*_Type*/)) \
  X(OnNotiChangeNicknameSuccess, ()) \
  X(OnNotiChangeNicknameFail, (nDataTables::ErrorCode /*_errCode*/)) \
  X(OnUpdateEquipMedal, ()) \
  X(OnUpdateLordPower, ()) \
  X(OnUpdateFriendList, ()) \
  X(OnUpdateBlockList, ()) \
  /* Units, treatment, defence weapons and research */ \
  X(OnStartUnitTrainingTimer, (const packet_client2continent::TownTrainingInfo& /*trainInfo*/)) \
  X(OnUpdateUnitTrainingTimer, (const packet_client2continent::TownTrainingInfo& /*trainInfo*/, int64_t /*remain*/, float /*progress*/)) \
  X(OnFinishUnitTrainingTimer, (const packet_client2continent::TownTrainingInfo& /*trainInfo*/)) \
  X(OnCollectedUnitTrainining, (const packet_client2continent::RspCollectTrainedUnit_data& /*res*/)) \
  X(OnCancelUnitTrainingTimer, (const packet_client2continent::TownTrainingInfo& /*trainInfo*/)) \
  X(OnStartUnitTreatmentTimer, ()) \
  X(OnUpdateUnitTreatmentTimer, (int64_t /*last*/, int64_t /*total*/, int64_t /*remain*/, float /*progress*/)) \
  X(OnFinishUnitTreatmentTimer, ()) \
  X(OnCancelUnitTreatmentTimer, ()) \
  X(OnCollectedTreatedTroop, ()) \
  X(OnUpdateTownUnit, ()) \
  X(OnUpdateDrillGroundUnit, ()) \
  X(OnUpdateFieldUnit, ()) \
  X(OnUpdateMyWaitTreatmentTroop, ()) \
  X(OnNotiBattleWorkShopCraftingStart, ()) \
  X(OnNotiBattleWorkShopCrafting, (int64_t /*remain*/, float /*progress*/)) \
  X(OnNotiBattleWorkShopCraftDone, ()) \
  X(OnCollectedDefenseWeapon, ()) \
  X(OnCancelCraftDefenseWeaponTimer, ()) \
  X(OnStartResearchTownTechTimer, (const packet_client2continent::BuildingObj& /*building*/)) \
  X(OnUpdateResearchTownTechTimer, (const packet_client2continent::BuildingObj& /*building*/, int64_t /*remain*/, float /*progress*/)) \
  X(OnFinishResearchTownTechTimer, (const packet_client2continent::BuildingObj& /*building*/)) \
  X(OnCancelResearchTownTechTimer, (const packet_client2continent::BuildingObj& /*building*/)) \
  X(OnCollectedTownTech, (const packet_client2continent::BuildingObj& /*building*/)) \
  /* Mail and the QuillTalk messenger */ \
  X(OnRecentMailList, (nDataTables::MailCategoryType /*_Type*/)) \
  X(OnReceiveItemUseMail, (nDataTables::MailCategoryType /*_MailCategoryType*/)) \
  X(OnSetMailProtectedByDelete, (const std::vector<std::string>& /*_MailUUIDList*/, bool /*_CheckProtect*/)) \
  X(OnGetUnreadMailCount, (const packet_client2continent::RspGetUnreadMailCount_data& /*_RspGetUnreadMailCount_data*/)) \
  X(OnNewMailExceptQuillTalkGroup, (nDataTables::MailCategoryType /*_MailCategoryType*/)) \
  X(OnRecentMailListDataForMailTab, (nDataTables::MailCategoryType /*_MailCategoryType*/)) \
  X(OnDeleteMail, ()) \
  X(OnBackwardMailList, (nDataTables::MailCategoryType /*_MailCategoryType*/)) \
  X(OnNewMailQuillTalkGroup, (const packet_client2continent::QuillTalkGroupInfo& /*_QuillTalkGroupInfo*/)) \
  X(OnGetMyQuillTalkGroupList, ()) \
  X(OnReadQuillTalkGroupMessage, (const std::vector<std::string>& /*_GroupUUIDList*/)) \
  X(OnForwardMessageByQuillTalkGroup, (const std::vector<packet_client2continent::QuillTalkMessage>& /*_ClaQuillTalkMessageList*/)) \
  X(OnBackwardMessageByQuillTalkGroup, ()) \
  X(OnSendMessageToQuillTalkGroup, ()) \
  X(OnLeaveQuillTalkGroup, ()) \
  X(OnSortQuillGroup, ()) \
  /* Alliance: symbols, activities, members, polls and bookmarks */ \
  X(OnSelectAllianceSymbolCategoryList, (nDataTables::AllianceSymbolContentsType /*_ContentType*/, nDataTables::AllianceSymbolOptionType /*_OptionType*/)) \
  X(OnSelectAllianceSymbolPresetList, (nDataTables::SymbolPresetType /*_Type*/)) \
  X(OnChangeAllianceSymbol, ()) \
  X(OnSelectAllianceSymbolColorList, (nDataTables::AllianceSymbolValueType /*_ValueType*/)) \
  X(OnSelectAllianceSymbolShapeList, (const std::vector<nDataTables::AllianceSymbolValueType>& /*_ValueList*/)) \
  X(OnTakeAllianceWeeklyQuestPointReward, ()) \
  X(OnGetAllianceWeeklyQuestList, ()) \
  X(OnGetAlFameGradeContributeInfo, ()) \
  X(OnContributeForAlFameGrade, (bool /*_ShowEffect*/)) \
  X(OnResetAlFameGradeContributeInfo, ()) \
  X(OnInvasionMyTerritory, ()) \
  X(OnUpdateAllianceMarchWarInfoListCount, ()) \
  X(OnGetSummonHistory, (const std::vector<packet_client2continent::AllianceSummonHistory>& /*_HistoryList*/)) \
  X(OnSummonMonster, ()) \
  X(OnResetSummonsPointCooldownWithGoldCoin, ()) \
  X(OnUpdateAllianceMonsterCoolTime, ()) \
  X(OnContributeSummonsPoint, ()) \
  X(OnGetAllianceRecommendTechInfo, ()) \
  X(OnChangedAllianceNotification, ()) \
  X(OnAllianceMissionNotiOff, ()) \
  X(OnUpdateAllianceMissionTimer, (int64_t /*_RemainSec*/)) \
  X(OnTakeAllianceMissionReward, ()) \
  X(OnGetAllianceMissionInfo, ()) \
  X(OnGetAllianceMissionInfo_NotNoti, ()) \
  X(OnUpdateAllianceBuildingForBoostPopup, (float /*_Remain*/, float /*_Current*/, float /*_Total*/, float /*_Progress*/)) \
  X(OnFinishAllianceBuildingForBoostPopup, ()) \
  X(OnChangeAllianceNationalFlag, ()) \
  X(OnCompleteWonder, (nDataTables::FieldObjType /*_FieldObjType*/)) \
  X(OnDestroyWonder, (nDataTables::FieldObjType /*_FieldObjType*/)) \
  X(OnAssembleEndTime, ()) \
  X(OnAllianceInfoByInitial, (bool /*_Overlap*/)) \
  X(OnSearchAllianceNameIniByPower4Join, (const std::string& /*_SearchWord*/, const std::vector<packet_client2continent::AllianceInfo4Join>& /*_AllianceInfo4JoinList*/)) \
  X(OnAllianceListByPower4Join, (const std::vector<packet_client2continent::AllianceInfo4Join>& /*_AllianceInfo4JoinList*/)) \
  X(OnNewAllianceList, ()) \
  X(OnModifiedAllianceInfo, ()) \
  X(OnGetAllianceInvite, (const packet_client2continent::NotiRecvAllianceInvite_data& /*_NotiRecvAllianceInvite_data*/)) \
  X(OnGetAllianceFieldObjInfo, ()) \
  X(OnResetAllianceDepotDailyCapacity, ()) \
  X(OnLeaveAlliance, ()) \
  X(OnJoinInAlliance, ()) \
  X(OnResetAllianceResource, ()) \
  X(OnChangeAllianceFortressName, ()) \
  X(OnUpdateAllianceAdmissionList, ()) \
  X(OnUpdateAllianceMemberPrivateList, ()) \
  X(OnAlliancePrivilegeFunction, ()) \
  X(OnUpdateAlliancePrivilegeFunction, ()) \
  X(OnAllianceStartNewPll, (const std::any& /*_Request*/)) \
  X(OnAlliancePollVote, ()) \
  X(OnAddAllianceBookmark, (const std::vector<int32_t>& /*_Coordinate*/)) \
  X(OnAddAllianceBookmarkInPopup, ()) \
  X(OnRemoveAllianceBookmark, (const std::vector<int32_t>& /*_Coordinate*/)) \
  /* Town move and build-point groups */ \
  X(OnMoveTown, (const std::vector<int32_t>& /*_Coordinate*/)) \
  X(OnNotiOpenBuildingPointGroup, (nDataTables::BuildingPointGroupType /*_openType*/)) \
  /* Alliance: admission, leadership, help, war and buildings */ \
  X(OnRejectAllianceAdmission, ()) \
  X(OnGiveAllianceLeader, ()) \
  X(OnUpdateNoAllianceLordList, (const packet_client2continent::RspNoAllianceLordList_data& /*res*/)) \
  X(OnUpdateSearchNoAllianceLordList, (const std::any& /*request*/, const std::any& /*result*/)) \
  X(OnUpAllianceMemberPrivilegeGroupLevel, ()) \
  X(OnBuyAllianceLeader, ()) \
  X(OnAllianceWarHistoryList, ()) \
  X(OnRequestAllianceHelp, (nDataTables::AllianceHelpType /*_helpType*/)) \
  X(OnUpdateAllianceHelpList, ()) \
  X(OnUpdatMyRequestAllianceHelpList, ()) \
  X(OnRspCheckAllianceName, (bool /*notExist*/)) \
  X(OnUpdateAllianceWarInfo, ()) \
  X(OnUpdateAllianceDeclare, ()) \
  X(OnUpdateAllianceBuildingInfo, ()) \
  X(OnUpdateRecommendAlliance, ()) \
  X(OnGetAllianceAchievementInfo, ()) \
  X(OnUseDefenseLeaderBuff, (const packet_client2continent::SingleMarchInfo& /*_Single*/)) \
  /* Marches and the world map */ \
  X(OnMyMarchList, ()) \
  X(OnSingleMarch, (nDataTables::FieldObjType /*_FieldObjType*/, const std::string& /*_MarchUUID*/)) \
  X(OnRecallSingleMarch, (const std::string& /*_MarchUUID*/)) \
  X(OnCancelMultiMarch, ()) \
  X(OnSingleMarchAcceleration, (const std::string& /*_SingleMarchUUID*/, int64_t /*_EndTick*/)) \
  X(OnMultiMarchAcceleration, (const std::string& /*_MultiMarchUUID*/, int64_t /*_EndTick*/)) \
  X(OnAccelerateOtherMarchFromRally, (const std::string& /*_MultiUUID*/, const std::string& /*_SingleUUID*/, int64_t /*_ChangedEndTick*/)) \
  X(OnGiveBackSupportMarchToOwner, ()) \
  X(OnUpdateMarchFromWatchTower, ()) \
  X(OnCangeExistMarchToWatchTower, (bool /*_isComing*/, bool /*_withAttackMarch*/)) \
  X(OnCangeExistBeCloseBeAttackMarch, (bool /*_isComing*/)) \
  X(OnStartAutoHuntMarch, (const std::string& /*_SingleMarchUUID*/)) \
  X(OnRallyMultiMarch, ()) \
  X(OnMoveFieldObject, ()) \
  X(OnUpdateBookMarkInfo, ()) \
  X(OnSearchFO, ()) \
  X(OnSendAllianceInviteMail, (const std::string& /*_LordID*/)) \
  X(OnAppearRaidMonster, ()) \
  X(OnEndRankingEvent, (nDataTables::ActionPointRankingGroupType /*_Type*/)) \
  X(OnKillRaidMonster, (const packet_client2continent::NotiKillRaidMonster_data& /*_NotiKillRaidMonster_data*/)) \
  X(OnExistFullPopupInField, ()) \
  X(OnNotExistFullPopupInField, ()) \
  X(OnObserveOtherContinent, ()) \
  X(OnReturnMyContinent, ()) \
  X(OnFieldViewport, ()) \
  X(OnMarchListByViewportOfBoth, ()) \
  X(OnMarchListByViewportOfBothForInitField, ()) \
  X(OnMarchListByViewportOfBothForLogin, ()) \
  X(OnMarchListByViewportOfBothForCreateMoveObj, (const std::vector<int32_t>& /*_Coordinate*/, nDataTables::FieldObjType /*_FieldObjType*/, nDataTables::StackableType /*_StackableType*/, bool /*_Preview*/)) \
  X(OnMarchListByViewportOfBothForMonsterPointer, (const std::vector<int32_t>& /*_Coordinate*/)) \
  X(OnUpdateRuinTimer, ()) \
  /* Artifacts */ \
  X(OnUpdateArtifactInventory, ()) \
  X(OnArtifactRestore, (const packet_client2continent::Artifact& /*_resultArtifact*/)) \
  X(OnUpdateArtifactFragmentInventory, ()) \
  X(OnUpdateEquipArtifact, ()) \
  X(OnNotiTakeArtifactCollectionReward, (nDataTables::ArtifactType /*_artifactType*/)) \
  X(OnNotiComposeArtifactFragment, ()) \
  X(OnUpgradeArtifact, ()) \
  X(OnPromotionArtifact, ()) \
  X(OnNotiArtifactPresetChanged, ()) \
  /* Town market, fountain, building moves and insignia */ \
  X(OnUpdateTownMarketInfo, ()) \
  X(OnResetTownMarkInfo, ()) \
  X(OnRefreshTownMarketInfo, ()) \
  X(OnBuyTownMarketItem, (int32_t /*_goodsID*/, int32_t /*_soldItemSlot*/)) \
  X(OnUpdateGetFountainInfo, ()) \
  X(OnNotifyMoveBuildings, ()) \
  X(OnBuildingInsigniaLevelUp, (nDataTables::BuildingType /*_buildingType*/)) \
  /* Play-time and tip rewards, free gifts and attendance */ \
  X(OnNotiStartPlayTimeRewardTimer, ()) \
  X(OnNotiFinishPlayTimeRewardTimer, ()) \
  X(OnNotiCollectionPlayTimeReward, ()) \
  X(OnNotiStartTipRewardTimer, ()) \
  X(OnNotiFinishTipRewardTimer, ()) \
  X(OnNotiCollectionTipReward, ()) \
  X(OnNotiUpdateGoldShopFreeGiftInfo, ()) \
  X(OnNotiUpdateLordMonthlyRewardInfo, ()) \
  X(OnGetSequentialAttendanceInfo, ()) \
  X(OnSequentialAttendanceReward, ()) \
  /* Great men and prisoners */ \
  X(OnGreatmanAppear, (nDataTables::GreatManType /*_GreatManType*/)) \
  X(OnGreatmanCompleteBuyCondition, (nDataTables::GreatManType /*_GreatManType*/)) \
  X(OnUseGreatmanSkill, (nDataTables::GreatManType /*_GreatManType*/, nDataTables::GreatmanSkillType /*_GreatmanSkillType*/, const packet_client2continent::RspUseGreatmanSkill_data& /*res*/)) \
  X(OnFinishGreatmanSkillCoolTime, (nDataTables::GreatManType /*_GreatManType*/, nDataTables::GreatmanSkillType /*_GreatmanSkillType*/)) \
  X(OnUpdateGreatmanSkillCoolTime, (nDataTables::GreatManType /*_GreatManType*/, nDataTables::GreatmanSkillType /*_GreatmanSkillType*/)) \
  X(OnChangeMainGreatman, ()) \
  X(OnChangeGreatmanInfo, ()) \
  X(OnLevelUpGreatman, (nDataTables::GreatManType /*_greatmanType*/, int64_t /*addedExp*/, int32_t /*_addedLv*/)) \
  X(OnPromoteGreatman, (nDataTables::GreatManType /*_greatmanType*/)) \
  X(OnPlunderGreatman, (nDataTables::GreatManType /*_greatmanType*/)) \
  X(OnUpdateGreatmanRestoreTime, (nDataTables::GreatManType /*greatManType*/, int64_t /*remainTime*/)) \
  X(OnFinishGreatmanRestoreTime, ()) \
  X(OnFinishGreatmanBuffSkill, (nDataTables::GreatmanSkillType /*_GreatmanSkillType*/)) \
  X(OnUpdateDurationActiveSkillInfo, ()) \
  X(OnUpdateGachaGreatmanInfo, ()) \
  X(OnUpdateUniversityBubbleIcon, ()) \
  X(OnUpdateGreatmanClass, ()) \
  X(OnUpdateGreatmanClassSet, (nDataTables::GreatManGroupType /*_classType*/, uint16_t /*_slotNum*/)) \
  X(OnUpdateAllGreatmanClassInfo, ()) \
  X(OnUpdateGreatmanTrainInfo, (nDataTables::GreatmanTrainingSlotType /*_trainSlotType*/)) \
  X(OnCompleteTrainedGreatman, (nDataTables::GreatmanTrainingSlotType /*_trainSlotType*/)) \
  X(OnUpdatePrisonerInfoList, (const std::vector<packet_client2continent::PrisonerInfo>& /*_prisonerInfoList*/)) \
  X(OnDeletePrisoner, (const packet_client2continent::PrisonerInfo& /*_prisonerIfno*/)) \
  X(OnReleaseAllPrisoner, ()) \
  X(OnAddPrisonerHistory, (const std::vector<packet_client2continent::TownPrisonResult>& /*_townPrisonResultList*/)) \
  /* Lord relations and chat */ \
  X(OnGetLordRelationList, (nDataTables::LordRelationType /*_LordRelationType*/)) \
  X(OnForwardChatListByRoom, (nDataTables::ChattingType /*_ChattingType*/)) \
  X(OnRecentChatListByRoom, (nDataTables::ChattingType /*_ChattingType*/)) \
  X(OnBackwardChatListByRoom, (nDataTables::ChattingType /*_ChattingType*/)) \
  X(OnSendChat, (bool /*_Stickercon*/)) \
  X(OnSendChatForShare, ()) \
  X(OnUseHorn, ()) \
  X(OnChangeChatRoom, ()) \
  /* Inventory and items */ \
  X(OnChangeInvenItem, ()) \
  X(OnChangeTicketInvenItem, ()) \
  X(OnChangeSlotMaterialtInvenItem, ()) \
  X(OnUsedBoosItem, (int64_t /*_remainTime*/)) \
  X(OnNotiUseItem, (const packet_client2continent::InvenItem& /*_useItem*/, const std::vector<packet_client2continent::InvenItem>& /*_recievedItems*/)) \
  X(OnNotiBuyAndUseItem, (nDataTables::ItemType /*_usedItemType*/, int64_t /*_usetItemCount*/)) \
  X(OnNotiRecieveGachaItem, (const std::vector<packet_client2continent::InvenItem>& /*_recieveItems*/)) \
  /* Wall, town coach, artifact exploration and town ruins */ \
  X(OnStartWallHealTimer, ()) \
  X(OnUpdateWallHealTimer, (int64_t /*last*/, int64_t /*total*/, int64_t /*remain*/, float /*progress*/)) \
  X(OnFinishWallHealTimer, ()) \
  X(OnUpdateWallDamage, ()) \
  X(OnStartWallBurnTimer, ()) \
  X(OnUpdateWallBurnTimer, (int64_t /*last*/, int64_t /*total*/, int64_t /*remain*/, float /*progress*/)) \
  X(OnFinishWallBurnTimer, ()) \
  X(OnHealHomeTownWall, ()) \
  X(OnChangeGateBuildingState, ()) \
  X(OnStartTownCoachTimer, ()) \
  X(OnUpdateTownCoachTimer, (int64_t /*remain*/)) \
  X(OnFinishTownCoachTimer, ()) \
  X(OnGatherTownCoachItem, ()) \
  X(OnStartArtifactExploreTimer, ()) \
  X(OnUpdateArtifactExploreTimer, (int64_t /*_RemainTime*/, float /*_Progress*/)) \
  X(OnFinishArtifactExploreTimer, ()) \
  X(OnChangeTownArtifactBuildingState, ()) \
  X(OnCollectTownRuinsArtifact, (const packet_client2continent::RspCollectTownRuinsReward_data& /*_RspCollectTownRuinsReward_data*/)) \
  /* Daily missions, quests, achievements, quest board and time quests */ \
  X(OnNotiReciveDailyMissionReward, ()) \
  X(OnNotiUpdateDailyMission, ()) \
  X(OnUpdateNormalQuest, ()) \
  X(OnUpdateRecommendQuest, ()) \
  X(OnUpdateAchievement, ()) \
  X(OnCompleteAchievement, (nDataTables::AchievementUIType /*_AchievementUIType*/)) \
  X(OnNotiRecievedCastleLevelUpReward, (nDataTables::AchievementQuestType /*_achieveType*/, int32_t /*_sequence*/)) \
  X(OnUpdateQuestBoardData, ()) \
  X(OnQuestBoardQuestComplete, (int32_t /*_questIDX*/)) \
  X(OnQuestBoardQuestCompleteAble, (int32_t /*_clearedQuestIDX*/)) \
  X(OnUpdateTimeQuestInfo, ()) \
  X(OnTakeTimeQuestReward, ()) \
  X(OnAccelerateTimeQuest, (const packet_client2continent::InvenItem& /*_InvenItem*/)) \
  X(OnUpdateTimeQeustRemainTimer, (int64_t /*_remainTime*/, int64_t /*_totalTime*/)) \
  X(OnFinishTimeQuest, ()) \
  X(OnUpdatePhaseQuestData, ()) \
  /* VIP and statue buffs */ \
  X(OnStartVIPActiveTimer, ()) \
  X(OnUpdateVIPActiveTimer, (int64_t /*remain*/)) \
  X(OnFinishVIPActiveTimer, ()) \
  X(OnUpdateVIPPoint, ()) \
  X(OnResetStatueBuff, ()) \
  X(OnFinishStatueBuffState, ()) \
  X(OnStartStatueBuff, ()) \
  X(OnFinishStatueBuff, ()) \
  X(OnChangeFreeStatueBuff, ()) \
  /* Alliance technology */ \
  X(OnUpdateAllianceTechHonor, ()) \
  X(OnNotifyAllianceTechResearchStartSuccess, ()) \
  X(OnNotifyAllianceTechResearchStartFail, ()) \
  X(OnCompleteAllianceResearch, (const packet_client2continent::NotiCompleteAllianceResearch_data& /*data*/)) \
  X(OnRequestUpdateAllianceTechDate, ()) \
  X(OnNotifyRspAllianceTechDetailInfo, (const packet_client2continent::RspGetAllianceTechnologyDetailInfo_data& /*data*/)) \
  X(OnNotifyRspAllianceTechCategoryData, (nDataTables::AllianceTechnologyCategoryType /*_changeCategoryType*/)) \
  X(OnNotifyRspAllianceTechContribute, (const packet_client2continent::RspContributeAllianceTechnology_data& /*data*/)) \
  /* Slot machine, castle level-up, resource production, alliance shops, wreck box, thief, goddess, world list and raids */ \
  X(OnPlayMiniGameSlotMachine, (const packet_client2continent::MiniGamePlayResult& /*_MiniGamePlayResult*/)) \
  X(OnNotiCastleLevelUp, ()) \
  X(OnStartResourceProductionTimer, (const packet_client2continent::BuildingObj& /*buildingObjData*/)) \
  X(OnUpdateResourceProductionTimer, (const packet_client2continent::BuildingObj& /*buildingObjData*/, int64_t /*last*/, int64_t /*total*/, int64_t /*remain*/, float /*progress*/)) \
  X(OnFinishResourceProductionTimer, (const packet_client2continent::BuildingObj& /*buildingObjData*/)) \
  X(OnCollectedResource, (const packet_client2continent::RspCollectResource_data& /*res*/)) \
  X(OnUpdateListShopByAllianceHonor, (const packet_client2continent::RspGetListShopByAllianceHonor_data& /*listShopByAllianceHonor*/)) \
  X(OnBuyAtShopByAllianceToken, ()) \
  X(OnBuyAtShopByAllianceHonor, ()) \
  X(OnNotiReciveAbleWreckBox, ()) \
  X(OnNotiGetCompleteWreckBox, (const packet_client2continent::RspGatherTownShipwreckItem_data& /*data*/)) \
  X(OnNotiSpawnThief, ()) \
  X(OnTakeCatchThiefReward, (const packet_client2continent::RspTakeCatchThiefReward_data& /*res*/)) \
  X(OnNotiPrayForGoddess, (nDataTables::StackableType /*_recieveType*/, int32_t /*_luckyChance*/)) \
  X(OnNotiGetGoddessBonus, ()) \
  X(OnNotiWorldListTimer, ()) \
  X(OnNotiWorldListUpdate, (const std::vector<packet_client2login::ContinentConn>& /*list*/)) \
  X(OnUpdateContinentMapRaidTimer, ()) \
  /* Events */ \
  X(OnStartRankingEvent, (nDataTables::ActionPointRankingGroupType /*_Type*/)) \
  X(OnFinishMissionEvent, ()) \
  X(OnUpdateMissionEventRotationInfo, ()) \
  X(OnUpdateSeasonalEventInfo, ()) \
  X(OnUpdateNewSeasonalEventHistory, ()) \
  X(OnAddSeasonalEventHistory, (const std::vector<packet_client2continent::SeasonalEventActionResult>& /*_HistoryList*/)) \
  X(OnUpdateNewbieEventInfo, ()) \
  X(OnUpdateAccumAttendEventInfo, ()) \
  X(OnGetComposeItemEventInfoList, ()) \
  /* Palace, emperor, continent and wonders */ \
  X(OnSetPalacePost, ()) \
  X(OnClearPalacePostByType, ()) \
  X(OnChangeEmperor, (const std::string& /*_LordID*/)) \
  X(OnTransferOccpier, ()) \
  X(OnChangeContinentName, ()) \
  X(OnChangeFieldPalaceBallistaInfo, ()) \
  X(OnUpdatePalaceBallistaAttackSec, (int64_t /*_RemainSec*/)) \
  X(OnNotifyReqGetPalaceFieldObjDetailInfo, (const std::vector<int32_t>& /*_Pos*/, nDataTables::FieldObjType /*_FieldObjType*/, const packet_client2continent::RspGetPalaceFieldObjDetailInfo_data& /*_Rsp*/)) \
  X(OnChangeFieldShortPalaceInfo, ()) \
  X(OnSetOneWord, ()) \
  X(OnSendPalaceTreasure, ()) \
  X(OnChangeResourceRate, ()) \
  X(OnGetShortPalaceSummaryInfo, ()) \
  X(OnGetDetailPalaceSummaryInfo, ()) \
  X(OnChangePalaceImage, ()) \
  X(OnUpdateWonderGuardianData, (const std::vector<packet_client2continent::WonderGuardianInfo>& /*_wonderGuardianInfoList*/)) \
  X(OnUpdateWonderBuildingAlliance, (const std::vector<packet_client2continent::AllianceWonderInfo>& /*_allianceWonderInfo*/)) \
  /* Cash packages and mini-games */ \
  X(OnTakeGrowthCashPackageReward, (nDataTables::GrowthCashPackageType /*_GrowthCashPackageType*/)) \
  X(OnGetActionCashPackageStateInfo, ()) \
  X(OnChangeActionCashPackageNewState, ()) \
  X(OnEndLordActionCashPackage, ()) \
  X(OnGetVoucherCashPackageInfo, ()) \
  X(OnGetNormalCashPackageInfo, ()) \
  X(OnChangeRepresentativePackage, ()) \
  X(OnGetGroupCashPackageStateList, ()) \
  X(OnUpdateGoldCashPackageStateList, ()) \
  X(OnUpdateNormalCashPackageStateList, ()) \
  X(OnUpdateInitialLimitUsePackageList, ()) \
  X(OnUpdateGrowthCashPackageStateList, ()) \
  X(OnUpdateGetCashChargeEventInfo, ()) \
  X(OnResetMiniGameFreeTicket, (nDataTables::MiniGameType /*_miniGameType*/)) \
  X(OnResetMiniGameFreeTicket, ()) \
  X(OnPlayCardGameResult, (const packet_client2continent::MiniGamePlayResult& /*result*/)) \
  /* Game-platform SDK results */ \
  X(OnNotifySDK_Init, ()) \
  X(OnNotifySDK_LoginSuccess, ()) \
  X(OnNotifySDK_LoginFailure, (const platform::SdkError& /*error*/)) \
  X(OnNotifySDK_LoginCancel, ()) \
  X(OnNotifySDK_LogoutSuccess, ()) \
  X(OnNotifySDK_LogoutFailure, (const platform::SdkError& /*error*/)) \
  X(OnNotifySDK_DeleteMemberSuccess, ()) \
  X(OnNotifySDK_DeleteMemberFailure, (const platform::SdkError& /*error*/)) \
  X(OnNotifySDK_CreateLinkingSuccess, ()) \
  X(OnNotifySDK_CreateLinkingFailure, (const platform::SdkError& /*error*/)) \
  X(OnNotifySDK_CreateLinkingCancel, ()) \
  X(OnNotifySDK_DeleteLinkingSuccess, ()) \
  X(OnNotifySDK_DeleteLinkingFailure, (const platform::SdkError& /*error*/)) \
  X(OnNotifySDK_OpenWebView, ()) \
  X(OnNotifySDK_GetDeviceInfo, ()) \
  X(OnNotifySDK_GetProductInfo, ()) \
  /* Profile pictures, bank and world treasure */ \
  X(OnChangeProfileImage, (const std::string& /*_LordID*/)) \
  X(OnUpdateBankInfo, ()) \
  X(OnWithdrawDeposit, (bool /*_isEarlyWithdraw*/)) \
  X(OnAddWorldTreasureHistory, (const std::vector<packet_client2continent::WorldTreasureHistoryInfo>& /*_historyList*/)) \
  X(OnChangeWorldTreasureSkillCoolTime, ()) \
  X(OnWorldTreasureSkillDurationEnd, ()) \
  X(OnUpdateWorldtreasureInfo, ()) \
  /* Story dungeon */ \
  X(OnChangeStoryDungeonTicketCount, ()) \
  X(OnStoryDungeonTreatment, (const std::vector<packet_client2continent::UnitObj>& /*_totalUnitList*/)) \
  X(OnUpdateStoryDungeonClearInfo, ()) \
  X(OnTakeRewardStoryDungeonExplore, (const packet_client2continent::RspTakeRewardStoryDungeonExplore_data& /*_data*/)) \
  /* World conquest and monster invasions */ \
  X(OnChangeWorldConquestShipPos, (const std::vector<int32_t>& /*_pos*/)) \
  X(OnChangeWorldConquestViewPort, (const std::vector<int32_t>& /*_pos*/)) \
  X(OnDragStartWorldConquestObject, ()) \
  X(OnFinishWorldConquestExplore, (nDataTables::WorldConquestAreaType /*_worldConquestAreaType*/, const std::vector<int32_t>& /*_pos*/, const std::vector<packet_client2continent::InvenItem>& /*_reward*/, nDataTables::WorldConquestIslandType /*_openIsland*/)) \
  X(OnChangeIslandUpgradeStep, (nDataTables::WorldConquestAreaType /*_worldConquestAreaType*/, nDataTables::WorldConquestIslandType /*_worldConquestIslandType*/)) \
  X(OnChangeIslandUpgradeTryCnt, (nDataTables::WorldConquestAreaType /*_worldConquestAreaType*/, nDataTables::WorldConquestIslandType /*_worldConquestIslandType*/)) \
  X(OnRecieveWorldConquestProfit, (nDataTables::WorldConquestAreaType /*_worldConquestAreaType*/)) \
  X(OnChangeCurrentWorldConquestAreaType, ()) \
  X(OnStartMonsterInvadeMarch, ()) \
  X(OnEndMonsterInvadeMarch, ()) \
  X(OnGetAllianceMonsterInvadeInfo, ()) \
  /* Integrated shop */ \
  X(OnToggleIntegratedShopTab, (const nDataTables::cIntegratedShop_GroupMatch& /*_GroupMatch*/)) \
  X(OnUpdateIntegratedShopInfo, ()) \
  X(OnToggleIntegratedExchangeList, (nDataTables::IntegrateShopType /*_Type*/, int32_t /*_ProductIDX*/)) \
  /* Spirits and slot equipment */ \
  X(OnUpdateSpiritInfo, ()) \
  X(OnChangeSpiritUnitList, ()) \
  X(OnChangeSlotInfo, (const packet_client2continent::OpenSlotEQItemInfo& /*_openSlotEQItemInfo*/)) \
  X(OnChangeSlotEQItemInInven, (const packet_client2continent::SlotEQItemInvenInfo& /*_slotEQItemInvenInfo*/)) \
  X(OnUnLockSlot, (const packet_client2continent::OpenSlotEQItemInfo& /*_openSlotEQItemInfo*/)) \
  X(OnUnLockSlotEQItemCraftTech, (const packet_client2continent::SlotEQItemCraftInfo& /*_slotEQItemCraftInfo*/)) \
  X(OnLevelUpSlotEQItemInInven, (const packet_client2continent::SlotEQItemInvenInfo& /*_slotEQItemInvenInfo*/)) \
  X(OnLevelUpSlotEQItemInSlot, (const packet_client2continent::OpenSlotEQItemInfo& /*_openSlotEQItemInfo*/)) \
  X(OnGradeUpSlotEQItemInInven, (const packet_client2continent::SlotEQItemInvenInfo& /*_slotEQItemInvenInfo*/)) \
  X(OnGradeUpSlotEQItemInSlot, (const packet_client2continent::OpenSlotEQItemInfo& /*_openSlotEQItemInfo*/)) \
  X(OnCraftSlotEQItem, (const packet_client2continent::SlotEQItemInvenInfo& /*_slotEQItemInvenInfo*/)) \
  X(OnEquipSlotEQItem, (const packet_client2continent::OpenSlotEQItemInfo& /*_openSlotEQItemInfo*/)) \
  X(OnUnEquipSlotEQItem, (const packet_client2continent::OpenSlotEQItemInfo& /*_openSlotEQItemInfo*/)) \
  X(OnDecompositionSlotEQItem, (const packet_client2continent::SlotEQItemInvenInfo& /*_slotEQItemInvenInfo*/)) \
  X(OnGetSlotEQItemAllInfo, ()) \
  /* Flower gifts */ \
  X(OnSendBouquetGift, (nDataTables::GreatManType /*_GreatmanType*/, int64_t /*_PopularPoint*/, const std::string& /*_Nickname*/, nDataTables::GiftType /*_Type*/, int64_t /*_Point*/, const std::string& /*_LordID*/)) \
  X(OnGetBouquetGiftInfo, ()) \
  X(OnGetLordBouquetGiftInfo, ()) \
  /* Troop selection */ \
  X(OnChangeSelectUnitList, ()) \
  X(OnChangeTotalUnitCountInSelectUnitPopup, (int32_t /*_CurSelectedUnitCount*/, int32_t /*_MaxSelectedUnitCount*/)) \
  /* Translation, network, coupon, wallet, buffs, effects, nation, working list and rankings */ \
  X(OnTranslateResult, (const ::TranslateInfo& /*_TranslateInfo*/)) \
  X(OnNotifyNetworkErrorPopup, ()) \
  X(OnFinishReconnect, ()) \
  X(OnUseCoupon, ()) \
  X(OnUpdateWalletInfo, ()) \
  X(OnChangeBuffInfo, ()) \
  X(OnChangeEffect, ()) \
  X(OnChangeNationType, ()) \
  X(OnChangeWorkingListCount, ()) \
  X(OnGetRankingEventTime, (nDataTables::ActionPointRankingGroupType /*_Type*/)) \
  X(OnUpdateRankingData, (const std::any& /*result*/)) \
  /* Purchases */ \
  X(OnNotifySDK_PurchaseSuccess, ())
// clang-format on

class GameNotification : public engine::Component {
 public:
  // True once the view is being destroyed.
  bool destroyed = false;

#define CORE_GAME_NOTIFICATION_DECLARE_(name, params) \
  virtual void name params {}
  CORE_GAME_NOTIFICATION_HOOKS(CORE_GAME_NOTIFICATION_DECLARE_)
#undef CORE_GAME_NOTIFICATION_DECLARE_

 protected:
  // Registers with the hub, then Init.
  void Start() override;
  void OnDestroy() override;
  // The view's own set-up; it is already registered when this runs.
  virtual void Init() {}
  void InitGameNotification();
};

}  // namespace core
