// Shared records of alliances: lists, the lord's own alliance, members, privileges, help, shops,
// technology, rankings, field buildings and wonders.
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
#include "protocol/SocialRecords.h"

namespace packet_client2continent {

// clang-format off

#define REC_AllianceSummonHistory(F) \
  F(uint16_t, HistoryType, NONE) \
  F(std::optional<std::string>, LordNickname, NONE) \
  F(int32_t, AllianceMonsterLevel, NONE) \
  F(int64_t, ActionTime, NONE)
// The field list is a macro that takes another macro, F, and applies it to one (type, name,
// initial value) triple per field, so this line and CLIENT_RECORD_DEFINE in the source file expand
// the same rows and cannot drift apart. Every row but the last needs its trailing backslash, or
// the list ends early. A type with a comma outside parentheses, such as a std::map with key and
// value, would be split into extra macro arguments; the types used here have none. A record named
// inside another's row must be declared earlier, as AllianceRankingPointInfo is before
// AllianceLordProfile.
CLIENT_RECORD(AllianceSummonHistory, REC_AllianceSummonHistory)

#define REC_AllianceRankingPointInfo(F) \
  F(int64_t, AlDailyContributeRankingPoint, NONE) \
  F(int64_t, AlWeeklyContributeRankingPoint, NONE) \
  F(int64_t, AlTotalContributeRankingPoint, NONE) \
  F(int64_t, AlDailyHonorRankingPoint, NONE) \
  F(int64_t, AlWeeklyHonorRankingPoint, NONE) \
  F(int64_t, AlTotalHonorRankingPoint, NONE) \
  F(int64_t, AlDailySummonsPointRankingPoint, NONE) \
  F(int64_t, AlWeeklySummonsPointRankingPoint, NONE) \
  F(int64_t, AlTotalSummonsPointRankingPoint, NONE)
CLIENT_RECORD(AllianceRankingPointInfo, REC_AllianceRankingPointInfo)

#define REC_AllianceLordProfile(F) \
  F(std::optional<std::string>, LordID, NONE) \
  F(std::optional<std::string>, Nickname, NONE) \
  F(uint16_t, MainGreatmanType, NONE) \
  F(bool, IsUsePortrait, NONE) \
  F(int32_t, VipPoint, NONE) \
  F(int64_t, Power, NONE) \
  F(bool, Online, NONE) \
  F(int64_t, LastLogoutTick, NONE) \
  F(uint16_t, PGLevel, NONE) \
  F(int64_t, AlJoinTime, NONE) \
  F(std::shared_ptr<::packet_client2continent::AllianceRankingPointInfo>, AlRankingPoint, NEW) \
  F(std::optional<std::vector<int32_t>>, TownPos, EMPTY) \
  F(bool, IsTownLift, NONE) \
  F(uint8_t, TownLv, NONE) \
  F(std::optional<std::string>, UserLanguageData, NONE) \
  F(int64_t, PopularPoint, NONE)
CLIENT_RECORD(AllianceLordProfile, REC_AllianceLordProfile)

#define REC_AllianceFameInfo(F) \
  F(int32_t, AlFameGrade, NONE) \
  F(int64_t, AlFameExp, NONE)
CLIENT_RECORD(AllianceFameInfo, REC_AllianceFameInfo)

#define REC_AllianceSymbolOptionData(F) \
  F(uint16_t, OptionType, NONE) \
  F(uint16_t, ValueType, NONE)
CLIENT_RECORD(AllianceSymbolOptionData, REC_AllianceSymbolOptionData)

#define REC_AllianceInfo4Join(F) \
  F(std::optional<std::string>, UUID, NONE) \
  F(std::optional<std::string>, Name, NONE) \
  F(std::optional<std::string>, Initial, NONE) \
  F(std::shared_ptr<::packet_client2continent::AllianceFameInfo>, FameInfo, NEW) \
  F(uint16_t, NationalFlag, NONE) \
  F(std::optional<std::vector<::packet_client2continent::AllianceSymbolOptionData>>, Symbol, EMPTY) \
  F(std::optional<std::string>, LeaderNickname, NONE) \
  F(uint16_t, Language, NONE) \
  F(int64_t, Power, NONE) \
  F(int64_t, KillCount, NONE) \
  F(int32_t, MemberCount, NONE) \
  F(int32_t, MaxMemberCount, NONE) \
  F(uint16_t, AdmissionType, NONE) \
  F(uint8_t, RequisiteTownLevel, NONE) \
  F(int64_t, RequisiteTotalPower, NONE) \
  F(std::optional<std::string>, Declare, NONE)
CLIENT_RECORD(AllianceInfo4Join, REC_AllianceInfo4Join)

#define REC_MyAllianceInfo(F) \
  F(std::shared_ptr<::packet_client2continent::AllianceInfo4Join>, MyAlliance, NEW) \
  F(int64_t, AllianceToken, NONE) \
  F(std::optional<std::string>, MyAlNotice, NONE) \
  F(uint16_t, MyAlPrivilegeLevelGroup, NONE) \
  F(int64_t, MyAlJoinTime, NONE) \
  F(std::shared_ptr<::packet_client2continent::AllianceRankingPointInfo>, MyAlRankingPoint, NEW) \
  F(int64_t, MyAlHonor, NONE) \
  F(bool, MyAlBlockContribute, NONE) \
  F(int64_t, MyAlContributeCooldown, NONE) \
  F(bool, MyAlBlockSummonsPoint, NONE) \
  F(int64_t, MyAlSummonsPointCooldown, NONE) \
  F(int64_t, MyAlSummonsPoint, NONE) \
  F(bool, MyAlBlockFameGradeContribute, NONE) \
  F(int64_t, MyAlFameGradeContributeCooltime, NONE)
CLIENT_RECORD(MyAllianceInfo, REC_MyAllianceInfo)

#define REC_AllianceGroup2Function(F) \
  F(uint16_t, Group, NONE) \
  F(uint16_t, Function, NONE) \
  F(bool, Value, NONE)
CLIENT_RECORD(AllianceGroup2Function, REC_AllianceGroup2Function)

#define REC_AllianceAdmission(F) \
  F(std::optional<std::string>, UUID, NONE) \
  F(std::shared_ptr<::packet_client2continent::LordProfile>, Lord, NEW) \
  F(int64_t, Power, NONE) \
  F(std::optional<std::string>, Intro, NONE) \
  F(int64_t, ApplyTime, NONE)
CLIENT_RECORD(AllianceAdmission, REC_AllianceAdmission)

#define REC_AllianceHelp(F) \
  F(std::optional<std::string>, UUID, NONE) \
  F(std::optional<std::string>, LordID, NONE) \
  F(std::optional<std::string>, LordNickname, NONE) \
  F(uint16_t, LordGreatmanType, NONE) \
  F(uint16_t, HelpType, NONE) \
  F(int32_t, MaxCount, NONE) \
  F(int64_t, ReqTick, NONE) \
  F(int32_t, RecvCount, NONE) \
  F(uint16_t, DstType, NONE) \
  F(uint8_t, DstLv, NONE) \
  F(int64_t, EndTick, NONE)
CLIENT_RECORD(AllianceHelp, REC_AllianceHelp)

#define REC_AllianceShopHistory(F) \
  F(std::optional<std::string>, LordNickname, NONE) \
  F(uint16_t, GoodsType, NONE) \
  F(int32_t, Amount, NONE) \
  F(int64_t, BuyTick, NONE)
CLIENT_RECORD(AllianceShopHistory, REC_AllianceShopHistory)

#define REC_AllianceHonorShopGoodsInfo(F) \
  F(uint16_t, GoodsType, NONE) \
  F(int32_t, Amount, NONE)
CLIENT_RECORD(AllianceHonorShopGoodsInfo, REC_AllianceHonorShopGoodsInfo)

#define REC_NoAllianceLordInfo(F) \
  F(std::optional<std::string>, LordID, NONE) \
  F(std::optional<std::string>, Nickname, NONE) \
  F(uint16_t, MainGreatmanType, NONE) \
  F(int64_t, Power, NONE) \
  F(bool, Online, NONE) \
  F(uint8_t, TownLevel, NONE) \
  F(std::optional<std::string>, UserLanguageData, NONE)
CLIENT_RECORD(NoAllianceLordInfo, REC_NoAllianceLordInfo)

#define REC_AllianceTechnologyShortInfo(F) \
  F(uint16_t, TechType, NONE) \
  F(uint8_t, TechLevel, NONE) \
  F(int64_t, TechExp, NONE)
CLIENT_RECORD(AllianceTechnologyShortInfo, REC_AllianceTechnologyShortInfo)

#define REC_AllianceTechnologyCategoryInfo(F) \
  F(std::optional<std::vector<::packet_client2continent::AllianceTechnologyShortInfo>>, TechList, EMPTY) \
  F(std::optional<std::vector<uint16_t>>, RecommendTechType, EMPTY) \
  F(uint16_t, ResearchingTechType, NONE) \
  F(int64_t, ResearchingEndTick, NONE) \
  F(int32_t, CurrentLowRankTechTotalLevel, NONE)
CLIENT_RECORD(AllianceTechnologyCategoryInfo, REC_AllianceTechnologyCategoryInfo)

#define REC_AllianceContributeSlotInfo(F) \
  F(uint16_t, SlotType, NONE) \
  F(bool, IsSpecialContribute, NONE)
CLIENT_RECORD(AllianceContributeSlotInfo, REC_AllianceContributeSlotInfo)

#define REC_AllianceTechnologyDetailInfo(F) \
  F(uint16_t, TechType, NONE) \
  F(uint8_t, TechLevel, NONE) \
  F(int64_t, TechExp, NONE) \
  F(uint16_t, UseRcsType, NONE) \
  F(int64_t, UseRcsAmount, NONE) \
  F(std::optional<std::vector<::packet_client2continent::AllianceContributeSlotInfo>>, MyAvailableContributeSlot, EMPTY)
CLIENT_RECORD(AllianceTechnologyDetailInfo, REC_AllianceTechnologyDetailInfo)

#define REC_AllianceInfo4Ranking(F) \
  F(std::optional<std::string>, UUID, NONE) \
  F(std::optional<std::string>, Name, NONE) \
  F(std::optional<std::string>, Initial, NONE) \
  F(std::optional<std::vector<::packet_client2continent::AllianceSymbolOptionData>>, Symbol, EMPTY) \
  F(std::optional<std::string>, LeaderNickname, NONE) \
  F(int64_t, Power, NONE) \
  F(int64_t, KillCount, NONE)
CLIENT_RECORD(AllianceInfo4Ranking, REC_AllianceInfo4Ranking)

#define REC_AllianceNationalTreasure(F) \
  F(uint16_t, Nation, NONE) \
  F(int32_t, Level, NONE) \
  F(int32_t, Count, NONE)
CLIENT_RECORD(AllianceNationalTreasure, REC_AllianceNationalTreasure)

#define REC_AllianceWonderInfo(F) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY) \
  F(uint16_t, FOType, NONE) \
  F(uint16_t, StateType, NONE) \
  F(int64_t, ConstructedTick, NONE) \
  F(int64_t, CurrentStateStartTick, NONE) \
  F(int64_t, CurrentStateEndTick, NONE) \
  F(float, CurrentWorkerWps, NONE) \
  F(float, RemainWorkAmount, NONE) \
  F(std::optional<std::string>, OwnerAllianceUUID, NONE) \
  F(std::optional<std::string>, OwnerAllianceName, NONE) \
  F(std::optional<std::string>, OwnerAllianceInitial, NONE) \
  F(std::optional<std::vector<::packet_client2continent::AllianceSymbolOptionData>>, OwnerAllianceSymbol, EMPTY) \
  F(uint16_t, OwnerAllianceNationFlag, NONE) \
  F(std::optional<std::string>, OwnerAllianceLeaderNickname, NONE) \
  F(int64_t, OwnerAlliancePower, NONE) \
  F(int32_t, OwnerAllianceMemberCount, NONE) \
  F(int32_t, OwnerAllianceMaxMemberCount, NONE)
CLIENT_RECORD(AllianceWonderInfo, REC_AllianceWonderInfo)

#define REC_AllianceFortressInfo(F) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY) \
  F(uint8_t, Level, NONE) \
  F(uint16_t, Type, NONE) \
  F(uint16_t, FortressStateType, NONE) \
  F(std::optional<std::string>, FortressName, NONE) \
  F(float, Durability, NONE) \
  F(int64_t, CurrentStateStartTick, NONE) \
  F(int64_t, CurrentStateEndTick, NONE) \
  F(float, CurrentWorkerWps, NONE) \
  F(float, RemainWorkAmount, NONE)
CLIENT_RECORD(AllianceFortressInfo, REC_AllianceFortressInfo)

#define REC_AllianceFarmInfo(F) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY) \
  F(uint8_t, Level, NONE) \
  F(uint16_t, Type, NONE) \
  F(uint16_t, ResourceType, NONE) \
  F(int64_t, RemainResource, NONE) \
  F(uint16_t, FarmStateType, NONE) \
  F(float, TotalFarmingSpeed, NONE) \
  F(int64_t, CurrentStateStartTick, NONE) \
  F(int64_t, CurrentStateEndTick, NONE) \
  F(float, CurrentWorkerWps, NONE) \
  F(float, RemainWorkAmount, NONE)
CLIENT_RECORD(AllianceFarmInfo, REC_AllianceFarmInfo)

#define REC_AllianceDepotInfo(F) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY) \
  F(uint8_t, Level, NONE) \
  F(uint16_t, DepotStateType, NONE) \
  F(int64_t, CurrentStateStartTick, NONE) \
  F(int64_t, CurrentStateEndTick, NONE) \
  F(float, CurrentWorkerWps, NONE) \
  F(float, RemainWorkAmount, NONE)
CLIENT_RECORD(AllianceDepotInfo, REC_AllianceDepotInfo)

#define REC_AllianceMonsterInfo(F) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY) \
  F(uint8_t, Level, NONE) \
  F(uint16_t, StateType, NONE) \
  F(int32_t, AllianceMonsterLevel, NONE) \
  F(int64_t, CurrentStateStartTick, NONE) \
  F(int64_t, CurrentStateEndTick, NONE) \
  F(float, CurrentWorkerWps, NONE) \
  F(float, RemainWorkAmount, NONE)
CLIENT_RECORD(AllianceMonsterInfo, REC_AllianceMonsterInfo)

#define REC_WonderInfoForAllianceView(F) \
  F(uint16_t, FOType, NONE) \
  F(int32_t, Count, NONE) \
  F(bool, IsCompleted, NONE) \
  F(std::shared_ptr<::packet_client2continent::AllianceWonderInfo>, WonderInfo, NEW)
CLIENT_RECORD(WonderInfoForAllianceView, REC_WonderInfoForAllianceView)

#define REC_AllianceFieldObjInfo(F) \
  F(int32_t, AllianceMemberCount, NONE) \
  F(int32_t, TotalAllianceTownLevel, NONE) \
  F(int32_t, TotalAllianceTechnologyLevel, NONE) \
  F(std::optional<std::vector<::packet_client2continent::Resource>>, PublicWallet, EMPTY) \
  F(int32_t, Brick, NONE) \
  F(std::optional<std::vector<::packet_client2continent::AllianceWonderInfo>>, WonderInfoList, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::AllianceFortressInfo>>, FortressInfoList, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::AllianceFarmInfo>>, FarmInfoList, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::AllianceDepotInfo>>, DepotInfo, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::AllianceMonsterInfo>>, MonsterInfo, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::WonderInfoForAllianceView>>, WonderInfoForView, EMPTY)
CLIENT_RECORD(AllianceFieldObjInfo, REC_AllianceFieldObjInfo)

#define REC_AllianceBookmark(F) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY) \
  F(uint16_t, MarkImageType, NONE) \
  F(uint16_t, AlPlv, NONE) \
  F(std::optional<std::string>, Msg, NONE)
CLIENT_RECORD(AllianceBookmark, REC_AllianceBookmark)

#define REC_RecommendAllianceInfo4Ranking(F) \
  F(std::optional<std::string>, UUID, NONE) \
  F(std::optional<std::string>, Name, NONE) \
  F(std::optional<std::string>, Initial, NONE) \
  F(std::optional<std::vector<::packet_client2continent::AllianceSymbolOptionData>>, Symbol, EMPTY) \
  F(std::optional<std::string>, LeaderNickname, NONE) \
  F(int64_t, Power, NONE) \
  F(int64_t, Point, NONE) \
  F(uint16_t, Alanguage, NONE) \
  F(uint16_t, AdmissionType, NONE) \
  F(int32_t, MemberCount, NONE) \
  F(int32_t, MaxMemberCount, NONE) \
  F(uint16_t, GreateMan, NONE) \
  F(std::optional<std::string>, Declare, NONE)
CLIENT_RECORD(RecommendAllianceInfo4Ranking, REC_RecommendAllianceInfo4Ranking)

#define REC_AllianceFameGradeContributeSlotInfo(F) \
  F(uint16_t, SlotType, NONE) \
  F(bool, IsSpecialContribute, NONE) \
  F(bool, IsActive, NONE)
CLIENT_RECORD(AllianceFameGradeContributeSlotInfo, REC_AllianceFameGradeContributeSlotInfo)

#define REC_AllianceAchievement(F) \
  F(uint16_t, AchievementType, NONE) \
  F(int32_t, LastRewardAchievementIdx, NONE) \
  F(int64_t, AchievementCount, NONE)
CLIENT_RECORD(AllianceAchievement, REC_AllianceAchievement)

// clang-format on

}  // namespace packet_client2continent

namespace protocol {

// Every record declared above, in declared order.
std::span<const ::base::RecordDesc* const> AllianceRecordDescs() noexcept;

}  // namespace protocol
