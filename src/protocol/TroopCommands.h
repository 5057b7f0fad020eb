// Requests and replies of troops, training, the hospital, spirits and defence weapons.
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
#include "tables/enums/SystemEnums.h"

namespace packet_client2continent {

// clang-format off

#define REC_ReqMyTroopInTown_data(F) \
  F(uint8_t, Dummy, NONE)
// Expands the field list above it into the request type, so the `REC_` macro must be defined
// before this line and both names must agree. The command carries no arguments, yet its list still
// holds one `uint8_t` named `Dummy`, as do the other argument-free requests here. Each `F` entry
// gives a type, a member name and a mode, and the mode follows the type: `NONE` for numbers and
// flags, `BYNAME` for the error code, `NEW` for a `shared_ptr` record, `EMPTY` for an optional
// vector. Keep to that pairing when adding a member. The list macros stay defined after use, so a
// source file that includes this header can expand the same list again.
CLIENT_RECORD(ReqMyTroopInTown_data, REC_ReqMyTroopInTown_data)

#define REC_RspMyTroopInTown_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::shared_ptr<::packet_client2continent::TroopObj>, Troop, NEW)
CLIENT_RECORD(RspMyTroopInTown_data, REC_RspMyTroopInTown_data)

#define REC_ReqTrainUnit_data(F) \
  F(int32_t, BuildingPos, NONE) \
  F(std::shared_ptr<::packet_client2continent::UnitObj>, Unit, NEW) \
  F(uint16_t, ItemType, NONE)
CLIENT_RECORD(ReqTrainUnit_data, REC_ReqTrainUnit_data)

#define REC_RspTrainUnit_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(int64_t, EndTick, NONE)
CLIENT_RECORD(RspTrainUnit_data, REC_RspTrainUnit_data)

#define REC_ReqTrainUnitWithGoldCoin_data(F) \
  F(int32_t, BuildingPos, NONE) \
  F(std::shared_ptr<::packet_client2continent::UnitObj>, Unit, NEW) \
  F(uint16_t, ItemType, NONE)
CLIENT_RECORD(ReqTrainUnitWithGoldCoin_data, REC_ReqTrainUnitWithGoldCoin_data)

#define REC_RspTrainUnitWithGoldCoin_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(int64_t, EndTick, NONE)
CLIENT_RECORD(RspTrainUnitWithGoldCoin_data, REC_RspTrainUnitWithGoldCoin_data)

#define REC_ReqTrainUnitImmediately_data(F) \
  F(int32_t, BuildingPos, NONE) \
  F(std::shared_ptr<::packet_client2continent::UnitObj>, Unit, NEW) \
  F(uint16_t, ItemType, NONE)
CLIENT_RECORD(ReqTrainUnitImmediately_data, REC_ReqTrainUnitImmediately_data)

#define REC_RspTrainUnitImmediately_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspTrainUnitImmediately_data, REC_RspTrainUnitImmediately_data)

#define REC_ReqFinishTrainingInPos_data(F) \
  F(int32_t, BuildingPos, NONE)
CLIENT_RECORD(ReqFinishTrainingInPos_data, REC_ReqFinishTrainingInPos_data)

#define REC_RspFinishTrainingInPos_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspFinishTrainingInPos_data, REC_RspFinishTrainingInPos_data)

#define REC_ReqCancelTrainingInPos_data(F) \
  F(int32_t, BuildingPos, NONE)
CLIENT_RECORD(ReqCancelTrainingInPos_data, REC_ReqCancelTrainingInPos_data)

#define REC_RspCancelTrainingInPos_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspCancelTrainingInPos_data, REC_RspCancelTrainingInPos_data)

#define REC_ReqCollectTrainedUnit_data(F) \
  F(int32_t, BuildingPos, NONE)
CLIENT_RECORD(ReqCollectTrainedUnit_data, REC_ReqCollectTrainedUnit_data)

#define REC_RspCollectTrainedUnit_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(int32_t, BuildingPos, NONE) \
  F(std::shared_ptr<::packet_client2continent::UnitObj>, TrainedUnit, NEW) \
  F(std::shared_ptr<::packet_client2continent::TroopObj>, TotalTroop, NEW)
CLIENT_RECORD(RspCollectTrainedUnit_data, REC_RspCollectTrainedUnit_data)

#define REC_ReqDismissTroopInTown_data(F) \
  F(std::shared_ptr<::packet_client2continent::UnitObj>, Unit, NEW)
CLIENT_RECORD(ReqDismissTroopInTown_data, REC_ReqDismissTroopInTown_data)

#define REC_RspDismissTroopInTown_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspDismissTroopInTown_data, REC_RspDismissTroopInTown_data)

#define REC_ReqGetMyDefenseWeaponInfo_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetMyDefenseWeaponInfo_data, REC_ReqGetMyDefenseWeaponInfo_data)

#define REC_RspGetMyDefenseWeaponInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::DefenseWeaponObj>>, DefenseWeapon, EMPTY)
CLIENT_RECORD(RspGetMyDefenseWeaponInfo_data, REC_RspGetMyDefenseWeaponInfo_data)

#define REC_ReqGetDefenseWeaponCraftInfo_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetDefenseWeaponCraftInfo_data, REC_ReqGetDefenseWeaponCraftInfo_data)

#define REC_RspGetDefenseWeaponCraftInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::shared_ptr<::packet_client2continent::MyTownBattleWorkshopInfo>, BattleWorkshopInfo, NEW)
CLIENT_RECORD(RspGetDefenseWeaponCraftInfo_data, REC_RspGetDefenseWeaponCraftInfo_data)

#define REC_ReqCraftDefenseWeapon_data(F) \
  F(std::shared_ptr<::packet_client2continent::DefenseWeaponObj>, DefenseWeapon, NEW)
CLIENT_RECORD(ReqCraftDefenseWeapon_data, REC_ReqCraftDefenseWeapon_data)

#define REC_RspCraftDefenseWeapon_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(int64_t, EndTick, NONE)
CLIENT_RECORD(RspCraftDefenseWeapon_data, REC_RspCraftDefenseWeapon_data)

#define REC_ReqCraftDefenseWeaponWithGoldCoin_data(F) \
  F(std::shared_ptr<::packet_client2continent::DefenseWeaponObj>, DefenseWeapon, NEW)
CLIENT_RECORD(ReqCraftDefenseWeaponWithGoldCoin_data, REC_ReqCraftDefenseWeaponWithGoldCoin_data)

#define REC_RspCraftDefenseWeaponWithGoldCoin_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(int64_t, EndTick, NONE)
CLIENT_RECORD(RspCraftDefenseWeaponWithGoldCoin_data, REC_RspCraftDefenseWeaponWithGoldCoin_data)

#define REC_ReqCraftDefenseWeaponImmediately_data(F) \
  F(std::shared_ptr<::packet_client2continent::DefenseWeaponObj>, DefenseWeapon, NEW)
CLIENT_RECORD(ReqCraftDefenseWeaponImmediately_data, REC_ReqCraftDefenseWeaponImmediately_data)

#define REC_RspCraftDefenseWeaponImmediately_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspCraftDefenseWeaponImmediately_data, REC_RspCraftDefenseWeaponImmediately_data)

#define REC_ReqFinishCraftDefenseWeapon_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqFinishCraftDefenseWeapon_data, REC_ReqFinishCraftDefenseWeapon_data)

#define REC_RspFinishCraftDefenseWeapon_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspFinishCraftDefenseWeapon_data, REC_RspFinishCraftDefenseWeapon_data)

#define REC_ReqCollectDefenseWeapon_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqCollectDefenseWeapon_data, REC_ReqCollectDefenseWeapon_data)

#define REC_RspCollectDefenseWeapon_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::shared_ptr<::packet_client2continent::DefenseWeaponObj>, CraftDefenseWeapon, NEW) \
  F(std::optional<std::vector<::packet_client2continent::DefenseWeaponObj>>, TotalDefenseWeapon, EMPTY)
CLIENT_RECORD(RspCollectDefenseWeapon_data, REC_RspCollectDefenseWeapon_data)

#define REC_ReqDiscardDefenseWeapon_data(F) \
  F(std::shared_ptr<::packet_client2continent::DefenseWeaponObj>, DefenseWeapon, NEW)
CLIENT_RECORD(ReqDiscardDefenseWeapon_data, REC_ReqDiscardDefenseWeapon_data)

#define REC_RspDiscardDefenseWeapon_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspDiscardDefenseWeapon_data, REC_RspDiscardDefenseWeapon_data)

#define REC_ReqCancelCraftDefenseWeapon_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqCancelCraftDefenseWeapon_data, REC_ReqCancelCraftDefenseWeapon_data)

#define REC_RspCancelCraftDefenseWeapon_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspCancelCraftDefenseWeapon_data, REC_RspCancelCraftDefenseWeapon_data)

#define REC_ReqAccelerateTraining_data(F) \
  F(int32_t, BuildingPos, NONE) \
  F(std::shared_ptr<::packet_client2continent::InvenItem>, UseItem, NEW)
CLIENT_RECORD(ReqAccelerateTraining_data, REC_ReqAccelerateTraining_data)

#define REC_RspAccelerateTraining_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspAccelerateTraining_data, REC_RspAccelerateTraining_data)

#define REC_ReqAccelerateTreatment_data(F) \
  F(std::shared_ptr<::packet_client2continent::InvenItem>, UseItem, NEW)
CLIENT_RECORD(ReqAccelerateTreatment_data, REC_ReqAccelerateTreatment_data)

#define REC_RspAccelerateTreatment_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspAccelerateTreatment_data, REC_RspAccelerateTreatment_data)

#define REC_ReqAccelerateCraftDefenseWeapon_data(F) \
  F(std::shared_ptr<::packet_client2continent::InvenItem>, UseItem, NEW)
CLIENT_RECORD(ReqAccelerateCraftDefenseWeapon_data, REC_ReqAccelerateCraftDefenseWeapon_data)

#define REC_RspAccelerateCraftDefenseWeapon_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspAccelerateCraftDefenseWeapon_data, REC_RspAccelerateCraftDefenseWeapon_data)

#define REC_ReqTreatTroop_data(F) \
  F(std::optional<std::vector<::packet_client2continent::UnitObj>>, Units, EMPTY)
CLIENT_RECORD(ReqTreatTroop_data, REC_ReqTreatTroop_data)

#define REC_RspTreatTroop_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(int64_t, EndTick, NONE)
CLIENT_RECORD(RspTreatTroop_data, REC_RspTreatTroop_data)

#define REC_ReqTreatTroopWithGoldCoin_data(F) \
  F(std::optional<std::vector<::packet_client2continent::UnitObj>>, Units, EMPTY)
CLIENT_RECORD(ReqTreatTroopWithGoldCoin_data, REC_ReqTreatTroopWithGoldCoin_data)

#define REC_RspTreatTroopWithGoldCoin_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(int64_t, EndTick, NONE)
CLIENT_RECORD(RspTreatTroopWithGoldCoin_data, REC_RspTreatTroopWithGoldCoin_data)

#define REC_ReqTreatTroopImmediately_data(F) \
  F(std::optional<std::vector<::packet_client2continent::UnitObj>>, Units, EMPTY)
CLIENT_RECORD(ReqTreatTroopImmediately_data, REC_ReqTreatTroopImmediately_data)

#define REC_RspTreatTroopImmediately_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspTreatTroopImmediately_data, REC_RspTreatTroopImmediately_data)

#define REC_ReqFinishTreatment_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqFinishTreatment_data, REC_ReqFinishTreatment_data)

#define REC_RspFinishTreatment_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspFinishTreatment_data, REC_RspFinishTreatment_data)

#define REC_ReqCancelTreatment_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqCancelTreatment_data, REC_ReqCancelTreatment_data)

#define REC_RspCancelTreatment_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspCancelTreatment_data, REC_RspCancelTreatment_data)

#define REC_ReqDismissTroopWaitTreatmentTroop_data(F) \
  F(std::shared_ptr<::packet_client2continent::UnitObj>, Unit, NEW)
CLIENT_RECORD(ReqDismissTroopWaitTreatmentTroop_data, REC_ReqDismissTroopWaitTreatmentTroop_data)

#define REC_RspDismissTroopWaitTreatmentTroop_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspDismissTroopWaitTreatmentTroop_data, REC_RspDismissTroopWaitTreatmentTroop_data)

#define REC_ReqCollectTreatedTroop_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqCollectTreatedTroop_data, REC_ReqCollectTreatedTroop_data)

#define REC_RspCollectTreatedTroop_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspCollectTreatedTroop_data, REC_RspCollectTreatedTroop_data)

#define REC_ReqGetRestingPlaceInfo_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetRestingPlaceInfo_data, REC_ReqGetRestingPlaceInfo_data)

#define REC_RspGetRestingPlaceInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::UnitObj>>, SpiritUnits, EMPTY) \
  F(int64_t, MaxSpirit, NONE) \
  F(int64_t, CurrentHolyWater, NONE) \
  F(int64_t, MaxHolyWater, NONE) \
  F(int64_t, LastRechargeTick, NONE)
CLIENT_RECORD(RspGetRestingPlaceInfo_data, REC_RspGetRestingPlaceInfo_data)

#define REC_ReqRiseSpirit_data(F) \
  F(std::optional<std::vector<::packet_client2continent::UnitObj>>, Units, EMPTY) \
  F(bool, IsUseCoint, NONE)
CLIENT_RECORD(ReqRiseSpirit_data, REC_ReqRiseSpirit_data)

#define REC_RspRiseSpirit_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspRiseSpirit_data, REC_RspRiseSpirit_data)

#define REC_ReqRiseSpiritWithGoldCoin_data(F) \
  F(std::optional<std::vector<::packet_client2continent::UnitObj>>, Units, EMPTY) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqRiseSpiritWithGoldCoin_data, REC_ReqRiseSpiritWithGoldCoin_data)

#define REC_RspRiseSpiritWithGoldCoin_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspRiseSpiritWithGoldCoin_data, REC_RspRiseSpiritWithGoldCoin_data)

#define REC_ReqDismissSpirit_data(F) \
  F(std::optional<std::vector<::packet_client2continent::UnitObj>>, Units, EMPTY)
CLIENT_RECORD(ReqDismissSpirit_data, REC_ReqDismissSpirit_data)

#define REC_RspDismissSpirit_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspDismissSpirit_data, REC_RspDismissSpirit_data)

#define REC_ReqMyTownTrainingInfoList_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqMyTownTrainingInfoList_data, REC_ReqMyTownTrainingInfoList_data)

#define REC_RspMyTownTrainingInfoList_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::TownTrainingInfo>>, InfoList, EMPTY)
CLIENT_RECORD(RspMyTownTrainingInfoList_data, REC_RspMyTownTrainingInfoList_data)

#define REC_ReqMyTownTreatmentInfo_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqMyTownTreatmentInfo_data, REC_ReqMyTownTreatmentInfo_data)

#define REC_RspMyTownTreatmentInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::shared_ptr<::packet_client2continent::TownTreatmentInfo>, Info, NEW)
CLIENT_RECORD(RspMyTownTreatmentInfo_data, REC_RspMyTownTreatmentInfo_data)

// clang-format on

}  // namespace packet_client2continent
