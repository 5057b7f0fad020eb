// Table group Alliance: its container and the records of its sheets.
// Readers: datatables::AllianceTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/BuffEnums.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/enums/TownEnums.h"
#include "tables/enums/UnitEnums.h"
#include "tables/enums/WorldEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cAllianceBattleRecord(F) \
  F(::nDataTables::BattleScaleType, BattleScaleType, NONE) \
  F(std::string, IconName, NONE)
#define NDT_REC_cAllianceBuyLeaderCost(F) \
  F(::nDataTables::AlliancePrivilegeLevelGroup, AlliancePrivilegeLevelGroup, NONE) \
  F(int32_t, BuyLeaderCost, NONE)
#define NDT_REC_cAllianceContributeSlotAttribute(F) \
  F(::nDataTables::AllianceContributeType, AllianceContributeType, NONE) \
  F(::nDataTables::AllianceContributeSlotType, AllianceContributeSlotType, NONE) \
  F(float, ActiveChance, NONE) \
  F(float, NormalContributeRate, NONE) \
  F(float, SpecialContributeRate, NONE) \
  F(::nDataTables::StackableType, SpecialContributeCostRcsType, NONE) \
  F(int32_t, SpecialContributeCostAmount, NONE) \
  F(int32_t, ContributeExpMultipleRate, NONE) \
  F(int32_t, HonorPointMultipleRate, NONE) \
  F(int32_t, AllianceCoinMultipleRate, NONE) \
  F(int32_t, SlotNameCSV, NONE)
#define NDT_REC_cAllianceHelpTypeMatching(F) \
  F(::nDataTables::AllianceHelpType, AllianceHelpType, NONE) \
  F(int32_t, StringIDX, NONE)
#define NDT_REC_cAllianceMark(F) \
  F(::nDataTables::AllianceMarkImage, AllianceMarkImage, NONE) \
  F(std::string, MarkImageName, NONE) \
  F(std::string, MarkPrefapName, NONE)
#define NDT_REC_cAllianceMemberActionButton(F) \
  F(::nDataTables::AlliancePrivilegeLevelGroup, MyGrade, NONE) \
  F(::nDataTables::AlliancePrivilegeLevelGroup, OpponentFrade, NONE) \
  F(int32_t, JoinMoveTown, NONE) \
  F(int32_t, DetailLordInfo, NONE) \
  F(int32_t, SupportUnit, NONE) \
  F(int32_t, SupportResource, NONE) \
  F(int32_t, GiveAllianceLeader, NONE) \
  F(int32_t, ChangeAlliancePrivilegeLevelUp, NONE) \
  F(int32_t, ChangeAlliancePrivilegeLevelDown, NONE) \
  F(int32_t, KickOutAllianceMember, NONE) \
  F(int32_t, AllianceApproveAdmission, NONE) \
  F(int32_t, AllianceRejectAdmission, NONE) \
  F(int32_t, ViewAllianceAdmission, NONE) \
  F(int32_t, BuyLeader, NONE) \
  F(int32_t, SendMail, NONE) \
  F(int32_t, AllianceOrder, NONE) \
  F(int32_t, DisbandAlliance, NONE) \
  F(int32_t, AllianceInvite, NONE)
#define NDT_REC_cAllianceMission_Data(F) \
  F(::nDataTables::AllianceMissionGradeType, AllianceMissionGradeType, NONE) \
  F(int32_t, AllianceMissionGradePoint, NONE) \
  F(int32_t, AllianceMissionRewardCount, NONE) \
  F(int32_t, RewardGoldMin, NONE) \
  F(int32_t, RewardGoldMax, NONE)
#define NDT_REC_cAllianceNationalFlag(F) \
  F(::nDataTables::AllianceNationalFlagType, AllianceNationalFlagType, NONE) \
  F(std::string, Texture_Name, NONE) \
  F(int32_t, FlagOrder, NONE)
#define NDT_REC_cAlliancePrivilege(F) \
  F(::nDataTables::AlliancePrivilegeFunction, AlliancePrivilegeFunction, NONE) \
  F(int32_t, StringKey, NONE) \
  F(int32_t, SettingAlliancePrivilege, NONE) \
  F(int32_t, AllianceMemberLevel5, NONE) \
  F(int32_t, AllianceMemberLevel4, NONE) \
  F(int32_t, AllianceMemberLevel3, NONE) \
  F(int32_t, AllianceMemberLevel2, NONE) \
  F(int32_t, AllianceMemberLevel1, NONE) \
  F(int32_t, AllianceMemberLevel0, NONE)
#define NDT_REC_cAlliancePrivilege_ForceReturnBuilding(F) \
  F(::nDataTables::FieldObjType, FieldObjType, NONE) \
  F(int32_t, UseForceReturn, NONE)
#define NDT_REC_cAllianceTechnologyAttribute(F) \
  F(::nDataTables::AllianceTechnologyType, AllianceTechnologyType, NONE) \
  F(::nDataTables::AllianceTechnologyCategoryType, AllianceTechnologyCategoryType, NONE) \
  F(int32_t, AllianceTechMaxLevel, NONE) \
  F(int32_t, SplitContributePhase, NONE) \
  F(int32_t, OrderIndex, NONE) \
  F(int32_t, AllyTechNameKey, NONE) \
  F(int32_t, AllyTechExplainKey, NONE) \
  F(int32_t, AllyTechEffectMeasureKey, NONE) \
  F(std::string, AllyTechIcon, NONE)
#define NDT_REC_cAllianceTechnologyCategoryAttribute(F) \
  F(::nDataTables::AllianceTechnologyCategoryType, AllianceTechnologyCategoryType, NONE) \
  F(int32_t, NeedCategoryUnlockTotalLowRankTechLevel, NONE) \
  F(int32_t, FoodConsumeValue, NONE) \
  F(float, FoodPickRate, NONE) \
  F(int32_t, WoodConsumeValue, NONE) \
  F(float, WoodPickRate, NONE) \
  F(int32_t, StoneConsumeValue, NONE) \
  F(float, StonePickRate, NONE) \
  F(int32_t, IronConsumeValue, NONE) \
  F(float, IronPickRate, NONE) \
  F(int32_t, GoldCoinConsumeValue, NONE) \
  F(float, GoldCoinPickRate, NONE) \
  F(int32_t, GainContributeExpPoint, NONE) \
  F(int32_t, GainContributeHonorPoint, NONE) \
  F(int32_t, CategoryName, NONE)
#define NDT_REC_cAllianceTechnologyCategoryUnlockCondition(F) \
  F(::nDataTables::AllianceTechnologyCategoryType, AllianceTechnologyCategoryType, NONE) \
  F(::nDataTables::AllianceTechnologyCategoryType, PrerequisiteTechnologyCategory1, NONE) \
  F(::nDataTables::AllianceTechnologyCategoryType, PrerequisiteTechnologyCategory2, NONE) \
  F(::nDataTables::AllianceTechnologyCategoryType, PrerequisiteTechnologyCategory3, NONE) \
  F(::nDataTables::AllianceTechnologyCategoryType, PrerequisiteTechnologyCategory4, NONE) \
  F(::nDataTables::AllianceTechnologyCategoryType, PrerequisiteTechnologyCategory5, NONE)
#define NDT_REC_cAllianceTechnologyGroup1(F) \
  F(::nDataTables::AllianceTechnologyCategoryType, AllianceTechnologyCategoryType, NONE) \
  F(::nDataTables::AllianceTechnologyType, AllianceTechnologyType, NONE) \
  F(int32_t, AllianceTechnologyLevel, NONE) \
  F(int32_t, NeedContributeExp, NONE) \
  F(::nDataTables::EffectTypeID, EffectTypeID, NONE) \
  F(float, EffectValue, NONE) \
  F(float, WorkAmount, NONE)
#define NDT_REC_cAllianceTechnologyGroup2(F) NDT_REC_cAllianceTechnologyGroup1(F)
#define NDT_REC_cAllianceTechnologyGroup3(F) NDT_REC_cAllianceTechnologyGroup1(F)
#define NDT_REC_cAllianceTechnologyGroup4(F) NDT_REC_cAllianceTechnologyGroup1(F)
#define NDT_REC_cAllianceTechnologyGroup5(F) NDT_REC_cAllianceTechnologyGroup1(F)
#define NDT_REC_cAllianceTechnologyGroup6(F) NDT_REC_cAllianceTechnologyGroup1(F)
#define NDT_REC_cAllianceWarNotiRemovalList(F) \
  F(::nDataTables::SingleMarchPurpose, MarchPurpose, NONE) \
  F(::nDataTables::FieldObjType, TargetFieldObjectType, NONE)
#define NDT_REC_cContributeRankingReward(F) \
  F(int32_t, ContributeRank, NONE) \
  F(int32_t, FixRewardIDX, NONE)
#define NDT_REC_cContributeRankingRewardDisplay(F) \
  F(int32_t, Ranking, NONE) \
  F(::nDataTables::ItemType, ItemType, NONE) \
  F(int32_t, ItemCount, NONE)
#define NDT_REC_cMakeAlliance(F) \
  F(int32_t, LordTownhallLevel, NONE) \
  F(int32_t, ConsumGoldCoin, NONE)
#define NDT_REC_cStartAccumulateAction(F) \
  F(::nDataTables::ActionPointGroupType, ActionPointType, NONE) \
  F(::nDataTables::UserActionType, UserActionType, NONE) \
  F(std::string, Purpose, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_Alliance(SHEET, GATHER, PART) \
  SHEET(AllianceBattleRecord) \
  SHEET(AllianceBuyLeaderCost) \
  SHEET(AllianceContributeSlotAttribute) \
  SHEET(AllianceHelpTypeMatching) \
  SHEET(AllianceMark) \
  SHEET(AllianceMemberActionButton) \
  SHEET(AllianceMission_Data) \
  SHEET(AllianceNationalFlag) \
  SHEET(AlliancePrivilege) \
  SHEET(AlliancePrivilege_ForceReturnBuilding) \
  SHEET(AllianceTechnologyAttribute) \
  SHEET(AllianceTechnologyCategoryAttribute) \
  SHEET(AllianceTechnologyCategoryUnlockCondition) \
  SHEET(AllianceTechnologyGroup1) \
  SHEET(AllianceTechnologyGroup2) \
  SHEET(AllianceTechnologyGroup3) \
  SHEET(AllianceTechnologyGroup4) \
  SHEET(AllianceTechnologyGroup5) \
  SHEET(AllianceTechnologyGroup6) \
  SHEET(AllianceWarNotiRemovalList) \
  SHEET(ContributeRankingReward) \
  SHEET(ContributeRankingRewardDisplay) \
  SHEET(MakeAlliance) \
  SHEET(StartAccumulateAction)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_Alliance)

class cAllianceTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_Alliance)

  // The reward row of a contribution rank (first in sheet order), or null: the ranking mail
  // asks by rank, whatever order a screen has left the list in.
  const cContributeRankingReward* GetContributeRankingReward(int32_t rank) const;
  // The rewards ascending by rank, as new pointers: the shared list keeps its order.
  std::vector<const cContributeRankingReward*> GetContributeRankingRewardsByRank() const;

  // The flag row of the type (ANFT_None stands for ANFT_ROC), or null.
  const cAllianceNationalFlag* GetNationalFlag(AllianceNationalFlagType type) const;
  // The functions of privilege level 0..5 (its AllianceMemberLevel cell is 1), in sheet order;
  // none for another level.
  std::vector<const cAlliancePrivilege*> GetPrivilegeFunctions(int32_t level) const;
  // The action row of the viewer's and the other member's levels (both must match), or null.
  const cAllianceMemberActionButton* GetMemberActionButton(
      AlliancePrivilegeLevelGroup myGrade, AlliancePrivilegeLevelGroup opponentGrade) const;
  // The level row of the technology in its category's sheet, read as the first sheet's
  // record; all zero for a category outside ATCT_Group1..ATCT_Group6 or a missing row.
  cAllianceTechnologyGroup1 GetAllianceTechnologyLevel(AllianceTechnologyCategoryType category,
                                                       AllianceTechnologyType type,
                                                       int32_t level) const;
  // The grade of a mission point total: the last row whose threshold is at most the total, or
  // null below the first.
  const cAllianceMission_Data* GetAllianceMissionGrade(int32_t points) const;
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cAllianceTable> AllianceTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cAllianceTable> table);
}  // namespace datatables
