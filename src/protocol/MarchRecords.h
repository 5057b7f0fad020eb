// Shared records of marches and rallies: march lines, the lord's marches, viewport marches,
// watch-tower sightings and the alliance war board.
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
#include "protocol/CoreRecords.h"
#include "protocol/FieldObjectRecords.h"

namespace packet_client2continent {

// clang-format off

#define REC_MarchLineInfo(F) \
  F(int64_t, BaseDuration, NONE) \
  F(int64_t, BeginTick, NONE) \
  F(int64_t, EndTick, NONE) \
  F(std::shared_ptr<::packet_client2continent::MarchLinePos>, PosFrom, NEW) \
  F(std::shared_ptr<::packet_client2continent::MarchLinePos>, PosTo, NEW) \
  F(std::shared_ptr<::packet_client2continent::MarchLinePos>, CurrentPos, NEW)
// A default line already holds three position records of its own, yet its three tick and duration
// fields are zero, so a non-null Line does not show that a march has a real path. With BeginTick 0
// and EndTick 0 the span between them is 0, and code that turns a current tick into a fraction of
// the way must rule that out before dividing by it or by BaseDuration. This record has to stay
// ahead of the march, watch-tower and war records below, because their field lists name it and
// those names are looked up where each record is declared.
CLIENT_RECORD(MarchLineInfo, REC_MarchLineInfo)

#define REC_SingleMarchInfo(F) \
  F(std::optional<std::string>, MarchUUID, NONE) \
  F(std::shared_ptr<::packet_client2continent::TroopObj>, Troop, NEW) \
  F(uint16_t, CurrentState, NONE) \
  F(int64_t, StateChangedTick, NONE) \
  F(uint16_t, Purpose, NONE) \
  F(uint16_t, FOType, NONE) \
  F(std::optional<std::vector<int32_t>>, DstPos, EMPTY) \
  F(std::shared_ptr<::packet_client2continent::MarchLineInfo>, Line, NEW) \
  F(std::shared_ptr<::packet_client2continent::LeaderBuffInfo>, LeaderBuffInfo, NEW) \
  F(std::optional<std::string>, MultiMarchUUID, NONE)
CLIENT_RECORD(SingleMarchInfo, REC_SingleMarchInfo)

#define REC_MultiMarchInfo(F) \
  F(std::optional<std::string>, MultiMarchUUID, NONE) \
  F(std::optional<std::string>, CommanderLordNickname, NONE) \
  F(uint16_t, CommanderLordGreatmanType, NONE) \
  F(uint16_t, CurrentState, NONE) \
  F(uint16_t, Purpose, NONE) \
  F(uint16_t, FOType, NONE) \
  F(std::optional<std::vector<int32_t>>, DstPos, EMPTY) \
  F(int64_t, MultiMarchStartTick, NONE) \
  F(uint16_t, RallyStandbyType, NONE) \
  F(std::shared_ptr<::packet_client2continent::MarchLineInfo>, Line, NEW)
CLIENT_RECORD(MultiMarchInfo, REC_MultiMarchInfo)

#define REC_FieldSingleMarch(F) \
  F(std::optional<std::string>, MarchUUID, NONE) \
  F(std::optional<std::string>, LordID, NONE) \
  F(std::optional<std::string>, LordNickname, NONE) \
  F(uint8_t, LordTownLevel, NONE) \
  F(std::shared_ptr<::packet_client2continent::TroopObj>, Troop, NEW) \
  F(uint16_t, DstFOType, NONE) \
  F(uint16_t, CurrentState, NONE) \
  F(uint16_t, Purpose, NONE) \
  F(std::shared_ptr<::packet_client2continent::MarchLineInfo>, Line, NEW) \
  F(std::optional<std::string>, DstMultiMarchUUID, NONE) \
  F(std::optional<std::string>, AllianceUUID, NONE) \
  F(std::optional<std::string>, AllianceInitial, NONE) \
  F(uint16_t, LootedGreatmanType, NONE) \
  F(uint64_t, DecorationFlag, NONE) \
  F(uint16_t, CargoStackableType, NONE)
CLIENT_RECORD(FieldSingleMarch, REC_FieldSingleMarch)

#define REC_EntryMarchObj(F) \
  F(std::optional<std::string>, SingleMarchUUID, NONE) \
  F(std::optional<std::string>, LordNickname, NONE) \
  F(std::optional<std::vector<::packet_client2continent::UnitObj>>, Units, EMPTY)
CLIENT_RECORD(EntryMarchObj, REC_EntryMarchObj)

#define REC_FieldMultiMarch(F) \
  F(std::optional<std::string>, MultiMarchUUID, NONE) \
  F(std::optional<std::string>, LordID, NONE) \
  F(std::optional<std::string>, LordNickname, NONE) \
  F(std::optional<std::vector<::packet_client2continent::EntryMarchObj>>, EntryMarchObjs, EMPTY) \
  F(uint16_t, DstFOType, NONE) \
  F(uint16_t, CurrentState, NONE) \
  F(uint16_t, Purpose, NONE) \
  F(std::shared_ptr<::packet_client2continent::MarchLineInfo>, Line, NEW) \
  F(std::optional<std::string>, AllianceUUID, NONE) \
  F(std::optional<std::string>, AllianceInitial, NONE) \
  F(std::shared_ptr<::packet_client2continent::LeaderBuffInfo>, LeaderBuffInfo, NEW) \
  F(uint64_t, DecorationFlag, NONE)
CLIENT_RECORD(FieldMultiMarch, REC_FieldMultiMarch)

#define REC_FieldMonsterMarch(F) \
  F(std::optional<std::string>, MonsterMarchUUID, NONE) \
  F(uint16_t, MarchType, NONE) \
  F(std::optional<std::string>, MonsterMarchJson, NONE) \
  F(std::shared_ptr<::packet_client2continent::MarchLineInfo>, Line, NEW)
CLIENT_RECORD(FieldMonsterMarch, REC_FieldMonsterMarch)

#define REC_SingleMarchInfoFromWatchTower(F) \
  F(uint8_t, WatchTowerLv, NONE) \
  F(std::optional<std::string>, LordID, NONE) \
  F(std::optional<std::string>, LordNickname, NONE) \
  F(uint16_t, LordGreatmanType, NONE) \
  F(std::optional<std::string>, LordAllianceInitial, NONE) \
  F(std::optional<std::string>, LordAllianceUUID, NONE) \
  F(std::optional<std::string>, SingleMarchUUID, NONE) \
  F(uint16_t, DstFOType, NONE) \
  F(std::optional<std::vector<int32_t>>, SrcPos, EMPTY) \
  F(std::optional<std::vector<int32_t>>, DstPos, EMPTY) \
  F(std::shared_ptr<::packet_client2continent::MarchLineInfo>, Line, NEW) \
  F(std::optional<std::vector<::packet_client2continent::UnitObj>>, Units, EMPTY) \
  F(uint16_t, Purpose, NONE) \
  F(std::optional<std::vector<int32_t>>, LordTownPos, EMPTY) \
  F(uint16_t, LordNation, NONE) \
  F(uint8_t, LordTownLevel, NONE) \
  F(int32_t, LordLevel, NONE) \
  F(std::optional<std::vector<::packet_client2continent::Resource>>, Cargo, EMPTY)
CLIENT_RECORD(SingleMarchInfoFromWatchTower, REC_SingleMarchInfoFromWatchTower)

#define REC_MultiMarchInfoFromWatchTower(F) \
  F(uint8_t, WatchTowerLv, NONE) \
  F(std::optional<std::string>, LordID, NONE) \
  F(std::optional<std::string>, LordNickname, NONE) \
  F(uint16_t, LordGreatmanType, NONE) \
  F(std::optional<std::string>, LordAllianceInitial, NONE) \
  F(std::optional<std::string>, LordAllianceUUID, NONE) \
  F(std::optional<std::string>, MultiMarchUUID, NONE) \
  F(uint16_t, MultiMarchCurrentState, NONE) \
  F(uint16_t, RallyStandbyTimeType, NONE) \
  F(int64_t, MarchStartTick, NONE) \
  F(int64_t, MarchEndPredictionTick, NONE) \
  F(std::shared_ptr<::packet_client2continent::LeaderBuffInfo>, LeaderBuffInfo, NEW) \
  F(uint16_t, DstFOType, NONE) \
  F(std::optional<std::vector<int32_t>>, SrcPos, EMPTY) \
  F(std::optional<std::vector<int32_t>>, DstPos, EMPTY) \
  F(std::shared_ptr<::packet_client2continent::MarchLineInfo>, Line, NEW) \
  F(std::optional<std::vector<::packet_client2continent::UnitObj>>, Units, EMPTY) \
  F(uint16_t, Purpose, NONE) \
  F(uint16_t, LordNation, NONE) \
  F(uint8_t, LordTownLevel, NONE) \
  F(int32_t, LordLevel, NONE)
CLIENT_RECORD(MultiMarchInfoFromWatchTower, REC_MultiMarchInfoFromWatchTower)

#define REC_MonsterMarchInfoFromWatchTower(F) \
  F(std::optional<std::string>, MarchUUID, NONE) \
  F(uint8_t, WatchTowerLv, NONE) \
  F(std::optional<std::vector<int32_t>>, SrcPos, EMPTY) \
  F(std::optional<std::vector<int32_t>>, DstPos, EMPTY) \
  F(std::shared_ptr<::packet_client2continent::MarchLineInfo>, Line, NEW) \
  F(uint16_t, MarchType, NONE) \
  F(std::optional<std::string>, MonsterMarchJson, NONE)
CLIENT_RECORD(MonsterMarchInfoFromWatchTower, REC_MonsterMarchInfoFromWatchTower)

#define REC_BaseSingleWarInfo(F) \
  F(std::optional<std::string>, MarchUUID, NONE) \
  F(std::shared_ptr<::packet_client2continent::MarchLineInfo>, Line, NEW) \
  F(std::optional<std::vector<int32_t>>, SrcTownPos, EMPTY) \
  F(std::optional<std::string>, SrcLordAllianceInitial, NONE) \
  F(std::optional<std::string>, SrcLordLordNickname, NONE) \
  F(uint16_t, SrcLordLordGreatmanType, NONE)
CLIENT_RECORD(BaseSingleWarInfo, REC_BaseSingleWarInfo)

#define REC_EntryMarchInfo(F) \
  F(std::optional<std::string>, LordNickname, NONE) \
  F(uint16_t, LordLordGreatmanType, NONE) \
  F(std::optional<std::string>, SingleMarchUUID, NONE) \
  F(std::shared_ptr<::packet_client2continent::MarchLineInfo>, Line, NEW) \
  F(int32_t, TotalTroopCount, NONE) \
  F(std::optional<std::vector<::packet_client2continent::UnitObj>>, Units, EMPTY)
CLIENT_RECORD(EntryMarchInfo, REC_EntryMarchInfo)

#define REC_TownSingleWarInfo(F) \
  F(std::shared_ptr<::packet_client2continent::BaseSingleWarInfo>, BaseWarInfo, NEW) \
  F(uint8_t, DstFOLv, NONE) \
  F(std::optional<std::vector<int32_t>>, DstFieldPos, EMPTY) \
  F(uint16_t, DstNationType, NONE) \
  F(std::optional<std::string>, DstLordNickname, NONE) \
  F(uint16_t, DstLordGreatmanType, NONE) \
  F(std::optional<std::string>, DstAllianceInitial, NONE) \
  F(std::optional<std::vector<::packet_client2continent::EntryMarchInfo>>, DstSupportMarches, EMPTY)
CLIENT_RECORD(TownSingleWarInfo, REC_TownSingleWarInfo)

#define REC_CampSingleWarInfo(F) \
  F(std::shared_ptr<::packet_client2continent::BaseSingleWarInfo>, BaseWarInfo, NEW) \
  F(std::optional<std::vector<int32_t>>, DstFieldPos, EMPTY) \
  F(std::optional<std::string>, DstLordNickname, NONE) \
  F(uint16_t, DstLordGreatmanType, NONE) \
  F(std::optional<std::string>, DstAllianceInitial, NONE)
CLIENT_RECORD(CampSingleWarInfo, REC_CampSingleWarInfo)

#define REC_FarmSingleWarInfo(F) \
  F(std::shared_ptr<::packet_client2continent::BaseSingleWarInfo>, BaseWarInfo, NEW) \
  F(uint8_t, DstFOLv, NONE) \
  F(std::optional<std::vector<int32_t>>, DstFieldPos, EMPTY) \
  F(std::optional<std::string>, DstLordNickname, NONE) \
  F(uint16_t, DstLordGreatmanType, NONE) \
  F(std::optional<std::string>, DstAllianceInitial, NONE)
CLIENT_RECORD(FarmSingleWarInfo, REC_FarmSingleWarInfo)

#define REC_AllianceFortressSingleWarInfo(F) \
  F(std::shared_ptr<::packet_client2continent::BaseSingleWarInfo>, BaseWarInfo, NEW) \
  F(uint8_t, DstFOLv, NONE) \
  F(std::optional<std::vector<int32_t>>, DstFieldPos, EMPTY) \
  F(std::optional<std::string>, DstLordNickname, NONE) \
  F(uint16_t, DstLordGreatmanType, NONE) \
  F(std::optional<std::string>, DstAllianceInitial, NONE) \
  F(std::optional<std::vector<::packet_client2continent::EntryMarchInfo>>, DstSupportMarches, EMPTY) \
  F(std::shared_ptr<::packet_client2continent::LeaderBuffInfo>, LeaderBuffInfo, NEW) \
  F(std::optional<std::string>, OwnAllianceInitial, NONE) \
  F(std::optional<std::string>, OwnAllianceName, NONE) \
  F(std::optional<std::string>, FortressName, NONE)
CLIENT_RECORD(AllianceFortressSingleWarInfo, REC_AllianceFortressSingleWarInfo)

#define REC_PalaceSingleWarInfo(F) \
  F(std::shared_ptr<::packet_client2continent::BaseSingleWarInfo>, BaseWarInfo, NEW) \
  F(std::optional<std::vector<int32_t>>, DstFieldPos, EMPTY) \
  F(uint16_t, DstFOType, NONE) \
  F(std::optional<std::string>, DstLordNickname, NONE) \
  F(uint16_t, DstLordGreatmanType, NONE) \
  F(std::optional<std::string>, DstAllianceInitial, NONE) \
  F(std::optional<std::vector<::packet_client2continent::EntryMarchInfo>>, DstSupportMarches, EMPTY)
CLIENT_RECORD(PalaceSingleWarInfo, REC_PalaceSingleWarInfo)

#define REC_AllianceWonderSingleWarInfo(F) \
  F(std::shared_ptr<::packet_client2continent::BaseSingleWarInfo>, BaseWarInfo, NEW) \
  F(std::optional<std::vector<int32_t>>, DstFieldPos, EMPTY) \
  F(uint16_t, DstFOType, NONE) \
  F(std::optional<std::string>, DstLordNickname, NONE) \
  F(uint16_t, DstLordGreatmanType, NONE) \
  F(std::optional<std::string>, DstAllianceInitial, NONE) \
  F(std::optional<std::vector<::packet_client2continent::EntryMarchInfo>>, DstSupportMarches, EMPTY) \
  F(std::optional<std::string>, OwnAllianceInitial, NONE) \
  F(std::optional<std::string>, OwnAllianceName, NONE)
CLIENT_RECORD(AllianceWonderSingleWarInfo, REC_AllianceWonderSingleWarInfo)

#define REC_AllianceSingleWarInfo(F) \
  F(std::optional<std::vector<::packet_client2continent::TownSingleWarInfo>>, TownWarList, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::CampSingleWarInfo>>, CampWarList, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::FarmSingleWarInfo>>, FarmWarList, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::AllianceFortressSingleWarInfo>>, AllianceFortressWarList, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::PalaceSingleWarInfo>>, PalaceWarList, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::AllianceWonderSingleWarInfo>>, WonderWarList, EMPTY)
CLIENT_RECORD(AllianceSingleWarInfo, REC_AllianceSingleWarInfo)

#define REC_BaseMultiWarInfo(F) \
  F(std::optional<std::string>, MarchUUID, NONE) \
  F(int64_t, MarchStartTick, NONE) \
  F(uint16_t, MarchCurrentState, NONE) \
  F(uint16_t, RallyStandbyType, NONE) \
  F(int64_t, RallyEndTick, NONE) \
  F(std::shared_ptr<::packet_client2continent::LeaderBuffInfo>, LeaderBuffInfo, NEW) \
  F(uint16_t, SubTargetType, NONE) \
  F(std::shared_ptr<::packet_client2continent::MarchLineInfo>, Line, NEW) \
  F(std::optional<std::string>, SrcLordLordNickname, NONE) \
  F(uint16_t, SrcLordLordGreatmanType, NONE) \
  F(std::optional<std::string>, SrcAllianceUUID, NONE) \
  F(std::optional<std::string>, SrcAllianceInitial, NONE) \
  F(std::optional<std::vector<int32_t>>, SrcTownPos, EMPTY) \
  F(int32_t, SrcMaxTroopCount, NONE) \
  F(int32_t, SrcMaxPassengerCount, NONE) \
  F(std::optional<std::vector<::packet_client2continent::EntryMarchInfo>>, SrcEntries, EMPTY) \
  F(std::optional<std::vector<int32_t>>, DstFieldPos, EMPTY) \
  F(uint16_t, DstFOType, NONE) \
  F(uint8_t, DstFOLevel, NONE)
CLIENT_RECORD(BaseMultiWarInfo, REC_BaseMultiWarInfo)

#define REC_TownMultiWarInfo(F) \
  F(std::shared_ptr<::packet_client2continent::BaseMultiWarInfo>, BaseWarInfo, NEW) \
  F(uint8_t, DstFOLv, NONE) \
  F(std::optional<std::vector<int32_t>>, DstFieldPos, EMPTY) \
  F(uint16_t, DstNationType, NONE) \
  F(std::optional<std::string>, DstLordNickname, NONE) \
  F(uint16_t, DstLordGreatmanType, NONE) \
  F(std::optional<std::string>, DstAllianceInitial, NONE) \
  F(std::optional<std::vector<::packet_client2continent::EntryMarchInfo>>, DstSupportMarches, EMPTY)
CLIENT_RECORD(TownMultiWarInfo, REC_TownMultiWarInfo)

#define REC_RaidMonsterMultiWarInfo(F) \
  F(std::shared_ptr<::packet_client2continent::BaseMultiWarInfo>, BaseWarInfo, NEW) \
  F(uint8_t, DstFOLv, NONE) \
  F(std::optional<std::vector<int32_t>>, DstFieldPos, EMPTY) \
  F(uint16_t, DstRaidMonsterType, NONE)
CLIENT_RECORD(RaidMonsterMultiWarInfo, REC_RaidMonsterMultiWarInfo)

#define REC_BanditNestMultiWarInfo(F) \
  F(std::shared_ptr<::packet_client2continent::BaseMultiWarInfo>, BaseWarInfo, NEW) \
  F(uint8_t, DstFOLv, NONE) \
  F(std::optional<std::vector<int32_t>>, DstFieldPos, EMPTY)
CLIENT_RECORD(BanditNestMultiWarInfo, REC_BanditNestMultiWarInfo)

#define REC_AllianceFortressMultiWarInfo(F) \
  F(std::shared_ptr<::packet_client2continent::BaseMultiWarInfo>, BaseWarInfo, NEW) \
  F(uint8_t, DstFOLv, NONE) \
  F(std::optional<std::vector<int32_t>>, DstFieldPos, EMPTY) \
  F(std::optional<std::string>, DstLordNickname, NONE) \
  F(uint16_t, DstLordGreatmanType, NONE) \
  F(std::optional<std::string>, DstAllianceInitial, NONE) \
  F(std::optional<std::vector<::packet_client2continent::EntryMarchInfo>>, DstSupportMarches, EMPTY) \
  F(std::shared_ptr<::packet_client2continent::LeaderBuffInfo>, LeaderBuffInfo, NEW) \
  F(std::optional<std::string>, OwnAllianceUUID, NONE) \
  F(std::optional<std::string>, OwnAllianceInitial, NONE) \
  F(std::optional<std::string>, OwnAllianceName, NONE) \
  F(std::optional<std::string>, FortressName, NONE) \
  F(uint16_t, FortressStateType, NONE) \
  F(int64_t, CurrentStateEndTick, NONE)
CLIENT_RECORD(AllianceFortressMultiWarInfo, REC_AllianceFortressMultiWarInfo)

#define REC_PalaceMultiWarInfo(F) \
  F(std::shared_ptr<::packet_client2continent::BaseMultiWarInfo>, BaseWarInfo, NEW) \
  F(std::optional<std::vector<int32_t>>, DstFieldPos, EMPTY) \
  F(uint16_t, DstFOType, NONE) \
  F(std::optional<std::string>, DstLordNickname, NONE) \
  F(uint16_t, DstLordGreatmanType, NONE) \
  F(std::optional<std::string>, DstAllianceInitial, NONE) \
  F(std::optional<std::vector<::packet_client2continent::EntryMarchInfo>>, DstSupportMarches, EMPTY) \
  F(std::shared_ptr<::packet_client2continent::LeaderBuffInfo>, LeaderBuffInfo, NEW)
CLIENT_RECORD(PalaceMultiWarInfo, REC_PalaceMultiWarInfo)

#define REC_AllianceWonderMultiWarInfo(F) \
  F(std::shared_ptr<::packet_client2continent::BaseMultiWarInfo>, BaseWarInfo, NEW) \
  F(std::optional<std::vector<int32_t>>, DstFieldPos, EMPTY) \
  F(uint16_t, DstFOType, NONE) \
  F(std::optional<std::string>, DstLordNickname, NONE) \
  F(uint16_t, DstLordGreatmanType, NONE) \
  F(std::optional<std::string>, DstAllianceInitial, NONE) \
  F(std::optional<std::vector<::packet_client2continent::EntryMarchInfo>>, DstSupportMarches, EMPTY) \
  F(std::shared_ptr<::packet_client2continent::LeaderBuffInfo>, LeaderBuffInfo, NEW) \
  F(std::optional<std::string>, OwnAllianceUUID, NONE) \
  F(std::optional<std::string>, OwnAllianceInitial, NONE) \
  F(std::optional<std::string>, OwnAllianceName, NONE) \
  F(uint16_t, StateType, NONE) \
  F(int64_t, CurrentStateEndTick, NONE)
CLIENT_RECORD(AllianceWonderMultiWarInfo, REC_AllianceWonderMultiWarInfo)

#define REC_AllianceMonsterMultiWarInfo(F) \
  F(std::shared_ptr<::packet_client2continent::BaseMultiWarInfo>, BaseWarInfo, NEW) \
  F(uint8_t, DstFOLv, NONE) \
  F(std::optional<std::vector<int32_t>>, DstFieldPos, EMPTY) \
  F(int32_t, AllianceMonsterLevel, NONE)
CLIENT_RECORD(AllianceMonsterMultiWarInfo, REC_AllianceMonsterMultiWarInfo)

#define REC_AllianceMultiWarInfo(F) \
  F(std::optional<std::vector<::packet_client2continent::TownMultiWarInfo>>, TownWarList, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::RaidMonsterMultiWarInfo>>, RaidMonsterWarList, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::BanditNestMultiWarInfo>>, BanditNestWarList, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::AllianceFortressMultiWarInfo>>, AllianceBuildingWarList, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::PalaceMultiWarInfo>>, PalaceWarList, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::AllianceWonderMultiWarInfo>>, WonderWarList, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::AllianceMonsterMultiWarInfo>>, AlMonsterWarList, EMPTY)
CLIENT_RECORD(AllianceMultiWarInfo, REC_AllianceMultiWarInfo)

#define REC_AllianceWarResult(F) \
  F(bool, IsAttack, NONE) \
  F(bool, IsWin, NONE) \
  F(int64_t, WarTime, NONE) \
  F(std::optional<std::string>, SrcAllianceInitial, NONE) \
  F(std::optional<std::string>, SrcLordNickname, NONE) \
  F(int32_t, SrcLordCount, NONE) \
  F(std::optional<std::string>, DstAllianceInitial, NONE) \
  F(std::optional<std::string>, DstLordNickname, NONE) \
  F(int32_t, DstLordCount, NONE)
CLIENT_RECORD(AllianceWarResult, REC_AllianceWarResult)

#define REC_SupportTroopInfo(F) \
  F(std::optional<std::string>, MarchUUID, NONE) \
  F(std::optional<std::string>, LordNickname, NONE) \
  F(uint16_t, LordGreatmanType, NONE) \
  F(std::optional<std::vector<::packet_client2continent::UnitObj>>, Units, EMPTY)
CLIENT_RECORD(SupportTroopInfo, REC_SupportTroopInfo)

#define REC_BaseMonsterWarInfo(F) \
  F(std::optional<std::string>, MarchUUID, NONE) \
  F(std::shared_ptr<::packet_client2continent::MarchLineInfo>, Line, NEW) \
  F(std::optional<std::vector<int32_t>>, SrcPos, EMPTY) \
  F(uint16_t, MarchType, NONE) \
  F(std::optional<std::string>, MonsterMarchJson, NONE)
CLIENT_RECORD(BaseMonsterWarInfo, REC_BaseMonsterWarInfo)

#define REC_MonsterInvadeWarInfo(F) \
  F(std::shared_ptr<::packet_client2continent::BaseMonsterWarInfo>, BaseWarInfo, NEW) \
  F(std::optional<std::vector<int32_t>>, DstFieldPos, EMPTY) \
  F(uint16_t, DstNationType, NONE) \
  F(std::optional<std::string>, DstLordNickname, NONE) \
  F(uint16_t, DstLordGreatmanType, NONE) \
  F(std::optional<std::string>, DstAllianceInitial, NONE) \
  F(std::optional<std::vector<::packet_client2continent::EntryMarchInfo>>, DstSupportMarches, EMPTY)
CLIENT_RECORD(MonsterInvadeWarInfo, REC_MonsterInvadeWarInfo)

#define REC_AllianceMonsterWarInfo(F) \
  F(std::optional<std::vector<::packet_client2continent::MonsterInvadeWarInfo>>, MonsterWarList, EMPTY)
CLIENT_RECORD(AllianceMonsterWarInfo, REC_AllianceMonsterWarInfo)

#define REC_MonsterMarchJsonMonsterInvade(F) \
  F(int32_t, InvadeStage, NONE)
CLIENT_RECORD(MonsterMarchJsonMonsterInvade, REC_MonsterMarchJsonMonsterInvade)

// clang-format on

}  // namespace packet_client2continent

namespace protocol {

// Every record declared above, in declared order.
std::span<const ::base::RecordDesc* const> MarchRecordDescs() noexcept;

}  // namespace protocol
