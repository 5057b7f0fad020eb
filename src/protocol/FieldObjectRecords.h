// Shared records of the continent map: viewport objects, detail pages of alliance buildings and
// wonders, marches staying on the map, a neighbouring lord's profile.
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
#include "protocol/AllianceRecords.h"
#include "protocol/CoreRecords.h"
#include "protocol/SocialRecords.h"

namespace packet_client2continent {

// clang-format off

#define REC_FieldFarmShortInfo(F) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY) \
  F(uint8_t, Level, NONE) \
  F(uint16_t, Type, NONE) \
  F(std::shared_ptr<::packet_client2continent::Resource>, RemainResource, NEW) \
  F(std::optional<std::string>, OccupyingMarchUUID, NONE) \
  F(std::optional<std::string>, OccupierLordUUID, NONE) \
  F(uint8_t, OccupierLordTownLv, NONE) \
  F(std::optional<std::vector<uint16_t>>, OccupyingTroopTypeList, EMPTY) \
  F(std::optional<std::string>, LordNickname, NONE) \
  F(uint16_t, LordGreatmanType, NONE) \
  F(int64_t, GatherStartTick, NONE) \
  F(int64_t, GatherEndTick, NONE) \
  F(float, GatheringWeightPerSec, NONE) \
  F(std::optional<std::string>, AllianceUUID, NONE) \
  F(std::optional<std::string>, AllianceInitial, NONE)
// Expands the field list above into the record type; the same list is expanded again by
// CLIENT_RECORD_DEFINE in the source file, so a field is added, removed or reordered only in the
// list. Because Pos starts engaged, has_value() being true does not mean that coordinates are
// present: check the size before indexing. The strings marked NONE start disengaged, so test them
// before dereferencing. A fresh record thus has an empty Pos, Level 0, no OccupierLordUUID and a
// non-null RemainResource. Copying that shared_ptr shares one Resource, so a change through either
// pointer shows through both.
CLIENT_RECORD(FieldFarmShortInfo, REC_FieldFarmShortInfo)

#define REC_FieldMonsterShortInfo(F) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY) \
  F(uint8_t, Level, NONE) \
  F(uint16_t, Type, NONE)
CLIENT_RECORD(FieldMonsterShortInfo, REC_FieldMonsterShortInfo)

#define REC_FieldRaidMonsterShortInfo(F) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY) \
  F(uint16_t, RaidMonsterType, NONE) \
  F(uint8_t, Level, NONE)
CLIENT_RECORD(FieldRaidMonsterShortInfo, REC_FieldRaidMonsterShortInfo)

#define REC_FieldRaidMonsterDetailInfo(F) \
  F(uint16_t, RaidMonsterType, NONE) \
  F(uint8_t, Level, NONE)
CLIENT_RECORD(FieldRaidMonsterDetailInfo, REC_FieldRaidMonsterDetailInfo)

#define REC_FieldTreasureBoxShortInfo(F) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY) \
  F(uint8_t, Level, NONE) \
  F(int64_t, LifeStartTick, NONE)
CLIENT_RECORD(FieldTreasureBoxShortInfo, REC_FieldTreasureBoxShortInfo)

#define REC_FieldRuinsShortInfo(F) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY) \
  F(int64_t, LifeStartTick, NONE) \
  F(int64_t, LifeEndTick, NONE)
CLIENT_RECORD(FieldRuinsShortInfo, REC_FieldRuinsShortInfo)

#define REC_FieldBanditNestShortInfo(F) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY) \
  F(uint8_t, Level, NONE) \
  F(std::optional<std::vector<uint16_t>>, EliteBanditList, EMPTY) \
  F(int64_t, LifeStartTick, NONE) \
  F(bool, CanSendMarch, NONE)
CLIENT_RECORD(FieldBanditNestShortInfo, REC_FieldBanditNestShortInfo)

#define REC_LeaderBuffInfo(F) \
  F(uint16_t, LeaderBuffType, NONE) \
  F(int64_t, LeaderBuffEndTick, NONE)
CLIENT_RECORD(LeaderBuffInfo, REC_LeaderBuffInfo)

#define REC_FieldAllianceWonderShortInfo(F) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY) \
  F(uint8_t, Level, NONE) \
  F(uint16_t, Type, NONE) \
  F(float, Durability, NONE) \
  F(float, RemainWorkAmount, NONE) \
  F(uint16_t, StateType, NONE) \
  F(int64_t, CurrentStateStartTick, NONE) \
  F(int64_t, CurrentStateEndTick, NONE) \
  F(int64_t, ConstructedTick, NONE) \
  F(float, CurrentWorkerWps, NONE) \
  F(std::shared_ptr<::packet_client2continent::LeaderBuffInfo>, LeaderBuffInfo, NEW) \
  F(std::optional<std::string>, OwnerAllianceUUID, NONE) \
  F(std::optional<std::string>, OwnerAllianceInitial, NONE) \
  F(std::optional<std::string>, OwnerAllianceName, NONE) \
  F(std::optional<std::vector<::packet_client2continent::AllianceSymbolOptionData>>, OwnerAllianceSymbol, EMPTY) \
  F(uint16_t, OwnerAllianceNationFlag, NONE) \
  F(std::optional<std::string>, OccupierLordUUID, NONE) \
  F(std::optional<std::string>, OccupierLordNickname, NONE) \
  F(uint16_t, OccupierLordGreatmanType, NONE) \
  F(std::optional<std::string>, OccupierAllianceUUID, NONE) \
  F(std::optional<std::string>, OccupierAllianceInitial, NONE) \
  F(std::optional<std::string>, OccupierAllianceName, NONE) \
  F(std::optional<std::vector<::packet_client2continent::AllianceSymbolOptionData>>, OccupierAllianceSymbol, EMPTY)
CLIENT_RECORD(FieldAllianceWonderShortInfo, REC_FieldAllianceWonderShortInfo)

#define REC_OccupyingMarchInfo(F) \
  F(std::optional<std::string>, MarchUUID, NONE) \
  F(std::optional<std::string>, LordUUID, NONE) \
  F(std::optional<std::string>, LordNickname, NONE) \
  F(uint16_t, LordGreatmanType, NONE) \
  F(std::optional<std::string>, AllianceInitial, NONE) \
  F(uint8_t, EmbassyLv, NONE) \
  F(int32_t, MaxStayTroopCnt, NONE) \
  F(std::optional<std::vector<::packet_client2continent::UnitObj>>, Units, EMPTY)
CLIENT_RECORD(OccupyingMarchInfo, REC_OccupyingMarchInfo)

#define REC_FieldAllianceWonderDetailInfo(F) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY) \
  F(uint8_t, Level, NONE) \
  F(uint16_t, Type, NONE) \
  F(float, Durability, NONE) \
  F(float, RemainWorkAmount, NONE) \
  F(uint16_t, StateType, NONE) \
  F(int64_t, CurrentStateStartTick, NONE) \
  F(int64_t, CurrentStateEndTick, NONE) \
  F(float, CurrentWorkerWps, NONE) \
  F(std::optional<std::string>, OwnerAllianceUUID, NONE) \
  F(std::optional<std::string>, OwnerAllianceInitial, NONE) \
  F(std::optional<std::string>, OccupierLord, NONE) \
  F(std::optional<std::string>, OccupierLordNickname, NONE) \
  F(std::shared_ptr<::packet_client2continent::LeaderBuffInfo>, LeaderBuffInfo, NEW) \
  F(std::optional<std::vector<::packet_client2continent::OccupyingMarchInfo>>, OccupyingMarchInfoList, EMPTY)
CLIENT_RECORD(FieldAllianceWonderDetailInfo, REC_FieldAllianceWonderDetailInfo)

#define REC_FieldAllianceFortressShortInfo(F) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY) \
  F(uint8_t, Level, NONE) \
  F(uint16_t, Type, NONE) \
  F(std::optional<std::string>, FortressName, NONE) \
  F(float, Durability, NONE) \
  F(float, RemainWorkAmount, NONE) \
  F(uint16_t, FortressStateType, NONE) \
  F(int64_t, CurrentStateStartTick, NONE) \
  F(int64_t, CurrentStateEndTick, NONE) \
  F(float, CurrentWorkerWps, NONE) \
  F(int64_t, ConstructedTick, NONE) \
  F(std::shared_ptr<::packet_client2continent::LeaderBuffInfo>, LeaderBuffInfo, NEW) \
  F(std::optional<std::string>, OwnerAllianceUUID, NONE) \
  F(std::optional<std::string>, OwnerAllianceInitial, NONE) \
  F(std::optional<std::string>, OwnerAllianceName, NONE) \
  F(std::optional<std::vector<::packet_client2continent::AllianceSymbolOptionData>>, OwnerAllianceSymbol, EMPTY) \
  F(uint16_t, OwnerAllianceNationFlag, NONE) \
  F(std::optional<std::string>, OccupierLordUUID, NONE) \
  F(std::optional<std::string>, OccupierLordNickname, NONE) \
  F(uint16_t, OccupierLordGreatmanType, NONE) \
  F(std::optional<std::string>, OccupierAllianceUUID, NONE) \
  F(std::optional<std::string>, OccupierAllianceInitial, NONE) \
  F(std::optional<std::string>, OccupierAllianceName, NONE) \
  F(std::optional<std::vector<::packet_client2continent::AllianceSymbolOptionData>>, OccupierAllianceSymbol, EMPTY)
CLIENT_RECORD(FieldAllianceFortressShortInfo, REC_FieldAllianceFortressShortInfo)

#define REC_FieldAllianceFortressDetailInfo(F) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY) \
  F(uint8_t, Level, NONE) \
  F(uint16_t, Type, NONE) \
  F(std::optional<std::string>, FortressName, NONE) \
  F(float, Durability, NONE) \
  F(uint16_t, FortressStateType, NONE) \
  F(int64_t, CurrentStateStartTick, NONE) \
  F(int64_t, CurrentStateEndTick, NONE) \
  F(float, CurrentWorkerWps, NONE) \
  F(float, RemainWorkAmount, NONE) \
  F(std::optional<std::string>, OwnerAllianceUUID, NONE) \
  F(std::optional<std::string>, OwnerAllianceInitial, NONE) \
  F(std::optional<std::string>, OccupierLord, NONE) \
  F(std::optional<std::string>, OccupierLordNickname, NONE) \
  F(std::shared_ptr<::packet_client2continent::LeaderBuffInfo>, LeaderBuffInfo, NEW) \
  F(std::optional<std::vector<::packet_client2continent::OccupyingMarchInfo>>, OccupyingMarchInfoList, EMPTY)
CLIENT_RECORD(FieldAllianceFortressDetailInfo, REC_FieldAllianceFortressDetailInfo)

#define REC_FieldAllianceFarmShortInfo(F) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY) \
  F(uint8_t, Level, NONE) \
  F(uint16_t, Type, NONE) \
  F(uint16_t, ResourceType, NONE) \
  F(int64_t, RemainResourceAmount, NONE) \
  F(float, RemainWorkAmount, NONE) \
  F(float, TotalFarmingSpeed, NONE) \
  F(uint16_t, FarmStateType, NONE) \
  F(int64_t, CurrentStateStartTick, NONE) \
  F(int64_t, CurrentStateEndTick, NONE) \
  F(float, CurrentWorkerWps, NONE) \
  F(std::optional<std::string>, OwnerAllianceUUID, NONE) \
  F(std::optional<std::string>, OwnerAllianceInitial, NONE) \
  F(std::optional<std::string>, OwnerAllianceName, NONE)
CLIENT_RECORD(FieldAllianceFarmShortInfo, REC_FieldAllianceFarmShortInfo)

#define REC_FarmingInfo(F) \
  F(int64_t, StartTick, NONE) \
  F(int64_t, EndTick, NONE) \
  F(float, GatheringAmountPerSec, NONE) \
  F(int64_t, GainAmount, NONE)
CLIENT_RECORD(FarmingInfo, REC_FarmingInfo)

#define REC_FieldAllianceFarmDetailInfo(F) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY) \
  F(uint8_t, Level, NONE) \
  F(uint16_t, Type, NONE) \
  F(uint16_t, ResourceType, NONE) \
  F(int64_t, RemainResourceAmount, NONE) \
  F(float, TotalFarmingSpeed, NONE) \
  F(float, RemainWorkAmount, NONE) \
  F(uint16_t, FarmStateType, NONE) \
  F(int64_t, CurrentStateStartTick, NONE) \
  F(int64_t, CurrentStateEndTick, NONE) \
  F(float, CurrentWorkerWps, NONE) \
  F(std::optional<std::string>, OwnerAllianceUUID, NONE) \
  F(std::optional<std::string>, OwnerAllianceInitial, NONE) \
  F(std::optional<std::string>, OccupierLord, NONE) \
  F(std::optional<std::string>, OccupierLordNickname, NONE) \
  F(uint16_t, OccupierLordGreatmanType, NONE) \
  F(std::optional<std::vector<::packet_client2continent::OccupyingMarchInfo>>, OccupyingMarchInfoList, EMPTY) \
  F(std::shared_ptr<::packet_client2continent::FarmingInfo>, MyFarmingInfo, NEW)
CLIENT_RECORD(FieldAllianceFarmDetailInfo, REC_FieldAllianceFarmDetailInfo)

#define REC_FieldAllianceMonsterShortInfo(F) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY) \
  F(uint8_t, Level, NONE) \
  F(float, RemainWorkAmount, NONE) \
  F(uint16_t, StateType, NONE) \
  F(int64_t, CurrentStateStartTick, NONE) \
  F(int64_t, CurrentStateEndTick, NONE) \
  F(float, CurrentWorkerWps, NONE) \
  F(std::optional<std::string>, OwnerAllianceUUID, NONE) \
  F(std::optional<std::string>, OwnerAllianceInitial, NONE) \
  F(std::optional<std::string>, OwnerAllianceName, NONE) \
  F(int32_t, AllianceMonsterLevel, NONE) \
  F(int64_t, AllianceMonsterStartTick, NONE) \
  F(int64_t, CurrentMonsterPower, NONE)
CLIENT_RECORD(FieldAllianceMonsterShortInfo, REC_FieldAllianceMonsterShortInfo)

#define REC_FieldAllianceDepotShortInfo(F) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY) \
  F(uint8_t, Level, NONE) \
  F(float, RemainWorkAmount, NONE) \
  F(uint16_t, DepotStateType, NONE) \
  F(int64_t, CurrentStateStartTick, NONE) \
  F(int64_t, CurrentStateEndTick, NONE) \
  F(float, CurrentWorkerWps, NONE) \
  F(std::optional<std::string>, OwnerAllianceUUID, NONE) \
  F(std::optional<std::string>, OwnerAllianceInitial, NONE) \
  F(std::optional<std::string>, OwnerAllianceName, NONE)
CLIENT_RECORD(FieldAllianceDepotShortInfo, REC_FieldAllianceDepotShortInfo)

#define REC_FieldPalaceObjShortInfo(F) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY) \
  F(uint16_t, FOType, NONE) \
  F(int64_t, BallistaShotTick, NONE) \
  F(int64_t, OccupierChangeTick, NONE) \
  F(std::shared_ptr<::packet_client2continent::LeaderBuffInfo>, LeaderBuffInfo, NEW) \
  F(std::optional<std::string>, OccupierLordUUID, NONE) \
  F(std::optional<std::string>, OccupierNickname, NONE) \
  F(uint16_t, OccupierGreatmanType, NONE) \
  F(std::optional<std::string>, AllianceUUID, NONE) \
  F(std::optional<std::string>, AllianceName, NONE) \
  F(std::optional<std::string>, AllianceInitial, NONE) \
  F(std::optional<std::vector<::packet_client2continent::AllianceSymbolOptionData>>, AllianceSymbolType, EMPTY) \
  F(uint16_t, AllianceNationFlag, NONE)
CLIENT_RECORD(FieldPalaceObjShortInfo, REC_FieldPalaceObjShortInfo)

#define REC_FieldAllianceMonsterDetailInfo(F) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY) \
  F(uint8_t, Level, NONE) \
  F(uint16_t, Type, NONE) \
  F(float, RemainWorkAmount, NONE) \
  F(uint16_t, StateType, NONE) \
  F(int64_t, CurrentStateStartTick, NONE) \
  F(int64_t, CurrentStateEndTick, NONE) \
  F(float, CurrentWorkerWps, NONE) \
  F(std::optional<std::string>, OwnerAllianceUUID, NONE) \
  F(std::optional<std::string>, OwnerAllianceInitial, NONE) \
  F(std::optional<std::string>, OccupierLord, NONE) \
  F(std::optional<std::string>, OccupierLordNickname, NONE) \
  F(int32_t, SummonableMonsterMaxLevel, NONE) \
  F(int32_t, AllianceMonsterLevel, NONE) \
  F(int64_t, AllianceMonsterStartTick, NONE) \
  F(int64_t, CurrentMonsterPower, NONE) \
  F(std::optional<std::vector<::packet_client2continent::OccupyingMarchInfo>>, OccupyingMarchInfoList, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::LordShortInfo>>, AttackedLords, EMPTY)
CLIENT_RECORD(FieldAllianceMonsterDetailInfo, REC_FieldAllianceMonsterDetailInfo)

#define REC_StoredDepotInfo(F) \
  F(int64_t, AllianceTotalStoredAmount, NONE) \
  F(int32_t, AllianceTotalStoredMemberCount, NONE) \
  F(std::optional<std::vector<::packet_client2continent::LordShortInfo>>, StoredMemberShortInfoList, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::Resource>>, AlliancePublicWallet, EMPTY) \
  F(int32_t, AllianceBrick, NONE) \
  F(std::optional<std::vector<::packet_client2continent::Resource>>, StoredWallet, EMPTY) \
  F(int64_t, CurrentDailyStoredAmount, NONE)
CLIENT_RECORD(StoredDepotInfo, REC_StoredDepotInfo)

#define REC_FieldAllianceDepotDetailInfo(F) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY) \
  F(uint8_t, Level, NONE) \
  F(uint16_t, Type, NONE) \
  F(float, RemainWorkAmount, NONE) \
  F(uint16_t, DepotStateType, NONE) \
  F(int64_t, CurrentStateStartTick, NONE) \
  F(int64_t, CurrentStateEndTick, NONE) \
  F(float, CurrentWorkerWps, NONE) \
  F(std::optional<std::string>, OwnerAllianceUUID, NONE) \
  F(std::optional<std::string>, OwnerAllianceInitial, NONE) \
  F(std::optional<std::string>, OccupierLord, NONE) \
  F(std::optional<std::string>, OccupierLordNickname, NONE) \
  F(std::optional<std::vector<::packet_client2continent::OccupyingMarchInfo>>, OccupyingMarchInfoList, EMPTY) \
  F(std::shared_ptr<::packet_client2continent::StoredDepotInfo>, MyStoredDepotInfo, NEW)
CLIENT_RECORD(FieldAllianceDepotDetailInfo, REC_FieldAllianceDepotDetailInfo)

#define REC_MyFieldRuinsDetailInfo(F) \
  F(std::optional<std::string>, MarchUUID, NONE) \
  F(int32_t, RandomRewardStartedIndex, NONE) \
  F(int64_t, ExploreStartTick, NONE) \
  F(int64_t, ExploreEndTick, NONE)
CLIENT_RECORD(MyFieldRuinsDetailInfo, REC_MyFieldRuinsDetailInfo)

#define REC_MyFieldFarmGatheringInfo(F) \
  F(std::optional<std::string>, MarchUUID, NONE) \
  F(int64_t, StartTick, NONE) \
  F(int64_t, EndTick, NONE)
CLIENT_RECORD(MyFieldFarmGatheringInfo, REC_MyFieldFarmGatheringInfo)

#define REC_MyFieldCampOccupyingInfo(F) \
  F(std::optional<std::string>, MarchUUID, NONE)
CLIENT_RECORD(MyFieldCampOccupyingInfo, REC_MyFieldCampOccupyingInfo)

#define REC_MyFieldTownTroopSupportInfo(F) \
  F(std::optional<std::string>, MarchUUID, NONE)
CLIENT_RECORD(MyFieldTownTroopSupportInfo, REC_MyFieldTownTroopSupportInfo)

#define REC_MyFieldPalaceObjOccupyingInfo(F) \
  F(std::optional<std::string>, MarchUUID, NONE)
CLIENT_RECORD(MyFieldPalaceObjOccupyingInfo, REC_MyFieldPalaceObjOccupyingInfo)

#define REC_MyFieldAllianceWonderOccupyingInfo(F) \
  F(std::optional<std::string>, MarchUUID, NONE) \
  F(uint16_t, StateType, NONE) \
  F(int64_t, CurrentStateStartTick, NONE) \
  F(int64_t, CurrentStateEndTick, NONE)
CLIENT_RECORD(MyFieldAllianceWonderOccupyingInfo, REC_MyFieldAllianceWonderOccupyingInfo)

#define REC_MyFieldAllianceFortressOccupyingInfo(F) \
  F(std::optional<std::string>, MarchUUID, NONE) \
  F(uint16_t, FortressStateType, NONE) \
  F(int64_t, CurrentStateStartTick, NONE) \
  F(int64_t, CurrentStateEndTick, NONE)
CLIENT_RECORD(MyFieldAllianceFortressOccupyingInfo, REC_MyFieldAllianceFortressOccupyingInfo)

#define REC_MyFieldAllianceFarmOccupyingInfo(F) \
  F(std::optional<std::string>, MarchUUID, NONE) \
  F(uint16_t, FarmStateType, NONE) \
  F(int64_t, CurrentStateStartTick, NONE) \
  F(int64_t, CurrentStateEndTick, NONE)
CLIENT_RECORD(MyFieldAllianceFarmOccupyingInfo, REC_MyFieldAllianceFarmOccupyingInfo)

#define REC_MyFieldAllianceDepotOccupyingInfo(F) \
  F(std::optional<std::string>, MarchUUID, NONE) \
  F(uint16_t, DepotStateType, NONE) \
  F(int64_t, CurrentStateStartTick, NONE) \
  F(int64_t, CurrentStateEndTick, NONE)
CLIENT_RECORD(MyFieldAllianceDepotOccupyingInfo, REC_MyFieldAllianceDepotOccupyingInfo)

#define REC_MyFieldAllianceMonsterOccupyingInfo(F) \
  F(std::optional<std::string>, MarchUUID, NONE) \
  F(uint16_t, DepotStateType, NONE) \
  F(int64_t, CurrentStateStartTick, NONE) \
  F(int64_t, CurrentStateEndTick, NONE)
CLIENT_RECORD(MyFieldAllianceMonsterOccupyingInfo, REC_MyFieldAllianceMonsterOccupyingInfo)

#define REC_FieldTownShortInfo(F) \
  F(std::optional<std::string>, TownUUID, NONE) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY) \
  F(std::optional<std::string>, LordID, NONE) \
  F(std::optional<std::string>, LordNickname, NONE) \
  F(uint16_t, LordGreatmanType, NONE) \
  F(std::optional<std::vector<::packet_client2continent::Effect>>, LordEffectList, EMPTY) \
  F(uint8_t, CastleLevel, NONE) \
  F(std::optional<std::string>, AllianceUUID, NONE) \
  F(std::optional<std::string>, AllianceInitial, NONE) \
  F(std::optional<std::vector<::packet_client2continent::AllianceSymbolOptionData>>, AllianceSymbol, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::Effect>>, AllianceEffectList, EMPTY) \
  F(uint16_t, NationType, NONE) \
  F(bool, IsShieldOn, NONE) \
  F(bool, Fire, NONE) \
  F(uint64_t, DecorationFlag, NONE)
CLIENT_RECORD(FieldTownShortInfo, REC_FieldTownShortInfo)

#define REC_FieldCampShortInfo(F) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY) \
  F(std::optional<std::string>, OccupierLordUUID, NONE) \
  F(std::optional<std::string>, LordNickname, NONE) \
  F(uint16_t, LordGreatmanType, NONE) \
  F(std::optional<std::string>, AllianceUUID, NONE) \
  F(std::optional<std::string>, AllianceInitial, NONE)
CLIENT_RECORD(FieldCampShortInfo, REC_FieldCampShortInfo)

#define REC_ContinentMinimapInfo(F) \
  F(int32_t, ContinentNumber, NONE) \
  F(std::shared_ptr<::packet_client2continent::FieldPos>, AlLeaderTownPos, NEW) \
  F(std::optional<std::vector<::packet_client2continent::FieldPos>>, AlMemberTownPos, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::FieldPos>>, AlFortressPosInfo, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::FieldPos>>, RaidMonsterPosInfo, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::FieldPos>>, WonderPosList, EMPTY)
CLIENT_RECORD(ContinentMinimapInfo, REC_ContinentMinimapInfo)

#define REC_SearchFOPos(F) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY)
CLIENT_RECORD(SearchFOPos, REC_SearchFOPos)

#define REC_MarchLinePos(F) \
  F(std::optional<std::vector<float>>, Pos, EMPTY)
CLIENT_RECORD(MarchLinePos, REC_MarchLinePos)

#define REC_NeighborLordInfo(F) \
  F(std::optional<std::string>, Nickname, NONE) \
  F(uint16_t, MainGreatManType, NONE) \
  F(uint8_t, LordLevel, NONE) \
  F(uint8_t, TownLevel, NONE) \
  F(int64_t, Power, NONE) \
  F(int32_t, TotalCompleteAchievementCount, NONE) \
  F(std::shared_ptr<::packet_client2continent::ActiveMedalInfo>, ActiveMedalInfo, NEW) \
  F(std::optional<std::string>, AllianceUUID, NONE) \
  F(std::optional<std::string>, AllianceInitial, NONE) \
  F(int32_t, BattleVictories, NONE) \
  F(int32_t, BattleLosses, NONE) \
  F(int32_t, TownAttackVictories, NONE) \
  F(int32_t, TownAttackLosses, NONE) \
  F(int32_t, TownDefenseVictories, NONE) \
  F(int64_t, KillUnitCount, NONE) \
  F(int64_t, DeathUnitCount, NONE) \
  F(int64_t, TreatmentUnitCount, NONE) \
  F(bool, IsShowArtifact, NONE) \
  F(std::optional<std::vector<::packet_client2continent::NeighborEquipArtifactInfo>>, EquipArtifactList, EMPTY) \
  F(bool, IsShowGreatman, NONE) \
  F(std::optional<std::vector<::packet_client2continent::GreatmanShortInfo>>, GreatmanShortInfoList, EMPTY) \
  F(int64_t, PopularPoint, NONE) \
  F(int64_t, PassionPoint, NONE)
CLIENT_RECORD(NeighborLordInfo, REC_NeighborLordInfo)

// clang-format on

}  // namespace packet_client2continent

namespace protocol {

// Every record declared above, in declared order.
std::span<const ::base::RecordDesc* const> FieldObjectRecordDescs() noexcept;

}  // namespace protocol
