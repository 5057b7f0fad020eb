/*
 * Defines the request and response records for commands on the lord's nickname, profile and
 * skills, town ruins, artifacts, greatmen, story dungeons and slot equipment, and publishes them
 * in two forms. The macro block creates the record descriptors from the REC_ field lists, and two
 * constant tables then point at those same descriptors. HeroCommandsRecords exposes the flat list,
 * for code that handles records one by one, while HeroCommands exposes entries that join a command
 * name to its request and response. Neither table owns or copies a descriptor, and the two are
 * kept in step by hand.
 */
#include "protocol/HeroCommands.h"

#include <iterator>

namespace packet_client2continent {

// clang-format off
CLIENT_RECORD_DEFINE(ReqChangeNicknameByItem_data, REC_ReqChangeNicknameByItem_data)
CLIENT_RECORD_DEFINE(RspChangeNicknameByItem_data, REC_RspChangeNicknameByItem_data)
CLIENT_RECORD_DEFINE(ReqChangeNicknameByGoldCoin_data, REC_ReqChangeNicknameByGoldCoin_data)
CLIENT_RECORD_DEFINE(RspChangeNicknameByGoldCoin_data, REC_RspChangeNicknameByGoldCoin_data)
CLIENT_RECORD_DEFINE(ReqExploreTownRuins_data, REC_ReqExploreTownRuins_data)
CLIENT_RECORD_DEFINE(RspExploreTownRuins_data, REC_RspExploreTownRuins_data)
CLIENT_RECORD_DEFINE(ReqFinishExploreTownRuins_data, REC_ReqFinishExploreTownRuins_data)
CLIENT_RECORD_DEFINE(RspFinishExploreTownRuins_data, REC_RspFinishExploreTownRuins_data)
CLIENT_RECORD_DEFINE(ReqCollectTownRuinsReward_data, REC_ReqCollectTownRuinsReward_data)
CLIENT_RECORD_DEFINE(RspCollectTownRuinsReward_data, REC_RspCollectTownRuinsReward_data)
CLIENT_RECORD_DEFINE(ReqGetLordProfile_data, REC_ReqGetLordProfile_data)
CLIENT_RECORD_DEFINE(RspGetLordProfile_data, REC_RspGetLordProfile_data)
CLIENT_RECORD_DEFINE(ReqUpgradeLordSkill_data, REC_ReqUpgradeLordSkill_data)
CLIENT_RECORD_DEFINE(RspUpgradeLordSkill_data, REC_RspUpgradeLordSkill_data)
CLIENT_RECORD_DEFINE(ReqComposeArtifactFragment_data, REC_ReqComposeArtifactFragment_data)
CLIENT_RECORD_DEFINE(RspComposeArtifactFragment_data, REC_RspComposeArtifactFragment_data)
CLIENT_RECORD_DEFINE(ReqRestoreArtifact_data, REC_ReqRestoreArtifact_data)
CLIENT_RECORD_DEFINE(RspRestoreArtifact_data, REC_RspRestoreArtifact_data)
CLIENT_RECORD_DEFINE(ReqEquipPreset_data, REC_ReqEquipPreset_data)
CLIENT_RECORD_DEFINE(RspEquipPreset_data, REC_RspEquipPreset_data)
CLIENT_RECORD_DEFINE(ReqEquipArtifact_data, REC_ReqEquipArtifact_data)
CLIENT_RECORD_DEFINE(RspEquipArtifact_data, REC_RspEquipArtifact_data)
CLIENT_RECORD_DEFINE(ReqUnequipArtifact_data, REC_ReqUnequipArtifact_data)
CLIENT_RECORD_DEFINE(RspUnequipArtifact_data, REC_RspUnequipArtifact_data)
CLIENT_RECORD_DEFINE(ReqGetMyArtifactList_data, REC_ReqGetMyArtifactList_data)
CLIENT_RECORD_DEFINE(RspGetMyArtifactList_data, REC_RspGetMyArtifactList_data)
CLIENT_RECORD_DEFINE(ReqUpgradeArtifact_data, REC_ReqUpgradeArtifact_data)
CLIENT_RECORD_DEFINE(RspUpgradeArtifact_data, REC_RspUpgradeArtifact_data)
CLIENT_RECORD_DEFINE(ReqTakeArtifactCollectionReward_data, REC_ReqTakeArtifactCollectionReward_data)
CLIENT_RECORD_DEFINE(RspTakeArtifactCollectionReward_data, REC_RspTakeArtifactCollectionReward_data)
CLIENT_RECORD_DEFINE(ReqArtifactPromotion_data, REC_ReqArtifactPromotion_data)
CLIENT_RECORD_DEFINE(RspArtifactPromotion_data, REC_RspArtifactPromotion_data)
CLIENT_RECORD_DEFINE(ReqGetGreatmanDocumentaryCollectionList_data, REC_ReqGetGreatmanDocumentaryCollectionList_data)
CLIENT_RECORD_DEFINE(RspGetGreatmanDocumentaryCollectionList_data, REC_RspGetGreatmanDocumentaryCollectionList_data)
CLIENT_RECORD_DEFINE(ReqChangeMainGreatmanType_data, REC_ReqChangeMainGreatmanType_data)
CLIENT_RECORD_DEFINE(RspChangeMainGreatmanType_data, REC_RspChangeMainGreatmanType_data)
CLIENT_RECORD_DEFINE(ReqGetGreatmanInfoList_data, REC_ReqGetGreatmanInfoList_data)
CLIENT_RECORD_DEFINE(RspGetGreatmanInfoList_data, REC_RspGetGreatmanInfoList_data)
CLIENT_RECORD_DEFINE(ReqGetGreatmanBuyConditionInfoList_data, REC_ReqGetGreatmanBuyConditionInfoList_data)
CLIENT_RECORD_DEFINE(RspGetGreatmanBuyConditionInfoList_data, REC_RspGetGreatmanBuyConditionInfoList_data)
CLIENT_RECORD_DEFINE(ReqViewSceneGreatman_data, REC_ReqViewSceneGreatman_data)
CLIENT_RECORD_DEFINE(RspViewSceneGreatman_data, REC_RspViewSceneGreatman_data)
CLIENT_RECORD_DEFINE(ReqRestoreGreatmanImmediately_data, REC_ReqRestoreGreatmanImmediately_data)
CLIENT_RECORD_DEFINE(RspRestoreGreatmanImmediately_data, REC_RspRestoreGreatmanImmediately_data)
CLIENT_RECORD_DEFINE(ReqEnterStoryDungeon_data, REC_ReqEnterStoryDungeon_data)
CLIENT_RECORD_DEFINE(RspEnterStoryDungeon_data, REC_RspEnterStoryDungeon_data)
CLIENT_RECORD_DEFINE(ReqStartStoryDungeonExplore_data, REC_ReqStartStoryDungeonExplore_data)
CLIENT_RECORD_DEFINE(RspStartStoryDungeonExplore_data, REC_RspStartStoryDungeonExplore_data)
CLIENT_RECORD_DEFINE(ReqTakeRewardStoryDungeonExplore_data, REC_ReqTakeRewardStoryDungeonExplore_data)
CLIENT_RECORD_DEFINE(RspTakeRewardStoryDungeonExplore_data, REC_RspTakeRewardStoryDungeonExplore_data)
CLIENT_RECORD_DEFINE(ReqStoryDungeonTreatment_data, REC_ReqStoryDungeonTreatment_data)
CLIENT_RECORD_DEFINE(RspStoryDungeonTreatment_data, REC_RspStoryDungeonTreatment_data)
CLIENT_RECORD_DEFINE(ReqBuyGreatmanByFragmentItem_data, REC_ReqBuyGreatmanByFragmentItem_data)
CLIENT_RECORD_DEFINE(RspBuyGreatmanByFragmentItem_data, REC_RspBuyGreatmanByFragmentItem_data)
CLIENT_RECORD_DEFINE(ReqNormalGachaGreatman_data, REC_ReqNormalGachaGreatman_data)
CLIENT_RECORD_DEFINE(RspNormalGachaGreatman_data, REC_RspNormalGachaGreatman_data)
CLIENT_RECORD_DEFINE(ReqRareGachaGreatman_data, REC_ReqRareGachaGreatman_data)
CLIENT_RECORD_DEFINE(RspRareGachaGreatman_data, REC_RspRareGachaGreatman_data)
CLIENT_RECORD_DEFINE(ReqGetTrainingGreatmanInfoList_data, REC_ReqGetTrainingGreatmanInfoList_data)
CLIENT_RECORD_DEFINE(RspGetTrainingGreatmanInfoList_data, REC_RspGetTrainingGreatmanInfoList_data)
CLIENT_RECORD_DEFINE(ReqTrainGreatman_data, REC_ReqTrainGreatman_data)
CLIENT_RECORD_DEFINE(RspTrainGreatman_data, REC_RspTrainGreatman_data)
CLIENT_RECORD_DEFINE(ReqCancleTrainingGreatman_data, REC_ReqCancleTrainingGreatman_data)
CLIENT_RECORD_DEFINE(RspCancleTrainingGreatman_data, REC_RspCancleTrainingGreatman_data)
CLIENT_RECORD_DEFINE(ReqCompleteTrainedGreatman_data, REC_ReqCompleteTrainedGreatman_data)
CLIENT_RECORD_DEFINE(RspCompleteTrainedGreatman_data, REC_RspCompleteTrainedGreatman_data)
CLIENT_RECORD_DEFINE(ReqGetGreatmanClassList_data, REC_ReqGetGreatmanClassList_data)
CLIENT_RECORD_DEFINE(RspGetGreatmanClassList_data, REC_RspGetGreatmanClassList_data)
CLIENT_RECORD_DEFINE(ReqSetGreatmanClass_data, REC_ReqSetGreatmanClass_data)
CLIENT_RECORD_DEFINE(RspSetGreatmanClass_data, REC_RspSetGreatmanClass_data)
CLIENT_RECORD_DEFINE(ReqPromoteGreatman_data, REC_ReqPromoteGreatman_data)
CLIENT_RECORD_DEFINE(RspPromoteGreatman_data, REC_RspPromoteGreatman_data)
CLIENT_RECORD_DEFINE(ReqBuyGreatmanExpBySilverCoin_data, REC_ReqBuyGreatmanExpBySilverCoin_data)
CLIENT_RECORD_DEFINE(RspBuyGreatmanExpBySilverCoin_data, REC_RspBuyGreatmanExpBySilverCoin_data)
CLIENT_RECORD_DEFINE(ReqInsigniaLevelUp_data, REC_ReqInsigniaLevelUp_data)
CLIENT_RECORD_DEFINE(RspInsigniaLevelUp_data, REC_RspInsigniaLevelUp_data)
CLIENT_RECORD_DEFINE(ReqGetSlotEQItemAllInfo_data, REC_ReqGetSlotEQItemAllInfo_data)
CLIENT_RECORD_DEFINE(RspGetSlotEQItemAllInfo_data, REC_RspGetSlotEQItemAllInfo_data)
CLIENT_RECORD_DEFINE(ReqEquipSlotEQItem_data, REC_ReqEquipSlotEQItem_data)
CLIENT_RECORD_DEFINE(RspEquipSlotEQItem_data, REC_RspEquipSlotEQItem_data)
CLIENT_RECORD_DEFINE(ReqUnEquipSlotEQItem_data, REC_ReqUnEquipSlotEQItem_data)
CLIENT_RECORD_DEFINE(RspUnEquipSlotEQItem_data, REC_RspUnEquipSlotEQItem_data)
CLIENT_RECORD_DEFINE(ReqDecompositionSlotEQItem_data, REC_ReqDecompositionSlotEQItem_data)
CLIENT_RECORD_DEFINE(RspDecompositionSlotEQItem_data, REC_RspDecompositionSlotEQItem_data)
CLIENT_RECORD_DEFINE(ReqUpLevelSlotEQItemInSlot_data, REC_ReqUpLevelSlotEQItemInSlot_data)
CLIENT_RECORD_DEFINE(RspUpLevelSlotEQItemInSlot_data, REC_RspUpLevelSlotEQItemInSlot_data)
CLIENT_RECORD_DEFINE(ReqUpLevelSlotEQItemInInven_data, REC_ReqUpLevelSlotEQItemInInven_data)
CLIENT_RECORD_DEFINE(RspUpLevelSlotEQItemInInven_data, REC_RspUpLevelSlotEQItemInInven_data)
CLIENT_RECORD_DEFINE(ReqUpGradeSlotEQItemInSlot_data, REC_ReqUpGradeSlotEQItemInSlot_data)
CLIENT_RECORD_DEFINE(RspUpGradeSlotEQItemInSlot_data, REC_RspUpGradeSlotEQItemInSlot_data)
CLIENT_RECORD_DEFINE(ReqUpGradeSlotEQItemInInven_data, REC_ReqUpGradeSlotEQItemInInven_data)
CLIENT_RECORD_DEFINE(RspUpGradeSlotEQItemInInven_data, REC_RspUpGradeSlotEQItemInInven_data)
CLIENT_RECORD_DEFINE(ReqUnLockSlotEQItemCraftTech_data, REC_ReqUnLockSlotEQItemCraftTech_data)
CLIENT_RECORD_DEFINE(RspUnLockSlotEQItemCraftTech_data, REC_RspUnLockSlotEQItemCraftTech_data)
CLIENT_RECORD_DEFINE(ReqCraftSlotEQItem_data, REC_ReqCraftSlotEQItem_data)
CLIENT_RECORD_DEFINE(RspCraftSlotEQItem_data, REC_RspCraftSlotEQItem_data)
CLIENT_RECORD_DEFINE(ReqSlotOpenSlotEQItem_data, REC_ReqSlotOpenSlotEQItem_data)
CLIENT_RECORD_DEFINE(RspSlotOpenSlotEQItem_data, REC_RspSlotOpenSlotEQItem_data)
// clang-format on

}  // namespace packet_client2continent

namespace protocol {
namespace {

using namespace ::packet_client2continent;

// Flat list of 98 descriptor addresses, two for each of the 49 commands, with the request directly
// before its response. The order follows kCommands, so the command at index i has its request at
// 2i and its response at 2i + 1: GetLordProfile is command 5, and its records sit at 10 and 11. No
// compile-time check holds the two tables together, so a command added to one must be added to the
// other at the matching place. The short name does not clash with a kRecords elsewhere, since the
// unnamed namespace gives it internal linkage.
constexpr const ::base::RecordDesc* kRecords[] = {
    &ReqChangeNicknameByItem_data::kClientRecordDesc,
    &RspChangeNicknameByItem_data::kClientRecordDesc,
    &ReqChangeNicknameByGoldCoin_data::kClientRecordDesc,
    &RspChangeNicknameByGoldCoin_data::kClientRecordDesc,
    &ReqExploreTownRuins_data::kClientRecordDesc,
    &RspExploreTownRuins_data::kClientRecordDesc,
    &ReqFinishExploreTownRuins_data::kClientRecordDesc,
    &RspFinishExploreTownRuins_data::kClientRecordDesc,
    &ReqCollectTownRuinsReward_data::kClientRecordDesc,
    &RspCollectTownRuinsReward_data::kClientRecordDesc,
    &ReqGetLordProfile_data::kClientRecordDesc,
    &RspGetLordProfile_data::kClientRecordDesc,
    &ReqUpgradeLordSkill_data::kClientRecordDesc,
    &RspUpgradeLordSkill_data::kClientRecordDesc,
    &ReqComposeArtifactFragment_data::kClientRecordDesc,
    &RspComposeArtifactFragment_data::kClientRecordDesc,
    &ReqRestoreArtifact_data::kClientRecordDesc,
    &RspRestoreArtifact_data::kClientRecordDesc,
    &ReqEquipPreset_data::kClientRecordDesc,
    &RspEquipPreset_data::kClientRecordDesc,
    &ReqEquipArtifact_data::kClientRecordDesc,
    &RspEquipArtifact_data::kClientRecordDesc,
    &ReqUnequipArtifact_data::kClientRecordDesc,
    &RspUnequipArtifact_data::kClientRecordDesc,
    &ReqGetMyArtifactList_data::kClientRecordDesc,
    &RspGetMyArtifactList_data::kClientRecordDesc,
    &ReqUpgradeArtifact_data::kClientRecordDesc,
    &RspUpgradeArtifact_data::kClientRecordDesc,
    &ReqTakeArtifactCollectionReward_data::kClientRecordDesc,
    &RspTakeArtifactCollectionReward_data::kClientRecordDesc,
    &ReqArtifactPromotion_data::kClientRecordDesc,
    &RspArtifactPromotion_data::kClientRecordDesc,
    &ReqGetGreatmanDocumentaryCollectionList_data::kClientRecordDesc,
    &RspGetGreatmanDocumentaryCollectionList_data::kClientRecordDesc,
    &ReqChangeMainGreatmanType_data::kClientRecordDesc,
    &RspChangeMainGreatmanType_data::kClientRecordDesc,
    &ReqGetGreatmanInfoList_data::kClientRecordDesc,
    &RspGetGreatmanInfoList_data::kClientRecordDesc,
    &ReqGetGreatmanBuyConditionInfoList_data::kClientRecordDesc,
    &RspGetGreatmanBuyConditionInfoList_data::kClientRecordDesc,
    &ReqViewSceneGreatman_data::kClientRecordDesc,
    &RspViewSceneGreatman_data::kClientRecordDesc,
    &ReqRestoreGreatmanImmediately_data::kClientRecordDesc,
    &RspRestoreGreatmanImmediately_data::kClientRecordDesc,
    &ReqEnterStoryDungeon_data::kClientRecordDesc,
    &RspEnterStoryDungeon_data::kClientRecordDesc,
    &ReqStartStoryDungeonExplore_data::kClientRecordDesc,
    &RspStartStoryDungeonExplore_data::kClientRecordDesc,
    &ReqTakeRewardStoryDungeonExplore_data::kClientRecordDesc,
    &RspTakeRewardStoryDungeonExplore_data::kClientRecordDesc,
    &ReqStoryDungeonTreatment_data::kClientRecordDesc,
    &RspStoryDungeonTreatment_data::kClientRecordDesc,
    &ReqBuyGreatmanByFragmentItem_data::kClientRecordDesc,
    &RspBuyGreatmanByFragmentItem_data::kClientRecordDesc,
    &ReqNormalGachaGreatman_data::kClientRecordDesc,
    &RspNormalGachaGreatman_data::kClientRecordDesc,
    &ReqRareGachaGreatman_data::kClientRecordDesc,
    &RspRareGachaGreatman_data::kClientRecordDesc,
    &ReqGetTrainingGreatmanInfoList_data::kClientRecordDesc,
    &RspGetTrainingGreatmanInfoList_data::kClientRecordDesc,
    &ReqTrainGreatman_data::kClientRecordDesc,
    &RspTrainGreatman_data::kClientRecordDesc,
    &ReqCancleTrainingGreatman_data::kClientRecordDesc,
    &RspCancleTrainingGreatman_data::kClientRecordDesc,
    &ReqCompleteTrainedGreatman_data::kClientRecordDesc,
    &RspCompleteTrainedGreatman_data::kClientRecordDesc,
    &ReqGetGreatmanClassList_data::kClientRecordDesc,
    &RspGetGreatmanClassList_data::kClientRecordDesc,
    &ReqSetGreatmanClass_data::kClientRecordDesc,
    &RspSetGreatmanClass_data::kClientRecordDesc,
    &ReqPromoteGreatman_data::kClientRecordDesc,
    &RspPromoteGreatman_data::kClientRecordDesc,
    &ReqBuyGreatmanExpBySilverCoin_data::kClientRecordDesc,
    &RspBuyGreatmanExpBySilverCoin_data::kClientRecordDesc,
    &ReqInsigniaLevelUp_data::kClientRecordDesc,
    &RspInsigniaLevelUp_data::kClientRecordDesc,
    &ReqGetSlotEQItemAllInfo_data::kClientRecordDesc,
    &RspGetSlotEQItemAllInfo_data::kClientRecordDesc,
    &ReqEquipSlotEQItem_data::kClientRecordDesc,
    &RspEquipSlotEQItem_data::kClientRecordDesc,
    &ReqUnEquipSlotEQItem_data::kClientRecordDesc,
    &RspUnEquipSlotEQItem_data::kClientRecordDesc,
    &ReqDecompositionSlotEQItem_data::kClientRecordDesc,
    &RspDecompositionSlotEQItem_data::kClientRecordDesc,
    &ReqUpLevelSlotEQItemInSlot_data::kClientRecordDesc,
    &RspUpLevelSlotEQItemInSlot_data::kClientRecordDesc,
    &ReqUpLevelSlotEQItemInInven_data::kClientRecordDesc,
    &RspUpLevelSlotEQItemInInven_data::kClientRecordDesc,
    &ReqUpGradeSlotEQItemInSlot_data::kClientRecordDesc,
    &RspUpGradeSlotEQItemInSlot_data::kClientRecordDesc,
    &ReqUpGradeSlotEQItemInInven_data::kClientRecordDesc,
    &RspUpGradeSlotEQItemInInven_data::kClientRecordDesc,
    &ReqUnLockSlotEQItemCraftTech_data::kClientRecordDesc,
    &RspUnLockSlotEQItemCraftTech_data::kClientRecordDesc,
    &ReqCraftSlotEQItem_data::kClientRecordDesc,
    &RspCraftSlotEQItem_data::kClientRecordDesc,
    &ReqSlotOpenSlotEQItem_data::kClientRecordDesc,
    &RspSlotOpenSlotEQItem_data::kClientRecordDesc,
};

// Joins each command name to its two descriptors, request first and response second. Both are
// addresses of the same descriptor type, so swapping them would still compile and would silently
// pair the command with the wrong shapes; keep the Req entry ahead of the Rsp entry. The name is
// the record name without its Req or Rsp prefix and _data suffix: ReqTrainGreatman_data gives
// TrainGreatman. Spelling carries over exactly, as in CancleTrainingGreatman and the capital L of
// UnLockSlotEQItemCraftTech, so correcting a string alone would break its match with the record
// names.
constexpr CommandRecords kCommands[] = {
    {"ChangeNicknameByItem", &ReqChangeNicknameByItem_data::kClientRecordDesc,
     &RspChangeNicknameByItem_data::kClientRecordDesc},
    {"ChangeNicknameByGoldCoin", &ReqChangeNicknameByGoldCoin_data::kClientRecordDesc,
     &RspChangeNicknameByGoldCoin_data::kClientRecordDesc},
    {"ExploreTownRuins", &ReqExploreTownRuins_data::kClientRecordDesc,
     &RspExploreTownRuins_data::kClientRecordDesc},
    {"FinishExploreTownRuins", &ReqFinishExploreTownRuins_data::kClientRecordDesc,
     &RspFinishExploreTownRuins_data::kClientRecordDesc},
    {"CollectTownRuinsReward", &ReqCollectTownRuinsReward_data::kClientRecordDesc,
     &RspCollectTownRuinsReward_data::kClientRecordDesc},
    {"GetLordProfile", &ReqGetLordProfile_data::kClientRecordDesc,
     &RspGetLordProfile_data::kClientRecordDesc},
    {"UpgradeLordSkill", &ReqUpgradeLordSkill_data::kClientRecordDesc,
     &RspUpgradeLordSkill_data::kClientRecordDesc},
    {"ComposeArtifactFragment", &ReqComposeArtifactFragment_data::kClientRecordDesc,
     &RspComposeArtifactFragment_data::kClientRecordDesc},
    {"RestoreArtifact", &ReqRestoreArtifact_data::kClientRecordDesc,
     &RspRestoreArtifact_data::kClientRecordDesc},
    {"EquipPreset", &ReqEquipPreset_data::kClientRecordDesc,
     &RspEquipPreset_data::kClientRecordDesc},
    {"EquipArtifact", &ReqEquipArtifact_data::kClientRecordDesc,
     &RspEquipArtifact_data::kClientRecordDesc},
    {"UnequipArtifact", &ReqUnequipArtifact_data::kClientRecordDesc,
     &RspUnequipArtifact_data::kClientRecordDesc},
    {"GetMyArtifactList", &ReqGetMyArtifactList_data::kClientRecordDesc,
     &RspGetMyArtifactList_data::kClientRecordDesc},
    {"UpgradeArtifact", &ReqUpgradeArtifact_data::kClientRecordDesc,
     &RspUpgradeArtifact_data::kClientRecordDesc},
    {"TakeArtifactCollectionReward", &ReqTakeArtifactCollectionReward_data::kClientRecordDesc,
     &RspTakeArtifactCollectionReward_data::kClientRecordDesc},
    {"ArtifactPromotion", &ReqArtifactPromotion_data::kClientRecordDesc,
     &RspArtifactPromotion_data::kClientRecordDesc},
    {"GetGreatmanDocumentaryCollectionList",
     &ReqGetGreatmanDocumentaryCollectionList_data::kClientRecordDesc,
     &RspGetGreatmanDocumentaryCollectionList_data::kClientRecordDesc},
    {"ChangeMainGreatmanType", &ReqChangeMainGreatmanType_data::kClientRecordDesc,
     &RspChangeMainGreatmanType_data::kClientRecordDesc},
    {"GetGreatmanInfoList", &ReqGetGreatmanInfoList_data::kClientRecordDesc,
     &RspGetGreatmanInfoList_data::kClientRecordDesc},
    {"GetGreatmanBuyConditionInfoList", &ReqGetGreatmanBuyConditionInfoList_data::kClientRecordDesc,
     &RspGetGreatmanBuyConditionInfoList_data::kClientRecordDesc},
    {"ViewSceneGreatman", &ReqViewSceneGreatman_data::kClientRecordDesc,
     &RspViewSceneGreatman_data::kClientRecordDesc},
    {"RestoreGreatmanImmediately", &ReqRestoreGreatmanImmediately_data::kClientRecordDesc,
     &RspRestoreGreatmanImmediately_data::kClientRecordDesc},
    {"EnterStoryDungeon", &ReqEnterStoryDungeon_data::kClientRecordDesc,
     &RspEnterStoryDungeon_data::kClientRecordDesc},
    {"StartStoryDungeonExplore", &ReqStartStoryDungeonExplore_data::kClientRecordDesc,
     &RspStartStoryDungeonExplore_data::kClientRecordDesc},
    {"TakeRewardStoryDungeonExplore", &ReqTakeRewardStoryDungeonExplore_data::kClientRecordDesc,
     &RspTakeRewardStoryDungeonExplore_data::kClientRecordDesc},
    {"StoryDungeonTreatment", &ReqStoryDungeonTreatment_data::kClientRecordDesc,
     &RspStoryDungeonTreatment_data::kClientRecordDesc},
    {"BuyGreatmanByFragmentItem", &ReqBuyGreatmanByFragmentItem_data::kClientRecordDesc,
     &RspBuyGreatmanByFragmentItem_data::kClientRecordDesc},
    {"NormalGachaGreatman", &ReqNormalGachaGreatman_data::kClientRecordDesc,
     &RspNormalGachaGreatman_data::kClientRecordDesc},
    {"RareGachaGreatman", &ReqRareGachaGreatman_data::kClientRecordDesc,
     &RspRareGachaGreatman_data::kClientRecordDesc},
    {"GetTrainingGreatmanInfoList", &ReqGetTrainingGreatmanInfoList_data::kClientRecordDesc,
     &RspGetTrainingGreatmanInfoList_data::kClientRecordDesc},
    {"TrainGreatman", &ReqTrainGreatman_data::kClientRecordDesc,
     &RspTrainGreatman_data::kClientRecordDesc},
    {"CancleTrainingGreatman", &ReqCancleTrainingGreatman_data::kClientRecordDesc,
     &RspCancleTrainingGreatman_data::kClientRecordDesc},
    {"CompleteTrainedGreatman", &ReqCompleteTrainedGreatman_data::kClientRecordDesc,
     &RspCompleteTrainedGreatman_data::kClientRecordDesc},
    {"GetGreatmanClassList", &ReqGetGreatmanClassList_data::kClientRecordDesc,
     &RspGetGreatmanClassList_data::kClientRecordDesc},
    {"SetGreatmanClass", &ReqSetGreatmanClass_data::kClientRecordDesc,
     &RspSetGreatmanClass_data::kClientRecordDesc},
    {"PromoteGreatman", &ReqPromoteGreatman_data::kClientRecordDesc,
     &RspPromoteGreatman_data::kClientRecordDesc},
    {"BuyGreatmanExpBySilverCoin", &ReqBuyGreatmanExpBySilverCoin_data::kClientRecordDesc,
     &RspBuyGreatmanExpBySilverCoin_data::kClientRecordDesc},
    {"InsigniaLevelUp", &ReqInsigniaLevelUp_data::kClientRecordDesc,
     &RspInsigniaLevelUp_data::kClientRecordDesc},
    {"GetSlotEQItemAllInfo", &ReqGetSlotEQItemAllInfo_data::kClientRecordDesc,
     &RspGetSlotEQItemAllInfo_data::kClientRecordDesc},
    {"EquipSlotEQItem", &ReqEquipSlotEQItem_data::kClientRecordDesc,
     &RspEquipSlotEQItem_data::kClientRecordDesc},
    {"UnEquipSlotEQItem", &ReqUnEquipSlotEQItem_data::kClientRecordDesc,
     &RspUnEquipSlotEQItem_data::kClientRecordDesc},
    {"DecompositionSlotEQItem", &ReqDecompositionSlotEQItem_data::kClientRecordDesc,
     &RspDecompositionSlotEQItem_data::kClientRecordDesc},
    {"UpLevelSlotEQItemInSlot", &ReqUpLevelSlotEQItemInSlot_data::kClientRecordDesc,
     &RspUpLevelSlotEQItemInSlot_data::kClientRecordDesc},
    {"UpLevelSlotEQItemInInven", &ReqUpLevelSlotEQItemInInven_data::kClientRecordDesc,
     &RspUpLevelSlotEQItemInInven_data::kClientRecordDesc},
    {"UpGradeSlotEQItemInSlot", &ReqUpGradeSlotEQItemInSlot_data::kClientRecordDesc,
     &RspUpGradeSlotEQItemInSlot_data::kClientRecordDesc},
    {"UpGradeSlotEQItemInInven", &ReqUpGradeSlotEQItemInInven_data::kClientRecordDesc,
     &RspUpGradeSlotEQItemInInven_data::kClientRecordDesc},
    {"UnLockSlotEQItemCraftTech", &ReqUnLockSlotEQItemCraftTech_data::kClientRecordDesc,
     &RspUnLockSlotEQItemCraftTech_data::kClientRecordDesc},
    {"CraftSlotEQItem", &ReqCraftSlotEQItem_data::kClientRecordDesc,
     &RspCraftSlotEQItem_data::kClientRecordDesc},
    {"SlotOpenSlotEQItem", &ReqSlotOpenSlotEQItem_data::kClientRecordDesc,
     &RspSlotOpenSlotEQItem_data::kClientRecordDesc},
};

}  // namespace

// Returns a view over the static table, so the result never dangles and the caller frees nothing.
// The length is taken from the array type, 98 at present, and follows the table when entries
// change. Use this when each record matters on its own; the span does not mark which entries are
// requests and which are responses, beyond their alternating order.
std::span<const ::base::RecordDesc* const> HeroCommandsRecords() noexcept { return kRecords; }

// Returns the same descriptors grouped by command, 49 entries at present, as a read-only view with
// static lifetime. The pointers in an entry are equal to those in HeroCommandsRecords, not
// pointers to copies, so a descriptor found through one view can be compared by address with one
// found through the other. The table is ordered by feature and not sorted by name, so a lookup by
// name has to scan it or build its own index; a binary search would miss entries.
std::span<const CommandRecords> HeroCommands() noexcept { return kCommands; }

}  // namespace protocol
