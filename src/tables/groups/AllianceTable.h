// Table group Alliance: its container and the records of its sheets.
// Readers: DataTables::instance().AllianceTable()->ListName, searched by the reader itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"

namespace nDataTables {

// The rows of this group have no fields yet: each data row loads as an empty record, so the
// sheets' layout is still checked. Give a record its F(...) fields, in column order, when its
// columns are needed.

// clang-format off
#define NDT_REC_cAllianceBattleRecord(F)
CLIENT_RECORD(cAllianceBattleRecord, NDT_REC_cAllianceBattleRecord)
#define NDT_REC_cAllianceBuyLeaderCost(F)
CLIENT_RECORD(cAllianceBuyLeaderCost, NDT_REC_cAllianceBuyLeaderCost)
#define NDT_REC_cAllianceContributeSlotAttribute(F)
CLIENT_RECORD(cAllianceContributeSlotAttribute, NDT_REC_cAllianceContributeSlotAttribute)
#define NDT_REC_cAllianceHelpTypeMatching(F)
CLIENT_RECORD(cAllianceHelpTypeMatching, NDT_REC_cAllianceHelpTypeMatching)
#define NDT_REC_cAllianceMark(F)
CLIENT_RECORD(cAllianceMark, NDT_REC_cAllianceMark)
#define NDT_REC_cAllianceMemberActionButton(F)
CLIENT_RECORD(cAllianceMemberActionButton, NDT_REC_cAllianceMemberActionButton)
#define NDT_REC_cAllianceMission_Data(F)
CLIENT_RECORD(cAllianceMission_Data, NDT_REC_cAllianceMission_Data)
#define NDT_REC_cAllianceNationalFlag(F)
CLIENT_RECORD(cAllianceNationalFlag, NDT_REC_cAllianceNationalFlag)
#define NDT_REC_cAlliancePrivilege(F)
CLIENT_RECORD(cAlliancePrivilege, NDT_REC_cAlliancePrivilege)
#define NDT_REC_cAlliancePrivilege_ForceReturnBuilding(F)
CLIENT_RECORD(cAlliancePrivilege_ForceReturnBuilding, NDT_REC_cAlliancePrivilege_ForceReturnBuilding)
#define NDT_REC_cAllianceTechnologyAttribute(F)
CLIENT_RECORD(cAllianceTechnologyAttribute, NDT_REC_cAllianceTechnologyAttribute)
#define NDT_REC_cAllianceTechnologyCategoryAttribute(F)
CLIENT_RECORD(cAllianceTechnologyCategoryAttribute, NDT_REC_cAllianceTechnologyCategoryAttribute)
#define NDT_REC_cAllianceTechnologyCategoryUnlockCondition(F)
CLIENT_RECORD(cAllianceTechnologyCategoryUnlockCondition, NDT_REC_cAllianceTechnologyCategoryUnlockCondition)
#define NDT_REC_cAllianceTechnologyGroup1(F)
CLIENT_RECORD(cAllianceTechnologyGroup1, NDT_REC_cAllianceTechnologyGroup1)
#define NDT_REC_cAllianceTechnologyGroup2(F)
CLIENT_RECORD(cAllianceTechnologyGroup2, NDT_REC_cAllianceTechnologyGroup2)
#define NDT_REC_cAllianceTechnologyGroup3(F)
CLIENT_RECORD(cAllianceTechnologyGroup3, NDT_REC_cAllianceTechnologyGroup3)
#define NDT_REC_cAllianceTechnologyGroup4(F)
CLIENT_RECORD(cAllianceTechnologyGroup4, NDT_REC_cAllianceTechnologyGroup4)
#define NDT_REC_cAllianceTechnologyGroup5(F)
CLIENT_RECORD(cAllianceTechnologyGroup5, NDT_REC_cAllianceTechnologyGroup5)
#define NDT_REC_cAllianceTechnologyGroup6(F)
CLIENT_RECORD(cAllianceTechnologyGroup6, NDT_REC_cAllianceTechnologyGroup6)
#define NDT_REC_cAllianceWarNotiRemovalList(F)
CLIENT_RECORD(cAllianceWarNotiRemovalList, NDT_REC_cAllianceWarNotiRemovalList)
#define NDT_REC_cContributeRankingReward(F)
CLIENT_RECORD(cContributeRankingReward, NDT_REC_cContributeRankingReward)
#define NDT_REC_cContributeRankingRewardDisplay(F)
CLIENT_RECORD(cContributeRankingRewardDisplay, NDT_REC_cContributeRankingRewardDisplay)
#define NDT_REC_cMakeAlliance(F)
CLIENT_RECORD(cMakeAlliance, NDT_REC_cMakeAlliance)
#define NDT_REC_cStartAccumulateAction(F)
CLIENT_RECORD(cStartAccumulateAction, NDT_REC_cStartAccumulateAction)
// clang-format on

class cAllianceTable {
 public:
  std::vector<cAllianceBattleRecord> AllianceBattleRecord;
  std::vector<cAllianceBuyLeaderCost> AllianceBuyLeaderCost;
  std::vector<cAllianceContributeSlotAttribute> AllianceContributeSlotAttribute;
  std::vector<cAllianceHelpTypeMatching> AllianceHelpTypeMatching;
  std::vector<cAllianceMark> AllianceMark;
  std::vector<cAllianceMemberActionButton> AllianceMemberActionButton;
  std::vector<cAllianceMission_Data> AllianceMission_Data;
  std::vector<cAllianceNationalFlag> AllianceNationalFlag;
  std::vector<cAlliancePrivilege> AlliancePrivilege;
  std::vector<cAlliancePrivilege_ForceReturnBuilding> AlliancePrivilege_ForceReturnBuilding;
  std::vector<cAllianceTechnologyAttribute> AllianceTechnologyAttribute;
  std::vector<cAllianceTechnologyCategoryAttribute> AllianceTechnologyCategoryAttribute;
  std::vector<cAllianceTechnologyCategoryUnlockCondition> AllianceTechnologyCategoryUnlockCondition;
  std::vector<cAllianceTechnologyGroup1> AllianceTechnologyGroup1;
  std::vector<cAllianceTechnologyGroup2> AllianceTechnologyGroup2;
  std::vector<cAllianceTechnologyGroup3> AllianceTechnologyGroup3;
  std::vector<cAllianceTechnologyGroup4> AllianceTechnologyGroup4;
  std::vector<cAllianceTechnologyGroup5> AllianceTechnologyGroup5;
  std::vector<cAllianceTechnologyGroup6> AllianceTechnologyGroup6;
  std::vector<cAllianceWarNotiRemovalList> AllianceWarNotiRemovalList;
  std::vector<cContributeRankingReward> ContributeRankingReward;
  std::vector<cContributeRankingRewardDisplay> ContributeRankingRewardDisplay;
  std::vector<cMakeAlliance> MakeAlliance;
  std::vector<cStartAccumulateAction> StartAccumulateAction;
};

}  // namespace nDataTables
