// Table group Alliance: its container and the records of its sheets.
// Readers: DataTables::instance().AllianceTable()->ListName, searched by the reader itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"

namespace nDataTables {

// The rows of this group have no fields yet: each data row loads as an empty record, so the
// sheets' layout is still checked. Give a record its F(...) fields, in column order, when its
// columns are needed.

// clang-format off
#define NDT_REC_cAllianceBattleRecord(F)
#define NDT_REC_cAllianceBuyLeaderCost(F)
#define NDT_REC_cAllianceContributeSlotAttribute(F)
#define NDT_REC_cAllianceHelpTypeMatching(F)
#define NDT_REC_cAllianceMark(F)
#define NDT_REC_cAllianceMemberActionButton(F)
#define NDT_REC_cAllianceMission_Data(F)
#define NDT_REC_cAllianceNationalFlag(F)
#define NDT_REC_cAlliancePrivilege(F)
#define NDT_REC_cAlliancePrivilege_ForceReturnBuilding(F)
#define NDT_REC_cAllianceTechnologyAttribute(F)
#define NDT_REC_cAllianceTechnologyCategoryAttribute(F)
#define NDT_REC_cAllianceTechnologyCategoryUnlockCondition(F)
#define NDT_REC_cAllianceTechnologyGroup1(F)
#define NDT_REC_cAllianceTechnologyGroup2(F)
#define NDT_REC_cAllianceTechnologyGroup3(F)
#define NDT_REC_cAllianceTechnologyGroup4(F)
#define NDT_REC_cAllianceTechnologyGroup5(F)
#define NDT_REC_cAllianceTechnologyGroup6(F)
#define NDT_REC_cAllianceWarNotiRemovalList(F)
#define NDT_REC_cContributeRankingReward(F)
#define NDT_REC_cContributeRankingRewardDisplay(F)
#define NDT_REC_cMakeAlliance(F)
#define NDT_REC_cStartAccumulateAction(F)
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
};

}  // namespace nDataTables
