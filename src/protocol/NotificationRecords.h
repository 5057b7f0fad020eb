// Records the continent server pushes unasked, one per notification kind.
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
#include "protocol/BattleRecords.h"
#include "protocol/CoreRecords.h"
#include "protocol/MarchRecords.h"
#include "protocol/QuestEventRecords.h"
#include "protocol/SocialRecords.h"

namespace packet_client2continent {

// clang-format off

#define REC_NotiKickedByDoubleLogin_data(F) \
  F(std::optional<std::string>, Message, NONE)
CLIENT_RECORD(NotiKickedByDoubleLogin_data, REC_NotiKickedByDoubleLogin_data)

#define REC_NotiUpdateChangedFlags_data(F) \
  F(uint64_t, Flags, NONE)
CLIENT_RECORD(NotiUpdateChangedFlags_data, REC_NotiUpdateChangedFlags_data)

#define REC_NotiCatchingBeganSingleMarchFromWatchTower_data(F) \
  F(std::shared_ptr<::packet_client2continent::SingleMarchInfoFromWatchTower>, Info, NEW)
CLIENT_RECORD(NotiCatchingBeganSingleMarchFromWatchTower_data, REC_NotiCatchingBeganSingleMarchFromWatchTower_data)

#define REC_NotiCatchingBeganMultiMarchFromWatchTower_data(F) \
  F(std::shared_ptr<::packet_client2continent::MultiMarchInfoFromWatchTower>, Info, NEW)
CLIENT_RECORD(NotiCatchingBeganMultiMarchFromWatchTower_data, REC_NotiCatchingBeganMultiMarchFromWatchTower_data)

#define REC_NotiCancelSingleMarchFromWatchTower_data(F) \
  F(std::optional<std::string>, SingleMarchUUID, NONE)
CLIENT_RECORD(NotiCancelSingleMarchFromWatchTower_data, REC_NotiCancelSingleMarchFromWatchTower_data)

#define REC_NotiCancelMultiMarchFromWatchTower_data(F) \
  F(std::optional<std::string>, MultiMarchUUID, NONE)
CLIENT_RECORD(NotiCancelMultiMarchFromWatchTower_data, REC_NotiCancelMultiMarchFromWatchTower_data)

#define REC_NotiLevelup_data(F) \
  F(uint8_t, Level, NONE)
CLIENT_RECORD(NotiLevelup_data, REC_NotiLevelup_data)

#define REC_NotiGetExperience_data(F) \
  F(int64_t, GetExp, NONE) \
  F(int64_t, CurrentExp, NONE)
CLIENT_RECORD(NotiGetExperience_data, REC_NotiGetExperience_data)

#define REC_NotiEnterChatRoom_data(F) \
  F(int32_t, RoomNumber, NONE)
CLIENT_RECORD(NotiEnterChatRoom_data, REC_NotiEnterChatRoom_data)

#define REC_NotiLeaveChatRoom_data(F) \
  F(int32_t, RoomNumber, NONE)
CLIENT_RECORD(NotiLeaveChatRoom_data, REC_NotiLeaveChatRoom_data)

#define REC_NotiAriseNewQuillTalk_data(F) \
  F(std::shared_ptr<::packet_client2continent::QuillTalkGroupInfo>, GroupInfo, NEW)
CLIENT_RECORD(NotiAriseNewQuillTalk_data, REC_NotiAriseNewQuillTalk_data)

#define REC_NotiRecvAllianceHelp_data(F) \
  F(std::optional<std::string>, HelperNickname, NONE) \
  F(uint16_t, HelpType, NONE) \
  F(uint16_t, DstType, NONE) \
  F(uint8_t, DstLv, NONE) \
  F(int64_t, EndTick, NONE)
CLIENT_RECORD(NotiRecvAllianceHelp_data, REC_NotiRecvAllianceHelp_data)

#define REC_NotiChangeSingleMarch_data(F) \
  F(std::shared_ptr<::packet_client2continent::SingleMarchInfo>, MarchInfo, NEW)
CLIENT_RECORD(NotiChangeSingleMarch_data, REC_NotiChangeSingleMarch_data)

#define REC_NotiChangeMultiMarch_data(F) \
  F(std::shared_ptr<::packet_client2continent::MultiMarchInfo>, MarchInfo, NEW)
CLIENT_RECORD(NotiChangeMultiMarch_data, REC_NotiChangeMultiMarch_data)

#define REC_NotiTownBattleResult_data(F) \
  F(std::shared_ptr<::packet_client2continent::Wallet>, RcsWallet, NEW) \
  F(std::optional<std::vector<::packet_client2continent::DefenseWeaponObj>>, RemainDefenseWeapon, EMPTY) \
  F(int32_t, WallDamage, NONE) \
  F(int64_t, WallDamageLastTick, NONE) \
  F(int64_t, FireEndTick, NONE)
CLIENT_RECORD(NotiTownBattleResult_data, REC_NotiTownBattleResult_data)

#define REC_NotiFieldBattleResult_data(F) \
  F(std::optional<std::string>, TroopUUID, NONE) \
  F(uint16_t, FoType, NONE) \
  F(uint16_t, BattleResult, NONE) \
  F(std::optional<std::vector<::packet_client2continent::UnitObj>>, RemainUnits, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::UnitObj>>, TreatmentUnits, EMPTY)
CLIENT_RECORD(NotiFieldBattleResult_data, REC_NotiFieldBattleResult_data)

#define REC_NotiCompleteNormalQuest_data(F) \
  F(uint16_t, QuestRecycleType, NONE) \
  F(int32_t, QuestID, NONE) \
  F(int32_t, CompleteCount, NONE)
CLIENT_RECORD(NotiCompleteNormalQuest_data, REC_NotiCompleteNormalQuest_data)

#define REC_NotiCompleteAchievement_data(F) \
  F(uint16_t, AchievementType, NONE) \
  F(int32_t, AchievementIdx, NONE)
CLIENT_RECORD(NotiCompleteAchievement_data, REC_NotiCompleteAchievement_data)

#define REC_NotiCompleteAllianceResearch_data(F) \
  F(uint16_t, CategoryType, NONE) \
  F(uint16_t, TechType, NONE) \
  F(uint8_t, TechLv, NONE)
CLIENT_RECORD(NotiCompleteAllianceResearch_data, REC_NotiCompleteAllianceResearch_data)

#define REC_NotiRecvAllianceInvite_data(F) \
  F(std::optional<std::string>, LordNickname, NONE) \
  F(uint16_t, LordGreatmanType, NONE) \
  F(std::optional<std::string>, AllianceName, NONE)
CLIENT_RECORD(NotiRecvAllianceInvite_data, REC_NotiRecvAllianceInvite_data)

#define REC_NotiKillRaidMonster_data(F) \
  F(uint16_t, RaidMonsterType, NONE) \
  F(std::optional<std::string>, KillerLordNickname, NONE) \
  F(std::optional<std::string>, AllianceName, NONE) \
  F(std::optional<std::string>, AllianceIni, NONE)
CLIENT_RECORD(NotiKillRaidMonster_data, REC_NotiKillRaidMonster_data)

#define REC_NotiChangeBuffInfo_data(F) \
  F(std::shared_ptr<::packet_client2continent::Buff>, BuffInfo, NEW)
CLIENT_RECORD(NotiChangeBuffInfo_data, REC_NotiChangeBuffInfo_data)

#define REC_NotiRemoveBuffInfo_data(F) \
  F(std::shared_ptr<::packet_client2continent::Buff>, BuffInfo, NEW)
CLIENT_RECORD(NotiRemoveBuffInfo_data, REC_NotiRemoveBuffInfo_data)

#define REC_NotiMarchFail_data(F) \
  F(std::optional<std::string>, SingleMarchUUID, NONE) \
  F(uint16_t, FailReason, NONE)
CLIENT_RECORD(NotiMarchFail_data, REC_NotiMarchFail_data)

#define REC_NotiKickedLogin_data(F) \
  F(std::optional<std::string>, Message, NONE)
CLIENT_RECORD(NotiKickedLogin_data, REC_NotiKickedLogin_data)

#define REC_NotiTakeNewGreatman_data(F) \
  F(uint16_t, GreatmanType, NONE) \
  F(uint16_t, UserActionType, NONE) \
  F(uint16_t, PurposeType, NONE)
CLIENT_RECORD(NotiTakeNewGreatman_data, REC_NotiTakeNewGreatman_data)

#define REC_NotiUnlockGreatman_data(F) \
  F(uint16_t, GreatmanType, NONE)
CLIENT_RECORD(NotiUnlockGreatman_data, REC_NotiUnlockGreatman_data)

#define REC_NotiProceedRecommendQuest_data(F) \
  F(int32_t, QuestID, NONE) \
  F(int64_t, CurrentQuantity, NONE)
CLIENT_RECORD(NotiProceedRecommendQuest_data, REC_NotiProceedRecommendQuest_data)

#define REC_NotiStartNewPoll_data(F) \
  F(int32_t, PollID, NONE) \
  F(std::optional<std::string>, Msg, NONE) \
  F(int64_t, StartTime, NONE)
CLIENT_RECORD(NotiStartNewPoll_data, REC_NotiStartNewPoll_data)

#define REC_NotiAllianceBookmarkAdd_data(F) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY) \
  F(uint16_t, MarkImageType, NONE) \
  F(uint16_t, AlPlv, NONE) \
  F(std::optional<std::string>, Msg, NONE)
CLIENT_RECORD(NotiAllianceBookmarkAdd_data, REC_NotiAllianceBookmarkAdd_data)

#define REC_NotiAllianceBookmarkDel_data(F) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY)
CLIENT_RECORD(NotiAllianceBookmarkDel_data, REC_NotiAllianceBookmarkDel_data)

#define REC_NotiKickedFromAlliance_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(NotiKickedFromAlliance_data, REC_NotiKickedFromAlliance_data)

#define REC_NotiSeasonalEventItemReward_data(F) \
  F(uint16_t, UserActionType, NONE) \
  F(uint16_t, ItemType, NONE) \
  F(int64_t, Count, NONE)
CLIENT_RECORD(NotiSeasonalEventItemReward_data, REC_NotiSeasonalEventItemReward_data)

#define REC_NotiSeasonalEventStart_data(F) \
  F(uint16_t, EventType, NONE) \
  F(std::shared_ptr<::packet_client2continent::SeasonalEventInfo>, EventInfo, NEW) \
  F(std::optional<std::vector<::packet_client2continent::SeasonalEventItemRewardInfo>>, ItemTypeInfo, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::SeasonalEventBuffInfo>>, BuffTypeInfo, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::SeasonalEventAccumulateInfo>>, AccumulateTypeInfo, EMPTY)
CLIENT_RECORD(NotiSeasonalEventStart_data, REC_NotiSeasonalEventStart_data)

#define REC_NotiSeasonalEventGMEnd_data(F) \
  F(uint16_t, EventType, NONE) \
  F(std::optional<std::string>, EventUUID, NONE)
CLIENT_RECORD(NotiSeasonalEventGMEnd_data, REC_NotiSeasonalEventGMEnd_data)

#define REC_NotiCompleteQuestBoardQuest_data(F) \
  F(int32_t, QuestID, NONE)
CLIENT_RECORD(NotiCompleteQuestBoardQuest_data, REC_NotiCompleteQuestBoardQuest_data)

#define REC_NotiUpdateAllianceMarchWarInfoList_data(F) \
  F(int32_t, ListCnt, NONE)
CLIENT_RECORD(NotiUpdateAllianceMarchWarInfoList_data, REC_NotiUpdateAllianceMarchWarInfoList_data)

#define REC_NotiPahseQuestComplete_data(F) \
  F(std::optional<std::vector<::packet_client2continent::PhaseQuestCompleteInfo>>, CompleteList, EMPTY)
CLIENT_RECORD(NotiPahseQuestComplete_data, REC_NotiPahseQuestComplete_data)

#define REC_NotiMinigameJackpot_data(F) \
  F(uint16_t, MinigameType, NONE) \
  F(uint16_t, JackpotRewardType, NONE) \
  F(int32_t, JackpotRewardValue, NONE) \
  F(std::optional<std::string>, LordNickname, NONE)
CLIENT_RECORD(NotiMinigameJackpot_data, REC_NotiMinigameJackpot_data)

#define REC_NotiChangeWonderState_data(F) \
  F(uint16_t, FOType, NONE) \
  F(uint16_t, ActionType, NONE) \
  F(std::optional<std::string>, OwnerAllianceName, NONE) \
  F(std::optional<std::string>, OwnerAllianceInitial, NONE) \
  F(std::optional<std::string>, LordNickname, NONE) \
  F(std::optional<std::string>, LordAllianceName, NONE) \
  F(std::optional<std::string>, LordAllianceInitial, NONE)
CLIENT_RECORD(NotiChangeWonderState_data, REC_NotiChangeWonderState_data)

#define REC_NotiStartRankingEvent_data(F) \
  F(uint16_t, RankingGroupType, NONE)
CLIENT_RECORD(NotiStartRankingEvent_data, REC_NotiStartRankingEvent_data)

#define REC_NotiTakeWorldTreasure_data(F) \
  F(bool, IsByField, NONE) \
  F(uint16_t, WorldTreasureType, NONE) \
  F(std::optional<std::string>, OldOwnerLordNickname, NONE) \
  F(std::optional<std::string>, OldOwnerAllianceInitial, NONE)
CLIENT_RECORD(NotiTakeWorldTreasure_data, REC_NotiTakeWorldTreasure_data)

#define REC_NotiStartWorldTreasureContent_data(F) \
  F(int64_t, StartTime, NONE) \
  F(bool, IsOn, NONE)
CLIENT_RECORD(NotiStartWorldTreasureContent_data, REC_NotiStartWorldTreasureContent_data)

#define REC_NotiWorldTreasureUseSkill_data(F) \
  F(uint16_t, WorldTreasureSkillType, NONE) \
  F(uint16_t, EffectType, NONE) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY)
CLIENT_RECORD(NotiWorldTreasureUseSkill_data, REC_NotiWorldTreasureUseSkill_data)

#define REC_NotiStartDurationActiveSkill_data(F) \
  F(std::shared_ptr<::packet_client2continent::DurationActive>, SkillInfo, NEW) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY)
CLIENT_RECORD(NotiStartDurationActiveSkill_data, REC_NotiStartDurationActiveSkill_data)

#define REC_NotiEndDurationActiveSkill_data(F) \
  F(std::shared_ptr<::packet_client2continent::DurationActive>, SkillInfo, NEW)
CLIENT_RECORD(NotiEndDurationActiveSkill_data, REC_NotiEndDurationActiveSkill_data)

#define REC_NotiCatchingBeganMonsterMarchFromWatchTower_data(F) \
  F(std::shared_ptr<::packet_client2continent::MonsterMarchInfoFromWatchTower>, Info, NEW)
CLIENT_RECORD(NotiCatchingBeganMonsterMarchFromWatchTower_data, REC_NotiCatchingBeganMonsterMarchFromWatchTower_data)

#define REC_NotiCancelMonsterMarchFromWatchTower_data(F) \
  F(std::optional<std::string>, MarchUUID, NONE)
CLIENT_RECORD(NotiCancelMonsterMarchFromWatchTower_data, REC_NotiCancelMonsterMarchFromWatchTower_data)

#define REC_NotiEnemyMoveOnAllianceTerritory_data(F) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY) \
  F(std::optional<std::string>, LordNickname, NONE)
CLIENT_RECORD(NotiEnemyMoveOnAllianceTerritory_data, REC_NotiEnemyMoveOnAllianceTerritory_data)

#define REC_NotiForewarnBuffEnd_data(F) \
  F(uint16_t, BuffEffectGroupType, NONE) \
  F(int32_t, RemainTimeSec, NONE)
CLIENT_RECORD(NotiForewarnBuffEnd_data, REC_NotiForewarnBuffEnd_data)

#define REC_NotiManyGift_data(F) \
  F(std::optional<std::string>, SendLordUUID, NONE) \
  F(std::optional<std::string>, NickName, NONE) \
  F(uint16_t, GreatManType, NONE) \
  F(int64_t, Point, NONE)
CLIENT_RECORD(NotiManyGift_data, REC_NotiManyGift_data)

// clang-format on

}  // namespace packet_client2continent

namespace protocol {

// Every record declared above, in declared order.
std::span<const ::base::RecordDesc* const> NotificationRecordDescs() noexcept;

}  // namespace protocol
