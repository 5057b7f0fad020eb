#include "tables/groups/AllianceTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cAllianceBattleRecord, NDT_REC_cAllianceBattleRecord)
CLIENT_RECORD_DEFINE(cAllianceBuyLeaderCost, NDT_REC_cAllianceBuyLeaderCost)
CLIENT_RECORD_DEFINE(cAllianceContributeSlotAttribute, NDT_REC_cAllianceContributeSlotAttribute)
CLIENT_RECORD_DEFINE(cAllianceHelpTypeMatching, NDT_REC_cAllianceHelpTypeMatching)
CLIENT_RECORD_DEFINE(cAllianceMark, NDT_REC_cAllianceMark)
CLIENT_RECORD_DEFINE(cAllianceMemberActionButton, NDT_REC_cAllianceMemberActionButton)
CLIENT_RECORD_DEFINE(cAllianceMission_Data, NDT_REC_cAllianceMission_Data)
CLIENT_RECORD_DEFINE(cAllianceNationalFlag, NDT_REC_cAllianceNationalFlag)
CLIENT_RECORD_DEFINE(cAlliancePrivilege, NDT_REC_cAlliancePrivilege)
CLIENT_RECORD_DEFINE(cAlliancePrivilege_ForceReturnBuilding,
                     NDT_REC_cAlliancePrivilege_ForceReturnBuilding)
CLIENT_RECORD_DEFINE(cAllianceTechnologyAttribute, NDT_REC_cAllianceTechnologyAttribute)
CLIENT_RECORD_DEFINE(cAllianceTechnologyCategoryAttribute,
                     NDT_REC_cAllianceTechnologyCategoryAttribute)
CLIENT_RECORD_DEFINE(cAllianceTechnologyCategoryUnlockCondition,
                     NDT_REC_cAllianceTechnologyCategoryUnlockCondition)
CLIENT_RECORD_DEFINE(cAllianceTechnologyGroup1, NDT_REC_cAllianceTechnologyGroup1)
CLIENT_RECORD_DEFINE(cAllianceTechnologyGroup2, NDT_REC_cAllianceTechnologyGroup2)
CLIENT_RECORD_DEFINE(cAllianceTechnologyGroup3, NDT_REC_cAllianceTechnologyGroup3)
CLIENT_RECORD_DEFINE(cAllianceTechnologyGroup4, NDT_REC_cAllianceTechnologyGroup4)
CLIENT_RECORD_DEFINE(cAllianceTechnologyGroup5, NDT_REC_cAllianceTechnologyGroup5)
CLIENT_RECORD_DEFINE(cAllianceTechnologyGroup6, NDT_REC_cAllianceTechnologyGroup6)
CLIENT_RECORD_DEFINE(cAllianceWarNotiRemovalList, NDT_REC_cAllianceWarNotiRemovalList)
CLIENT_RECORD_DEFINE(cContributeRankingReward, NDT_REC_cContributeRankingReward)
CLIENT_RECORD_DEFINE(cContributeRankingRewardDisplay, NDT_REC_cContributeRankingRewardDisplay)
CLIENT_RECORD_DEFINE(cMakeAlliance, NDT_REC_cMakeAlliance)
CLIENT_RECORD_DEFINE(cStartAccumulateAction, NDT_REC_cStartAccumulateAction)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadAllianceData() {
  auto table = std::make_shared<nDataTables::cAllianceTable>();
  _AllianceTable = table;
  table->AllianceBattleRecord =
      TableLoader<nDataTables::cAllianceBattleRecord>("Alliance/AllianceBattleRecord");
  table->AllianceBuyLeaderCost =
      TableLoader<nDataTables::cAllianceBuyLeaderCost>("Alliance/AllianceBuyLeaderCost");
  table->AllianceContributeSlotAttribute =
      TableLoader<nDataTables::cAllianceContributeSlotAttribute>(
          "Alliance/AllianceContributeSlotAttribute");
  table->AllianceHelpTypeMatching =
      TableLoader<nDataTables::cAllianceHelpTypeMatching>("Alliance/AllianceHelpTypeMatching");
  table->AllianceMark = TableLoader<nDataTables::cAllianceMark>("Alliance/AllianceMark");
  table->AllianceMemberActionButton =
      TableLoader<nDataTables::cAllianceMemberActionButton>("Alliance/AllianceMemberActionButton");
  table->AllianceMission_Data =
      TableLoader<nDataTables::cAllianceMission_Data>("Alliance/AllianceMission_Data");
  table->AllianceNationalFlag =
      TableLoader<nDataTables::cAllianceNationalFlag>("Alliance/AllianceNationalFlag");
  table->AlliancePrivilege =
      TableLoader<nDataTables::cAlliancePrivilege>("Alliance/AlliancePrivilege");
  table->AlliancePrivilege_ForceReturnBuilding =
      TableLoader<nDataTables::cAlliancePrivilege_ForceReturnBuilding>(
          "Alliance/AlliancePrivilege_ForceReturnBuilding");
  table->AllianceTechnologyAttribute = TableLoader<nDataTables::cAllianceTechnologyAttribute>(
      "Alliance/AllianceTechnologyAttribute");
  table->AllianceTechnologyCategoryAttribute =
      TableLoader<nDataTables::cAllianceTechnologyCategoryAttribute>(
          "Alliance/AllianceTechnologyCategoryAttribute");
  table->AllianceTechnologyCategoryUnlockCondition =
      TableLoader<nDataTables::cAllianceTechnologyCategoryUnlockCondition>(
          "Alliance/AllianceTechnologyCategoryUnlockCondition");
  table->AllianceTechnologyGroup1 =
      TableLoader<nDataTables::cAllianceTechnologyGroup1>("Alliance/AllianceTechnologyGroup1");
  table->AllianceTechnologyGroup2 =
      TableLoader<nDataTables::cAllianceTechnologyGroup2>("Alliance/AllianceTechnologyGroup2");
  table->AllianceTechnologyGroup3 =
      TableLoader<nDataTables::cAllianceTechnologyGroup3>("Alliance/AllianceTechnologyGroup3");
  table->AllianceTechnologyGroup4 =
      TableLoader<nDataTables::cAllianceTechnologyGroup4>("Alliance/AllianceTechnologyGroup4");
  table->AllianceTechnologyGroup5 =
      TableLoader<nDataTables::cAllianceTechnologyGroup5>("Alliance/AllianceTechnologyGroup5");
  table->AllianceTechnologyGroup6 =
      TableLoader<nDataTables::cAllianceTechnologyGroup6>("Alliance/AllianceTechnologyGroup6");
  table->AllianceWarNotiRemovalList =
      TableLoader<nDataTables::cAllianceWarNotiRemovalList>("Alliance/AllianceWarNotiRemovalList");
  table->ContributeRankingReward =
      TableLoader<nDataTables::cContributeRankingReward>("Alliance/ContributeRankingReward");
  table->ContributeRankingRewardDisplay = TableLoader<nDataTables::cContributeRankingRewardDisplay>(
      "Alliance/ContributeRankingRewardDisplay");
  table->MakeAlliance = TableLoader<nDataTables::cMakeAlliance>("Alliance/MakeAlliance");
  table->StartAccumulateAction =
      TableLoader<nDataTables::cStartAccumulateAction>("Alliance/StartAccumulateAction");
}

}  // namespace datatables
