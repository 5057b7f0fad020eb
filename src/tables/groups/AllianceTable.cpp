/*
 * Defines the Alliance group and the lookups on its container. The lookups walk the lists row by
 * row with no index or cache, so their cost grows with the sheet. Row pointers they return point
 * into the lists themselves and hold only while the container lives and the list is neither
 * resized nor reordered. The technology lookup returns a copy instead.
 */
#include "tables/groups/AllianceTable.h"

#include <algorithm>

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(Alliance)

namespace nDataTables {

const cContributeRankingReward* cAllianceTable::GetContributeRankingReward(int32_t rank) const {
  for (const cContributeRankingReward& row : ContributeRankingReward) {
    if (row.ContributeRank == rank) return &row;
  }
  return nullptr;
}

}  // namespace nDataTables

namespace nDataTables {

std::vector<const cContributeRankingReward*> cAllianceTable::GetContributeRankingRewardsByRank()
    const {
  std::vector<const cContributeRankingReward*> rows;
  for (const cContributeRankingReward& row : ContributeRankingReward) rows.push_back(&row);
  // The stable sort keeps rows of equal rank in list order, so the first of them is the row
  // GetContributeRankingReward finds.
  std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) {
    return a->ContributeRank < b->ContributeRank;
  });
  return rows;
}

const cAllianceNationalFlag* cAllianceTable::GetNationalFlag(AllianceNationalFlagType type) const {
  // Replaced before the scan, so a row marked ANFT_None itself is never returned.
  if (type == AllianceNationalFlagType::ANFT_None) type = AllianceNationalFlagType::ANFT_ROC;
  for (const cAllianceNationalFlag& row : AllianceNationalFlag) {
    if (row.AllianceNationalFlagType == type) return &row;
  }
  return nullptr;
}

std::vector<const cAlliancePrivilege*> cAllianceTable::GetPrivilegeFunctions(int32_t level) const {
  std::vector<const cAlliancePrivilege*> functions;
  for (const cAlliancePrivilege& row : AlliancePrivilege) {
    // Listed from 0 up so that the index equals the level; the record declares these fields from 5
    // down.
    const int32_t cells[] = {row.AllianceMemberLevel0, row.AllianceMemberLevel1,
                             row.AllianceMemberLevel2, row.AllianceMemberLevel3,
                             row.AllianceMemberLevel4, row.AllianceMemberLevel5};
    // The range test must come first: it keeps cells[level] from reading outside the array.
    if (level >= 0 && level <= 5 && cells[level] == 1) functions.push_back(&row);
  }
  return functions;
}

const cAllianceMemberActionButton* cAllianceTable::GetMemberActionButton(
    AlliancePrivilegeLevelGroup myGrade, AlliancePrivilegeLevelGroup opponentGrade) const {
  for (const cAllianceMemberActionButton& row : AllianceMemberActionButton) {
    if (row.MyGrade == myGrade && row.OpponentFrade == opponentGrade) return &row;
  }
  return nullptr;
}

cAllianceTechnologyGroup1 cAllianceTable::GetAllianceTechnologyLevel(
    AllianceTechnologyCategoryType category, AllianceTechnologyType type, int32_t level) const {
  // Generic because the six sheets have six row types with the same fields.
  auto find = [&](const auto& rows) {
    cAllianceTechnologyGroup1 out;
    for (const auto& row : rows) {
      if (row.AllianceTechnologyType != type || row.AllianceTechnologyLevel != level) continue;
// Expands to one assignment per field in the shared list, so a field added there is copied too.
#define NDT_COPY_ALLY_TECH_FIELD_(t, name, mark) out.name = row.name;
      NDT_REC_cAllianceTechnologyGroup1(NDT_COPY_ALLY_TECH_FIELD_)
#undef NDT_COPY_ALLY_TECH_FIELD_
          break;
    }
    return out;
  };
  switch (static_cast<int32_t>(category)) {
    case 1:
      return find(AllianceTechnologyGroup1);
    case 2:
      return find(AllianceTechnologyGroup2);
    case 3:
      return find(AllianceTechnologyGroup3);
    case 4:
      return find(AllianceTechnologyGroup4);
    case 5:
      return find(AllianceTechnologyGroup5);
    case 6:
      return find(AllianceTechnologyGroup6);
    default:
      return {};
  }
}

const cAllianceMission_Data* cAllianceTable::GetAllianceMissionGrade(int32_t points) const {
  const cAllianceMission_Data* grade = nullptr;
  for (const cAllianceMission_Data& row : AllianceMission_Data) {
    // No early exit: the last match wins, which needs rows in ascending order. With thresholds
    // 100, 200 and 300, a total of 250 ends on the 200 row.
    if (row.AllianceMissionGradePoint <= points) grade = &row;
  }
  return grade;
}

}  // namespace nDataTables
