// Mail body records: the typed content of a mail's JSON `Body` (decoding: MailBodies.h).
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
#include "protocol/BattleRecords.h"
#include "protocol/CoreRecords.h"
#include "protocol/SocialRecords.h"

namespace packet_client2continent {

// clang-format off

#define REC_BattleReportMailBody(F) \
  F(uint16_t, BattleWinnerRole, NONE) \
  F(uint16_t, BattleType, NONE) \
  F(int64_t, BattleTime, NONE) \
  F(std::optional<std::vector<int32_t>>, BattlePos, EMPTY) \
  F(uint16_t, BattleFOType, NONE) \
  F(std::optional<std::string>, AttackerLordID, NONE) \
  F(std::optional<std::string>, AttackerLordNickname, NONE) \
  F(uint8_t, AttackerLordLv, NONE) \
  F(std::optional<std::vector<int32_t>>, AttackerTownPos, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::BattleLordInfo>>, Attackers, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::Effect>>, AttackerApplyEffect, EMPTY) \
  F(int32_t, AttackerStartRandomIdx, NONE) \
  F(std::shared_ptr<::packet_client2continent::BattleTotalInfo>, AttackerTotalBattleInfo, NEW) \
  F(bool, AtkLeaderBuff, NONE) \
  F(std::shared_ptr<::packet_client2continent::BattleLordDetailInfo>, MyBattleLordInfo, NEW) \
  F(std::optional<std::string>, DefenserLordID, NONE) \
  F(std::optional<std::string>, DefenserLordNickname, NONE) \
  F(uint8_t, DefenserLordLv, NONE) \
  F(std::optional<std::vector<int32_t>>, DefenserTownPos, EMPTY) \
  F(uint8_t, DefenserTownLv, NONE) \
  F(uint16_t, DefenserNation, NONE) \
  F(uint16_t, DefenserGreatmanType, NONE) \
  F(std::optional<std::string>, DefenserAllianceInitial, NONE) \
  F(std::optional<std::vector<::packet_client2continent::BattleLordInfo>>, Defensers, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::Effect>>, DefenserApplyEffect, EMPTY) \
  F(int32_t, DefenserStartRandomIdx, NONE) \
  F(std::shared_ptr<::packet_client2continent::BattleTotalInfo>, DefenserTotalBattleInfo, NEW) \
  F(bool, DefLeaderBuff, NONE) \
  F(int32_t, KillCountFromArcherTower, NONE) \
  F(int32_t, KillCountFromDefenseWeapon, NONE) \
  F(std::optional<std::vector<::packet_client2continent::DefenseWeaponObj>>, LoseDefenseWeapon, EMPTY) \
  F(float, ArcherTowerDmg, NONE) \
  F(std::optional<std::vector<::packet_client2continent::DefenseWeaponKillUnitInfo>>, DefenseWeaponKillUnit, EMPTY) \
  F(bool, ProtectionFromPlunder, NONE)
// The field list is a macro taking another macro F, so one list can be expanded several ways, with
// each row passing type, name and start mode. A fresh BattleReportMailBody has BattleType 0,
// AttackerLordID absent, Attackers engaged with size 0 and AttackerTotalBattleInfo pointing at a
// default record, so has_value() on Attackers doesn't show that any data arrived. Every row but
// the last needs its trailing backslash, or the list ends early. The preprocessor ignores angle
// brackets when splitting arguments, so a type with a bare comma, such as a two-parameter
// template, would break a row.
CLIENT_RECORD(BattleReportMailBody, REC_BattleReportMailBody)

#define REC_ScoutReportMailBody(F) \
  F(uint8_t, WatchTowerLv, NONE) \
  F(int64_t, ScoutTime, NONE) \
  F(uint16_t, Result, NONE) \
  F(uint16_t, TargetFOType, NONE) \
  F(std::optional<std::vector<int32_t>>, TargetFOPos, EMPTY) \
  F(std::optional<std::string>, TargetLordAllianceInitial, NONE) \
  F(std::optional<std::string>, TargetLordNickname, NONE) \
  F(uint16_t, TargetLordGreatmanType, NONE) \
  F(uint16_t, TargetLordNation, NONE) \
  F(int32_t, TargetLordTownLv, NONE) \
  F(std::optional<std::vector<::packet_client2continent::Resource>>, TownResource, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::Resource>>, TownFarmResource, EMPTY) \
  F(int32_t, WallPoint, NONE) \
  F(int32_t, MaxWallPoint, NONE) \
  F(std::optional<std::vector<int32_t>>, TargetLordTownPos, EMPTY) \
  F(uint8_t, TargetLordLevel, NONE) \
  F(int32_t, TotalDefenderUnitCount, NONE) \
  F(int32_t, TotalSupportUnitCount, NONE) \
  F(int32_t, TotalDefenseWeaponCount, NONE) \
  F(std::optional<std::vector<uint16_t>>, DefenderUnitTypes, EMPTY) \
  F(std::optional<std::vector<uint16_t>>, SupportUnitTypes, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::UnitObj>>, DefenderUnits, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::UnitObj>>, SupportUnits, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::SupportLordTroopInfo>>, Supporters, EMPTY) \
  F(uint8_t, ArrowTower1Lv, NONE) \
  F(uint8_t, ArrowTower2Lv, NONE) \
  F(std::optional<std::vector<::packet_client2continent::DefenseWeaponObj>>, DefenseWeapons, EMPTY) \
  F(bool, DefLeaderBuff, NONE) \
  F(std::optional<std::vector<::packet_client2continent::Effect>>, EffectList, EMPTY)
CLIENT_RECORD(ScoutReportMailBody, REC_ScoutReportMailBody)

#define REC_SufferedScoutMailBody(F) \
  F(uint16_t, Result, NONE) \
  F(int64_t, ScoutTime, NONE) \
  F(uint16_t, FOType, NONE) \
  F(std::optional<std::vector<int32_t>>, FOPos, EMPTY) \
  F(std::optional<std::string>, AllianceInitial, NONE) \
  F(std::optional<std::string>, Nickname, NONE) \
  F(uint16_t, GreatmanType, NONE) \
  F(int32_t, VipPoint, NONE)
CLIENT_RECORD(SufferedScoutMailBody, REC_SufferedScoutMailBody)

#define REC_HuntingResultMailBody(F) \
  F(bool, IsWin, NONE) \
  F(bool, IsFirstKill, NONE) \
  F(uint16_t, MonsterType, NONE) \
  F(uint8_t, MonsterLv, NONE) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::Resource>>, GainedResource, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::InvenItem>>, FirstKillItems, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::InvenItem>>, FixedItems, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::InvenItem>>, FixedRandomItems, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::InvenItem>>, RandomItems, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::InvenItem>>, EventItems, EMPTY) \
  F(std::optional<std::string>, AttackerNickname, NONE) \
  F(uint8_t, AttackerLordLv, NONE) \
  F(uint16_t, AttackerGreatmanType, NONE) \
  F(std::optional<std::vector<int32_t>>, AttackerTownPos, EMPTY) \
  F(std::optional<std::string>, AttackerAlIni, NONE) \
  F(std::optional<std::vector<::packet_client2continent::Effect>>, AttackerApplyEffect, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::BattleMonsterInfo>>, AttackerUnits, EMPTY) \
  F(int32_t, AttackerStartRandomIdx, NONE) \
  F(std::optional<std::vector<::packet_client2continent::BattleMonsterInfo>>, MonsterUnits, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::Effect>>, MonsterApplyEffect, EMPTY) \
  F(int32_t, MonsterStartRandomIdx, NONE)
CLIENT_RECORD(HuntingResultMailBody, REC_HuntingResultMailBody)

#define REC_GatheringReportMailBody(F) \
  F(int64_t, ArrivalInTownTime, NONE) \
  F(uint16_t, FOType, NONE) \
  F(uint8_t, FOLevel, NONE) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY) \
  F(std::shared_ptr<::packet_client2continent::Resource>, GainedResource, NEW) \
  F(std::optional<std::vector<::packet_client2continent::InvenItem>>, GainedItems, EMPTY)
CLIENT_RECORD(GatheringReportMailBody, REC_GatheringReportMailBody)

#define REC_RuinsResultMailBody(F) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY) \
  F(int64_t, ExploreStartTick, NONE) \
  F(int64_t, ExploreEndTick, NONE) \
  F(std::optional<std::vector<::packet_client2continent::InvenItem>>, GainItemList, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::UnitObj>>, InjuredUnits, EMPTY)
CLIENT_RECORD(RuinsResultMailBody, REC_RuinsResultMailBody)

#define REC_TreasureBoxResultMailBody(F) \
  F(bool, Success, NONE) \
  F(uint8_t, BoxLv, NONE) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::InvenItem>>, ItemList, EMPTY)
CLIENT_RECORD(TreasureBoxResultMailBody, REC_TreasureBoxResultMailBody)

#define REC_MarchFailReportMailBody(F) \
  F(uint16_t, Reason, NONE)
CLIENT_RECORD(MarchFailReportMailBody, REC_MarchFailReportMailBody)

#define REC_RaidMonsterAttackResultMailBody(F) \
  F(uint16_t, MonType, NONE) \
  F(uint8_t, Level, NONE) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY) \
  F(int64_t, ReducePower, NONE) \
  F(std::optional<std::vector<::packet_client2continent::InvenItem>>, GainItemList, EMPTY) \
  F(std::optional<std::string>, AllianceInitial, NONE) \
  F(uint16_t, AttackerMainGreatmanType, NONE) \
  F(std::optional<std::string>, AttackerLordNickname, NONE) \
  F(uint8_t, AttackerLordLv, NONE) \
  F(std::optional<std::vector<::packet_client2continent::Effect>>, AttackerApplyEffect, EMPTY) \
  F(std::shared_ptr<::packet_client2continent::BattleLordDetailInfo>, MyBattleLordInfo, NEW)
CLIENT_RECORD(RaidMonsterAttackResultMailBody, REC_RaidMonsterAttackResultMailBody)

#define REC_RaidMonsterFinishAttackRewardMailBody(F) \
  F(uint16_t, MonType, NONE) \
  F(uint8_t, Level, NONE) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY)
CLIENT_RECORD(RaidMonsterFinishAttackRewardMailBody, REC_RaidMonsterFinishAttackRewardMailBody)

#define REC_RaidMonsterAttackRankRewardMailBody(F) \
  F(uint16_t, MonType, NONE) \
  F(uint8_t, Level, NONE) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY) \
  F(int32_t, Rank, NONE) \
  F(std::optional<std::string>, AlName, NONE) \
  F(std::optional<std::string>, AlInitial, NONE)
CLIENT_RECORD(RaidMonsterAttackRankRewardMailBody, REC_RaidMonsterAttackRankRewardMailBody)

#define REC_RaidMonsterFirstAttackRewardMailBody(F) \
  F(uint16_t, MonType, NONE) \
  F(uint8_t, Level, NONE) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY)
CLIENT_RECORD(RaidMonsterFirstAttackRewardMailBody, REC_RaidMonsterFirstAttackRewardMailBody)

#define REC_EliteBanditAttackResultMailBody(F) \
  F(bool, IsWin, NONE) \
  F(uint16_t, EliteBanditType, NONE) \
  F(uint8_t, Level, NONE) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::InvenItem>>, ContributionRewardItems, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::InvenItem>>, WinRewardItems, EMPTY) \
  F(std::shared_ptr<::packet_client2continent::InvenItem>, AdditionalRewardItems, NEW) \
  F(std::optional<std::string>, AllianceInitial, NONE) \
  F(std::optional<std::vector<int32_t>>, RallyPos, EMPTY) \
  F(std::optional<std::string>, AttackerLordNickname, NONE) \
  F(uint8_t, AttackerLordLv, NONE) \
  F(std::optional<std::vector<::packet_client2continent::BattleLordInfo>>, Attackers, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::Effect>>, AttackerApplyEffect, EMPTY) \
  F(int32_t, AttackerStartRandomIdx, NONE) \
  F(std::shared_ptr<::packet_client2continent::BattleTotalInfo>, AttackerTotalBattleInfo, NEW) \
  F(std::shared_ptr<::packet_client2continent::BattleLordDetailInfo>, MyBattleLordInfo, NEW) \
  F(std::optional<std::vector<::packet_client2continent::BattleMonsterInfo>>, MonsterUnits, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::Effect>>, MonsterApplyEffect, EMPTY) \
  F(int32_t, MonsterStartRandomIdx, NONE)
CLIENT_RECORD(EliteBanditAttackResultMailBody, REC_EliteBanditAttackResultMailBody)

#define REC_AllianceMonsterAttackResultMailBody(F) \
  F(int32_t, AllianceMonsterLevel, NONE) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::InvenItem>>, ContributionRewardItems, EMPTY) \
  F(std::optional<std::string>, AllianceInitial, NONE) \
  F(std::optional<std::vector<int32_t>>, RallyPos, EMPTY) \
  F(std::optional<std::string>, AttackerLordNickname, NONE) \
  F(uint8_t, AttackerLordLv, NONE) \
  F(std::optional<std::vector<::packet_client2continent::BattleLordInfo>>, Attackers, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::Effect>>, AttackerApplyEffect, EMPTY) \
  F(int32_t, AttackerStartRandomIdx, NONE) \
  F(std::shared_ptr<::packet_client2continent::BattleTotalInfo>, AttackerTotalBattleInfo, NEW) \
  F(std::shared_ptr<::packet_client2continent::BattleLordDetailInfo>, MyBattleLordInfo, NEW) \
  F(std::optional<std::vector<::packet_client2continent::BattleMonsterInfo>>, MonsterUnits, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::Effect>>, MonsterApplyEffect, EMPTY) \
  F(int32_t, MonsterStartRandomIdx, NONE)
CLIENT_RECORD(AllianceMonsterAttackResultMailBody, REC_AllianceMonsterAttackResultMailBody)

#define REC_AllianceMonsterWinResultMailBody(F) \
  F(int32_t, WinRewardID, NONE) \
  F(int32_t, AllianceMonsterLevel, NONE)
CLIENT_RECORD(AllianceMonsterWinResultMailBody, REC_AllianceMonsterWinResultMailBody)

#define REC_MonsterInvadeBattleResultMailBody(F) \
  F(bool, IsWin, NONE) \
  F(uint16_t, DefenderType, NONE) \
  F(int32_t, InvadeStage, NONE) \
  F(double, TotalPower, NONE) \
  F(double, RemainPower, NONE) \
  F(int32_t, MyLoseCount, NONE) \
  F(int64_t, MyAddPoint, NONE) \
  F(std::shared_ptr<::packet_client2continent::BattleLordInfo>, MyBattleLordInfo, NEW) \
  F(std::shared_ptr<::packet_client2continent::BattleLordDetailInfo>, MyBattleLordDetailInfo, NEW) \
  F(std::optional<std::vector<::packet_client2continent::Effect>>, DefenserApplyEffect, EMPTY) \
  F(std::optional<std::vector<int32_t>>, SummonPos, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::BattleMonsterInfo>>, MonsterUnits, EMPTY)
CLIENT_RECORD(MonsterInvadeBattleResultMailBody, REC_MonsterInvadeBattleResultMailBody)

#define REC_MonsterInvadeFailMailBody(F) \
  F(uint16_t, MonsterInvadeFailType, NONE)
CLIENT_RECORD(MonsterInvadeFailMailBody, REC_MonsterInvadeFailMailBody)

#define REC_MonsterInvadeRewardMailBody(F) \
  F(int64_t, LordBattlePoint, NONE) \
  F(int64_t, AllianceBattlePoint, NONE) \
  F(std::optional<std::vector<::packet_client2continent::InvenItem>>, ItemList, EMPTY)
CLIENT_RECORD(MonsterInvadeRewardMailBody, REC_MonsterInvadeRewardMailBody)

#define REC_SystemMailBody(F) \
  F(std::optional<std::string>, AdminNickname, NONE) \
  F(std::optional<std::string>, Subject, NONE) \
  F(std::optional<std::string>, Content, NONE)
CLIENT_RECORD(SystemMailBody, REC_SystemMailBody)

#define REC_SystemUpdateMailBody(F) \
  F(std::optional<std::string>, UpdateVer, NONE) \
  F(std::optional<std::string>, UpdateContent, NONE) \
  F(std::optional<std::string>, MsgContent, NONE)
CLIENT_RECORD(SystemUpdateMailBody, REC_SystemUpdateMailBody)

#define REC_UpdateMailBody(F) \
  F(std::optional<std::string>, Version, NONE) \
  F(std::optional<std::vector<::packet_client2continent::MultiLanguageContent>>, ContentList, EMPTY)
CLIENT_RECORD(UpdateMailBody, REC_UpdateMailBody)

#define REC_GMSendMailMultiLanguageBody(F) \
  F(std::optional<std::vector<::packet_client2continent::MultiLanguageContent>>, ContentList, EMPTY)
CLIENT_RECORD(GMSendMailMultiLanguageBody, REC_GMSendMailMultiLanguageBody)

#define REC_AccessEventRewardBody(F) \
  F(std::optional<std::string>, TitleKey, NONE) \
  F(std::optional<std::string>, ContentKey, NONE) \
  F(std::optional<std::vector<::packet_client2continent::InvenItem>>, ItemList, EMPTY)
CLIENT_RECORD(AccessEventRewardBody, REC_AccessEventRewardBody)

#define REC_SystemUseLetterMailBody(F) \
  F(std::optional<std::string>, LordID, NONE) \
  F(std::optional<std::string>, LordNickname, NONE) \
  F(uint16_t, LordGreatmanType, NONE) \
  F(std::optional<std::string>, Content, NONE)
CLIENT_RECORD(SystemUseLetterMailBody, REC_SystemUseLetterMailBody)

#define REC_SystemPalaceTreasureMailBody(F) \
  F(std::optional<std::string>, EmperorNickname, NONE) \
  F(uint16_t, EmperorGreatmanType, NONE)
CLIENT_RECORD(SystemPalaceTreasureMailBody, REC_SystemPalaceTreasureMailBody)

#define REC_TownMovedBySystemMailBody(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(TownMovedBySystemMailBody, REC_TownMovedBySystemMailBody)

#define REC_ReliefGoodsMailBody(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReliefGoodsMailBody, REC_ReliefGoodsMailBody)

#define REC_InviteToJoinAllianceMailBody(F) \
  F(std::optional<std::string>, CouponCode, NONE) \
  F(std::optional<std::string>, AllianceName, NONE) \
  F(std::optional<std::vector<::packet_client2continent::AllianceSymbolOptionData>>, AllianceSymbol, EMPTY) \
  F(std::optional<std::string>, AllianceUUID, NONE) \
  F(std::optional<std::string>, LordNickname, NONE) \
  F(uint16_t, LordGreatmanType, NONE)
CLIENT_RECORD(InviteToJoinAllianceMailBody, REC_InviteToJoinAllianceMailBody)

#define REC_AllianceAdmissionMailBody(F) \
  F(std::optional<std::string>, AllianceName, NONE) \
  F(std::optional<std::vector<::packet_client2continent::AllianceSymbolOptionData>>, AllianceSymbol, EMPTY)
CLIENT_RECORD(AllianceAdmissionMailBody, REC_AllianceAdmissionMailBody)

#define REC_AllianceMemberKickMailBody(F) \
  F(std::optional<std::string>, LordNickname, NONE) \
  F(uint16_t, LordGreatmanType, NONE)
CLIENT_RECORD(AllianceMemberKickMailBody, REC_AllianceMemberKickMailBody)

#define REC_AllianceChangePrivilegeGroupLevelMailBody(F) \
  F(std::optional<std::string>, LordNickname, NONE) \
  F(uint16_t, LordGreatmanType, NONE) \
  F(uint16_t, BeforeLv, NONE) \
  F(uint16_t, AfterLv, NONE)
CLIENT_RECORD(AllianceChangePrivilegeGroupLevelMailBody, REC_AllianceChangePrivilegeGroupLevelMailBody)

#define REC_AllianceChangeLeaderMailBody(F) \
  F(std::optional<std::string>, LordNickname, NONE) \
  F(uint16_t, LordGreatmanType, NONE)
CLIENT_RECORD(AllianceChangeLeaderMailBody, REC_AllianceChangeLeaderMailBody)

#define REC_AllianceFameGradeUpMailBody(F) \
  F(int32_t, FameGrade, NONE)
CLIENT_RECORD(AllianceFameGradeUpMailBody, REC_AllianceFameGradeUpMailBody)

#define REC_AllianceAchieveRewardMailBody(F) \
  F(uint16_t, AllianceAchieveType, NONE) \
  F(int32_t, Step, NONE) \
  F(int32_t, FixRewardIdx, NONE)
CLIENT_RECORD(AllianceAchieveRewardMailBody, REC_AllianceAchieveRewardMailBody)

#define REC_AllianceContributionRankingMailBody(F) \
  F(std::optional<std::vector<std::string>>, RankerNicknames, EMPTY)
CLIENT_RECORD(AllianceContributionRankingMailBody, REC_AllianceContributionRankingMailBody)

#define REC_AllianceContributionRankingRewardMailBody(F) \
  F(int32_t, Ranking, NONE)
CLIENT_RECORD(AllianceContributionRankingRewardMailBody, REC_AllianceContributionRankingRewardMailBody)

#define REC_Alliance1stJoinMailBody(F) \
  F(std::optional<std::vector<::packet_client2continent::InvenItem>>, Items, EMPTY)
CLIENT_RECORD(Alliance1stJoinMailBody, REC_Alliance1stJoinMailBody)

#define REC_AllianceMemberForceRecallMarchMailBody(F) \
  F(uint16_t, FieldObjType, NONE)
CLIENT_RECORD(AllianceMemberForceRecallMarchMailBody, REC_AllianceMemberForceRecallMarchMailBody)

#define REC_AllianceDefenseLeaderBuffOnMailBody(F) \
  F(std::optional<std::string>, LordNickName, NONE) \
  F(uint16_t, FieldObjType, NONE) \
  F(std::optional<std::vector<int32_t>>, FieldObjPos, EMPTY)
CLIENT_RECORD(AllianceDefenseLeaderBuffOnMailBody, REC_AllianceDefenseLeaderBuffOnMailBody)

#define REC_UserCancelRallyMultiMarchMailBody(F) \
  F(std::optional<std::string>, LordNickname, NONE) \
  F(uint16_t, LordGreatmanType, NONE)
CLIENT_RECORD(UserCancelRallyMultiMarchMailBody, REC_UserCancelRallyMultiMarchMailBody)

#define REC_GiveResourceRecvMailBody(F) \
  F(std::optional<std::string>, LordNickname, NONE) \
  F(uint16_t, LordGreatmanType, NONE) \
  F(std::optional<std::vector<int32_t>>, SrcTownPos, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::Resource>>, Resources, EMPTY)
CLIENT_RECORD(GiveResourceRecvMailBody, REC_GiveResourceRecvMailBody)

#define REC_GiveResourceSendMailBody(F) \
  F(std::optional<std::string>, LordNickname, NONE) \
  F(uint16_t, LordGreatmanType, NONE) \
  F(std::optional<std::vector<int32_t>>, DstTownPos, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::Resource>>, Resources, EMPTY)
CLIENT_RECORD(GiveResourceSendMailBody, REC_GiveResourceSendMailBody)

#define REC_SupportTroopRecvMailBody(F) \
  F(std::optional<std::string>, LordNickname, NONE) \
  F(uint16_t, LordGreatmanType, NONE) \
  F(std::optional<std::vector<int32_t>>, SrcTownPos, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::UnitObj>>, Units, EMPTY)
CLIENT_RECORD(SupportTroopRecvMailBody, REC_SupportTroopRecvMailBody)

#define REC_SupportTroopSendMailBody(F) \
  F(std::optional<std::string>, LordNickname, NONE) \
  F(uint16_t, LordGreatmanType, NONE) \
  F(std::optional<std::vector<int32_t>>, DstTownPos, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::UnitObj>>, Units, EMPTY)
CLIENT_RECORD(SupportTroopSendMailBody, REC_SupportTroopSendMailBody)

#define REC_InviteMoveTownMailBody(F) \
  F(std::optional<std::string>, LordNickname, NONE) \
  F(uint16_t, LordGreatmanType, NONE) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY)
CLIENT_RECORD(InviteMoveTownMailBody, REC_InviteMoveTownMailBody)

#define REC_GreatmanBePlunderMailBody(F) \
  F(int64_t, PlunderTime, NONE) \
  F(std::optional<std::string>, PlunderNickname, NONE) \
  F(uint16_t, PlunderMainGreatmanType, NONE) \
  F(std::optional<std::string>, PlunderAllianceInitial, NONE) \
  F(uint16_t, PlunderedGreatmanType, NONE)
CLIENT_RECORD(GreatmanBePlunderMailBody, REC_GreatmanBePlunderMailBody)

#define REC_GreatmanPlunderMailBody(F) \
  F(int64_t, PlunderedTime, NONE) \
  F(std::optional<std::string>, PlunderedNickname, NONE) \
  F(uint16_t, PlunderedMainGreatmanType, NONE) \
  F(std::optional<std::string>, PlunderedAllianceInitial, NONE) \
  F(uint16_t, PlunderedGreatmanType, NONE)
CLIENT_RECORD(GreatmanPlunderMailBody, REC_GreatmanPlunderMailBody)

#define REC_GreatmanBePlunderReturnDeportMailBody(F) \
  F(int64_t, ReturnTime, NONE) \
  F(std::optional<std::string>, PlunderNickname, NONE) \
  F(uint16_t, PlunderMainGreatmanType, NONE) \
  F(std::optional<std::string>, PlunderAllianceInitial, NONE) \
  F(uint16_t, PlunderedGreatmanType, NONE) \
  F(int64_t, PlunderedTick, NONE) \
  F(bool, PlunderedGreatmanLevelDown, NONE)
CLIENT_RECORD(GreatmanBePlunderReturnDeportMailBody, REC_GreatmanBePlunderReturnDeportMailBody)

#define REC_GreatmanPlunderReturnDeportMailBody(F) \
  F(int64_t, ReturnTime, NONE) \
  F(std::optional<std::string>, PlunderedNickname, NONE) \
  F(uint16_t, PlunderedMainGreatmanType, NONE) \
  F(std::optional<std::string>, PlunderedAllianceInitial, NONE) \
  F(uint16_t, PlunderedGreatmanType, NONE) \
  F(int64_t, PlunderedTick, NONE) \
  F(bool, PlunderedGreatmanLevelDown, NONE)
CLIENT_RECORD(GreatmanPlunderReturnDeportMailBody, REC_GreatmanPlunderReturnDeportMailBody)

#define REC_GreatmanBePlunderReturnReleaseMailBody(F) \
  F(int64_t, ReturnTime, NONE) \
  F(std::optional<std::string>, PlunderNickname, NONE) \
  F(uint16_t, PlunderMainGreatmanType, NONE) \
  F(std::optional<std::string>, PlunderAllianceInitial, NONE) \
  F(uint16_t, PlunderedGreatmanType, NONE) \
  F(int64_t, PlunderedTick, NONE)
CLIENT_RECORD(GreatmanBePlunderReturnReleaseMailBody, REC_GreatmanBePlunderReturnReleaseMailBody)

#define REC_GreatmanPlunderReturnReleaseMailBody(F) \
  F(int64_t, ReturnTime, NONE) \
  F(std::optional<std::string>, PlunderedNickname, NONE) \
  F(uint16_t, PlunderedMainGreatmanType, NONE) \
  F(std::optional<std::string>, PlunderedAllianceInitial, NONE) \
  F(uint16_t, PlunderedGreatmanType, NONE) \
  F(int64_t, PlunderedTick, NONE)
CLIENT_RECORD(GreatmanPlunderReturnReleaseMailBody, REC_GreatmanPlunderReturnReleaseMailBody)

#define REC_GreatmanBePlunderReturnLiberationMailBody(F) \
  F(int64_t, ReturnTime, NONE) \
  F(std::optional<std::string>, PlunderNickname, NONE) \
  F(uint16_t, PlunderMainGreatmanType, NONE) \
  F(std::optional<std::string>, PlunderAllianceInitial, NONE) \
  F(uint16_t, PlunderedGreatmanType, NONE) \
  F(int64_t, PlunderedTick, NONE) \
  F(std::optional<std::string>, LiberaterNickname, NONE) \
  F(uint16_t, LiberaterMainGreatmanType, NONE) \
  F(std::optional<std::string>, LiberaterAllianceInitial, NONE)
CLIENT_RECORD(GreatmanBePlunderReturnLiberationMailBody, REC_GreatmanBePlunderReturnLiberationMailBody)

#define REC_GreatmanPlunderReturnLiberationMailBody(F) \
  F(int64_t, ReturnTime, NONE) \
  F(std::optional<std::string>, LiberaterNickname, NONE) \
  F(uint16_t, LiberaterMainGreatmanType, NONE) \
  F(std::optional<std::string>, LiberaterAllianceInitial, NONE) \
  F(int32_t, LiberationGreatmanCount, NONE)
CLIENT_RECORD(GreatmanPlunderReturnLiberationMailBody, REC_GreatmanPlunderReturnLiberationMailBody)

#define REC_GreatmanSuccessLiberationMailBody(F) \
  F(int64_t, LiberationTime, NONE) \
  F(std::optional<std::string>, PlunderNickname, NONE) \
  F(uint16_t, PlunderMainGreatmanType, NONE) \
  F(std::optional<std::string>, PlunderAllianceInitial, NONE) \
  F(int32_t, LiberationGreatmanCount, NONE)
CLIENT_RECORD(GreatmanSuccessLiberationMailBody, REC_GreatmanSuccessLiberationMailBody)

#define REC_GreatmanPlunderReleaseAllMailBody(F) \
  F(int64_t, ReturnTime, NONE) \
  F(int32_t, ReleaseGreatmanCount, NONE)
CLIENT_RECORD(GreatmanPlunderReleaseAllMailBody, REC_GreatmanPlunderReleaseAllMailBody)

#define REC_GreatmanBePlunderReturnAmnestyMailBody(F) \
  F(int64_t, ReturnTime, NONE) \
  F(std::optional<std::string>, PlunderNickname, NONE) \
  F(uint16_t, PlunderMainGreatmanType, NONE) \
  F(std::optional<std::string>, PlunderAllianceInitial, NONE) \
  F(uint16_t, PlunderedGreatmanType, NONE) \
  F(int64_t, PlunderedTick, NONE)
CLIENT_RECORD(GreatmanBePlunderReturnAmnestyMailBody, REC_GreatmanBePlunderReturnAmnestyMailBody)

#define REC_GreatmanPlunderReturnAmnestyMailBody(F) \
  F(int64_t, ReturnTime, NONE) \
  F(int32_t, ReleaseGreatmanCount, NONE)
CLIENT_RECORD(GreatmanPlunderReturnAmnestyMailBody, REC_GreatmanPlunderReturnAmnestyMailBody)

#define REC_MissionEventPointRewardMailBody(F) \
  F(int64_t, Point, NONE)
CLIENT_RECORD(MissionEventPointRewardMailBody, REC_MissionEventPointRewardMailBody)

#define REC_MissionEventRankRewardMailBody(F) \
  F(int32_t, Ranking, NONE)
CLIENT_RECORD(MissionEventRankRewardMailBody, REC_MissionEventRankRewardMailBody)

#define REC_EventNewbieEndRewardMailBody(F) \
  F(int32_t, EventIDX, NONE) \
  F(std::optional<std::vector<::packet_client2continent::InvenItem>>, ItemList, EMPTY)
CLIENT_RECORD(EventNewbieEndRewardMailBody, REC_EventNewbieEndRewardMailBody)

#define REC_CashChargeEventMailBody(F) \
  F(int32_t, CashChargeEventType, NONE) \
  F(std::optional<std::vector<::packet_client2continent::InvenItem>>, ItemList, EMPTY)
CLIENT_RECORD(CashChargeEventMailBody, REC_CashChargeEventMailBody)

#define REC_NormalCashPackageAllianceRewardMailBody(F) \
  F(uint16_t, NormalCashPacketType, NONE) \
  F(std::optional<std::vector<::packet_client2continent::InvenItem>>, ItemList, EMPTY)
CLIENT_RECORD(NormalCashPackageAllianceRewardMailBody, REC_NormalCashPackageAllianceRewardMailBody)

#define REC_GroupCashPackageAllianceRewardMailBody(F) \
  F(uint16_t, GroupCashPacketType, NONE) \
  F(std::optional<std::vector<::packet_client2continent::InvenItem>>, ItemList, EMPTY)
CLIENT_RECORD(GroupCashPackageAllianceRewardMailBody, REC_GroupCashPackageAllianceRewardMailBody)

#define REC_ActionPointRankingRewardMailBody(F) \
  F(uint16_t, RankingType, NONE) \
  F(int32_t, RankingCycle, NONE) \
  F(int32_t, Ranking, NONE) \
  F(int64_t, RankingPoint, NONE) \
  F(int32_t, RewardID, NONE) \
  F(int64_t, HistoryTime, NONE)
CLIENT_RECORD(ActionPointRankingRewardMailBody, REC_ActionPointRankingRewardMailBody)

#define REC_ActionPointRankingJoinRewardMailBody(F) \
  F(uint16_t, RankingGroupType, NONE) \
  F(uint16_t, RankingType, NONE) \
  F(int32_t, RewardID, NONE)
CLIENT_RECORD(ActionPointRankingJoinRewardMailBody, REC_ActionPointRankingJoinRewardMailBody)

#define REC_ManyGiftMailBody(F) \
  F(std::optional<std::string>, LordID, NONE) \
  F(std::optional<std::string>, LordNickName, NONE) \
  F(int64_t, PopularPoint, NONE)
CLIENT_RECORD(ManyGiftMailBody, REC_ManyGiftMailBody)

#define REC_PopularPointRankResultMailBody(F) \
  F(int32_t, Rank, NONE) \
  F(int64_t, PopularPoint, NONE)
CLIENT_RECORD(PopularPointRankResultMailBody, REC_PopularPointRankResultMailBody)

#define REC_ChangeWonderStateMailBody(F) \
  F(uint16_t, FOType, NONE) \
  F(uint16_t, ActionType, NONE) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY) \
  F(std::optional<std::string>, LordNickname, NONE) \
  F(std::optional<std::string>, LordAllianceName, NONE) \
  F(std::optional<std::string>, LordAllianceInitial, NONE)
CLIENT_RECORD(ChangeWonderStateMailBody, REC_ChangeWonderStateMailBody)

#define REC_CompleteWonderMailBody(F) \
  F(uint16_t, FOType, NONE)
CLIENT_RECORD(CompleteWonderMailBody, REC_CompleteWonderMailBody)

#define REC_DestroyWonderMailBody(F) \
  F(uint16_t, FOType, NONE) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY) \
  F(std::optional<std::string>, LordNickname, NONE) \
  F(std::optional<std::string>, LordAllianceName, NONE) \
  F(std::optional<std::string>, LordAllianceInitial, NONE)
CLIENT_RECORD(DestroyWonderMailBody, REC_DestroyWonderMailBody)

#define REC_WorldTreasureByFieldBoxBody(F) \
  F(uint16_t, WorldTreasureType, NONE)
CLIENT_RECORD(WorldTreasureByFieldBoxBody, REC_WorldTreasureByFieldBoxBody)

#define REC_WorldTreasurePlunderGetBody(F) \
  F(std::optional<std::string>, LostOwnerNickname, NONE) \
  F(uint16_t, WorldTreasureType, NONE)
CLIENT_RECORD(WorldTreasurePlunderGetBody, REC_WorldTreasurePlunderGetBody)

#define REC_WorldTreasurePlunderLostBody(F) \
  F(std::optional<std::string>, PlunderOwnerNickname, NONE) \
  F(uint16_t, WorldTreasureType, NONE)
CLIENT_RECORD(WorldTreasurePlunderLostBody, REC_WorldTreasurePlunderLostBody)

#define REC_WorldTreasureSleepUserBody(F) \
  F(uint16_t, WorldTreasureType, NONE)
CLIENT_RECORD(WorldTreasureSleepUserBody, REC_WorldTreasureSleepUserBody)

#define REC_WorldTreasureByFieldBoxToAllianceBody(F) \
  F(std::optional<std::string>, OwnerNickname, NONE) \
  F(uint16_t, WorldTreasureType, NONE)
CLIENT_RECORD(WorldTreasureByFieldBoxToAllianceBody, REC_WorldTreasureByFieldBoxToAllianceBody)

#define REC_WorldTreasurePlunderGetToAllianceBody(F) \
  F(std::optional<std::string>, LostOwnerNickname, NONE) \
  F(std::optional<std::string>, PlunderOwnerNickname, NONE) \
  F(uint16_t, WorldTreasureType, NONE)
CLIENT_RECORD(WorldTreasurePlunderGetToAllianceBody, REC_WorldTreasurePlunderGetToAllianceBody)

#define REC_WorldTreasurePlunderLostToAllianceBody(F) \
  F(std::optional<std::string>, LostOwnerNickname, NONE) \
  F(std::optional<std::string>, PlunderOwnerNickname, NONE) \
  F(uint16_t, WorldTreasureType, NONE)
CLIENT_RECORD(WorldTreasurePlunderLostToAllianceBody, REC_WorldTreasurePlunderLostToAllianceBody)

#define REC_WorldTreasureSkillMjolnirDamageBody(F) \
  F(uint16_t, WorldTreasureType, NONE) \
  F(std::optional<std::string>, OwnerNickname, NONE)
CLIENT_RECORD(WorldTreasureSkillMjolnirDamageBody, REC_WorldTreasureSkillMjolnirDamageBody)

// clang-format on

}  // namespace packet_client2continent

namespace protocol {

// Every record declared above, in declared order.
std::span<const ::base::RecordDesc* const> MailBodyRecordDescs() noexcept;

}  // namespace protocol
