// Table enumerations: alliances, the world map, the palace and emperor, world treasures and world
// conquest.
//
// Cells, record fields and messages name these members; every member carries its value
// explicitly. See base/Enum.h for names, parsing and counts.
#pragma once

#include <cstdint>

#include "base/Enum.h"

namespace nDataTables {

// clang-format off

#define NDT_ENUM_AllanceFortressStateType(X) \
  X(AFST_None, 0) \
  X(AFST_Incomplete, 1) \
  X(AFST_Building, 2) \
  X(AFST_Empty, 3) \
  X(AFST_Occupied, 4) \
  X(AFST_Damaged, 5) \
  X(AFST_Repairing, 6) \
  X(AFST_Destroying, 7)
// Defines the game's world and alliance enumerations as X-macro lists of name and value pairs,
// handing each list to CLIENT_ENUM with a type name and int32_t. Every list starts with a None
// member at 0, so a zeroed value reads as None. Values can have gaps, so they don't serve as dense
// indexes: WTST_MjolnirSkill_3 is 3 and WTST_BanGobuSkill_1 is 10. Numbers don't carry over
// between similar lists: 101 is ASOGT_FabricColor_01 in one and ASVT_Fabric_Part_01 in another. A
// member appended to a list needs a trailing backslash on the entry before it, or the macro ends
// early.
CLIENT_ENUM(AllanceFortressStateType, int32_t, NDT_ENUM_AllanceFortressStateType)

#define NDT_ENUM_AllianceAchievementType(X) \
  X(AAT_None, 0) \
  X(AAT_MoveTownCount, 1) \
  X(AAT_AssembleAttackKillEnemy, 2) \
  X(AAT_SupportTroopEnemyKillCount, 3) \
  X(AAT_ActiveWishCount, 4) \
  X(AAT_TreatmentCompleteUnitCount, 5) \
  X(AAT_PlunderEnemy, 6) \
  X(AAT_AllianceTechCount, 7) \
  X(AAT_UnitLoseCount, 8) \
  X(AAT_AllianceMonsterDamageCount, 9) \
  X(AAT_FarmGather, 10)
CLIENT_ENUM(AllianceAchievementType, int32_t, NDT_ENUM_AllianceAchievementType)

#define NDT_ENUM_AllianceAdmissionType(X) \
  X(ALAT_None, 0) \
  X(ALAT_Requisite, 1)
CLIENT_ENUM(AllianceAdmissionType, int32_t, NDT_ENUM_AllianceAdmissionType)

#define NDT_ENUM_AllianceContributeSlotType(X) \
  X(ACST_None, 0) \
  X(ACST_NormalContribute, 1) \
  X(ACST_NormalJacpot, 2) \
  X(ACST_BigJacpot, 3)
CLIENT_ENUM(AllianceContributeSlotType, int32_t, NDT_ENUM_AllianceContributeSlotType)

#define NDT_ENUM_AllianceContributeType(X) \
  X(ACT_None, 0) \
  X(ACT_AllianceTechnology, 1) \
  X(ACT_AllianceFameGrade, 2)
CLIENT_ENUM(AllianceContributeType, int32_t, NDT_ENUM_AllianceContributeType)

#define NDT_ENUM_AllianceDepotStateType(X) \
  X(ADST_None, 0) \
  X(ADST_Incomplete, 1) \
  X(ADST_Building, 2) \
  X(ADST_Active, 3)
CLIENT_ENUM(AllianceDepotStateType, int32_t, NDT_ENUM_AllianceDepotStateType)

#define NDT_ENUM_AllianceFarmStateType(X) \
  X(AFAST_None, 0) \
  X(AFAST_Incomplete, 1) \
  X(AFAST_Building, 2) \
  X(AFAST_Idle, 3) \
  X(AFAST_Gathering, 4) \
  X(AFAST_Exhausted, 5)
CLIENT_ENUM(AllianceFarmStateType, int32_t, NDT_ENUM_AllianceFarmStateType)

#define NDT_ENUM_AllianceFieldObjHistoryStateType(X) \
  X(AFHS_None, 0) \
  X(AFHS_TemporaryPlace, 1) \
  X(AFHS_BuildComplete, 2) \
  X(AFHS_RepairDurability, 3) \
  X(AFHS_DeclineDurability, 4) \
  X(AFHS_Demolish, 5) \
  X(AFHS_Destroy, 6) \
  X(AFHS_Delete, 7) \
  X(AFHS_StartUpgrade, 8) \
  X(AFHS_CompleteUpgrade, 9)
CLIENT_ENUM(AllianceFieldObjHistoryStateType, int32_t, NDT_ENUM_AllianceFieldObjHistoryStateType)

#define NDT_ENUM_AllianceFieldObjStateType(X) \
  X(AFOS_None, 0) \
  X(AFOS_Constructing, 1) \
  X(AFOS_WaitDestroy, 2) \
  X(AFOS_Idle, 3) \
  X(AFOS_Upgrading, 4)
CLIENT_ENUM(AllianceFieldObjStateType, int32_t, NDT_ENUM_AllianceFieldObjStateType)

// What alliance members can help with.
#define NDT_ENUM_AllianceHelpType(X) \
  X(ALHT_None, 0) \
  X(ALHT_Treat, 1) \
  X(ALHT_TownTech, 2) \
  X(ALHT_Hammer0, 3) \
  X(ALHT_Hammer1, 4) \
  X(ALHT_GreatmanResearch, 5)
CLIENT_ENUM(AllianceHelpType, int32_t, NDT_ENUM_AllianceHelpType)

#define NDT_ENUM_AllianceHistoryType(X) \
  X(ALT_None, 0) \
  X(ALT_JoinLog, 1) \
  X(ALT_CreateLog, 2) \
  X(ALT_ExitLog, 3) \
  X(ALT_DisbandLog, 4)
CLIENT_ENUM(AllianceHistoryType, int32_t, NDT_ENUM_AllianceHistoryType)

#define NDT_ENUM_AllianceMarkImage(X) \
  X(AMI_None, 0) \
  X(AMI_Default, 1) \
  X(AMI_Sword, 2) \
  X(AMI_Shield, 3)
CLIENT_ENUM(AllianceMarkImage, int32_t, NDT_ENUM_AllianceMarkImage)

#define NDT_ENUM_AllianceMissionGradeType(X) \
  X(AMGT_None, 0) \
  X(AMGT_1, 1) \
  X(AMGT_2, 2) \
  X(AMGT_3, 3) \
  X(AMGT_4, 4) \
  X(AMGT_5, 5) \
  X(AMGT_6, 6)
CLIENT_ENUM(AllianceMissionGradeType, int32_t, NDT_ENUM_AllianceMissionGradeType)

#define NDT_ENUM_AllianceMonsterGrade(X) \
  X(AMG_None, 0) \
  X(AMG_Easy, 1) \
  X(AMG_Normal, 2) \
  X(AMG_Hard, 3) \
  X(AMG_Hell, 4) \
  X(AMG_Crazy, 5)
CLIENT_ENUM(AllianceMonsterGrade, int32_t, NDT_ENUM_AllianceMonsterGrade)

#define NDT_ENUM_AllianceMonsterHistoryType(X) \
  X(AMHT_None, 0) \
  X(AMHT_Summon, 1) \
  X(AMHT_Win, 2) \
  X(AMHT_Lose, 3)
CLIENT_ENUM(AllianceMonsterHistoryType, int32_t, NDT_ENUM_AllianceMonsterHistoryType)

#define NDT_ENUM_AllianceMonsterRewardType(X) \
  X(AMRT_None, 0) \
  X(AMRT_Attack, 1) \
  X(AMRT_Win, 2)
CLIENT_ENUM(AllianceMonsterRewardType, int32_t, NDT_ENUM_AllianceMonsterRewardType)

#define NDT_ENUM_AllianceMonsterStateType(X) \
  X(AMST_None, 0) \
  X(AMST_Incomplete, 1) \
  X(AMST_Building, 2) \
  X(AMST_Idle, 3) \
  X(AMST_Summon, 4)
CLIENT_ENUM(AllianceMonsterStateType, int32_t, NDT_ENUM_AllianceMonsterStateType)

// National flags for alliances (country codes).
#define NDT_ENUM_AllianceNationalFlagType(X) \
  X(ANFT_None, 0) \
  X(ANFT_ROC, 1) \
  X(ANFT_WHO, 2) \
  X(ANFT_US, 3) \
  X(ANFT_KR, 4) \
  X(ANFT_GB, 5) \
  X(ANFT_RU, 6) \
  X(ANFT_ID, 7) \
  X(ANFT_TH, 8) \
  X(ANFT_AE, 9) \
  X(ANFT_VN, 10) \
  X(ANFT_TR, 11) \
  X(ANFT_FR, 12) \
  X(ANFT_IN, 13) \
  X(ANFT_DE, 14) \
  X(ANFT_IT, 15) \
  X(ANFT_CN, 16) \
  X(ANFT_CA, 17) \
  X(ANFT_ES, 18) \
  X(ANFT_PL, 19) \
  X(ANFT_PH, 20) \
  X(ANFT_MY, 21) \
  X(ANFT_BR, 22) \
  X(ANFT_AU, 23) \
  X(ANFT_RO, 24) \
  X(ANFT_NL, 25) \
  X(ANFT_EG, 26) \
  X(ANFT_IR, 27) \
  X(ANFT_BG, 28) \
  X(ANFT_SE, 29) \
  X(ANFT_HU, 30) \
  X(ANFT_BE, 31) \
  X(ANFT_AT, 32) \
  X(ANFT_RS, 33) \
  X(ANFT_CH, 34) \
  X(ANFT_HK, 35) \
  X(ANFT_HR, 36) \
  X(ANFT_SK, 37) \
  X(ANFT_UA, 38) \
  X(ANFT_MX, 39) \
  X(ANFT_FI, 40) \
  X(ANFT_PT, 41) \
  X(ANFT_LT, 42) \
  X(ANFT_ZA, 43) \
  X(ANFT_NZ, 44) \
  X(ANFT_GR, 45) \
  X(ANFT_DK, 46) \
  X(ANFT_CZ, 47) \
  X(ANFT_IL, 48) \
  X(ANFT_IE, 49) \
  X(ANFT_SG, 50) \
  X(ANFT_NO, 51) \
  X(ANFT_JP, 52) \
  X(ANFT_SI, 53) \
  X(ANFT_MM, 54) \
  X(ANFT_LV, 55) \
  X(ANFT_CL, 56) \
  X(ANFT_EE, 57) \
  X(ANFT_MK, 58) \
  X(ANFT_AZ, 59) \
  X(ANFT_AR, 60) \
  X(ANFT_SA, 61) \
  X(ANFT_YE, 62) \
  X(ANFT_KH, 63) \
  X(ANFT_CO, 64) \
  X(ANFT_BY, 65) \
  X(ANFT_BD, 66) \
  X(ANFT_KZ, 67) \
  X(ANFT_TN, 68) \
  X(ANFT_AL, 69) \
  X(ANFT_AM, 70) \
  X(ANFT_LI, 71) \
  X(ANFT_PA, 72) \
  X(ANFT_SY, 73) \
  X(ANFT_DZ, 74) \
  X(ANFT_KW, 75) \
  X(ANFT_VE, 76) \
  X(ANFT_BH, 77) \
  X(ANFT_LA, 78) \
  X(ANFT_LU, 79) \
  X(ANFT_EC, 80) \
  X(ANFT_UZ, 81) \
  X(ANFT_PK, 82) \
  X(ANFT_AO, 83) \
  X(ANFT_PS, 84) \
  X(ANFT_QA, 85) \
  X(ANFT_AF, 86) \
  X(ANFT_CU, 87) \
  X(ANFT_IQ, 88) \
  X(ANFT_MA, 89) \
  X(ANFT_NG, 90) \
  X(ANFT_LB, 91)
CLIENT_ENUM(AllianceNationalFlagType, int32_t, NDT_ENUM_AllianceNationalFlagType)

// Alliance actions gated by rank.
#define NDT_ENUM_AlliancePrivilegeFunction(X) \
  X(ALPF_None, 0) \
  X(ALPF_ChangeAlliancePrivilegeName, 1) \
  X(ALPF_ChangeAllianceSymbol, 2) \
  X(ALPF_ChangeAllianceIntroduce, 3) \
  X(ALPF_ChangeAllianceFullName, 4) \
  X(ALPF_DisbandAlliance, 5) \
  X(ALPF_GiveAllianceLeader, 6) \
  X(ALPF_KickOutAllianceMember, 7) \
  X(ALPF_ChangeAllianceDeclare, 8) \
  X(ALPF_ChangeAllianceAdmissionType, 9) \
  X(ALPF_SendAllianceInvite, 10) \
  X(ALPF_ChangeAllianceNotice, 11) \
  X(ALPF_ChangeAllianceLanguage, 12) \
  X(ALPF_ChangeAllianceTechnology, 13) \
  X(ALPF_StartAllianceEvent, 14) \
  X(ALPF_BlockAllianceChat, 15) \
  X(ALPF_ChangeAlliancePrivilegeLevelUp, 16) \
  X(ALPF_ChangeAlliancePrivilegeLevelDown, 17) \
  X(ALPF_WithdrawFromAlliance, 18) \
  X(ALPF_AllianceHelp, 19) \
  X(ALPF_AllianceGroupMail, 20) \
  X(ALPF_ViewAllianceMemberOnline, 21) \
  X(ALPF_ChangeAllianceInitial, 22) \
  X(ALPF_ChangeAllianceFortressName, 23) \
  X(ALPF_AllianceApproveAdmission, 24) \
  X(ALPF_AllianceRejectAdmission, 25) \
  X(ALPF_ViewAllianceAdmission, 26) \
  X(ALPF_UnblockAllianceChat, 27) \
  X(ALPF_ViewBlockAllianceChatList, 28) \
  X(ALPF_AllianceTokenShop, 29) \
  X(ALPF_ConstructAllianceBuilding, 30) \
  X(ALPF_DemolishAllianceBuilding, 31) \
  X(ALPF_UpgradeAllianceBuilding, 32) \
  X(ALPF_PollSystem, 33) \
  X(ALPF_AddAllianceMark, 34) \
  X(ALPF_DeleteAllianceMark, 35) \
  X(ALPF_WriteAllianceNotify, 36) \
  X(ALPF_AllianceNationalFlag, 37) \
  X(ALPF_AllianceMonsterSummon, 38) \
  X(ALPF_MonsterInvadeEventJoin, 39) \
  X(ALPF_DemolishAllianceBuilding_R4, 40) \
  X(ALPF_AllianceBuildingForcedReturn, 41)
CLIENT_ENUM(AlliancePrivilegeFunction, int32_t, NDT_ENUM_AlliancePrivilegeFunction)

// Alliance ranks.
#define NDT_ENUM_AlliancePrivilegeLevelGroup(X) \
  X(ALPG_None, 0) \
  X(ALPG_R1, 1) \
  X(ALPG_R2, 2) \
  X(ALPG_R3, 3) \
  X(ALPG_R4, 4) \
  X(ALPG_R5, 5)
CLIENT_ENUM(AlliancePrivilegeLevelGroup, int32_t, NDT_ENUM_AlliancePrivilegeLevelGroup)

#define NDT_ENUM_AllianceRankingType(X) \
  X(ALRT_None, 0) \
  X(ALRT_ByPower, 1) \
  X(ALRT_ByKillCount, 2)
CLIENT_ENUM(AllianceRankingType, int32_t, NDT_ENUM_AllianceRankingType)

#define NDT_ENUM_AllianceSymbolContentsType(X) \
  X(ASCT_None, 0) \
  X(ASCT_Shape, 1) \
  X(ASCT_Color, 2) \
  X(ASCT_Effect, 3) \
  X(ASCT_PreSet, 4)
CLIENT_ENUM(AllianceSymbolContentsType, int32_t, NDT_ENUM_AllianceSymbolContentsType)

// Alliance flag option groups.
#define NDT_ENUM_AllianceSymbolOptionGroupType(X) \
  X(ASOGT_None, 0) \
  X(ASOGT_Fabric_Part_01, 1) \
  X(ASOGT_Fabric_Part_02, 2) \
  X(ASOGT_Fabric_Part_03, 3) \
  X(ASOGT_Fabric_Part_04, 4) \
  X(ASOGT_Fabric_Part_05, 5) \
  X(ASOGT_Fabric_Part_06, 6) \
  X(ASOGT_FabricColor_01, 101) \
  X(ASOGT_FabricColor_02, 102) \
  X(ASOGT_FabricColor_03, 103) \
  X(ASOGT_FabricColor_04, 104) \
  X(ASOGT_FabricColor_05, 105) \
  X(ASOGT_FabricColor_06, 106) \
  X(ASOGT_FabricColor_07, 107) \
  X(ASOGT_FabricColor_08, 108) \
  X(ASOGT_FabricColor_09, 109) \
  X(ASOGT_FabricColor_10, 110) \
  X(ASOGT_FabricColor_11, 111) \
  X(ASOGT_FabricColor_12, 112) \
  X(ASOGT_FabricColor_13, 113) \
  X(ASOGT_FabricColor_14, 114) \
  X(ASOGT_FabricColor_15, 115) \
  X(ASOGT_Fabric_PartColor_01, 201) \
  X(ASOGT_Fabric_PartColor_02, 202) \
  X(ASOGT_Fabric_PartColor_03, 203) \
  X(ASOGT_Fabric_PartColor_04, 204) \
  X(ASOGT_Fabric_PartColor_05, 205) \
  X(ASOGT_Fabric_PartColor_06, 206) \
  X(ASOGT_Fabric_PartColor_07, 207) \
  X(ASOGT_Fabric_PartColor_08, 208) \
  X(ASOGT_Fabric_PartColor_09, 209) \
  X(ASOGT_Fabric_PartColor_10, 210) \
  X(ASOGT_Fabric_PartColor_11, 211) \
  X(ASOGT_Fabric_PartColor_12, 212) \
  X(ASOGT_Fabric_PartColor_13, 213) \
  X(ASOGT_Fabric_PartColor_14, 214) \
  X(ASOGT_Fabric_PartColor_15, 215) \
  X(ASOGT_FabricEdge_1, 301) \
  X(ASOGT_FabricEdge_2, 302) \
  X(ASOGT_FabricEdge_3, 303) \
  X(ASOGT_FabricEdge_4, 304) \
  X(ASOGT_FabricEdge_5, 305) \
  X(ASOGT_FabricEdge_6, 306) \
  X(ASOGT_FabricEdge_7, 307) \
  X(ASOGT_FabricEdge_8, 308) \
  X(ASOGT_FabricEdge_9, 309) \
  X(ASOGT_FabricEdge_10, 310) \
  X(ASOGT_FabricEdge_11, 311) \
  X(ASOGT_FabricEdge_12, 312) \
  X(ASOGT_FabricEdgeColor_01, 401) \
  X(ASOGT_FabricEdgeColor_02, 402) \
  X(ASOGT_FabricEdgeColor_03, 403) \
  X(ASOGT_FabricEdgeColor_04, 404) \
  X(ASOGT_FabricEdgeColor_05, 405) \
  X(ASOGT_FabricEdgeColor_06, 406) \
  X(ASOGT_FabricEdgeColor_07, 407) \
  X(ASOGT_FabricEdgeColor_08, 408) \
  X(ASOGT_FabricEdgeColor_09, 409) \
  X(ASOGT_FabricEdgeColor_10, 410) \
  X(ASOGT_FabricEdgeColor_11, 411) \
  X(ASOGT_FabricEdgeColor_12, 412) \
  X(ASOGT_FabricEdgeColor_13, 413) \
  X(ASOGT_FabricEdgeColor_14, 414) \
  X(ASOGT_FabricEdgeColor_15, 415) \
  X(ASOGT_Pattern_01, 501) \
  X(ASOGT_Pattern_02, 502) \
  X(ASOGT_Pattern_03, 503) \
  X(ASOGT_Pattern_04, 504) \
  X(ASOGT_Pattern_05, 505) \
  X(ASOGT_Pattern_06, 506) \
  X(ASOGT_Pattern_07, 507) \
  X(ASOGT_Pattern_08, 508) \
  X(ASOGT_Pattern_09, 509) \
  X(ASOGT_Pattern_10, 510) \
  X(ASOGT_Pattern_11, 511) \
  X(ASOGT_Pattern_12, 512) \
  X(ASOGT_PatternColor_01, 601) \
  X(ASOGT_PatternColor_02, 602) \
  X(ASOGT_PatternColor_03, 603) \
  X(ASOGT_PatternColor_04, 604) \
  X(ASOGT_PatternColor_05, 605) \
  X(ASOGT_PatternColor_06, 606) \
  X(ASOGT_PatternColor_07, 607) \
  X(ASOGT_PatternColor_08, 608) \
  X(ASOGT_PatternColor_09, 609) \
  X(ASOGT_PatternColor_10, 610) \
  X(ASOGT_PatternColor_11, 611) \
  X(ASOGT_PatternColor_12, 612) \
  X(ASOGT_PatternColor_13, 613) \
  X(ASOGT_PatternColor_14, 614) \
  X(ASOGT_PatternColor_15, 615) \
  X(ASOGT_Effect_01, 701) \
  X(ASOGT_Effect_02, 702) \
  X(ASOGT_Effect_03, 703) \
  X(ASOGT_Effect_04, 704) \
  X(ASOGT_Effect_05, 705)
CLIENT_ENUM(AllianceSymbolOptionGroupType, int32_t, NDT_ENUM_AllianceSymbolOptionGroupType)

// Parts of an alliance flag.
#define NDT_ENUM_AllianceSymbolOptionType(X) \
  X(ASOT_None, 0) \
  X(ASOT_Fabric, 1) \
  X(ASOT_FabricColor, 2) \
  X(ASOT_FabricPart, 3) \
  X(ASOT_FabricPartColor, 4) \
  X(ASOT_Fabric_Edge, 5) \
  X(ASOT_Fabric_EdgeColor, 6) \
  X(ASOT_Fabric_Pattern, 7) \
  X(ASOT_Fabric_PatternColor, 8) \
  X(ASOT_Fabric_Effect, 9)
CLIENT_ENUM(AllianceSymbolOptionType, int32_t, NDT_ENUM_AllianceSymbolOptionType)

#define NDT_ENUM_AllianceSymbolType(X) \
  X(ALST_None, 0) \
  X(ALST_Symbol1, 1) \
  X(ALST_Symbol2, 2) \
  X(ALST_Symbol3, 3) \
  X(ALST_Symbol4, 4) \
  X(ALST_Symbol5, 5) \
  X(ALST_Symbol6, 6) \
  X(ALST_Symbol7, 7) \
  X(ALST_Symbol8, 8) \
  X(ALST_Symbol9, 9) \
  X(ALST_Symbol10, 10) \
  X(ALST_Symbol11, 11) \
  X(ALST_Symbol12, 12) \
  X(ALST_Symbol13, 13) \
  X(ALST_Symbol14, 14) \
  X(ALST_Symbol15, 15)
CLIENT_ENUM(AllianceSymbolType, int32_t, NDT_ENUM_AllianceSymbolType)

// Alliance flag part values (fabric, colours, patterns).
#define NDT_ENUM_AllianceSymbolValueType(X) \
  X(ASVT_None, 0) \
  X(ASVT_Fabric_Base, 1) \
  X(ASVT_Fabric_BaseColor_01, 11) \
  X(ASVT_Fabric_BaseColor_02, 12) \
  X(ASVT_Fabric_BaseColor_03, 13) \
  X(ASVT_Fabric_BaseColor_04, 14) \
  X(ASVT_Fabric_BaseColor_05, 15) \
  X(ASVT_Fabric_BaseColor_06, 16) \
  X(ASVT_Fabric_BaseColor_07, 17) \
  X(ASVT_Fabric_BaseColor_08, 18) \
  X(ASVT_Fabric_BaseColor_09, 19) \
  X(ASVT_Fabric_BaseColor_10, 20) \
  X(ASVT_Fabric_BaseColor_11, 21) \
  X(ASVT_Fabric_BaseColor_12, 22) \
  X(ASVT_Fabric_BaseColor_13, 23) \
  X(ASVT_Fabric_BaseColor_14, 24) \
  X(ASVT_Fabric_BaseColor_15, 25) \
  X(ASVT_Fabric_Part_01, 101) \
  X(ASVT_Fabric_Part_02, 102) \
  X(ASVT_Fabric_Part_03, 103) \
  X(ASVT_Fabric_Part_04, 104) \
  X(ASVT_Fabric_Part_05, 105) \
  X(ASVT_Fabric_Part_06, 106) \
  X(ASVT_Fabric_PartColor_01, 201) \
  X(ASVT_Fabric_PartColor_02, 202) \
  X(ASVT_Fabric_PartColor_03, 203) \
  X(ASVT_Fabric_PartColor_04, 204) \
  X(ASVT_Fabric_PartColor_05, 205) \
  X(ASVT_Fabric_PartColor_06, 206) \
  X(ASVT_Fabric_PartColor_07, 207) \
  X(ASVT_Fabric_PartColor_08, 208) \
  X(ASVT_Fabric_PartColor_09, 209) \
  X(ASVT_Fabric_PartColor_10, 210) \
  X(ASVT_Fabric_PartColor_11, 211) \
  X(ASVT_Fabric_PartColor_12, 212) \
  X(ASVT_Fabric_PartColor_13, 213) \
  X(ASVT_Fabric_PartColor_14, 214) \
  X(ASVT_Fabric_PartColor_15, 215) \
  X(ASVT_Fabric_Edge_1, 301) \
  X(ASVT_Fabric_Edge_2, 302) \
  X(ASVT_Fabric_Edge_3, 303) \
  X(ASVT_Fabric_Edge_4, 304) \
  X(ASVT_Fabric_Edge_5, 305) \
  X(ASVT_Fabric_Edge_6, 306) \
  X(ASVT_Fabric_Edge_7, 307) \
  X(ASVT_Fabric_Edge_8, 308) \
  X(ASVT_Fabric_Edge_9, 309) \
  X(ASVT_Fabric_Edge_10, 310) \
  X(ASVT_Fabric_Edge_11, 311) \
  X(ASVT_Fabric_Edge_12, 312) \
  X(ASVT_Fabric_EdgeColor_01, 401) \
  X(ASVT_Fabric_EdgeColor_02, 402) \
  X(ASVT_Fabric_EdgeColor_03, 403) \
  X(ASVT_Fabric_EdgeColor_04, 404) \
  X(ASVT_Fabric_EdgeColor_05, 405) \
  X(ASVT_Fabric_EdgeColor_06, 406) \
  X(ASVT_Fabric_EdgeColor_07, 407) \
  X(ASVT_Fabric_EdgeColor_08, 408) \
  X(ASVT_Fabric_EdgeColor_09, 409) \
  X(ASVT_Fabric_EdgeColor_10, 410) \
  X(ASVT_Fabric_EdgeColor_11, 411) \
  X(ASVT_Fabric_EdgeColor_12, 412) \
  X(ASVT_Fabric_EdgeColor_13, 413) \
  X(ASVT_Fabric_EdgeColor_14, 414) \
  X(ASVT_Fabric_EdgeColor_15, 415) \
  X(ASVT_Fabric_Pattern_01, 501) \
  X(ASVT_Fabric_Pattern_02, 502) \
  X(ASVT_Fabric_Pattern_03, 503) \
  X(ASVT_Fabric_Pattern_04, 504) \
  X(ASVT_Fabric_Pattern_05, 505) \
  X(ASVT_Fabric_Pattern_06, 506) \
  X(ASVT_Fabric_Pattern_07, 507) \
  X(ASVT_Fabric_Pattern_08, 508) \
  X(ASVT_Fabric_Pattern_09, 509) \
  X(ASVT_Fabric_Pattern_10, 510) \
  X(ASVT_Fabric_Pattern_11, 511) \
  X(ASVT_Fabric_Pattern_12, 512) \
  X(ASVT_Fabric_PatternColor_01, 601) \
  X(ASVT_Fabric_PatternColor_02, 602) \
  X(ASVT_Fabric_PatternColor_03, 603) \
  X(ASVT_Fabric_PatternColor_04, 604) \
  X(ASVT_Fabric_PatternColor_05, 605) \
  X(ASVT_Fabric_PatternColor_06, 606) \
  X(ASVT_Fabric_PatternColor_07, 607) \
  X(ASVT_Fabric_PatternColor_08, 608) \
  X(ASVT_Fabric_PatternColor_09, 609) \
  X(ASVT_Fabric_PatternColor_10, 610) \
  X(ASVT_Fabric_PatternColor_11, 611) \
  X(ASVT_Fabric_PatternColor_12, 612) \
  X(ASVT_Fabric_PatternColor_13, 613) \
  X(ASVT_Fabric_PatternColor_14, 614) \
  X(ASVT_Fabric_PatternColor_15, 615) \
  X(ASVT_Fabric_Effect_01, 701) \
  X(ASVT_Fabric_Effect_02, 702) \
  X(ASVT_Fabric_Effect_03, 703) \
  X(ASVT_Fabric_Effect_04, 704) \
  X(ASVT_Fabric_Effect_05, 705)
CLIENT_ENUM(AllianceSymbolValueType, int32_t, NDT_ENUM_AllianceSymbolValueType)

// Alliance technology groups.
#define NDT_ENUM_AllianceTechnologyCategoryType(X) \
  X(ATCT_None, 0) \
  X(ATCT_Group1, 1) \
  X(ATCT_Group2, 2) \
  X(ATCT_Group3, 3) \
  X(ATCT_Group4, 4) \
  X(ATCT_Group5, 5) \
  X(ATCT_Group6, 6)
CLIENT_ENUM(AllianceTechnologyCategoryType, int32_t, NDT_ENUM_AllianceTechnologyCategoryType)

// Alliance technologies by effect and tier.
#define NDT_ENUM_AllianceTechnologyType(X) \
  X(ATT_None, 0) \
  X(ATT_AllianceMemberCount_Tear1, 1) \
  X(ATT_JoinMultiMarchLordCount_Tear1, 2) \
  X(ATT_MaxMultiMarchJoinUnit_Tear1, 3) \
  X(ATT_MaxSupportUnit_Tear1, 4) \
  X(ATT_BuildingUpgradeSpeed_Tear1, 5) \
  X(ATT_TechnologyResearchSpeed_Tear1, 6) \
  X(ATT_DefenseWeaponCraftSpeed_Tear1, 7) \
  X(ATT_AllDefCastleWeaponAtk_Tear1, 8) \
  X(ATT_AllianceHelpTime_Tear1, 9) \
  X(ATT_AllianceHelpCount_Tear1, 10) \
  X(ATT_PlunderTroopCargoVolum_Tear1, 11) \
  X(ATT_GatheringMarchTroopMaxCargoCount_Tear1, 12) \
  X(ATT_SupportResourceCargo_Tear1, 13) \
  X(ATT_SwordManAndSpearMan_Atk, 14) \
  X(ATT_ArcheryAndCrossbowMan_Atk, 15) \
  X(ATT_CavalryAndMountArcher_Atk, 16) \
  X(ATT_SiegeRamAndSiegeweapon_Atk, 17) \
  X(ATT_SwordManAndSpearMan_Def, 18) \
  X(ATT_ArcheryAndCrossbowMan_Def, 19) \
  X(ATT_CavalryAndMountArcher_Def, 20) \
  X(ATT_SiegeRamAndSiegeweapon_Def, 21) \
  X(ATT_SwordManAndSpearMan_Hp, 22) \
  X(ATT_ArcheryAndCrossbowMan_Hp, 23) \
  X(ATT_CavalryAndMountArcher_Hp, 24) \
  X(ATT_SiegeRamAndSiegeweapon_Hp, 25) \
  X(ATT_MultiMarchSpeed_Tear1, 26) \
  X(ATT_EnemyFortressDestroySpeed_Tear1, 27) \
  X(ATT_AllianceMemberCount_Tear2, 28) \
  X(ATT_JoinMultiMarchLordCount_Tear2, 29) \
  X(ATT_ProduceFood_Tear1, 30) \
  X(ATT_ProduceWood_Tear1, 31) \
  X(ATT_ProduceStone_Tear1, 32) \
  X(ATT_ProduceIron_Tear1, 33) \
  X(ATT_BuildingUpgradeSpeed_Tear2, 34) \
  X(ATT_MyFortressBuildSpeed_Tear1, 35) \
  X(ATT_AllianceBuildingGatherValum_Tear1, 36) \
  X(ATT_AllianceDepotDailySaveCargo_Tear1, 37) \
  X(ATT_MaxMultiMarchJoinUnit_Tear2, 38) \
  X(ATT_MaxSupportUnit_Tear2, 39) \
  X(ATT_AllianceHelpTime_Tear2, 40) \
  X(ATT_AllianceHelpCount_Tear2, 41) \
  X(ATT_FootmanToArcheryAtk_Tear1, 42) \
  X(ATT_FootmanToRiderAtk_Tear1, 43) \
  X(ATT_FootmanToSiegeAtk_Tear1, 44) \
  X(ATT_ArcheryToFootmanAtk_Tear1, 45) \
  X(ATT_ArcheryToRiderAtk_Tear1, 46) \
  X(ATT_ArcheryToSiegeAtk_Tear1, 47) \
  X(ATT_RiderToFootmanAtk_Tear1, 48) \
  X(ATT_RiderToArcheryAtk_Tear1, 49) \
  X(ATT_RiderToSiegeAtk_Tear1, 50) \
  X(ATT_SiegeToFootmanAtk_Tear1, 51) \
  X(ATT_SiegeToArcheryAtk_Tear1, 52) \
  X(ATT_SiegeToRiderAtk_Tear1, 53) \
  X(ATT_MarchSpeed_Tear1, 54) \
  X(ATT_EnemyFortressDestroySpeed_Tear2, 55) \
  X(ATT_AllianceMemberCount_Tear3, 56) \
  X(ATT_JoinMultiMarchLordCount_Tear3, 57) \
  X(ATT_DefenseWeaponCraftSpeed_Tear2, 58) \
  X(ATT_AllDefCastleWeaponAtk_Tear2, 59) \
  X(ATT_TechnologyResearchSpeed_Tear2, 60) \
  X(ATT_MyFortressBuildSpeed_Tear2, 61) \
  X(ATT_PlunderTroopCargoVolum_Tear2, 62) \
  X(ATT_GatheringMarchTroopMaxCargoCount_Tear2, 63) \
  X(ATT_SupportResourceCargo_Tear2, 64) \
  X(ATT_AllianceBuildingGatherValum_Tear2, 65) \
  X(ATT_AllianceDepotDailySaveCargo_Tear2, 66) \
  X(ATT_FootmanToArcheryDef_Tear1, 67) \
  X(ATT_FootmanToRiderDef_Tear1, 68) \
  X(ATT_FootmanToSiegeDef_Tear1, 69) \
  X(ATT_ArcheryToFootmanDef_Tear1, 70) \
  X(ATT_ArcheryToRiderDef_Tear1, 71) \
  X(ATT_ArcheryToSiegeDef_Tear1, 72) \
  X(ATT_RiderToFootmanDef_Tear1, 73) \
  X(ATT_RiderToArcheryDef_Tear1, 74) \
  X(ATT_RiderToSiegeDef_Tear1, 75) \
  X(ATT_SiegeToFootmanDef_Tear1, 76) \
  X(ATT_SiegeToArcheryDef_Tear1, 77) \
  X(ATT_SiegeToRiderDef_Tear1, 78) \
  X(ATT_MarchSpeed_Tear2, 79) \
  X(ATT_MultiMarchSpeed_Tear2, 80)
CLIENT_ENUM(AllianceTechnologyType, int32_t, NDT_ENUM_AllianceTechnologyType)

#define NDT_ENUM_AllianceTerritoryIdentificationType(X) \
  X(ATIT_None, 0) \
  X(ATIT_Enemy, 1) \
  X(ATIT_Ally, 2)
CLIENT_ENUM(AllianceTerritoryIdentificationType, int32_t, NDT_ENUM_AllianceTerritoryIdentificationType)

#define NDT_ENUM_CameraConditionType(X) \
  X(CCT_None, 0) \
  X(CCT_Stop, 1) \
  X(CCT_Move, 2)
CLIENT_ENUM(CameraConditionType, int32_t, NDT_ENUM_CameraConditionType)

#define NDT_ENUM_ContinentPalaceTypeGroup(X) \
  X(CPTG_None, 0) \
  X(CPTG_Default, 1) \
  X(CPTG_Korea, 2) \
  X(CPTG_Japan, 3) \
  X(CPTG_China, 4) \
  X(CPTG_India, 5) \
  X(CPTG_England, 6) \
  X(CPTG_Egypt, 7) \
  X(CPTG_Rome, 8) \
  X(CPTG_Persia, 9)
CLIENT_ENUM(ContinentPalaceTypeGroup, int32_t, NDT_ENUM_ContinentPalaceTypeGroup)

#define NDT_ENUM_DecorationFlagType(X) \
  X(DFT_None, 0) \
  X(DFT_Kill, 1) \
  X(DFT_Power, 2) \
  X(DFT_Emperor, 3) \
  X(DFT_Chancellor, 4) \
  X(DFT_Prince, 5) \
  X(DFT_Praetor, 6) \
  X(DFT_Judge, 7) \
  X(DFT_General, 8) \
  X(DFT_RoyalGuard, 9) \
  X(DFT_Wiseman, 10) \
  X(DFT_Doctor, 11) \
  X(DFT_PopularityPoint, 12)
CLIENT_ENUM(DecorationFlagType, int32_t, NDT_ENUM_DecorationFlagType)

// Elite bandit nests.
#define NDT_ENUM_EliteBanditType(X) \
  X(EBT_None, 0) \
  X(EBT_Monster1, 1) \
  X(EBT_Monster2, 2) \
  X(EBT_Monster3, 3) \
  X(EBT_Monster4, 4) \
  X(EBT_Monster5, 5) \
  X(EBT_Monster6, 6) \
  X(EBT_Monster7, 7) \
  X(EBT_Monster8, 8) \
  X(EBT_Monster9, 9) \
  X(EBT_Monster10, 10) \
  X(EBT_Monster11, 11) \
  X(EBT_Monster12, 12) \
  X(EBT_Monster13, 13) \
  X(EBT_Monster14, 14) \
  X(EBT_Monster15, 15) \
  X(EBT_Monster16, 16) \
  X(EBT_Monster17, 17) \
  X(EBT_Monster18, 18) \
  X(EBT_Monster19, 19) \
  X(EBT_Monster20, 20) \
  X(EBT_Monster21, 21) \
  X(EBT_Monster22, 22) \
  X(EBT_Monster23, 23) \
  X(EBT_Monster24, 24) \
  X(EBT_Monster25, 25) \
  X(EBT_Monster26, 26) \
  X(EBT_Monster27, 27) \
  X(EBT_Monster28, 28) \
  X(EBT_Monster29, 29) \
  X(EBT_Monster30, 30)
CLIENT_ENUM(EliteBanditType, int32_t, NDT_ENUM_EliteBanditType)

#define NDT_ENUM_EmperorType(X) \
  X(EMT_None, 0) \
  X(EMT_Emperor, 1) \
  X(EMT_NoEmperor, 2) \
  X(EMT_BothEmperor, 3)
CLIENT_ENUM(EmperorType, int32_t, NDT_ENUM_EmperorType)

// FO state.
#define NDT_ENUM_FOState(X) \
  X(FOState_None, 0) \
  X(FOState_WaitingForUnplacement, 1) \
  X(FOState_Unplaced, 2)
CLIENT_ENUM(FOState, int32_t, NDT_ENUM_FOState)

// Tile action buttons on the world map.
#define NDT_ENUM_FieldActionButtonType(X) \
  X(FABT_None, 0) \
  X(FABT_MyInfo, 1) \
  X(FABT_LordInfo, 2) \
  X(FABT_TownBuff, 3) \
  X(FABT_EnterTown, 4) \
  X(FABT_Scout, 5) \
  X(FABT_Attack, 6) \
  X(FABT_Declare, 7) \
  X(FABT_SupportTroop, 8) \
  X(FABT_SupportResource, 9) \
  X(FABT_AllianceOrder, 10) \
  X(FABT_AllianceMark, 11) \
  X(FABT_Unmark, 12) \
  X(FABT_Appoint, 13) \
  X(FABT_Dismiss, 14) \
  X(FABT_Explanation, 15) \
  X(FABT_Occupy, 16) \
  X(FABT_Return, 17) \
  X(FABT_TroopInfo, 18) \
  X(FABT_Explore, 19) \
  X(FABT_TownMove, 20) \
  X(FABT_InviteTownMove, 21) \
  X(FABT_Place, 22) \
  X(FABT_DetailInfo, 23) \
  X(FABT_ViewFunction, 24) \
  X(FABT_Station, 25) \
  X(FABT_AssembleStation, 26) \
  X(FABT_Gather, 27) \
  X(FABT_Upgrade, 28) \
  X(FABT_AssembleUpgrade, 29) \
  X(FABT_Build, 30) \
  X(FABT_AssembleBuild, 31) \
  X(FABT_Repair, 32) \
  X(FABT_AssembleRepair, 33) \
  X(FABT_Withdraw, 34) \
  X(FABT_Deposit, 35) \
  X(FABT_ResourceContribution, 36) \
  X(FABT_Condition, 37) \
  X(FABT_Coffer, 38) \
  X(FABT_PublicOffice, 39) \
  X(FABT_RaidInfo, 40) \
  X(FABT_ProgressofRaid, 41) \
  X(FABT_RaidReward, 42) \
  X(FABT_AttackRaid, 43) \
  X(FABT_StopAutoHunt, 44) \
  X(FABT_MySupportTroopInfo, 45) \
  X(FABT_AllianceMarkList, 46) \
  X(FABT_GatheringTroopInfo, 47) \
  X(FABT_WarInfo, 48) \
  X(FABT_TransferOccupy, 49) \
  X(FABT_WonderInfo, 50) \
  X(FABT_AllianceMonsterGate, 51) \
  X(FABT_WorldTreasureSkillAttack, 52)
CLIENT_ENUM(FieldActionButtonType, int32_t, NDT_ENUM_FieldActionButtonType)

#define NDT_ENUM_FieldBallistaObjType(X) \
  X(FBOT_None, 0) \
  X(FBOT_FootmanBallista, 1) \
  X(FBOT_ArcheryBallista, 2) \
  X(FBOT_CavalryBallista, 3) \
  X(FBOT_SiegeBallista, 4)
CLIENT_ENUM(FieldBallistaObjType, int32_t, NDT_ENUM_FieldBallistaObjType)

// Categories of world-map objects.
#define NDT_ENUM_FieldObjCategoryType(X) \
  X(FOCT_None, 0) \
  X(FOCT_Town, 1) \
  X(FOCT_Farm, 2) \
  X(FOCT_Monster, 3) \
  X(FOCT_TreasureBox, 4) \
  X(FOCT_RaidMonster, 5) \
  X(FOCT_Ruins, 6) \
  X(FOCT_Camp, 7) \
  X(FOCT_AllianceFortress, 8) \
  X(FOCT_AllianceFarm, 9) \
  X(FOCT_AllianceDepot, 10) \
  X(FOCT_AllianceArcherTower, 11) \
  X(FOCT_AllianceCatapult, 12) \
  X(FOCT_AllianceFlag, 13) \
  X(FOCT_Palace, 14) \
  X(FOCT_Ballista, 15) \
  X(FOCT_Wonder, 16) \
  X(FOCT_BanditNest, 17) \
  X(FOCT_AllianceMonster, 18)
CLIENT_ENUM(FieldObjCategoryType, int32_t, NDT_ENUM_FieldObjCategoryType)

#define NDT_ENUM_FieldObjExplainCategoryType(X) \
  X(FOECT_None, 0) \
  X(FOECT_ResourceSite, 1) \
  X(FOECT_Ruins, 2) \
  X(FOECT_Monster, 3) \
  X(FOECT_TreasureBox, 4) \
  X(FOECT_AllianceTerritory, 5) \
  X(FOECT_RaidMonster, 6) \
  X(FOECT_EnemyTown, 7) \
  X(FOECT_Palace, 8) \
  X(FOECT_Wonder, 9)
CLIENT_ENUM(FieldObjExplainCategoryType, int32_t, NDT_ENUM_FieldObjExplainCategoryType)

// Kind of object on a world-map tile.
#define NDT_ENUM_FieldObjType(X) \
  X(FO_None, 0) \
  X(FO_Food, 1) \
  X(FO_Wood, 2) \
  X(FO_Iron, 3) \
  X(FO_Stone, 4) \
  X(FO_Town, 5) \
  X(FO_Camp, 6) \
  X(FO_SmallMonster, 7) \
  X(FO_LargeMonster, 8) \
  X(FO_Event1Monster, 9) \
  X(FO_Event2Monster, 10) \
  X(FO_Ruins, 11) \
  X(FO_TreasureBox, 12) \
  X(FO_FootmanBallista, 13) \
  X(FO_ArcheryBallista, 14) \
  X(FO_CavalryBallista, 15) \
  X(FO_SiegeBallista, 16) \
  X(FO_Palace, 17) \
  X(FO_RaidMonster, 18) \
  X(FO_AllianceFortress1, 19) \
  X(FO_AllianceFortress2, 20) \
  X(FO_AllianceFortress3, 21) \
  X(FO_AllianceFortress4, 22) \
  X(FO_AllianceFortress5, 23) \
  X(FO_AllianceFarm1, 24) \
  X(FO_AllianceFarm2, 25) \
  X(FO_AllianceDepot, 26) \
  X(FO_AllianceArcherTower, 27) \
  X(FO_AllianceCatapult, 28) \
  X(FO_AllianceFlag, 29) \
  X(FO_Wonder1, 30) \
  X(FO_Wonder2, 31) \
  X(FO_Wonder3, 32) \
  X(FO_Wonder4, 33) \
  X(FO_Wonder5, 34) \
  X(FO_Wonder6, 35) \
  X(FO_Wonder7, 36) \
  X(FO_BanditNest, 37) \
  X(FO_AllianceMonster1, 38)
CLIENT_ENUM(FieldObjType, int32_t, NDT_ENUM_FieldObjType)

#define NDT_ENUM_FieldObjectGroupType(X) \
  X(FOGT_None, 0) \
  X(FOGT_SystemObject, 1) \
  X(FOGT_UserObject, 2) \
  X(FOGT_AllianceObject, 3)
CLIENT_ENUM(FieldObjectGroupType, int32_t, NDT_ENUM_FieldObjectGroupType)

#define NDT_ENUM_ForceMoveTownType(X) \
  X(FMTT_None, 0) \
  X(FMTT_BurnCastle, 1) \
  X(FMTT_LongLogOutUserCastle, 2)
CLIENT_ENUM(ForceMoveTownType, int32_t, NDT_ENUM_ForceMoveTownType)

// Relation of an object to the player.
#define NDT_ENUM_IdentificationFriendOrFoeType(X) \
  X(IFFT_None, 0) \
  X(IFFT_User, 1) \
  X(IFFT_Ally, 2) \
  X(IFFT_Enemy, 3)
CLIENT_ENUM(IdentificationFriendOrFoeType, int32_t, NDT_ENUM_IdentificationFriendOrFoeType)

#define NDT_ENUM_IslandInfoCategoryType(X) \
  X(IICT_None, 0) \
  X(IICT_Category01, 1) \
  X(IICT_Category02, 2)
CLIENT_ENUM(IslandInfoCategoryType, int32_t, NDT_ENUM_IslandInfoCategoryType)

#define NDT_ENUM_MonsterInvadeAllianceConditionType(X) \
  X(MIACT_None, 0) \
  X(MIACT_Progress, 1) \
  X(MIACT_End, 2)
CLIENT_ENUM(MonsterInvadeAllianceConditionType, int32_t, NDT_ENUM_MonsterInvadeAllianceConditionType)

#define NDT_ENUM_MonsterInvadeDefenderType(X) \
  X(MIDT_None, 0) \
  X(MIDT_Owner, 1) \
  X(MIDT_Supporter, 2)
CLIENT_ENUM(MonsterInvadeDefenderType, int32_t, NDT_ENUM_MonsterInvadeDefenderType)

#define NDT_ENUM_MonsterInvadeFailType(X) \
  X(MIFT_None, 0) \
  X(MIFT_Lose, 1) \
  X(MIFT_LeaveAlliance, 2) \
  X(MIFT_TownMove, 3) \
  X(MIFT_TimeOver, 4)
CLIENT_ENUM(MonsterInvadeFailType, int32_t, NDT_ENUM_MonsterInvadeFailType)

#define NDT_ENUM_MonsterInvadeType(X) \
  X(MIT_None, 0) \
  X(MIT_Normal, 1) \
  X(MIT_Elite, 2)
CLIENT_ENUM(MonsterInvadeType, int32_t, NDT_ENUM_MonsterInvadeType)

#define NDT_ENUM_MonsterInvadeUserConditionType(X) \
  X(MIUCT_None, 0) \
  X(MIUCT_Unable, 1) \
  X(MIUCT_Progress, 2) \
  X(MIUCT_RewardWait, 3) \
  X(MIUCT_End, 4)
CLIENT_ENUM(MonsterInvadeUserConditionType, int32_t, NDT_ENUM_MonsterInvadeUserConditionType)

#define NDT_ENUM_NationalTreasureType(X) \
  X(NTT_None, 0) \
  X(NTT_Dabotap, 1) \
  X(NTT_ByodoinTemple, 2) \
  X(NTT_QinEmperorMausoleum, 3) \
  X(NTT_TajMahal, 4) \
  X(NTT_StoneHenge, 5) \
  X(NTT_Pyramid, 6) \
  X(NTT_Colosseum, 7) \
  X(NTT_Persepolis, 8)
CLIENT_ENUM(NationalTreasureType, int32_t, NDT_ENUM_NationalTreasureType)

#define NDT_ENUM_PalaceHelpType(X) \
  X(PHT_None, 0) \
  X(PHT_Palace, 1) \
  X(PHT_Ballista, 2) \
  X(PHT_Emperor, 3) \
  X(PHT_EmperorHall, 4) \
  X(PHT_BattleHistory, 5)
CLIENT_ENUM(PalaceHelpType, int32_t, NDT_ENUM_PalaceHelpType)

#define NDT_ENUM_PalaceHistoryBattleType(X) \
  X(PHBT_None, 0) \
  X(PHBT_Attack, 1) \
  X(PHBT_Defense, 2) \
  X(PHBT_TroopSupport, 3) \
  X(PHBT_EmptyObjectAttack, 4) \
  X(PHBT_OccupyTransfer, 5) \
  X(PHBT_BallistarAttack, 6)
CLIENT_ENUM(PalaceHistoryBattleType, int32_t, NDT_ENUM_PalaceHistoryBattleType)

// Palace posts granted by the emperor (honours and penalties).
#define NDT_ENUM_PalacePostType(X) \
  X(PPT_None, 0) \
  X(PPT_Chancellor, 1) \
  X(PPT_Prince, 2) \
  X(PPT_Praetor, 3) \
  X(PPT_Judge, 4) \
  X(PPT_General, 5) \
  X(PPT_RoyalGuard, 6) \
  X(PPT_Wiseman, 7) \
  X(PPT_Position1, 8) \
  X(PPT_Servant, 9) \
  X(PPT_Traitor, 10) \
  X(PPT_Serf, 11) \
  X(PPT_Coward, 12) \
  X(PPT_Gambler, 13) \
  X(PPT_Wanted, 14) \
  X(PPT_Fool, 15) \
  X(PPT_Position2, 16)
CLIENT_ENUM(PalacePostType, int32_t, NDT_ENUM_PalacePostType)

#define NDT_ENUM_RaidMonsterAppearArea(X) \
  X(RMAA_None, 0) \
  X(RMAA_1x1, 1) \
  X(RMAA_1x2, 2) \
  X(RMAA_1x3, 3) \
  X(RMAA_1x4, 4) \
  X(RMAA_2x1, 5) \
  X(RMAA_2x2, 6) \
  X(RMAA_2x3, 7) \
  X(RMAA_2x4, 8) \
  X(RMAA_3x1, 9) \
  X(RMAA_3x2, 10) \
  X(RMAA_3x3, 11) \
  X(RMAA_3x4, 12) \
  X(RMAA_4x1, 13) \
  X(RMAA_4x2, 14) \
  X(RMAA_4x3, 15) \
  X(RMAA_4x4, 16)
CLIENT_ENUM(RaidMonsterAppearArea, int32_t, NDT_ENUM_RaidMonsterAppearArea)

// Raid monsters.
#define NDT_ENUM_RaidMonsterType(X) \
  X(RMT_None, 0) \
  X(RMT_Monster1, 1) \
  X(RMT_Monster2, 2) \
  X(RMT_Monster3, 3) \
  X(RMT_Monster4, 4)
CLIENT_ENUM(RaidMonsterType, int32_t, NDT_ENUM_RaidMonsterType)

#define NDT_ENUM_RoyalGiftType(X) \
  X(RGT_None, 0) \
  X(RGT_RoyalGift1, 1) \
  X(RGT_RoyalGift2, 2) \
  X(RGT_RoyalGift3, 3)
CLIENT_ENUM(RoyalGiftType, int32_t, NDT_ENUM_RoyalGiftType)

#define NDT_ENUM_RuinsExploreTimeType(X) \
  X(RETT_None, 0) \
  X(RETT_15min, 1) \
  X(RETT_60min, 2) \
  X(RETT_240min, 3) \
  X(RETT_480min, 4)
CLIENT_ENUM(RuinsExploreTimeType, int32_t, NDT_ENUM_RuinsExploreTimeType)

#define NDT_ENUM_TileTerritoryCheckType(X) \
  X(TTCT_None, 0) \
  X(TTCT_NotEnemyTerritory, 1) \
  X(TTCT_OnAllyTerritory, 2)
CLIENT_ENUM(TileTerritoryCheckType, int32_t, NDT_ENUM_TileTerritoryCheckType)

#define NDT_ENUM_VoteType(X) \
  X(VT_None, 0) \
  X(VT_Battle, 1) \
  X(VT_Assemble, 2) \
  X(VT_EliteBandit, 3) \
  X(VT_Custom, 4)
CLIENT_ENUM(VoteType, int32_t, NDT_ENUM_VoteType)

#define NDT_ENUM_WonderFieldObjStateType(X) \
  X(WFST_None, 0) \
  X(WFST_Incomplete, 1) \
  X(WFST_Building, 2) \
  X(WFST_Empty, 3) \
  X(WFST_Occupied, 4) \
  X(WFST_Damaged, 5) \
  X(WFST_Repairing, 6) \
  X(WFST_Destroying, 7)
CLIENT_ENUM(WonderFieldObjStateType, int32_t, NDT_ENUM_WonderFieldObjStateType)

#define NDT_ENUM_WonderObjGuardianType(X) \
  X(WOGT_None, 0) \
  X(WOGT_Attack, 1) \
  X(WOGT_Defense, 2) \
  X(WOGT_Develop, 3)
CLIENT_ENUM(WonderObjGuardianType, int32_t, NDT_ENUM_WonderObjGuardianType)

// World-conquest areas.
#define NDT_ENUM_WorldConquestAreaType(X) \
  X(WCAT_None, 0) \
  X(WCAT_Relic, 1) \
  X(WCAT_GreatMan, 2) \
  X(WCAT_Technology, 3) \
  X(WCAT_Building, 4) \
  X(WCAT_GemMuseum, 5)
CLIENT_ENUM(WorldConquestAreaType, int32_t, NDT_ENUM_WorldConquestAreaType)

// World-conquest island shapes by tile count.
#define NDT_ENUM_WorldConquestIslandType(X) \
  X(WCIT_None, 0) \
  X(WCIT_Island_1Tile_01, 1) \
  X(WCIT_Island_1Tile_02, 2) \
  X(WCIT_Island_1Tile_03, 3) \
  X(WCIT_Island_1Tile_04, 4) \
  X(WCIT_Island_1Tile_05, 5) \
  X(WCIT_Island_1Tile_06, 6) \
  X(WCIT_Island_1Tile_07, 7) \
  X(WCIT_Island_1Tile_08, 8) \
  X(WCIT_Island_1Tile_09, 9) \
  X(WCIT_Island_1Tile_10, 10) \
  X(WCIT_Island_1Tile_11, 11) \
  X(WCIT_Island_1Tile_12, 12) \
  X(WCIT_Island_1Tile_13, 13) \
  X(WCIT_Island_1Tile_14, 14) \
  X(WCIT_Island_1Tile_15, 15) \
  X(WCIT_Island_1Tile_16, 16) \
  X(WCIT_Island_1Tile_17, 17) \
  X(WCIT_Island_1Tile_18, 18) \
  X(WCIT_Island_1Tile_19, 19) \
  X(WCIT_Island_1Tile_20, 20) \
  X(WCIT_Island_1Tile_21, 21) \
  X(WCIT_Island_1Tile_22, 22) \
  X(WCIT_Island_1Tile_23, 23) \
  X(WCIT_Island_1Tile_24, 24) \
  X(WCIT_Island_1Tile_25, 25) \
  X(WCIT_Island_1Tile_26, 26) \
  X(WCIT_Island_1Tile_27, 27) \
  X(WCIT_Island_1Tile_28, 28) \
  X(WCIT_Island_1Tile_29, 29) \
  X(WCIT_Island_1Tile_30, 30) \
  X(WCIT_Island_1Tile_31, 31) \
  X(WCIT_Island_1Tile_32, 32) \
  X(WCIT_Island_1Tile_33, 33) \
  X(WCIT_Island_1Tile_34, 34) \
  X(WCIT_Island_1Tile_35, 35) \
  X(WCIT_Island_1Tile_36, 36) \
  X(WCIT_Island_1Tile_37, 37) \
  X(WCIT_Island_1Tile_38, 38) \
  X(WCIT_Island_1Tile_39, 39) \
  X(WCIT_Island_1Tile_40, 40) \
  X(WCIT_Island_1Tile_41, 41) \
  X(WCIT_Island_1Tile_42, 42) \
  X(WCIT_Island_1Tile_43, 43) \
  X(WCIT_Island_1Tile_44, 44) \
  X(WCIT_Island_1Tile_45, 45) \
  X(WCIT_Island_1Tile_46, 46) \
  X(WCIT_Island_1Tile_47, 47) \
  X(WCIT_Island_1Tile_48, 48) \
  X(WCIT_Island_1Tile_49, 49) \
  X(WCIT_Island_1Tile_50, 50) \
  X(WCIT_Island_3Tile_01, 51) \
  X(WCIT_Island_3Tile_02, 52) \
  X(WCIT_Island_3Tile_03, 53) \
  X(WCIT_Island_3Tile_04, 54) \
  X(WCIT_Island_3Tile_05, 55) \
  X(WCIT_Island_3Tile_06, 56) \
  X(WCIT_Island_3Tile_07, 57) \
  X(WCIT_Island_3Tile_08, 58) \
  X(WCIT_Island_3Tile_09, 59) \
  X(WCIT_Island_3Tile_10, 60) \
  X(WCIT_Island_3Tile_11, 61) \
  X(WCIT_Island_3Tile_12, 62) \
  X(WCIT_Island_3Tile_13, 63) \
  X(WCIT_Island_3Tile_14, 64) \
  X(WCIT_Island_3Tile_15, 65) \
  X(WCIT_Island_3Tile_16, 66) \
  X(WCIT_Island_3Tile_17, 67) \
  X(WCIT_Island_3Tile_18, 68) \
  X(WCIT_Island_3Tile_19, 69) \
  X(WCIT_Island_3Tile_20, 70) \
  X(WCIT_Island_3Tile_21, 71) \
  X(WCIT_Island_3Tile_22, 72) \
  X(WCIT_Island_3Tile_23, 73) \
  X(WCIT_Island_3Tile_24, 74) \
  X(WCIT_Island_3Tile_25, 75) \
  X(WCIT_Island_3Tile_26, 76) \
  X(WCIT_Island_3Tile_27, 77) \
  X(WCIT_Island_3Tile_28, 78) \
  X(WCIT_Island_3Tile_29, 79) \
  X(WCIT_Island_3Tile_30, 80) \
  X(WCIT_Island_7Tile_Artemis_01, 81) \
  X(WCIT_Island_7Tile_Artemis_02, 82) \
  X(WCIT_Island_7Tile_Artemis_03, 83) \
  X(WCIT_Island_7Tile_Rhodes_01, 84) \
  X(WCIT_Island_7Tile_Rhodes_02, 85) \
  X(WCIT_Island_7Tile_Rhodes_03, 86) \
  X(WCIT_Island_7Tile_Zeus_01, 87) \
  X(WCIT_Island_7Tile_Zeus_02, 88) \
  X(WCIT_Island_7Tile_Zeus_03, 89) \
  X(WCIT_Island_7Tile_Pyramid_01, 90) \
  X(WCIT_Island_7Tile_Pyramid_02, 91) \
  X(WCIT_Island_7Tile_Pyramid_03, 92) \
  X(WCIT_Island_7Tile_Gardens_01, 93) \
  X(WCIT_Island_7Tile_Gardens_02, 94) \
  X(WCIT_Island_7Tile_Gardens_03, 95) \
  X(WCIT_Island_7Tile_Alexandria_01, 96) \
  X(WCIT_Island_7Tile_Alexandria_02, 97) \
  X(WCIT_Island_7Tile_Alexandria_03, 98) \
  X(WCIT_Island_7Tile_Mausoleum_01, 99) \
  X(WCIT_Island_7Tile_Mausoleum_02, 100) \
  X(WCIT_Island_7Tile_Mausoleum_03, 101) \
  X(WCIT_Island_7Tile_Special_Eldorado_01, 102) \
  X(WCIT_Island_7Tile_Special_Eldorado_02, 103) \
  X(WCIT_Island_7Tile_Special_Eldorado_03, 104) \
  X(WCIT_Island_7Tile_Special_Atlantis_01, 105) \
  X(WCIT_Island_7Tile_Special_Atlantis_02, 106) \
  X(WCIT_Island_7Tile_Special_Atlantis_03, 107) \
  X(WCIT_Island_7Tile_Special_Troy_01, 108) \
  X(WCIT_Island_7Tile_Special_Troy_02, 109) \
  X(WCIT_Island_7Tile_Special_Troy_03, 110) \
  X(WCIT_Island_7Tile_Special_Machupicchu_01, 111) \
  X(WCIT_Island_7Tile_Special_Machupicchu_02, 112) \
  X(WCIT_Island_7Tile_Special_Machupicchu_03, 113) \
  X(WCIT_Island_7Tile_Special_Angkor_01, 114) \
  X(WCIT_Island_7Tile_Special_Angkor_02, 115) \
  X(WCIT_Island_7Tile_Special_Angkor_03, 116) \
  X(WCIT_Island_7Tile_Special_Pomepeii_01, 117) \
  X(WCIT_Island_7Tile_Special_Pomepeii_02, 118) \
  X(WCIT_Island_7Tile_Special_Pomepeii_03, 119)
CLIENT_ENUM(WorldConquestIslandType, int32_t, NDT_ENUM_WorldConquestIslandType)

#define NDT_ENUM_WorldConquestMinimapPixelType(X) \
  X(WCMPT_None, 0) \
  X(WCMPT_ViewPort, 1) \
  X(WCMPT_CurrentLocation, 2) \
  X(WCMPT_ActivatedIsland, 3) \
  X(WCMPT_CloudlessIsland, 4) \
  X(WCMPT_CloudedIsland, 5) \
  X(WCMPT_ExplorationPossibilityTile, 6) \
  X(WCMPT_ExplorationCompletionTile, 7) \
  X(WCMPT_CloudTile, 8) \
  X(WCMPT_MapOverUnusedTile, 9) \
  X(WCMPT_MapInUnusedTile, 10)
CLIENT_ENUM(WorldConquestMinimapPixelType, int32_t, NDT_ENUM_WorldConquestMinimapPixelType)

#define NDT_ENUM_WorldConquestPowerType(X) \
  X(WCPT_None, 0) \
  X(WCPT_Relic, 1) \
  X(WCPT_GreatMan, 2) \
  X(WCPT_Technology, 3) \
  X(WCPT_Building, 4) \
  X(WCPT_GemMuseum, 5)
CLIENT_ENUM(WorldConquestPowerType, int32_t, NDT_ENUM_WorldConquestPowerType)

#define NDT_ENUM_WorldConquestTileStateType(X) \
  X(WCTST_None, 0) \
  X(WCTST_CloudTile, 1) \
  X(WCTST_CloudRemovalTile, 2) \
  X(WCTST_ExplorationCompletionTile, 3) \
  X(WCTST_MapOverUnusedTile, 4) \
  X(WCTST_MapInUnusedTile, 5) \
  X(WCTST_ExplorationReservationTile, 6)
CLIENT_ENUM(WorldConquestTileStateType, int32_t, NDT_ENUM_WorldConquestTileStateType)

#define NDT_ENUM_WorldTreasureDropGradeType(X) \
  X(WTDP_None, 0) \
  X(WTDP_1, 1) \
  X(WTDP_2, 2) \
  X(WTDP_3, 3) \
  X(WTDP_4, 4) \
  X(WTDP_5, 5) \
  X(WTDP_6, 6) \
  X(WTDP_7, 7) \
  X(WTDP_8, 8) \
  X(WTDP_9, 9) \
  X(WTDP_10, 10)
CLIENT_ENUM(WorldTreasureDropGradeType, int32_t, NDT_ENUM_WorldTreasureDropGradeType)

#define NDT_ENUM_WorldTreasureHistoryType(X) \
  X(WTHT_None, 0) \
  X(WTHT_AcquisitionHistory, 1) \
  X(WTHT_PlunderHistory, 2) \
  X(WTHT_LapseHistory, 3)
CLIENT_ENUM(WorldTreasureHistoryType, int32_t, NDT_ENUM_WorldTreasureHistoryType)

#define NDT_ENUM_WorldTreasureSkillSlotType(X) \
  X(WTSST_None, 0) \
  X(WTSST_Slot1, 1) \
  X(WTSST_Slot2, 2) \
  X(WTSST_Slot3, 3) \
  X(WTSST_Slot4, 4) \
  X(WTSST_Slot5, 5) \
  X(WTSST_Slot6, 6) \
  X(WTSST_Slot7, 7) \
  X(WTSST_Slot8, 8)
CLIENT_ENUM(WorldTreasureSkillSlotType, int32_t, NDT_ENUM_WorldTreasureSkillSlotType)

// World-treasure skills, three per treasure.
#define NDT_ENUM_WorldTreasureSkillType(X) \
  X(WTST_None, 0) \
  X(WTST_MjolnirSkill_1, 1) \
  X(WTST_MjolnirSkill_2, 2) \
  X(WTST_MjolnirSkill_3, 3) \
  X(WTST_BanGobuSkill_1, 10) \
  X(WTST_BanGobuSkill_2, 11) \
  X(WTST_BanGobuSkill_3, 12) \
  X(WTST_KusankiSwordSkill_1, 20) \
  X(WTST_KusankiSwordSkill_2, 21) \
  X(WTST_KusankiSwordSkill_3, 22) \
  X(WTST_ExcaliburSkill_1, 30) \
  X(WTST_ExcaliburSkill_2, 31) \
  X(WTST_ExcaliburSkill_3, 32) \
  X(WTST_TrishulaSkill_1, 40) \
  X(WTST_TrishulaSkill_2, 41) \
  X(WTST_TrishulaSkill_3, 42) \
  X(WTST_AchillesshieldSkill_1, 50) \
  X(WTST_AchillesshieldSkill_2, 51) \
  X(WTST_AchillesshieldSkill_3, 52) \
  X(WTST_CroceaMorsSkill_1, 60) \
  X(WTST_CroceaMorsSkill_2, 61) \
  X(WTST_CroceaMorsSkill_3, 62) \
  X(WTST_DragonLightSwordSkill_1, 70) \
  X(WTST_DragonLightSwordSkill_2, 71) \
  X(WTST_DragonLightSwordSkill_3, 72)
CLIENT_ENUM(WorldTreasureSkillType, int32_t, NDT_ENUM_WorldTreasureSkillType)

#define NDT_ENUM_WorldTreasureSkillTypeGroup(X) \
  X(WTSTG_None, 0) \
  X(WTSTG_Active, 1) \
  X(WTSTG_Passive, 2) \
  X(WTSTG_Buff, 3) \
  X(WTSTG_DurationActive, 4)
CLIENT_ENUM(WorldTreasureSkillTypeGroup, int32_t, NDT_ENUM_WorldTreasureSkillTypeGroup)

// World treasures.
#define NDT_ENUM_WorldTreasureType(X) \
  X(WTT_None, 0) \
  X(WTT_Mjolnir, 1) \
  X(WTT_BanGobu, 2) \
  X(WTT_KusankiSword, 3) \
  X(WTT_Excalibur, 4) \
  X(WTT_Trishula, 5) \
  X(WTT_Achillesshield, 6) \
  X(WTT_CroceaMors, 7) \
  X(WTT_DragonLightSword, 8)
CLIENT_ENUM(WorldTreasureType, int32_t, NDT_ENUM_WorldTreasureType)

// clang-format on

}  // namespace nDataTables
