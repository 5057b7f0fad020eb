// Requests and replies of great men, the lord, artifacts and equipment.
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
#include "protocol/BattleRecords.h"
#include "protocol/CoreRecords.h"
#include "protocol/SocialRecords.h"
#include "tables/enums/SystemEnums.h"

namespace packet_client2continent {

// clang-format off

#define REC_ReqChangeNicknameByItem_data(F) \
  F(std::optional<std::string>, NewNickname, NONE)
// The field list is handed over by its bare macro name, so it must be defined above this line and
// its name must match the second argument. Each F row gives a C++ type, a member name and a tag.
// Throughout these records the tag follows the type: NONE for numbers, bools and optional strings,
// EMPTY for optional vectors, NEW for shared_ptr records and BYNAME for the ErrorCode. Being
// optional, NewNickname can tell an unset name from an empty one, so a reader must check it holds
// a value before dereferencing it.
CLIENT_RECORD(ReqChangeNicknameByItem_data, REC_ReqChangeNicknameByItem_data)

#define REC_RspChangeNicknameByItem_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspChangeNicknameByItem_data, REC_RspChangeNicknameByItem_data)

#define REC_ReqChangeNicknameByGoldCoin_data(F) \
  F(std::optional<std::string>, NewNickname, NONE)
CLIENT_RECORD(ReqChangeNicknameByGoldCoin_data, REC_ReqChangeNicknameByGoldCoin_data)

#define REC_RspChangeNicknameByGoldCoin_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspChangeNicknameByGoldCoin_data, REC_RspChangeNicknameByGoldCoin_data)

#define REC_ReqExploreTownRuins_data(F) \
  F(uint16_t, ExploreTimeType, NONE)
CLIENT_RECORD(ReqExploreTownRuins_data, REC_ReqExploreTownRuins_data)

#define REC_RspExploreTownRuins_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(int64_t, EndTick, NONE)
CLIENT_RECORD(RspExploreTownRuins_data, REC_RspExploreTownRuins_data)

#define REC_ReqFinishExploreTownRuins_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqFinishExploreTownRuins_data, REC_ReqFinishExploreTownRuins_data)

#define REC_RspFinishExploreTownRuins_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspFinishExploreTownRuins_data, REC_RspFinishExploreTownRuins_data)

#define REC_ReqCollectTownRuinsReward_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqCollectTownRuinsReward_data, REC_ReqCollectTownRuinsReward_data)

#define REC_RspCollectTownRuinsReward_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::InvenItem>>, ExploreRewardList, EMPTY)
CLIENT_RECORD(RspCollectTownRuinsReward_data, REC_RspCollectTownRuinsReward_data)

#define REC_ReqGetLordProfile_data(F) \
  F(std::optional<std::vector<std::string>>, LordIDList, EMPTY)
CLIENT_RECORD(ReqGetLordProfile_data, REC_ReqGetLordProfile_data)

#define REC_RspGetLordProfile_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::LordProfile>>, ProfileList, EMPTY)
CLIENT_RECORD(RspGetLordProfile_data, REC_RspGetLordProfile_data)

#define REC_ReqUpgradeLordSkill_data(F) \
  F(uint16_t, SkillType, NONE) \
  F(uint8_t, AttempLv, NONE)
CLIENT_RECORD(ReqUpgradeLordSkill_data, REC_ReqUpgradeLordSkill_data)

#define REC_RspUpgradeLordSkill_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspUpgradeLordSkill_data, REC_RspUpgradeLordSkill_data)

#define REC_ReqComposeArtifactFragment_data(F) \
  F(std::shared_ptr<::packet_client2continent::InvenItem>, CompseArtifactFragment, NEW)
CLIENT_RECORD(ReqComposeArtifactFragment_data, REC_ReqComposeArtifactFragment_data)

#define REC_RspComposeArtifactFragment_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspComposeArtifactFragment_data, REC_RspComposeArtifactFragment_data)

#define REC_ReqRestoreArtifact_data(F) \
  F(std::optional<std::vector<::packet_client2continent::InvenItem>>, UseItemList, EMPTY)
CLIENT_RECORD(ReqRestoreArtifact_data, REC_ReqRestoreArtifact_data)

#define REC_RspRestoreArtifact_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::shared_ptr<::packet_client2continent::Artifact>, CollectArtifact, NEW)
CLIENT_RECORD(RspRestoreArtifact_data, REC_RspRestoreArtifact_data)

#define REC_ReqEquipPreset_data(F) \
  F(uint16_t, EquipPresetType, NONE)
CLIENT_RECORD(ReqEquipPreset_data, REC_ReqEquipPreset_data)

#define REC_RspEquipPreset_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspEquipPreset_data, REC_RspEquipPreset_data)

#define REC_ReqEquipArtifact_data(F) \
  F(std::shared_ptr<::packet_client2continent::MyEquipArtifactInfo>, EquipArtifact, NEW)
CLIENT_RECORD(ReqEquipArtifact_data, REC_ReqEquipArtifact_data)

#define REC_RspEquipArtifact_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspEquipArtifact_data, REC_RspEquipArtifact_data)

#define REC_ReqUnequipArtifact_data(F) \
  F(uint16_t, ArtifactPresetType, NONE) \
  F(uint16_t, ArtifactEquipmentSlotType, NONE)
CLIENT_RECORD(ReqUnequipArtifact_data, REC_ReqUnequipArtifact_data)

#define REC_RspUnequipArtifact_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspUnequipArtifact_data, REC_RspUnequipArtifact_data)

#define REC_ReqGetMyArtifactList_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetMyArtifactList_data, REC_ReqGetMyArtifactList_data)

#define REC_RspGetMyArtifactList_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::Artifact>>, HaveArtifactList, EMPTY) \
  F(uint16_t, EquipPresetType, NONE) \
  F(std::optional<std::vector<::packet_client2continent::MyEquipArtifactInfo>>, EquipArtifactList, EMPTY)
CLIENT_RECORD(RspGetMyArtifactList_data, REC_RspGetMyArtifactList_data)

#define REC_ReqUpgradeArtifact_data(F) \
  F(std::optional<std::string>, TargetUUID, NONE) \
  F(std::optional<std::vector<std::string>>, MaterialUUIDList, EMPTY)
CLIENT_RECORD(ReqUpgradeArtifact_data, REC_ReqUpgradeArtifact_data)

#define REC_RspUpgradeArtifact_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspUpgradeArtifact_data, REC_RspUpgradeArtifact_data)

#define REC_ReqTakeArtifactCollectionReward_data(F) \
  F(uint16_t, ArtifactType, NONE)
CLIENT_RECORD(ReqTakeArtifactCollectionReward_data, REC_ReqTakeArtifactCollectionReward_data)

#define REC_RspTakeArtifactCollectionReward_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspTakeArtifactCollectionReward_data, REC_RspTakeArtifactCollectionReward_data)

#define REC_ReqArtifactPromotion_data(F) \
  F(std::optional<std::string>, TargetUUID, NONE)
CLIENT_RECORD(ReqArtifactPromotion_data, REC_ReqArtifactPromotion_data)

#define REC_RspArtifactPromotion_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspArtifactPromotion_data, REC_RspArtifactPromotion_data)

#define REC_ReqGetGreatmanDocumentaryCollectionList_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetGreatmanDocumentaryCollectionList_data, REC_ReqGetGreatmanDocumentaryCollectionList_data)

#define REC_RspGetGreatmanDocumentaryCollectionList_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::GreatmanDocumentaryCollection>>, CollectionList, EMPTY)
CLIENT_RECORD(RspGetGreatmanDocumentaryCollectionList_data, REC_RspGetGreatmanDocumentaryCollectionList_data)

#define REC_ReqChangeMainGreatmanType_data(F) \
  F(uint16_t, TargetType, NONE)
CLIENT_RECORD(ReqChangeMainGreatmanType_data, REC_ReqChangeMainGreatmanType_data)

#define REC_RspChangeMainGreatmanType_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspChangeMainGreatmanType_data, REC_RspChangeMainGreatmanType_data)

#define REC_ReqGetGreatmanInfoList_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetGreatmanInfoList_data, REC_ReqGetGreatmanInfoList_data)

#define REC_RspGetGreatmanInfoList_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::GreatmanInfo>>, GreatmanInfoList, EMPTY)
CLIENT_RECORD(RspGetGreatmanInfoList_data, REC_RspGetGreatmanInfoList_data)

#define REC_ReqGetGreatmanBuyConditionInfoList_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetGreatmanBuyConditionInfoList_data, REC_ReqGetGreatmanBuyConditionInfoList_data)

#define REC_RspGetGreatmanBuyConditionInfoList_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::GreatmanBuyConditionInfo>>, GreatmanBuyConditionInfoList, EMPTY)
CLIENT_RECORD(RspGetGreatmanBuyConditionInfoList_data, REC_RspGetGreatmanBuyConditionInfoList_data)

#define REC_ReqViewSceneGreatman_data(F) \
  F(uint16_t, TargetGreatmanType, NONE)
CLIENT_RECORD(ReqViewSceneGreatman_data, REC_ReqViewSceneGreatman_data)

#define REC_RspViewSceneGreatman_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspViewSceneGreatman_data, REC_RspViewSceneGreatman_data)

#define REC_ReqRestoreGreatmanImmediately_data(F) \
  F(uint16_t, GreatmanType, NONE)
CLIENT_RECORD(ReqRestoreGreatmanImmediately_data, REC_ReqRestoreGreatmanImmediately_data)

#define REC_RspRestoreGreatmanImmediately_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspRestoreGreatmanImmediately_data, REC_RspRestoreGreatmanImmediately_data)

#define REC_ReqEnterStoryDungeon_data(F) \
  F(int32_t, StoryDungeonStageID, NONE) \
  F(std::optional<std::vector<::packet_client2continent::UnitObj>>, Units, EMPTY)
CLIENT_RECORD(ReqEnterStoryDungeon_data, REC_ReqEnterStoryDungeon_data)

#define REC_RspEnterStoryDungeon_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspEnterStoryDungeon_data, REC_RspEnterStoryDungeon_data)

#define REC_ReqStartStoryDungeonExplore_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqStartStoryDungeonExplore_data, REC_ReqStartStoryDungeonExplore_data)

#define REC_RspStartStoryDungeonExplore_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(uint16_t, ExploreType, NONE) \
  F(std::shared_ptr<::packet_client2continent::StoryDungeonBattleResult>, BattleResult, NEW)
CLIENT_RECORD(RspStartStoryDungeonExplore_data, REC_RspStartStoryDungeonExplore_data)

#define REC_ReqTakeRewardStoryDungeonExplore_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqTakeRewardStoryDungeonExplore_data, REC_ReqTakeRewardStoryDungeonExplore_data)

#define REC_RspTakeRewardStoryDungeonExplore_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::InvenItem>>, RewardItemList, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::InvenItem>>, DungeonClearRewardItemList, EMPTY) \
  F(bool, FirstDungeonClear, NONE) \
  F(bool, FirstChapterClear, NONE)
CLIENT_RECORD(RspTakeRewardStoryDungeonExplore_data, REC_RspTakeRewardStoryDungeonExplore_data)

#define REC_ReqStoryDungeonTreatment_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqStoryDungeonTreatment_data, REC_ReqStoryDungeonTreatment_data)

#define REC_RspStoryDungeonTreatment_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::UnitObj>>, Units, EMPTY)
CLIENT_RECORD(RspStoryDungeonTreatment_data, REC_RspStoryDungeonTreatment_data)

#define REC_ReqBuyGreatmanByFragmentItem_data(F) \
  F(uint16_t, TargetType, NONE)
CLIENT_RECORD(ReqBuyGreatmanByFragmentItem_data, REC_ReqBuyGreatmanByFragmentItem_data)

#define REC_RspBuyGreatmanByFragmentItem_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspBuyGreatmanByFragmentItem_data, REC_RspBuyGreatmanByFragmentItem_data)

#define REC_ReqNormalGachaGreatman_data(F) \
  F(uint16_t, GreatmanFragmentSummonStateType, NONE) \
  F(int32_t, Count, NONE)
CLIENT_RECORD(ReqNormalGachaGreatman_data, REC_ReqNormalGachaGreatman_data)

#define REC_RspNormalGachaGreatman_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(uint16_t, FreeNormalGachaCount, NONE) \
  F(int64_t, LastFreeNormalGachaGreatmanTick, NONE) \
  F(int64_t, FreeNormalGachaLastResetTime, NONE) \
  F(std::optional<std::vector<::packet_client2continent::InvenItem>>, RewardItemList, EMPTY)
CLIENT_RECORD(RspNormalGachaGreatman_data, REC_RspNormalGachaGreatman_data)

#define REC_ReqRareGachaGreatman_data(F) \
  F(uint16_t, GreatmanFragmentSummonStateType, NONE) \
  F(int32_t, Count, NONE)
CLIENT_RECORD(ReqRareGachaGreatman_data, REC_ReqRareGachaGreatman_data)

#define REC_RspRareGachaGreatman_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(int64_t, LastFreeRareGachaGreatmanTick, NONE) \
  F(std::optional<std::vector<::packet_client2continent::InvenItem>>, RewardItemList, EMPTY)
CLIENT_RECORD(RspRareGachaGreatman_data, REC_RspRareGachaGreatman_data)

#define REC_ReqGetTrainingGreatmanInfoList_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetTrainingGreatmanInfoList_data, REC_ReqGetTrainingGreatmanInfoList_data)

#define REC_RspGetTrainingGreatmanInfoList_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::GreatmanTrainingSlotInfo>>, TrainingList, EMPTY)
CLIENT_RECORD(RspGetTrainingGreatmanInfoList_data, REC_RspGetTrainingGreatmanInfoList_data)

#define REC_ReqTrainGreatman_data(F) \
  F(uint16_t, GreatmanType, NONE) \
  F(uint16_t, SlotType, NONE) \
  F(uint16_t, TrainType, NONE)
CLIENT_RECORD(ReqTrainGreatman_data, REC_ReqTrainGreatman_data)

#define REC_RspTrainGreatman_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspTrainGreatman_data, REC_RspTrainGreatman_data)

#define REC_ReqCancleTrainingGreatman_data(F) \
  F(uint16_t, SlotType, NONE)
CLIENT_RECORD(ReqCancleTrainingGreatman_data, REC_ReqCancleTrainingGreatman_data)

#define REC_RspCancleTrainingGreatman_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspCancleTrainingGreatman_data, REC_RspCancleTrainingGreatman_data)

#define REC_ReqCompleteTrainedGreatman_data(F) \
  F(uint16_t, SlotType, NONE)
CLIENT_RECORD(ReqCompleteTrainedGreatman_data, REC_ReqCompleteTrainedGreatman_data)

#define REC_RspCompleteTrainedGreatman_data(F) \
  F(std::shared_ptr<::packet_client2continent::GreatmanInfo>, Info, NEW) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspCompleteTrainedGreatman_data, REC_RspCompleteTrainedGreatman_data)

#define REC_ReqGetGreatmanClassList_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetGreatmanClassList_data, REC_ReqGetGreatmanClassList_data)

#define REC_RspGetGreatmanClassList_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::GreatmanClassSlotInfo>>, ClassList, EMPTY)
CLIENT_RECORD(RspGetGreatmanClassList_data, REC_RspGetGreatmanClassList_data)

#define REC_ReqSetGreatmanClass_data(F) \
  F(bool, IsSet, NONE) \
  F(uint16_t, ClassType, NONE) \
  F(uint16_t, SlotNum, NONE) \
  F(uint16_t, GreatmanType, NONE)
CLIENT_RECORD(ReqSetGreatmanClass_data, REC_ReqSetGreatmanClass_data)

#define REC_RspSetGreatmanClass_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspSetGreatmanClass_data, REC_RspSetGreatmanClass_data)

#define REC_ReqPromoteGreatman_data(F) \
  F(uint16_t, GreatmanType, NONE)
CLIENT_RECORD(ReqPromoteGreatman_data, REC_ReqPromoteGreatman_data)

#define REC_RspPromoteGreatman_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspPromoteGreatman_data, REC_RspPromoteGreatman_data)

#define REC_ReqBuyGreatmanExpBySilverCoin_data(F) \
  F(uint16_t, GreatmanType, NONE) \
  F(int32_t, UseSilverCoin, NONE)
CLIENT_RECORD(ReqBuyGreatmanExpBySilverCoin_data, REC_ReqBuyGreatmanExpBySilverCoin_data)

#define REC_RspBuyGreatmanExpBySilverCoin_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspBuyGreatmanExpBySilverCoin_data, REC_RspBuyGreatmanExpBySilverCoin_data)

#define REC_ReqInsigniaLevelUp_data(F) \
  F(std::optional<std::string>, BuildingUUID, NONE) \
  F(uint16_t, BuildingType, NONE)
CLIENT_RECORD(ReqInsigniaLevelUp_data, REC_ReqInsigniaLevelUp_data)

#define REC_RspInsigniaLevelUp_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspInsigniaLevelUp_data, REC_RspInsigniaLevelUp_data)

#define REC_ReqGetSlotEQItemAllInfo_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetSlotEQItemAllInfo_data, REC_ReqGetSlotEQItemAllInfo_data)

#define REC_RspGetSlotEQItemAllInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::SlotEQItemCraftInfo>>, CraftList, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::SlotEQItemInvenInfo>>, InvenList, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::OpenSlotEQItemInfo>>, OpenSlotItemList, EMPTY)
CLIENT_RECORD(RspGetSlotEQItemAllInfo_data, REC_RspGetSlotEQItemAllInfo_data)

#define REC_ReqEquipSlotEQItem_data(F) \
  F(uint16_t, GroupType, NONE) \
  F(uint16_t, CategoryType, NONE) \
  F(uint16_t, UseType, NONE) \
  F(uint16_t, SlotType, NONE) \
  F(uint16_t, EquipItemType, NONE) \
  F(uint8_t, Grade, NONE) \
  F(uint8_t, Level, NONE)
CLIENT_RECORD(ReqEquipSlotEQItem_data, REC_ReqEquipSlotEQItem_data)

#define REC_RspEquipSlotEQItem_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspEquipSlotEQItem_data, REC_RspEquipSlotEQItem_data)

#define REC_ReqUnEquipSlotEQItem_data(F) \
  F(uint16_t, GroupType, NONE) \
  F(uint16_t, CategoryType, NONE) \
  F(uint16_t, UseType, NONE) \
  F(uint16_t, SlotType, NONE)
CLIENT_RECORD(ReqUnEquipSlotEQItem_data, REC_ReqUnEquipSlotEQItem_data)

#define REC_RspUnEquipSlotEQItem_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspUnEquipSlotEQItem_data, REC_RspUnEquipSlotEQItem_data)

#define REC_ReqDecompositionSlotEQItem_data(F) \
  F(uint16_t, GroupType, NONE) \
  F(uint16_t, EquipItemType, NONE) \
  F(uint8_t, Grade, NONE) \
  F(uint8_t, Level, NONE) \
  F(int32_t, Count, NONE)
CLIENT_RECORD(ReqDecompositionSlotEQItem_data, REC_ReqDecompositionSlotEQItem_data)

#define REC_RspDecompositionSlotEQItem_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspDecompositionSlotEQItem_data, REC_RspDecompositionSlotEQItem_data)

#define REC_ReqUpLevelSlotEQItemInSlot_data(F) \
  F(uint16_t, GroupType, NONE) \
  F(uint16_t, CategoryType, NONE) \
  F(uint16_t, UseType, NONE) \
  F(uint16_t, SlotType, NONE)
CLIENT_RECORD(ReqUpLevelSlotEQItemInSlot_data, REC_ReqUpLevelSlotEQItemInSlot_data)

#define REC_RspUpLevelSlotEQItemInSlot_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspUpLevelSlotEQItemInSlot_data, REC_RspUpLevelSlotEQItemInSlot_data)

#define REC_ReqUpLevelSlotEQItemInInven_data(F) \
  F(uint16_t, GroupType, NONE) \
  F(uint16_t, EquipItemType, NONE) \
  F(uint8_t, Grade, NONE) \
  F(uint8_t, Level, NONE)
CLIENT_RECORD(ReqUpLevelSlotEQItemInInven_data, REC_ReqUpLevelSlotEQItemInInven_data)

#define REC_RspUpLevelSlotEQItemInInven_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspUpLevelSlotEQItemInInven_data, REC_RspUpLevelSlotEQItemInInven_data)

#define REC_ReqUpGradeSlotEQItemInSlot_data(F) \
  F(uint16_t, GroupType, NONE) \
  F(uint16_t, CategoryType, NONE) \
  F(uint16_t, UseType, NONE) \
  F(uint16_t, SlotType, NONE)
CLIENT_RECORD(ReqUpGradeSlotEQItemInSlot_data, REC_ReqUpGradeSlotEQItemInSlot_data)

#define REC_RspUpGradeSlotEQItemInSlot_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspUpGradeSlotEQItemInSlot_data, REC_RspUpGradeSlotEQItemInSlot_data)

#define REC_ReqUpGradeSlotEQItemInInven_data(F) \
  F(uint16_t, GroupType, NONE) \
  F(uint16_t, EquipItemType, NONE) \
  F(uint8_t, Grade, NONE) \
  F(uint8_t, Level, NONE)
CLIENT_RECORD(ReqUpGradeSlotEQItemInInven_data, REC_ReqUpGradeSlotEQItemInInven_data)

#define REC_RspUpGradeSlotEQItemInInven_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspUpGradeSlotEQItemInInven_data, REC_RspUpGradeSlotEQItemInInven_data)

#define REC_ReqUnLockSlotEQItemCraftTech_data(F) \
  F(uint16_t, EquipItemType, NONE) \
  F(uint8_t, Grade, NONE)
CLIENT_RECORD(ReqUnLockSlotEQItemCraftTech_data, REC_ReqUnLockSlotEQItemCraftTech_data)

#define REC_RspUnLockSlotEQItemCraftTech_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspUnLockSlotEQItemCraftTech_data, REC_RspUnLockSlotEQItemCraftTech_data)

#define REC_ReqCraftSlotEQItem_data(F) \
  F(uint16_t, GroupType, NONE) \
  F(uint16_t, EquipItemType, NONE) \
  F(uint8_t, Grade, NONE)
CLIENT_RECORD(ReqCraftSlotEQItem_data, REC_ReqCraftSlotEQItem_data)

#define REC_RspCraftSlotEQItem_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspCraftSlotEQItem_data, REC_RspCraftSlotEQItem_data)

#define REC_ReqSlotOpenSlotEQItem_data(F) \
  F(uint16_t, GroupType, NONE) \
  F(uint16_t, CategoryType, NONE) \
  F(uint16_t, UseType, NONE) \
  F(uint16_t, SlotType, NONE)
CLIENT_RECORD(ReqSlotOpenSlotEQItem_data, REC_ReqSlotOpenSlotEQItem_data)

#define REC_RspSlotOpenSlotEQItem_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspSlotOpenSlotEQItem_data, REC_RspSlotOpenSlotEQItem_data)

// clang-format on

}  // namespace packet_client2continent
