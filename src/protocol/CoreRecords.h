// Shared records of positions, resources and wallets, the town and its work slots, the lord,
// buffs and effects, troops, items and a few town features.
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

namespace packet_client2continent {

// clang-format off

#define REC_WorldObj(F) \
  F(int32_t, Number, NONE) \
  F(std::optional<std::string>, GuildInitials, NONE) \
  F(std::optional<std::string>, EmperorNickname, NONE) \
  F(int32_t, NationCode, NONE) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY)
// A default WorldObj has Number and NationCode 0, both strings absent, and Pos present with 0
// elements, so an absent Pos is a different state from an empty one. A record used inside another
// is declared above it, as Resource is before Wallet and UnitObj before TownTrainingInfo; keep
// that order, because a NEW member needs the complete type to build its default. Nested types are
// written with the full ::packet_client2continent:: prefix because some members share a type's
// name: in CollectedResource and MyLordObj, the unqualified names Resource and ActiveMedalInfo
// would clash with the members being declared.
CLIENT_RECORD(WorldObj, REC_WorldObj)

#define REC_Resource(F) \
  F(uint16_t, Type, NONE) \
  F(int64_t, Amount, NONE)
CLIENT_RECORD(Resource, REC_Resource)

#define REC_Wallet(F) \
  F(std::optional<std::vector<::packet_client2continent::Resource>>, RcsWallet, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::Resource>>, SafeRcsWallet, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::Resource>>, FreeGoldCoinWallet, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::Resource>>, GoldCoinWallet, EMPTY)
CLIENT_RECORD(Wallet, REC_Wallet)

#define REC_BuildingObj(F) \
  F(std::optional<std::string>, UUID, NONE) \
  F(int32_t, Pos, NONE) \
  F(uint16_t, Type, NONE) \
  F(uint8_t, Level, NONE) \
  F(uint8_t, InsigniaLv, NONE) \
  F(uint16_t, State, NONE)
CLIENT_RECORD(BuildingObj, REC_BuildingObj)

#define REC_UnitObj(F) \
  F(uint16_t, Type, NONE) \
  F(int32_t, Count, NONE)
CLIENT_RECORD(UnitObj, REC_UnitObj)

#define REC_DefenseWeaponObj(F) \
  F(uint16_t, Type, NONE) \
  F(int32_t, Count, NONE)
CLIENT_RECORD(DefenseWeaponObj, REC_DefenseWeaponObj)

#define REC_TerritoryInfo(F) \
  F(uint16_t, TerritoryIdentificationType, NONE) \
  F(uint8_t, FortressLv, NONE)
CLIENT_RECORD(TerritoryInfo, REC_TerritoryInfo)

#define REC_HammerObj(F) \
  F(uint16_t, Type, NONE) \
  F(uint16_t, Slot, NONE) \
  F(uint16_t, State, NONE) \
  F(int32_t, BuildingPos, NONE) \
  F(std::optional<std::string>, BuildingUUID, NONE) \
  F(int64_t, BeginTick, NONE) \
  F(int64_t, EndTick, NONE) \
  F(bool, IsActive, NONE) \
  F(int64_t, ActiveEndTick, NONE)
CLIENT_RECORD(HammerObj, REC_HammerObj)

#define REC_TownTrainingInfo(F) \
  F(int32_t, BuildingPos, NONE) \
  F(std::shared_ptr<::packet_client2continent::UnitObj>, Unit, NEW) \
  F(int64_t, BeginTick, NONE) \
  F(int64_t, EndTick, NONE)
CLIENT_RECORD(TownTrainingInfo, REC_TownTrainingInfo)

#define REC_TownFarmInfo(F) \
  F(int32_t, BuildingPos, NONE) \
  F(uint16_t, State, NONE) \
  F(int64_t, BeginTick, NONE) \
  F(int64_t, BoostBeginTick, NONE) \
  F(int32_t, BoostDurSec, NONE) \
  F(float, BoostRatio, NONE)
CLIENT_RECORD(TownFarmInfo, REC_TownFarmInfo)

#define REC_TechnologyInfo(F) \
  F(uint16_t, TechnologyType, NONE) \
  F(uint8_t, Level, NONE)
CLIENT_RECORD(TechnologyInfo, REC_TechnologyInfo)

#define REC_TownTechResearchInfo(F) \
  F(uint16_t, State, NONE) \
  F(std::shared_ptr<::packet_client2continent::TechnologyInfo>, Tech, NEW) \
  F(int64_t, BeginTick, NONE) \
  F(int64_t, OriginalEndTick, NONE) \
  F(int64_t, EndTick, NONE)
CLIENT_RECORD(TownTechResearchInfo, REC_TownTechResearchInfo)

#define REC_TroopObj(F) \
  F(std::optional<std::string>, TroopUUID, NONE) \
  F(std::optional<std::vector<::packet_client2continent::UnitObj>>, Units, EMPTY)
CLIENT_RECORD(TroopObj, REC_TroopObj)

#define REC_TownTreatmentInfo(F) \
  F(uint16_t, State, NONE) \
  F(std::shared_ptr<::packet_client2continent::TroopObj>, TreatingTroop, NEW) \
  F(std::shared_ptr<::packet_client2continent::TroopObj>, WaitingTroop, NEW) \
  F(int64_t, BeginTick, NONE) \
  F(int64_t, EndTick, NONE)
CLIENT_RECORD(TownTreatmentInfo, REC_TownTreatmentInfo)

#define REC_MonsterHighestKillInfo(F) \
  F(uint16_t, FOType, NONE) \
  F(uint8_t, Level, NONE)
CLIENT_RECORD(MonsterHighestKillInfo, REC_MonsterHighestKillInfo)

#define REC_ActiveMedalInfo(F) \
  F(uint16_t, MedalType, NONE) \
  F(int32_t, Grade, NONE)
CLIENT_RECORD(ActiveMedalInfo, REC_ActiveMedalInfo)

#define REC_ContentTutorial(F) \
  F(uint16_t, ContentType, NONE) \
  F(bool, Confirm, NONE)
CLIENT_RECORD(ContentTutorial, REC_ContentTutorial)

#define REC_MyLordObj(F) \
  F(std::optional<std::string>, Nickname, NONE) \
  F(uint16_t, MainGreatManType, NONE) \
  F(uint8_t, Level, NONE) \
  F(int64_t, Experience, NONE) \
  F(int32_t, VipPoint, NONE) \
  F(int64_t, VipEndTick, NONE) \
  F(int32_t, VipLoginPoint, NONE) \
  F(uint64_t, DecorationFlag, NONE) \
  F(int64_t, LastLoginTime, NONE) \
  F(int64_t, LastLogoutTime, NONE) \
  F(int32_t, SequentialLoginCount, NONE) \
  F(int64_t, ChatBlockEndTime, NONE) \
  F(int32_t, DailyPlaytimeSec, NONE) \
  F(uint8_t, PlaytimeRewardBaseTownLv, NONE) \
  F(uint16_t, LastPlaytimeReward, NONE) \
  F(int64_t, LastTakeTipRewardTime, NONE) \
  F(uint16_t, ForceMoveTown, NONE) \
  F(int32_t, Stamina, NONE) \
  F(int64_t, LastRechargeStaminaTick, NONE) \
  F(int64_t, StaminaRegenPerTick, NONE) \
  F(int32_t, BattleVictories, NONE) \
  F(int32_t, BattleLosses, NONE) \
  F(int32_t, TownAttackVictories, NONE) \
  F(int32_t, TownAttackLosses, NONE) \
  F(int32_t, TownDefenseVictories, NONE) \
  F(int64_t, KillUnitCount, NONE) \
  F(int64_t, DeathUnitCount, NONE) \
  F(int64_t, TreatmentUnitCount, NONE) \
  F(int32_t, AutoHuntTicketCount, NONE) \
  F(std::optional<std::vector<::packet_client2continent::MonsterHighestKillInfo>>, MonsterKillInfo, EMPTY) \
  F(std::shared_ptr<::packet_client2continent::ActiveMedalInfo>, ActiveMedalInfo, NEW) \
  F(std::optional<std::vector<uint16_t>>, OwnedBuildingPointList, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::ContentTutorial>>, ContentTutorialInfo, EMPTY)
CLIENT_RECORD(MyLordObj, REC_MyLordObj)

#define REC_Buff(F) \
  F(uint16_t, BuffID, NONE) \
  F(int64_t, StartTick, NONE) \
  F(int64_t, EndTick, NONE) \
  F(int32_t, RemainCount, NONE)
CLIENT_RECORD(Buff, REC_Buff)

#define REC_Effect(F) \
  F(uint16_t, EffectTypeID, NONE) \
  F(float, EffectValue, NONE)
CLIENT_RECORD(Effect, REC_Effect)

#define REC_MyBuffEffectObj(F) \
  F(std::optional<std::vector<::packet_client2continent::Buff>>, BuffList, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::Effect>>, LordEffectList, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::Effect>>, AllianceEffectList, EMPTY)
CLIENT_RECORD(MyBuffEffectObj, REC_MyBuffEffectObj)

#define REC_NoticeContent(F) \
  F(uint16_t, SystemLanguageType, NONE) \
  F(std::optional<std::string>, Content, NONE)
CLIENT_RECORD(NoticeContent, REC_NoticeContent)

#define REC_NoticeInfo(F) \
  F(int64_t, StartTime, NONE) \
  F(int64_t, EndTime, NONE) \
  F(std::optional<std::vector<::packet_client2continent::NoticeContent>>, ContentList, EMPTY)
CLIENT_RECORD(NoticeInfo, REC_NoticeInfo)

#define REC_MyTownObj(F) \
  F(std::optional<std::string>, TownUUID, NONE) \
  F(uint16_t, Nation, NONE) \
  F(uint16_t, WannabeNation, NONE) \
  F(std::optional<std::vector<int32_t>>, FieldPos, EMPTY) \
  F(int64_t, ShieldDelayEndTime, NONE) \
  F(int64_t, LastFoodConsumptionTick, NONE) \
  F(int32_t, WallDamage, NONE) \
  F(int64_t, WallDamageLastTick, NONE) \
  F(int64_t, WallHealLastTick, NONE) \
  F(int64_t, FireEndTick, NONE)
CLIENT_RECORD(MyTownObj, REC_MyTownObj)

#define REC_CollectedResource(F) \
  F(std::shared_ptr<::packet_client2continent::Resource>, Resource, NEW) \
  F(int64_t, CollectedTick, NONE)
CLIENT_RECORD(CollectedResource, REC_CollectedResource)

#define REC_InvenItem(F) \
  F(uint16_t, ItemType, NONE) \
  F(int64_t, ItemCount, NONE)
CLIENT_RECORD(InvenItem, REC_InvenItem)

#define REC_MyTownCoachInfo(F) \
  F(int64_t, LastGatherTime, NONE) \
  F(int64_t, CanGatherTime, NONE) \
  F(std::shared_ptr<::packet_client2continent::InvenItem>, NextReward, NEW)
CLIENT_RECORD(MyTownCoachInfo, REC_MyTownCoachInfo)

#define REC_StatueSkillInfo(F) \
  F(int64_t, CooldownEndTick, NONE) \
  F(uint16_t, StatueSkillType, NONE) \
  F(int32_t, UsedCount, NONE)
CLIENT_RECORD(StatueSkillInfo, REC_StatueSkillInfo)

#define REC_MyTownShipwreckInfo(F) \
  F(int64_t, CanGatherTime, NONE) \
  F(uint16_t, NextReward, NONE)
CLIENT_RECORD(MyTownShipwreckInfo, REC_MyTownShipwreckInfo)

#define REC_InvenSlot(F) \
  F(std::shared_ptr<::packet_client2continent::InvenItem>, Item, NEW) \
  F(bool, New, NONE)
CLIENT_RECORD(InvenSlot, REC_InvenSlot)

#define REC_TownMarketGoodsInfo(F) \
  F(int32_t, GoodsID, NONE) \
  F(uint16_t, MarketSaleGradeType, NONE)
CLIENT_RECORD(TownMarketGoodsInfo, REC_TownMarketGoodsInfo)

#define REC_MyTownMarketInfo(F) \
  F(std::optional<std::vector<::packet_client2continent::TownMarketGoodsInfo>>, GoodsList, EMPTY) \
  F(int32_t, RefreshCount, NONE)
CLIENT_RECORD(MyTownMarketInfo, REC_MyTownMarketInfo)

#define REC_MyTownRuinsInfo(F) \
  F(uint16_t, ExploreTimeType, NONE) \
  F(int64_t, ExploreStartTick, NONE) \
  F(int64_t, ExploreEndTick, NONE) \
  F(int32_t, RemainFinishCount, NONE)
CLIENT_RECORD(MyTownRuinsInfo, REC_MyTownRuinsInfo)

#define REC_MyTownBattleWorkshopInfo(F) \
  F(bool, IsCrafting, NONE) \
  F(int64_t, CraftStartTick, NONE) \
  F(int64_t, CraftEndTick, NONE) \
  F(std::shared_ptr<::packet_client2continent::DefenseWeaponObj>, CraftDefenseWeapon, NEW)
CLIENT_RECORD(MyTownBattleWorkshopInfo, REC_MyTownBattleWorkshopInfo)

#define REC_PrayCountByResourceType(F) \
  F(uint16_t, ResourceType, NONE) \
  F(int32_t, Count, NONE)
CLIENT_RECORD(PrayCountByResourceType, REC_PrayCountByResourceType)

#define REC_FieldPos(F) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY)
CLIENT_RECORD(FieldPos, REC_FieldPos)

#define REC_BuildingMoveInfo(F) \
  F(std::optional<std::string>, BuildingUUID, NONE) \
  F(int32_t, SrcPos, NONE) \
  F(int32_t, DestPos, NONE)
CLIENT_RECORD(BuildingMoveInfo, REC_BuildingMoveInfo)

#define REC_PushConfigGroupInfo(F) \
  F(uint16_t, Type, NONE) \
  F(bool, IsActive, NONE)
CLIENT_RECORD(PushConfigGroupInfo, REC_PushConfigGroupInfo)

// clang-format on

}  // namespace packet_client2continent

namespace protocol {

// Every record declared above, in declared order.
std::span<const ::base::RecordDesc* const> CoreRecordDescs() noexcept;

}  // namespace protocol
