#include "protocol/TroopCommands.h"

#include <iterator>

namespace packet_client2continent {

// clang-format off
CLIENT_RECORD_DEFINE(ReqMyTroopInTown_data, REC_ReqMyTroopInTown_data)
CLIENT_RECORD_DEFINE(RspMyTroopInTown_data, REC_RspMyTroopInTown_data)
CLIENT_RECORD_DEFINE(ReqTrainUnit_data, REC_ReqTrainUnit_data)
CLIENT_RECORD_DEFINE(RspTrainUnit_data, REC_RspTrainUnit_data)
CLIENT_RECORD_DEFINE(ReqTrainUnitWithGoldCoin_data, REC_ReqTrainUnitWithGoldCoin_data)
CLIENT_RECORD_DEFINE(RspTrainUnitWithGoldCoin_data, REC_RspTrainUnitWithGoldCoin_data)
CLIENT_RECORD_DEFINE(ReqTrainUnitImmediately_data, REC_ReqTrainUnitImmediately_data)
CLIENT_RECORD_DEFINE(RspTrainUnitImmediately_data, REC_RspTrainUnitImmediately_data)
CLIENT_RECORD_DEFINE(ReqFinishTrainingInPos_data, REC_ReqFinishTrainingInPos_data)
CLIENT_RECORD_DEFINE(RspFinishTrainingInPos_data, REC_RspFinishTrainingInPos_data)
CLIENT_RECORD_DEFINE(ReqCancelTrainingInPos_data, REC_ReqCancelTrainingInPos_data)
CLIENT_RECORD_DEFINE(RspCancelTrainingInPos_data, REC_RspCancelTrainingInPos_data)
CLIENT_RECORD_DEFINE(ReqCollectTrainedUnit_data, REC_ReqCollectTrainedUnit_data)
CLIENT_RECORD_DEFINE(RspCollectTrainedUnit_data, REC_RspCollectTrainedUnit_data)
CLIENT_RECORD_DEFINE(ReqDismissTroopInTown_data, REC_ReqDismissTroopInTown_data)
CLIENT_RECORD_DEFINE(RspDismissTroopInTown_data, REC_RspDismissTroopInTown_data)
CLIENT_RECORD_DEFINE(ReqGetMyDefenseWeaponInfo_data, REC_ReqGetMyDefenseWeaponInfo_data)
CLIENT_RECORD_DEFINE(RspGetMyDefenseWeaponInfo_data, REC_RspGetMyDefenseWeaponInfo_data)
CLIENT_RECORD_DEFINE(ReqGetDefenseWeaponCraftInfo_data, REC_ReqGetDefenseWeaponCraftInfo_data)
CLIENT_RECORD_DEFINE(RspGetDefenseWeaponCraftInfo_data, REC_RspGetDefenseWeaponCraftInfo_data)
CLIENT_RECORD_DEFINE(ReqCraftDefenseWeapon_data, REC_ReqCraftDefenseWeapon_data)
CLIENT_RECORD_DEFINE(RspCraftDefenseWeapon_data, REC_RspCraftDefenseWeapon_data)
CLIENT_RECORD_DEFINE(ReqCraftDefenseWeaponWithGoldCoin_data, REC_ReqCraftDefenseWeaponWithGoldCoin_data)
CLIENT_RECORD_DEFINE(RspCraftDefenseWeaponWithGoldCoin_data, REC_RspCraftDefenseWeaponWithGoldCoin_data)
CLIENT_RECORD_DEFINE(ReqCraftDefenseWeaponImmediately_data, REC_ReqCraftDefenseWeaponImmediately_data)
CLIENT_RECORD_DEFINE(RspCraftDefenseWeaponImmediately_data, REC_RspCraftDefenseWeaponImmediately_data)
CLIENT_RECORD_DEFINE(ReqFinishCraftDefenseWeapon_data, REC_ReqFinishCraftDefenseWeapon_data)
CLIENT_RECORD_DEFINE(RspFinishCraftDefenseWeapon_data, REC_RspFinishCraftDefenseWeapon_data)
CLIENT_RECORD_DEFINE(ReqCollectDefenseWeapon_data, REC_ReqCollectDefenseWeapon_data)
CLIENT_RECORD_DEFINE(RspCollectDefenseWeapon_data, REC_RspCollectDefenseWeapon_data)
CLIENT_RECORD_DEFINE(ReqDiscardDefenseWeapon_data, REC_ReqDiscardDefenseWeapon_data)
CLIENT_RECORD_DEFINE(RspDiscardDefenseWeapon_data, REC_RspDiscardDefenseWeapon_data)
CLIENT_RECORD_DEFINE(ReqCancelCraftDefenseWeapon_data, REC_ReqCancelCraftDefenseWeapon_data)
CLIENT_RECORD_DEFINE(RspCancelCraftDefenseWeapon_data, REC_RspCancelCraftDefenseWeapon_data)
CLIENT_RECORD_DEFINE(ReqAccelerateTraining_data, REC_ReqAccelerateTraining_data)
CLIENT_RECORD_DEFINE(RspAccelerateTraining_data, REC_RspAccelerateTraining_data)
CLIENT_RECORD_DEFINE(ReqAccelerateTreatment_data, REC_ReqAccelerateTreatment_data)
CLIENT_RECORD_DEFINE(RspAccelerateTreatment_data, REC_RspAccelerateTreatment_data)
CLIENT_RECORD_DEFINE(ReqAccelerateCraftDefenseWeapon_data, REC_ReqAccelerateCraftDefenseWeapon_data)
CLIENT_RECORD_DEFINE(RspAccelerateCraftDefenseWeapon_data, REC_RspAccelerateCraftDefenseWeapon_data)
CLIENT_RECORD_DEFINE(ReqTreatTroop_data, REC_ReqTreatTroop_data)
CLIENT_RECORD_DEFINE(RspTreatTroop_data, REC_RspTreatTroop_data)
CLIENT_RECORD_DEFINE(ReqTreatTroopWithGoldCoin_data, REC_ReqTreatTroopWithGoldCoin_data)
CLIENT_RECORD_DEFINE(RspTreatTroopWithGoldCoin_data, REC_RspTreatTroopWithGoldCoin_data)
CLIENT_RECORD_DEFINE(ReqTreatTroopImmediately_data, REC_ReqTreatTroopImmediately_data)
CLIENT_RECORD_DEFINE(RspTreatTroopImmediately_data, REC_RspTreatTroopImmediately_data)
CLIENT_RECORD_DEFINE(ReqFinishTreatment_data, REC_ReqFinishTreatment_data)
CLIENT_RECORD_DEFINE(RspFinishTreatment_data, REC_RspFinishTreatment_data)
CLIENT_RECORD_DEFINE(ReqCancelTreatment_data, REC_ReqCancelTreatment_data)
CLIENT_RECORD_DEFINE(RspCancelTreatment_data, REC_RspCancelTreatment_data)
CLIENT_RECORD_DEFINE(ReqDismissTroopWaitTreatmentTroop_data, REC_ReqDismissTroopWaitTreatmentTroop_data)
CLIENT_RECORD_DEFINE(RspDismissTroopWaitTreatmentTroop_data, REC_RspDismissTroopWaitTreatmentTroop_data)
CLIENT_RECORD_DEFINE(ReqCollectTreatedTroop_data, REC_ReqCollectTreatedTroop_data)
CLIENT_RECORD_DEFINE(RspCollectTreatedTroop_data, REC_RspCollectTreatedTroop_data)
CLIENT_RECORD_DEFINE(ReqGetRestingPlaceInfo_data, REC_ReqGetRestingPlaceInfo_data)
CLIENT_RECORD_DEFINE(RspGetRestingPlaceInfo_data, REC_RspGetRestingPlaceInfo_data)
CLIENT_RECORD_DEFINE(ReqRiseSpirit_data, REC_ReqRiseSpirit_data)
CLIENT_RECORD_DEFINE(RspRiseSpirit_data, REC_RspRiseSpirit_data)
CLIENT_RECORD_DEFINE(ReqRiseSpiritWithGoldCoin_data, REC_ReqRiseSpiritWithGoldCoin_data)
CLIENT_RECORD_DEFINE(RspRiseSpiritWithGoldCoin_data, REC_RspRiseSpiritWithGoldCoin_data)
CLIENT_RECORD_DEFINE(ReqDismissSpirit_data, REC_ReqDismissSpirit_data)
CLIENT_RECORD_DEFINE(RspDismissSpirit_data, REC_RspDismissSpirit_data)
CLIENT_RECORD_DEFINE(ReqMyTownTrainingInfoList_data, REC_ReqMyTownTrainingInfoList_data)
CLIENT_RECORD_DEFINE(RspMyTownTrainingInfoList_data, REC_RspMyTownTrainingInfoList_data)
CLIENT_RECORD_DEFINE(ReqMyTownTreatmentInfo_data, REC_ReqMyTownTreatmentInfo_data)
CLIENT_RECORD_DEFINE(RspMyTownTreatmentInfo_data, REC_RspMyTownTreatmentInfo_data)
// clang-format on

}  // namespace packet_client2continent

namespace protocol {
namespace {

using namespace ::packet_client2continent;

constexpr const ::base::RecordDesc* kRecords[] = {
    &ReqMyTroopInTown_data::kClientRecordDesc,
    &RspMyTroopInTown_data::kClientRecordDesc,
    &ReqTrainUnit_data::kClientRecordDesc,
    &RspTrainUnit_data::kClientRecordDesc,
    &ReqTrainUnitWithGoldCoin_data::kClientRecordDesc,
    &RspTrainUnitWithGoldCoin_data::kClientRecordDesc,
    &ReqTrainUnitImmediately_data::kClientRecordDesc,
    &RspTrainUnitImmediately_data::kClientRecordDesc,
    &ReqFinishTrainingInPos_data::kClientRecordDesc,
    &RspFinishTrainingInPos_data::kClientRecordDesc,
    &ReqCancelTrainingInPos_data::kClientRecordDesc,
    &RspCancelTrainingInPos_data::kClientRecordDesc,
    &ReqCollectTrainedUnit_data::kClientRecordDesc,
    &RspCollectTrainedUnit_data::kClientRecordDesc,
    &ReqDismissTroopInTown_data::kClientRecordDesc,
    &RspDismissTroopInTown_data::kClientRecordDesc,
    &ReqGetMyDefenseWeaponInfo_data::kClientRecordDesc,
    &RspGetMyDefenseWeaponInfo_data::kClientRecordDesc,
    &ReqGetDefenseWeaponCraftInfo_data::kClientRecordDesc,
    &RspGetDefenseWeaponCraftInfo_data::kClientRecordDesc,
    &ReqCraftDefenseWeapon_data::kClientRecordDesc,
    &RspCraftDefenseWeapon_data::kClientRecordDesc,
    &ReqCraftDefenseWeaponWithGoldCoin_data::kClientRecordDesc,
    &RspCraftDefenseWeaponWithGoldCoin_data::kClientRecordDesc,
    &ReqCraftDefenseWeaponImmediately_data::kClientRecordDesc,
    &RspCraftDefenseWeaponImmediately_data::kClientRecordDesc,
    &ReqFinishCraftDefenseWeapon_data::kClientRecordDesc,
    &RspFinishCraftDefenseWeapon_data::kClientRecordDesc,
    &ReqCollectDefenseWeapon_data::kClientRecordDesc,
    &RspCollectDefenseWeapon_data::kClientRecordDesc,
    &ReqDiscardDefenseWeapon_data::kClientRecordDesc,
    &RspDiscardDefenseWeapon_data::kClientRecordDesc,
    &ReqCancelCraftDefenseWeapon_data::kClientRecordDesc,
    &RspCancelCraftDefenseWeapon_data::kClientRecordDesc,
    &ReqAccelerateTraining_data::kClientRecordDesc,
    &RspAccelerateTraining_data::kClientRecordDesc,
    &ReqAccelerateTreatment_data::kClientRecordDesc,
    &RspAccelerateTreatment_data::kClientRecordDesc,
    &ReqAccelerateCraftDefenseWeapon_data::kClientRecordDesc,
    &RspAccelerateCraftDefenseWeapon_data::kClientRecordDesc,
    &ReqTreatTroop_data::kClientRecordDesc,
    &RspTreatTroop_data::kClientRecordDesc,
    &ReqTreatTroopWithGoldCoin_data::kClientRecordDesc,
    &RspTreatTroopWithGoldCoin_data::kClientRecordDesc,
    &ReqTreatTroopImmediately_data::kClientRecordDesc,
    &RspTreatTroopImmediately_data::kClientRecordDesc,
    &ReqFinishTreatment_data::kClientRecordDesc,
    &RspFinishTreatment_data::kClientRecordDesc,
    &ReqCancelTreatment_data::kClientRecordDesc,
    &RspCancelTreatment_data::kClientRecordDesc,
    &ReqDismissTroopWaitTreatmentTroop_data::kClientRecordDesc,
    &RspDismissTroopWaitTreatmentTroop_data::kClientRecordDesc,
    &ReqCollectTreatedTroop_data::kClientRecordDesc,
    &RspCollectTreatedTroop_data::kClientRecordDesc,
    &ReqGetRestingPlaceInfo_data::kClientRecordDesc,
    &RspGetRestingPlaceInfo_data::kClientRecordDesc,
    &ReqRiseSpirit_data::kClientRecordDesc,
    &RspRiseSpirit_data::kClientRecordDesc,
    &ReqRiseSpiritWithGoldCoin_data::kClientRecordDesc,
    &RspRiseSpiritWithGoldCoin_data::kClientRecordDesc,
    &ReqDismissSpirit_data::kClientRecordDesc,
    &RspDismissSpirit_data::kClientRecordDesc,
    &ReqMyTownTrainingInfoList_data::kClientRecordDesc,
    &RspMyTownTrainingInfoList_data::kClientRecordDesc,
    &ReqMyTownTreatmentInfo_data::kClientRecordDesc,
    &RspMyTownTreatmentInfo_data::kClientRecordDesc,
};

constexpr CommandRecords kCommands[] = {
    {"MyTroopInTown", &ReqMyTroopInTown_data::kClientRecordDesc,
     &RspMyTroopInTown_data::kClientRecordDesc},
    {"TrainUnit", &ReqTrainUnit_data::kClientRecordDesc, &RspTrainUnit_data::kClientRecordDesc},
    {"TrainUnitWithGoldCoin", &ReqTrainUnitWithGoldCoin_data::kClientRecordDesc,
     &RspTrainUnitWithGoldCoin_data::kClientRecordDesc},
    {"TrainUnitImmediately", &ReqTrainUnitImmediately_data::kClientRecordDesc,
     &RspTrainUnitImmediately_data::kClientRecordDesc},
    {"FinishTrainingInPos", &ReqFinishTrainingInPos_data::kClientRecordDesc,
     &RspFinishTrainingInPos_data::kClientRecordDesc},
    {"CancelTrainingInPos", &ReqCancelTrainingInPos_data::kClientRecordDesc,
     &RspCancelTrainingInPos_data::kClientRecordDesc},
    {"CollectTrainedUnit", &ReqCollectTrainedUnit_data::kClientRecordDesc,
     &RspCollectTrainedUnit_data::kClientRecordDesc},
    {"DismissTroopInTown", &ReqDismissTroopInTown_data::kClientRecordDesc,
     &RspDismissTroopInTown_data::kClientRecordDesc},
    {"GetMyDefenseWeaponInfo", &ReqGetMyDefenseWeaponInfo_data::kClientRecordDesc,
     &RspGetMyDefenseWeaponInfo_data::kClientRecordDesc},
    {"GetDefenseWeaponCraftInfo", &ReqGetDefenseWeaponCraftInfo_data::kClientRecordDesc,
     &RspGetDefenseWeaponCraftInfo_data::kClientRecordDesc},
    {"CraftDefenseWeapon", &ReqCraftDefenseWeapon_data::kClientRecordDesc,
     &RspCraftDefenseWeapon_data::kClientRecordDesc},
    {"CraftDefenseWeaponWithGoldCoin", &ReqCraftDefenseWeaponWithGoldCoin_data::kClientRecordDesc,
     &RspCraftDefenseWeaponWithGoldCoin_data::kClientRecordDesc},
    {"CraftDefenseWeaponImmediately", &ReqCraftDefenseWeaponImmediately_data::kClientRecordDesc,
     &RspCraftDefenseWeaponImmediately_data::kClientRecordDesc},
    {"FinishCraftDefenseWeapon", &ReqFinishCraftDefenseWeapon_data::kClientRecordDesc,
     &RspFinishCraftDefenseWeapon_data::kClientRecordDesc},
    {"CollectDefenseWeapon", &ReqCollectDefenseWeapon_data::kClientRecordDesc,
     &RspCollectDefenseWeapon_data::kClientRecordDesc},
    {"DiscardDefenseWeapon", &ReqDiscardDefenseWeapon_data::kClientRecordDesc,
     &RspDiscardDefenseWeapon_data::kClientRecordDesc},
    {"CancelCraftDefenseWeapon", &ReqCancelCraftDefenseWeapon_data::kClientRecordDesc,
     &RspCancelCraftDefenseWeapon_data::kClientRecordDesc},
    {"AccelerateTraining", &ReqAccelerateTraining_data::kClientRecordDesc,
     &RspAccelerateTraining_data::kClientRecordDesc},
    {"AccelerateTreatment", &ReqAccelerateTreatment_data::kClientRecordDesc,
     &RspAccelerateTreatment_data::kClientRecordDesc},
    {"AccelerateCraftDefenseWeapon", &ReqAccelerateCraftDefenseWeapon_data::kClientRecordDesc,
     &RspAccelerateCraftDefenseWeapon_data::kClientRecordDesc},
    {"TreatTroop", &ReqTreatTroop_data::kClientRecordDesc, &RspTreatTroop_data::kClientRecordDesc},
    {"TreatTroopWithGoldCoin", &ReqTreatTroopWithGoldCoin_data::kClientRecordDesc,
     &RspTreatTroopWithGoldCoin_data::kClientRecordDesc},
    {"TreatTroopImmediately", &ReqTreatTroopImmediately_data::kClientRecordDesc,
     &RspTreatTroopImmediately_data::kClientRecordDesc},
    {"FinishTreatment", &ReqFinishTreatment_data::kClientRecordDesc,
     &RspFinishTreatment_data::kClientRecordDesc},
    {"CancelTreatment", &ReqCancelTreatment_data::kClientRecordDesc,
     &RspCancelTreatment_data::kClientRecordDesc},
    {"DismissTroopWaitTreatmentTroop", &ReqDismissTroopWaitTreatmentTroop_data::kClientRecordDesc,
     &RspDismissTroopWaitTreatmentTroop_data::kClientRecordDesc},
    {"CollectTreatedTroop", &ReqCollectTreatedTroop_data::kClientRecordDesc,
     &RspCollectTreatedTroop_data::kClientRecordDesc},
    {"GetRestingPlaceInfo", &ReqGetRestingPlaceInfo_data::kClientRecordDesc,
     &RspGetRestingPlaceInfo_data::kClientRecordDesc},
    {"RiseSpirit", &ReqRiseSpirit_data::kClientRecordDesc, &RspRiseSpirit_data::kClientRecordDesc},
    {"RiseSpiritWithGoldCoin", &ReqRiseSpiritWithGoldCoin_data::kClientRecordDesc,
     &RspRiseSpiritWithGoldCoin_data::kClientRecordDesc},
    {"DismissSpirit", &ReqDismissSpirit_data::kClientRecordDesc,
     &RspDismissSpirit_data::kClientRecordDesc},
    {"MyTownTrainingInfoList", &ReqMyTownTrainingInfoList_data::kClientRecordDesc,
     &RspMyTownTrainingInfoList_data::kClientRecordDesc},
    {"MyTownTreatmentInfo", &ReqMyTownTreatmentInfo_data::kClientRecordDesc,
     &RspMyTownTreatmentInfo_data::kClientRecordDesc},
};

}  // namespace

std::span<const ::base::RecordDesc* const> TroopCommandsRecords() noexcept { return kRecords; }

std::span<const CommandRecords> TroopCommands() noexcept { return kCommands; }

}  // namespace protocol
