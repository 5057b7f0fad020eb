// Table enumerations: units and their groups and skills, troops, marches and rallies, scouting,
// defence weapons, battle kinds and outcomes.
//
// Cells, record fields and messages name these members; every member carries its value
// explicitly. See base/Enum.h for names, parsing and counts.
#pragma once

#include <cstdint>

#include "base/Enum.h"

namespace nDataTables {

// clang-format off

#define NDT_ENUM_BattleCaseTypeGroup(X) \
  X(BCTG_None, 0) \
  X(BCTG_AllBattle, 1) \
  X(BCTG_ResourceObjBattle, 2) \
  X(BCTG_ResourceObjAttackBattle, 3) \
  X(BCTG_ResourceObjDefenseBattle, 4) \
  X(BCTG_CampObjBattle, 5) \
  X(BCTG_CampObjAttackBattle, 6) \
  X(BCTG_CampObjDefenseBattle, 7) \
  X(BCTG_CastleObjAttackBattle, 8) \
  X(BCTG_CastleObjDefenseBattle, 9) \
  X(BCTG_MonsterBattle, 10) \
  X(BCTG_RaidMonsterBattle, 11) \
  X(BCTG_PalaceBattle, 12) \
  X(BCTG_PalaceAttackBattle, 13) \
  X(BCTG_PalaceDefensekBattle, 14) \
  X(BCTG_WonderBattle, 15) \
  X(BCTG_WonderAttackBattle, 16) \
  X(BCTG_WonderDefenseBattle, 17) \
  X(BCTG_AttackOderChange_Range, 18) \
  X(BCTG_AttackOderChange_Melee, 19)
// Resource, camp, palace and wonder cases each take three consecutive values: the general case,
// then attack, then defence, as in 2, 3, 4 or 15, 16, 17. Castle has only attack (8) and defence
// (9), and the two monster cases stand alone, so adding 1 to a general case does not work
// everywhere: 10 + 1 gives the raid monster case, not an attack. These numbers also differ from
// BattleTypeGroup below, where the palace battle is 6 and not 12, so a cast between the two picks
// the wrong member.
CLIENT_ENUM(BattleCaseTypeGroup, int32_t, NDT_ENUM_BattleCaseTypeGroup)

#define NDT_ENUM_BattleResultType(X) \
  X(BRT_None, 0) \
  X(BRT_Win, 1) \
  X(BRT_Lose, 2)
CLIENT_ENUM(BattleResultType, int32_t, NDT_ENUM_BattleResultType)

// Side in a battle.
#define NDT_ENUM_BattleRollTypeGroup(X) \
  X(BRTG_None, 0) \
  X(BRTG_Attack, 1) \
  X(BRTG_Defense, 2)
CLIENT_ENUM(BattleRollTypeGroup, int32_t, NDT_ENUM_BattleRollTypeGroup)

#define NDT_ENUM_BattleScaleType(X) \
  X(BST_None, 0) \
  X(BST_SingleBattle, 1) \
  X(BST_RallyBattle, 2) \
  X(BST_MonsterInvadeBattle, 3)
CLIENT_ENUM(BattleScaleType, int32_t, NDT_ENUM_BattleScaleType)

// Battle kinds.
#define NDT_ENUM_BattleTypeGroup(X) \
  X(BTG_None, 0) \
  X(BTG_FieldBattle, 1) \
  X(BTG_TownBattle, 2) \
  X(BTG_MonsterBattle, 3) \
  X(BTG_RaidMonsterBattle, 4) \
  X(BTG_WonderBattle, 5) \
  X(BTG_PalaceBattle, 6) \
  X(BTG_StoryDungeon, 7) \
  X(BTG_EliteBandit, 8) \
  X(BTG_AllianceMonster, 9) \
  X(BTG_MonsterInvade, 10)
CLIENT_ENUM(BattleTypeGroup, int32_t, NDT_ENUM_BattleTypeGroup)

#define NDT_ENUM_CharacterPostionType(X) \
  X(CPT_None, 0) \
  X(CPT_Right, 1) \
  X(CPT_Left, 2) \
  X(CPT_Center, 3)
CLIENT_ENUM(CharacterPostionType, int32_t, NDT_ENUM_CharacterPostionType)

#define NDT_ENUM_DefenseWeaponGroupType(X) \
  X(DWGT_None, 0) \
  X(DWGT_vsFootman, 1) \
  X(DWGT_vsRider, 2) \
  X(DWGT_vsBowman, 3) \
  X(DWGT_vsSiegeWeapon, 4)
CLIENT_ENUM(DefenseWeaponGroupType, int32_t, NDT_ENUM_DefenseWeaponGroupType)

// Town defence weapons by tier (T1-T3) and target group.
#define NDT_ENUM_DefenseWeaponType(X) \
  X(DWT_None, 0) \
  X(DWT_T1vsFootman, 1) \
  X(DWT_T1vsHorseman, 2) \
  X(DWT_T1vsBowman, 3) \
  X(DWT_T1vsSiegeWeapon, 4) \
  X(DWT_T2vsFootman, 5) \
  X(DWT_T2vsHorseman, 6) \
  X(DWT_T2vsBowman, 7) \
  X(DWT_T2vsSiegeWeapon, 8) \
  X(DWT_T3vsFootman, 9) \
  X(DWT_T3vsHorseman, 10) \
  X(DWT_T3vsBowman, 11) \
  X(DWT_T3vsSiegeWeapon, 12)
CLIENT_ENUM(DefenseWeaponType, int32_t, NDT_ENUM_DefenseWeaponType)

// Why a march failed.
#define NDT_ENUM_MarchFailReasonType(X) \
  X(MFRT_None, 0) \
  X(MFRT_ChangeTargetObj, 1) \
  X(MFRT_OccupyAllyUser, 2) \
  X(MFRT_TargetTownShield, 3) \
  X(MFRT_DisperidedMultiMarchDeclarer, 4) \
  X(MFRT_CommanderTownMove, 5) \
  X(MFRT_MultiMarchStartLimitFail, 6) \
  X(MFRT_ParticipantTownMove, 7) \
  X(MFRT_OccupyEnemyUser, 8) \
  X(MFRT_CannotUseResourceType, 9) \
  X(MFRT_NotPalaceWar, 10) \
  X(MFRT_ProtectWonder, 11) \
  X(MFRT_ProgressMonsterInvade, 12)
CLIENT_ENUM(MarchFailReasonType, int32_t, NDT_ENUM_MarchFailReasonType)

#define NDT_ENUM_MarchPresetType(X) \
  X(MPT_None, 0) \
  X(MPT_First, 1) \
  X(MPT_Second, 2) \
  X(MPT_Third, 3)
CLIENT_ENUM(MarchPresetType, int32_t, NDT_ENUM_MarchPresetType)

#define NDT_ENUM_MarchUniqueType(X) \
  X(MUT_None, 0) \
  X(MUT_NonUnique, 1) \
  X(MUT_UniquePurpose, 2) \
  X(MUT_UniquePurposeAndDestFO, 3)
CLIENT_ENUM(MarchUniqueType, int32_t, NDT_ENUM_MarchUniqueType)

#define NDT_ENUM_MonsterMarchType(X) \
  X(MMT_None, 0) \
  X(MMT_MonsterInvade, 1)
CLIENT_ENUM(MonsterMarchType, int32_t, NDT_ENUM_MonsterMarchType)

#define NDT_ENUM_MultiMarchCurrentState(X) \
  X(MMCS_None, 0) \
  X(MMCS_Waiting, 1) \
  X(MMCS_MovingToDest, 2) \
  X(MMCS_ArrivedAtDest, 3) \
  X(MMCS_Dispersed, 4)
CLIENT_ENUM(MultiMarchCurrentState, int32_t, NDT_ENUM_MultiMarchCurrentState)

// Purpose of a rally (multi march).
#define NDT_ENUM_MultiMarchPurpose(X) \
  X(MMPP_None, 0) \
  X(MMPP_Plunder, 1) \
  X(MMPP_Capture, 2) \
  X(MMPP_EliteBanditAttack, 3) \
  X(MMPP_AllianceMonsterAttack, 4)
CLIENT_ENUM(MultiMarchPurpose, int32_t, NDT_ENUM_MultiMarchPurpose)

// Lines of an incoming-march warning.
#define NDT_ENUM_NotiInfoType(X) \
  X(NIT_None, 0) \
  X(NIT_TargetLordInfo, 1) \
  X(NIT_TroopPurpose, 2) \
  X(NIT_TargetTownPos, 3) \
  X(NIT_TargetNation, 4) \
  X(NIT_TargetLordLevel, 5) \
  X(NIT_RemainingMarchTime, 6) \
  X(NIT_TroopResource, 7) \
  X(NIT_ClearTroopCount, 8) \
  X(NIT_UnitType, 9) \
  X(NIT_ClearUnitCount, 10) \
  X(NIT_RemainingAssembleTime, 11) \
  X(NIT_RemainingAssembleAttackTime, 12) \
  X(NIT_UnclearTroopCount, 13) \
  X(NIT_UnclearUnitCount, 14)
CLIENT_ENUM(NotiInfoType, int32_t, NDT_ENUM_NotiInfoType)

#define NDT_ENUM_PositionType(X) \
  X(PST_None, 0) \
  X(PST_Position, 1) \
  X(PST_NoPosition, 2) \
  X(PST_BothPosition, 3)
CLIENT_ENUM(PositionType, int32_t, NDT_ENUM_PositionType)

// Rally waiting times by target kind.
#define NDT_ENUM_RallyStandbyTimeType(X) \
  X(RSTT_None, 0) \
  X(RSTT_Common_5min, 1) \
  X(RSTT_Common_10min, 2) \
  X(RSTT_Common_30min, 3) \
  X(RSTT_Common_60min, 4) \
  X(RSTT_EliteBandit_3min, 5) \
  X(RSTT_EliteBandit_5min, 6) \
  X(RSTT_EliteBandit_10min, 7) \
  X(RSTT_EliteBandit_15min, 8) \
  X(RSTT_AllianceMonster_3min, 9) \
  X(RSTT_AllianceMonster_5min, 10) \
  X(RSTT_AllianceMonster_10min, 11) \
  X(RSTT_AllianceMonster_15min, 12)
CLIENT_ENUM(RallyStandbyTimeType, int32_t, NDT_ENUM_RallyStandbyTimeType)

#define NDT_ENUM_ScountResultType(X) \
  X(SRT_None, 0) \
  X(SRT_Success, 1) \
  X(SRT_Fail, 2) \
  X(SRT_NotOccupyLord, 3)
CLIENT_ENUM(ScountResultType, int32_t, NDT_ENUM_ScountResultType)

// Lines of a scout report.
#define NDT_ENUM_ScoutInfoType(X) \
  X(SIT_None, 0) \
  X(SIT_Result, 1) \
  X(SIT_ScoutTick, 2) \
  X(SIT_TargetPos, 3) \
  X(SIT_TargetLordInfo, 4) \
  X(SIT_TargetLordNation, 5) \
  X(SIT_TownResource, 6) \
  X(SIT_WallPoint, 7) \
  X(SIT_MaxWallPoint, 8) \
  X(SIT_TargetTownPos, 9) \
  X(SIT_TargetLordLevel, 10) \
  X(SIT_UnclearUnitCount, 11) \
  X(SIT_UnclearSupportUnitCount, 12) \
  X(SIT_DefenderTroopType, 13) \
  X(SIT_SupportersTroopType, 14) \
  X(SIT_DefenderTroopUnClearCount, 15) \
  X(SIT_SupportersTroopUnClearCount, 16) \
  X(SIT_TotalDefenderTroop, 17) \
  X(SIT_TotalSupporters, 18) \
  X(SIT_DefenderTroopTypeCount, 19) \
  X(SIT_SurpportersTroopTypeCount, 20) \
  X(SIT_ArrowTowerLevel, 21) \
  X(SIT_SupportLordInfo, 22) \
  X(SIT_Buff, 23) \
  X(SIT_BuffEffectCount, 24) \
  X(SIT_UnclearDefenseWeaponCount, 25) \
  X(SIT_UnclearDefenseWeaponTypeCount, 26) \
  X(SIT_DefenseWeaponCount, 27) \
  X(SIT_DefenseWeaponTypeCount, 28)
CLIENT_ENUM(ScoutInfoType, int32_t, NDT_ENUM_ScoutInfoType)

#define NDT_ENUM_SingleMarchCurrentState(X) \
  X(SMCS_None, 0) \
  X(SMCS_MovingToDest, 1) \
  X(SMCS_ArrivedAtDest, 2) \
  X(SMCS_BeingTeleported, 3) \
  X(SMCS_ReturningToHome, 4) \
  X(SMCS_ReadyToMove, 5) \
  X(SMCS_CleanupDone, 6)
CLIENT_ENUM(SingleMarchCurrentState, int32_t, NDT_ENUM_SingleMarchCurrentState)

// Purpose of a single march.
#define NDT_ENUM_SingleMarchPurpose(X) \
  X(SMPP_None, 0) \
  X(SMPP_Attack, 1) \
  X(SMPP_Scout, 2) \
  X(SMPP_SupportTroop, 3) \
  X(SMPP_SupportResource, 4) \
  X(SMPP_JoinMultiMarch, 5) \
  X(SMPP_WithdrawResource, 6) \
  X(SMPP_DonateResource, 7) \
  X(SMPP_AutoHunt, 8) \
  X(SMPP_Explore, 9)
CLIENT_ENUM(SingleMarchPurpose, int32_t, NDT_ENUM_SingleMarchPurpose)

#define NDT_ENUM_SingleMarchSpeedCheckType(X) \
  X(SMSC_None, 0) \
  X(SMSC_FollowConst, 1) \
  X(SMSC_SlowestUnit, 2) \
  X(SMSC_MonsterHunting, 3) \
  X(SMSC_JoinMultiMarch, 4) \
  X(SMSC_RaidMarch, 5)
CLIENT_ENUM(SingleMarchSpeedCheckType, int32_t, NDT_ENUM_SingleMarchSpeedCheckType)

#define NDT_ENUM_TroopActionButtonType(X) \
  X(TABT_None, 0) \
  X(TABT_TroopInfo, 1) \
  X(TABT_Return, 2) \
  X(TABT_MarchAcc, 3) \
  X(TABT_RallyInfo, 4) \
  X(TABT_MoveDestination, 5) \
  X(TABT_StopAutoHunt, 6)
CLIENT_ENUM(TroopActionButtonType, int32_t, NDT_ENUM_TroopActionButtonType)

// What a march slot shows.
#define NDT_ENUM_TroopSlotType(X) \
  X(TST_None, 0) \
  X(TST_MarchingTime, 1) \
  X(TST_GatheringTime, 2) \
  X(TST_Camping, 3) \
  X(TST_RallyStandbyTime, 4) \
  X(TST_FollowMultiMarch, 5) \
  X(TST_AutoHunt, 6) \
  X(TST_DestroyingTime, 7)
CLIENT_ENUM(TroopSlotType, int32_t, NDT_ENUM_TroopSlotType)

#define NDT_ENUM_TroopState(X) \
  X(TS_None, 0) \
  X(TS_BeingMade, 1) \
  X(TS_ReadyInTown, 2) \
  X(TS_InMarch, 3) \
  X(TS_WaitTreatment, 4) \
  X(TS_InTreatment, 5)
CLIENT_ENUM(TroopState, int32_t, NDT_ENUM_TroopState)

#define NDT_ENUM_UnitAttackTypeGroup(X) \
  X(UATG_None, 0) \
  X(UATG_RangeAttack, 1) \
  X(UATG_MeleeAttack, 2)
CLIENT_ENUM(UnitAttackTypeGroup, int32_t, NDT_ENUM_UnitAttackTypeGroup)

#define NDT_ENUM_UnitClassType(X) \
  X(UCT_None, 0) \
  X(UCT_Footman, 1) \
  X(UCT_Rider, 2) \
  X(UCT_Archery, 3) \
  X(UCT_Siege, 4)
CLIENT_ENUM(UnitClassType, int32_t, NDT_ENUM_UnitClassType)

// Troop-group skills, five per unit group.
#define NDT_ENUM_UnitGroupSkill(X) \
  X(UGS_None, 0) \
  X(UGS_SwordmanSkill1, 1) \
  X(UGS_SwordmanSkill2, 2) \
  X(UGS_SwordmanSkill3, 3) \
  X(UGS_SwordmanSkill4, 4) \
  X(UGS_SwordmanSkill5, 5) \
  X(UGS_SpearmanSkill1, 6) \
  X(UGS_SpearmanSkill2, 7) \
  X(UGS_SpearmanSkill3, 8) \
  X(UGS_SpearmanSkill4, 9) \
  X(UGS_SpearmanSkill5, 10) \
  X(UGS_CavalrySkill1, 11) \
  X(UGS_CavalrySkill2, 12) \
  X(UGS_CavalrySkill3, 13) \
  X(UGS_CavalrySkill4, 14) \
  X(UGS_CavalrySkill5, 15) \
  X(UGS_MountarcherSkill1, 16) \
  X(UGS_MountarcherSkill2, 17) \
  X(UGS_MountarcherSkill3, 18) \
  X(UGS_MountarcherSkill4, 19) \
  X(UGS_MountarcherSkill5, 20) \
  X(UGS_ArcherSkill1, 21) \
  X(UGS_ArcherSkill2, 22) \
  X(UGS_ArcherSkill3, 23) \
  X(UGS_ArcherSkill4, 24) \
  X(UGS_ArcherSkill5, 25) \
  X(UGS_CrossbowmanSkill1, 26) \
  X(UGS_CrossbowmanSkill2, 27) \
  X(UGS_CrossbowmanSkill3, 28) \
  X(UGS_CrossbowmanSkill4, 29) \
  X(UGS_CrossbowmanSkill5, 30) \
  X(UGS_SiegeRamSkill1, 31) \
  X(UGS_SiegeRamSkill2, 32) \
  X(UGS_SiegeRamSkill3, 33) \
  X(UGS_SiegeRamSkill4, 34) \
  X(UGS_SiegeRamSkill5, 35) \
  X(UGS_SiegeWeaponSkill1, 36) \
  X(UGS_SiegeWeaponSkill2, 37) \
  X(UGS_SiegeWeaponSkill3, 38) \
  X(UGS_SiegeWeaponSkill4, 39) \
  X(UGS_SiegeWeaponSkill5, 40)
CLIENT_ENUM(UnitGroupSkill, int32_t, NDT_ENUM_UnitGroupSkill)

// Troop skill kinds, one per skill sheet of group Unit.
#define NDT_ENUM_UnitGroupSkillType(X) \
  X(UGST_None, 0) \
  X(UGST_BattleType_PassiveSkill, 1) \
  X(UGST_SpecialUnit_PassiveSkill, 2) \
  X(UGST_ATKTurn_PassiveSkill, 3) \
  X(UGST_DEFTurn_PassiveSkill, 4) \
  X(UGST_Splash_ActiveSkill, 5) \
  X(UGST_AdditionalAttack_ActiveSkill, 6) \
  X(UGST_GuardAttack_ActiveSkill, 7) \
  X(UGST_ReduceDmg_PassiveSkill, 8)
CLIENT_ENUM(UnitGroupSkillType, int32_t, NDT_ENUM_UnitGroupSkillType)

// The eight troop groups.
#define NDT_ENUM_UnitGroupType(X) \
  X(UGT_None, 0) \
  X(UGT_Swordman, 1) \
  X(UGT_Spearman, 2) \
  X(UGT_Archer, 3) \
  X(UGT_Crossbowman, 4) \
  X(UGT_Cavalry, 5) \
  X(UGT_Mountarcher, 6) \
  X(UGT_SiegeRam, 7) \
  X(UGT_Siegeweapon, 8)
CLIENT_ENUM(UnitGroupType, int32_t, NDT_ENUM_UnitGroupType)

#define NDT_ENUM_UnitPartTypeGroup(X) \
  X(UPTG_None, 0) \
  X(UPTG_Tanker, 1) \
  X(UPTG_Dealer, 2)
CLIENT_ENUM(UnitPartTypeGroup, int32_t, NDT_ENUM_UnitPartTypeGroup)

#define NDT_ENUM_UnitRangeType(X) \
  X(URT_None, 0) \
  X(URT_Melee, 1) \
  X(URT_Range, 2)
CLIENT_ENUM(UnitRangeType, int32_t, NDT_ENUM_UnitRangeType)

#define NDT_ENUM_UnitSkillApplyRangeType(X) \
  X(USART_None, 0) \
  X(USART_Swordman, 1) \
  X(USART_Spearman, 2) \
  X(USART_Cavalry, 3) \
  X(USART_Mountarcher, 4) \
  X(USART_Archer, 5) \
  X(USART_Crossbowman, 6) \
  X(USART_Siegeweapon, 7) \
  X(USART_Siegeram, 8) \
  X(USART_Footman, 9) \
  X(USART_Rider, 10) \
  X(USART_Archery, 11) \
  X(USART_Siege, 12) \
  X(USART_RangeAttack, 13) \
  X(USART_MeleeAttack, 14) \
  X(USART_AllTroops, 15) \
  X(USART_Tanker, 16) \
  X(USART_Dealer, 17)
CLIENT_ENUM(UnitSkillApplyRangeType, int32_t, NDT_ENUM_UnitSkillApplyRangeType)

// Every unit type by nation, age and tier.
#define NDT_ENUM_UnitType(X) \
  X(UT_None, 0) \
  X(UT_Axeman, 1) \
  X(UT_Warrior, 2) \
  X(UT_Spearman, 3) \
  X(UT_Archer, 4) \
  X(UT_Crossbowman, 5) \
  X(UT_Lancer, 6) \
  X(UT_HorseArcher, 7) \
  X(UT_Anci_Ram, 8) \
  X(UT_Catapult, 9) \
  X(UT_Swordman, 10) \
  X(UT_MedievalSpearman, 11) \
  X(UT_Longbowman, 12) \
  X(UT_MedievalCrossbowman, 13) \
  X(UT_Cavalry, 14) \
  X(UT_MedievalHorsearcher, 15) \
  X(UT_Midd_Ram, 16) \
  X(UT_Trebuchet, 17) \
  X(UT_Samurai, 18) \
  X(UT_Immortal, 19) \
  X(UT_BritishLongbowman, 20) \
  X(UT_Chukonu, 21) \
  X(UT_WarElephant, 22) \
  X(UT_WarChariot, 23) \
  X(UT_BatteringRam, 24) \
  X(UT_ShinKiJun, 25) \
  X(UT_Swordman2, 26) \
  X(UT_MedievalSpearman2, 27) \
  X(UT_Longbowman2, 28) \
  X(UT_MedievalCrossbowman2, 29) \
  X(UT_Cavalry2, 30) \
  X(UT_MedievalHorsearcher2, 31) \
  X(UT_Midd_Ram2, 32) \
  X(UT_Trebuchet2, 33) \
  X(UT_Samurai2, 34) \
  X(UT_Immortal2, 35) \
  X(UT_BritishLongbowman2, 36) \
  X(UT_Chukonu2, 37) \
  X(UT_WarElephant2, 38) \
  X(UT_WarChariot2, 39) \
  X(UT_BatteringRam2, 40) \
  X(UT_ShinKiJun2, 41) \
  X(UT_HeavyArmorSoldier, 42) \
  X(UT_Pikeman, 43) \
  X(UT_Musketman, 44) \
  X(UT_RepeatingCrossbowman, 45) \
  X(UT_HeavyCavalry, 46) \
  X(UT_Dragoon, 47) \
  X(UT_Rena_Ram, 48) \
  X(UT_Cannon, 49) \
  X(UT_EliteSamurai, 50) \
  X(UT_EliteImmortal, 51) \
  X(UT_EliteMilitianman, 52) \
  X(UT_EliteChukonu, 53) \
  X(UT_EliteWarElephant, 54) \
  X(UT_EliteWarChariot, 55) \
  X(UT_EliteBattleWagon, 56) \
  X(UT_EliteShinKiJun, 57) \
  X(UT_HeavyArmorSoldier2, 58) \
  X(UT_Pikeman2, 59) \
  X(UT_Musketman2, 60) \
  X(UT_RepeatingCrossbowman2, 61) \
  X(UT_HeavyCavalry2, 62) \
  X(UT_Dragoon2, 63) \
  X(UT_Rena_Ram2, 64) \
  X(UT_Cannon2, 65) \
  X(UT_EliteSamurai2, 66) \
  X(UT_EliteImmortal2, 67) \
  X(UT_EliteMilitianman2, 68) \
  X(UT_EliteChukonu2, 69) \
  X(UT_EliteWarElephant2, 70) \
  X(UT_EliteWarChariot2, 71) \
  X(UT_EliteBattleWagon2, 72) \
  X(UT_EliteShinKiJun2, 73) \
  X(UT_MonAxeman, 74) \
  X(UT_MonBowman, 75) \
  X(UT_MonWarrior, 76) \
  X(UT_MonSpearman, 77) \
  X(UT_MonArcher, 78) \
  X(UT_MonCrossbowman, 79) \
  X(UT_MonLancer, 80) \
  X(UT_MonHorseArcher, 81) \
  X(UT_MonSwordman1, 82) \
  X(UT_MonMedievalSpearman1, 83) \
  X(UT_MonLongbowman1, 84) \
  X(UT_MonMedievalCrossbowman1, 85) \
  X(UT_MonMidd_Ram1, 86) \
  X(UT_MonTrebuchet1, 87) \
  X(UT_MonCavalry1, 88) \
  X(UT_MonMedievalHorsearcher1, 89) \
  X(UT_MonSwordman2, 90) \
  X(UT_MonMedievalSpearman2, 91) \
  X(UT_MonLongbowman2, 92) \
  X(UT_MonMedievalCrossbowman2, 93) \
  X(UT_MonCavalry2, 94) \
  X(UT_MonMedievalHorsearcher2, 95) \
  X(UT_MonMidd_Ram2, 96) \
  X(UT_MonTrebuchet2, 97) \
  X(UT_MonSwordman3, 98) \
  X(UT_MonMedievalSpearman3, 99) \
  X(UT_MonLongbowman3, 100) \
  X(UT_MonMedievalCrossbowman3, 101) \
  X(UT_MonCavalry3, 102) \
  X(UT_MonMedievalHorsearcher3, 103) \
  X(UT_MonMidd_Ram3, 104) \
  X(UT_MonTrebuchet3, 105) \
  X(UT_MonSwordman4, 106) \
  X(UT_MonMedievalSpearman4, 107) \
  X(UT_MonLongbowman4, 108) \
  X(UT_MonMedievalCrossbowman4, 109) \
  X(UT_MonCavalry4, 110) \
  X(UT_MonMedievalHorsearcher4, 111) \
  X(UT_MonMidd_Ram4, 112) \
  X(UT_MonTrebuchet4, 113) \
  X(UT_MonHeavyArmorSoldier1, 114) \
  X(UT_MonPikeman1, 115) \
  X(UT_MonMusketman1, 116) \
  X(UT_MonRepeatingCrossbowman1, 117) \
  X(UT_MonHeavyCavalry1, 118) \
  X(UT_MonDragoon1, 119) \
  X(UT_MonRena_Ram1, 120) \
  X(UT_MonCannon1, 121) \
  X(UT_MonHeavyArmorSoldier2, 122) \
  X(UT_MonPikeman2, 123) \
  X(UT_MonMusketman2, 124) \
  X(UT_MonRepeatingCrossbowman2, 125) \
  X(UT_MonHeavyCavalry2, 126) \
  X(UT_MonDragoon2, 127) \
  X(UT_MonRena_Ram2, 128) \
  X(UT_MonCannon2, 129) \
  X(UT_MonHeavyArmorSoldier3, 130) \
  X(UT_MonPikeman3, 131) \
  X(UT_MonMusketman3, 132) \
  X(UT_MonRepeatingCrossbowman3, 133) \
  X(UT_MonHeavyCavalry3, 134) \
  X(UT_MonDragoon3, 135) \
  X(UT_MonRena_Ram3, 136) \
  X(UT_MonCannon3, 137) \
  X(UT_MonHeavyArmorSoldier4, 138) \
  X(UT_MonPikeman4, 139) \
  X(UT_MonMusketman4, 140) \
  X(UT_MonRepeatingCrossbowman4, 141) \
  X(UT_MonHeavyCavalry4, 142) \
  X(UT_MonDragoon4, 143) \
  X(UT_MonRena_Ram4, 144) \
  X(UT_MonCannon4, 145) \
  X(UT_MonHeavyArmorSoldier5, 146) \
  X(UT_MonPikeman5, 147) \
  X(UT_MonMusketman5, 148) \
  X(UT_MonRepeatingCrossbowman5, 149) \
  X(UT_MonHeavyCavalry5, 150) \
  X(UT_MonDragoon5, 151) \
  X(UT_MonRena_Ram5, 152) \
  X(UT_MonCannon5, 153) \
  X(UT_MonHeavyArmorSoldier6, 154) \
  X(UT_MonPikeman6, 155) \
  X(UT_MonMusketman6, 156) \
  X(UT_MonRepeatingCrossbowman6, 157) \
  X(UT_MonHeavyCavalry6, 158) \
  X(UT_MonDragoon6, 159) \
  X(UT_MonRena_Ram6, 160) \
  X(UT_MonCannon6, 161) \
  X(UT_MonHeavyArmorSoldier7, 162) \
  X(UT_MonPikeman7, 163) \
  X(UT_MonMusketman7, 164) \
  X(UT_MonRepeatingCrossbowman7, 165) \
  X(UT_MonHeavyCavalry7, 166) \
  X(UT_MonDragoon7, 167) \
  X(UT_MonRena_Ram7, 168) \
  X(UT_MonCannon7, 169) \
  X(UT_MonHeavyArmorSoldier8, 170) \
  X(UT_MonPikeman8, 171) \
  X(UT_MonMusketman8, 172) \
  X(UT_MonRepeatingCrossbowman8, 173) \
  X(UT_MonHeavyCavalry8, 174) \
  X(UT_MonDragoon8, 175) \
  X(UT_MonRena_Ram8, 176) \
  X(UT_MonCannon8, 177) \
  X(UT_MonHeavyArmorSoldier9, 178) \
  X(UT_MonPikeman9, 179) \
  X(UT_MonMusketman9, 180) \
  X(UT_MonRepeatingCrossbowman9, 181) \
  X(UT_MonHeavyCavalry9, 182) \
  X(UT_MonDragoon9, 183) \
  X(UT_MonRena_Ram9, 184) \
  X(UT_MonCannon9, 185) \
  X(UT_MonHeavyArmorSoldier10, 186) \
  X(UT_MonPikeman10, 187) \
  X(UT_MonMusketman10, 188) \
  X(UT_MonRepeatingCrossbowman10, 189) \
  X(UT_MonHeavyCavalry10, 190) \
  X(UT_MonDragoon10, 191) \
  X(UT_MonRena_Ram10, 192) \
  X(UT_MonCannon10, 193) \
  X(UT_MonHeavyArmorSoldier11, 194) \
  X(UT_MonPikeman11, 195) \
  X(UT_MonMusketman11, 196) \
  X(UT_MonRepeatingCrossbowman11, 197) \
  X(UT_MonHeavyCavalry11, 198) \
  X(UT_MonDragoon11, 199) \
  X(UT_MonRena_Ram11, 200) \
  X(UT_MonCannon11, 201) \
  X(UT_MonHeavyArmorSoldier12, 202) \
  X(UT_MonPikeman12, 203) \
  X(UT_MonMusketman12, 204) \
  X(UT_MonRepeatingCrossbowman12, 205) \
  X(UT_MonHeavyCavalry12, 206) \
  X(UT_MonDragoon12, 207) \
  X(UT_MonRena_Ram12, 208) \
  X(UT_MonCannon12, 209) \
  X(UT_MonHeavyArmorSoldier13, 210) \
  X(UT_MonPikeman13, 211) \
  X(UT_MonMusketman13, 212) \
  X(UT_MonRepeatingCrossbowman13, 213) \
  X(UT_MonHeavyCavalry13, 214) \
  X(UT_MonDragoon13, 215) \
  X(UT_MonRena_Ram13, 216) \
  X(UT_MonCannon13, 217) \
  X(UT_MonHeavyArmorSoldier14, 218) \
  X(UT_MonPikeman14, 219) \
  X(UT_MonMusketman14, 220) \
  X(UT_MonRepeatingCrossbowman14, 221) \
  X(UT_MonHeavyCavalry14, 222) \
  X(UT_MonDragoon14, 223) \
  X(UT_MonRena_Ram14, 224) \
  X(UT_MonCannon14, 225) \
  X(UT_MonHeavyArmorSoldier15, 226) \
  X(UT_MonPikeman15, 227) \
  X(UT_MonMusketman15, 228) \
  X(UT_MonRepeatingCrossbowman15, 229) \
  X(UT_MonHeavyCavalry15, 230) \
  X(UT_MonDragoon15, 231) \
  X(UT_MonRena_Ram15, 232) \
  X(UT_MonCannon15, 233) \
  X(UT_MonHeavyArmorSoldier16, 234) \
  X(UT_MonPikeman16, 235) \
  X(UT_MonMusketman16, 236) \
  X(UT_MonRepeatingCrossbowman16, 237) \
  X(UT_MonHeavyCavalry16, 238) \
  X(UT_MonDragoon16, 239) \
  X(UT_MonRena_Ram16, 240) \
  X(UT_MonCannon16, 241) \
  X(UT_MonHeavyArmorSoldier17, 242) \
  X(UT_MonPikeman17, 243) \
  X(UT_MonMusketman17, 244) \
  X(UT_MonRepeatingCrossbowman17, 245) \
  X(UT_MonHeavyCavalry17, 246) \
  X(UT_MonDragoon17, 247) \
  X(UT_MonRena_Ram17, 248) \
  X(UT_MonCannon17, 249) \
  X(UT_MonHeavyArmorSoldier18, 250) \
  X(UT_MonPikeman18, 251) \
  X(UT_MonMusketman18, 252) \
  X(UT_MonRepeatingCrossbowman18, 253) \
  X(UT_MonHeavyCavalry18, 254) \
  X(UT_MonDragoon18, 255) \
  X(UT_MonRena_Ram18, 256) \
  X(UT_MonCannon18, 257) \
  X(UT_RaidMonSwordman, 258) \
  X(UT_RaidMonSpearman, 259) \
  X(UT_RaidMonArcher, 260) \
  X(UT_RaidMonCrossbowman, 261) \
  X(UT_RaidMonCavalry, 262) \
  X(UT_RaidMonMountarcher, 263) \
  X(UT_RaidMonSiegeRam, 264) \
  X(UT_RaidMonSiegeweapon, 265)
CLIENT_ENUM(UnitType, int32_t, NDT_ENUM_UnitType)

#define NDT_ENUM_WallBattleBurnType(X) \
  X(WBBT_None, 0) \
  X(WBBT_Nomal, 1) \
  X(WBBT_BattleArea, 2)
CLIENT_ENUM(WallBattleBurnType, int32_t, NDT_ENUM_WallBattleBurnType)

// clang-format on

}  // namespace nDataTables
