// Which alliance ranks hold a function, and the names of the ranks, from my alliance's privilege
// matrix and rank names (GameData::MyAllianceInfo).
//
//   auto ranks = rules::GameUtils::GetListGradePrivilege(AlliancePrivilegeFunction(5));  // [4, 5]
//   std::string lowest =
//   rules::GameUtils::GetAlliancePrivilegeLVName(AlliancePrivilegeLevelGroup(4));
#pragma once

#include <string>
#include <vector>

#include "tables/enums/WorldEnums.h"

namespace rules::GameUtils {

// The Group of every matrix entry naming the function with Value true, ascending, duplicates kept.
std::vector<int> GetListGradePrivilege(nDataTables::AlliancePrivilegeFunction function);
// A rank's default name: "String_UI_Alliance" 10092 with the rank number.
std::string GetAlliancePrivilegeCommonLVName(nDataTables::AlliancePrivilegeLevelGroup group);
// A rank-name list stored rank 5 first, empty names replaced by their rank's default name,
// returned so that position rank - 1 holds the name of the rank.
std::vector<std::string> GetAlliancePrivilegeLVNameList(const std::vector<std::string>& names);
// The name of a rank of my alliance; empty for a rank the list does not hold (rank 0).
std::string GetAlliancePrivilegeLVName(nDataTables::AlliancePrivilegeLevelGroup group);

}  // namespace rules::GameUtils
