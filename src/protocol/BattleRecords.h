// Shared records of battle results, prisons, the palace, wonder guardians and history, world
// treasures and lasting skills.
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

#define REC_PrisonerInfo(F) \
  F(std::optional<std::string>, GreatmanOwnerNickname, NONE) \
  F(std::optional<std::string>, GreatmanOwnerAllianceInitial, NONE) \
  F(uint16_t, GreatmanType, NONE) \
  F(uint16_t, State, NONE) \
  F(int32_t, TotalGreatmanLevel, NONE) \
  F(int32_t, PrisonerSlotIndex, NONE) \
  F(int64_t, PlunderStartTick, NONE) \
  F(int64_t, PlunderEndTick, NONE) \
  F(int64_t, PlunderTime, NONE)
// Each F entry gives a type, a member name and a starting value, and the same list is expanded
// again by CLIENT_RECORD_DEFINE, so fields are added or reordered only in the list. An optional
// string keeps "absent" apart from "empty", while a number left at 0 looks the same as one that
// was set to 0. Every list line but the last needs its trailing backslash, or the macro ends
// early. A record used inside another must come first, as BattleUnitInfo does before
// BattleMonsterInfo. Where a member shares its type's name, as LordProfile does below, the type is
// written fully qualified.
CLIENT_RECORD(PrisonerInfo, REC_PrisonerInfo)

#define REC_TownPrisonResult(F) \
  F(uint16_t, HistoryType, NONE) \
  F(int64_t, HistoryTime, NONE) \
  F(uint16_t, GreatmanType, NONE) \
  F(std::optional<std::string>, GreatmanOwnerNickname, NONE) \
  F(std::optional<std::string>, GreatmanOwnerAllianceInitial, NONE) \
  F(int64_t, PlunderdDur, NONE) \
  F(bool, IsLevelDown, NONE) \
  F(int32_t, ReleasedCnt, NONE)
CLIENT_RECORD(TownPrisonResult, REC_TownPrisonResult)

#define REC_PalacePostInfo(F) \
  F(uint16_t, PalacePostType, NONE) \
  F(int64_t, ChangeTime, NONE) \
  F(std::shared_ptr<::packet_client2continent::LordProfile>, LordProfile, NEW)
CLIENT_RECORD(PalacePostInfo, REC_PalacePostInfo)

#define REC_PalaceTreasureInfo(F) \
  F(uint16_t, RoyalGiftType, NONE) \
  F(uint16_t, ItemType, NONE) \
  F(int32_t, AbleGiftCount, NONE)
CLIENT_RECORD(PalaceTreasureInfo, REC_PalaceTreasureInfo)

#define REC_ShortPalaceSummaryInfo(F) \
  F(std::optional<std::string>, ContinentName, NONE) \
  F(uint16_t, ContinentPalaceType, NONE) \
  F(bool, IsStartSiege, NONE) \
  F(int64_t, SiegeNextTime, NONE) \
  F(int32_t, Generation, NONE) \
  F(int64_t, SiegeNextTick, NONE) \
  F(int64_t, SiegeStartTick, NONE) \
  F(int64_t, SiegeEndTick, NONE) \
  F(int64_t, ChangedEmperorTime, NONE) \
  F(uint16_t, ResourceFOType, NONE) \
  F(std::optional<std::string>, OneWord, NONE) \
  F(int32_t, GreatmanAmnestyCount, NONE) \
  F(bool, UsedChangeContinentName, NONE) \
  F(bool, UsedChangeContinentPalaceType, NONE) \
  F(int64_t, ChangedResourceRateTime, NONE) \
  F(std::optional<std::string>, EmperorLordUUID, NONE) \
  F(std::optional<std::string>, EmperorNickname, NONE) \
  F(uint16_t, EmperorGreatmanType, NONE) \
  F(std::optional<std::string>, AllianceUUID, NONE) \
  F(std::optional<std::string>, AllianceName, NONE) \
  F(std::optional<std::string>, AllianceInitial, NONE) \
  F(uint16_t, AllianceNationFlagType, NONE) \
  F(std::optional<std::vector<::packet_client2continent::AllianceSymbolOptionData>>, AllianceSymbolType, EMPTY)
CLIENT_RECORD(ShortPalaceSummaryInfo, REC_ShortPalaceSummaryInfo)

#define REC_PalaceHistoryBattleInfo(F) \
  F(int64_t, ID, NONE) \
  F(uint16_t, FOType, NONE) \
  F(int32_t, Generation, NONE) \
  F(int64_t, HistoryTime, NONE) \
  F(uint16_t, PHBType, NONE) \
  F(bool, ActionSuccess, NONE) \
  F(std::optional<std::string>, LordANickname, NONE) \
  F(std::optional<std::string>, LordAAllianceInitial, NONE) \
  F(std::optional<std::string>, LordBNickname, NONE) \
  F(std::optional<std::string>, LordBAllianceInitial, NONE) \
  F(std::optional<std::string>, Etc, NONE)
CLIENT_RECORD(PalaceHistoryBattleInfo, REC_PalaceHistoryBattleInfo)

#define REC_PalaceHistoryTreasureInfo(F) \
  F(int64_t, ID, NONE) \
  F(int32_t, Generation, NONE) \
  F(int64_t, HistoryTime, NONE) \
  F(uint16_t, RoyalGiftType, NONE) \
  F(std::optional<std::string>, LordNickname, NONE) \
  F(std::optional<std::string>, AllianceInitial, NONE)
CLIENT_RECORD(PalaceHistoryTreasureInfo, REC_PalaceHistoryTreasureInfo)

#define REC_PalaceHistoryEmperorInfo(F) \
  F(int64_t, ID, NONE) \
  F(int32_t, Generation, NONE) \
  F(int64_t, HistoryTime, NONE) \
  F(std::optional<std::string>, OneWord, NONE) \
  F(std::optional<std::string>, LordUUID, NONE) \
  F(std::optional<std::string>, LordNickname, NONE) \
  F(uint16_t, LordGreatmanType, NONE) \
  F(bool, IsUsePortrait, NONE) \
  F(std::optional<std::string>, AllianceInitial, NONE)
CLIENT_RECORD(PalaceHistoryEmperorInfo, REC_PalaceHistoryEmperorInfo)

#define REC_WonderHistoryInfo(F) \
  F(int64_t, ID, NONE) \
  F(uint16_t, FOType, NONE) \
  F(uint16_t, ActionType, NONE) \
  F(std::optional<std::string>, OwnerAllianceUUID, NONE) \
  F(std::optional<std::string>, OwnerAllianceName, NONE) \
  F(std::optional<std::string>, OwnerAllianceInitial, NONE) \
  F(std::optional<std::string>, LordUUID, NONE) \
  F(std::optional<std::string>, LordNickname, NONE) \
  F(std::optional<std::string>, LordAllianceName, NONE) \
  F(std::optional<std::string>, LordAllianceInitial, NONE) \
  F(int64_t, HistoryTime, NONE)
CLIENT_RECORD(WonderHistoryInfo, REC_WonderHistoryInfo)

#define REC_WonderGuardianInfo(F) \
  F(uint16_t, WOGType, NONE) \
  F(int64_t, ChangeTime, NONE) \
  F(std::shared_ptr<::packet_client2continent::LordProfile>, LordProfile, NEW)
CLIENT_RECORD(WonderGuardianInfo, REC_WonderGuardianInfo)

#define REC_BattleUnitInfo(F) \
  F(uint16_t, Type, NONE) \
  F(int32_t, OriginCount, NONE) \
  F(int32_t, InjuredCount, NONE) \
  F(int32_t, DeathCount, NONE)
CLIENT_RECORD(BattleUnitInfo, REC_BattleUnitInfo)

#define REC_KillUnitInfo(F) \
  F(uint16_t, Type, NONE) \
  F(int32_t, KillCount, NONE)
CLIENT_RECORD(KillUnitInfo, REC_KillUnitInfo)

#define REC_BattleMonsterInfo(F) \
  F(std::optional<std::vector<::packet_client2continent::BattleUnitInfo>>, Units, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::KillUnitInfo>>, KillUnit, EMPTY)
CLIENT_RECORD(BattleMonsterInfo, REC_BattleMonsterInfo)

#define REC_StoryDungeonBattleResult(F) \
  F(bool, IsWin, NONE) \
  F(std::optional<std::vector<::packet_client2continent::Effect>>, AttackerApplyEffect, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::BattleMonsterInfo>>, AttackerUnits, EMPTY) \
  F(int32_t, AttackerStartRandomIdx, NONE) \
  F(std::optional<std::vector<::packet_client2continent::Effect>>, MonsterApplyEffect, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::BattleMonsterInfo>>, MonsterUnits, EMPTY) \
  F(int32_t, MonsterStartRandomIdx, NONE)
CLIENT_RECORD(StoryDungeonBattleResult, REC_StoryDungeonBattleResult)

#define REC_WorldTreasureOwnerInfo(F) \
  F(std::optional<std::string>, Nickname, NONE) \
  F(std::optional<std::string>, OwnerUUID, NONE) \
  F(std::optional<std::string>, OwnerAllianceInitial, NONE) \
  F(std::optional<std::string>, OwnerAllianceUUID, NONE) \
  F(uint16_t, WorldTreasureType, NONE) \
  F(std::optional<std::vector<int32_t>>, FieldPos, EMPTY)
CLIENT_RECORD(WorldTreasureOwnerInfo, REC_WorldTreasureOwnerInfo)

#define REC_WorldTreasureHistoryInfo(F) \
  F(int64_t, ID, NONE) \
  F(uint16_t, HistoryType, NONE) \
  F(uint16_t, WorldTreasureType, NONE) \
  F(std::optional<std::string>, OwnerUUID, NONE) \
  F(std::optional<std::string>, OwnerNickname, NONE) \
  F(std::optional<std::string>, OwnerAllianceUUID, NONE) \
  F(std::optional<std::string>, OwnerAllianceInitial, NONE) \
  F(std::optional<std::string>, LostOwnerUUID, NONE) \
  F(std::optional<std::string>, LostOwnerNickname, NONE) \
  F(std::optional<std::string>, LostOwnerAllianceUUID, NONE) \
  F(std::optional<std::string>, LostOwnerAllianceInitial, NONE) \
  F(int64_t, HistoryTime, NONE)
CLIENT_RECORD(WorldTreasureHistoryInfo, REC_WorldTreasureHistoryInfo)

#define REC_WorldTreasureSkillCoolTimeInfo(F) \
  F(uint16_t, WorldTreasureType, NONE) \
  F(uint16_t, SkillSlotType, NONE) \
  F(uint16_t, SkillType, NONE) \
  F(int64_t, CooldownEndTick, NONE)
CLIENT_RECORD(WorldTreasureSkillCoolTimeInfo, REC_WorldTreasureSkillCoolTimeInfo)

#define REC_DurationActive(F) \
  F(std::optional<std::string>, ActiveUUID, NONE) \
  F(uint16_t, ActiveEffectType, NONE) \
  F(uint16_t, DurationActiveSkillType, NONE) \
  F(int64_t, StartTick, NONE) \
  F(int64_t, EndTick, NONE) \
  F(int32_t, RemainCount, NONE)
CLIENT_RECORD(DurationActive, REC_DurationActive)

#define REC_BattleLordInfo(F) \
  F(std::optional<std::string>, AllianceInitial, NONE) \
  F(std::optional<std::string>, LordID, NONE) \
  F(std::optional<std::string>, LordNickname, NONE) \
  F(uint16_t, LordGreatmanType, NONE)
CLIENT_RECORD(BattleLordInfo, REC_BattleLordInfo)

#define REC_MonsterInvadeBattleResult(F) \
  F(bool, IsWin, NONE) \
  F(double, OriginPower, NONE) \
  F(double, RemainPower, NONE) \
  F(std::optional<std::vector<::packet_client2continent::BattleLordInfo>>, LordInfoList, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::Effect>>, LordApplyEffect, EMPTY) \
  F(int32_t, LordStartRandomIdx, NONE) \
  F(std::optional<std::vector<::packet_client2continent::Effect>>, MonsterApplyEffect, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::BattleMonsterInfo>>, MonsterUnits, EMPTY) \
  F(int32_t, MonsterStartRandomIdx, NONE)
CLIENT_RECORD(MonsterInvadeBattleResult, REC_MonsterInvadeBattleResult)

#define REC_IslandInfo(F) \
  F(uint16_t, IslandType, NONE) \
  F(int32_t, UpgradeStep, NONE) \
  F(int32_t, UseUpgradeCount, NONE)
CLIENT_RECORD(IslandInfo, REC_IslandInfo)

#define REC_LordConquestInfo(F) \
  F(uint16_t, ExplorationType, NONE) \
  F(int32_t, Profit, NONE) \
  F(int32_t, ExploreCount, NONE) \
  F(bool, TakeProfit, NONE) \
  F(std::optional<std::vector<::packet_client2continent::IslandInfo>>, IslandList, EMPTY)
CLIENT_RECORD(LordConquestInfo, REC_LordConquestInfo)

#define REC_BattleTotalInfo(F) \
  F(std::optional<std::vector<::packet_client2continent::BattleUnitInfo>>, Units, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::KillUnitInfo>>, KillUnit, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::Resource>>, Resources, EMPTY)
CLIENT_RECORD(BattleTotalInfo, REC_BattleTotalInfo)

#define REC_BattleLordDetailInfo(F) \
  F(std::optional<std::vector<::packet_client2continent::BattleUnitInfo>>, Units, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::Resource>>, Resources, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::InvenItem>>, Items, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::KillUnitInfo>>, KillUnit, EMPTY) \
  F(uint16_t, CreateSpiritCaseType, NONE) \
  F(std::optional<std::vector<::packet_client2continent::UnitObj>>, SpiritUnits, EMPTY) \
  F(float, StartPowerRate, NONE)
CLIENT_RECORD(BattleLordDetailInfo, REC_BattleLordDetailInfo)

#define REC_DefenseWeaponKillUnitInfo(F) \
  F(uint16_t, Type, NONE) \
  F(int32_t, KillCount, NONE)
CLIENT_RECORD(DefenseWeaponKillUnitInfo, REC_DefenseWeaponKillUnitInfo)

#define REC_SupportLordTroopInfo(F) \
  F(std::optional<std::string>, LordNickname, NONE) \
  F(std::optional<std::vector<::packet_client2continent::UnitObj>>, Units, EMPTY)
CLIENT_RECORD(SupportLordTroopInfo, REC_SupportLordTroopInfo)

// clang-format on

}  // namespace packet_client2continent

namespace protocol {

// Every record declared above, in declared order.
std::span<const ::base::RecordDesc* const> BattleRecordDescs() noexcept;

}  // namespace protocol
